#include "engine/generador.h"

#include <algorithm>

#include "engine/errores.h"
#include "engine/problema.h"
#include "engine/tabla_etapa.h"

namespace kavro {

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
  const uint64_t medio = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (medio >> 32), (medio << 32) | (p00 & 0xFFFFFFFFu)};
}

}  // namespace

uint64_t Azar::Menor(uint64_t n) {
  Producto128 m = Multiplicar(Siguiente(), n);
  if (m.bajo < n) {
    const uint64_t umbral = (0 - n) % n;  // 2^64 mod n
    while (m.bajo < umbral) m = Multiplicar(Siguiente(), n);
  }
  return m.alto;
}

int32_t Azar::Entre(int32_t desde, int32_t hasta) {
  const auto amplitud = static_cast<uint64_t>(int64_t{hasta} - desde) + 1;
  return static_cast<int32_t>(desde + static_cast<int64_t>(Menor(amplitud)));
}

bool FilasGenerables(const Problema& tipo, int filas) {
  return filas == 0 || (filas >= tipo.FilasMinimasSorteo() && filas <= kFilasMaximasGenerador);
}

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
    const int columna = static_cast<int>(t.ColumnasOptimas(etapa, fila)[0]);
    const CeldaTabla celda = t.Celda(etapa, fila, columna);
    ++etapa;
    if (etapa > t.NumEtapas()) break;
    fila = t.FilaEstado(etapa, celda.estado);
  }
  return false;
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
  r.sinSalida = tipo.SinSalidaPorDatos(t).value_or(sinOptima);
  if (t.NumEtapas() >= 1) {
    const int inicio = TablaEtapa::PrimeraFila(t, 1);
    r.inicioFactible = t.NumOptimas(1, inicio) >= 1;
    r.optimoEmpatado = r.inicioFactible && OptimoEmpatado(t, 1, inicio);
  }
  return r;
}

std::optional<Ejercicio> Generar(const Problema& tipo, const OpcionesGenerador& opciones,
                                 Tablero& tablero) {
  if (!FilasGenerables(tipo, opciones.filas)) return std::nullopt;
  Azar azar(opciones.semilla);
  for (int intento = 1; intento <= kIntentosGenerador; ++intento) {
    if (!tipo.Sortear(azar, opciones.filas, opciones.sinSalida > 0, tablero)) return std::nullopt;
    try {
      if (!tipo.Resolver(tablero).Vacio()) continue;
    } catch (const ErrorKavro&) {
      continue;
    }
    const RasgosEjercicio rasgos = MedirRasgos(tipo, tablero);
    if (!rasgos.inicioFactible || rasgos.empates < opciones.empates ||
        rasgos.infactibles < opciones.infactibles || rasgos.sinSalida < opciones.sinSalida) {
      continue;
    }
    const MatrizDatos& datos = tablero.DatosProblema;
    Ejercicio e;
    e.filas = datos.Filas();
    e.columnas = datos.Columnas();
    e.celdas.reserve(static_cast<size_t>(e.filas) * static_cast<size_t>(e.columnas));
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

}  // namespace kavro
