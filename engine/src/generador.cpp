/*
 * Draws random exercises of a given kind of problem and keeps the first whose solved tableau has
 * the features asked for. Generar repeats a cycle of drawing, solving and measuring with one Azar
 * sequence started from the seed, until a draw passes or the attempts run out. MedirRasgos must
 * see a solved tableau, since it reads optimal decisions and cell states. MuestraEntradas runs
 * Generar over consecutive seeds, and its sorted result is what RangoDeClase and TercerasPartes
 * need to pick entry ranges by position.
 */
#include "engine/generador.h"

#include <algorithm>

#include "engine/entradas.h"
#include "engine/errores.h"
#include "engine/problema.h"
#include "engine/tabla_etapa.h"

namespace kavro {

// A SplitMix64 step: the state advances by an odd constant, so it takes all 2^64 values before
// repeating, and the output is a mix of it. Unsigned wraparound is part of the method.
uint64_t Azar::Siguiente() {
  estado_ += 0x9E3779B97F4A7C15u;
  uint64_t z = estado_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

namespace {

// The 128-bit product a * b as its high and low halves, from 32-bit pieces.
struct Producto128 {
  uint64_t alto;
  uint64_t bajo;
};
Producto128 Multiplicar(uint64_t a, uint64_t b) {
  const uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
  const uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
  const uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  // Three terms below 2^32 cannot overflow 64 bits; the upper half of the sum is the carry into
  // alto.
  const uint64_t medio = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (medio >> 32), (medio << 32) | (p00 & 0xFFFFFFFFu)};
}

}  // namespace

// Scales a draw to 0..n - 1 by taking the high half of draw * n. Some results would come up more
// often, so products with a low half under 2^64 mod n are redrawn: for n = 10, low halves 0 to 5.
uint64_t Azar::Menor(uint64_t n) {
  Producto128 m = Multiplicar(Siguiente(), n);
  // The threshold is below n, so a low half of n or more is accepted without the division.
  if (m.bajo < n) {
    const uint64_t umbral = (0 - n) % n;  // 2^64 mod n
    while (m.bajo < umbral) m = Multiplicar(Siguiente(), n);
  }
  return m.alto;
}

// Both ends are included and desde must not exceed hasta: Entre(3, 7) has width 5 and adds 0 to 4.
// Widening to 64 bits keeps the full int32_t range, 2^32 values, from overflowing.
int32_t Azar::Entre(int32_t desde, int32_t hasta) {
  const auto amplitud = static_cast<uint64_t>(int64_t{hasta} - desde) + 1;
  return static_cast<int32_t>(desde + static_cast<int64_t>(Menor(amplitud)));
}

// Zero skips the limits and reaches Sortear unchanged.
bool FilasGenerables(const Problema& tipo, int filas) {
  return filas == 0 || (filas >= tipo.FilasMinimasSorteo() && filas <= kFilasMaximasGenerador);
}

// Finds out by trying one draw with a fixed seed on a scratch tableau, which is then discarded.
bool SorteaEjercicios(const Problema& tipo) {
  Azar azar(0);
  Tablero borrador;
  return tipo.Sortear(azar, 0, false, borrador);
}

namespace {

// Whether an optimal decision of a state reached from (etapa, fila) along
// optimal decisions ties with another: a single optimal path is followed
// until the first tie.
bool OptimoEmpatado(const Tablero& t, int etapa, int fila) {
  while (etapa <= t.NumEtapas() && fila >= 1) {
    const int optimas = t.NumOptimas(etapa, fila);
    if (optimas > 1) return true;
    if (optimas < 1) return false;
    // Exactly one optimal column remains here, so following the first one follows the whole
    // optimal path.
    const int columna = static_cast<int>(t.ColumnasOptimas(etapa, fila)[0]);
    const CeldaTabla celda = t.Celda(etapa, fila, columna);
    ++etapa;
    if (etapa > t.NumEtapas()) break;
    fila = t.FilaEstado(etapa, celda.estado);
  }
  return false;
}

// The feasible plans from the initial state, stage by stage from the
// last: a state's plans are the sum over its feasible decisions of the plans
// of the state each leads to (one at the last stage), counted up to
// kPlanesContados.
int ContarPlanes(const Tablero& t) {
  if (t.NumEtapas() < 1) return 0;
  std::vector<int> siguiente, actual;
  // Going backwards means siguiente already holds the counts of stage n + 1, indexed by row. A
  // state leading to states with 2 and 3 plans gets 5.
  for (int n = t.NumEtapas(); n >= 1; --n) {
    const TamanoEtapa tamano = t.Tamano(n);
    actual.assign(static_cast<size_t>(tamano.NumEstados) + 1, 0);
    for (int fila = TablaEtapa::PrimeraFila(t, n); fila <= tamano.NumEstados; ++fila) {
      const Tablero::LectorFila lector = t.LeerFila(n, fila);
      int64_t planes = 0;
      for (int c = 1; c <= tamano.NumDecisiones; ++c) {
        const CeldaTabla celda = lector[c];
        if (celda.tipo != CeldaTabla::Tipo::Completa) continue;
        if (n == t.NumEtapas()) {
          ++planes;
        } else {
          const int destino = t.FilaEstado(n + 1, celda.estado);
          if (destino >= 1 && static_cast<size_t>(destino) < siguiente.size()) {
            planes += siguiente[static_cast<size_t>(destino)];
          }
        }
        // Capping after each decision keeps the sum small; a count equal to kPlanesContados
        // therefore means that many or more.
        planes = std::min<int64_t>(planes, kPlanesContados);
      }
      actual[static_cast<size_t>(fila)] = static_cast<int>(planes);
    }
    siguiente.swap(actual);
  }
  const size_t inicio = static_cast<size_t>(TablaEtapa::PrimeraFila(t, 1));
  return inicio < siguiente.size() ? siguiente[inicio] : 0;
}

}  // namespace

RasgosEjercicio MedirRasgos(const Problema& tipo, const Tablero& t) {
  RasgosEjercicio r;
  int sinOptima = 0;
  for (int n = 1; n <= t.NumEtapas(); ++n) {
    const TamanoEtapa tamano = t.Tamano(n);
    for (int fila = TablaEtapa::PrimeraFila(t, n); fila <= tamano.NumEstados; ++fila) {
      const int optimas = t.NumOptimas(n, fila);
      if (optimas > 1) ++r.empates;
      if (optimas < 1) ++sinOptima;
      const Tablero::LectorFila lector = t.LeerFila(n, fila);
      for (int c = 1; c <= tamano.NumDecisiones; ++c) {
        if (lector[c].tipo == CeldaTabla::Tipo::Infactible) ++r.infactibles;
      }
    }
  }
  // The kind's own count of dead ends wins when it gives one; otherwise they are the states
  // without an optimal decision.
  r.sinSalida = tipo.SinSalidaPorDatos(t).value_or(sinOptima);
  r.entradas = EntradasDeDecision(t);
  r.planes = ContarPlanes(t);
  if (t.NumEtapas() >= 1) {
    const int inicio = TablaEtapa::PrimeraFila(t, 1);
    r.inicioFactible = t.NumOptimas(1, inicio) >= 1;
    r.optimoEmpatado = r.inicioFactible && OptimoEmpatado(t, 1, inicio);
  }
  return r;
}

// Gives nullopt for a row count out of limits, a kind that does not draw, or when no attempt
// passes. On success tablero holds the solved exercise; otherwise it may keep the last rejected
// draw.
std::optional<Ejercicio> Generar(const Problema& tipo, const OpcionesGenerador& opciones,
                                 Tablero& tablero) {
  if (!FilasGenerables(tipo, opciones.filas)) return std::nullopt;
  Azar azar(opciones.semilla);

  for (int intento = 1; intento <= kIntentosGenerador; ++intento) {
    // A false here ends the search, while a draw that cannot be solved only costs one attempt. The
    // next attempt continues the same random sequence, so it does not repeat the draw.
    if (!tipo.Sortear(azar, opciones.filas, opciones.sinSalida > 0, tablero)) return std::nullopt;
    try {
      if (!tipo.Resolver(tablero).Vacio()) continue;
    } catch (const ErrorKavro&) {
      continue;
    }
    const RasgosEjercicio rasgos = MedirRasgos(tipo, tablero);
    // The kind's own minimum of plans, unless asked otherwise; a single
    // stage (a one-period plan) has only its own.
    const int planes = opciones.planes > 0       ? opciones.planes
                       : tablero.NumEtapas() > 1 ? tipo.PlanesMinimosSorteo()
                                                 : 1;
    // Counts are minimums, and entradasMaximas = 0 means no upper limit. A starting state without
    // an optimal decision is rejected whatever the options.
    if (!rasgos.inicioFactible || rasgos.empates < opciones.empates ||
        rasgos.infactibles < opciones.infactibles || rasgos.sinSalida < opciones.sinSalida ||
        rasgos.planes < planes || rasgos.entradas < opciones.entradasMinimas ||
        (opciones.entradasMaximas > 0 && rasgos.entradas > opciones.entradasMaximas)) {
      continue;
    }
    const MatrizDatos& datos = tablero.DatosProblema;
    Ejercicio e;
    e.filas = datos.Filas();
    e.columnas = datos.Columnas();
    e.celdas.reserve(static_cast<size_t>(e.filas) * static_cast<size_t>(e.columnas));
    // Row by row: cell (i, j) lands at (i - 1) * columnas + j - 1.
    for (int i = 1; i <= e.filas; ++i) {
      for (int j = 1; j <= e.columnas; ++j) e.celdas.push_back(tipo.TextoDato(datos(i, j)));
    }
    if (tipo.ConCargaMaxima()) e.cargaMaxima = std::to_string(tablero.CargaMaxima);
    e.rasgos = rasgos;
    e.intentos = intento;
    return e;
  }
  return std::nullopt;
}

// Works on its own copy of the options, clearing the entry limits so they do not bias the sample.
// Seeds that yield no exercise are left out, so the result may be shorter than muestras.
std::vector<int64_t> MuestraEntradas(const Problema& tipo, OpcionesGenerador opciones, int muestras,
                                     Tablero& tablero) {
  opciones.entradasMinimas = 0;
  opciones.entradasMaximas = 0;
  std::vector<int64_t> entradas;
  for (int i = 0; i < muestras; ++i) {
    opciones.semilla = static_cast<uint64_t>(i);
    if (const std::optional<Ejercicio> e = Generar(tipo, opciones, tablero)) {
      entradas.push_back(e->rasgos.entradas);
    }
  }
  std::sort(entradas.begin(), entradas.end());
  return entradas;
}

// The range is within 15% of the median, rounded inwards: a median of 30 gives 26 to 34. With an
// even number of values the upper middle one is used.
RangoEntradas RangoDeClase(const std::vector<int64_t>& muestra) {
  if (muestra.empty()) return {};
  const int64_t mediana = muestra[muestra.size() / 2];
  // ceil(0.85 m) and floor(1.15 m), in integers.
  RangoEntradas r{static_cast<int>((85 * mediana + 99) / 100),
                  static_cast<int>((115 * mediana) / 100)};
  if (r.minimo > r.maximo) r.minimo = r.maximo = static_cast<int>(mediana);
  return r;
}

// Cuts the sorted sample at its thirds, with neighbouring ranges sharing their limit: 9 values
// give positions 0 to 3, 3 to 6 and 6 to 8.
std::vector<RangoEntradas> TercerasPartes(const std::vector<int64_t>& muestra) {
  if (muestra.empty()) return {};
  const size_t n = muestra.size();
  const auto en = [&](size_t i) { return static_cast<int>(muestra[std::min(i, n - 1)]); };
  return {{en(0), en(n / 3)}, {en(n / 3), en(2 * n / 3)}, {en(2 * n / 3), en(n - 1)}};
}

}  // namespace kavro
