// The kinds of problem the program offers, one entry each: the workspace
// makes a page per entry, the window a tab per page, and every command, file
// and export reaches a kind's particulars through its entry and the engine's
// Problema it names. Nothing else in the workspace, the documents or the
// window tells the kinds apart.
//
// The program's own three come first, in the window's order; a kind can be
// added after them (RegistrarTipo) before any workspace is made.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/problema.h"

namespace kavro {

// A kind by its place in the table. The program's own are named; a kind
// registered later has the next number.
enum class TipoProblema { Carga = 0, Diligencia = 1, PlanProd = 2 };

inline size_t Indice(TipoProblema tipo) { return static_cast<size_t>(tipo); }

// How a problem file's bytes become lines.
enum class LineasFichero {
  // Windows-1252; a line ends at LF (a CR is dropped), byte 26 ends the file.
  Windows1252,
  // By the byte-order mark (UTF-8, UTF-16 LE or BE), else Windows-1252; lines
  // end at CR LF, LF or CR; an empty file is refused.
  ConMarca,
};

// One kind's entry. The texts the window shows are the program's own, marked
// for translation in context "kavro::DescripcionTipo".
struct DescripcionTipo {
  const Problema* problema;
  std::string_view nombre;          // "Carga": its widgets are TS_Carga, MatrizCarga, MemoCarga...
  std::string_view pestana;         // the caption of its tab
  std::string_view extension;       // ".kvc"
  std::string_view tituloTamano;    // caption of the input box
  std::string_view preguntaTamano;  // its prompt
  std::string_view botonTamano;     // caption of the size button
  std::string_view pistaAbrir;      // hint of the open button
  std::string_view filtro;          // file dialog filter, Qt form
  std::string_view sufijo;          // default suffix of the save dialog
  LineasFichero lineas;             // how its files are read
  // The window's names of the page's grid panel and splitter (empty:
  // "Panel" and "Splitter" followed by the kind's name).
  std::string_view panel = {};
  std::string_view separador = {};
  // The random-problem dialog's caption for the minimum of dead ends.
  std::string_view sinSalida = "Estados sin salida";
};

// The entry of a kind; std::out_of_range for a kind not in the table.
const DescripcionTipo& Descripcion(TipoProblema tipo);
// Every kind, in the table's order.
std::vector<TipoProblema> TodosLosTipos();

// Adds a kind after the others and answers its number. Made before any
// workspace or window, which size themselves by the table.
TipoProblema RegistrarTipo(const DescripcionTipo& descripcion);

// The kind of problem a file holds, by its ending (".kvc", ".kvd", ".kvp",
// in any case: ".KVC" too); nothing for any other name.
std::optional<TipoProblema> TipoDeFichero(std::string_view fichero);

// The open dialog's filters: every kind first, then one per kind.
std::vector<std::string> FiltrosAbrir();

}  // namespace kavro
