// Production planning: N periods; period n has a production capacity P(n), a
// demand D(n), a storage capacity W(n), a setup cost M(n), a unit production
// cost V(n) and a unit holding cost A(n). The plan starts and ends with no
// inventory; minimise the total cost.
//
// One stage per period, filled from period N down to period 1:
//   state    I = inventory at the start of period n: 0 at n = 1, 0..W(n-1)
//              otherwise (row I + 1)
//   decision x = production of period n, 0..P(n)
//   I' = I + x - D(n), feasible when 0 <= I' <= W(n) (n < N) or I' = 0 (n = N)
//   f(n, I)  = min over feasible x of
//              CosteMontaje(M(n), x) + V(n)*x + A(n)*I' + f(n+1, I'),
//   f(N+1, 0) = 0; the cost of the best plan is f(1, 0).
// Cost: sum over n of (W(n-1) + 1) * (P(n) + 1) cell evaluations, each O(1).
#pragma once

#include <cstdint>

#include "engine/rejilla.h"
#include "engine/tablero.h"

namespace kavro {

// DatosProblema := the data rows of the grid, columns Pn, Dn, Wn, Mn, Vn, An,
// read row by row from left to right; the first text that is not an integer
// throws the conversion error.
void LeerDatosPlanProd(Tablero& tablero, const Rejilla& rejilla);

// Refuses a problem that cannot be solved (no periods, a negative Pn or Wn,
// more than a million cells), then fills the stages N..1.
void ResolverPlanProd(Tablero& tablero);

// Fills stage n; the stages after it must be finished.
void EtapaPlanProd(Tablero& tablero, uint16_t n);

// The setup cost: K when anything is produced, else 0.
int64_t CosteMontaje(int64_t K, int64_t x);

}  // namespace kavro
