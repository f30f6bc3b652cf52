// A plain grid of a fixed size, for solving without the workspace: the engine
// tests and the engine benchmark fill one cell by cell.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/rejilla.h"

namespace kavro {

class RejillaSimple : public Rejilla {
 public:
  RejillaSimple(int columnas, int filas)
      : columnas_(columnas),
        filas_(filas),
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
