/*
 * Solves small worked problems of three kinds (loading, stagecoach and production planning) and
 * compares the texts built from them, in Spanish and English, with literals worked out by hand. An
 * example fills a blank tableau, the policies are traced from that solved tableau, and the answer
 * is then read from both together, so the order solve, trace, answer matters. The model texts need
 * less: the problem kind writes them with the tableau's numbers, or in general letters when it
 * gets a null tableau. Two parameterized suites hold the literals, and separate tests cover ties,
 * mismatched arguments, the base-class defaults, long problems and the legend.
 */
#include "engine/modelo.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ejemplos.h"
#include "engine/problema.h"

namespace kavro {
namespace {

using prueba::Resolver;

// ---- The answer of the worked examples, written out by hand -----------------

struct CasoRespuesta {
  // Becomes the suffix of the generated test's name, so it must be unique within the suite and use
  // only letters, digits and underscores.
  const char* nombre;
  // Only the address is kept when the suite is registered; the example is solved when the test
  // body calls it, on a tableau of its own.
  const Resolver* resolver;
  Idioma idioma;
  // Filled by position in the table below: title, summary sentence, column headings, rows, totals
  // row. Cells are text, so "5" and "5.0" would differ.
  TablaRespuesta esperada;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the type. A failure then shows the case's name instead of a dump of the struct's bytes.
void PrintTo(const CasoRespuesta& c, std::ostream* os) { *os << c.nombre; }

class RespuestaEjemplo : public testing::TestWithParam<CasoRespuesta> {};

// Expects the example to have exactly one optimal policy, because the literals describe a single
// plan; a tie would leave it open which plan index 0 means.
TEST_P(RespuestaEjemplo, DiceLaUnicaPoliticaOptimaEnLosTerminosDelProblema) {
  const CasoRespuesta& c = GetParam();
  Tablero t;
  (*c.resolver)(t);
  Politicas politicas;
  politicas.Trazar(t);
  // An assertion that stops the test, since policy 0 is read next and would not exist if nothing
  // had been traced.
  ASSERT_EQ(politicas.Num(), 1u);

  // Policy indices start at 0 while the titles count from 1: index 0 is "Política 1" or "Policy
  // 1".
  const TablaRespuesta r = RespuestaPolitica(t, politicas, 0, c.idioma);
  EXPECT_EQ(r.Titulo, c.esperada.Titulo);
  EXPECT_EQ(r.Resumen, c.esperada.Resumen);
  EXPECT_EQ(r.Cabeceras, c.esperada.Cabeceras);
  EXPECT_EQ(r.Filas, c.esperada.Filas);
  EXPECT_EQ(r.Total, c.esperada.Total);
}

// The cases come in pairs with the same numbers, one per language, so a figure that changes with
// the language fails one of the two. The totals row leaves blank a column that is not summed:
// copies in the loading problem, closing stock in production. In production the costs 6 and 0 add
// up to 6, and the units 2 and 0 to 2.
INSTANTIATE_TEST_SUITE_P(
    Ejemplos, RespuestaEjemplo,
    testing::Values(
        // One copy of each item: weight 2 + 3, value 3 + 4.
        CasoRespuesta{"mochila_es",
                      &prueba::kMochila,
                      Idioma::Es,
                      {"Política 1",
                       "Se carga el artículo 1 × 1 y el artículo 2 × 1: peso total 5 de una carga "
                       "máxima de 5; valor total 7.",
                       {"Artículo", "Unidades", "Peso", "Valor"},
                       {{"1", "1", "2", "3"}, {"2", "1", "3", "4"}},
                       {"Total", "", "5", "7"}}},
        CasoRespuesta{"mochila_en",
                      &prueba::kMochila,
                      Idioma::En,
                      {"Policy 1",
                       "Load item 1 × 1 and item 2 × 1: total weight 5 of a maximum load of 5; "
                       "total value 7.",
                       {"Item", "Copies", "Weight", "Value"},
                       {{"1", "1", "2", "3"}, {"2", "1", "3", "4"}},
                       {"Total", "", "5", "7"}}},
        // 1 -> 3 -> 4 -> 6 is 4 + 3 + 1; every other route is 10.
        CasoRespuesta{"diligencia_es",
                      &prueba::kDiligencia,
                      Idioma::Es,
                      {"Política 1",
                       "Ruta: 1 → 3 → 4 → 6; longitud 8.",
                       {"Etapa", "Tramo", "Distancia"},
                       {{"1", "1 → 3", "4"}, {"2", "3 → 4", "3"}, {"3", "4 → 6", "1"}},
                       {"Total", "", "8"}}},
        CasoRespuesta{"diligencia_en",
                      &prueba::kDiligencia,
                      Idioma::En,
                      {"Policy 1",
                       "Route: 1 → 3 → 4 → 6; length 8.",
                       {"Stage", "Leg", "Distance"},
                       {{"1", "1 → 3", "4"}, {"2", "3 → 4", "3"}, {"3", "4 → 6", "1"}},
                       {"Total", "", "8"}}},
        // Both units in period 1: setup 3 + 2 units at 1 + 1 unit held at 1;
        // period 2 produces nothing and ends empty.
        CasoRespuesta{"produccion_es",
                      &prueba::kProduccion,
                      Idioma::Es,
                      {"Política 1",
                       "Producir 2 en el periodo 1 y 0 en el periodo 2; coste total 6.",
                       {"Periodo", "Producción", "Inventario final", "Coste"},
                       {{"1", "2", "1", "6"}, {"2", "0", "0", "0"}},
                       {"Total", "2", "", "6"}}},
        CasoRespuesta{"produccion_en",
                      &prueba::kProduccion,
                      Idioma::En,
                      {"Policy 1",
                       "Produce 2 in period 1 and 0 in period 2; total cost 6.",
                       {"Period", "Production", "Closing stock", "Cost"},
                       {{"1", "2", "1", "6"}, {"2", "0", "0", "0"}},
                       {"Total", "2", "", "6"}}}),
    [](const testing::TestParamInfo<CasoRespuesta>& i) { return std::string(i.param.nombre); });

TEST(Respuesta, CadaPoliticaEmpatadaDiceSuPropioPlan) {
  // Two items of weight 1 and value 1, one copy each, a load of 1: either
  // item alone is optimal.
  Tablero t;
  // An item is written as weight, value and maximum copies, and the load is given as text. With a
  // load of 1, taking both items would weigh 2, so the optimum is 1 and two policies reach it.
  prueba::Carga({{1, 1, 1}, {1, 1, 1}}, "1")(t);
  Politicas politicas;
  politicas.Trazar(t);
  ASSERT_EQ(politicas.Num(), 2u);
  // A set, because the order in which tied policies are traced is not part of what is checked. It
  // also catches a repeated plan: two equal ones would collapse into one element and the
  // comparison below would fail.
  std::set<std::vector<std::vector<std::string>>> planes;
  for (size_t i = 0; i < 2; ++i) {
    const TablaRespuesta r = RespuestaPolitica(t, politicas, i, Idioma::Es);
    EXPECT_EQ(r.Titulo, "Política " + std::to_string(i + 1));
    EXPECT_EQ(r.Total, (std::vector<std::string>{"Total", "", "1", "1"}));
    planes.insert(r.Filas);
  }
  // A row reads item, copies, weight, value. The item that is left out has no row, so both plans
  // have a single row and differ only in its first cell.
  EXPECT_EQ(planes, (std::set<std::vector<std::vector<std::string>>>{{{"1", "1", "1", "1"}},
                                                                     {{"2", "1", "1", "1"}}}));
}

// An answer with no column headings is how a request that cannot be met is recognised. Three
// mismatches are tried: policies traced from another tableau, an index past the last policy, and
// an empty tableau with no policies.
TEST(Respuesta, NadaParaUnaPoliticaQueNoEsDelTablero) {
  Tablero diligencia, produccion;
  prueba::kDiligencia(diligencia);
  prueba::kProduccion(produccion);
  Politicas politicas;
  politicas.Trazar(diligencia);
  // Three stages traced, two solved: reading them would leave the tableau.
  EXPECT_TRUE(RespuestaPolitica(produccion, politicas, 0, Idioma::Es).Cabeceras.empty());
  // The tableau is the right one here, but this example has a single optimal policy, so index 1 is
  // one past the end.
  EXPECT_TRUE(RespuestaPolitica(diligencia, politicas, 1, Idioma::Es).Cabeceras.empty());
  EXPECT_TRUE(RespuestaPolitica(Tablero(), Politicas(), 0, Idioma::Es).Cabeceras.empty());
}

// A kind that writes neither its model nor its answer (as the tests' fourth
// kind) gets them in the stage tables' letters: the base versions, called
// on the loading problem.
TEST(Respuesta, PorDefectoCadaEtapaYLaSumaDeSusContribuciones) {
  Tablero t;
  prueba::kMochila(t);
  Politicas politicas;
  politicas.Trazar(t);
  ASSERT_EQ(politicas.Num(), 1u);
  // The base version takes the path itself, one step per stage, instead of the set of policies and
  // an index.
  const std::vector<Paso> camino = politicas.Camino(t, 0);
  // The qualified name turns off virtual dispatch, so the base class body runs even though the
  // loading problem has its own. The rows follow the state: it starts at 5, one copy of weight 2
  // leaves 3, and the contributions 3 and 4 add up to 7.
  const TablaRespuesta r = ProblemaCarga().Problema::Responder(t, camino, Idioma::En);
  EXPECT_EQ(r.Cabeceras, (std::vector<std::string>{"Stage", "State", "Decision", "Contribution"}));
  EXPECT_EQ(r.Filas,
            (std::vector<std::vector<std::string>>{{"1", "5", "1", "3"}, {"2", "3", "1", "4"}}));
  EXPECT_EQ(r.Total, (std::vector<std::string>{"Total", "", "", "7"}));

  // The solved tableau is passed on purpose: even with numbers at hand, the base version lists
  // nothing per stage.
  const TextoModelo m = ProblemaCarga().Problema::Modelo(Idioma::Es, &t);
  EXPECT_EQ(m.Titulo, "Carga");
  EXPECT_EQ(m.Recurrencia.texto,
            "fₙ(eₙ, xₙ) = cₙ + f*ₙ₊₁(eₙ₊₁);  f*ₙ(eₙ) = max sobre xₙ de fₙ(eₙ, xₙ)");
  EXPECT_TRUE(m.PorEtapa.empty());
  // A minimising kind, to see that the base text takes its "max" or "min" from the problem's
  // objective, and that a null tableau is accepted.
  EXPECT_EQ(ProblemaPlanProd().Problema::Modelo(Idioma::En, nullptr).Recurrencia.texto,
            "fₙ(eₙ, xₙ) = cₙ + f*ₙ₊₁(eₙ₊₁);  f*ₙ(eₙ) = min over xₙ of fₙ(eₙ, xₙ)");
}

// ---- The model of each kind, with the worked examples' numbers --------------

struct CasoModelo {
  const char* nombre;
  // Must be of the same kind as the example beside it: the model is asked of this object, but its
  // numbers come from the tableau the example fills.
  const Problema* problema;
  const Resolver* ejemplo;
  Idioma idioma;
  std::string titulo;
  // Only the column names are compared, in order; their meanings are just required not to be
  // empty.
  std::vector<std::string> columnas;
  std::string contribucion;
  std::string transicion;
  std::string frontera;  // with the example's numbers
  std::vector<std::string> porEtapa;
};

void PrintTo(const CasoModelo& c, std::ostream* os) { *os << c.nombre; }

class ModeloTipo : public testing::TestWithParam<CasoModelo> {};

// Braces of a LaTeX formula, its escaped braces apart, close in order.
bool LlavesEquilibradas(const std::string& latex) {
  int abiertas = 0;
  for (size_t i = 0; i < latex.size(); ++i) {
    // Skips the backslash and the character after it, so "\{" is not counted, and in "\\{" the
    // brace still is. A backslash at the very end moves the index to the length and ends the loop.
    if (latex[i] == '\\') {
      ++i;
      continue;
    }
    if (latex[i] == '{') ++abiertas;
    // Going below zero fails at once; without this, "}{" would end at zero and pass as balanced.
    if (latex[i] == '}' && --abiertas < 0) return false;
  }
  return abiertas == 0;
}

bool Ascii(const std::string& s) {
  for (const char c : s) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative and never reach
    // the limit. A subscript such as ₙ is made of such bytes in UTF-8, so one left in a formula is
    // found.
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Checks the model twice: with the solved example, where the boundary and the stages carry
// numbers, and without a tableau, where the contribution must stay identical while the boundary
// changes.
TEST_P(ModeloTipo, NombraSusDatosYSuRecurrenciaConSusNumeros) {
  const CasoModelo& c = GetParam();
  Tablero t;
  (*c.ejemplo)(t);
  const TextoModelo m = c.problema->Modelo(c.idioma, &t);
  EXPECT_EQ(m.Titulo, c.titulo);
  std::vector<std::string> columnas;
  for (const ColumnaModelo& col : m.Columnas) {
    columnas.push_back(col.nombre);
    EXPECT_FALSE(col.significado.empty()) << col.nombre;
  }
  EXPECT_EQ(columnas, c.columnas);
  EXPECT_EQ(m.Contribucion.texto, c.contribucion);
  EXPECT_EQ(m.Transicion.texto, c.transicion);
  // The expected text is built from the kind's objective instead of being repeated in each case,
  // so this checks that the model uses the shared recurrence in the requested language.
  EXPECT_EQ(m.Recurrencia.texto, Recurrencia(c.problema->Objetivo()).texto.En(c.idioma));
  EXPECT_EQ(m.Frontera.texto, c.frontera);
  EXPECT_EQ(m.PorEtapa, c.porEtapa);
  // Holds in both directions: a kind with a maximum load must describe it, and one without must
  // leave it empty.
  EXPECT_EQ(m.CargaMaxima.empty(), !c.problema->ConCargaMaxima());
  for (const std::string* texto : {&m.Fila, &m.Objetivo, &m.Etapas, &m.Estados, &m.Decisiones}) {
    EXPECT_FALSE(texto->empty());
  }
  // pdflatex reads the formulas as they are: ASCII, and braces that close.
  for (const Formula* f : {&m.Contribucion, &m.Transicion, &m.Recurrencia, &m.Frontera}) {
    EXPECT_TRUE(Ascii(f->latex)) << f->latex;
    EXPECT_TRUE(LlavesEquilibradas(f->latex)) << f->latex;
  }
  // Without numbers, the general model: the same letters, nothing per stage.
  const TextoModelo general = c.problema->Modelo(c.idioma, nullptr);
  EXPECT_EQ(general.Contribucion.texto, c.contribucion);
  EXPECT_TRUE(general.PorEtapa.empty());
  EXPECT_NE(general.Frontera.texto, c.frontera);
}

// The literals can be traced from the data. Period 1 of production, (2, 1, 1, 3, 1, 1), gives x₁ ≤
// 2 from P, − 1 from D, e₂ ≤ 1 from W, 3·[x₁ > 0] from M, 1·x₁ from V and 1·e₂ from A. The
// boundary's index is one more than the number of stages: f*₃ for N = 2, f*₄ for S = 3.
INSTANTIATE_TEST_SUITE_P(
    Tipos, ModeloTipo,
    testing::Values(
        // W = 5; items (2, 3, 2) and (3, 4, 1).
        CasoModelo{"carga_es",
                   &ProblemaCarga(),
                   &prueba::kMochila,
                   Idioma::Es,
                   "Problema de carga",
                   {"Peso", "Valor", "MaxN"},
                   "cₙ = Valorₙ·xₙ, el valor de lo que se carga",
                   "eₙ₊₁ = eₙ − Pesoₙ·xₙ, factible cuando eₙ₊₁ ≥ 0",
                   "f*₃(e₃) = 0 tras el último artículo (N = 2); el óptimo del problema es f*₁(5)",
                   {"n = 1: c₁ = 3·x₁,  e₂ = e₁ − 2·x₁,  0 ≤ x₁ ≤ 2",
                    "n = 2: c₂ = 4·x₂,  e₃ = e₂ − 3·x₂,  0 ≤ x₂ ≤ 1"}},
        CasoModelo{"carga_en",
                   &ProblemaCarga(),
                   &prueba::kMochila,
                   Idioma::En,
                   "Loading problem",
                   {"Weight", "Value", "MaxN"},
                   "cₙ = Valueₙ·xₙ, the value of what is loaded",
                   "eₙ₊₁ = eₙ − Weightₙ·xₙ, feasible when eₙ₊₁ ≥ 0",
                   "f*₃(e₃) = 0 after the last item (N = 2); the problem's optimum is f*₁(5)",
                   {"n = 1: c₁ = 3·x₁,  e₂ = e₁ − 2·x₁,  0 ≤ x₁ ≤ 2",
                    "n = 2: c₂ = 4·x₂,  e₃ = e₂ − 3·x₂,  0 ≤ x₂ ≤ 1"}},
        // Six cities in S = 3 stages: {1}, {2, 3}, {4, 5}, then 6.
        CasoModelo{"diligencia_es",
                   &ProblemaDiligencia(),
                   &prueba::kDiligencia,
                   Idioma::Es,
                   "Problema de la diligencia",
                   {"d(i, j)"},
                   "cₙ = d(eₙ, xₙ), la distancia de la ciudad eₙ a la ciudad xₙ",
                   "eₙ₊₁ = xₙ: el tramo siguiente empieza donde acaba este",
                   "f*₄(6) = 0 tras la última etapa (S = 3), que llega a la ciudad 6; el óptimo "
                   "del problema es f*₁(1)",
                   {"n = 1: e₁ = 1,  x₁ ∈ {2, 3},  c₁ = d(e₁, x₁): d(1, 2) = 2, d(1, 3) = 4",
                    "n = 2: e₂ ∈ {2, 3},  x₂ ∈ {4, 5},  c₂ = d(e₂, x₂): d(2, 4) = 7, d(2, 5) = 4, "
                    "d(3, 4) = 3, d(3, 5) = 2",
                    "n = 3: e₃ ∈ {4, 5},  x₃ ∈ {6},  c₃ = d(e₃, x₃): d(4, 6) = 1, d(5, 6) = 4"}},
        CasoModelo{"diligencia_en",
                   &ProblemaDiligencia(),
                   &prueba::kDiligencia,
                   Idioma::En,
                   "Stagecoach problem",
                   {"d(i, j)"},
                   "cₙ = d(eₙ, xₙ), the distance from city eₙ to city xₙ",
                   "eₙ₊₁ = xₙ: the next leg starts where this one ends",
                   "f*₄(6) = 0 after the last stage (S = 3), which reaches city 6; the problem's "
                   "optimum is f*₁(1)",
                   {"n = 1: e₁ = 1,  x₁ ∈ {2, 3},  c₁ = d(e₁, x₁): d(1, 2) = 2, d(1, 3) = 4",
                    "n = 2: e₂ ∈ {2, 3},  x₂ ∈ {4, 5},  c₂ = d(e₂, x₂): d(2, 4) = 7, d(2, 5) = 4, "
                    "d(3, 4) = 3, d(3, 5) = 2",
                    "n = 3: e₃ ∈ {4, 5},  x₃ ∈ {6},  c₃ = d(e₃, x₃): d(4, 6) = 1, d(5, 6) = 4"}},
        // Periods (P, D, W, M, V, A) = (2, 1, 1, 3, 1, 1) and (1, 1, 0, 2, 2, 1).
        CasoModelo{"planprod_es",
                   &ProblemaPlanProd(),
                   &prueba::kProduccion,
                   Idioma::Es,
                   "Problema de planificación de la producción",
                   {"Pn", "Dn", "Wn", "Mn", "Vn", "An"},
                   "cₙ = Mₙ·[xₙ > 0] + Vₙ·xₙ + Aₙ·eₙ₊₁: la preparación si se produce, la "
                   "producción y el almacén",
                   "eₙ₊₁ = eₙ + xₙ − Dₙ, factible cuando 0 ≤ eₙ₊₁ ≤ Wₙ (eₙ₊₁ = 0 en el último "
                   "periodo)",
                   "f*₃(0) = 0 tras el último periodo (N = 2); el óptimo del problema es f*₁(0)",
                   {"n = 1: c₁ = 3·[x₁ > 0] + 1·x₁ + 1·e₂,  e₂ = e₁ + x₁ − 1,  0 ≤ x₁ ≤ 2,  "
                    "0 ≤ e₂ ≤ 1",
                    "n = 2: c₂ = 2·[x₂ > 0] + 2·x₂ + 1·e₃,  e₃ = e₂ + x₂ − 1 = 0,  0 ≤ x₂ ≤ 1"}},
        CasoModelo{"planprod_en",
                   &ProblemaPlanProd(),
                   &prueba::kProduccion,
                   Idioma::En,
                   "Production planning problem",
                   {"Pn", "Dn", "Wn", "Mn", "Vn", "An"},
                   "cₙ = Mₙ·[xₙ > 0] + Vₙ·xₙ + Aₙ·eₙ₊₁: the setup when anything is produced, the "
                   "production and the storage",
                   "eₙ₊₁ = eₙ + xₙ − Dₙ, feasible when 0 ≤ eₙ₊₁ ≤ Wₙ (eₙ₊₁ = 0 in the last "
                   "period)",
                   "f*₃(0) = 0 after the last period (N = 2); the problem's optimum is f*₁(0)",
                   {"n = 1: c₁ = 3·[x₁ > 0] + 1·x₁ + 1·e₂,  e₂ = e₁ + x₁ − 1,  0 ≤ x₁ ≤ 2,  "
                    "0 ≤ e₂ ≤ 1",
                    "n = 2: c₂ = 2·[x₂ > 0] + 2·x₂ + 1·e₃,  e₃ = e₂ + x₂ − 1 = 0,  0 ≤ x₂ ≤ 1"}}),
    [](const testing::TestParamInfo<CasoModelo>& i) { return std::string(i.param.nombre); });

// A long problem lists its first stages and says there are more.
TEST(Modelo, UnProblemaLargoListaSusPrimerasEtapas) {
  std::vector<std::vector<int64_t>> items(20, {1, 1, 1});
  Tablero t;
  prueba::Carga(items, "3")(t);
  const TextoModelo m = ProblemaCarga().Modelo(Idioma::Es, &t);
  // The extra entry is the closing ellipsis, so 20 stages must be more than kEtapasModelo for this
  // to hold.
  ASSERT_EQ(m.PorEtapa.size(), static_cast<size_t>(kEtapasModelo) + 1);
  EXPECT_EQ(m.PorEtapa.back(), "…");
  // Index 11 is stage 12, chosen to check subscripts of two digits. It needs kEtapasModelo to be
  // at least 12; with a lower limit this position would hold the ellipsis or lie past the end.
  EXPECT_EQ(m.PorEtapa[11], "n = 12: c₁₂ = 1·x₁₂,  e₁₃ = e₁₂ − 1·x₁₂,  0 ≤ x₁₂ ≤ 1");
}

TEST(Leyenda, ExplicaLasLetrasLasMarcasYLosColoresEnCadaIdioma) {
  // Symbols that must be present, not the whole legend: further entries are allowed, and the order
  // is not checked.
  const std::vector<std::string> es = {
      "eₙ", "xₙ", "cₙ", "fₙ", "f*ₙ", "x*ₙ", "-", "negrita", "azul, discontinuo"};
  const std::vector<std::string> en = {"eₙ",  "xₙ", "cₙ",   "fₙ",          "f*ₙ",
                                       "x*ₙ", "-",  "bold", "blue, dashed"};
  for (const auto& [idioma, simbolos] : {std::pair{Idioma::Es, es}, std::pair{Idioma::En, en}}) {
    const std::vector<EntradaLeyenda> leyenda = Leyenda(idioma);
    std::set<std::string> presentes;
    for (const EntradaLeyenda& e : leyenda) {
      presentes.insert(e.simbolo);
      EXPECT_FALSE(e.significado.empty()) << e.simbolo;
    }
    for (const std::string& s : simbolos) EXPECT_TRUE(presentes.count(s)) << s;
    // Only what a handout shows: not the window's chosen policy or selection.
    for (const char* ventana : {"naranja", "orange", "púrpura rojizo", "reddish purple"}) {
      // The Spanish and English colour names are both looked for in both legends, so a name left
      // in the wrong language is caught too.
      EXPECT_FALSE(presentes.count(ventana)) << ventana;
    }
  }
  // The first entry's meaning must change with the language; the checks above would not notice a
  // meaning left untranslated, as they only ask that it is not empty.
  EXPECT_NE(Leyenda(Idioma::Es)[0].significado, Leyenda(Idioma::En)[0].significado);
}

}  // namespace
}  // namespace kavro
