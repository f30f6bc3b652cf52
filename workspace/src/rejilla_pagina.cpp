/*
 * Keeps the texts of a grid in rows that grow only when a cell with text is set, and gives the
 * grid a new version at each real change. Callers compare versions before and after a call to
 * learn whether anything changed, so writing the same text or size again must leave the version
 * alone.
 */
#include "workspace/rejilla_pagina.h"

#include <algorithm>
#include <atomic>

namespace kavro {
namespace {

// One counter serves all grids, and being atomic it never hands the same number to two threads. A
// copied grid keeps the version of its source until it is changed.
uint64_t NuevaVersion() {
  static std::atomic<uint64_t> ultima{0};
  return ++ultima;
}

}  // namespace

std::string SinControles(std::string_view texto) {
  std::string limpio;
  limpio.reserve(texto.size());
  for (size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    // A CR LF pair becomes one space instead of two: "a\r\nb" gives "a b".
    if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
    // The cast keeps bytes from 0x80 up, as in UTF-8 letters, from comparing as negative and being
    // blanked.
    const bool control = static_cast<unsigned char>(c) < 0x20 || c == '\x7F';
    limpio.push_back(control ? ' ' : c);
  }
  return limpio;
}

AlmacenRejilla::AlmacenRejilla(int columnas, int filas)
    : columnas_(std::max(columnas, 0)), filas_(std::max(filas, 0)), version_(NuevaVersion()) {}

std::string_view AlmacenRejilla::Celda(int columna, int fila) const {
  // Checked against the storage, not the grid's size: a cell never written reads as empty.
  if (fila < 0 || columna < 0 || static_cast<size_t>(fila) >= celdas_.size()) return {};
  const auto& linea = celdas_[static_cast<size_t>(fila)];
  if (static_cast<size_t>(columna) >= linea.size()) return {};
  return linea[static_cast<size_t>(columna)];
}

void AlmacenRejilla::FijarCelda(int columna, int fila, std::string_view texto) {
  if (fila < 0 || columna < 0) return;
  const size_t f = static_cast<size_t>(fila), c = static_cast<size_t>(columna);
  if (f >= celdas_.size()) {
    if (texto.empty()) return;  // an empty cell needs no storage
    celdas_.resize(f + 1);
  }
  auto& linea = celdas_[f];
  if (c >= linea.size()) {
    if (texto.empty()) return;
    linea.resize(c + 1);
  }
  std::string limpio = SinControles(texto);
  // Compared after cleaning, so text that differs only in control characters replaced by spaces
  // counts as unchanged.
  if (linea[c] == limpio) return;
  linea[c] = std::move(limpio);
  version_ = NuevaVersion();
}

void AlmacenRejilla::FijarNumFilas(int filas) {
  filas = std::max(filas, 0);
  if (filas == filas_) return;
  // Only the count changes; stored texts stay, so rows hidden by shrinking reappear when the grid
  // grows again.
  filas_ = filas;
  version_ = NuevaVersion();
}

void AlmacenRejilla::FijarNumColumnas(int columnas) {
  columnas = std::max(columnas, 0);
  if (columnas == columnas_) return;
  columnas_ = columnas;
  version_ = NuevaVersion();
}

}  // namespace kavro
