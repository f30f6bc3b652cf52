// Why a page cannot be solved, found before solving: the status line under a
// grid and the solve button's hint. The first obstacle met, in the order
// below, is reported with the places to mark.
//
// Loading and production: first a missing value (the maximum load, a page
// without data rows, then the data cells row by row, left to right), a cell or
// maximum load that is empty or holds only blanks, as it looks in the grid;
// then, in the same order, a value that the integer conversion refuses. A
// missing value stops the solve command; a value that is not a whole number
// and a page without rows leave it offered, since the solve then says what it
// refuses and where. Missing values come first, so that the status line says
// why the command is off whenever it is.
//
// Stagecoach: an empty cell is no arc; a cell that is not an integer is
// reported as on the other pages; then the route stages are built, and a
// refused graph gives the graph warning with what stops its stages
// (ExplicarRuta).
//
// The refusals that need the numbers (a negative weight, a weight of 0, a
// problem too large) are left to the solve, which names their place.
//
// Cost: one pass over the cells; the stagecoach's also builds the route
// stages, O(N^2), in the caller's buffers. Nothing is allocated when the page
// can be solved, once the buffers have held a grid of its size.
#pragma once

#include <string_view>
#include <vector>

#include "engine/errores.h"
#include "engine/etapas.h"
#include "engine/rejilla.h"
#include "engine/tablero.h"

namespace kavro {

struct Diagnostico {
  Mensaje mensaje;             // the status line's text; empty: nothing stops a solve
  Mensaje detalle;             // a second sentence (the stagecoach's), may be empty
  std::vector<Lugar> lugares;  // the cells (or the maximum load) to mark
  // The obstacle is a text the solve itself refuses with its place (a word
  // where a number goes): the solve command stays offered.
  bool resolverDisponible = false;

  bool Vacio() const { return mensaje.Vacio(); }
};

Diagnostico DiagnosticarCarga(const Rejilla& rejilla, std::string_view cargaMaxima);
Diagnostico DiagnosticarPlanProd(const Rejilla& rejilla);
// Reads the grid into `datos` and builds the route stages into `ruta`, both
// kept by the caller from one call to the next.
Diagnostico DiagnosticarDiligencia(const Rejilla& rejilla, MatrizDatos& datos, RutaEtapas& ruta);

}  // namespace kavro
