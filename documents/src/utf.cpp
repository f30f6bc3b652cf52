/*
 * Decodes UTF-8 or UTF-16 bytes into code points and writes them back as UTF-8. Both decoders hand
 * their code points to Anadir, which alone knows the output encoding. Malformed input never stops
 * a conversion: kReemplazo takes its place and decoding goes on. The UTF-8 path shares an index
 * with Siguiente, which moves it past what it consumed.
 */
#include "documents/utf.h"

namespace kavro::utf {

// Does no checking: the caller must pass a code point that is not a surrogate and not above
// U+10FFFF. For 0x20AC the three-byte branch appends E2, 82, AC.
void Anadir(std::string& destino, char32_t c) {
  if (c < 0x80) {
    destino.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    destino.push_back(static_cast<char>(0xC0 | (c >> 6)));
    destino.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    destino.push_back(static_cast<char>(0xE0 | (c >> 12)));
    destino.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    destino.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    destino.push_back(static_cast<char>(0xF0 | (c >> 18)));
    destino.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    destino.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    destino.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Needs i < texto.size(). At least one byte is consumed whatever the outcome, which is what makes
// the loop in DesdeUtf8 end.
char32_t Siguiente(std::string_view texto, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(texto[k]); };
  const unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int continuaciones = 0;
  char32_t c = 0;
  // The range allowed for the second byte rules out overlong forms,
  // surrogates and code points above U+10FFFF.
  unsigned char minimo = 0x80, maximo = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    continuaciones = 1;
    c = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    continuaciones = 2;
    c = b0 & 0x0F;
    if (b0 == 0xE0) minimo = 0xA0;
    if (b0 == 0xED) maximo = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    continuaciones = 3;
    c = b0 & 0x07;
    if (b0 == 0xF0) minimo = 0x90;
    if (b0 == 0xF4) maximo = 0x8F;
  } else {
    ++i;
    return kReemplazo;
  }
  size_t k = i + 1;
  for (int n = 0; n < continuaciones; ++n, ++k) {
    if (k >= texto.size()) {
      i = k;
      return kReemplazo;
    }
    const unsigned char b = byte(k);
    const unsigned char lo = n == 0 ? minimo : 0x80, hi = n == 0 ? maximo : 0xBF;
    if (b < lo || b > hi) {
      // The offending byte is left for the next call, since it may start a character: E2 82 41
      // gives one kReemplazo and then "A".
      i = k;
      return kReemplazo;
    }
    c = (c << 6) | (b & 0x3F);
  }
  i = k;
  return c;
}

std::string DesdeUtf8(std::string_view bytes) {
  std::string texto;
  texto.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) Anadir(texto, Siguiente(bytes, i));
  return texto;
}

std::string DesdeUtf16(std::string_view bytes, bool bigEndian) {
  std::string texto;
  texto.reserve(bytes.size());
  const size_t unidades = bytes.size() / 2;
  const auto unidad = [&](size_t k) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[2 * k]);
    const auto b = static_cast<unsigned char>(bytes[2 * k + 1]);
    return bigEndian ? (char32_t{a} << 8 | b) : (char32_t{b} << 8 | a);
  };
  for (size_t k = 0; k < unidades; ++k) {
    const char32_t u = unidad(k);
    // A high surrogate in the last unit has no partner to read, so the bound comes before unidad(k
    // + 1). D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    if (u >= 0xD800 && u <= 0xDBFF && k + 1 < unidades) {
      const char32_t v = unidad(k + 1);
      if (v >= 0xDC00 && v <= 0xDFFF) {
        Anadir(texto, 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
        ++k;
        continue;
      }
    }
    // An unpaired surrogate costs only its own unit; the one after it is decoded in the next turn.
    Anadir(texto, (u >= 0xD800 && u <= 0xDFFF) ? kReemplazo : u);
  }
  if (bytes.size() % 2 != 0) Anadir(texto, kReemplazo);
  return texto;
}

}  // namespace kavro::utf
