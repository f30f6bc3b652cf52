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
  const char* nombre;
  const Resolver* resolver;
  Idioma idioma;
  TablaRespuesta esperada;
};

void PrintTo(const CasoRespuesta& c, std::ostream* os) { *os << c.nombre; }

class RespuestaEjemplo : public testing::TestWithParam<CasoRespuesta> {};

TEST_P(RespuestaEjemplo, DiceLaUnicaPoliticaOptimaEnLosTerminosDelProblema) {
  const CasoRespuesta& c = GetParam();
  Tablero t;
  (*c.resolver)(t);
  Politicas politicas;
  politicas.Trazar(t);
  ASSERT_EQ(politicas.Num(), 1u);

  const TablaRespuesta r = RespuestaPolitica(t, politicas, 0, c.idioma);
  EXPECT_EQ(r.Titulo, c.esperada.Titulo);
  EXPECT_EQ(r.Resumen, c.esperada.Resumen);
  EXPECT_EQ(r.Cabeceras, c.esperada.Cabeceras);
  EXPECT_EQ(r.Filas, c.esperada.Filas);
  EXPECT_EQ(r.Total, c.esperada.Total);
}

INSTANTIATE_TEST_SUITE_P(
    Ejemplos, RespuestaEjemplo,
    testing::Values(
        // One copy of each item: weight 2 + 3, value 3 + 4.
        CasoRespuesta{"mochila_es",
                      &prueba::kMochila,
                      Idioma::Es,
                      {"Política 1",
                       "Peso total 5 de una carga máxima de 5; valor total 7.",
                       {"Artículo", "Unidades", "Peso", "Valor"},
                       {{"1", "1", "2", "3"}, {"2", "1", "3", "4"}},
                       {"Total", "", "5", "7"}}},
        CasoRespuesta{"mochila_en",
                      &prueba::kMochila,
                      Idioma::En,
                      {"Policy 1",
                       "Total weight 5 of a maximum load of 5; total value 7.",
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
                       "",
                       {"Periodo", "Producción", "Inventario final", "Coste"},
                       {{"1", "2", "1", "6"}, {"2", "0", "0", "0"}},
                       {"Total", "2", "", "6"}}},
        CasoRespuesta{"produccion_en",
                      &prueba::kProduccion,
                      Idioma::En,
                      {"Policy 1",
                       "",
                       {"Period", "Production", "Closing stock", "Cost"},
                       {{"1", "2", "1", "6"}, {"2", "0", "0", "0"}},
                       {"Total", "2", "", "6"}}}),
    [](const testing::TestParamInfo<CasoRespuesta>& i) { return std::string(i.param.nombre); });

TEST(Respuesta, CadaPoliticaEmpatadaDiceSuPropioPlan) {
  // Two items of weight 1 and value 1, one copy each, a load of 1: either
  // item alone is optimal.
  Tablero t;
  prueba::Carga({{1, 1, 1}, {1, 1, 1}}, "1")(t);
  Politicas politicas;
  politicas.Trazar(t);
  ASSERT_EQ(politicas.Num(), 2u);
  std::set<std::vector<std::vector<std::string>>> planes;
  for (size_t i = 0; i < 2; ++i) {
    const TablaRespuesta r = RespuestaPolitica(t, politicas, i, Idioma::Es);
    EXPECT_EQ(r.Titulo, "Política " + std::to_string(i + 1));
    EXPECT_EQ(r.Total, (std::vector<std::string>{"Total", "", "1", "1"}));
    planes.insert(r.Filas);
  }
  EXPECT_EQ(planes, (std::set<std::vector<std::vector<std::string>>>{{{"1", "1", "1", "1"}},
                                                                     {{"2", "1", "1", "1"}}}));
}

TEST(Respuesta, NadaParaUnaPoliticaQueNoEsDelTablero) {
  Tablero diligencia, produccion;
  prueba::kDiligencia(diligencia);
  prueba::kProduccion(produccion);
  Politicas politicas;
  politicas.Trazar(diligencia);
  // Three stages traced, two solved: reading them would leave the tableau.
  EXPECT_TRUE(RespuestaPolitica(produccion, politicas, 0, Idioma::Es).Cabeceras.empty());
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
  const std::vector<Paso> camino = politicas.Camino(t, 0);
  const TablaRespuesta r = ProblemaCarga().Problema::Responder(t, camino, Idioma::En);
  EXPECT_EQ(r.Cabeceras, (std::vector<std::string>{"Stage", "State", "Decision", "Contribution"}));
  EXPECT_EQ(r.Filas,
            (std::vector<std::vector<std::string>>{{"1", "5", "1", "3"}, {"2", "3", "1", "4"}}));
  EXPECT_EQ(r.Total, (std::vector<std::string>{"Total", "", "", "7"}));

  const TextoModelo m = ProblemaCarga().Problema::Modelo(Idioma::Es);
  EXPECT_EQ(m.Titulo, "Carga");
  EXPECT_EQ(m.Recurrencia.texto, "fₙ(e) = máx sobre xₙ de { cₙ(e, xₙ) + f*ₙ₊₁(e') }");
  EXPECT_EQ(ProblemaPlanProd().Problema::Modelo(Idioma::En).Recurrencia.texto,
            "fₙ(e) = min over xₙ of { cₙ(e, xₙ) + f*ₙ₊₁(e') }");
}

// ---- The model of each kind -------------------------------------------------

struct CasoModelo {
  const char* nombre;
  const Problema* problema;
  Idioma idioma;
  std::string titulo;
  std::vector<std::string> columnas;
  std::string recurrencia;
  std::string transicion;
};

void PrintTo(const CasoModelo& c, std::ostream* os) { *os << c.nombre; }

class ModeloTipo : public testing::TestWithParam<CasoModelo> {};

// Braces of a LaTeX formula, its escaped braces apart, close in order.
bool LlavesEquilibradas(const std::string& latex) {
  int abiertas = 0;
  for (size_t i = 0; i < latex.size(); ++i) {
    if (latex[i] == '\\') {
      ++i;
      continue;
    }
    if (latex[i] == '{') ++abiertas;
    if (latex[i] == '}' && --abiertas < 0) return false;
  }
  return abiertas == 0;
}

bool Ascii(const std::string& s) {
  for (const char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

TEST_P(ModeloTipo, NombraSusDatosYSuRecurrencia) {
  const CasoModelo& c = GetParam();
  const TextoModelo m = c.problema->Modelo(c.idioma);
  EXPECT_EQ(m.Titulo, c.titulo);
  std::vector<std::string> columnas;
  for (const ColumnaModelo& col : m.Columnas) {
    columnas.push_back(col.nombre);
    EXPECT_FALSE(col.significado.empty()) << col.nombre;
  }
  EXPECT_EQ(columnas, c.columnas);
  EXPECT_EQ(m.Recurrencia.texto, c.recurrencia);
  EXPECT_EQ(m.Transicion.texto, c.transicion);
  EXPECT_EQ(m.CargaMaxima.empty(), !c.problema->ConCargaMaxima());
  for (const std::string* texto :
       {&m.Fila, &m.Objetivo, &m.Etapas, &m.Estados, &m.Decisiones, &m.Frontera.texto}) {
    EXPECT_FALSE(texto->empty());
  }
  // pdflatex reads the formulas as they are: ASCII, and braces that close.
  for (const Formula* f : {&m.Recurrencia, &m.Transicion, &m.Frontera}) {
    EXPECT_TRUE(Ascii(f->latex)) << f->latex;
    EXPECT_TRUE(LlavesEquilibradas(f->latex)) << f->latex;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tipos, ModeloTipo,
    testing::Values(
        CasoModelo{"carga_es",
                   &ProblemaCarga(),
                   Idioma::Es,
                   "Problema de carga",
                   {"Peso", "Valor", "MaxN"},
                   "fₙ(s) = máx sobre xₙ de { Valorₙ·xₙ + f*ₙ₊₁(s − Pesoₙ·xₙ) }",
                   "s' = s − Pesoₙ·xₙ, factible cuando s' ≥ 0"},
        CasoModelo{"carga_en",
                   &ProblemaCarga(),
                   Idioma::En,
                   "Loading problem",
                   {"Weight", "Value", "MaxN"},
                   "fₙ(s) = max over xₙ of { Valueₙ·xₙ + f*ₙ₊₁(s − Weightₙ·xₙ) }",
                   "s' = s − Weightₙ·xₙ, feasible when s' ≥ 0"},
        CasoModelo{"diligencia_es",
                   &ProblemaDiligencia(),
                   Idioma::Es,
                   "Problema de la diligencia",
                   {"d(i, j)"},
                   "fₙ(e) = mín sobre xₙ de { d(e, xₙ) + f*ₙ₊₁(xₙ) }",
                   "e' = xₙ"},
        CasoModelo{"diligencia_en",
                   &ProblemaDiligencia(),
                   Idioma::En,
                   "Stagecoach problem",
                   {"d(i, j)"},
                   "fₙ(e) = min over xₙ of { d(e, xₙ) + f*ₙ₊₁(xₙ) }",
                   "e' = xₙ"},
        CasoModelo{"planprod_es",
                   &ProblemaPlanProd(),
                   Idioma::Es,
                   "Problema de planificación de la producción",
                   {"Pn", "Dn", "Wn", "Mn", "Vn", "An"},
                   "fₙ(I) = mín sobre xₙ de { Mₙ·[xₙ > 0] + Vₙ·xₙ + Aₙ·I' + f*ₙ₊₁(I') }",
                   "I' = I + xₙ − Dₙ, factible cuando 0 ≤ I' ≤ Wₙ (I' = 0 en el último periodo)"},
        CasoModelo{"planprod_en",
                   &ProblemaPlanProd(),
                   Idioma::En,
                   "Production planning problem",
                   {"Pn", "Dn", "Wn", "Mn", "Vn", "An"},
                   "fₙ(I) = min over xₙ of { Mₙ·[xₙ > 0] + Vₙ·xₙ + Aₙ·I' + f*ₙ₊₁(I') }",
                   "I' = I + xₙ − Dₙ, feasible when 0 ≤ I' ≤ Wₙ (I' = 0 in the last period)"}),
    [](const testing::TestParamInfo<CasoModelo>& i) { return std::string(i.param.nombre); });

TEST(Leyenda, ExplicaLasLetrasLasMarcasYLosColoresEnCadaIdioma) {
  const std::vector<std::string> es = {"e",  "c", "f",       "f*",
                                       "x*", "-", "negrita", "azul, discontinuo"};
  const std::vector<std::string> en = {"e", "c", "f", "f*", "x*", "-", "bold", "blue, dashed"};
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
      EXPECT_FALSE(presentes.count(ventana)) << ventana;
    }
  }
  EXPECT_NE(Leyenda(Idioma::Es)[0].significado, Leyenda(Idioma::En)[0].significado);
}

}  // namespace
}  // namespace kavro
