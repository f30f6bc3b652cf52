// The report of a solve: every stage table from the last stage to the first,
// the optimum of the problem and every optimal policy, as tab-separated lines.
//
// Per stage n: "N = n"; the decision header "x<n>" with each decision value
// above its four cells; the labels e<n>, then per decision e<n+1> f<n+1> c<n>
// f<n>, then f*<n> x*<n>; one line per state (at stage 1 only the initial
// state, the last row) with the four entries of each cell ("-" when
// undefined), the optimum and the optimal decisions joined by ",". Then an
// empty line, "f*1" with the optimum ("-" when the initial state has no
// feasible decision) and one "x*1" line per optimal policy.
//
// Policies come in the order of the policy trace: seeded with the optimal
// decisions of the initial state; each policy is completed by always taking
// the first optimal decision, and every other optimal decision met on the way
// becomes a new policy at the end of the list. At most 10,000 policies are
// written; when there are more, a last line gives their exact number, counted
// over the tableau without listing them. Cost: linear in the tableau's cells
// plus the lines written; the report's buffers are reused between solves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tablero.h"

namespace kavro {

inline constexpr int kMaximoPoliticas = 10000;

class Informe {
public:
  size_t NumLineas() const { return finales_.size(); }
  std::string_view Linea(size_t i) const;
  // The whole report: every line followed by '\n'.
  std::string_view Texto() const { return {texto_.data(), usado_}; }
  std::vector<std::string> Lineas() const;
  bool Vacio() const { return finales_.empty(); }
  void Vaciar();

  // Replaces the report by the given lines (a page's report read back).
  void Asignar(const std::vector<std::string>& lineas);

private:
  friend class Redactor;
  std::string texto_;          // lines, each followed by '\n'; valid up to usado_
  size_t usado_ = 0;
  std::vector<size_t> finales_;  // end of each line (its '\n')

  // Scratch of the policy trace, kept to avoid allocating on every solve.
  std::vector<uint32_t> campos_;
  std::vector<int> longitud_;
  std::vector<int> fila_;
};

// Writes the report of the latest solve, of `etapas` stages, into `informe`,
// replacing what it held.
void GenerarInforme(const Tablero& tablero, int etapas, Informe& informe);

}  // namespace kavro
