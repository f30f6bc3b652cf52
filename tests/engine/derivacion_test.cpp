/*
 * Checks how the entries of a solved tableau are explained: the formula in words and numbers, the
 * row of the next stage the entry leads to, and the data cells it draws on. A table of cases
 * solves a small page into an empty tableau, calls Derivar with stage, row and column, and
 * compares the three results. Column 0 asks for the optimum of a row, columns from 1 for a single
 * decision. Further tests cover the shortening of long lists, positions outside the tableau, and a
 * sweep that compares the derivations of three sample problems with the tableau's own cells.
 */
#include "engine/derivacion.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "ayuda.h"
#include "ejemplos.h"

namespace kavro {
namespace {

using prueba::A;
using prueba::Carga;
using prueba::Diligencia;
using prueba::kDiligencia;
using prueba::kMochila;
using prueba::kProduccion;
using prueba::PlanProd;
using prueba::Resolver;

// Takes the column first, while Derivar takes the row before the column. C(3, 1) is row 1, column
// 3 of the data grid, not a tableau position.
Lugar C(int columna, int fila) { return Lugar::Celda(columna, fila); }

// The resolver and the position are the input; the last three fields are the expected derivation.
struct CasoDerivacion {
  const char* nombre;
  Resolver resolver;
  // Stages and rows count from 1, and column 0 stands for the row's optimum.
  int etapa, fila, columna;
  std::string texto;
  // 0 when there is no row to go on to: in the last stage, for an infeasible decision, or when the
  // state reached is a dead end.
  int filaSiguiente;
  // Compared as a sequence, so the order counts. A feasible loading entry lists value, weight and
  // then MaxN if that is what bounds the copies. A production entry starts with M, V and A, and M
  // drops out when nothing is produced. Optimum entries list no cells.
  std::vector<Lugar> celdas;

  // GoogleTest finds this by argument-dependent lookup and prints the case's name on failure
  // rather than its raw bytes.
  friend void PrintTo(const CasoDerivacion& c, std::ostream* os) { *os << c.nombre; }
};

// A row of the table, its arguments bin-packed as a call's.
CasoDerivacion Caso(const char* nombre, Resolver resolver, int etapa, int fila, int columna,
                    std::string texto, int filaSiguiente, std::vector<Lugar> celdas) {
  // Aggregate initialization follows the order of the struct's fields. The stage, row and column
  // are all int, so swapping two of them still compiles and shows up only as wrong expectations.
  return {nombre,  std::move(resolver), etapa,         fila,
          columna, std::move(texto),    filaSiguiente, std::move(celdas)};
}

class Derivaciones : public testing::TestWithParam<CasoDerivacion> {};

TEST_P(Derivaciones, DicenComoSeCalculoLaEntrada) {
  const CasoDerivacion& c = GetParam();
  Tablero t;
  c.resolver(t);
  // The tableau has to be solved before this call, because an empty one yields an empty
  // derivation.
  const Derivacion d = Derivar(t, c.etapa, c.fila, c.columna);
  EXPECT_EQ(d.Texto.Texto(), c.texto);
  EXPECT_EQ(d.FilaSiguiente, c.filaSiguiente);
  EXPECT_EQ(d.Celdas, c.celdas);
}

// In the first case row 6 is free capacity 5 and column 2 is x₁ = 1, as decisions start at 0 in
// column 1. One copy of weight 2 leaves 5 − 2 = 3, so the next row is 3 + 1 = 4; there f*₂(3) = 4,
// and the total is 3 + 4 = 7. Stagecoach columns stand for cities instead: in stage 1 column 2 is
// city 3.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Derivaciones,
    testing::Values(
        // Loading: stage 1 is item 1 (weight 2, value 3, MaxN 2), stage 2
        // item 2 (weight 3, value 4, MaxN 1); row s + 1 holds free capacity s.
        Caso("carga_una_copia_con_capacidad_5", kMochila, 1, 6, 2,
             "f₁(5, x₁ = 1) = c₁ + f*₂(e₂) = 3 + 4 = 7,  c₁ = 3·1 = 3,  "
             "e₂ = 5 − 2·1 = 3",
             4, {C(2, 1), C(1, 1), C(3, 1)}),
        Caso("carga_ultima_etapa_suma_cero", kMochila, 2, 4, 2,
             "f₂(3, x₂ = 1) = c₂ + f*₃(e₃) = 4 + 0 = 4,  c₂ = 4·1 = 4,  "
             "e₃ = 3 − 3·1 = 0",
             0, {C(2, 2), C(1, 2), C(3, 2)}),
        Caso("carga_que_no_cabe", kMochila, 2, 1, 2,
             "f₂(0, x₂ = 1) no es factible: el peso 3·1 = 3 supera la capacidad libre, e₂ = 0", 0,
             {C(1, 2)}),
        // MaxN 9 does not bound the decisions: only 2 copies of weight 2 fit.
        Caso("carga_sin_maxn_cuando_no_limita", Carga({{2, 3, 9}}, "5"), 1, 6, 3,
             "f₁(5, x₁ = 2) = c₁ + f*₂(e₂) = 6 + 0 = 6,  c₁ = 3·2 = 6,  "
             "e₂ = 5 − 2·2 = 1",
             0, {C(2, 1), C(1, 1)}),
        Caso("carga_con_valor_negativo", Carga({{1, -4, 2}}, "2"), 1, 3, 2,
             "f₁(2, x₁ = 1) = c₁ + f*₂(e₂) = −4 + 0 = −4,  c₁ = (−4)·1 = −4,  "
             "e₂ = 2 − 1·1 = 1",
             0, {C(2, 1), C(1, 1), C(3, 1)}),
        Caso("carga_optimo_de_la_fila", kMochila, 1, 6, 0, "f*₁(5) = max(4, 7, 6) = 7, x*₁ = 1", 4,
             {}),
        Caso("carga_optimo_de_la_ultima_etapa", kMochila, 2, 1, 0, "f*₂(0) = max(0) = 0, x*₂ = 0",
             0, {}),
        Caso("carga_optimo_con_valores_negativos", Carga({{1, -4, 2}}, "2"), 1, 3, 0,
             "f*₁(2) = max(0, −4, −8) = 0, x*₁ = 0", 0, {}),

        // Stagecoach: stage 1 city 1 to cities 2, 3; stage 2 cities 2, 3 to
        // 4, 5; stage 3 cities 4, 5 to 6. d(i, j) is the grid's row i,
        // column j.
        Caso("diligencia_de_1_a_3", kDiligencia, 1, 1, 2,
             "f₁(1, x₁ = 3) = c₁ + f*₂(e₂) = 4 + 4 = 8,  c₁ = d(1, 3) = 4,  e₂ = x₁ = 3", 2,
             {C(3, 1)}),
        Caso("diligencia_de_2_a_4", kDiligencia, 2, 1, 1,
             "f₂(2, x₂ = 4) = c₂ + f*₃(e₃) = 7 + 1 = 8,  c₂ = d(2, 4) = 7,  e₃ = x₂ = 4", 1,
             {C(4, 2)}),
        Caso("diligencia_a_la_ultima_ciudad", kDiligencia, 3, 2, 1,
             "f₃(5, x₃ = 6) = c₃ + f*₄(e₄) = 4 + 0 = 4,  c₃ = d(5, 6) = 4,  e₄ = x₃ = 6", 0,
             {C(6, 5)}),
        Caso("diligencia_sin_arco",
             Diligencia(6, {A(1, 2, "5"), A(1, 3, "1"), A(2, 4, "2"), A(3, 5, "1"), A(4, 6, "1"),
                            A(5, 6, "1")}),
             2, 1, 2, "f₂(2, x₂ = 5) no es factible: no hay camino de la ciudad 2 a la ciudad 5", 0,
             {C(5, 2)}),
        Caso("diligencia_hacia_un_callejon",
             Diligencia(4, {A(1, 2, "5"), A(1, 3, "1"), A(2, 4, "5")}), 1, 1, 2,
             "f₁(1, x₁ = 3) = c₁ + f*₂(e₂) = 1 + - = -,  c₁ = d(1, 3) = 1,  e₂ = x₁ = 3,  "
             "f*₂(3) = -: el estado 3 de la etapa 2 no tiene ninguna decisión factible",
             0, {C(3, 1)}),
        Caso("diligencia_optimo_con_empate", kDiligencia, 2, 1, 0,
             "f*₂(2) = min(8, 8) = 8, x*₂ = 4, 5", 1, {}),
        Caso("diligencia_optimo_del_inicio", kDiligencia, 1, 1, 0,
             "f*₁(1) = min(10, 8) = 8, x*₁ = 3", 2, {}),
        Caso("diligencia_optimo_de_un_callejon",
             Diligencia(4, {A(1, 2, "5"), A(1, 3, "1"), A(2, 4, "5")}), 2, 2, 0,
             "f*₂(3): el estado no tiene ninguna decisión factible", 0, {}),

        // Production: period 1 P 2, D 1, W 1, M 3, V 1, A 1; period 2 P 1,
        // D 1, W 0, M 2, V 2, A 1. Row I + 1 holds inventory I.
        Caso("produccion_con_montaje", kProduccion, 1, 1, 3,
             "f₁(0, x₁ = 2) = c₁ + f*₂(e₂) = 6 + 0 = 6,  "
             "c₁ = M₁ + V₁·x₁ + A₁·e₂ = 3 + 1·2 + 1·1 = 6,  e₂ = e₁ + x₁ − D₁ = 0 + 2 − 1 = 1",
             2, {C(4, 1), C(5, 1), C(6, 1), C(2, 1), C(1, 1)}),
        Caso("produccion_de_lo_justo", kProduccion, 1, 1, 2,
             "f₁(0, x₁ = 1) = c₁ + f*₂(e₂) = 4 + 4 = 8,  "
             "c₁ = M₁ + V₁·x₁ + A₁·e₂ = 3 + 1·1 + 1·0 = 4,  e₂ = e₁ + x₁ − D₁ = 0 + 1 − 1 = 0",
             1, {C(4, 1), C(5, 1), C(6, 1), C(2, 1), C(1, 1)}),
        Caso("produccion_sin_producir_no_hay_montaje", kProduccion, 2, 2, 1,
             "f₂(1, x₂ = 0) = c₂ + f*₃(e₃) = 0 + 0 = 0,  "
             "c₂ = V₂·x₂ + A₂·e₃ = 2·0 + 1·0 = 0,  e₃ = e₂ + x₂ − D₂ = 1 + 0 − 1 = 0",
             0, {C(5, 2), C(6, 2), C(2, 2), C(1, 2), C(3, 1)}),
        Caso("produccion_sin_cubrir_la_demanda", kProduccion, 1, 1, 1,
             "f₁(0, x₁ = 0) no es factible: e₂ = e₁ + x₁ − D₁ = 0 + 0 − 1 = −1 < 0, "
             "la demanda no se cubre",
             0, {C(2, 1)}),
        Caso("produccion_con_inventario_al_final", kProduccion, 2, 2, 2,
             "f₂(1, x₂ = 1) no es factible: e₃ = e₂ + x₂ − D₂ = 1 + 1 − 1 = 1 > 0, "
             "y el plan debe terminar sin inventario",
             0, {C(2, 2)}),
        Caso("produccion_sobre_el_almacen", PlanProd({{3, 1, 1, 3, 1, 1}, {1, 1, 0, 2, 2, 1}}), 1,
             1, 4,
             "f₁(0, x₁ = 3) no es factible: e₂ = e₁ + x₁ − D₁ = 0 + 3 − 1 = 2 > W₁ = 1, "
             "más de lo que guarda el almacén",
             0, {C(2, 1), C(3, 1)}),
        Caso("produccion_optimo_del_inicio", kProduccion, 1, 1, 0,
             "f*₁(0) = min(8, 6) = 6, x*₁ = 2", 2, {}),
        // A total of 999999999 never becomes a minimum.
        Caso("produccion_en_el_limite", PlanProd({{1, 1, 0, 999999999, 0, 0}}), 1, 1, 0,
             "f*₁(0): ningún total (999999999) queda por debajo de 999999999, el valor "
             "de partida de la búsqueda del mínimo",
             0, {})),
    [](const testing::TestParamInfo<CasoDerivacion>& info) {
      // GoogleTest accepts just ASCII letters, digits and underscores here and rejects duplicates,
      // so a new case needs a unique name without accents.
      return std::string(info.param.nombre);
    });

// Both lists are cut after twelve entries and closed with an ellipsis, the totals and the tied
// decisions alike, while the optimum itself is still given in full.
TEST(Derivacion, UnaFilaLargaListaSoloLosPrimerosTotales) {
  // 21 decisions of value 0 from free capacity 20: every one is optimal.
  Tablero t;
  // Weight 1, value 0 and MaxN 20 with capacity 20 allow 0 to 20 copies, and free capacity 20 sits
  // in row 21.
  prueba::ResolverPaginaCarga(t, prueba::RejillaCarga({{1, 0, 20}}), "20");
  EXPECT_EQ(Derivar(t, 1, 21, 0).Texto.Texto(),
            "f*₁(20) = max(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, …) = 0, "
            "x*₁ = 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, …");
}

TEST(Derivacion, FueraDeLaTablaNoHayNada) {
  Tablero t;
  kMochila(t);
  // One step beyond each end of the stages (1 to 2), the rows (1 to 6) and the columns (0 to 3).
  // Column 0 is missing from the list because it is a valid request, the optimum.
  for (const auto& [etapa, fila, columna] : std::vector<std::tuple<int, int, int>>{
           {0, 1, 1}, {3, 1, 1}, {1, 0, 1}, {1, 7, 1}, {1, 6, -1}, {1, 6, 4}}) {
    const Derivacion d = Derivar(t, etapa, fila, columna);
    EXPECT_TRUE(d.Texto.Vacio()) << etapa << ", " << fila << ", " << columna;
    EXPECT_EQ(d.FilaSiguiente, 0);
    EXPECT_TRUE(d.Celdas.empty());
  }
  // With no stages at all, even the otherwise valid position of stage 1, row 1, optimum gives
  // nothing.
  Tablero vacio;
  EXPECT_TRUE(Derivar(vacio, 1, 1, 0).Texto.Vacio());
}

// Every entry of a derivation agrees with the tableau: the next row is the
// one whose state the cell reaches, and the text ends with the cell's total.
TEST(Derivacion, ConcuerdaConElTablero) {
  for (const Resolver& resolver : {kMochila, kDiligencia, kProduccion}) {
    Tablero t;
    resolver(t);
    for (int n = 1; n <= t.NumEtapas(); ++n) {
      for (int r = 1; r <= t.Tamano(n).NumEstados; ++r) {
        // Starts at 1 because the optimum in column 0 has a text of another form and no single
        // cell to compare with.
        for (int c = 1; c <= t.Tamano(n).NumDecisiones; ++c) {
          const CeldaTabla celda = t.Celda(n, r, c);
          const Derivacion d = Derivar(t, n, r, c);
          ASSERT_FALSE(d.Texto.Vacio());
          if (!celda.Factible()) {
            // A cell lacks a total for one of two reasons: the decision itself is not allowed, or
            // it is allowed but leads to a state without a feasible decision. The text must name
            // the right one.
            const char* motivo = celda.tipo == CeldaTabla::Tipo::Infactible
                                     ? "no es factible"
                                     : "no tiene ninguna decisión factible";
            EXPECT_NE(d.Texto.Texto().find(motivo), std::string::npos) << d.Texto.Texto();
            EXPECT_EQ(d.FilaSiguiente, 0);
            continue;
          }
          // The two trailing spaces and the comma keep 8 from matching the start of 80. The same
          // separator is appended to the text below, so a total at the very end matches too.
          // Derivations write negatives with a typographic minus and to_string with a hyphen, so
          // this comparison needs samples whose totals are not negative.
          const std::string total = " = " + std::to_string(celda.Total().Valor) + ",  ";
          EXPECT_NE((d.Texto.Texto() + ",  ").find(total), std::string::npos) << d.Texto.Texto();
          if (n < t.NumEtapas()) {
            // Compares states, not row numbers, since a row's position need not equal its state:
            // after one copy in the loading sample the state is 3 and the row is 4.
            EXPECT_EQ(t.EstadoFila(n + 1, d.FilaSiguiente), celda.estado);
          } else {
            EXPECT_EQ(d.FilaSiguiente, 0);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace kavro
