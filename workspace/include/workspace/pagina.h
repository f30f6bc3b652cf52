// One problem page: its grid, the tableau and report of its latest solve, its
// problem file and whether the report holds a finished solve of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/errores.h"
#include "engine/generador.h"
#include "engine/informe.h"
#include "engine/politicas.h"
#include "engine/red.h"
#include "engine/tablero.h"
#include "workspace/rejilla_pagina.h"
#include "workspace/tipos.h"

namespace kavro {

// One version of a file on disk: a save compares the file's seal with the
// one it had when the page read or wrote it, to notice that someone else
// changed it since.
struct SelloFichero {
  uint64_t dispositivo = 0;
  uint64_t nodo = 0;
  int64_t bytes = 0;
  int64_t modificado = 0;  // nanoseconds since the epoch
  bool operator==(const SelloFichero&) const = default;
};

struct PaginaProblema {
  explicit PaginaProblema(TipoProblema t);

  TipoProblema tipo;
  AlmacenRejilla rejilla;
  Tablero tablero;  // the latest solve of this page
  // Where the next solve is built (the buffers of the one before, reused):
  // it takes the place of `tablero` only once it succeeded.
  Tablero tableroSiguiente;
  // The optimal policies of `tablero`, traced once per solve: the report and
  // every view of the solve read this one trace.
  Politicas politicas;
  Informe informe;
  // The network of `tablero`, built by RedDeLaSolucion the first time a view
  // or an export asks for it after a solve.
  mutable std::optional<Red> redSolucion;
  std::string NombreFichero;
  // The version of NombreFichero this page last read or wrote.
  std::optional<SelloFichero> Sello;
  bool Resuelto = false;
  // The grid or the maximum load changed since the page was last opened,
  // saved or reset.
  bool Modificada = false;
  // The report no longer matches the data: something changed since it was
  // written.
  bool InformeDesfasado = false;
  // Why the report's start has no feasible decision; empty when it has one.
  Mensaje Explicacion;
  // Why the latest solve was refused (a stagecoach graph that does not
  // split into stages); empty when it was not.
  Rechazo Rechazado;
  // The text of the box "Carga máxima", on the page of a kind with one.
  std::string cargaMaxima;

  const Problema& problema() const { return *Descripcion(tipo).problema; }
  // Data rows: the grid's rows less the header row.
  int NumDatos() const { return rejilla.NumFilas() > 0 ? rejilla.NumFilas() - 1 : 0; }
};

// The header texts of a page's grid, written after every change of size.
void Cabeceras(PaginaProblema& pagina);

// Gives a page `datos` data rows (and the data columns its kind has for
// them: as many cities on the stagecoach page) and writes its headers. Cells a smaller size hides
// keep their texts.
void DimensionarPagina(PaginaProblema& pagina, int datos);

// Empties a page as the new-problem command does: four data rows (and four
// columns on the stagecoach page) with empty cells, no solve (an empty
// tableau, no policies, an empty report), no file name (nor its seal),
// unsolved and unchanged; the headers are written again.
void Vaciar(PaginaProblema& pagina);

// Sets the maximum-load text; control characters become blanks.
void FijarCargaMaxima(PaginaProblema& pagina, std::string_view texto);

// Puts a drawn exercise's data in a page of its kind: its rows, its cells
// and its maximum load. Nothing else of the page changes.
void PonerEjercicio(PaginaProblema& pagina, const Ejercicio& ejercicio);

// The network of the page's latest solve, built once per solve (for a page
// that was never solved, the network of nothing).
const Red& RedDeLaSolucion(const PaginaProblema& pagina);

// Solves a page by its kind: reads its grid into a tableau, solves, and only
// then puts that tableau in the page's, traces the optimal policies, writes
// the report and explains an infeasible start. Throws ErrorKavro on a cell
// that is not an integer or a refused problem; answers false when the kind
// refused the data's structure (Rechazado says why: a stagecoach graph that
// cannot be split into stages). A solve that fails leaves the page unsolved, but
// its tableau, policies and report as they were, so that every view goes on
// showing the earlier solve (under the stale mark) without being told.
bool ResolverPagina(PaginaProblema& pagina);

}  // namespace kavro
