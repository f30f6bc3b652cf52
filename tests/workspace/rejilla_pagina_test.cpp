/*
 * Checks two rules of a page's text: shrinking the grid hides cells without losing them, and
 * control characters turn into blanks on entry. The first is tried on AlmacenRejilla alone. The
 * second sends one table of inputs through SinControles, a grid cell and the maximum load, which
 * must all agree.
 */
#include "workspace/rejilla_pagina.h"

#include <gtest/gtest.h>

#include <string>

#include "workspace/pagina.h"

namespace kavro {
namespace {

TEST(AlmacenRejilla, CeldasOcultasReaparecenAlCrecer) {
  AlmacenRejilla r(4, 7);
  for (int f = 0; f < 7; ++f) {
    // Column comes first, then row, and the text encodes both as 10 * row + column: "53" is column
    // 3, row 5.
    for (int c = 0; c < 4; ++c) r.FijarCelda(c, f, std::to_string(10 * f + c));
  }
  // Rows 3 to 6 and columns 2 and 3 are now hidden, but their text must stay stored.
  r.FijarNumFilas(3);
  r.FijarNumColumnas(2);
  EXPECT_EQ(r.NumFilas(), 3);
  EXPECT_EQ(r.NumColumnas(), 2);
  // Writing while hidden and emptying a visible cell both survive the regrowth.
  r.FijarCelda(3, 6, "nuevo");
  r.FijarCelda(1, 1, "");
  r.FijarNumFilas(7);
  r.FijarNumColumnas(4);
  EXPECT_EQ(r.Celda(3, 5), "53");
  EXPECT_EQ(r.Celda(2, 4), "42");
  EXPECT_EQ(r.Celda(3, 6), "nuevo");
  EXPECT_EQ(r.Celda(1, 1), "");
  EXPECT_EQ(r.Celda(0, 0), "0");
  // A cell never written reads as empty, also far outside anything stored.
  r.FijarNumFilas(9);
  // Row 8 lies inside the grown grid but was never written; (50, 50) lies outside it, and reading
  // it must still give empty text.
  EXPECT_EQ(r.Celda(2, 8), "");
  EXPECT_EQ(r.Celda(50, 50), "");
}

// The texts are std::string so that one can hold a NUL. The name becomes part of the test's name,
// so it must be unique and use only letters, digits and underscores.
struct CasoSaltos {
  const char* nombre;
  std::string entrada;
  std::string esperado;
};

class Saltos : public ::testing::TestWithParam<CasoSaltos> {};

// The same cleaning on every way text enters a page: a cell and the maximum
// load.
TEST_P(Saltos, CadaControlEsUnBlanco) {
  const CasoSaltos& caso = GetParam();
  EXPECT_EQ(SinControles(caso.entrada), caso.esperado);

  AlmacenRejilla r(4, 5);
  r.FijarCelda(2, 3, caso.entrada);
  EXPECT_EQ(r.Celda(2, 3), caso.esperado);

  PaginaProblema carga(TipoProblema::Carga);
  FijarCargaMaxima(carga, caso.entrada);
  EXPECT_EQ(carga.cargaMaxima, caso.esperado);
}

// CR followed by LF counts as one break and gives one blank; LF followed by CR gives two. The
// literals with \x1A and \0 are split because the escape would otherwise take in the "2", and the
// NUL case passes its length, 3, since the text would end at the NUL.
INSTANTIATE_TEST_SUITE_P(Workspace, Saltos,
                         ::testing::Values(CasoSaltos{"CRLF", "1\r\n2", "1 2"},
                                           CasoSaltos{"CR_solo", "1\r2", "1 2"},
                                           CasoSaltos{"LF_solo", "1\n2", "1 2"},
                                           CasoSaltos{"LF_CR_son_dos_saltos", "1\n\r2", "1  2"},
                                           CasoSaltos{"dos_CRLF", "\r\n\r\n", "  "},
                                           CasoSaltos{"CR_al_final", "12\r", "12 "},
                                           CasoSaltos{"tabulador", "1\t2", "1 2"},
                                           CasoSaltos{"ctrl_z",
                                                      "1\x1A"
                                                      "2",
                                                      "1 2"},
                                           CasoSaltos{"escape", "\x1B[31m5", " [31m5"},
                                           CasoSaltos{"nul",
                                                      std::string("1\0"
                                                                  "2",
                                                                  3),
                                                      "1 2"},
                                           CasoSaltos{"del", "1\x7F", "1 "},
                                           CasoSaltos{"utf8_intacto", "año €", "año €"},
                                           CasoSaltos{"sin_controles", "abc", "abc"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace kavro
