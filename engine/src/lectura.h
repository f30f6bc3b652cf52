// Reading grid cells into numbers, naming the cell that cannot be read: the
// reading steps throw with it, the diagnostics report it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/errores.h"
#include "engine/rejilla.h"
#include "engine/tablero.h"

namespace kavro::lectura {

// The name of data column `columna` as the grid heads it. Under an empty
// header: `fijo`, or the column's number when `fijo` is empty too (the
// stagecoach's columns are cities).
std::string NombreColumna(const Rejilla& rejilla, int columna, std::string_view fijo);

// The integer of a data cell; an error "'TEXT' is not a valid integer value"
// that names the cell otherwise.
int32_t Celda(const Rejilla& rejilla, int columna, int fila, std::string_view fijo);

// The integer of the maximum load; the same error, naming the maximum load.
int32_t CargaMaxima(std::string_view texto);

// The data cells of a stagecoach grid into datos (-1 for an empty cell),
// stopping at the first text that is not an integer: its place, or a place
// of Tipo::Ninguno when every cell was read.
Lugar Distancias(MatrizDatos& datos, const Rejilla& rejilla);

}  // namespace kavro::lectura
