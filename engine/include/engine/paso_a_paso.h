// What each step of "Paso a paso" says, with the solve's own numbers. The
// backward recursion computes stage N first, then each earlier one; the
// forward trace of the policies comes last. Step k of a solve of N stages
// (k = 1..N) computes stage N - k + 1, and says
//   - the recurrence it applies, fₙ(eₙ, xₙ) = cₙ + f*ₙ₊₁(eₙ₊₁), from the
//     boundary condition at the last stage, else from stage n + 1;
//   - how one total is formed, with the numbers of the stage table's first
//     row that has a feasible decision, its first such decision:
//     "f₂(3, x₂ = 1) = c₂ + f*₃(e₃) = 4 + 7 = 11,  c₂ = …,  e₃ = …";
//   - which total of that row is kept, the maximum or the minimum:
//     "f*₂(3) = max(11, 9) = 11, x*₂ = 1".
// Step N + 1 gives the optimum of the problem, f*₁ of the initial state,
// and the first optimal policy with its answer in the problem's terms (the
// items loaded, the route, the production plan: Problema::Responder), or
// says that the initial state has no feasible decision.
//
// Cost: the first rows of one stage, until one has a feasible decision.
#pragma once

#include <string>
#include <vector>

#include "engine/idioma.h"
#include "engine/politicas.h"
#include "engine/tablero.h"

namespace kavro {

// The sentences of step `paso` (1..N + 1) of a solved tableau and its policy
// trace, in `idioma`; none for a step out of range.
std::vector<std::string> FrasesPaso(const Tablero& tablero, const Politicas& politicas, int paso,
                                    Idioma idioma);

}  // namespace kavro
