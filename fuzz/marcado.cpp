/*
 * Checks that exported HTML and LaTeX nest and escape properly, reading bytes rather than building
 * a tree. Each of the two public functions makes one forward pass with a stack of what is open: an
 * opening pushes, a closing must match the top, and whatever remains at the end is unclosed. The
 * first problem met ends the pass and is returned through En() as a byte offset, counted from 0,
 * and a Spanish description; an empty string means none was met. The LaTeX pass also notes where
 * each script group first appears, and checks afterwards that its encoding or engine was named
 * earlier. No state outlives a call.
 */
#include "marcado.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace kavro::fuzz {
namespace {

// Plain loops rather than the string_view members: those are inline and may
// come from a copy compiled with the coverage instrumentation, which would
// make the checkers the slowest part of an execution.
bool Letra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Digito(char c) { return c >= '0' && c <= '9'; }
bool Alnum(char c) { return Letra(c) || Digito(c); }

bool Igual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// Whether `texto` holds `prefijo` at byte i.
bool Empieza(std::string_view texto, size_t i, std::string_view prefijo) {
  // The first test must come before the subtraction: with i past the end, the unsigned difference
  // would wrap to a huge value and the loop would read out of range.
  if (i > texto.size() || texto.size() - i < prefijo.size()) return false;
  for (size_t k = 0; k < prefijo.size(); ++k) {
    if (texto[i + k] != prefijo[k]) return false;
  }
  return true;
}

// The first byte from i where `texto` holds `buscado`; npos when none.
size_t Buscar(std::string_view texto, size_t i, std::string_view buscado) {
  for (; i < texto.size(); ++i) {
    if (Empieza(texto, i, buscado)) return i;
  }
  return std::string_view::npos;
}

std::string En(size_t pos, std::string_view que) {
  return "byte " + std::to_string(pos) + ": " + std::string(que);
}

// ---- HTML ---------------------------------------------------------------------

constexpr std::array<std::string_view, 14> kVacios = {"area",  "base",   "br",    "col",  "embed",
                                                      "hr",    "img",    "input", "link", "meta",
                                                      "param", "source", "track", "wbr"};

// The comparison is case-sensitive, so "br" is void but "BR" counts as an ordinary element that
// needs an end tag.
bool Vacio(std::string_view nombre) {
  for (std::string_view v : kVacios) {
    if (Igual(v, nombre)) return true;
  }
  return false;
}

// "&amp;", "&#39;", "&#x27;": the reference starting at html[i] is well formed.
bool Referencia(std::string_view html, size_t i) {
  // Only the shape is checked, not whether a named reference exists. For "&#x27;" at i = 0, j
  // passes '#' and 'x', digitos is 3, the digits take j to 5, and the ';' there accepts it.
  size_t j = i + 1;
  if (j < html.size() && html[j] == '#') {
    ++j;
    const bool hex = j < html.size() && (html[j] == 'x' || html[j] == 'X');
    if (hex) ++j;
    const size_t digitos = j;
    while (j < html.size() && (Digito(html[j]) || (hex && ((html[j] >= 'a' && html[j] <= 'f') ||
                                                           (html[j] >= 'A' && html[j] <= 'F'))))) {
      ++j;
    }
    // Comparing j with the first digit's place refuses "&#;" and "&#x;", which have a ';' but no
    // digits.
    return j > digitos && j < html.size() && html[j] == ';';
  }
  const size_t nombre = j;
  while (j < html.size() && Alnum(html[j])) ++j;
  return j > nombre && j < html.size() && html[j] == ';';
}

}  // namespace

std::string HtmlMalFormado(std::string_view html) {
  // The names of the open elements, as written (the exports write them in
  // lower case, start and end tags alike).
  std::vector<std::string_view> abiertos;
  bool enSvg = false;  // <svg> is open
  size_t i = 0;
  while (i < html.size()) {
    const char c = html[i];
    // The tag reader below consumes each tag's own '>', so one met here is plain text.
    if (c == '>') return En(i, "'>' fuera de una etiqueta");
    if (c == '&') {
      if (!Referencia(html, i)) return En(i, "'&' que no empieza una referencia");
      // Stepping over the '&' is enough: the rest of a checked reference is letters, digits, '#'
      // and ';', which pass as text.
      ++i;
      continue;
    }
    if (c != '<') {
      ++i;
      continue;
    }
    if (Empieza(html, i, "<!--")) {
      // The search starts after the four opening bytes, so the dashes of "<!-->" are not taken for
      // the closing ones too.
      const size_t fin = Buscar(html, i + 4, "-->");
      if (fin == html.npos) return En(i, "comentario sin cerrar");
      i = fin + 3;
      continue;
    }
    // This test has to follow the one for comments, which also begin with "<!"; otherwise a '>'
    // inside a comment would end it.
    if (Empieza(html, i, "<!")) {  // <!DOCTYPE html>
      const size_t fin = Buscar(html, i, ">");
      if (fin == html.npos) return En(i, "declaración sin cerrar");
      i = fin + 1;
      continue;
    }
    const size_t inicio = i;
    const bool cierre = i + 1 < html.size() && html[i + 1] == '/';
    i += cierre ? 2 : 1;
    const size_t nombre0 = i;
    if (i >= html.size() || !Letra(html[i])) return En(inicio, "'<' que no abre una etiqueta");
    while (i < html.size() && (Alnum(html[i]) || html[i] == '-')) ++i;
    const std::string_view nombre(html.data() + nombre0, i - nombre0);
    const auto etiqueta = [&] { return "<" + std::string(nombre) + ">"; };

    // The attributes, up to the '>' that is not inside a quoted value.
    char comilla = 0;
    // For `<a href="x/">` this ends as the opening quote, since bytes inside quotes are not
    // recorded, so the '/' of the value does not make the tag self-closing. In `<br / >` the blank
    // is ignored and '/' remains.
    char ultimo = 0;  // the last character outside quotes and blanks
    for (; i < html.size(); ++i) {
      const char a = html[i];
      // Inside quotes only the same quote character ends the value, so a '>' or the other kind of
      // quote is part of it.
      if (comilla != 0) {
        if (a == comilla) comilla = 0;
        if (a == '<') return En(i, "'<' en el valor de un atributo de " + etiqueta());
        continue;
      }
      if (a == '"' || a == '\'') {
        comilla = a;
      } else if (a == '<') {
        return En(i, "'<' dentro de la etiqueta " + etiqueta());
      } else if (a == '>') {
        break;
      }
      if (a != ' ' && a != '\n' && a != '\t') ultimo = a;
    }
    // A quote that never closes also ends here, having swallowed the rest of the text; the message
    // points back to the tag's '<'.
    if (i >= html.size()) return En(inicio, "etiqueta " + etiqueta() + " sin cerrar");
    ++i;  // the '>'
    const bool autocerrada = ultimo == '/';

    if (cierre) {
      if (autocerrada) return En(inicio, "</" + std::string(nombre) + "/>");
      if (abiertos.empty())
        return En(inicio, "</" + std::string(nombre) + "> sin elemento abierto");
      // Only the innermost element may close: `<b><i></b>` is reported as </b> closing <i>.
      if (!Igual(abiertos.back(), nombre)) {
        return En(inicio,
                  "</" + std::string(nombre) + "> cierra <" + std::string(abiertos.back()) + ">");
      }
      abiertos.pop_back();
      if (Igual(nombre, "svg")) {
        enSvg = false;
        // Another <svg> may enclose the one just closed, so the flag is worked out again from the
        // stack rather than left false.
        for (std::string_view a : abiertos) enSvg = enSvg || Igual(a, "svg");
      }
      continue;
    }
    // Tested before the self-closing form, so both <br> and <br/> are accepted anywhere and
    // neither is pushed.
    if (Vacio(nombre)) continue;
    if (autocerrada) {
      if (!enSvg) return En(inicio, "<" + std::string(nombre) + "/> fuera de <svg>");
      continue;
    }
    abiertos.push_back(nombre);
    enSvg = enSvg || Igual(nombre, "svg");
    // Style and script text may hold '<', '>' and '&' as themselves, so the scan jumps to the end
    // tag. It stops on that tag, not after it, so that the next turn pops the element.
    if (Igual(nombre, "style") || Igual(nombre, "script")) {
      const size_t fin = Buscar(html, i, "</" + std::string(nombre));
      if (fin == html.npos) return En(inicio, etiqueta() + " sin cerrar");
      i = fin;
    }
  }
  if (!abiertos.empty())
    return En(html.size(), "<" + std::string(abiertos.back()) + "> sin cerrar");
  return {};
}

// ---- LaTeX ----------------------------------------------------------------------

namespace {

// A code point of UTF-8 at byte i, advancing i; -1 for a malformed sequence.
long Utf8(std::string_view s, size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  // The lead byte gives the length. C0 and C1 could only start overlong forms, and F5 upwards
  // would exceed 0x10FFFF, so they get 0 like a stray continuation byte.
  const int largo = b < 0x80                ? 1
                    : b >= 0xC2 && b < 0xE0 ? 2
                    : b >= 0xE0 && b < 0xF0 ? 3
                    : b >= 0xF0 && b < 0xF5 ? 4
                                            : 0;
  if (largo == 0 || i + largo > s.size()) return -1;
  // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For C3 A9,
  // 0xC3 gives 3, and 3 << 6 | 0x29 is 0xE9.
  long c = largo == 1 ? b : b & (0x7F >> largo);
  for (int k = 1; k < largo; ++k) {
    const auto t = static_cast<unsigned char>(s[i + k]);
    if ((t & 0xC0) != 0x80) return -1;
    c = c << 6 | (t & 0x3F);
  }
  // The smallest code point each length may carry, indexed by length. E0 80 80 decodes to 0, below
  // 0x800, and is refused as overlong; surrogates are refused too.
  static constexpr long kMinimo[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kMinimo[largo] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return -1;
  // i moves only on success; after a -1 it still points at the bad sequence.
  i += static_cast<size_t>(largo);
  return c;
}

}  // namespace

std::string LatexMalFormado(std::string_view latex) {
  enum class Tipo { Llave, Entorno, Grupo };
  // The letters a brace group sets, by what opens it.
  enum class Guion { Ninguno, T2A, LGR, Letras, Asia };
  // One entry of the nesting stack. A columnas of 0 marks whatever is not a table.
  struct Abierto {
    Tipo tipo;
    std::string nombre;  // the environment's
    size_t pos;
    // A tabular or longtable: its columns (-1 when its preamble is not only
    // l, c, r and |) and the width of the row being read.
    int columnas = 0;
    // Starts at 1 because a row with no '&' already holds one cell.
    int ancho = 1;
    Guion guion = Guion::Ninguno;
  };
  // Where each way of setting letters is first used.
  size_t primero[5] = {latex.npos, latex.npos, latex.npos, latex.npos, latex.npos};
  const auto describir = [](const Abierto& a) {
    switch (a.tipo) {
      case Tipo::Llave:
        return std::string("{");
      case Tipo::Entorno:
        return "\\begin{" + a.nombre + "}";
      case Tipo::Grupo:
        return std::string("\\begingroup");
    }
    return std::string();
  };
  std::vector<Abierto> abiertos;
  // Closes the innermost open item, which must be of kind `tipo` (and name).
  const auto cerrar = [&](size_t pos, Tipo tipo, std::string_view nombre,
                          std::string_view como) -> std::string {
    // Braces and groups are pushed with an empty name and closed with one, so the name comparison
    // matters only for environments.
    if (abiertos.empty()) return En(pos, std::string(como) + " sin nada abierto");
    const Abierto& a = abiertos.back();
    if (a.tipo != tipo || !Igual(a.nombre, nombre)) {
      return En(pos, std::string(como) + " cierra " + describir(a) + " (byte " +
                         std::to_string(a.pos) + ")");
    }
    abiertos.pop_back();
    return {};
  };
  // The innermost open item when it is a table, whose cells '&' separates.
  const auto tabla = [&]() -> Abierto* {
    // Only the innermost item counts, so an '&' within braces inside a cell is refused. The
    // pointer goes into the vector and is good only until the next push or pop.
    return !abiertos.empty() && abiertos.back().columnas != 0 ? &abiertos.back() : nullptr;
  };
  // One more cell, `celdas` wide, in the table's current row.
  const auto celda = [](Abierto& t, int celdas, size_t pos) -> std::string {
    // With 3 columns, "a & b & c" takes ancho from 1 to 3; one more '&' makes it 4 and is refused.
    // A table with columnas at -1 is counted but never refused.
    t.ancho += celdas;
    if (t.columnas > 0 && t.ancho > t.columnas) {
      return En(pos, "fila de " + std::to_string(t.ancho) + " celdas en una tabla de " +
                         std::to_string(t.columnas) + " columnas");
    }
    return {};
  };
  bool mates = false;
  size_t inicioMates = 0;

  size_t i = 0;
  while (i < latex.size()) {
    const char c = latex[i];
    // The cast matters where char is signed: bytes from 0x80 up would be negative and never pass
    // the test.
    if (static_cast<unsigned char>(c) >= 0x80) {
      // A letter beyond ASCII: well-formed UTF-8, and Cyrillic, Greek and
      // Chinese or Japanese each inside a group that sets them.
      const size_t inicio = i;
      const long u = Utf8(latex, i);
      if (u < 0) return En(inicio, "UTF-8 mal formado");
      Guion guion = Guion::Ninguno;
      // The nearest enclosing group that sets a script decides; plain braces and environments in
      // between are looked through.
      for (auto a = abiertos.rbegin(); a != abiertos.rend() && guion == Guion::Ninguno; ++a) {
        guion = a->guion;
      }
      const bool cirilico = u >= 0x400 && u <= 0x4FF;
      const bool griego = (u >= 0x370 && u <= 0x3FF) || (u >= 0x1F00 && u <= 0x1FFF);
      const bool asia = (u >= 0x3000 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) ||
                        (u >= 0xFF00 && u <= 0xFFEF);
      // Any other letter, such as é, needs Ninguno, so it is refused inside a script group as much
      // as Cyrillic is outside one.
      const bool bien = cirilico ? guion == Guion::T2A || guion == Guion::Letras
                        : griego ? guion == Guion::LGR || guion == Guion::Letras
                        : asia   ? guion == Guion::Asia
                                 : guion == Guion::Ninguno;
      if (!bien) return En(inicio, "letra fuera del grupo que la compone");
      continue;
    }
    // In this switch, break goes on to the ++i at the bottom, while continue is for cases that
    // have already moved i.
    switch (c) {
      case '%': {
        const size_t fin = Buscar(latex, i, "\n");
        // Stops on the newline instead of after it, so the '\n' case still checks for open math.
        i = fin == latex.npos ? latex.size() : fin;
        continue;
      }
      case '\n':
        if (mates) return En(inicioMates, "'$' sin cerrar en su línea");
        break;
      case '{': {
        abiertos.push_back({Tipo::Llave, {}, i});
        static constexpr std::pair<std::string_view, Guion> kGrupos[] = {
            {"{\\fontencoding{T2A}\\selectfont ", Guion::T2A},
            {"{\\fontencoding{LGR}\\selectfont ", Guion::LGR},
            {"{\\kavroletras ", Guion::Letras},
            {"{\\kavroasia ", Guion::Asia}};
        for (const auto& [apertura, guion] : kGrupos) {
          if (!Empieza(latex, i, apertura)) continue;
          abiertos.back().guion = guion;
          // Keeps the first position only; the checks after the loop compare it with where the
          // encoding or engine is named.
          size_t& p = primero[static_cast<int>(guion)];
          if (p == latex.npos) p = i;
          // The opening's own braces are balanced: skip past it.
          i += apertura.size();
          break;
        }
        if (abiertos.back().guion != Guion::Ninguno) continue;
        break;
      }
      case '}':
        if (std::string e = cerrar(i, Tipo::Llave, {}, "}"); !e.empty()) return e;
        break;
      case '$':
        mates = !mates;
        // Also written when the '$' closes, harmlessly: it is read only while mates is true.
        inicioMates = i;
        break;
      case '&': {
        if (mates) return En(inicioMates, "'$' sin cerrar antes de '&'");
        Abierto* t = tabla();
        if (t == nullptr) return En(i, "'&' fuera de una tabla");
        if (std::string e = celda(*t, 1, i); !e.empty()) return e;
        break;
      }
      case '#':
        return En(i, "'#' sin escapar");
      case '_':
      case '^':
        if (!mates) return En(i, std::string("'") + c + "' fuera de modo matemático");
        break;
      case '\\': {
        if (i + 1 >= latex.size()) return En(i, "'\\' al final");
        // Skipping both bytes keeps \% from starting a comment, \{ from being pushed, and \#, \_
        // and \& from reaching their own cases.
        if (!Letra(latex[i + 1])) {  // a control symbol: \{ \} \\ \% \' ...
          // \[ ... \]: display math, on one line as the writers put it.
          if (latex[i + 1] == '[') {
            if (mates) return En(i, "'\\[' en modo matemático");
            mates = true;
            inicioMates = i;
          } else if (latex[i + 1] == ']') {
            if (!mates) return En(i, "'\\]' fuera de modo matemático");
            mates = false;
          }
          if (latex[i + 1] == '\\') {
            if (mates) return En(inicioMates, "'$' sin cerrar antes de \\\\");
            if (Abierto* t = tabla()) t->ancho = 1;
          }
          i += 2;
          continue;
        }
        const size_t inicio = i;
        ++i;
        while (i < latex.size() && Letra(latex[i])) ++i;
        const std::string_view orden(latex.data() + inicio + 1, i - inicio - 1);
        if (Igual(orden, "multicolumn") && tabla() != nullptr) {
          // \multicolumn{n}: a cell n columns wide.
          const size_t fin = Buscar(latex, i, "}");
          int n = 0;
          // The limit of 4 allows up to three digits, as in {255}, which keeps n far from
          // overflow. Anything longer leaves n at 0 and is refused below.
          if (i < latex.size() && latex[i] == '{' && fin != latex.npos && fin > i + 1 &&
              fin - i <= 4) {
            // The n >= 0 condition stops at the first non-digit, before a later digit could be
            // added to the -1.
            for (size_t k = i + 1; k < fin && n >= 0; ++k) {
              n = Digito(latex[k]) ? 10 * n + (latex[k] - '0') : -1;
            }
          }
          if (n < 1) return En(inicio, "\\multicolumn sin número de columnas");
          // The cell itself is already counted, by the row's start or its '&', so only n - 1 is
          // added. In 3 columns, a \multicolumn{2} makes ancho 2 and the next '&' makes it 3.
          if (std::string e = celda(*tabla(), n - 1, inicio); !e.empty()) return e;
          i = fin + 1;
        } else if (Igual(orden, "begingroup")) {
          abiertos.push_back({Tipo::Grupo, {}, inicio});
        } else if (Igual(orden, "endgroup")) {
          if (std::string e = cerrar(inicio, Tipo::Grupo, {}, "\\endgroup"); !e.empty()) return e;
        } else if (Igual(orden, "begin") || Igual(orden, "end")) {
          if (i >= latex.size() || latex[i] != '{')
            return En(inicio, "\\" + std::string(orden) + " sin {");
          const size_t fin = Buscar(latex, i, "}");
          if (fin == latex.npos) return En(inicio, "\\" + std::string(orden) + "{ sin }");
          const std::string nombre(latex.data() + i + 1, fin - i - 1);
          // The empty test is needed separately, as all_of is true for an empty range.
          if (nombre.empty() || !std::all_of(nombre.begin(), nombre.end(),
                                             [](char l) { return Letra(l) || l == '*'; })) {
            return En(inicio, "entorno sin nombre válido");
          }
          i = fin + 1;
          if (Igual(orden, "begin")) {
            abiertos.push_back({Tipo::Entorno, nombre, inicio});
            if (Igual(nombre, "tabular") || Igual(nombre, "longtable")) {
              // The preamble: one letter a column.
              const size_t finPreambulo = Buscar(latex, i, "}");
              if (i >= latex.size() || latex[i] != '{' || finPreambulo == latex.npos) {
                return En(inicio, "tabla sin columnas");
              }
              int columnas = 0;
              // "|l|c|r|" counts 3. Any character other than l, c, r and '|' sets -1 and ends the
              // loop, and the rows' widths then go unchecked.
              for (size_t k = i + 1; k < finPreambulo && columnas >= 0; ++k) {
                const char l = latex[k];
                if (l == 'l' || l == 'c' || l == 'r') {
                  ++columnas;
                } else if (l != '|') {
                  columnas = -1;
                }
              }
              // TeX aligns at most 255 columns under a longtable.
              if (columnas == 0 || columnas > 255) {
                return En(inicio, "tabla de " + std::to_string(columnas) + " columnas");
              }
              // From here tabla() sees the item just pushed as a table.
              abiertos.back().columnas = columnas;
              i = finPreambulo + 1;
            }
          } else if (std::string e = cerrar(inicio, Tipo::Entorno, nombre, "\\end{" + nombre + "}");
                     !e.empty()) {
            return e;
          }
        }
        continue;
      }
      default:
        break;
    }
    ++i;
  }
  // Catches math left open on a last line that has no newline.
  if (mates) return En(inicioMates, "'$' sin cerrar");
  if (!abiertos.empty()) {
    return En(abiertos.back().pos, describir(abiertos.back()) + " sin cerrar");
  }
  // What sets the letters is named before it is used: an encoding in a
  // "% Necesita" line or the preamble; LuaLaTeX on the first line.
  const size_t t2a = primero[static_cast<int>(Guion::T2A)];
  const size_t lgr = primero[static_cast<int>(Guion::LGR)];
  // The group's own opening contains "T2A" 15 bytes in, so the search always finds one; a result
  // before t2a means it was named earlier.
  if (t2a != latex.npos && Buscar(latex, 0, "T2A") >= t2a) return En(t2a, "T2A sin cargar");
  if (lgr != latex.npos && Buscar(latex, 0, "LGR") >= lgr) return En(lgr, "LGR sin cargar");
  // npos is the largest size_t, so the minimum is the earlier use, and npos only when neither
  // group appears.
  const size_t lua =
      std::min(primero[static_cast<int>(Guion::Letras)], primero[static_cast<int>(Guion::Asia)]);
  const size_t finPrimera = Buscar(latex, 0, "\n");
  // With no newline finPrimera is npos, and substr then takes the whole text as the first line.
  if (lua != latex.npos && Buscar(latex.substr(0, finPrimera), 0, "lualatex") == latex.npos) {
    return En(lua, "letras de LuaLaTeX sin decirlo en la primera línea");
  }
  return {};
}

}  // namespace kavro::fuzz
