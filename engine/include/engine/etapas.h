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
#include <vector>

#include "engine/rejilla.h"
#include "engine/tablero.h"

namespace kavro {

struct RutaEtapas {
  // Stage k + 1 in entry k: its cities in order of discovery. Stage 1 (city 1)
  // is not listed. Filled also when the graph is refused, up to the stop.
  std::vector<std::vector<int32_t>> etapas;
  bool Valido = false;

  // The number of decision stages.
  int NumEtapas() const { return static_cast<int>(etapas.size()); }
};

// Builds the stages of the first N = datos.Filas() cities of datos. A column
// that datos does not hold counts as no arc.
RutaEtapas CalcularEtapas(const MatrizDatos& datos);

// As CalcularEtapas, reusing the caller's buffers: for the availability test,
// which runs on every repaint.
void CalcularEtapas(const MatrizDatos& datos, RutaEtapas& ruta);

// The grid's data cells into datos: -1 for an empty cell, else the integer.
// LeerDatosDiligencia throws the conversion error, naming the cell, at the
// first text that is not an integer; IntentarLeerDatosDiligencia answers
// false instead.
void LeerDatosDiligencia(MatrizDatos& datos, const Rejilla& rejilla);
bool IntentarLeerDatosDiligencia(MatrizDatos& datos, const Rejilla& rejilla);

}  // namespace kavro
