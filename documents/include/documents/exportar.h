// A solved page as a document to keep or hand out, in UTF-8.
//
//   Texto  the report's text itself, each line ended by '\n'
//   Csv    one table for scripts (RFC 4180, every record ended by CR LF),
//          the same whatever the layout or the language. The header is
//            etapa,estado,decision,siguiente,f_siguiente,contribucion,f,optima
//          then a record per stage, state and decision in the report's order
//          (stages from the last to the first, the states each stage table
//          shows, the decisions in column order): e(n+1), f*(n+1), c(n) and
//          f(n), each "-" where the stage table shows "-", and optima 1 for
//          one of the state's optimal decisions, else 0. After a state's
//          decisions, a record with decision "*": f is f*(n) and optima the
//          optimal decisions joined by single spaces ("5 6"), both "-" when
//          the state has no feasible decision; the other three fields empty.
//          Nothing else: the optimum is the "*" record of stage 1's state.
//   Html   one self-contained page (no script, nothing fetched from
//          elsewhere), titled by the kind and the file's name: the model
//          (<section id="modelo">), the problem's data as solved with each
//          column's meaning (<section id="datos">), every stage table from
//          the last stage to the first (stage 1 only its initial state, as
//          the report shows it), the stage network as SVG, and the answer
//          (<section id="respuesta">): the optimum, the optimal policies a
//          row each ("Política k") and each listed policy's answer in the
//          problem's terms (documents/src/exportar_modelo.h)
//   Latex  a fragment to \input into a handout, in the same order: the
//          model, the data, a table per stage with booktabs rules (a
//          longtable for a long stage), and the answer with the optimum and
//          the policies; its first lines name what its preamble needs, a
//          line each ("% Necesita \usepackage{booktabs,longtable,amsmath}",
//          the font encodings for names in Latin beyond ASCII, Cyrillic or
//          Greek, or fontspec and two fonts when a name needs LuaLaTeX, which
//          the first line then says: documents/escapado.h, PrepararLatex)
//   Xlsx   a workbook (the file's bytes): a sheet with the model, one with
//          the data, one per stage from the last to the first, and one with
//          the optimum and the policies. A stage sheet has the full layout
//          whatever the options ask, since its formulas read every entry:
//          each total f(n) is the formula c(n) + f*(n+1), that term a
//          reference to the cell of the next stage's sheet holding f*(n+1),
//          and each optimum the formula MAX (or MIN) of the row's feasible
//          totals, every formula with its value. A stage with more rows or
//          columns than a sheet holds is refused (ErrorKavro) before anything
//          is written. Every entry is a formula over the data sheet and the
//          next stage's sheet, so that the workbook recomputes the solve of
//          a problem whose data are edited (as long as the stages keep
//          their states and feasible decisions): the state a decision leads
//          to and its contribution (the kind's formulas), f*(n+1) (INDEX
//          into the next sheet), f(n) = c(n) + f*(n+1), f*(n) (MAX or MIN)
//          and x*(n) (TEXTJOIN of the decisions whose total reaches f*(n)),
//          each with its value; f*(1) on the policies' sheet and the
//          answer's totals (SUM) too. Numbers are numbers.
//
// The HTML and the LaTeX write their stage tables in the options' layout
// (full or compact, engine/tabla_etapa.h) and their own texts (titles,
// captions, headers, the model and the answer, the network's key and
// headings), the explanation of a start without a feasible decision and
// the line that counts the policies left out, in the options' language; the
// text report and the CSV read the report, which is always the full layout
// in Spanish.
//
// A stage wider than the page is cut into parts of consecutive decisions
// (TablaEtapa::Partes), each repeating the state column, the last one ending
// with the optimum and the decisions, titled "Etapa n (continuación)" after
// the first. The widths are estimated from the widest number of the stage,
// never measured by a renderer:
//   LaTeX  the article class's text width on A4 (345pt at 10pt); a column
//          of k characters in \small takes about k * 0.575em (bold digits)
//          plus 2\tabcolsep (3pt each). A stage that fits is one table.
//   HTML   on screen a stage is always one table (the window scrolls). For
//          print, a stage wider than A4 at 9pt (180mm between 15mm margins;
//          about 0.7em a character plus 0.9em of padding a column) is also
//          written as its parts, hidden on screen, and the whole table is
//          hidden in print (@media print): such a stage is written twice,
//          one that fits is written once, for both. Every table of a stage,
//          whole or part, carries data-etapa="n"; a part is of class
//          "etapa parte" and carries data-parte="k", from 1.
//          With OpcionesExportacion::impresion the page is for Qt's rich
//          text, which shows no caption or SVG and knows neither @media nor
//          display: a stage is written only as its printed parts, each table
//          titled by an <h3> before it rather than a caption, the network is
//          left out, and every table carries border, cellspacing and
//          cellpadding so that its rules are drawn.
//
// The stage tables, the optimum and the policies are read from the page's
// tableau and its policy trace, never parsed back from the report's text;
// the policies are the report's (at most kMaximoPoliticas, then the same
// count line). The data are the numbers the solve read (the tableau's),
// so that a page edited after its solve still exports matching tables.
// The texts they carry are escaped for each form by documents/escapado.h,
// included here for the callers that escape alike.
//
// Cost: linear in the tableau's cells plus the policies listed (the HTML of
// a stage split for print, twice its cells).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "documents/escapado.h"
#include "engine/entradas.h"
#include "engine/idioma.h"
#include "engine/informe.h"
#include "engine/red.h"
#include "workspace/exportacion.h"
#include "workspace/pagina.h"

namespace kavro {

// The page, solved, in `formato` with `opciones`.
std::string Exportar(Formato formato, const PaginaProblema& pagina,
                     const OpcionesExportacion& opciones = {});

std::string ExportarCsv(const PaginaProblema& pagina);
std::string ExportarHtml(const PaginaProblema& pagina, const OpcionesExportacion& opciones = {});
std::string ExportarLatex(const PaginaProblema& pagina, const OpcionesExportacion& opciones = {});
// A handout for one reader, besides the options: lines under the title, a
// term and its value as plain text ("Alumno", "Ana Ruiz"; each writer
// escapes them), and whether it is a sheet to fill in: its stage tables keep
// their state and decision headers and leave empty the value cells of the
// fields `pedido` asks ("-" too; every value cell without a `pedido`), the
// other cells filled in, and neither the network (whose states carry their
// optima) nor the answer is written.
struct Hoja {
  std::vector<std::pair<std::string, std::string>> ficha;
  bool enBlanco = false;
  std::optional<Pedido> pedido;
};
std::string ExportarHtml(const PaginaProblema& pagina, const OpcionesExportacion& opciones,
                         const Hoja& hoja);
std::string ExportarLatex(const PaginaProblema& pagina, const OpcionesExportacion& opciones,
                          const Hoja& hoja);
// `fichero`: the file the workbook is for, whose folder takes the spreadsheet
// library's working files (files without a name, O_TMPFILE) and which an
// error names; without it, or for a device or a FIFO, they stay in memory.
// Every byte the library writes is checked (documents/src/xlsx_biblioteca.h):
// a failure throws "Cannot create file "NAME". REASON" and nothing is
// answered. libxlsxwriter is loaded on the first call.
// The handout as a complete LaTeX document that compiles as it is: its
// first line names the engine ("% KAVRO: Carga. Compílese con pdflatex.",
// or lualatex when a name has letters pdflatex cannot set), its preamble
// loads what the fragment's first lines name, then the fragment's body.
std::string DocumentoLatex(const PaginaProblema& pagina, const OpcionesExportacion& opciones,
                           const Hoja& hoja);
std::string ExportarXlsx(const PaginaProblema& pagina, const OpcionesExportacion& opciones = {},
                         std::string_view fichero = {});

// The page's model and data as the window's "Modelo" view shows them: its
// title, then the HTML page's model and data sections, with the numbers
// the page's grid holds now (engine/modelo.h); while the grid cannot be read
// (a value missing or not a number), the model without numbers and a note
// that says so.
std::string ModeloHtml(const PaginaProblema& pagina, Idioma idioma);

// The stage network as one <svg> element, usable inline in HTML or as an
// SVG file, drawn from the network's geometry (engine/geometria_red.h), as
// the window draws it: the columns 1..N+1 from left to right, each in the
// network's order from the top; a state is a circle (a rounded bar when its
// texts need more room) with its value above a line and its optimum below;
// a decision a line labelled with its contribution, thicker when optimal and
// blue and dashed when an optimal policy takes it. A key under the network
// tells what the lines and a state's two numbers are, in `idioma`, as are the
// columns' headings. The drawing is as wide as its container up to its own
// width, its height in proportion (a viewBox). Only presentation attributes
// and that one limit, no style sheet, so that any SVG reader draws it alike.
// Empty for an empty network.
std::string SvgRed(const Red& red, Idioma idioma = Idioma::Es);

}  // namespace kavro
