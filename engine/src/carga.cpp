#include "engine/carga.h"

#include <algorithm>
#include <vector>

#include "engine/celdas.h"
#include "engine/entero.h"
#include "engine/errores.h"

namespace kavro {
namespace {

int32_t Peso(const Tablero& t, int n) { return t.DatosProblema(n, 1); }
int32_t Valor(const Tablero& t, int n) { return t.DatosProblema(n, 2); }
int32_t MaxN(const Tablero& t, int n) { return t.DatosProblema(n, 3); }

// K for item n: the copies that fit the maximum load, at most MaxN.
int64_t Decisiones(const Tablero& t, int n) {
  return std::min<int64_t>(t.CargaMaxima / Peso(t, n), MaxN(t, n));
}

void Validar(const Tablero& t) {
  const int items = t.DatosProblema.Filas();
  if (items == 0) throw ErrorKavro(mensajes::NoHayDatos());
  if (t.CargaMaxima < 0) throw ErrorKavro(mensajes::CargaMaximaNegativa());
  for (int n = 1; n <= items; ++n) {
    if (Peso(t, n) < 0) throw ErrorKavro(mensajes::PesoNegativo(n));
    if (MaxN(t, n) < 0) throw ErrorKavro(mensajes::MaxNNegativo(n));
  }
  // The backward solve meets the last item first.
  for (int n = items; n >= 1; --n) {
    if (Peso(t, n) == 0) {
      throw ErrorKavro(t.CargaMaxima == 0 ? mensajes::OperacionInvalida()
                                          : mensajes::DivisionPorCero());
    }
  }
  ContadorCeldas celdas;
  for (int n = 1; n <= items; ++n) {
    celdas.Sumar(static_cast<uint64_t>(t.CargaMaxima) + 1,
                 static_cast<uint64_t>(Decisiones(t, n)) + 1);
  }
  ComprobarCeldas(celdas);
}

}  // namespace

void LeerDatosCarga(Tablero& tablero, const Rejilla& rejilla, std::string_view cargaMaxima) {
  const int items = std::max(rejilla.NumFilas() - 1, 0);
  tablero.DatosProblema.Dimensionar(items, 3);
  for (int i = 1; i <= items; ++i) {
    for (int j = 1; j <= 3; ++j) tablero.DatosProblema(i, j) = StrToInt(rejilla.Celda(j, i));
  }
  tablero.CargaMaxima = StrToInt(cargaMaxima);
}

void ResolverCarga(Tablero& tablero) {
  Validar(tablero);
  const int items = tablero.DatosProblema.Filas();
  std::vector<TamanoEtapa> tamanos(static_cast<size_t>(items));
  for (int n = 1; n <= items; ++n) {
    tamanos[static_cast<size_t>(n - 1)] = {tablero.CargaMaxima + 1,
                                           static_cast<int>(Decisiones(tablero, n)) + 1};
  }
  tablero.DimensionarEtapas(tamanos);
  for (int n = items; n >= 1; --n) EtapaCarga(tablero, n);
}

void EtapaCarga(Tablero& t, int n) {
  const int items = t.DatosProblema.Filas();
  const int64_t peso = Peso(t, n);
  const int64_t valor = Valor(t, n);
  const TamanoEtapa tamano = t.Tamano(n);
  const int decisiones = tamano.NumDecisiones;

  t.EstadosConsecutivos(n);
  for (int c = 1; c <= decisiones; ++c) t.FijarDecisionColumna(n, c, c - 1);

  // Stage n + 1 holds the states 0..W in rows 1..W+1: f(n+1, s) is entry s.
  const int64_t* siguiente = n < items ? t.FOptimas(n + 1) : nullptr;
  for (int r = 1; r <= tamano.NumEstados; ++r) {
    const int64_t s = r - 1;
    CeldaTabla* fila = t.Fila(n, r);
    for (int x = 0; x < decisiones; ++x) {
      CeldaTabla& celda = fila[x];
      const int64_t proximo = s - peso * x;
      if (proximo < 0) {
        celda = CeldaTabla{0, 0, 0, 0, CeldaTabla::kTodas};
        continue;
      }
      const int64_t f = siguiente ? siguiente[proximo] : 0;
      const int64_t contribucion = valor * x;
      celda = CeldaTabla{f, contribucion, f + contribucion, static_cast<int32_t>(proximo), 0};
    }
  }
  t.SeleccionarOptimos(n, Sentido::Maximizar);
}

}  // namespace kavro
