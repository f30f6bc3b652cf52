/*
 * Rewrites UTF-8 text so that HTML, LaTeX, CSV or a terminal shows it as plain characters instead
 * of acting on it. Except for the CSV quoting, which works on bytes, the functions decode one code
 * point at a time with utf::Siguiente, which moves the index past what it read. LaTeX takes two
 * steps in a fixed order: EscaparLatex replaces the special characters, then PrepararLatex takes
 * finished LaTeX, puts runs of Cyrillic, Greek or Asian letters in font groups and reports the
 * scripts it met. Reversed, the braces and backslashes of those groups would be escaped too.
 */
#include "documents/escapado.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "documents/utf.h"

namespace kavro {

// Both quote marks are replaced, so the result also fits inside a quoted attribute. Apply it once:
// a second pass turns "&lt;" into "&amp;lt;".
std::string EscaparHtml(std::string_view texto) {
  std::string s;
  s.reserve(texto.size());
  for (size_t i = 0; i < texto.size();) {
    const char32_t c = utf::Siguiente(texto, i);
    switch (c) {
      case '&':
        s += "&amp;";
        break;
      case '<':
        s += "&lt;";
        break;
      case '>':
        s += "&gt;";
        break;
      case '"':
        s += "&quot;";
        break;
      case '\'':
        s += "&#39;";
        break;
      default: {
        // Tab and line feed pass; a carriage return does not, so "\r\n" becomes the replacement
        // character and a line feed.
        const bool control = (c < 0x20 && c != '\t' && c != '\n') || (c >= 0x7F && c <= 0x9F);
        utf::Anadir(s, control ? utf::kReemplazo : c);
      }
    }
  }
  return s;
}

std::string EscaparLatex(std::string_view texto) {
  struct Sustitucion {
    char32_t c;
    std::string_view latex;
  };
  // The trailing "{}" ends a command's name, so the letter or space after it is not swallowed. The
  // accented í is built on the dotless \i, as the accent takes the place of the dot.
  static constexpr Sustitucion kSustituciones[] = {
      {'#', "\\#"},
      {'$', "\\$"},
      {'%', "\\%"},
      {'&', "\\&"},
      {'_', "\\_"},
      {'{', "\\{"},
      {'}', "\\}"},
      {'~', "\\textasciitilde{}"},
      {'^', "\\textasciicircum{}"},
      {'\\', "\\textbackslash{}"},
      {'<', "\\textless{}"},
      {'>', "\\textgreater{}"},
      {'|', "\\textbar{}"},
      {U'á', "\\'{a}"},
      {U'é', "\\'{e}"},
      {U'í', "\\'{\\i}"},
      {U'ó', "\\'{o}"},
      {U'ú', "\\'{u}"},
      {U'Á', "\\'{A}"},
      {U'É', "\\'{E}"},
      {U'Í', "\\'{I}"},
      {U'Ó', "\\'{O}"},
      {U'Ú', "\\'{U}"},
      {U'ñ', "\\~{n}"},
      {U'Ñ', "\\~{N}"},
      {U'ü', "\\\"{u}"},
      {U'Ü', "\\\"{U}"},
      {U'¿', "\\textquestiondown{}"},
      {U'¡', "\\textexclamdown{}"},
      {U'…', "\\ldots{}"},
  };
  std::string s;
  s.reserve(texto.size());
  for (size_t i = 0; i < texto.size();) {
    const char32_t c = utf::Siguiente(texto, i);
    // Each character is looked up once and its replacement goes straight to the output, so the
    // backslashes and braces written here are never escaped again.
    const auto* sustitucion = std::find_if(std::begin(kSustituciones), std::end(kSustituciones),
                                           [c](const Sustitucion& x) { return x.c == c; });
    if (sustitucion != std::end(kSustituciones)) {
      s += sustitucion->latex;
    } else if (c < 0x20 || c == 0x7F) {
      s += ' ';  // a line break would end the paragraph or the table row
    } else {
      utf::Anadir(s, c);  // PrepararLatex sets it in its encoding or font
    }
  }
  return s;
}

namespace {

// Both ends belong to the range.
struct Tramo {
  char32_t desde, hasta;
};

// What pdflatex sets from UTF-8 input (inputenc) in the T1 encoding with TS1
// beside it, in Cyrillic's T2A and in Greek's LGR: every character of
// these was compiled with TeX Live 2022 (the kernel's utf8enc.dfu, and
// greek-inputenc's lgrenc.dfu).
constexpr Tramo kLatino[] = {
    {0x00A0, 0x0125}, {0x0128, 0x0137}, {0x0139, 0x013E}, {0x0141, 0x0148}, {0x014A, 0x0165},
    {0x0168, 0x017E}, {0x0192, 0x0192}, {0x01C4, 0x01D4}, {0x01E2, 0x01E3}, {0x01E6, 0x01EB},
    {0x01F0, 0x01F0}, {0x01F4, 0x01F5}, {0x0218, 0x021B}, {0x0232, 0x0233}, {0x0237, 0x0237},
    {0x02C6, 0x02C7}, {0x02D8, 0x02D9}, {0x02DB, 0x02DD}, {0x1E02, 0x1E03}, {0x1E0D, 0x1E0D},
    {0x1E1E, 0x1E21}, {0x1E25, 0x1E25}, {0x1E30, 0x1E31}, {0x1E37, 0x1E37}, {0x1E43, 0x1E43},
    {0x1E45, 0x1E45}, {0x1E47, 0x1E47}, {0x1E5B, 0x1E5B}, {0x1E63, 0x1E63}, {0x1E6D, 0x1E6D},
    {0x1E8E, 0x1E91}, {0x1E9E, 0x1E9E}, {0x1EF2, 0x1EF3}, {0x2010, 0x2016}, {0x2018, 0x201A},
    {0x201C, 0x201E}, {0x2020, 0x2022}, {0x2026, 0x2026}, {0x2030, 0x2031}, {0x2039, 0x203B},
    {0x203D, 0x203D}, {0x2044, 0x2044}, {0x204E, 0x204E}, {0x2052, 0x2052}, {0x20A1, 0x20A1},
    {0x20A4, 0x20A4}, {0x20A6, 0x20A6}, {0x20A9, 0x20A9}, {0x20AB, 0x20AC}, {0x20B1, 0x20B1},
    {0x2103, 0x2103}, {0x2116, 0x2117}, {0x211E, 0x211E}, {0x2120, 0x2120}, {0x2122, 0x2122},
    {0x2126, 0x2127}, {0x212E, 0x212E}, {0x2190, 0x2193}, {0x2422, 0x2423}, {0x25E6, 0x25E6},
    {0x25EF, 0x25EF}, {0x266A, 0x266A}, {0x27E8, 0x27E9}, {0xFB00, 0xFB06}};
constexpr Tramo kCirilico[] = {{0x0400, 0x045F}, {0x0490, 0x0493}, {0x0496, 0x049D},
                               {0x04A0, 0x04A5}, {0x04AA, 0x04AB}, {0x04AE, 0x04B3},
                               {0x04B6, 0x04BB}, {0x04C0, 0x04C2}, {0x04D0, 0x04DF},
                               {0x04E2, 0x04E9}, {0x04EC, 0x04F5}, {0x04F8, 0x04F9}};
constexpr Tramo kGriego[] = {
    {0x0374, 0x0375}, {0x037A, 0x037A}, {0x037E, 0x037E}, {0x0384, 0x038A}, {0x038C, 0x038C},
    {0x038E, 0x03A1}, {0x03A3, 0x03CE}, {0x03D8, 0x03DD}, {0x03DF, 0x03E1}, {0x1F00, 0x1F15},
    {0x1F18, 0x1F1D}, {0x1F20, 0x1F45}, {0x1F48, 0x1F4D}, {0x1F50, 0x1F57}, {0x1F59, 0x1F59},
    {0x1F5B, 0x1F5B}, {0x1F5D, 0x1F5D}, {0x1F5F, 0x1F7D}, {0x1F80, 0x1FB4}, {0x1FB6, 0x1FC4},
    {0x1FC6, 0x1FD3}, {0x1FD6, 0x1FDB}, {0x1FDD, 0x1FEF}, {0x1FF2, 0x1FF4}, {0x1FF6, 0x1FFE}};
// What LuaLaTeX sets besides, in the font \kavroasia names: Chinese and
// Japanese (Droid Sans Fallback has no Hangul).
constexpr Tramo kAsiatico[] = {
    {0x3000, 0x30FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}, {0xFF00, 0xFFEF}};

// The ranges must be sorted by `desde` and must not overlap, because only the last one starting at
// or before c is tested. For U+0126 in kLatino that is 0x00A0 to 0x0125, which ends too early, so
// the answer is false.
bool Entre(std::span<const Tramo> tramos, char32_t c) {
  const auto t = std::upper_bound(tramos.begin(), tramos.end(), c,
                                  [](char32_t x, const Tramo& t) { return x < t.desde; });
  return t != tramos.begin() && c <= std::prev(t)->hasta;
}

enum class Guion : uint8_t { Ascii, Latino, Cirilico, Griego, Asiatico, Ninguno };

// The tables share no character, so the order of the tests does not change the result. Controls
// from U+0080 to U+009F are in none and give Ninguno.
Guion GuionDe(char32_t c) {
  if (c < 0x80) return Guion::Ascii;
  if (c == utf::kReemplazo) return Guion::Ninguno;
  if (Entre(kLatino, c)) return Guion::Latino;
  if (Entre(kCirilico, c)) return Guion::Cirilico;
  if (Entre(kGriego, c)) return Guion::Griego;
  if (Entre(kAsiatico, c)) return Guion::Asiatico;
  return Guion::Ninguno;
}

}  // namespace

// Two passes, because one Asian character anywhere changes how Cyrillic and Greek are set, even in
// the text before it. The flags must be complete before the first group is opened.
TextoLatex PrepararLatex(std::string_view latex) {
  TextoLatex t;
  for (size_t i = 0; i < latex.size();) {
    switch (GuionDe(utf::Siguiente(latex, i))) {
      case Guion::Cirilico:
        t.cirilico = true;
        break;
      case Guion::Griego:
        t.griego = true;
        break;
      case Guion::Asiatico:
        t.lualatex = true;
        break;
      case Guion::Ascii:
      case Guion::Latino:
      case Guion::Ninguno:
        break;
    }
  }
  // Each run of one script's letters in a group that sets them.
  const auto apertura = [&](Guion g) -> std::string_view {
    switch (g) {
      case Guion::Cirilico:
        // Under LuaLaTeX Cyrillic and Greek get the same opening, so adjacent letters of both
        // share one group.
        return t.lualatex ? "{\\kavroletras " : "{\\fontencoding{T2A}\\selectfont ";
      case Guion::Griego:
        return t.lualatex ? "{\\kavroletras " : "{\\fontencoding{LGR}\\selectfont ";
      case Guion::Asiatico:
        return "{\\kavroasia ";
      case Guion::Ascii:
      case Guion::Latino:
      case Guion::Ninguno:
        break;
    }
    return {};
  };
  std::string& s = t.texto;
  s.reserve(latex.size());
  std::string_view abierta;
  for (size_t i = 0; i < latex.size();) {
    const size_t inicio = i;
    const char32_t c = utf::Siguiente(latex, i);
    const Guion g = GuionDe(c);
    const std::string_view grupo = apertura(g);
    // Any ASCII character has an empty opening and so closes the group first, which keeps the
    // braces of the input balanced: "{Я}" becomes "{{\fontencoding{T2A}\selectfont Я}}".
    if (grupo != abierta) {
      if (!abierta.empty()) s += '}';
      s += grupo;
      abierta = grupo;
    }
    if (g == Guion::Ninguno) {
      // Shown, never dropped: "[U+1F600]".
      constexpr char kHex[] = "0123456789ABCDEF";
      s += "[U+";
      bool cifra = false;
      for (int desplazamiento = 20; desplazamiento >= 0; desplazamiento -= 4) {
        const auto d = static_cast<unsigned>((c >> desplazamiento) & 0xF);
        // Leading zeros are skipped only above the fourth digit: U+0085 gives "0085", U+1F600
        // gives "1F600".
        cifra = cifra || d != 0 || desplazamiento < 16;
        if (cifra) s += kHex[d];
      }
      s += ']';
    } else {
      s.append(latex, inicio, i - inicio);
    }
  }
  // Text that ends inside a run still has its group open.
  if (!abierta.empty()) s += '}';
  return t;
}

// Only a comma, a quote or a line break calls for quotes; an empty field stays empty. Inner quotes
// are doubled: a"b becomes "a""b".
std::string CampoCsv(std::string_view campo) {
  if (campo.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(campo);
  std::string s = "\"";
  for (char c : campo) {
    if (c == '"') s += '"';
    s += c;
  }
  s += '"';
  return s;
}

// Line breaks are spelled out too, so the result stays on one line.
std::string EscaparTerminal(std::string_view texto) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string r;
  r.reserve(texto.size());
  for (size_t i = 0; i < texto.size();) {
    const size_t inicio = i;
    const char32_t c = utf::Siguiente(texto, i);
    const std::string_view bytes = texto.substr(inicio, i - inicio);
    // Siguiente gives the replacement character for malformed input as well as for a real U+FFFD;
    // the bytes tell them apart. A stray FF byte is written \xFF, while a real one is copied.
    if (c == utf::kReemplazo && bytes != "\xEF\xBF\xBD") {
      for (const char b : bytes) {
        // char may be signed, and a negative value would index outside kHex.
        const auto u = static_cast<unsigned char>(b);
        r += "\\x";
        r.push_back(kHex[u >> 4]);
        r.push_back(kHex[u & 0xF]);
      }
    } else if (c == '\t') {
      r += "\\t";
    } else if (c == '\n') {
      r += "\\n";
    } else if (c == '\r') {
      r += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      r += "\\x";
      r.push_back(kHex[c >> 4]);
      r.push_back(kHex[c & 0xF]);
    } else if (c >= 0x80 && c <= 0x9F) {
      r += "\\u00";
      r.push_back(kHex[c >> 4]);
      r.push_back(kHex[c & 0xF]);
    } else {
      r += bytes;
    }
  }
  return r;
}

}  // namespace kavro
