// The forms a solved page is exported in, shared by the export command, the
// file layer that writes them and the command-line solver.
//
//   Texto  the report as the solution file holds it
//   Html   one page with the data, every stage table, the stage network,
//          the optimum and the policies
//   Csv    one table for scripts: a record per stage, state and decision,
//          and per state its optimum
//   Latex  a fragment of tables to \input into a handout
//   Xlsx   a spreadsheet: the model, the data, a sheet per stage whose totals
//          and optima are formulas, and the policies
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/idioma.h"
#include "engine/tabla_etapa.h"

namespace kavro {

enum class Formato { Texto, Html, Csv, Latex, Xlsx };

// How an export is written besides its format: the layout of its stage
// tables and its language (the text report ignores both).
struct OpcionesExportacion {
  Disposicion disposicion = Disposicion::Completa;
  Idioma idioma = Idioma::Es;
  // The HTML as a printed document rather than a page to view: the stage
  // tables in parts that fit a sheet's width and no drawing (which prints
  // on its own).
  bool impresion = false;
};

// The format a command line names: "text", "html", "csv", "latex" or
// "xlsx", exactly; nothing for any other word.
std::optional<Formato> FormatoDeNombre(std::string_view nombre);

// The ending of a file of the format: ".txt", ".html", ".csv", ".tex",
// ".xlsx".
std::string_view ExtensionFormato(Formato formato);

// The format a file name's ending names (".txt", ".html", ".htm", ".csv",
// ".tex", ".xlsx", in any case); nothing for any other ending.
std::optional<Formato> FormatoDeFichero(std::string_view fichero);

// The export file proposed for a problem file: its name with the ending of
// its file name (never of a folder) replaced by the format's; empty for a
// page without a file.
std::string NombreExportacionPropuesto(std::string_view fichero, Formato formato);

}  // namespace kavro
