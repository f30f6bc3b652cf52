/*
 * Checks the text report of a solved tableau, mostly by comparing whole lines with tabs and all. A
 * test solves a small problem or fills the tableau by hand, writes the report into an Informe and
 * splits it into lines. The expected text runs from the last stage back to the first, each with a
 * table of states against decisions, and ends with f*1 and the optimal policies, one per line.
 * Later tests cover very large numbers of policies, a tableau and report used again, and the
 * memory the text takes.
 */
#include "engine/informe.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ayuda.h"
#include "engine/planprod.h"

namespace kavro {
namespace {

// Each inner vector is one period and must hold at least six texts, since all six are read
// unchecked. Cell indices start at 1, so the grid is made one larger both ways: period i fills
// column i + 1, rows 1 to 6.
RejillaSimple Produccion(const std::vector<std::vector<std::string>>& periodos) {
  RejillaSimple rejilla(7, static_cast<int>(periodos.size()) + 1);
  for (size_t i = 0; i < periodos.size(); ++i) {
    for (size_t j = 0; j < 6; ++j)
      rejilla.FijarCelda(static_cast<int>(j) + 1, static_cast<int>(i) + 1, periodos[i][j]);
  }
  return rejilla;
}

// The order matters: the data goes from the grid into the tableau, the tableau is solved in place,
// and only then can the report be read from it.
std::vector<std::string> ResolverProduccion(const RejillaSimple& rejilla) {
  Tablero tablero;
  LeerDatosPlanProd(tablero, rejilla);
  ResolverPlanProd(tablero);
  Informe informe;
  prueba::Informar(tablero, informe);
  return prueba::Lineas(informe);
}

// Traces one cost through both stages. In state 0 of stage 1, decision 1 costs 4 and leads to
// state 0 with f2 = 4, in all 8; decision 2 costs 6 and leads to state 1 with f2 = 0, in all 6. So
// f*1 is 6, and the policy line reads 2, then 0, the x*2 of state 1. An infeasible decision shows
// "-" in all four of its columns.
TEST(Informe, DosPeriodosLineaALinea) {
  const auto lineas = ResolverProduccion(
      Produccion({{"2", "1", "1", "3", "1", "1"}, {"1", "1", "0", "2", "2", "1"}}));
  const std::vector<std::string> esperado = {
      "N = 2",
      "x2\t0\t\t\t\t1\t\t\t",
      "e2\te3\tf3\tc2\tf2\te3\tf3\tc2\tf2\tf*2\tx*2",
      "0\t-\t-\t-\t-\t0\t0\t4\t4\t4\t1",
      "1\t0\t0\t0\t0\t-\t-\t-\t-\t0\t0",
      "N = 1",
      "x1\t0\t\t\t\t1\t\t\t\t2\t\t\t",
      "e1\te2\tf2\tc1\tf1\te2\tf2\tc1\tf1\te2\tf2\tc1\tf1\tf*1\tx*1",
      "0\t-\t-\t-\t-\t0\t4\t4\t8\t1\t0\t6\t6\t6\t2",
      "",
      "f*1\t6",
      "x*1\t2\t0",
  };
  EXPECT_EQ(lineas, esperado);
}

// The lines of a report that list a policy.
std::vector<std::string> LineasDePolitica(const std::vector<std::string>& lineas) {
  std::vector<std::string> politicas;
  for (const auto& l : lineas) {
    // The tab belongs to the prefix. The table headings also contain "x*1", but at their end, on
    // lines that begin with "e1".
    if (l.starts_with("x*1\t")) politicas.push_back(l);
  }
  return politicas;
}

// Stage 1 starts from the full load alone, so its table has the single row 5, while stage 2 lists
// every load from 0 to 5. One unit of the first item leaves 3, where f2 = 4, and 3 + 4 = 7 beats
// the 6 of taking two.
TEST(Informe, CargaImprimeSoloLaUltimaFilaDeLaEtapa1) {
  Tablero t;
  prueba::ResolverPaginaCarga(t, prueba::RejillaCarga({{2, 3, 2}, {3, 4, 1}}), "5");
  const std::vector<std::string> esperado = {
      "N = 2",
      "x2\t0\t\t\t\t1\t\t\t",
      "e2\te3\tf3\tc2\tf2\te3\tf3\tc2\tf2\tf*2\tx*2",
      "0\t0\t0\t0\t0\t-\t-\t-\t-\t0\t0",
      "1\t1\t0\t0\t0\t-\t-\t-\t-\t0\t0",
      "2\t2\t0\t0\t0\t-\t-\t-\t-\t0\t0",
      "3\t3\t0\t0\t0\t0\t0\t4\t4\t4\t1",
      "4\t4\t0\t0\t0\t1\t0\t4\t4\t4\t1",
      "5\t5\t0\t0\t0\t2\t0\t4\t4\t4\t1",
      "N = 1",
      "x1\t0\t\t\t\t1\t\t\t\t2\t\t\t",
      "e1\te2\tf2\tc1\tf1\te2\tf2\tc1\tf1\te2\tf2\tc1\tf1\tf*1\tx*1",
      "5\t5\t4\t0\t4\t3\t4\t3\t7\t1\t0\t6\t6\t7\t1",
      "",
      "f*1\t7",
      "x*1\t1\t1",
  };
  EXPECT_EQ(prueba::LineasInforme(t), esperado);
}

// Ties within one state share a cell, joined by a comma as in "0,1", yet each gives a policy line
// of its own.
TEST(Informe, UnaSolaEtapaConDosDecisionesOptimas) {
  Tablero t;
  prueba::ResolverPaginaCarga(t, prueba::RejillaCarga({{1, 0, 1}}), "1");
  const std::vector<std::string> esperado = {
      "N = 1",
      "x1\t0\t\t\t\t1\t\t\t",
      "e1\te2\tf2\tc1\tf1\te2\tf2\tc1\tf1\tf*1\tx*1",
      "1\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0,1",
      "",
      "f*1\t0",
      "x*1\t0",
      "x*1\t1",
  };
  EXPECT_EQ(prueba::LineasInforme(t), esperado);
}

TEST(Informe, TablaHechaAMano) {
  // Stage 2: state 0 with a negative total, state 1 without a feasible
  // decision (its entries hold values that must not show). Stage 1: six
  // decisions, the best total 2 in columns 0, 2 and 5, all leading to state 0.
  Tablero t;
  // Sizes are rows, then columns: one state with six decisions in stage 1, two states with one
  // decision in stage 2.
  const std::vector<TamanoEtapa> tamanos = {{1, 6}, {2, 1}};
  t.DimensionarEtapas(tamanos);
  t.FijarEstadoFila(2, 1, 0);
  t.FijarEstadoFila(2, 2, 1);
  t.FijarDecisionColumna(2, 1, 9);
  t.FijarCelda(2, 1, 1, 4, -3);
  t.FijarCelda(2, 2, 1, Tablero::kInfactible, 77);
  // Stage 2 goes first because the totals of stage 1 add its optimum: with f2 = -3, a contribution
  // of 5 gives 2 and one of -8 gives -11.
  t.SeleccionarOptimos(2, Sentido::Maximizar);
  t.FijarEstadoFila(1, 1, 6);
  const int64_t contribucion[] = {5, 1, 5, 0, -8, 5};
  for (int c = 1; c <= 6; ++c) {
    t.FijarDecisionColumna(1, c, c - 1);
    // Every decision is first sent to state 0; the fourth column is then overwritten to lead to
    // state 1.
    t.FijarCelda(1, 1, c, 0, contribucion[c - 1]);
  }
  // State 1 of stage 2 has no feasible decision: the decision into it shows
  // its state and its contribution of 42, which never counts, and "-" for
  // f2 and f1.
  t.FijarCelda(1, 1, 4, 1, 42);
  t.SeleccionarOptimos(1, Sentido::Maximizar);

  const std::vector<std::string> esperado = {
      "N = 2",
      "x2\t9\t\t\t",
      "e2\te3\tf3\tc2\tf2\tf*2\tx*2",
      "0\t4\t0\t-3\t-3\t-3\t9",
      "1\t-\t-\t-\t-\t-\t-",
      "N = 1",
      "x1\t0\t\t\t\t1\t\t\t\t2\t\t\t\t3\t\t\t\t4\t\t\t\t5\t\t\t",
      "e1\te2\tf2\tc1\tf1\te2\tf2\tc1\tf1\te2\tf2\tc1\tf1\te2\tf2\tc1\tf1\te2\tf2\tc1\tf1"
      "\te2\tf2\tc1\tf1\tf*1\tx*1",
      "6\t0\t-3\t5\t2\t0\t-3\t1\t-2\t0\t-3\t5\t2\t1\t-\t42\t-\t0\t-3\t-8\t-11\t0\t-3\t5\t2\t2"
      "\t0,2,5",
      "",
      "f*1\t2",
      "x*1\t0\t9",
      "x*1\t2\t9",
      "x*1\t5\t9",
  };
  EXPECT_EQ(prueba::LineasInforme(t), esperado);
}

// With no decision columns the state still gets its row, with "-" for f* and x*. The report then
// ends at f*1, without any policy line.
TEST(Informe, EtapaSinColumnasDeDecision) {
  Tablero t;
  const TamanoEtapa tamano{1, 0};
  t.DimensionarEtapas(std::span(&tamano, 1));
  t.FijarEstadoFila(1, 1, 5);
  t.SeleccionarOptimos(1, Sentido::Minimizar);
  EXPECT_EQ(prueba::LineasInforme(t),
            (std::vector<std::string>{"N = 1", "x1", "e1\tf*1\tx*1", "5\t-\t-", "", "f*1\t-"}));
}

// Infeasible decisions keep their columns, filled with "-". As the initial state has no optimum,
// f*1 is "-" and no policy follows.
TEST(Informe, SinDecisionFactibleEnElEstadoInicial) {
  const auto lineas = ResolverProduccion(Produccion({{"1", "2", "0", "0", "0", "0"}}));
  const std::vector<std::string> esperado = {
      "N = 1",
      "x1\t0\t\t\t\t1\t\t\t",
      "e1\te2\tf2\tc1\tf1\te2\tf2\tc1\tf1\tf*1\tx*1",
      "0\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-",
      "",
      "f*1\t-",
  };
  EXPECT_EQ(lineas, esperado);
}

TEST(Informe, EmpatesEnElOrdenDeLaTraza) {
  const auto lineas = ResolverProduccion(Produccion({{"1", "0", "1", "0", "0", "0"},
                                                     {"1", "0", "1", "0", "0", "0"},
                                                     {"1", "1", "0", "0", "0", "0"}}));
  // The order is not lexicographic. The optimal decisions of stage 1 come first, as the seeds 0
  // and 1; a tie met while completing a policy is added behind those already waiting, so 0 1 0
  // comes after 1 0 0.
  EXPECT_EQ(LineasDePolitica(lineas),
            (std::vector<std::string>{"x*1\t0\t0\t1", "x*1\t1\t0\t0", "x*1\t0\t1\t0"}));
  // Fourth from the end, since the three policies are the last lines.
  EXPECT_EQ(lineas[lineas.size() - 4], "f*1\t0");

  // Three optimal decisions met on the way become new policies in their order.
  Tablero t;
  // Seeds 0 and 1 come first. Completing the first keeps 0 and adds 0 1 and 0 2; completing the
  // second keeps 0 and adds 1 1, as only one unit of load is left there.
  prueba::ResolverPaginaCarga(t, prueba::RejillaCarga({{1, 0, 1}, {1, 0, 2}}), "2");
  EXPECT_EQ(
      LineasDePolitica(prueba::LineasInforme(t)),
      (std::vector<std::string>{"x*1\t0\t0", "x*1\t1\t0", "x*1\t0\t1", "x*1\t0\t2", "x*1\t1\t1"}));
}

// n items of value 0, weight 1 and MaxN 1 with a maximum load of n: every
// one of the 2^n choices is optimal.
Tablero& Explosion(Tablero& t, int n) {
  // A load of n lets all the items in together, so no choice is ruled out by weight, and with
  // value 0 every total ties at 0.
  prueba::ResolverPaginaCarga(
      t, prueba::RejillaCarga(std::vector<std::vector<int64_t>>(static_cast<size_t>(n), {1, 0, 1})),
      std::to_string(n));
  return t;
}

TEST(Informe, DiezMilPoliticasYElTotalExacto) {
  rusage antes{}, despues{};
  getrusage(RUSAGE_SELF, &antes);
  const auto inicio = std::chrono::steady_clock::now();
  Tablero t;
  Informe informe;
  // Explosion solves inside the measured span, so the time and memory limits cover solving and
  // tracing as well as writing the report.
  prueba::Informar(Explosion(t, 30), informe);
  const double segundos =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  // Read before the report is split into lines, so the copies the test itself makes do not count.
  // ru_maxrss is a peak that never falls: the difference is only what goes beyond the peak reached
  // earlier.
  getrusage(RUSAGE_SELF, &despues);
  EXPECT_LT(segundos, 2.0);
  // Neither the 2^30 policies nor their trace are ever held: the peak grows
  // by far less than 100 MB and the report stays under 1 MB.
  EXPECT_LT(despues.ru_maxrss - antes.ru_maxrss, 100 * 1024);  // kilobytes
  // A policy line takes 3 + 30 * 2 + 1 = 64 bytes, so 10000 of them need 640,000 and the rest is
  // left for the tables.
  EXPECT_LT(informe.Texto().size(), 1000000u);

  const std::vector<std::string> lineas = prueba::Lineas(informe);
  const std::vector<std::string> politicas = LineasDePolitica(lineas);
  ASSERT_EQ(politicas.size(), 10000u);
  // A set drops repeats, so an equal size proves that no policy is listed twice.
  EXPECT_EQ(std::set<std::string>(politicas.begin(), politicas.end()).size(), 10000u);
  EXPECT_EQ(lineas.back(), "Hay 1073741824 políticas óptimas; se muestran las primeras 10000");
  EXPECT_EQ(lineas[lineas.size() - 2], politicas.back());
  // Trace order: all zeros first, then the second seed, then the first
  // alternative met while completing the first policy.
  std::string ceros, uno;
  // A policy has 30 decisions: the seed and these 29 zeros. Below, substr(2) drops one "\t0" to
  // make room for the 1 in second place.
  for (int k = 0; k < 29; ++k) ceros += "\t0";
  EXPECT_EQ(politicas[0], "x*1\t0" + ceros);
  EXPECT_EQ(politicas[1], "x*1\t1" + ceros);
  EXPECT_EQ(politicas[2], "x*1\t0\t1" + ceros.substr(2));
}

// The count is 2^70, beyond what 64 bits hold, and must still be printed to the last digit.
TEST(Informe, UnTotalDePoliticasDeMasDe64Bits) {
  Tablero t;
  const std::vector<std::string> lineas = prueba::LineasInforme(Explosion(t, 70));
  EXPECT_EQ(LineasDePolitica(lineas).size(), 10000u);
  EXPECT_EQ(lineas.back(),
            "Hay 1180591620717411303424 políticas óptimas; se muestran las primeras 10000");
}

TEST(Informe, OtroInformeReemplazaTodoElAnterior) {
  Tablero grande, pequeno;
  Informe informe;
  prueba::Informar(Explosion(grande, 30), informe);
  ASSERT_GT(informe.NumLineas(), 10000u);

  prueba::ResolverPaginaCarga(pequeno, prueba::RejillaCarga({{1, 0, 1}}), "1");
  prueba::Informar(pequeno, informe);
  const std::vector<std::string> esperado = prueba::LineasInforme(pequeno);
  EXPECT_EQ(prueba::Lineas(informe), esperado);
  // Every line ends in a newline, the last one and the empty one before f*1 included.
  std::string texto;
  for (const auto& l : esperado) texto += l + "\n";
  EXPECT_EQ(informe.Texto(), texto);
  EXPECT_EQ(informe.NumLineas(), esperado.size());
}

// A page solves again and again on its own tableau and report: whatever it
// held before, the report is the one a first solve gives.
struct CasoReutilizado {
  const char* nombre;
  std::function<void(Tablero&)> antes;
  std::function<void(Tablero&)> despues;

  // GoogleTest finds this by argument-dependent lookup and prints the case by name instead of
  // dumping its bytes.
  friend void PrintTo(const CasoReutilizado& c, std::ostream* os) { *os << c.nombre; }
};

std::function<void(Tablero&)> Carga(std::vector<std::vector<int64_t>> items, std::string carga) {
  // Captures copies, because the parameters are gone by the time a test calls the function.
  return [=](Tablero& t) { prueba::ResolverPaginaCarga(t, prueba::RejillaCarga(items), carga); };
}
std::function<void(Tablero&)> PlanProd(std::vector<std::vector<int64_t>> periodos) {
  return [=](Tablero& t) { prueba::ResolverPaginaPlanProd(t, prueba::RejillaPlanProd(periodos)); };
}
std::function<void(Tablero&)> Diligencia(int ciudades, std::vector<prueba::Arco> arcos) {
  return [=](Tablero& t) {
    prueba::ResolverPaginaDiligencia(t, prueba::RejillaDiligencia(ciudades, arcos));
  };
}

class Reutilizado : public testing::TestWithParam<CasoReutilizado> {};

// The reference comes from a fresh tableau and report. The other pair goes through `antes` first,
// report included, and is not cleared before `despues`, so any leftover row, heading or line would
// make the texts differ.
TEST_P(Reutilizado, DaElInformeDeUnaPrimeraResolucion) {
  const CasoReutilizado& c = GetParam();
  Tablero nuevo;
  Informe primero;
  c.despues(nuevo);
  prueba::Informar(nuevo, primero);

  Tablero t;
  Informe informe;
  c.antes(t);
  prueba::Informar(t, informe);
  c.despues(t);
  prueba::Informar(t, informe);
  EXPECT_EQ(informe.Texto(), primero.Texto());
  EXPECT_EQ(informe.NumLineas(), primero.NumLineas());
}

std::vector<prueba::Arco> SeisCiudades() {
  return {{1, 2, "2"}, {1, 3, "4"}, {2, 4, "7"}, {2, 5, "4"},
          {3, 4, "3"}, {3, 5, "2"}, {4, 6, "1"}, {5, 6, "4"}};
}

// The pairs go from large to small and back, and between kinds of problem in both directions,
// since each change can leave different remains. In the fourth case city 3 has no arc out.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Reutilizado,
    testing::Values(
        CasoReutilizado{"carga_grande_y_luego_pequena",
                        Carga({{1, 5, 99}, {2, 7, 50}, {3, -4, 9}}, "900"),
                        Carga({{2, 3, 2}, {3, 4, 1}}, "5")},
        CasoReutilizado{"carga_pequena_y_luego_grande", Carga({{2, 3, 2}, {3, 4, 1}}, "5"),
                        Carga({{1, 5, 99}, {2, 7, 50}, {3, -4, 9}}, "900")},
        CasoReutilizado{"produccion_con_empates_y_luego_sin_plan",
                        PlanProd({{1, 0, 1, 0, 0, 0}, {1, 0, 1, 0, 0, 0}, {1, 1, 0, 0, 0, 0}}),
                        PlanProd({{3, 0, 2, 1, 1, 1}, {0, 2, 0, 5, 5, 5}})},
        CasoReutilizado{"diligencia_y_luego_otra_con_callejon", Diligencia(6, SeisCiudades()),
                        Diligencia(4, {{1, 2, "5"}, {1, 3, "1"}, {2, 4, "5"}})},
        // The cities written one by one must not linger as a header of the
        // stages that follow.
        CasoReutilizado{"diligencia_y_luego_carga", Diligencia(6, SeisCiudades()),
                        Carga({{1, 2, 3}, {2, 3, 1}}, "4")},
        CasoReutilizado{"carga_y_luego_diligencia", Carga({{1, 0, 3}, {1, 0, 3}}, "6"),
                        Diligencia(6, SeisCiudades())}),
    [](const testing::TestParamInfo<CasoReutilizado>& info) {
      // GoogleTest accepts only letters, digits and underscores here, and each name must be unique
      // within the suite.
      return std::string(info.param.nombre);
    });

// The text is reserved once, before writing: the reservation holds the whole
// text with little to spare, and a report written again, or a smaller one,
// reuses it.
TEST(Informe, ElTextoSeReservaUnaVez) {
  // 10 items of weight 1000..1009, MaxN 9, maximum load 9999: the largest
  // problem accepted, 1,000,000 cells.
  std::vector<std::vector<int64_t>> items;
  for (int i = 1; i <= 10; ++i) items.push_back({999 + i, i, 9});
  Tablero t;
  prueba::ResolverPaginaCarga(t, prueba::RejillaCarga(items), "9999");
  // 10 stages of 10,000 loads (0 to 9999) and 10 decisions (0 to 9) make the 1,000,000 cells.
  ASSERT_EQ(t.NumCeldas(), 1000000u);

  Informe informe;
  prueba::Informar(t, informe);
  const std::string_view texto = informe.Texto();
  EXPECT_LE(texto.size(), informe.BytesReservados());
  // The slack allowed is a quarter of the text plus one large page.
  EXPECT_LE(informe.BytesReservados(),
            texto.size() + texto.size() / 4 + BloqueGrande::kPaginaGrande);
  // `texto` is only a view of the report's buffer, which the next report writes over; comparing
  // needs a copy of its own.
  const std::string copia(texto);
  const char* datos = texto.data();

  prueba::Informar(t, informe);
  // The same address shows that the buffer was reused and not allocated anew.
  EXPECT_EQ(informe.Texto().data(), datos);
  EXPECT_EQ(informe.Texto(), copia);

  Tablero pequeno;
  prueba::ResolverPaginaCarga(pequeno, prueba::RejillaCarga({{2, 3, 2}, {3, 4, 1}}), "5");
  prueba::Informar(pequeno, informe);
  EXPECT_EQ(informe.Texto().data(), datos);
  EXPECT_EQ(prueba::Lineas(informe), prueba::LineasInforme(pequeno));
}

}  // namespace
}  // namespace kavro
