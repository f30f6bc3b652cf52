// The loading problem: N item types, item n with weight Peso, value Valor and
// at most MaxN copies; a carrier of maximum load W. Maximise the value loaded.
//
// One stage per item, filled from item N down to item 1:
//   state    s = free capacity, 0..W (row s + 1; the full load W is the last
//              row, the initial state)
//   decision x = copies of item n, 0..K with K = min(W / Peso, MaxN)
//   f(n, s)  = max over x with Peso*x <= s of  Valor*x + f(n+1, s - Peso*x),
//   f(N+1, s) = 0; the optimum of the problem is f(1, W).
// Cost: N * (W + 1) * (K + 1) cell evaluations, each O(1) (the next stage is
// looked up by position); memory as many tableau cells, 12 bytes each.
#pragma once

#include <string_view>

#include "engine/rejilla.h"
#include "engine/tablero.h"

namespace kavro {

// DatosProblema := the data rows of the grid, columns Peso, Valor, MaxN, read
// row by row from left to right; then CargaMaxima := cargaMaxima. The first
// text that is not an integer throws the conversion error.
void LeerDatosCarga(Tablero& tablero, const Rejilla& rejilla, std::string_view cargaMaxima);

// Refuses a problem that cannot be solved (no items, a negative maximum load,
// weight or MaxN, a weight of 0, more than a million cells), then fills the
// stages N..1.
void ResolverCarga(Tablero& tablero);

// Fills stage n; the stages after it must be finished, the input valid and the
// tableau laid out by ResolverCarga.
void EtapaCarga(Tablero& tablero, int n);

}  // namespace kavro
