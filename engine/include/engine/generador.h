// Exercises drawn at random: a problem of a kind, sized for working by hand,
// with the features a teacher asks for, measured on its solve.
//
// The draws come from the program's own generator (SplitMix64 and an
// unbiased bounded draw, integer arithmetic only), so a seed and the options
// give the same exercise on every machine and in every later version.
// docs/generador.md gives the algorithm, each kind's draw order and ranges,
// the features and the bound on tries, for whoever wants to recompute one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/tablero.h"

namespace kavro {

class Problema;

// SplitMix64: a 64-bit state advanced by a fixed odd constant and mixed.
class Azar {
 public:
  explicit Azar(uint64_t semilla) : estado_(semilla) {}
  uint64_t Siguiente();
  // A number in [0, n), n >= 1, every value equally likely: the high half of
  // the 128-bit product of a draw and n, drawing again while the low half
  // falls in the first 2^64 mod n values.
  uint64_t Menor(uint64_t n);
  // A number in [desde, hasta].
  int32_t Entre(int32_t desde, int32_t hasta);
  // True one time in n.
  bool UnaDe(uint64_t n) { return Menor(n) == 0; }

 private:
  uint64_t estado_;
};

inline constexpr int kFilasMaximasGenerador = 100;
inline constexpr int kIntentosGenerador = 10000;

struct OpcionesGenerador {
  uint64_t semilla = 0;
  int filas = 0;  // 0: the kind's hand-sized default, drawn
  // Minimums of the features measured (RasgosEjercicio).
  int empates = 0;
  int infactibles = 0;
  int sinSalida = 0;
  // Bounds on the decision entries of the tables (RasgosEjercicio::entradas);
  // a maximum of 0 bounds nothing above.
  int entradasMinimas = 0;
  int entradasMaximas = 0;
  // The fewest feasible plans; 0 for the kind's own minimum
  // (Problema::PlanesMinimosSorteo: two for production planning, else one).
  int planes = 0;
};

// What a solve shows that makes an exercise harder, counted over the states
// and entries the stage tables show (stage 1 only its initial state).
struct RasgosEjercicio {
  int empates = 0;      // states with more than one optimal decision
  int infactibles = 0;  // infeasible entries
  // Stagecoach: cities other than the last without an arc leaving them;
  // the other kinds: states without a feasible decision.
  int sinSalida = 0;
  bool optimoEmpatado = false;  // more than one optimal policy
  bool inicioFactible = false;  // the initial state has a feasible decision
  // The decision entries of the tables: a total per state shown and
  // decision, what a student computes (engine/entradas.h).
  int64_t entradas = 0;
  // The feasible plans from the initial state to the end (counted up to
  // kPlanesContados).
  int planes = 0;
};
inline constexpr int kPlanesContados = 1000000;

// A problem page's contents: the data cells row by row (row i, column j at
// (i - 1) * columnas + j - 1, both from 1) and the maximum load's text
// (empty for a kind without one).
struct Ejercicio {
  int filas = 0;
  int columnas = 0;
  std::vector<std::string> celdas;
  std::string cargaMaxima;
  RasgosEjercicio rasgos;
  int intentos = 0;  // the candidates drawn, the accepted one included
};

// Whether `filas` data rows can be drawn for the kind (1..100, the
// stagecoach at least 2); 0 always can.
bool FilasGenerables(const Problema& tipo, int filas);

// Whether the kind draws exercises at all (a kind without Sortear draws
// none).
bool SorteaEjercicios(const Problema& tipo);

// The features of the solve in `tablero`, whose data are the kind's.
RasgosEjercicio MedirRasgos(const Problema& tipo, const Tablero& tablero);

// The decision entries of the exercises the options draw with the seeds 0,
// 1, ..., muestras - 1 (their own seed and bounds on entries aside), sorted:
// what a class's default spread and the window's size presets are taken
// from, the same on every machine.
std::vector<int64_t> MuestraEntradas(const Problema& tipo, OpcionesGenerador opciones, int muestras,
                                     Tablero& tablero);
// The default bounds of a class's exercises: the sample's median, less and
// more 15 % (rounded inwards), so that every variant is within a quarter of
// the class's median.
struct RangoEntradas {
  int minimo = 0;
  int maximo = 0;
};
RangoEntradas RangoDeClase(const std::vector<int64_t>& muestra);
// Short, middle and long exercises for the options: the sample's thirds,
// from its least to its most entries, each a range of its own.
std::vector<RangoEntradas> TercerasPartes(const std::vector<int64_t>& muestra);
inline constexpr int kMuestrasEntradas = 201;

// Draws candidates from the seed until one has a feasible start and every
// minimum; a candidate whose solve is refused is skipped. Nothing after
// kIntentosGenerador tries. `tablero` holds each candidate's solve (its
// buffers serve the next); after an exercise, that exercise's.
std::optional<Ejercicio> Generar(const Problema& tipo, const OpcionesGenerador& opciones,
                                 Tablero& tablero);

}  // namespace kavro
