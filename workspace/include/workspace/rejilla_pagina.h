// The store behind a page's grid: it owns every cell text.
//
// Like a spreadsheet grid, it keeps the text of cells that a smaller size
// hides and shows it again when the size grows. Every change (a cell or a
// size) gives the store a new Version(), so a test that depends on the grid
// can cache its answer. Versions are never reused, by this store or any
// other: a page read from a file replaces the store on screen, and must not
// pass for the grid whose answer was cached.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rejilla.h"

namespace kavro {

// Cell texts never hold a control character: each CR LF, and each other
// character below U+0020 or U+007F (a line break, a tab, Ctrl-Z, an escape),
// becomes one blank. A line break would split a line of the problem file, a
// tab its fields, and Ctrl-Z would end it.
std::string SinControles(std::string_view texto);

class AlmacenRejilla : public Rejilla {
 public:
  AlmacenRejilla(int columnas, int filas);

  int NumFilas() const override { return filas_; }
  int NumColumnas() const override { return columnas_; }
  std::string_view Celda(int columna, int fila) const override;

  void FijarCelda(int columna, int fila, std::string_view texto);
  void FijarNumFilas(int filas);
  void FijarNumColumnas(int columnas);

  uint64_t Version() const { return version_; }

 private:
  int columnas_;
  int filas_;
  uint64_t version_;
  // Rows of texts, grown to the largest extent ever written.
  std::vector<std::vector<std::string>> celdas_;
};

}  // namespace kavro
