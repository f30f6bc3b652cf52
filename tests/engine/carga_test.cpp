/*
 * Checks the loading solver by comparing whole stage tables as text, then the order in which bad
 * input to the loading, production and stagecoach problems is refused. A test builds a grid from
 * plain values and passes it with a fresh Tablero to helpers that clear the tables, read the data
 * and solve, in that order. What is left in the Tablero, or in the exception caught, is compared
 * with the expected values.
 */
#include "engine/carga.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ayuda.h"
#include "engine/errores.h"

namespace kavro {
namespace {

using prueba::Decisiones;
using prueba::RejillaCarga;
using prueba::TextoEtapa;

TEST(Carga, EjemploDeDosItems) {
  Tablero t;
  prueba::ResolverPaginaCarga(t, RejillaCarga({{2, 3, 2}, {3, 4, 1}}), "5");
  ASSERT_EQ(t.NumEtapas(), 2);
  EXPECT_EQ(Decisiones(t, 2), (std::vector<int32_t>{0, 1}));
  // The last item is worked out alone, with 0 as the value that follows. In state 5, taking one
  // leaves 5 - 3 = 2 and earns 4, hence "2,0,4,4"; states below 3 cannot hold it, so that cell is
  // undefined.
  EXPECT_EQ(TextoEtapa(t, 2), (std::vector<std::string>{
                                  "0 | 0,0,0,0 | -,-,-,- | 0 | 0",
                                  "1 | 1,0,0,0 | -,-,-,- | 0 | 0",
                                  "2 | 2,0,0,0 | -,-,-,- | 0 | 0",
                                  "3 | 3,0,0,0 | 0,0,4,4 | 4 | 1",
                                  "4 | 4,0,0,0 | 1,0,4,4 | 4 | 1",
                                  "5 | 5,0,0,0 | 2,0,4,4 | 4 | 1",
                              }));
  EXPECT_EQ(Decisiones(t, 1), (std::vector<int32_t>{0, 1, 2}));
  // Item 1 builds on the optima of stage 2. In state 5, taking one leaves 3, whose optimum there
  // is 4, and adds 3: total 7. Taking two leaves 1, worth 0, and adds 6. The optimum is therefore
  // 7 with decision 1.
  EXPECT_EQ(TextoEtapa(t, 1), (std::vector<std::string>{
                                  "0 | 0,0,0,0 | -,-,-,- | -,-,-,- | 0 | 0",
                                  "1 | 1,0,0,0 | -,-,-,- | -,-,-,- | 0 | 0",
                                  "2 | 2,0,0,0 | 0,0,3,3 | -,-,-,- | 3 | 1",
                                  "3 | 3,4,0,4 | 1,0,3,3 | -,-,-,- | 4 | 0",
                                  "4 | 4,4,0,4 | 2,0,3,3 | 0,0,6,6 | 6 | 2",
                                  "5 | 5,4,0,4 | 3,4,3,7 | 1,0,6,6 | 7 | 1",
                              }));
  // The initial state is the full load, the last row of stage 1.
  EXPECT_EQ(t.FOptima(1, t.Tamano(1).NumEstados), 7);
  EXPECT_EQ(prueba::LineasInforme(t).back(), "x*1\t1\t1");
}

TEST(Carga, CargaMaximaCero) {
  Tablero t;
  prueba::ResolverPaginaCarga(t, RejillaCarga({{2, 3, 2}, {7, 1, 0}}), "0");
  for (int n : {1, 2}) {
    // Both stages shrink to state 0 and decision 0, and taking nothing counts as a feasible
    // decision of value 0, not as an undefined one.
    EXPECT_EQ(TextoEtapa(t, n), (std::vector<std::string>{"0 | 0,0,0,0 | 0 | 0"})) << n;
  }
}

struct CasoK {
  const char* nombre;
  int64_t peso;
  int64_t maxN;
  const char* carga;
  std::vector<int32_t> decisiones;

  friend void PrintTo(const CasoK& c, std::ostream* os) { *os << c.nombre; }
};

class DecisionesDeCarga : public testing::TestWithParam<CasoK> {};

// The division is an integer one: 10 / 3 = 3, so MaxN 2 gives 0 to 2 and MaxN 9 gives 0 to 3. A
// weight above the load gives 10 / 11 = 0, and decision 0 is still listed.
TEST_P(DecisionesDeCarga, VanDeCeroAlMenorDeCocienteYMaxN) {
  const CasoK& c = GetParam();
  Tablero t;
  prueba::ResolverPaginaCarga(t, RejillaCarga({{c.peso, 1, c.maxN}}), c.carga);
  EXPECT_EQ(Decisiones(t, 1), c.decisiones);
}

INSTANTIATE_TEST_SUITE_P(Tabla, DecisionesDeCarga,
                         testing::Values(CasoK{"maxn_menor_que_el_cociente", 3, 2, "10", {0, 1, 2}},
                                         CasoK{"cociente_menor_que_maxn", 3, 9, "10", {0, 1, 2, 3}},
                                         CasoK{"maxn_cero", 1, 0, "10", {0}},
                                         CasoK{"peso_mayor_que_la_carga", 11, 5, "10", {0}}),
                         [](const testing::TestParamInfo<CasoK>& info) {
                           return std::string(info.param.nombre);
                         });

TEST(Carga, ValorCeroListaTodasLasDecisionesEmpatadas) {
  Tablero t;
  // K = 29 / 2 = 14: in state 29 the fifteen decisions 0..14 all reach 0.
  prueba::ResolverPaginaCarga(t, RejillaCarga({{2, 0, 20}}), "29");
  std::vector<int32_t> todas;
  for (int32_t x = 0; x <= 14; ++x) todas.push_back(x);
  EXPECT_EQ(Decisiones(t, 1), todas);
  // Rows count from 1 and states from 0, so state 29 is row 30. Ties are kept in full, in column
  // order.
  EXPECT_EQ(t.NumOptimas(1, 30), 15);
  EXPECT_EQ(prueba::DecisionesOptimas(t, 1, 30), todas);
  // In state 5 only x <= 5 / 2 fits; the rest are undefined.
  EXPECT_EQ(prueba::DecisionesOptimas(t, 1, 6), (std::vector<int32_t>{0, 1, 2}));
  // Columns are one ahead of decisions too: column 4 is x = 3, which needs weight 6 and does not
  // fit in 5, while column 3 is x = 2 and leaves 1.
  EXPECT_EQ(prueba::TextoCelda(t.Celda(1, 6, 4)), "-,-,-,-");
  EXPECT_EQ(prueba::TextoCelda(t.Celda(1, 6, 3)), "1,0,0,0");
}

// Every refusal before a solve, in the order they are checked, with the
// place it names: its second line and the cell (or the maximum load).
enum class Pagina { Carga, PlanProd, Diligencia };

struct CasoRechazo {
  const char* nombre;
  Pagina pagina;
  // Kept as text so that a case can hold empty cells and words that are not numbers.
  prueba::Filas filas;
  std::string carga;    // loading page only
  std::string mensaje;  // the first line; empty: the problem is solved
  std::string detalle = {};
  Lugar lugar = {};

  friend void PrintTo(const CasoRechazo& c, std::ostream* os) { *os << c.nombre; }
};

Lugar Celda(int columna, int fila) { return Lugar::Celda(columna, fila); }

__extension__ typedef unsigned __int128 Natural128;

// std::to_string has no 128-bit form, so digits are taken from the lowest up and put in front: 305
// yields 5, 0, 3. The do loop runs once even for 0, giving "0" instead of an empty text.
std::string Decimal(Natural128 n) {
  std::string cifras;
  do {
    cifras.insert(cifras.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
    n /= 10;
  } while (n != 0);
  return cifras;
}

// The count comes as text because one case exceeds 64 bits. The limit itself is allowed: load 999
// with weight 1 gives 1000 states by 1000 decisions and is solved, while load 1999 with weight 2
// gives 2000 by 1000 and is refused.
std::string Grande(const std::string& celdas) {
  return "El problema es demasiado grande: " + celdas + " celdas (máximo 1000000)";
}

// Many cases combine two faults to fix which one is reported. For loading, texts that are not
// integers come before a negative load, then negative weights and MaxN row by row, weight first.
// Zero weights wait until those rows have passed, and the last such item is named; with load 0 the
// message changes from division by zero to invalid operation. Size comes last.
std::vector<CasoRechazo> CasosRechazo() {
  using prueba::Filas;
  const std::string maximo = "2147483647";
  // Five items of 2^31 states by 2^31 decisions: beyond 64 bits.
  const Natural128 enorme = 5 * (Natural128{2147483648u} * 2147483648u);
  // Load and MaxN of 2^31 - 1 with weight 1 give 2^31 states and as many decisions, so 2^62 cells
  // per item. Four items would reach exactly 2^64; the fifth goes well past it.
  const Filas cincoEnormes(5, {"1", "1", maximo});
  // A harmless period to follow a faulty one. Wn of the last period is not checked, so without
  // this row the case would not prove that Pn is refused before Wn.
  const std::vector<std::string> periodoVacio = {"0", "0", "0", "0", "0", "0"};
  // clang-format off
  return {
      {"sin_items", Pagina::Carga, {}, "5", mensajes::NoHayDatos().Texto()},
      {"sin_items_y_carga_negativa", Pagina::Carga, {}, "-5", mensajes::NoHayDatos().Texto()},
      {"sin_periodos", Pagina::PlanProd, {}, "", mensajes::NoHayDatos().Texto()},
      {"sin_ciudades", Pagina::Diligencia, {}, "", mensajes::NoHayDatos().Texto()},
      {"carga_negativa_antes_que_peso", Pagina::Carga, {{"-1", "1", "-1"}}, "-1",
       mensajes::CargaMaximaNegativa().Texto(), "Carga máxima", Lugar::CargaMaxima()},
      {"peso_antes_que_maxn_del_mismo_item", Pagina::Carga, {{"-1", "1", "-1"}}, "5",
       mensajes::PesoNegativo(1).Texto(), "Fila 1, columna Peso", Celda(1, 1)},
      {"items_en_orden_de_fila", Pagina::Carga,
       {{"1", "1", "1"}, {"1", "1", "-1"}, {"-2", "1", "1"}}, "5", mensajes::MaxNNegativo(2).Texto(),
       "Fila 2, columna MaxN", Celda(3, 2)},
      {"peso_cero", Pagina::Carga, {{"1", "1", "1"}, {"0", "1", "1"}}, "5",
       mensajes::DivisionPorCero().Texto(), "El item 2 pesa 0: cada item debe pesar al menos 1.",
       Celda(1, 2)},
      {"peso_cero_con_carga_cero", Pagina::Carga, {{"0", "1", "1"}}, "0",
       mensajes::OperacionInvalida().Texto(), "El item 1 pesa 0: cada item debe pesar al menos 1.",
       Celda(1, 1)},
      {"varios_pesos_cero", Pagina::Carga, {{"0", "1", "1"}, {"2", "1", "1"}, {"0", "1", "1"}},
       "5", mensajes::DivisionPorCero().Texto(),
       "El item 3 pesa 0: cada item debe pesar al menos 1.", Celda(1, 3)},
      {"peso_negativo_tras_pesos_cero", Pagina::Carga,
       {{"0", "1", "1"}, {"0", "1", "1"}, {"-1", "1", "1"}}, "5", mensajes::PesoNegativo(3).Texto(),
       "Fila 3, columna Peso", Celda(1, 3)},
      {"maxn_negativo_tras_peso_cero", Pagina::Carga, {{"0", "1", "1"}, {"1", "1", "-1"}}, "0",
       mensajes::MaxNNegativo(2).Texto(), "Fila 2, columna MaxN", Celda(3, 2)},
      {"conversion_antes_que_todo", Pagina::Carga, {{"-1", "x", "-1"}}, "-5",
       mensajes::NoEsEntero("x").Texto(), "Fila 1, columna Valor", Celda(2, 1)},
      {"primer_texto_en_orden_de_lectura", Pagina::Carga, {{"1", "1", "a"}, {"b", "1", "1"}},
       "z", mensajes::NoEsEntero("a").Texto(), "Fila 1, columna MaxN", Celda(3, 1)},
      {"carga_tras_las_celdas", Pagina::Carga, {{"0", "1", "1"}}, " 5a",
       mensajes::NoEsEntero(" 5a").Texto(), "Carga máxima", Lugar::CargaMaxima()},
      {"carga_vacia", Pagina::Carga, {{"1", "1", "1"}}, "", mensajes::NoEsEntero("").Texto(),
       "Carga máxima", Lugar::CargaMaxima()},
      {"celda_vacia", Pagina::Carga, {{"1", "", "1"}}, "5", mensajes::NoEsEntero("").Texto(),
       "Fila 1, columna Valor", Celda(2, 1)},
      {"demasiado_grande_mas_de_64_bits", Pagina::Carga, cincoEnormes, maximo,
       Grande(Decimal(enorme))},
      {"peso_cero_antes_que_demasiado_grande", Pagina::Carga, {{"1", "1", maximo}, {"0", "1", "1"}},
       maximo, mensajes::DivisionPorCero().Texto(),
       "El item 2 pesa 0: cada item debe pesar al menos 1.", Celda(1, 2)},
      {"maxn_negativo_antes_que_demasiado_grande", Pagina::Carga,
       {{"1", "1", maximo}, {"1", "1", "-1"}}, maximo, mensajes::MaxNNegativo(2).Texto(),
       "Fila 2, columna MaxN", Celda(3, 2)},
      {"carga_con_un_millon_de_celdas", Pagina::Carga, {{"1", "0", "999"}}, "999", ""},
      {"carga_con_k_del_cociente", Pagina::Carga, {{"2", "1", "5000"}}, "1999", Grande("2000000")},
      {"pn_antes_que_wn", Pagina::PlanProd, {{"-1", "0", "-1", "0", "0", "0"}, periodoVacio}, "",
       mensajes::PnNegativo(1).Texto(), "Fila 1, columna Pn", Celda(1, 1)},
      {"periodos_en_orden", Pagina::PlanProd,
       {{"1", "0", "-1", "0", "0", "0"}, {"-1", "0", "0", "0", "0", "0"}}, "",
       mensajes::WnNegativo(1).Texto(), "Fila 1, columna Wn", Celda(3, 1)},
      {"wn_del_ultimo_periodo_no_se_comprueba", Pagina::PlanProd,
       {{"1", "1", "0", "0", "0", "0"}, {"1", "1", "-5", "0", "0", "0"}}, "", ""},
      {"pn_del_ultimo_periodo_si", Pagina::PlanProd,
       {{"1", "1", "0", "0", "0", "0"}, {"-1", "1", "-5", "0", "0", "0"}}, "",
       mensajes::PnNegativo(2).Texto(), "Fila 2, columna Pn", Celda(1, 2)},
      {"conversion_en_produccion", Pagina::PlanProd, {{"-1", "0", "-1", "0", "0", "x"}}, "",
       mensajes::NoEsEntero("x").Texto(), "Fila 1, columna An", Celda(6, 1)},
      {"produccion_con_un_millon_de_celdas", Pagina::PlanProd, {{"999999", "0", "0", "0", "0", "0"}},
       "", ""},
      {"produccion_con_una_celda_de_mas", Pagina::PlanProd, {{"1000000", "0", "0", "0", "0", "0"}},
       "", Grande("1000001")},
      {"celdas_de_todas_las_etapas", Pagina::PlanProd,
       {{"0", "0", "999", "0", "0", "0"}, {"999", "0", "0", "0", "0", "0"}}, "",
       Grande("1000001")},
      {"conversion_en_diligencia", Pagina::Diligencia, {{"", "abc"}, {"", ""}}, "",
       mensajes::NoEsEntero("abc").Texto(), "Fila 1, columna 2", Celda(2, 1)},
  };
  // clang-format on
}

class Rechazos : public testing::TestWithParam<CasoRechazo> {};

TEST_P(Rechazos, ElPrimeroQueSeComprueba) {
  const CasoRechazo& c = GetParam();
  Tablero t;
  // These stay empty when nothing is thrown, which is what a solved case expects, so the
  // comparisons after the try serve both outcomes.
  std::string error, detalle, texto;
  Lugar lugar;
  try {
    switch (c.pagina) {
      case Pagina::Carga:
        prueba::ResolverPaginaCarga(t, prueba::RejillaDeTextos(3, c.filas, prueba::kCabecerasCarga),
                                    c.carga);
        break;
      case Pagina::PlanProd:
        prueba::ResolverPaginaPlanProd(
            t, prueba::RejillaDeTextos(6, c.filas, prueba::kCabecerasPlanProd));
        break;
      case Pagina::Diligencia: {
        const int ciudades = static_cast<int>(c.filas.size());
        prueba::ResolverPaginaDiligencia(
            t, prueba::RejillaDeTextos(ciudades, c.filas, prueba::CabecerasDiligencia(ciudades)));
        break;
      }
    }
  } catch (const ErrorKavro& e) {
    error = e.Principal().Texto();
    detalle = e.Detalle().Texto();
    lugar = e.Donde();
    texto = e.what();
  }
  EXPECT_EQ(error, c.mensaje);
  EXPECT_EQ(detalle, c.detalle);
  EXPECT_EQ(lugar, c.lugar);
  // The exception's text joins message and detail with a newline, and must not end in one when
  // there is no detail.
  EXPECT_EQ(texto, c.detalle.empty() ? c.mensaje : c.mensaje + "\n" + c.detalle);
  if (!c.mensaje.empty()) {
    // Refused before any stage is laid out.
    EXPECT_EQ(t.NumEtapas(), 0);
  }
}

// The production cases add up the cells of the stages: with Wn 999 in period 1 and Pn 999 in
// period 2, stage 1 has 1 cell and stage 2 has 1000 by 1000, so the problem is refused for a
// single cell too many.
INSTANTIATE_TEST_SUITE_P(Tabla, Rechazos, testing::ValuesIn(CasosRechazo()),
                         [](const testing::TestParamInfo<CasoRechazo>& info) {
                           return std::string(info.param.nombre);
                         });

}  // namespace
}  // namespace kavro
