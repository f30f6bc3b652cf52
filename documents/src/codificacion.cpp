#include "documents/codificacion.h"

#include "utf.h"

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

// The byte of a code point, or -1 when the code page has none.
int ByteDeCodigo(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i) {
    if (kAltos[i] == c) return 0x80 + i;
  }
  return -1;
}

}  // namespace

std::string DecodificarWindows1252(std::string_view bytes) {
  std::string utf8;
  utf8.reserve(bytes.size() + bytes.size() / 4);
  for (char b : bytes) utf::Anadir(utf8, CodigoDeByte(static_cast<unsigned char>(b)));
  return utf8;
}

std::string CodificarWindows1252(std::string_view utf8) {
  std::string bytes;
  bytes.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const char32_t c = utf::Siguiente(utf8, i);
    const int b = ByteDeCodigo(c);
    bytes.push_back(b < 0 ? '?' : static_cast<char>(b));
  }
  return bytes;
}

}  // namespace kavro
