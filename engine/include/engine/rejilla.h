// The grid of cell texts that the reading steps convert into numbers.
//
// Cells are addressed by column and row, both from 0; row 0 and column 0 are
// the headers, so a grid of R rows holds R - 1 data rows. The engine only
// reads a grid; the workspace owns the real one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kavro {

class Rejilla {
public:
  virtual ~Rejilla() = default;
  virtual int NumFilas() const = 0;
  virtual int NumColumnas() const = 0;
  // The text of a cell; a cell never written reads as empty text.
  virtual std::string_view Celda(int columna, int fila) const = 0;
};

// A plain grid of a fixed size, for solving without the workspace.
class RejillaSimple : public Rejilla {
public:
  RejillaSimple(int columnas, int filas)
      : columnas_(columnas), filas_(filas),
        celdas_(static_cast<size_t>(columnas) * static_cast<size_t>(filas)) {}

  int NumFilas() const override { return filas_; }
  int NumColumnas() const override { return columnas_; }
  std::string_view Celda(int columna, int fila) const override {
    if (columna < 0 || columna >= columnas_ || fila < 0 || fila >= filas_) return {};
    return celdas_[Indice(columna, fila)];
  }
  void FijarCelda(int columna, int fila, std::string texto) {
    celdas_[Indice(columna, fila)] = std::move(texto);
  }

private:
  size_t Indice(int columna, int fila) const {
    return static_cast<size_t>(fila) * static_cast<size_t>(columnas_) +
           static_cast<size_t>(columna);
  }
  int columnas_;
  int filas_;
  std::vector<std::string> celdas_;
};

}  // namespace kavro
