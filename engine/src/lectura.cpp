/*
 * Turns the text of grid cells into 32-bit integers through IntentarEntero, taking row 0 and
 * column 0 of a grid as headers. The readers of a single value throw an ErrorKavro that carries
 * the message, the wording of the place and its Lugar. Distancias returns the Lugar instead, so
 * its caller has to look at the result.
 */
#include "lectura.h"

#include <algorithm>
#include <optional>

#include "engine/entero.h"

namespace kavro::lectura {

std::string NombreColumna(const Rejilla& rejilla, int columna, std::string_view fijo) {
  const std::string_view cabecera = rejilla.Celda(columna, 0);
  if (!cabecera.empty()) return std::string(cabecera);
  return fijo.empty() ? std::to_string(columna) : std::string(fijo);
}

int32_t Celda(const Rejilla& rejilla, int columna, int fila, std::string_view fijo) {
  const std::string_view texto = rejilla.Celda(columna, fila);
  if (const std::optional<int32_t> valor = IntentarEntero(texto)) return *valor;
  throw ErrorKavro(mensajes::NoEsEntero(texto),
                   mensajes::LugarCelda(fila, NombreColumna(rejilla, columna, fijo)),
                   Lugar::Celda(columna, fila));
}

int32_t CargaMaxima(std::string_view texto) {
  if (const std::optional<int32_t> valor = IntentarEntero(texto)) return *valor;
  throw ErrorKavro(mensajes::NoEsEntero(texto), mensajes::LugarCargaMaxima(), Lugar::CargaMaxima());
}

Lugar Distancias(MatrizDatos& datos, const Rejilla& rejilla) {
  // Headers are not data: a grid of 5 rows gives 4 here, and one with no rows gives 0, not -1.
  const int filas = std::max(rejilla.NumFilas() - 1, 0);
  const int columnas = std::max(rejilla.NumColumnas() - 1, 0);
  datos.Dimensionar(filas, columnas);
  for (int i = 1; i <= filas; ++i) {
    for (int j = 1; j <= columnas; ++j) {
      const std::string_view texto = rejilla.Celda(j, i);
      if (texto.empty()) {
        datos(i, j) = -1;
      } else if (const std::optional<int32_t> valor = IntentarEntero(texto)) {
        datos(i, j) = *valor;
      } else {
        // The loop has not written this cell or those after it: datos is complete only when the
        // returned place is empty.
        return Lugar::Celda(j, i);
      }
    }
  }
  return {};
}

}  // namespace kavro::lectura
