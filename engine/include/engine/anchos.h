// The width of numbers written in decimal: what a table needs to size its
// columns before it writes them (the report's text, the window's stage
// tables).
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/tablero.h"

namespace kavro {

// Characters of v in decimal, its sign included.
constexpr int AnchoDecimal(int64_t v) {
  uint64_t magnitud = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  int ancho = v < 0 ? 2 : 1;
  while (magnitud >= 10) {
    magnitud /= 10;
    ++ancho;
  }
  return ancho;
}

// The range of the numbers met so far (0 included): the widest of them is
// one of its ends.
struct Intervalo {
  int64_t lo = 0;
  int64_t hi = 0;
  void Anadir(int64_t v) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  int Ancho() const { return std::max(AnchoDecimal(lo), AnchoDecimal(hi)); }
};

// The range of the next states (an infeasible decision's counts as 0) and of
// the contributions stored in rows primeraFila..NumEstados of stage `etapa`:
// one pass over its cells, which are stored one row after another.
struct RangoCeldas {
  Intervalo estados;
  Intervalo contribuciones;
};
RangoCeldas MedirCeldas(const Tablero& tablero, int etapa, int primeraFila);

}  // namespace kavro
