#include "engine/diagnostico.h"

#include "engine/entero.h"
#include "lectura.h"

namespace kavro {
namespace {

bool Falta(std::string_view texto) { return texto.find_first_not_of(' ') == texto.npos; }

// The first data cell of columns 1..columnas, in reading order, that is
// missing.
template <typename Nombre>
Diagnostico FaltaEnCeldas(const Rejilla& rejilla, int columnas, Nombre fijo) {
  for (int i = 1; i < rejilla.NumFilas(); ++i) {
    for (int j = 1; j <= columnas; ++j) {
      if (Falta(rejilla.Celda(j, i))) {
        return {mensajes::FaltaDato(i, lectura::NombreColumna(rejilla, j, fijo(j))),
                {},
                {Lugar::Celda(j, i)}};
      }
    }
  }
  return {};
}

// The first data cell of columns 1..columnas, in reading order, that is not
// an integer.
template <typename Nombre>
Diagnostico NoEnteraEnCeldas(const Rejilla& rejilla, int columnas, Nombre fijo) {
  for (int i = 1; i < rejilla.NumFilas(); ++i) {
    for (int j = 1; j <= columnas; ++j) {
      if (!IntentarEntero(rejilla.Celda(j, i))) {
        return {mensajes::DatoNoEntero(i, lectura::NombreColumna(rejilla, j, fijo(j))),
                {},
                {Lugar::Celda(j, i)},
                true};
      }
    }
  }
  return {};
}

// The loading and production pages: the missing values, then the texts
// that are not integers, the maximum load (where there is one) before the
// cells in each pass.
template <typename Nombre>
Diagnostico DiagnosticarCeldas(const Rejilla& rejilla, int columnas, Nombre fijo,
                               const std::string_view* cargaMaxima) {
  if (cargaMaxima && Falta(*cargaMaxima)) {
    return {mensajes::FaltaCargaMaxima(), {}, {Lugar::CargaMaxima()}};
  }
  // Nothing is missing from a grid without rows; the solve says why it
  // refuses it.
  if (rejilla.NumFilas() <= 1) return {mensajes::NoHayDatos(), {}, {}, true};
  if (Diagnostico d = FaltaEnCeldas(rejilla, columnas, fijo); !d.Vacio()) return d;
  if (cargaMaxima && !IntentarEntero(*cargaMaxima)) {
    return {mensajes::CargaMaximaNoEntera(), {}, {Lugar::CargaMaxima()}, true};
  }
  return NoEnteraEnCeldas(rejilla, columnas, fijo);
}

}  // namespace

Diagnostico DiagnosticarCarga(const Rejilla& rejilla, std::string_view cargaMaxima) {
  return DiagnosticarCeldas(rejilla, 3, mensajes::ColumnaCarga, &cargaMaxima);
}

Diagnostico DiagnosticarPlanProd(const Rejilla& rejilla) {
  return DiagnosticarCeldas(rejilla, 6, mensajes::ColumnaPlanProd, nullptr);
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
