// The grid of cell texts that the reading steps convert into numbers.
//
// Cells are addressed by column and row, both from 0; row 0 and column 0 are
// the headers, so a grid of R rows holds R - 1 data rows. The engine only
// reads a grid; the workspace owns the real one.
#pragma once

#include <string_view>

namespace kavro {

class Rejilla {
 public:
  virtual ~Rejilla() = default;
  virtual int NumFilas() const = 0;
  virtual int NumColumnas() const = 0;
  // The text of a cell; a cell never written reads as empty text.
  virtual std::string_view Celda(int columna, int fila) const = 0;
};

}  // namespace kavro
