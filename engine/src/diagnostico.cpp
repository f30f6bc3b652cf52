#include "engine/diagnostico.h"

#include <algorithm>

#include "engine/entero.h"
#include "lectura.h"

namespace kavro {
namespace {

bool Falta(std::string_view texto) { return texto.find_first_not_of(' ') == texto.npos; }

// The first data cell of columns 1..columnas, in reading order, that is
// missing or not an integer.
template <typename Nombre>
Diagnostico DiagnosticarCeldas(const Rejilla& rejilla, int columnas, Nombre fijo) {
  const int filas = std::max(rejilla.NumFilas() - 1, 0);
  if (filas == 0) return {mensajes::NoHayDatos(), {}, {}};
  for (int i = 1; i <= filas; ++i) {
    for (int j = 1; j <= columnas; ++j) {
      const std::string_view texto = rejilla.Celda(j, i);
      if (Falta(texto)) {
        return {mensajes::FaltaDato(i, lectura::NombreColumna(rejilla, j, fijo(j))),
                {},
                {Lugar::Celda(j, i)}};
      }
      if (!IntentarEntero(texto)) {
        return {mensajes::DatoNoEntero(i, lectura::NombreColumna(rejilla, j, fijo(j))),
                {},
                {Lugar::Celda(j, i)}};
      }
    }
  }
  return {};
}

}  // namespace

bool CeldasLlenas(const Rejilla& rejilla, int columnas) {
  for (int f = 1; f < rejilla.NumFilas(); ++f) {
    for (int c = 1; c <= columnas; ++c) {
      if (rejilla.Celda(c, f).empty()) return false;
    }
  }
  return true;
}

Diagnostico DiagnosticarCarga(const Rejilla& rejilla, std::string_view cargaMaxima) {
  if (Falta(cargaMaxima)) return {mensajes::FaltaCargaMaxima(), {}, {Lugar::CargaMaxima()}};
  if (!IntentarEntero(cargaMaxima)) {
    return {mensajes::CargaMaximaNoEntera(), {}, {Lugar::CargaMaxima()}};
  }
  return DiagnosticarCeldas(rejilla, 3, mensajes::ColumnaCarga);
}

Diagnostico DiagnosticarPlanProd(const Rejilla& rejilla) {
  return DiagnosticarCeldas(rejilla, 6, mensajes::ColumnaPlanProd);
}

Diagnostico DiagnosticarDiligencia(const Rejilla& rejilla, MatrizDatos& datos, RutaEtapas& ruta) {
  if (rejilla.NumFilas() <= 1) return {mensajes::NoHayDatos(), {}, {}};
  const Lugar fallo = lectura::Distancias(datos, rejilla);
  if (fallo.tipo != Lugar::Tipo::Ninguno) {
    return {mensajes::DatoNoEntero(fallo.fila, lectura::NombreColumna(rejilla, fallo.columna, "")),
            {},
            {fallo}};
  }
  CalcularEtapas(datos, ruta);
  if (ruta.Valido) return {};
  Diagnostico d{mensajes::AvisoGrafo(datos.Filas()), {}, {}};
  d.detalle = ExplicarRuta(ruta, datos, &d.lugares);
  return d;
}

}  // namespace kavro
