/*
 * Solves stagecoach pages and compares the tableau with expected rows written as text. Each test
 * builds a grid from arcs, runs the page's solver on an empty tableau and then inspects stages;
 * where several are checked, the last comes first, because the totals of a stage rest on the
 * optima of the next. The cases cover ties, dead ends, missing arcs, unusual distances, the limit
 * for an optimum and a refused graph, which must leave the tableau empty.
 */
#include "engine/diligencia.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ayuda.h"
#include "engine/errores.h"

namespace kavro {
namespace {

using prueba::Arco;
using prueba::Decisiones;
using prueba::RejillaDiligencia;
using prueba::TextoEtapa;

using Etapa = std::vector<std::string>;

// The order of the arcs matters: one test erases index 2, the arc 2 → 4.
std::vector<Arco> SeisCiudades() {
  return {{1, 2, "2"}, {1, 3, "4"}, {2, 4, "7"}, {2, 5, "4"},
          {3, 4, "3"}, {3, 5, "2"}, {4, 6, "1"}, {5, 6, "4"}};
}

// A row reads state, then per decision the city, next optimum, distance and total, then the
// optimum and its decisions. From city 2, going to 4 gives 1 + 7 = 8 and going to 5 gives 4 + 4 =
// 8, so both are listed.
TEST(Diligencia, EjemploDeSeisCiudades) {
  Tablero t;
  const ResultadoDiligencia r =
      prueba::ResolverPaginaDiligencia(t, RejillaDiligencia(6, SeisCiudades()));
  ASSERT_TRUE(r.Valido);
  ASSERT_EQ(r.NumEtapas, 3);
  EXPECT_EQ(Decisiones(t, 3), (std::vector<int32_t>{6}));
  EXPECT_EQ(TextoEtapa(t, 3), (Etapa{"4 | 6,0,1,1 | 1 | 6", "5 | 6,0,4,4 | 4 | 6"}));
  EXPECT_EQ(Decisiones(t, 2), (std::vector<int32_t>{4, 5}));
  EXPECT_EQ(TextoEtapa(t, 2),
            (Etapa{"2 | 4,1,7,8 | 5,4,4,8 | 8 | 4,5", "3 | 4,1,3,4 | 5,4,2,6 | 4 | 4"}));
  EXPECT_EQ(Decisiones(t, 1), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(TextoEtapa(t, 1), (Etapa{"1 | 2,8,2,10 | 3,4,4,8 | 8 | 3"}));

  const std::vector<std::string> informe = prueba::LineasInforme(t);
  // Guards the index size() - 2 below, which would wrap around on a shorter report.
  ASSERT_GE(informe.size(), 2u);
  EXPECT_EQ(informe[informe.size() - 2], "f*1\t8");
  EXPECT_EQ(informe.back(), "x*1\t3\t4\t6");
}

// City 3 has no way out, so its row is dashes. Arc 1 → 3 still shows its distance 1 but gets no
// total, and the longer 5 + 5 = 10 wins.
TEST(Diligencia, UnCallejonSinSalidaNoSeElige) {
  Tablero t;
  const ResultadoDiligencia r = prueba::ResolverPaginaDiligencia(
      t, RejillaDiligencia(4, {{1, 2, "5"}, {1, 3, "1"}, {2, 4, "5"}}));
  ASSERT_TRUE(r.Valido);
  ASSERT_EQ(r.NumEtapas, 2);
  EXPECT_EQ(TextoEtapa(t, 2), (Etapa{"2 | 4,0,5,5 | 5 | 4", "3 | -,-,-,- | - | -"}));
  EXPECT_EQ(TextoEtapa(t, 1), (Etapa{"1 | 2,5,5,10 | 3,-,1,- | 10 | 2"}));
}

// Cities are ordered as they are found. Without 2 → 4, city 2 brings in 5 first and city 3 then
// adds 4, so rows and columns swap; the missing arc keeps its column, filled with dashes.
TEST(Diligencia, UnArcoQueFaltaCambiaElOrdenDeLaEtapa) {
  std::vector<Arco> arcos = SeisCiudades();
  arcos.erase(arcos.begin() + 2);  // 2 -> 4
  Tablero t;
  const ResultadoDiligencia r = prueba::ResolverPaginaDiligencia(t, RejillaDiligencia(6, arcos));
  ASSERT_TRUE(r.Valido);
  ASSERT_EQ(r.NumEtapas, 3);
  EXPECT_EQ(TextoEtapa(t, 3), (Etapa{"5 | 6,0,4,4 | 4 | 6", "4 | 6,0,1,1 | 1 | 6"}));
  EXPECT_EQ(Decisiones(t, 2), (std::vector<int32_t>{5, 4}));
  EXPECT_EQ(TextoEtapa(t, 2),
            (Etapa{"2 | 5,4,4,8 | -,-,-,- | 8 | 5", "3 | 5,4,2,6 | 4,1,3,4 | 4 | 4"}));
  EXPECT_EQ(TextoEtapa(t, 1), (Etapa{"1 | 2,8,2,10 | 3,4,4,8 | 8 | 3"}));
}

TEST(Diligencia, UnaSolaEtapaDeDecision) {
  Tablero t;
  const ResultadoDiligencia r =
      prueba::ResolverPaginaDiligencia(t, RejillaDiligencia(3, {{1, 3, "7"}}));
  ASSERT_TRUE(r.Valido);
  ASSERT_EQ(r.NumEtapas, 1);
  EXPECT_EQ(TextoEtapa(t, 1), (Etapa{"1 | 3,0,7,7 | 7 | 3"}));
}

// The distance -2 is added like any other: 5 − 2 = 3 ties with 3 + 0 = 3.
TEST(Diligencia, DistanciasCeroYNegativasSonArcos) {
  Tablero t;
  const ResultadoDiligencia r = prueba::ResolverPaginaDiligencia(
      t, RejillaDiligencia(4, {{1, 2, "0"}, {1, 3, "-2"}, {2, 4, "3"}, {3, 4, "5"}}));
  ASSERT_TRUE(r.Valido);
  EXPECT_EQ(TextoEtapa(t, 2), (Etapa{"2 | 4,0,3,3 | 3 | 4", "3 | 4,0,5,5 | 5 | 4"}));
  EXPECT_EQ(TextoEtapa(t, 1), (Etapa{"1 | 2,3,0,3 | 3,5,-2,3 | 3 | 2,3"}));
}

// The two distances are those of 1 → 2 and 2 → 3; fila is the resulting row of city 1.
struct CasoTotal {
  const char* nombre;
  const char* primera;
  const char* segunda;
  const char* fila;

  friend void PrintTo(const CasoTotal& c, std::ostream* os) { *os << c.nombre; }
};

class TotalDeLaRuta : public testing::TestWithParam<CasoTotal> {};

// An optimum must be strictly below 999999999. With 999999990 + 9 the cell keeps its total, but
// the row has neither optimum nor decision.
TEST_P(TotalDeLaRuta, SoloEsOptimoPorDebajoDe999999999) {
  const CasoTotal& c = GetParam();
  Tablero t;
  const ResultadoDiligencia r = prueba::ResolverPaginaDiligencia(
      t, RejillaDiligencia(3, {{1, 2, c.primera}, {2, 3, c.segunda}}));
  ASSERT_TRUE(r.Valido);
  EXPECT_EQ(prueba::TextoFila(t, 1, 1), c.fila);
}

// The last case adds the smallest 32-bit integer to itself, and −4294967296 fits just in a wider
// total.
INSTANTIATE_TEST_SUITE_P(
    Tabla, TotalDeLaRuta,
    testing::Values(
        CasoTotal{"en_el_centinela", "999999999", "0", "1 | 2,0,999999999,999999999 | - | -"},
        CasoTotal{"uno_menos", "999999998", "0", "1 | 2,0,999999998,999999998 | 999999998 | 2"},
        CasoTotal{"la_suma_llega_al_centinela", "999999990", "9",
                  "1 | 2,9,999999990,999999999 | - | -"},
        CasoTotal{"suma_sin_desbordar", "-2147483648", "-2147483648",
                  "1 | 2,-2147483648,-2147483648,-4294967296 | -4294967296 | 2"}),
    [](const testing::TestParamInfo<CasoTotal>& info) { return std::string(info.param.nombre); });

// The result still reports the two stages reached, although the tableau has none.
TEST(Diligencia, UnGrafoRechazadoNoTocaElTablero) {
  Tablero t;
  const ResultadoDiligencia r = prueba::ResolverPaginaDiligencia(
      t, RejillaDiligencia(3, {{1, 2, "1"}, {1, 3, "1"}, {2, 3, "1"}}));
  EXPECT_FALSE(r.Valido);
  EXPECT_EQ(r.NumEtapas, 2);
  EXPECT_EQ(t.NumEtapas(), 0);
  EXPECT_EQ(t.NumCeldas(), 0u);
  // What stops the stages comes with the refusal, for the warning box.
  EXPECT_EQ(r.Detalle.Texto(), "La ciudad 3 pertenecería a la etapa 2 y a la etapa 3.");
  EXPECT_EQ(r.Lugares, (std::vector<Lugar>{Lugar::Celda(3, 1), Lugar::Celda(3, 2)}));
}

TEST(Diligencia, AvisoDelGrafo) {
  EXPECT_EQ(mensajes::AvisoGrafo(5).Texto(),
            "El grafo no está completo desde la ciudad 1 a la ciudad 5 o alguna ciudad "
            "pertenece a más de una etapa.");
}

}  // namespace
}  // namespace kavro
