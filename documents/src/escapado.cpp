#include "documents/escapado.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "documents/utf.h"

namespace kavro {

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
    const auto* sustitucion = std::find_if(std::begin(kSustituciones), std::end(kSustituciones),
                                           [c](const Sustitucion& x) { return x.c == c; });
    if (sustitucion != std::end(kSustituciones)) {
      s += sustitucion->latex;
    } else if (c < 0x20 || c == 0x7F) {
      s += ' ';  // a line break would end the paragraph or the table row
    } else if (c < 0x80) {
      s += static_cast<char>(c);
    } else {
      s += '?';
    }
  }
  return s;
}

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

std::string EscaparTerminal(std::string_view texto) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string r;
  r.reserve(texto.size());
  for (size_t i = 0; i < texto.size();) {
    const size_t inicio = i;
    const char32_t c = utf::Siguiente(texto, i);
    const std::string_view bytes = texto.substr(inicio, i - inicio);
    if (c == utf::kReemplazo && bytes != "\xEF\xBF\xBD") {
      for (const char b : bytes) {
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
