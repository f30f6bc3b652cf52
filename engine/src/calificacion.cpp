/*
 * Grades the entries a request covers, walking the stages from the last to the first as the
 * recursion does. Each verdict from Correccion, together with the hint step reached, becomes half
 * points and a short Spanish text. The sums in Calificacion then feed the two formatters, which
 * work in integers so that no rounding error creeps in.
 */
#include "engine/calificacion.h"

#include <cstdio>

namespace kavro {

int PuntosEntrada(Veredicto veredicto, int peldano) {
  // An entry revealed is worth 0 even when right; a right one is worth 2 half points, or 1 from
  // kPeldanoDerivacion on.
  if (peldano >= kPeldanoRevelada || !Acierto(veredicto)) return 0;
  return peldano >= kPeldanoDerivacion ? 1 : 2;
}

Calificacion Calificar(const Correccion& correccion, const Pedido& pedido, bool arrastre) {
  const Tablero& t = correccion.Solucion();
  Calificacion r;
  r.entradas.reserve(static_cast<size_t>(ContarEntradas(t, pedido)));
  for (int n = t.NumEtapas(); n >= 1; --n) {
    const TablaEtapa tabla(t, n);
    RecorrerEntradas(t, n, pedido, [&](const Casilla& c) {
      EntradaCalificada e;
      e.casilla = c;
      e.estado = tabla.Estado(c.fila);
      e.decision = c.decision == 0 ? std::string("*") : std::to_string(tabla.Decision(c.decision));
      e.esperado = correccion.Esperado(c);
      if (const std::string* respuesta = correccion.Respuesta(c)) e.respuesta = *respuesta;
      Veredicto v = correccion.Corregir(c);
      // Downgrading before the switch makes the text, the detail and the points all follow the
      // stricter verdict.
      if (v == Veredicto::Arrastre && !arrastre) v = Veredicto::Incorrecto;
      const int peldano = correccion.Ayuda(c);
      switch (v) {
        case Veredicto::Correcto:
          e.veredicto = "correcto";
          break;
        case Veredicto::Arrastre:
          e.veredicto = "arrastre";
          break;
        case Veredicto::Guion:
          e.veredicto = "incorrecto";
          e.detalle = "\"-\" mal puesto";
          break;
        case Veredicto::Incorrecto:
          e.veredicto = "incorrecto";
          switch (correccion.MotivoDe(c)) {
            case Motivo::NoEsNumero:
              e.detalle = "no es un número";
              break;
            case Motivo::EmpateIncompleto:
              e.detalle = "empate incompleto";
              break;
            case Motivo::Ninguno:
              break;
          }
          break;
        case Veredicto::Falta:
          e.veredicto = "falta";
          break;
      }
      // This replaces any detail the switch has set, so a revealed entry does not show why its
      // answer was wrong.
      if (peldano >= kPeldanoRevelada) {
        e.detalle = "revelada";
      } else if (peldano >= kPeldanoDerivacion && Acierto(v)) {
        e.detalle = "tras una pista";
      }
      e.medios = PuntosEntrada(v, peldano);
      r.medios += e.medios;
      // Entries worth nothing count too, so the highest possible score is 2 * total half points.
      ++r.total;
      r.entradas.push_back(std::move(e));
    });
  }
  return r;
}

std::string TextoPuntos(int64_t medios) {
  // 7 half points give "3" and then ".5".
  std::string s = std::to_string(medios / 2);
  if (medios % 2 != 0) s += ".5";
  return s;
}

std::string NotaSobreDiez(int64_t medios, int64_t total) {
  if (total <= 0) return "0.00";
  // Hundredths of 10 · medios / (2 · total), rounded half up, in integers.
  const int64_t centesimas = (1000 * medios + total) / (2 * total);
  char buffer[48];
  // 5 half points over 3 entries give 5003 / 6 = 833, printed "8.33"; the padding turns 805 into
  // "8.05", not "8.5".
  std::snprintf(buffer, sizeof buffer, "%lld.%02lld", static_cast<long long>(centesimas / 100),
                static_cast<long long>(centesimas % 100));
  return buffer;
}

}  // namespace kavro
