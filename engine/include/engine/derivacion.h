// How one entry of a stage table was computed, in the problem's own terms:
// the recurrence with its numbers, the row of the next stage that supplied
// the optimum it adds, and the input cells it used.
//
// For a decision cell (stage n, state row r, decision column c):
//   loading      "f1(5, x1 = 1) = c1 + f*2(e2) = 4 + 3 = 7,  e2 = 5 − 3·1 = 2"
//                (the item's value times x, its weight times x)
//   stagecoach   "f1(1, x1 = 3) = d(1, 3) + f*2(3) = 4 + 7 = 11"
//   production   "f1(0, x1 = 2) = c1 + f*2(I') = 6 + 5 = 11,
//                 c1 = M + V·x + A·I' = 3 + 1·2 + 1·1 = 6,  I' = I + x − D = 0 + 2 − 1 = 1"
// An infeasible decision says why (the weight over the free capacity, no
// arc, the inventory out of 0..W), a decision whose next state has no plan
// says so. For the optimum column of a row (columna 0): the best of the
// row's totals and the decisions reaching it, "f*1(5) = max(7, 6) = 7,
// x*1 = 1".
//
// Input cells are given as the grid addresses them (headers at row and
// column 0, Lugar::Celda(columna, fila)): the item's weight and value (and
// MaxN when it bounds the decisions), the stagecoach's distance cell, the
// period's row (P, D, W of the period before for the state's range, M, V,
// A).
#pragma once

#include <vector>

#include "engine/errores.h"
#include "engine/tablero.h"

namespace kavro {

struct Derivacion {
  Mensaje Texto;  // empty when the entry does not exist
  // The row of stage n + 1 whose optimum the entry adds; 0 at the last stage
  // or when no row of stage n + 1 supplied one.
  int FilaSiguiente = 0;
  std::vector<Lugar> Celdas;  // input cells used, in the order named
};

// The derivation of entry (etapa, fila, columna) of a solved tableau;
// columna 0 is the row's optimum. Out of range: an empty derivation.
Derivacion Derivar(const Tablero& tablero, int etapa, int fila, int columna);

}  // namespace kavro
