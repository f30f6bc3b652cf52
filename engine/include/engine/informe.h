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
// The tables' layout (which rows, which columns, what is "-") is read from
// engine/tabla_etapa.h, as every other view of the stage tables reads it.
//
// Policies come in the order of the policy trace (engine/politicas.h), which
// the caller traces once per solve and shares with whatever else shows the
// policies. At most 10,000 policies are written; when there are more, a last
// line gives their exact number, counted over the tableau without listing
// them.
//
// Cost: linear in the tableau's cells plus the lines written. The widest
// number of every column of every stage is measured before anything is
// written, so the text is reserved once, at an upper bound
// of its size (a BloqueGrande: the pages the text does not reach are never
// touched), and written in place; nothing is allocated per cell or per line,
// and a reused report allocates nothing once it has held a larger one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/memoria.h"
#include "engine/politicas.h"
#include "engine/tablero.h"

namespace kavro {

class Informe {
 public:
  Informe();
  ~Informe();
  Informe(Informe&&) noexcept;
  Informe& operator=(Informe&&) noexcept;
  Informe(const Informe&) = delete;
  Informe& operator=(const Informe&) = delete;

  // The whole report: every line followed by '\n'.
  std::string_view Texto() const { return {reinterpret_cast<const char*>(texto_.Datos()), usado_}; }
  size_t NumLineas() const { return numLineas_; }
  bool Vacio() const { return numLineas_ == 0; }
  void Vaciar();

  // The memory the report holds: its text's reservation and the scratch of
  // the measuring.
  size_t BytesReservados() const;

 private:
  friend class Redactor;
  struct Anchos;

  BloqueGrande texto_;
  size_t usado_ = 0;
  size_t numLineas_ = 0;

  // Scratch of the measuring, kept between solves.
  std::vector<Anchos> anchos_;
};

// Writes the report of the latest solve into `informe`, replacing what it
// held. `politicas` is the trace of `tablero` (Politicas::Trazar); a trace of
// another tableau is refused with std::invalid_argument.
void GenerarInforme(const Tablero& tablero, const Politicas& politicas, Informe& informe);

}  // namespace kavro
