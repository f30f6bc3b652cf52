/*
 * Checks the sentence that tells a user why the initial state has no feasible decision, and that
 * it is empty when there is nothing to explain. Production plans and stagecoach graphs are solved
 * in full first, since the explanation is drawn from the finished tableau. Small tableaux filled
 * in by hand then cover the general wording, which goes by stages and states and not by periods or
 * routes. Messages are compared whole, so a change of wording in the engine has to be matched
 * here.
 */
#include "engine/explicacion.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ayuda.h"
#include "engine/problema.h"

namespace kavro {
namespace {

using prueba::A;
using prueba::Arco;

struct CasoInicio {
  const char* nombre;
  std::vector<std::vector<int64_t>> periodos;  // a production plan, or
  // Zero marks the case as a production plan; the test picks the solver by this number alone.
  int ciudades;                                // a stagecoach graph
  std::vector<Arco> arcos;
  std::string explicacion;  // empty: the start has a feasible decision

  friend void PrintTo(const CasoInicio& c, std::ostream* os) { *os << c.nombre; }
};

// Plan and Grafo fill only their own half of the case, so that a row cannot describe both kinds of
// problem at once.
CasoInicio Plan(const char* nombre, std::vector<std::vector<int64_t>> periodos,
                std::string explicacion) {
  return {nombre, std::move(periodos), 0, {}, std::move(explicacion)};
}
CasoInicio Grafo(const char* nombre, int ciudades, std::vector<Arco> arcos,
                 std::string explicacion) {
  return {nombre, {}, ciudades, std::move(arcos), std::move(explicacion)};
}

class InicioInfactible : public testing::TestWithParam<CasoInicio> {};

TEST_P(InicioInfactible, DondeYPorQue) {
  const CasoInicio& c = GetParam();
  Tablero t;
  if (c.ciudades == 0) {
    prueba::ResolverPaginaPlanProd(t, prueba::RejillaPlanProd(c.periodos));
  } else {
    // A graph refused by the split into stages has no solved tableau to explain, so the graphs in
    // the table must all be valid.
    ASSERT_TRUE(
        prueba::ResolverPaginaDiligencia(t, prueba::RejillaDiligencia(c.ciudades, c.arcos)).Valido);
  }
  // The report ends with "f*1 -" exactly when there is something to explain.
  const std::vector<std::string> informe = prueba::LineasInforme(t);
  // Compares two truth values, so it fails both when a dash goes unexplained and when a feasible
  // start gets an explanation.
  EXPECT_EQ(informe.back() == "f*1\t-", !c.explicacion.empty());
  EXPECT_EQ(ExplicarInicioInfactible(t).Texto(), c.explicacion);
}

// A period is given as capacity, demand, storage and three costs. In capacidad_en_el_periodo_2 the
// first two periods can make 2 + 1 = 3 and need 1 + 3 = 4. In el_almacen_que_limita_es_anterior
// period 3 makes 1 of its 5, so 4 must come from period 1, which stores 2. A negative demand adds
// stock: -3 leaves 3 units where 2 fit. The limit itself is already too much: 999999990 + 9 =
// 999999999 is refused as an optimum.
INSTANTIATE_TEST_SUITE_P(
    Tabla, InicioInfactible,
    testing::Values(
        Plan("plan_factible", {{2, 1, 1, 3, 1, 1}, {1, 1, 0, 2, 2, 1}}, ""),
        Plan("capacidad_en_el_periodo_1", {{1, 2, 0, 0, 0, 0}},
             "En el período 1 no se puede cubrir la demanda: es 2 y solo se pueden producir 1."),
        Plan("capacidad_en_el_periodo_2",
             {{2, 1, 5, 0, 0, 0}, {1, 3, 0, 0, 0, 0}, {9, 0, 0, 0, 0, 0}},
             "En el período 2 no se puede cubrir la demanda: los períodos 1 a 2 piden 4 y solo se "
             "pueden producir 3."),
        // Storage is short too, but no storage would do.
        Plan("capacidad_antes_que_almacen", {{1, 0, 0, 0, 0, 0}, {1, 3, 0, 0, 0, 0}},
             "En el período 2 no se puede cubrir la demanda: los períodos 1 a 2 piden 3 y solo se "
             "pueden producir 2."),
        Plan("almacen_pequeno", {{5, 0, 1, 0, 0, 0}, {0, 3, 0, 0, 0, 0}},
             "En el período 2 no se puede cubrir la demanda: habría que traer 3 del período 1, y "
             "su almacén (Wn) solo guarda 1."),
        // Period 2 could store 9, but only what period 1 stored reaches it.
        Plan("el_almacen_que_limita_es_anterior",
             {{6, 0, 2, 0, 0, 0}, {0, 0, 9, 0, 0, 0}, {1, 5, 0, 0, 0, 0}},
             "En el período 3 no se puede cubrir la demanda: habría que traer 4 del período 1, y "
             "su almacén (Wn) solo guarda 2."),
        Plan("demanda_negativa_llena_el_almacen", {{0, -3, 2, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
             "En el período 1 sobra inventario: aun sin producir terminaría con 3 y el almacén "
             "(Wn) solo guarda 2."),
        Plan("demanda_negativa_en_el_ultimo_periodo", {{0, -1, 5, 0, 0, 0}},
             "En el período 1, el último, sobra inventario: aun sin producir terminaría con 1, y "
             "el plan debe terminar sin inventario."),
        Plan("coste_en_el_limite", {{1, 1, 0, 999999999, 0, 0}},
             "Todos los planes completos suman 999999999 o más, y ningún total así se toma como "
             "óptimo."),
        Grafo("ruta_factible", 4, {A(1, 2, "5"), A(1, 3, "1"), A(2, 4, "5")}, ""),
        Grafo("ruta_en_el_limite", 3, {A(1, 2, "999999999"), A(2, 3, "0")},
              "Todas las rutas completas suman 999999999 o más, y ningún total así se toma como "
              "óptimo."),
        // City 3 is a dead end; the only route that reaches city 4 is too long.
        Grafo("callejon_sin_salida_y_la_otra_ruta_en_el_limite", 4,
              {A(1, 2, "999999990"), A(1, 3, "1"), A(2, 4, "9")},
              "Todas las rutas completas suman 999999999 o más, y ningún total así se toma como "
              "óptimo.")),
    [](const testing::TestParamInfo<CasoInicio>& info) { return std::string(info.param.nombre); });

// Taking no items always fits and is worth 0, so a load has a feasible start even when every value
// is negative, as here. A tableau never filled must give an empty explanation too.
TEST(InicioInfactible, CargaNuncaLoEs) {
  Tablero t;
  prueba::ResolverPaginaCarga(t, prueba::RejillaCarga({{3, -5, 2}, {7, -1, 1}}), "10");
  EXPECT_TRUE(ExplicarInicioInfactible(t).Vacio());
  EXPECT_TRUE(ExplicarInicioInfactible(Tablero()).Vacio());
}

// A tableau of two stages: the start (state 0) leads by decision 0 to state 0
// and by decision 1 to state 1 of stage 2, whose decisions are all
// infeasible unless `final` leads somewhere with contribution `coste`.
Tablero DosEtapas(bool segunda, bool final, int64_t coste, Sentido sentido) {
  Tablero t;
  // Pairs of states and decisions: stage 1 has one state and two decisions, stage 2 two states and
  // one decision.
  const TamanoEtapa tamanos[] = {{1, 2}, {2, 1}};
  t.DimensionarEtapas(tamanos);
  for (int n : {1, 2}) {
    t.EstadosConsecutivos(n);
    t.DecisionesConsecutivas(n);
  }
  // Stage 2 is filled and its optima chosen before stage 1, because the totals of stage 1 build on
  // the best values of the stage after it.
  for (int r : {1, 2}) {
    t.FijarCelda(2, r, 1, final ? 0 : Tablero::kInfactible, final ? coste : 0);
  }
  t.SeleccionarOptimos(2, sentido);
  t.FijarCelda(1, 1, 1, 0, 0);
  // Without this decision state 1 of stage 2 still exists but is never reached from the start.
  t.FijarCelda(1, 1, 2, segunda ? 1 : Tablero::kInfactible, 0);
  t.SeleccionarOptimos(1, sentido);
  return t;
}

TEST(InicioInfactible, CualquierTableroPorSusEtapas) {
  EXPECT_EQ(ExplicarInicioInfactible(DosEtapas(true, false, 0, Sentido::Minimizar)).Texto(),
            "En la etapa 2 ninguno de los estados a los que se llega (0, 1) tiene una decisión "
            "factible.");
  // State 1 has no feasible decision either, but the start does not lead to it, so the message
  // names only state 0.
  EXPECT_EQ(
      ExplicarInicioInfactible(DosEtapas(false, false, 0, Sentido::Minimizar)).Texto(),
      "En la etapa 2 el único estado al que se llega, 0, no tiene ninguna decisión factible.");
  EXPECT_TRUE(ExplicarInicioInfactible(DosEtapas(true, true, 5, Sentido::Minimizar)).Vacio());
  // Every decision here leads somewhere, yet both plans total 0 + 999999999, which is the limit,
  // so the start still has no optimum.
  EXPECT_EQ(
      ExplicarInicioInfactible(DosEtapas(true, true, kCentinela, Sentido::Minimizar)).Texto(),
      "Todos los planes completos suman 999999999 o más, y ningún total así se toma como óptimo.");
  // When maximizing, the limit changes sign: both plans total -999999999, and the sentence says "o
  // menos" in place of "o más".
  Tablero maximo = DosEtapas(true, true, -kCentinela, Sentido::Maximizar);
  maximo.FijarModelo(&ProblemaCarga());
  EXPECT_EQ(ExplicarInicioInfactible(maximo).Texto(),
            "Todos los planes completos suman -999999999 o menos, y ningún total así se toma "
            "como óptimo.");
}

}  // namespace
}  // namespace kavro
