// Route stages of the stagecoach problem.
//
// The graph is a distance matrix between N cities (-1: no arc). Stage 1 is
// city 1 alone; each further stage holds, in order of discovery, every city
// reached by one arc from a city of the stage before (the successors of its
// first city in ascending number, then those of its second city not yet
// present, ...). Building ends with a stage that is the last city alone
// (accepted), an empty stage (refused), or a stage holding a city that an
// earlier stage of the list already holds (refused). Every new stage brings at
// least one city not seen before, so at most N stages are built, whatever
// cycles the graph has. Cost: O(N^2).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/errores.h"
#include "engine/rejilla.h"
#include "engine/tablero.h"

namespace kavro {

struct RutaEtapas {
  // Why the building stopped short of the last city alone.
  enum class Parada : uint8_t {
    Ninguna,         // it did not: the graph is accepted
    CiudadRepetida,  // a new stage holds a city that an earlier one holds
    SinSalida,       // no arc leaves the stage before: the new stage is empty
  };

  // Stage k + 1 in entry k: its cities in order of discovery. Stage 1 (city 1)
  // is not listed. Filled also when the graph is refused, up to the stop.
  std::vector<std::vector<int32_t>> etapas;
  bool Valido = false;

  // The stop, with stages counted as the student sees them (stage 1 is city
  // 1 alone, stage k entry k - 2 of `etapas`). CiudadRepetida: the first city
  // met again (`ciudad`), the stage that holds it already (`etapa`) and the
  // new one (`otraEtapa`). SinSalida: the stage no arc leaves (`etapa`).
  Parada parada = Parada::Ninguna;
  int32_t ciudad = 0;
  int etapa = 0;
  int otraEtapa = 0;

  // Per city, the entry of `etapas` that holds it: the building's scratch,
  // kept so that a repeated building allocates nothing.
  std::vector<int> etapaDe;

  // The number of decision stages.
  int NumEtapas() const { return static_cast<int>(etapas.size()); }
  // The cities of stage k, counted as the student sees them; none for a
  // stage that was not built.
  std::span<const int32_t> Ciudades(int etapa) const;
};

// Builds the stages of the first N = datos.Filas() cities of datos. A column
// that datos does not hold counts as no arc.
RutaEtapas CalcularEtapas(const MatrizDatos& datos);

// As CalcularEtapas, reusing the caller's buffers: for the availability test,
// which runs on every change of the grid.
void CalcularEtapas(const MatrizDatos& datos, RutaEtapas& ruta);

// What stops the stages of a refused graph, as one sentence for the student
// (empty for an accepted graph), and, when `lugares` is given, the cells it
// points at appended to it: for a city met again, the arcs that bring it into
// each of its two stages (row: the city the arc leaves, column: the city met
// again); for a stage no arc leaves, every data cell of its cities' rows.
Mensaje ExplicarRuta(const RutaEtapas& ruta, const MatrizDatos& datos,
                     std::vector<Lugar>* lugares = nullptr);

// The grid's data cells into datos: -1 for an empty cell, else the integer.
// Throws the conversion error, naming the cell, at the first text that is
// not an integer.
void LeerDatosDiligencia(MatrizDatos& datos, const Rejilla& rejilla);

}  // namespace kavro
