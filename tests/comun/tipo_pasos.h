// A fourth kind of problem, made only for the tests: it shows that a kind is
// its engine class, its entry in the table of kinds and its translations,
// and that the page, the files, the window, the derivations, the network
// and the exports serve it by the same code as the program's own three.
//
// "Pasos": a walk of N steps (one grid row each) with two lanes; step n
// costs Izquierda(n) on lane 1 or Derecha(n) on lane 2 (a negative cost: the
// lane is closed), and changing lanes between steps costs 1 more. Minimise
// the total.
//   state    the lane of the step before (0 before the first step)
//   decision x = the lane of step n, 1 or 2
//   f(n, s)  = min over open x of cost(n, x) + [s != 0 and s != x] + f(n+1, x)
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/derivacion.h"
#include "engine/entero.h"
#include "engine/problema.h"
#include "workspace/tipos.h"

namespace kavro::prueba {

class ProblemaPasos final : public Problema {
 public:
  std::string_view Nombre() const override { return "Pasos"; }
  Sentido Objetivo() const override { return Sentido::Minimizar; }
  int ColumnasDatos(int) const override { return 2; }
  std::string Cabecera(int columna) const override {
    static const char* const kNombres[] = {"Paso", "Izquierda", "Derecha"};
    return columna >= 0 && columna <= 2 ? kNombres[columna] : std::to_string(columna);
  }

  Diagnostico Diagnosticar(const Rejilla& rejilla, std::string_view,
                           BorradorDiagnostico&) const override {
    if (rejilla.NumFilas() <= 1) return {mensajes::NoHayDatos(), {}, {}};
    for (int f = 1; f < rejilla.NumFilas(); ++f) {
      for (int c = 1; c <= 2; ++c) {
        const std::string_view texto = rejilla.Celda(c, f);
        if (texto.empty()) return {mensajes::FaltaDato(f, Cabecera(c)), {}, {Lugar::Celda(c, f)}};
        if (!IntentarEntero(texto)) {
          return {mensajes::DatoNoEntero(f, Cabecera(c)), {}, {Lugar::Celda(c, f)}};
        }
      }
    }
    return {};
  }

  void LeerDatos(Tablero& t, const Rejilla& rejilla, std::string_view) const override {
    const int pasos = rejilla.NumFilas() > 0 ? rejilla.NumFilas() - 1 : 0;
    t.DatosProblema.Dimensionar(pasos, 2);
    for (int f = 1; f <= pasos; ++f) {
      for (int c = 1; c <= 2; ++c) {
        const std::string_view texto = rejilla.Celda(c, f);
        const std::optional<int32_t> valor = IntentarEntero(texto);
        if (!valor) {
          throw ErrorKavro(mensajes::NoEsEntero(texto), mensajes::LugarCelda(f, Cabecera(c)),
                           Lugar::Celda(c, f));
        }
        t.DatosProblema(f, c) = *valor;
      }
    }
  }

  Rechazo Resolver(Tablero& t) const override {
    const int pasos = t.DatosProblema.Filas();
    if (pasos == 0) throw ErrorKavro(mensajes::NoHayDatos());
    std::vector<TamanoEtapa> tamanos(static_cast<size_t>(pasos), TamanoEtapa{2, 2});
    tamanos[0].NumEstados = 1;
    t.DimensionarEtapas(tamanos);
    t.FijarModelo(this);
    for (int n = pasos; n >= 1; --n) {
      const int estados = t.Tamano(n).NumEstados;
      for (int r = 1; r <= estados; ++r) t.FijarEstadoFila(n, r, n == 1 ? 0 : r);
      for (int x = 1; x <= 2; ++x) t.FijarDecisionColumna(n, x, x);
      for (int r = 1; r <= estados; ++r) {
        const int32_t s = t.EstadoFila(n, r);
        for (int x = 1; x <= 2; ++x) {
          const int32_t coste = t.DatosProblema(n, x);
          if (coste < 0) {
            t.FijarCelda(n, r, x, Tablero::kInfactible, 0);
          } else {
            t.FijarCelda(n, r, x, x, coste + (s != 0 && s != x ? 1 : 0));
          }
        }
      }
      t.SeleccionarOptimos(n, Sentido::Minimizar);
    }
    return {};
  }

  Derivacion DerivarCelda(const EntradaDerivada& en) const override {
    Derivacion d;
    d.Celdas = {Lugar::Celda(static_cast<int>(en.x), en.n)};
    if (!en.celda.Factible()) {
      d.Texto = Mensaje("Paso %1: el carril %2 está cerrado", {{std::to_string(en.n)}, {en.xs}});
      return d;
    }
    d.Texto =
        Mensaje("f%1(%2, x%1 = %3) = c%1 + f*%4(%3) = %5 + %6 = %7", {{std::to_string(en.n)},
                                                                      {en.e},
                                                                      {en.xs},
                                                                      {std::to_string(en.n + 1)},
                                                                      {en.Contribucion()},
                                                                      {en.Siguiente()},
                                                                      {en.Total()}});
    d.FilaSiguiente = en.FilaSiguiente();
    return d;
  }

  Mensaje PreguntaGuardar() const override {
    return Mensaje("¿Guardar los cambios del problema de Pasos?");
  }
};

// Adds the kind to the table, once per program, and answers its number.
inline TipoProblema RegistrarPasos() {
  static const ProblemaPasos problema;
  static const TipoProblema tipo =
      RegistrarTipo({&problema, "Pasos", "Pasos", ".kvt", "Problema de Pasos", "Número de Pasos",
                     "Pasos", "Abrir un problema de pasos", "Problema de Pasos (*.kvt)", "kvt",
                     LineasFichero::Windows1252});
  return tipo;
}

// Three steps whose first one ties: lanes 1, 2, 1 and 2, 2, 1 both cost 6.
inline constexpr std::string_view kFicheroPasos = "3\r\n2\t3\r\n4\t1\r\n1\t-1\r\n";

}  // namespace kavro::prueba
