/*
 * Splits the cities of a distance table into stages by walking forward from city 1, taking -1 as
 * no road, and explains why a table does not split. CalcularEtapas fills a RutaEtapas with the
 * stages and, on failure, the cause and the stages or city involved. ExplicarRuta turns that
 * record into a message and the cells to point at, so it must get the same table the route was
 * computed from. LeerDatosDiligencia fills the table from a grid beforehand, throwing at a cell
 * that is not an integer.
 */
#include "engine/etapas.h"

#include <algorithm>
#include <string>

#include "lectura.h"

namespace kavro {
namespace {

constexpr int32_t kPrimeraEtapa[] = {1};

// "2, 3": the cities of a stage, as a message lists them.
std::string Lista(std::span<const int32_t> ciudades) {
  std::string texto;
  for (int32_t c : ciudades) {
    if (!texto.empty()) texto += ", ";
    texto += std::to_string(c);
  }
  return texto;
}

void Anadir(std::vector<Lugar>& lugares, Lugar lugar) {
  if (std::find(lugares.begin(), lugares.end(), lugar) == lugares.end()) lugares.push_back(lugar);
}

}  // namespace

// Stage 1 is not stored, so stage k sits at etapas[k - 2]: stage 2 is entry 0. A stage outside the
// route gives an empty span.
std::span<const int32_t> RutaEtapas::Ciudades(int k) const {
  if (k == 1) return kPrimeraEtapa;
  if (k < 2 || k - 2 >= NumEtapas()) return {};
  return etapas[static_cast<size_t>(k - 2)];
}

// Overwrites whatever ruta held, so one object can serve many calls and keep its buffers.
void CalcularEtapas(const MatrizDatos& datos, RutaEtapas& ruta) {
  const int n = datos.Filas();
  const int columnas = std::min(datos.Columnas(), n);
  ruta.Valido = true;
  ruta.parada = RutaEtapas::Parada::Ninguna;
  ruta.ciudad = ruta.etapa = ruta.otraEtapa = 0;
  size_t usadas = 0;  // entries of ruta.etapas in use; their buffers are reused
  // etapaDe[j]: the entry (from 1) of the list that already holds city j.
  std::vector<int>& etapaDe = ruta.etapaDe;
  etapaDe.assign(static_cast<size_t>(n) + 1, 0);
  while (true) {
    // Growing the list may move its vectors, so this comes before the reference and the span into
    // it are taken.
    if (usadas == ruta.etapas.size()) ruta.etapas.emplace_back();
    std::vector<int32_t>& nueva = ruta.etapas[usadas];
    nueva.clear();
    // Entry `numero` of the list is the student's stage numero + 1.
    const int numero = static_cast<int>(usadas) + 1;
    const std::span<const int32_t> previa =
        usadas == 0 ? std::span<const int32_t>(kPrimeraEtapa) : ruta.etapas[usadas - 1];
    for (int32_t a : previa) {
      for (int j = 1; j <= columnas; ++j) {
        int& entrada = etapaDe[static_cast<size_t>(j)];
        // A city already added to this same stage from another origin is skipped; only one held by
        // an earlier stage counts as repeated.
        if (datos(a, j) == -1 || entrada == numero) continue;
        // Only the first repetition is recorded, though the stage is still filled to its end. City
        // 3 in entry 1, met again while filling entry 2, gives stages 2 and 3.
        if (entrada != 0 && ruta.Valido) {  // seen in an earlier stage
          ruta.Valido = false;
          ruta.parada = RutaEtapas::Parada::CiudadRepetida;
          ruta.ciudad = j;
          ruta.etapa = entrada + 1;
          ruta.otraEtapa = numero + 1;
        }
        entrada = numero;
        nueva.push_back(j);
      }
    }
    // Counted before the exits below, so the resize keeps the stage that stopped the walk, even an
    // empty one.
    ++usadas;
    if (!ruta.Valido) break;
    if (nueva.empty()) {
      ruta.Valido = false;
      ruta.parada = RutaEtapas::Parada::SinSalida;
      // The new entry is stage numero + 1 and is empty, so the stage without exits is the one
      // before it, numero.
      ruta.etapa = numero;
      break;
    }
    if (nueva.size() == 1 && nueva[0] == n) break;
  }
  // Drops stages left over from a longer earlier route.
  ruta.etapas.resize(usadas);
}

RutaEtapas CalcularEtapas(const MatrizDatos& datos) {
  RutaEtapas ruta;
  CalcularEtapas(datos, ruta);
  return ruta;
}

Mensaje ExplicarRuta(const RutaEtapas& ruta, const MatrizDatos& datos,
                     std::vector<Lugar>* lugares) {
  if (ruta.Valido) return {};
  const int n = datos.Filas();
  if (n == 0) return mensajes::NoHayDatos();  // not even city 1 to start from
  switch (ruta.parada) {
    case RutaEtapas::Parada::Ninguna:
      break;
    case RutaEtapas::Parada::CiudadRepetida: {
      const int32_t c = ruta.ciudad;
      if (lugares && c <= datos.Columnas()) {
        // The roads that put the city in a stage leave from the stage before, so the cells are
        // looked for there.
        for (int etapa : {ruta.etapa, ruta.otraEtapa}) {
          for (int32_t a : ruta.Ciudades(etapa - 1)) {
            if (datos(a, c) != -1) Anadir(*lugares, Lugar::Celda(c, a));
          }
        }
      }
      return mensajes::CiudadEnDosEtapas(c, ruta.etapa, ruta.otraEtapa);
    }
    case RutaEtapas::Parada::SinSalida: {
      const std::span<const int32_t> ciudades = ruta.Ciudades(ruta.etapa);
      if (lugares) {
        for (int32_t a : ciudades) {
          for (int j = 1; j <= datos.Columnas(); ++j) Anadir(*lugares, Lugar::Celda(j, a));
        }
      }
      const auto ultima = std::find(ciudades.begin(), ciudades.end(), n);
      // City n shares the stage with others, so the message lists only those: with n = 10 and
      // stage {8, 10}, just 8.
      if (ultima != ciudades.end() && ciudades.size() > 1) {
        std::vector<int32_t> otras(ciudades.begin(), ultima);
        otras.insert(otras.end(), ultima + 1, ciudades.end());
        return mensajes::UltimaConOtras(n, ruta.etapa, Lista(otras),
                                        static_cast<int>(otras.size()));
      }
      return mensajes::SinLlegadaTrasEtapa(ruta.etapa, Lista(ciudades),
                                           static_cast<int>(ciudades.size()), n);
    }
  }
  return {};
}

void LeerDatosDiligencia(MatrizDatos& datos, const Rejilla& rejilla) {
  const Lugar fallo = lectura::Distancias(datos, rejilla);
  if (fallo.tipo == Lugar::Tipo::Ninguno) return;
  throw ErrorKavro(
      mensajes::NoEsEntero(rejilla.Celda(fallo.columna, fallo.fila)),
      mensajes::LugarCelda(fallo.fila, lectura::NombreColumna(rejilla, fallo.columna, "")), fallo);
}

}  // namespace kavro
