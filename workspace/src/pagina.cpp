/*
 * Builds, sizes, empties, fills and solves a page. Row 0 of the grid holds the headings and column
 * 0 the row numbers, so every size passed to the grid is one more than the data it carries. A
 * solve goes through a spare tableau that is swapped in on success, and the policies, report and
 * explanation are then derived from it.
 */
#include "workspace/pagina.h"

#include <string>

#include "engine/errores.h"
#include "engine/explicacion.h"

namespace kavro {
namespace {

void NumerarFilas(AlmacenRejilla& rejilla) {
  for (int i = 1; i < rejilla.NumFilas(); ++i) rejilla.FijarCelda(0, i, std::to_string(i));
}

}  // namespace

PaginaProblema::PaginaProblema(TipoProblema t)
    : tipo(t), rejilla(Descripcion(t).problema->ColumnasDatos(4) + 1, 5) {
  Cabeceras(*this);
}

void Cabeceras(PaginaProblema& pagina) {
  AlmacenRejilla& r = pagina.rejilla;
  const Problema& problema = pagina.problema();
  for (int c = 0; c < r.NumColumnas(); ++c) r.FijarCelda(c, 0, problema.Cabecera(c));
  NumerarFilas(r);
}

// Headings are written last because they depend on the new column count, and rows gained need
// their numbers: 6 data make 7 grid rows, numbered 1 to 6.
void DimensionarPagina(PaginaProblema& pagina, int datos) {
  pagina.rejilla.FijarNumFilas(datos + 1);
  pagina.rejilla.FijarNumColumnas(pagina.problema().ColumnasDatos(datos) + 1);
  Cabeceras(pagina);
}

void Vaciar(PaginaProblema& pagina) {
  pagina.tablero.LimpiarTablas();
  pagina.politicas.Vaciar();
  pagina.informe.Vaciar();
  pagina.redSolucion.reset();
  // Sizing comes before the clearing loop, which takes its column bound from the resized grid.
  DimensionarPagina(pagina, 4);
  AlmacenRejilla& r = pagina.rejilla;
  for (int f = 1; f <= 4; ++f) {
    for (int c = 1; c < r.NumColumnas(); ++c) r.FijarCelda(c, f, "");
  }
  pagina.cargaMaxima.clear();
  pagina.NombreFichero.clear();
  pagina.Sello.reset();
  pagina.Resuelto = false;
  pagina.Modificada = false;
  pagina.InformeDesfasado = false;
  pagina.Explicacion = {};
}

void FijarCargaMaxima(PaginaProblema& pagina, std::string_view texto) {
  pagina.cargaMaxima = SinControles(texto);
}

void PonerEjercicio(PaginaProblema& pagina, const Ejercicio& ejercicio) {
  DimensionarPagina(pagina, ejercicio.filas);
  for (int i = 1; i <= ejercicio.filas; ++i) {
    for (int j = 1; j <= ejercicio.columnas; ++j) {
      // The exercise stores its cells row by row from 0, while the grid's data start at 1: with 3
      // columns, row 2, column 1 reads cell (2 - 1) * 3 + 1 - 1 = 3.
      pagina.rejilla.FijarCelda(
          j, i, ejercicio.celdas[static_cast<size_t>((i - 1) * ejercicio.columnas + j - 1)]);
    }
  }
  FijarCargaMaxima(pagina, ejercicio.cargaMaxima);
}

const Red& RedDeLaSolucion(const PaginaProblema& pagina) {
  // Built on first request and kept until a solve or Vaciar resets it, which also ends the life of
  // the reference returned.
  if (!pagina.redSolucion) pagina.redSolucion = ConstruirRed(pagina.tablero, pagina.politicas);
  return *pagina.redSolucion;
}

bool ResolverPagina(PaginaProblema& pagina) {
  // Cleared before any step that can throw or reject, so a failed attempt leaves the page unsolved
  // although its report and tableau are still the earlier ones.
  pagina.Resuelto = false;
  pagina.Rechazado = {};
  // Built in the spare tableau, so that until it succeeds the page's own,
  // which every view of the solve reads, stays as it was.
  Tablero& tablero = pagina.tableroSiguiente;
  tablero.LimpiarTablas();
  const Problema& problema = pagina.problema();
  problema.LeerDatos(tablero, pagina.rejilla, pagina.cargaMaxima);
  if (Rechazo rechazo = problema.Resolver(tablero); !rechazo.Vacio()) {
    pagina.Rechazado = std::move(rechazo);
    return false;
  }
  // The earlier solve's buffers become the spare of the next one.
  std::swap(pagina.tablero, pagina.tableroSiguiente);
  // These steps must follow the swap, since they read the new tableau, and the report needs the
  // policies already traced. The stored network came from the earlier tableau, so it is dropped.
  pagina.politicas.Trazar(pagina.tablero);
  pagina.redSolucion.reset();
  GenerarInforme(pagina.tablero, pagina.politicas, pagina.informe);
  pagina.Explicacion = ExplicarInicioInfactible(pagina.tablero);
  pagina.Resuelto = true;
  return true;
}

}  // namespace kavro
