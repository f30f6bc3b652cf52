#include "documents/codificacion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kavro {
namespace {

TEST(Windows1252, CadaByteVuelveIgualTrasDecodificarYCodificar) {
  std::string todos;
  for (int b = 0; b < 256; ++b) todos.push_back(static_cast<char>(b));
  const std::string utf8 = DecodificarWindows1252(todos);
  EXPECT_EQ(CodificarWindows1252(utf8), todos);
}

TEST(Windows1252, BytesAltosSegunLaTabla) {
  struct Caso {
    unsigned char byte;
    const char* utf8;
  };
  const Caso casos[] = {
      {0x80, "€"},      {0x81, "\u0081"}, {0x8A, "Š"}, {0x8D, "\u008D"}, {0x8F, "\u008F"},
      {0x90, "\u0090"}, {0x91, "‘"},      {0x96, "–"}, {0x99, "™"},      {0x9D, "\u009D"},
      {0x9F, "Ÿ"},      {0xA0, "\u00A0"}, {0xED, "í"}, {0xF1, "ñ"},      {0xFF, "ÿ"},
  };
  for (const Caso& c : casos) {
    const std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(DecodificarWindows1252(byte), c.utf8) << std::hex << int{c.byte};
    EXPECT_EQ(CodificarWindows1252(c.utf8), byte) << std::hex << int{c.byte};
  }
}

TEST(Windows1252, LoQueElCodigoNoTieneSeEscribeComoInterrogacion) {
  EXPECT_EQ(CodificarWindows1252("período"), "per\xEDodo");
  // U+0080 is a control character; the byte 0x80 is the euro sign.
  EXPECT_EQ(CodificarWindows1252("\u0080"), "?");
  EXPECT_EQ(CodificarWindows1252("a漢b"), "a?b");
  EXPECT_EQ(CodificarWindows1252("😀"), "?");
  // Broken UTF-8 cannot come from the window, but must not be written raw.
  EXPECT_EQ(CodificarWindows1252("a\xC3(b\xFF"), "a?(b?");
}

// A report of many megabytes is encoded in pieces; a character or a line end
// that falls on the edge of a piece must come out whole, exactly as the whole
// text encodes.
TEST(Windows1252, UnFicheroDeTextoEnTrozosEsElMismoQueEnteroConCRLF) {
  for (const char* relleno : {"", "a", "ab"}) {
    std::string texto, esperado;
    while (texto.size() < 3 * kTrozo) {
      texto += std::string(relleno) + "período\tx€\n\n";
      esperado += std::string(relleno) + "per\xEDodo\tx\x80\r\n\r\n";
    }
    texto += "sin fin de línea";
    esperado += "sin fin de l\xEDnea";
    std::string bytes;
    size_t trozos = 0, mayor = 0;
    CodificarFicheroTexto(texto, [&](std::string_view trozo) {
      bytes += trozo;
      ++trozos;
      mayor = std::max(mayor, trozo.size());
    });
    EXPECT_EQ(bytes, esperado) << "relleno '" << relleno << "'";
    EXPECT_GE(trozos, 3u);
    EXPECT_LE(mayor, kTrozo);
  }
}

}  // namespace
}  // namespace kavro
