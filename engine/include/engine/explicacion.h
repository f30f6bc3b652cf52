// Why the start state of a solve has no feasible decision: the report then
// ends with "f*1" and "-", and the student is told where the plan breaks.
//
// Production: the plan is walked forward from inventory 0. Entering period n
// the inventory lies in lo(n)..hi(n), with lo(1) = hi(1) = 0 and
//   hi(n+1) = min(W(n), hi(n) + P(n) - D(n)),  lo(n+1) = max(0, lo(n) - D(n));
// period n fails when hi(n) + P(n) < D(n) (its demand cannot be met) or when
// lo(n) - D(n) exceeds W(n) (W(N) taken as 0: the plan ends with no
// inventory; only a negative demand leaves such a surplus). A demand that
// cannot be met is a lack of capacity when the demand of periods 1..n exceeds
// their production capacity, else a lack of storage: the W of the period
// where hi was last cut holds less than the later periods up to n lack.
//
// Any problem: the states reachable from the start are followed stage by
// stage along the decisions that lead somewhere; the stage where none of them
// has such a decision is named with its states. When there is none, complete
// plans exist and every total reaches the starting value of the optimum
// search (999999999, or -999999999 when maximising), which is never taken.
// On the stagecoach this is the only cause: every city of a route stage was
// reached by an arc, so a route from city 1 to city N always exists, and a
// dead end on the way only leaves the other routes. Production's walk above
// is exact, so only the totals are left to it there; loading always has x = 0.
//
// Cost: linear in the periods; the tableau walk reads every cell of the
// reachable states once, finding each next state in its stage.
#pragma once

#include "engine/errores.h"
#include "engine/tablero.h"

namespace kavro {

// Empty when the start state has a feasible decision or nothing was solved.
Mensaje ExplicarInicioInfactible(const Tablero& tablero);

}  // namespace kavro
