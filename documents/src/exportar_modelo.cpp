/*
 * Writes a problem's model, its data and its answer as HTML sections and as LaTeX parts, in the
 * language asked. The wording comes from the problem as plain text with Unicode subscripts and
 * signs; Html and Latex turn it into markup and escape it, while a formula's LaTeX source and the
 * caller's summary go in as they are. The section writers append to the caller's string and keep
 * no state, so the order of the calls is the order in the document. The answer is read from the
 * page's tableau and policies, which must already be filled in, whereas ModeloHtml reads the
 * page's grid afresh and needs no solution.
 */
#include "exportar_modelo.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "documents/escapado.h"
#include "documents/exportar.h"
#include "documents/utf.h"
#include "engine/modelo.h"
#include "engine/problema.h"
#include "exportar_comun.h"

namespace kavro {

using exportar_comun::Numero;

namespace {

// A data table of the LaTeX writes at most this many data columns; a wider
// matrix goes on in further tables.
constexpr int kColumnasTablaDatos = 12;
// Data rows past which a LaTeX table is a longtable, which breaks across pages.
constexpr int kFilasTabular = 30;

std::string_view En(Idioma idioma, std::string_view es, std::string_view en) {
  return TextoBilingue{es, en}.En(idioma);
}

// The file name without its folders; empty for a page never saved.
std::string_view NombreBase(std::string_view ruta) {
  // "a/b/c.txt" gives "c.txt", a path without a bar is returned whole, and one that ends in a bar
  // gives an empty name. The result is a view into `ruta`, which must outlive it.
  const size_t barra = ruta.find_last_of('/');
  return barra == std::string_view::npos ? ruta : ruta.substr(barra + 1);
}

// Plain text, not yet escaped: the title "T" and the path "a/c.txt" give "T: c.txt", and with no
// file name the title stands alone.
std::string TituloModelo(const PaginaProblema& p, const TextoModelo& m) {
  const std::string_view nombre = NombreBase(p.NombreFichero);
  return nombre.empty() ? m.Titulo : m.Titulo + ": " + std::string(nombre);
}

// The optimum of the problem, f*1; none when the start has no feasible
// decision or nothing was solved.
std::optional<int64_t> Optimo(const Tablero& t) {
  // Comes first because the lines below ask for stage 1, which an unsolved tableau lacks.
  if (t.NumEtapas() == 0) return std::nullopt;
  // States number from 1, so the number of states of stage 1 is also the index of its last one,
  // the state the problem starts from.
  const int inicial = t.Tamano(1).NumEstados;
  // A start with no optimal decision has no total to show, so FOptima is read only once one is
  // known to exist.
  if (inicial < 1 || t.NumOptimas(1, inicial) < 1) return std::nullopt;
  return t.FOptima(1, inicial);
}

// Unicode subscripts as the plain formulas write them ("fₙ₊₁"), mapped to
// the characters they lower.
std::optional<char> Subindice(char32_t c) {
  // The ten subscript digits are consecutive code points, so the distance from the subscript zero
  // is the digit: the subscript seven gives '0' + 7, '7'.
  if (c >= U'₀' && c <= U'₉') return static_cast<char>('0' + (c - U'₀'));
  switch (c) {
    case U'₊':
      return '+';
    case U'₋':
      return '-';
    case U'ₙ':
      return 'n';
    default:
      return std::nullopt;
  }
}

// The texts' mathematical signs in LaTeX text mode.
std::optional<std::string_view> SignoLatex(char32_t c) {
  // \ensuremath lets each sign stand in running text and also inside a formula. A character not
  // listed gives nothing and is escaped as ordinary text by Latex.
  switch (c) {
    case U'→':
      return "\\ensuremath{\\rightarrow}";
    case U'≤':
      return "\\ensuremath{\\leq}";
    case U'≥':
      return "\\ensuremath{\\geq}";
    case U'−':
      return "\\ensuremath{-}";
    case U'·':
      return "\\ensuremath{\\cdot}";
    case U'∈':
      return "\\ensuremath{\\in}";
    case U'×':
      return "\\ensuremath{\\times}";
    default:
      return std::nullopt;
  }
}

// Splits a text into runs of subscripts and of other characters: `otro`
// receives each run of ordinary text, `sub` each run of subscripts as the
// characters they lower.
template <class Otro, class Sub>
void PorSubindices(std::string_view texto, Otro otro, Sub sub) {
  // After each character at most one of the two runs is non-empty. "fₙ₊₁(x)" calls otro("f"),
  // sub("n+1") and otro("(x)"), so neighbouring subscripts share one call.
  std::string normal, bajo;
  for (size_t i = 0; i < texto.size();) {
    // Siguiente moves `i` past one whole character, so `inicio` to `i` are its bytes, copied
    // unchanged even when there are several.
    const size_t inicio = i;
    const char32_t c = utf::Siguiente(texto, i);
    if (const std::optional<char> b = Subindice(c)) {
      // The finished run is handed over before the new one starts, which keeps the text in order;
      // the exchange leaves the buffer empty for the next run.
      if (!normal.empty()) otro(std::exchange(normal, {}));
      bajo.push_back(*b);
    } else {
      if (!bajo.empty()) sub(std::exchange(bajo, {}));
      normal.append(texto.substr(inicio, i - inicio));
    }
  }
  // Only one of these two can still hold text, so their order does not matter. An empty text calls
  // neither.
  if (!normal.empty()) otro(normal);
  if (!bajo.empty()) sub(bajo);
}

// A text in HTML, its subscripts in <sub>.
std::string Html(std::string_view texto) {
  // Each run is escaped before the tags go round it, so the <sub> tags survive and any '<' of the
  // text does not become markup. Callers must pass plain text: markup passed here would be shown
  // as letters.
  std::string s;
  PorSubindices(
      texto, [&](const std::string& t) { s += EscaparHtml(t); },
      [&](const std::string& t) { s += "<sub>" + EscaparHtml(t) + "</sub>"; });
  return s;
}

// A text in LaTeX: its subscripts lowered, its signs as math, the rest
// escaped.
std::string Latex(std::string_view texto) {
  std::string s;
  // Works on a run without subscripts: "x ≤ 5" adds "x " escaped, then the command for the sign,
  // then " 5" escaped.
  const auto normal = [&](const std::string& t) {
    std::string tramo;
    for (size_t i = 0; i < t.size();) {
      const size_t inicio = i;
      const char32_t c = utf::Siguiente(t, i);
      if (const std::optional<std::string_view> signo = SignoLatex(c)) {
        // The text before the sign must be written first. The sign's command skips EscaparLatex,
        // since its backslash and braces have to reach TeX as they are.
        s += EscaparLatex(std::exchange(tramo, {}));
        s += *signo;
      } else {
        tramo.append(t, inicio, i - inicio);
      }
    }
    s += EscaparLatex(tramo);
  };
  PorSubindices(texto, normal,
                [&](const std::string& t) { s += "\\textsubscript{" + EscaparLatex(t) + "}"; });
  return s;
}

// What comes after the policies written: how many more there are.
std::string PoliticasOmitidas(const Politicas& politicas, size_t escritas, Idioma idioma) {
  // A truncated list holds fewer policies than there are, so the figure then comes from Total()
  // and not from Num().
  const std::string total =
      politicas.Truncado() ? politicas.Total() : std::to_string(politicas.Num());
  // Empty when nothing was left out. A truncated list gets the note even if all it holds was
  // written. With 8 policies and 3 written it reads "There are 8 optimal policies; only the first
  // 3 are written."
  if (!politicas.Truncado() && escritas >= politicas.Num()) return {};
  return std::string(En(idioma, "Hay ", "There are ")) + total +
         std::string(En(idioma, " políticas óptimas; solo se escriben las ",
                        " optimal policies; only the first ")) +
         std::to_string(escritas) + std::string(En(idioma, " primeras.", " are written."));
}

// Gives plain text for both formats; each caller escapes it. It can be words instead of a number,
// so it must not be set as a formula.
std::string TextoOptimo(const Tablero& t, Idioma idioma) {
  const std::optional<int64_t> optimo = Optimo(t);
  return optimo ? std::to_string(*optimo)
                : std::string(En(idioma, "ninguna decisión factible", "no feasible decision"));
}

// ---- HTML ------------------------------------------------------------------

void DefinicionHtml(std::string& s, std::string_view termino, std::string_view texto) {
  s += "<dt>" + Html(termino) + "</dt><dd>" + Html(texto) + "</dd>\n";
}

// Cells are written as they come, with no padding, so each row and the total need as many cells as
// there are headers for the columns to line up.
void TablaRespuestaHtml(std::string& s, const TablaRespuesta& r) {
  s += "<h3>" + Html(r.Titulo) + "</h3>\n";
  if (!r.Resumen.empty()) s += "<p>" + Html(r.Resumen) + "</p>\n";
  s += "<table class=\"respuesta\">\n<thead><tr>";
  for (const std::string& c : r.Cabeceras) s += "<th>" + Html(c) + "</th>";
  s += "</tr></thead>\n<tbody>\n";
  for (const std::vector<std::string>& fila : r.Filas) {
    s += "<tr>";
    for (const std::string& c : fila) s += "<td>" + Html(c) + "</td>";
    s += "</tr>\n";
  }
  s += "</tbody>\n<tfoot><tr>";
  for (const std::string& c : r.Total) s += "<th>" + Html(c) + "</th>";
  s += "</tr></tfoot>\n</table>\n";
}

// ---- LaTeX -----------------------------------------------------------------

void TituloLatex(std::string& s, std::string_view texto) {
  // \nopagebreak keeps the heading on the same page as what follows it.
  s += "\\par\\medskip\\noindent\\textbf{" + Latex(texto) + "}\\par\\nopagebreak\\smallskip\n";
}

// A file name in LaTeX that may break after its punctuation and inside a
// long run of letters: a name has no blanks where TeX could end a line.
std::string NombreLatex(std::string_view nombre) {
  // Characters in a row, blanks included, after which a break is offered. "abcdefghijklmnop.txt"
  // may break after the "l", the 12th, and after the dot; the count starts again at each.
  constexpr int kTramo = 12;
  std::string s;
  int seguidos = 0;
  for (size_t i = 0; i < nombre.size();) {
    const size_t inicio = i;
    const char32_t c = utf::Siguiente(nombre, i);
    s += Latex(nombre.substr(inicio, i - inicio));
    // The test against 0x80 comes first because std::isalnum is defined only for values that fit
    // an unsigned char. Characters beyond ASCII therefore count as letters, one each however many
    // bytes they take.
    const bool signo = c < 0x80 && c != ' ' && !std::isalnum(static_cast<int>(c));
    if (signo || ++seguidos == kTramo) {
      // The empty braces end the command's name; without them a following letter would be read as
      // part of it.
      s += "\\allowbreak{}";
      seguidos = 0;
    }
  }
  return s;
}

// The model's title, the kind and the file name, ragged so that a long name
// starts a line of its own.
void TituloModeloLatex(std::string& s, const PaginaProblema& p, const TextoModelo& m) {
  const std::string_view nombre = NombreBase(p.NombreFichero);
  s += "\\par\\medskip{\\raggedright\\noindent\\textbf{" + Latex(m.Titulo);
  if (!nombre.empty()) s += ": " + NombreLatex(nombre);
  // The \par stands inside the group because TeX applies \raggedright when the paragraph ends;
  // closing the group first would set the title justified.
  s += "}\\par}\\nopagebreak\\smallskip\n";
}

void ParrafoLatex(std::string& s, std::string_view termino, std::string_view texto) {
  s += "\\noindent\\textbf{" + Latex(termino) + ":} " + Latex(texto) + "\\par\n";
}

void DescripcionLatex(std::string& s, const std::vector<std::pair<std::string, std::string>>& l) {
  // LaTeX stops with an error at a list environment that has no \item.
  if (l.empty()) return;
  s += "\\begin{description}\n";
  for (const auto& [termino, texto] : l) {
    s += "\\item[" + Latex(termino) + "] " + Latex(texto) + "\n";
  }
  s += "\\end{description}\n";
}

// The formula is already LaTeX source and goes in unescaped; only its label passes through Latex.
// The HTML sections use the same formula's `texto` instead.
void FormulaLatex(std::string& s, std::string_view termino, const Formula& f) {
  s += "\\noindent " + Latex(termino) + ":\n\\[ " + f.latex + " \\]\n";
}

void TablaRespuestaLatex(std::string& s, const TablaRespuesta& r) {
  TituloLatex(s, r.Titulo);
  if (!r.Resumen.empty()) s += "\\noindent " + Latex(r.Resumen) + "\\par\\smallskip\n";
  // 30 rows still make a tabular, which cannot break across pages; 31 make a longtable.
  const bool larga = r.Filas.size() > static_cast<size_t>(kFilasTabular);
  s += "\\begingroup\\small\\centering\n";
  s += larga ? "\\begin{longtable}{" : "\\begin{tabular}{";
  // The headers fix the number of columns, so a row or total with more cells than headers would be
  // a TeX error.
  s.append(r.Cabeceras.size(), 'r');
  s += "}\n\\toprule\n";
  const auto fila = [&](const std::vector<std::string>& celdas) {
    for (size_t i = 0; i < celdas.size(); ++i) s += (i ? " & " : "") + Latex(celdas[i]);
    s += " \\\\\n";
  };
  fila(r.Cabeceras);
  s += "\\midrule\n";
  // All the rows above this mark, rules included, are repeated at the top of every page.
  if (larga) s += "\\endhead\n";
  for (const std::vector<std::string>& f : r.Filas) fila(f);
  // The total is an ordinary last row, not a longtable foot, so it appears once, after the last
  // policy row.
  s += "\\midrule\n";
  fila(r.Total);
  s += "\\bottomrule\n";
  // \centering acts when the paragraph ends, so the tabular needs its \par before the \endgroup.
  s += larga ? "\\end{longtable}\n" : "\\end{tabular}\\par\n";
  s += "\\endgroup\n";
}

}  // namespace

// ---- HTML sections ---------------------------------------------------------

std::string TituloDocumento(const PaginaProblema& p, Idioma idioma) {
  return TituloModelo(p, p.problema().Modelo(idioma, nullptr));
}

// `datos` may be null: the model is then described without its numbers, as ModeloHtml does when
// the data cannot be read.
void SeccionModeloHtml(std::string& s, const Problema& problema, const Tablero* datos,
                       Idioma idioma, MuestraLeyenda muestra) {
  const TextoModelo m = problema.Modelo(idioma, datos);
  const auto parte = [idioma](ParteModelo p) { return NombreParte(p, idioma); };
  // The page's <h1> carries the title; the section is headed by what it is.
  s += "<section id=\"modelo\">\n<h2>" + Html(parte(ParteModelo::Modelo)) + "</h2>\n";
  s += "<p><strong>" + Html(parte(ParteModelo::Objetivo)) + ":</strong> " + Html(m.Objetivo) +
       "</p>\n<dl>\n";
  DefinicionHtml(s, parte(ParteModelo::Etapas), m.Etapas);
  DefinicionHtml(s, parte(ParteModelo::Estados), m.Estados);
  DefinicionHtml(s, parte(ParteModelo::Decisiones), m.Decisiones);
  s += "</dl>\n<dl class=\"formulas\">\n";
  // The plain form of each formula is used; Html turns its Unicode subscripts into <sub>.
  DefinicionHtml(s, parte(ParteModelo::Contribucion), m.Contribucion.texto);
  DefinicionHtml(s, parte(ParteModelo::Transicion), m.Transicion.texto);
  DefinicionHtml(s, parte(ParteModelo::Recurrencia), m.Recurrencia.texto);
  DefinicionHtml(s, parte(ParteModelo::Frontera), m.Frontera.texto);
  s += "</dl>\n";
  if (!m.PorEtapa.empty()) {
    s += "<h3>" + Html(parte(ParteModelo::PorEtapa)) + "</h3>\n<ul class=\"etapas\">\n";
    for (const std::string& linea : m.PorEtapa) s += "<li>" + Html(linea) + "</li>\n";
    s += "</ul>\n";
  }
  s += "<h3>" + Html(parte(ParteModelo::Leyenda)) + "</h3>\n<dl class=\"leyenda\">\n";
  for (const EntradaLeyenda& e : Leyenda(idioma, muestra)) {
    DefinicionHtml(s, e.simbolo, e.significado);
  }
  s += "</dl>\n</section>\n";
}

void SeccionModeloHtml(std::string& s, const PaginaProblema& p, Idioma idioma,
                       MuestraLeyenda muestra) {
  SeccionModeloHtml(s, p.problema(), &p.tablero, idioma, muestra);
}

void SeccionDatosHtml(std::string& s, const Problema& problema, const Tablero& t, Idioma idioma) {
  // Only the names and meanings of the columns are needed here, so the model is asked for without
  // data.
  const TextoModelo m = problema.Modelo(idioma, nullptr);
  const MatrizDatos& datos = t.DatosProblema;
  s += "<section id=\"datos\">\n<h2>" + Html(NombreParte(ParteModelo::Datos, idioma)) + "</h2>\n";
  if (problema.ConCargaMaxima()) {
    s += "<p>W = ";
    Numero(s, t.CargaMaxima);
    s += ". " + Html(m.CargaMaxima) + "</p>\n";
  }
  s += "<table class=\"datos\">\n<thead><tr><th>" + Html(m.Fila) + "</th>";
  for (int c = 1; c <= datos.Columnas(); ++c) {
    // Data columns count from 1 and `Columnas` from 0, so column 1 takes Columnas[0]. When the
    // names are not one per column, or the matrix has more columns than names, the header comes
    // from Cabecera.
    const bool propia = m.PorColumna && static_cast<size_t>(c) <= m.Columnas.size();
    s += "<th>" +
         Html(propia ? m.Columnas[static_cast<size_t>(c) - 1].nombre : problema.Cabecera(c)) +
         "</th>";
  }
  s += "</tr></thead>\n<tbody>\n";
  for (int f = 1; f <= datos.Filas(); ++f) {
    s += "<tr><th>";
    Numero(s, f);
    s += "</th>";
    for (int c = 1; c <= datos.Columnas(); ++c) {
      s += "<td>" + Html(problema.TextoDato(datos(f, c))) + "</td>";
    }
    s += "</tr>\n";
  }
  s += "</tbody>\n</table>\n<dl class=\"columnas\">\n";
  for (const ColumnaModelo& c : m.Columnas) DefinicionHtml(s, c.nombre, c.significado);
  s += "</dl>\n</section>\n";
}

void SeccionDatosHtml(std::string& s, const PaginaProblema& p, Idioma idioma) {
  SeccionDatosHtml(s, p.problema(), p.tablero, idioma);
}

std::string ModeloHtml(const PaginaProblema& p, Idioma idioma) {
  // The data go into a tableau of their own, so the page is left untouched and need not have been
  // solved.
  Tablero datos;
  bool leidos = true;
  try {
    p.problema().LeerDatos(datos, p.rejilla, p.cargaMaxima);
  } catch (const ErrorKavro&) {
    // `datos` may be half filled after the error, so nothing below uses it in this case. Errors of
    // other types pass on to the caller.
    leidos = false;
  }
  std::string s = "<h1>" + Html(TituloDocumento(p, idioma)) + "</h1>\n";
  if (leidos) {
    SeccionModeloHtml(s, p.problema(), &datos, idioma);
    SeccionDatosHtml(s, p.problema(), datos, idioma);
    return s;
  }
  s += "<p class=\"nota\">" +
       Html(En(idioma,
               "Los datos de la página aún no se pueden leer (falta un dato o alguno no es un "
               "número entero): este es el modelo sin sus números.",
               "The page's data cannot be read yet (a value is missing or is not a whole "
               "number): this is the model without its numbers.")) +
       "</p>\n";
  SeccionModeloHtml(s, p.problema(), nullptr, idioma);
  const TextoModelo m = p.problema().Modelo(idioma, nullptr);
  // Stands in for SeccionDatosHtml, with the same id; only one of the two is written, so the id
  // stays unique. It has no table, just what each column means.
  s += "<section id=\"datos\">\n<h2>" + Html(NombreParte(ParteModelo::Datos, idioma)) +
       "</h2>\n<dl class=\"columnas\">\n";
  if (!m.CargaMaxima.empty()) DefinicionHtml(s, "W", m.CargaMaxima);
  for (const ColumnaModelo& c : m.Columnas) DefinicionHtml(s, c.nombre, c.significado);
  s += "</dl>\n</section>\n";
  return s;
}

void SeccionRespuestaHtml(std::string& s, const PaginaProblema& p, Idioma idioma,
                          std::string_view resumen) {
  s += "<section id=\"respuesta\">\n<h2>" + Html(NombreParte(ParteModelo::Respuesta, idioma)) +
       "</h2>\n";
  s += "<p>" + Html(NombreParte(ParteModelo::Optimo, idioma)) +
       ": f*<sub>1</sub> = " + Html(TextoOptimo(p.tablero, idioma)) + "</p>\n";
  // Inserted without escaping, so the caller must pass finished HTML.
  s += resumen;
  // At most kPoliticasRespuesta policies get a table; PoliticasOmitidas reports the rest below.
  const size_t escritas = std::min(p.politicas.Num(), kPoliticasRespuesta);
  for (size_t i = 0; i < escritas; ++i) {
    const TablaRespuesta r = RespuestaPolitica(p.tablero, p.politicas, i, idioma);
    // An answer without headers has no table to show and is skipped.
    if (!r.Cabeceras.empty()) TablaRespuestaHtml(s, r);
  }
  const std::string omitidas = PoliticasOmitidas(p.politicas, escritas, idioma);
  if (!omitidas.empty()) s += "<p>" + Html(omitidas) + "</p>\n";
  s += "</section>\n";
}

// ---- LaTeX parts -----------------------------------------------------------

void ModeloLatex(std::string& s, const PaginaProblema& p, Idioma idioma, MuestraLeyenda muestra) {
  const TextoModelo m = p.problema().Modelo(idioma, &p.tablero);
  const auto parte = [idioma](ParteModelo p) { return NombreParte(p, idioma); };
  TituloModeloLatex(s, p, m);
  ParrafoLatex(s, parte(ParteModelo::Objetivo), m.Objetivo);
  ParrafoLatex(s, parte(ParteModelo::Etapas), m.Etapas);
  ParrafoLatex(s, parte(ParteModelo::Estados), m.Estados);
  ParrafoLatex(s, parte(ParteModelo::Decisiones), m.Decisiones);
  FormulaLatex(s, parte(ParteModelo::Contribucion), m.Contribucion);
  FormulaLatex(s, parte(ParteModelo::Transicion), m.Transicion);
  FormulaLatex(s, parte(ParteModelo::Recurrencia), m.Recurrencia);
  FormulaLatex(s, parte(ParteModelo::Frontera), m.Frontera);
  if (!m.PorEtapa.empty()) {
    TituloLatex(s, parte(ParteModelo::PorEtapa));
    s += "\\begin{itemize}\n";
    for (const std::string& linea : m.PorEtapa) s += "\\item " + Latex(linea) + "\n";
    s += "\\end{itemize}\n";
  }
  TituloLatex(s, parte(ParteModelo::Leyenda));
  // DescripcionLatex takes pairs, so that the legend and the data columns can share it.
  std::vector<std::pair<std::string, std::string>> leyenda;
  for (EntradaLeyenda& e : Leyenda(idioma, muestra)) {
    leyenda.emplace_back(std::move(e.simbolo), std::move(e.significado));
  }
  DescripcionLatex(s, leyenda);
}

void DatosLatex(std::string& s, const PaginaProblema& p, Idioma idioma) {
  const TextoModelo m = p.problema().Modelo(idioma, nullptr);
  const MatrizDatos& datos = p.tablero.DatosProblema;
  TituloLatex(s, NombreParte(ParteModelo::Datos, idioma));
  if (p.problema().ConCargaMaxima()) {
    s += "\\noindent $W = ";
    Numero(s, p.tablero.CargaMaxima);
    s += "$. " + Latex(m.CargaMaxima) + "\\par\\smallskip\n";
  }
  const bool larga = datos.Filas() > kFilasTabular;
  // 30 columns make three tables: 1 to 12, 13 to 24 and 25 to 30. The max makes the loop run once
  // for a matrix without columns, which leaves a table of row numbers alone.
  for (int desde = 1; desde <= std::max(datos.Columnas(), 1); desde += kColumnasTablaDatos) {
    const int hasta = std::min(datos.Columnas(), desde + kColumnasTablaDatos - 1);
    s += "\\begingroup\\small\\setlength{\\tabcolsep}{4pt}\\centering\n";
    s += larga ? "\\begin{longtable}{l" : "\\begin{tabular}{l";
    // Counts the data columns of this table, 6 for 25 to 30. The "l" already written is the row
    // number's column, which every table repeats so that it can be read by itself.
    s.append(static_cast<size_t>(std::max(hasta - desde + 1, 0)), 'r');
    s += "}\n\\toprule\n" + Latex(m.Fila);
    for (int c = desde; c <= hasta; ++c) {
      const bool propia = m.PorColumna && static_cast<size_t>(c) <= m.Columnas.size();
      s += " & " +
           Latex(propia ? m.Columnas[static_cast<size_t>(c) - 1].nombre : p.problema().Cabecera(c));
    }
    s += " \\\\\n\\midrule\n";
    if (larga) s += "\\endhead\n";
    for (int f = 1; f <= datos.Filas(); ++f) {
      Numero(s, f);
      for (int c = desde; c <= hasta; ++c) {
        s += " & " + Latex(p.problema().TextoDato(datos(f, c)));
      }
      s += " \\\\\n";
    }
    s += "\\bottomrule\n";
    s += larga ? "\\end{longtable}\n" : "\\end{tabular}\\par\n";
    s += "\\endgroup\n";
  }
  // The meanings of the columns come once, after the last table, whatever the number of tables.
  std::vector<std::pair<std::string, std::string>> columnas;
  for (const ColumnaModelo& c : m.Columnas) columnas.emplace_back(c.nombre, c.significado);
  DescripcionLatex(s, columnas);
}

void RespuestaLatex(std::string& s, const PaginaProblema& p, Idioma idioma,
                    std::string_view resumen) {
  TituloLatex(s, NombreParte(ParteModelo::Respuesta, idioma));
  // The value stays outside the formula because it may be the words "no feasible decision", which
  // math mode would set in italics and without blanks.
  s += "\\noindent " + Latex(NombreParte(ParteModelo::Optimo, idioma)) + ": $f^*_1 = $ " +
       Latex(TextoOptimo(p.tablero, idioma)) + "\\par\n";
  // Goes in unescaped, so it must be finished LaTeX, such as the text PoliticasLatex builds.
  s += resumen;
  const size_t escritas = std::min(p.politicas.Num(), kPoliticasRespuesta);
  for (size_t i = 0; i < escritas; ++i) {
    const TablaRespuesta r = RespuestaPolitica(p.tablero, p.politicas, i, idioma);
    if (!r.Cabeceras.empty()) TablaRespuestaLatex(s, r);
  }
  const std::string omitidas = PoliticasOmitidas(p.politicas, escritas, idioma);
  if (!omitidas.empty()) s += "\\par\\smallskip\\noindent " + Latex(omitidas) + "\\par\n";
}

}  // namespace kavro
