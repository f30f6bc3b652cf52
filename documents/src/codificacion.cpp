#include "documents/codificacion.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "documents/utf.h"

namespace kavro {
namespace {

// Code points of the bytes 0x80..0x9F; every other byte is its own code point.
// The five bytes that the code page leaves unassigned keep their C1 code
// point, so that decoding and encoding are inverse for all 256 bytes.
constexpr char32_t kAltos[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

char32_t CodigoDeByte(unsigned char b) { return (b >= 0x80 && b <= 0x9F) ? kAltos[b - 0x80] : b; }

// The byte of a code point, or '?' when the code page has none.
char ByteDeCodigo(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i) {
    if (kAltos[i] == c) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// The length of the run of bytes below 0x80 that starts p, at most n.
size_t PrefijoAscii(const char* p, size_t n) {
  size_t i = 0;
  for (uint64_t ocho; i + 8 <= n; i += 8) {
    std::memcpy(&ocho, p + i, 8);
    if (ocho & 0x8080808080808080ULL) break;
  }
  while (i < n && static_cast<unsigned char>(p[i]) < 0x80) ++i;
  return i;
}

// Encodes utf8 from byte i into destino, stopping when fewer than three bytes
// of room are left (a line end takes two); `crlf` writes each '\n' as CR LF.
// Returns the bytes written and advances i. Every byte written consumes at
// least one byte read, so a piece never overflows. Runs of plain ASCII,
// nearly all of a report, are copied as they are.
size_t Codificar(std::string_view utf8, size_t& i, char* destino, size_t capacidad, bool crlf) {
  size_t n = 0;
  while (i < utf8.size() && n + 2 < capacidad) {
    const char* p = utf8.data() + i;
    const size_t resto = std::min(utf8.size() - i, capacidad - 2 - n);
    const auto* lf = crlf ? static_cast<const char*>(std::memchr(p, '\n', resto)) : nullptr;
    // The piece up to the line end (or the room left); a character that
    // straddles its end is taken whole, and none ever swallows the '\n'.
    const size_t fin = i + static_cast<size_t>(lf ? lf - p : static_cast<std::ptrdiff_t>(resto));
    while (i < fin) {
      const size_t ascii = PrefijoAscii(utf8.data() + i, fin - i);
      std::memcpy(destino + n, utf8.data() + i, ascii);
      n += ascii;
      i += ascii;
      if (i < fin) destino[n++] = ByteDeCodigo(utf::Siguiente(utf8, i));
    }
    if (lf && i == fin) {
      destino[n++] = '\r';
      destino[n++] = '\n';
      ++i;
    }
  }
  return n;
}

}  // namespace

std::string DecodificarWindows1252(std::string_view bytes) {
  std::string utf8;
  utf8.reserve(bytes.size() + bytes.size() / 4);
  for (char b : bytes) utf::Anadir(utf8, CodigoDeByte(static_cast<unsigned char>(b)));
  return utf8;
}

std::string CodificarWindows1252(std::string_view utf8) {
  // Never longer than its UTF-8 text.
  std::string bytes(utf8.size() + 2, '\0');
  size_t i = 0;
  bytes.resize(Codificar(utf8, i, bytes.data(), bytes.size(), false));
  return bytes;
}

void CodificarFicheroTexto(std::string_view texto,
                           const std::function<void(std::string_view bytes)>& escribir) {
  char trozo[kTrozo];
  size_t i = 0;
  while (i < texto.size()) {
    const size_t n = Codificar(texto, i, trozo, sizeof trozo, true);
    escribir(std::string_view(trozo, n));
  }
}

}  // namespace kavro
