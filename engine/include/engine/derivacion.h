// How one entry of a stage table was computed, in the problem's own terms:
// the recurrence with its numbers, the row of the next stage that supplied
// the optimum it adds, and the input cells it used.
//
// For a decision cell (stage n, state row r, decision column c):
//   loading      "f1(5, x1 = 1) = c1 + f*2(e2) = 3 + 4 = 7,  c1 = 3·1 = 3,
//                 e2 = 5 − 2·1 = 3"
//                (the item's value times x, the free capacity less its weight
//                times x)
//   stagecoach   "f1(1, x1 = 3) = d(1, 3) + f*2(3) = 4 + 4 = 8"
//   production   "f1(0, x1 = 2) = c1 + f*2(I') = 6 + 0 = 6,
//                 c1 = M + V·x + A·I' = 3 + 1·2 + 1·1 = 6,  I' = I + x − D = 0 + 2 − 1 = 1"
// (the worked examples; each on one line).
// Production without a setup (x = 0) writes "c1 = V·x + A·I' = ...". An
// infeasible decision says why (the weight over the free capacity, no arc,
// the inventory out of 0..W, or left after the last period); a decision
// whose next state has no feasible decision says so. A loading decision is
// never over MaxN: the columns stop at min(W / Peso, MaxN). For the optimum
// column of a row (columna 0): the row's feasible totals in column order,
// the best and the decisions reaching it, "f*1(5) = max(7, 6) = 7, x*1 = 1"
// (min for the stagecoach and production; at most 12 of each listed, then
// "…"); a row without a feasible decision, or whose totals never beat the
// optimum search's starting value, says so. Negative numbers are written
// with the minus sign "−", in parentheses after an operator.
//
// FilaSiguiente of the optimum column is the row its first optimal
// decision leads to (the one the policy trace follows); its Celdas are
// empty.
//
// Input cells are given as the grid addresses them (headers at row and
// column 0, Lugar::Celda(columna, fila)): the item's value and weight (and
// MaxN when it bounds the decisions), the stagecoach's distance cell (row i,
// column j for d(i, j)), the period's row (M when x > 0, V, A, D, then P and
// the W of the period before, which bound the decisions and the states); an
// infeasible decision gives the cells of its reason.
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
