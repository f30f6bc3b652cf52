// How one entry of a stage table was computed, in the problem's own terms:
// the recurrence with its numbers, the row of the next stage that supplied
// the optimum it adds, and the input cells it used.
//
// For a decision cell (stage n, state row r, decision column c), in one
// notation for every kind, fₙ(eₙ, xₙ) = cₙ + f*ₙ₊₁(eₙ₊₁) and then the
// clauses of cₙ and eₙ₊₁:
//   loading      "f₁(5, x₁ = 1) = c₁ + f*₂(e₂) = 3 + 4 = 7,  c₁ = 3·1 = 3,
//                 e₂ = 5 − 2·1 = 3"
//                (the item's value times x, the free capacity less its weight
//                times x)
//   stagecoach   "f₁(1, x₁ = 3) = c₁ + f*₂(e₂) = 4 + 4 = 8,  c₁ = d(1, 3) = 4,
//                 e₂ = x₁ = 3"
//   production   "f₁(0, x₁ = 2) = c₁ + f*₂(e₂) = 6 + 0 = 6,
//                 c₁ = M₁ + V₁·x₁ + A₁·e₂ = 3 + 1·2 + 1·1 = 6,
//                 e₂ = e₁ + x₁ − D₁ = 0 + 2 − 1 = 1"
// (the worked examples; each on one line).
// Production without a setup (x = 0) writes "c₁ = V₁·x₁ + A₁·e₂ = ...". An
// infeasible decision says why (the weight over the free capacity, no road,
// the inventory out of 0..W, or left after the last period); a decision
// into a state without a feasible decision (a dead end) has its real c and
// its clauses, f*ₙ₊₁ and fₙ "-", and says why. A loading decision is
// never over MaxN: the columns stop at min(W / Peso, MaxN). For the optimum
// column of a row (columna 0): the row's feasible totals in column order,
// the best and the decisions reaching it, "f*₁(5) = max(7, 6) = 7, x*₁ = 1"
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

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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

// A decision entry of a solved tableau and its numbers, as every kind's
// derivation needs them (Problema::DerivarCelda).
struct EntradaDerivada {
  const Tablero& t;
  int n;  // the stage
  int fila;
  int columna;
  CeldaTabla celda;
  int64_t estado;
  int64_t x;
  std::string e;   // the state, written
  std::string xs;  // the decision, written

  bool Ultima() const { return n == t.NumEtapas(); }
  // The row of stage n + 1 whose optimum a complete cell adds.
  int FilaSiguiente() const;
  std::string Contribucion() const;
  std::string Siguiente() const;  // f*(n+1), after an operator
  std::string Total() const;
  // The line of a feasible decision, or of a dead end, from the kind's
  // clauses after "cₙ = " and "eₙ₊₁ = ", each with its result
  // (mensajes::DerivacionDecision, DerivacionSinPlan).
  Mensaje Texto(std::string_view coste, std::string_view transicion) const;
  // "a decision whose next state has no feasible decision", without clauses.
  Mensaje SinPlan() const;
};

// The pieces of a derivation's formulas: a negative number with the minus
// sign "−", in parentheses after an operator; "·" for times.
namespace formula {
std::string Num(int64_t v);
std::string Op(int64_t v);
std::string Producto(int64_t a, int64_t b);                 // "a·b"
std::string Suma(std::string_view a, std::string_view b);   // "a + b"
std::string Resta(std::string_view a, std::string_view b);  // "a − b"
std::string Igual(std::string_view expresion, int64_t v);   // "expr = v"
}  // namespace formula

// The derivation of entry (etapa, fila, columna) of a solved tableau;
// columna 0 is the row's optimum. Out of range: an empty derivation.
Derivacion Derivar(const Tablero& tablero, int etapa, int fila, int columna);

}  // namespace kavro
