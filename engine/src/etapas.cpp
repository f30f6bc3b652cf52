#include "engine/etapas.h"

#include <algorithm>
#include <optional>

#include "engine/entero.h"

namespace kavro {
namespace {

int Columnas(const Rejilla& rejilla) { return std::max(rejilla.NumColumnas() - 1, 0); }
int Filas(const Rejilla& rejilla) { return std::max(rejilla.NumFilas() - 1, 0); }

}  // namespace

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

namespace {

// Copies the grid's distances into datos (-1 for an empty cell); stops with
// false at the first text `convertir` cannot turn into a number.
template <typename Convertir>
bool LeerDistancias(MatrizDatos& datos, const Rejilla& rejilla, Convertir convertir) {
  const int filas = Filas(rejilla), columnas = Columnas(rejilla);
  datos.Dimensionar(filas, columnas);
  for (int i = 1; i <= filas; ++i) {
    for (int j = 1; j <= columnas; ++j) {
      const std::string_view texto = rejilla.Celda(j, i);
      if (texto.empty()) {
        datos(i, j) = -1;
      } else if (const std::optional<int32_t> valor = convertir(texto)) {
        datos(i, j) = *valor;
      } else {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

void LeerDatosDiligencia(MatrizDatos& datos, const Rejilla& rejilla) {
  LeerDistancias(datos, rejilla,
                 [](std::string_view t) { return std::optional<int32_t>(StrToInt(t)); });
}

bool IntentarLeerDatosDiligencia(MatrizDatos& datos, const Rejilla& rejilla) {
  return LeerDistancias(datos, rejilla, IntentarEntero);
}

}  // namespace kavro
