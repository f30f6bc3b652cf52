#include "engine/etapas.h"

#include <algorithm>

#include "lectura.h"

namespace kavro {

void CalcularEtapas(const MatrizDatos& datos, RutaEtapas& ruta) {
  const int n = datos.Filas();
  const int columnas = std::min(datos.Columnas(), n);
  ruta.Valido = true;
  size_t usadas = 0;  // entries of ruta.etapas in use; their buffers are reused
  // etapaDe[j]: the stage (1-based list entry) that already holds city j.
  std::vector<int> etapaDe(static_cast<size_t>(n) + 1, 0);
  std::vector<int32_t> anterior{1};
  while (true) {
    if (usadas == ruta.etapas.size()) ruta.etapas.emplace_back();
    std::vector<int32_t>& nueva = ruta.etapas[usadas];
    nueva.clear();
    const int numero = static_cast<int>(usadas) + 1;
    const std::vector<int32_t>& previa = usadas == 0 ? anterior : ruta.etapas[usadas - 1];
    for (int32_t a : previa) {
      for (int j = 1; j <= columnas; ++j) {
        if (datos(a, j) != -1 && etapaDe[static_cast<size_t>(j)] != numero) {
          if (etapaDe[static_cast<size_t>(j)] != 0)
            ruta.Valido = false;  // seen in an earlier stage
          etapaDe[static_cast<size_t>(j)] = numero;
          nueva.push_back(j);
        }
      }
    }
    ++usadas;
    if (!ruta.Valido || nueva.empty()) {
      ruta.Valido = false;
      break;
    }
    if (nueva.size() == 1 && nueva[0] == n) break;
  }
  ruta.etapas.resize(usadas);
}

RutaEtapas CalcularEtapas(const MatrizDatos& datos) {
  RutaEtapas ruta;
  CalcularEtapas(datos, ruta);
  return ruta;
}

void LeerDatosDiligencia(MatrizDatos& datos, const Rejilla& rejilla) {
  const Lugar fallo = lectura::Distancias(datos, rejilla);
  if (fallo.tipo == Lugar::Tipo::Ninguno) return;
  throw ErrorKavro(
      mensajes::NoEsEntero(rejilla.Celda(fallo.columna, fallo.fila)),
      mensajes::LugarCelda(fallo.fila, lectura::NombreColumna(rejilla, fallo.columna, "")), fallo);
}

bool IntentarLeerDatosDiligencia(MatrizDatos& datos, const Rejilla& rejilla) {
  return lectura::Distancias(datos, rejilla).tipo == Lugar::Tipo::Ninguno;
}

}  // namespace kavro
