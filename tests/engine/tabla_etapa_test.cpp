/*
 * Checks how a solved tableau is read back as stage tables, in the full layout and the compact
 * one. Each test solves a small problem into a Tablero, usually traces its Politicas, and builds a
 * TablaEtapa for one stage or a TablasSolucion for the whole solution. Single cells, whole rows,
 * column labels, splits into parts and policy counts are then compared with values written out by
 * hand. Texto, TextoFila and Rotulos turn cells and labels into strings, so an expected table can
 * be given as plain text. Solving has to come before tracing, and both before a table that uses
 * them is read.
 */
#include "engine/tabla_etapa.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ejemplos.h"

namespace kavro {
namespace {

// A solved example with its policy trace.
struct Resuelto {
  // Tests keep the Resuelto in a named local for as long as they use a table, because the tables
  // are built on this tableau and TablasSolucion is given the address of the trace.
  Tablero t;
  Politicas p;
  explicit Resuelto(const prueba::Resolver& resolver) {
    // The resolver fills the tableau first; Trazar follows the optimal decisions found in it, so
    // the opposite order would trace an unsolved problem.
    resolver(t);
    p.Trazar(t);
  }
};

// The text a writer shows for a cell.
std::string Texto(const TablaEtapa& tabla, int fila, const CeldaEtapa& c) {
  // Tested before the column type for two reasons: the decisions column of a row without a
  // feasible decision is itself Indefinida, and the last return dereferences valor, which must not
  // happen for a cell that has none.
  if (c.Tiene(CeldaEtapa::Indefinida)) return std::string(kSinValor);
  // The list comes from the table and the row, not from the cell, since a tie needs more than one
  // number: city 2 of the stagecoach example gives "4 5".
  if (c.tipo == TipoColumna::Decisiones) {
    std::string s;
    tabla.DecisionesOptimas(fila, s);
    return s;
  }
  // Relies on a rule of the table: a cell outside the decisions column that is not marked
  // Indefinida carries a value.
  return std::to_string(*c.valor);
}

// One cell and what it must hold. In the full layout column 0 is the state and decision d, counted
// from 1, starts at column 1 + 4(d - 1); with the three decisions of knapsack stage 1 the groups
// fill columns 1 to 12, the optimum is 13 and the decisions 14.
struct CasoCelda {
  // Also becomes the test's name, so it must be unique within the suite and use only letters,
  // digits and underscores, as GoogleTest requires of parameter names.
  const char* nombre;
  // A pointer, so listing a case copies no resolver; it is followed only when the test runs.
  const prueba::Resolver* ejemplo;
  int etapa;
  // Counted from 0. In stage 1 the only row is 0, whatever its place in the tableau: the
  // knapsack's state 5 is row 0 here and row 6 there.
  int fila;  // among the rows shown
  int columna;
  TipoColumna tipo;
  // The string Texto must return, so "-" stands for an undefined cell and not for a number.
  const char* texto;
  // The exact set of marks, compared for equality: one mark too many fails as surely as one
  // missing. Indefinida belongs to a cell and not to its whole decision: in kCallejon the decision
  // into city 5 still shows "5" as the next state, while its total is "-".
  uint8_t marcas;
  // The default lets the cases of the full layout leave this field out; the compact ones name it
  // last.
  Disposicion disposicion = Disposicion::Completa;
  // GoogleTest finds this friend by argument-dependent lookup and prints the case name on a
  // failure in place of the object's raw bytes.
  friend void PrintTo(const CasoCelda& c, std::ostream* os) { *os << c.nombre; }
};

class CeldasDeEjemplo : public testing::TestWithParam<CasoCelda> {};

// Each cell is read by two routes, Celda and the row reader from Leer, which must agree on value
// and marks, so a change to one has to be carried over to the other.
TEST_P(CeldasDeEjemplo, LaCeldaSeLeeConSuValorYSusMarcas) {
  const CasoCelda& c = GetParam();
  const Resuelto r(*c.ejemplo);
  const TablaEtapa tabla(r.t, c.etapa, c.disposicion);
  const CeldaEtapa celda = tabla.Celda(c.fila, c.columna);
  EXPECT_EQ(celda.tipo, c.tipo);
  EXPECT_EQ(Texto(tabla, c.fila, celda), c.texto);
  EXPECT_EQ(celda.marcas, c.marcas);
  // Reading the row as a whole gives the same cell.
  const CeldaEtapa leida = tabla.Leer(c.fila)[c.columna];
  EXPECT_EQ(leida.valor, celda.valor);
  EXPECT_EQ(leida.marcas, celda.marcas);
}

// The marks of an optimal decision's total. The other cells of its group carry DecisionOptima
// alone, as the contribution "4" of knapsack stage 2 does, which is why TextoFila stars one cell a
// group.
constexpr uint8_t kOptima = CeldaEtapa::TotalOptimo | CeldaEtapa::DecisionOptima;

// diligencia.kvd without the road from 5 to 6: from city 5 no plan goes on.
const prueba::Resolver kCallejon = prueba::Diligencia(
    6, {prueba::A(1, 2, "2"), prueba::A(1, 3, "4"), prueba::A(2, 4, "7"), prueba::A(2, 5, "4"),
        prueba::A(3, 4, "3"), prueba::A(3, 5, "2"), prueba::A(4, 6, "1")});

// mochila.kvc, stage 2: state 0 cannot take the item (decision 1), state 3
// takes it for 4. diligencia.kvd, stage 2, city 2: cities 4 and 5 tie at 8.
// produccion.kvp, stage 2: stock 0 must produce (decision 0 infeasible).
INSTANTIATE_TEST_SUITE_P(
    Tabla, CeldasDeEjemplo,
    testing::Values(
        CasoCelda{"mochila_estado", &prueba::kMochila, 2, 3, 0, TipoColumna::Estado, "3", 0},
        CasoCelda{"mochila_decision_infactible", &prueba::kMochila, 2, 0, 5, TipoColumna::Siguiente,
                  "-", CeldaEtapa::Indefinida},
        CasoCelda{"mochila_total_no_optimo", &prueba::kMochila, 2, 3, 4, TipoColumna::Total, "0",
                  0},
        CasoCelda{"mochila_contribucion_de_la_optima", &prueba::kMochila, 2, 3, 7,
                  TipoColumna::Contribucion, "4", CeldaEtapa::DecisionOptima},
        CasoCelda{"mochila_total_optimo", &prueba::kMochila, 2, 3, 8, TipoColumna::Total, "4",
                  kOptima},
        CasoCelda{"mochila_optimo_de_la_fila", &prueba::kMochila, 1, 0, 13, TipoColumna::Optimo,
                  "7", 0},
        CasoCelda{"mochila_decisiones_optimas", &prueba::kMochila, 1, 0, 14,
                  TipoColumna::Decisiones, "1", 0},
        CasoCelda{"diligencia_primer_empate", &prueba::kDiligencia, 2, 0, 4, TipoColumna::Total,
                  "8", kOptima},
        CasoCelda{"diligencia_segundo_empate", &prueba::kDiligencia, 2, 0, 8, TipoColumna::Total,
                  "8", kOptima},
        CasoCelda{"diligencia_siguiente_optimo", &prueba::kDiligencia, 2, 0, 6,
                  TipoColumna::FSiguiente, "4", CeldaEtapa::DecisionOptima},
        CasoCelda{"diligencia_lista_de_empates", &prueba::kDiligencia, 2, 0, 10,
                  TipoColumna::Decisiones, "4 5", 0},
        CasoCelda{"produccion_total_infactible", &prueba::kProduccion, 2, 0, 4, TipoColumna::Total,
                  "-", CeldaEtapa::Indefinida},
        CasoCelda{"produccion_total_optimo_en_cero", &prueba::kProduccion, 2, 1, 4,
                  TipoColumna::Total, "0", kOptima},
        CasoCelda{"sin_plan_se_ve_el_estado_al_que_lleva", &kCallejon, 2, 0, 5,
                  TipoColumna::Siguiente, "5", 0},
        CasoCelda{"sin_plan_lo_demas_es_un_guion", &kCallejon, 2, 0, 6, TipoColumna::FSiguiente,
                  "-", CeldaEtapa::Indefinida},
        CasoCelda{"sin_plan_ni_total", &kCallejon, 2, 0, 8, TipoColumna::Total, "-",
                  CeldaEtapa::Indefinida},
        // The compact layout: a column per decision, its total.
        CasoCelda{"compacta_mochila_total_optimo", &prueba::kMochila, 1, 0, 2, TipoColumna::Total,
                  "7", kOptima, Disposicion::Compacta},
        CasoCelda{"compacta_mochila_total_no_optimo", &prueba::kMochila, 1, 0, 3,
                  TipoColumna::Total, "6", 0, Disposicion::Compacta},
        CasoCelda{"compacta_mochila_optimo_de_la_fila", &prueba::kMochila, 1, 0, 4,
                  TipoColumna::Optimo, "7", 0, Disposicion::Compacta},
        CasoCelda{"compacta_mochila_decision_infactible", &prueba::kMochila, 2, 0, 2,
                  TipoColumna::Total, "-", CeldaEtapa::Indefinida, Disposicion::Compacta},
        CasoCelda{"compacta_diligencia_lista_de_empates", &prueba::kDiligencia, 2, 0, 4,
                  TipoColumna::Decisiones, "4 5", 0, Disposicion::Compacta},
        CasoCelda{"compacta_produccion_total_infactible", &prueba::kProduccion, 2, 0, 1,
                  TipoColumna::Total, "-", CeldaEtapa::Indefinida, Disposicion::Compacta},
        CasoCelda{"compacta_sin_plan_el_total_es_un_guion", &kCallejon, 2, 0, 2, TipoColumna::Total,
                  "-", CeldaEtapa::Indefinida, Disposicion::Compacta}),
    [](const testing::TestParamInfo<CasoCelda>& info) { return std::string(info.param.nombre); });

// The expected size of a stage table. The number of rows and the first tableau row do not depend
// on the layout; only the number of columns does.
struct CasoFilas {
  const char* nombre;
  const prueba::Resolver* ejemplo;
  int etapa;
  int filas;
  // Tableau rows start at 1 here: stage 2 of the knapsack shows states 0 to 5 from row 1, whereas
  // stage 1 shows just state 5, at row 6.
  int primera;  // tableau row of the first row shown
  int decisiones;
  friend void PrintTo(const CasoFilas& c, std::ostream* os) { *os << c.nombre; }
};

class FilasDeEjemplo : public testing::TestWithParam<CasoFilas> {};

// Both layouts are built from the same tableau and must show the same rows, so a row index can be
// used with either.
TEST_P(FilasDeEjemplo, LaEtapaUnoMuestraSoloElEstadoInicial) {
  const CasoFilas& c = GetParam();
  const Resuelto r(*c.ejemplo);
  const TablaEtapa tabla(r.t, c.etapa);
  EXPECT_EQ(tabla.NumFilas(), c.filas);
  EXPECT_EQ(tabla.FilaTablero(0), c.primera);
  EXPECT_EQ(tabla.NumDecisiones(), c.decisiones);
  // The state, four columns a decision, then the optimum and the optimal decisions: 1 + 4 * 3 + 2
  // = 15 for knapsack stage 1.
  EXPECT_EQ(tabla.NumColumnas(), 1 + 4 * c.decisiones + 2);
  const TablaEtapa compacta(r.t, c.etapa, Disposicion::Compacta);
  EXPECT_EQ(compacta.NumFilas(), c.filas);
  EXPECT_EQ(compacta.FilaTablero(0), c.primera);
  // One column a decision, its total: the same stage takes 1 + 3 + 2 = 6.
  EXPECT_EQ(compacta.NumColumnas(), 1 + c.decisiones + 2);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, FilasDeEjemplo,
    testing::Values(CasoFilas{"mochila_etapa_1", &prueba::kMochila, 1, 1, 6, 3},
                    CasoFilas{"mochila_etapa_2", &prueba::kMochila, 2, 6, 1, 2},
                    CasoFilas{"diligencia_etapa_1", &prueba::kDiligencia, 1, 1, 1, 2},
                    CasoFilas{"diligencia_etapa_3", &prueba::kDiligencia, 3, 2, 1, 1},
                    CasoFilas{"produccion_etapa_1", &prueba::kProduccion, 1, 1, 1, 3}),
    [](const testing::TestParamInfo<CasoFilas>& info) { return std::string(info.param.nombre); });

// A row as a writer shows it: its cells joined by " ", a total at the row's
// optimum starred; and the labels of its columns.
std::string TextoFila(const TablaEtapa& tabla, int fila) {
  std::string s;
  // One reader serves the whole row and is indexed by column, the way a writer goes through it.
  const TablaEtapa::LectorFila lector = tabla.Leer(fila);
  for (int columna = 0; columna < tabla.NumColumnas(); ++columna) {
    const CeldaEtapa celda = lector[columna];
    if (columna > 0) s += ' ';
    // The star goes before the number and depends on the mark, not on comparing values: the
    // optimum column repeats the same number unstarred, as in "*7 6 7 1".
    if (celda.Tiene(CeldaEtapa::TotalOptimo)) s += '*';
    // A tied decision list contains spaces of its own, so a row can have more words than columns:
    // "2 *8 *8 8 4 5" is five cells.
    s += Texto(tabla, fila, celda);
  }
  return s;
}

// Joins letter and stage for each column. The next state and its optimum belong to the following
// stage, so the table of stage 1 has e2 and f*2 beside c1 and f1.
std::string Rotulos(const TablaEtapa& tabla) {
  std::string s;
  for (int columna = 0; columna < tabla.NumColumnas(); ++columna) {
    const Rotulo r = tabla.RotuloColumna(columna);
    if (columna > 0) s += ' ';
    s += std::string(r.letra) + std::to_string(r.etapa);
  }
  return s;
}

// A whole table as text. Knapsack stage 1 reads, after state 5: "5 4 0 4" for decision 0, "3 4 3
// *7" for decision 1 (next state 3, worth 4, plus 3) and "1 0 6 6" for decision 2; then the
// optimum 7, reached by decision 1.
struct CasoTabla {
  const char* nombre;
  const prueba::Resolver* ejemplo;
  int etapa;
  Disposicion disposicion;
  const char* rotulos;
  std::vector<std::string> filas;
  friend void PrintTo(const CasoTabla& c, std::ostream* os) { *os << c.nombre; }
};

class TablaDeEjemplo : public testing::TestWithParam<CasoTabla> {};

TEST_P(TablaDeEjemplo, CadaDisposicionSeLeeComoSeEscribeAMano) {
  const CasoTabla& c = GetParam();
  const Resuelto r(*c.ejemplo);
  // The TablasSolucion is a temporary that ends with this statement, so the table it returns has
  // to stand without it; r lives on to the end of the test.
  const TablaEtapa tabla = TablasSolucion(r.t, &r.p).Etapa(c.etapa, c.disposicion);
  EXPECT_EQ(tabla.AnchoGrupo(), c.disposicion == Disposicion::Compacta ? 1 : 4);
  EXPECT_EQ(Rotulos(tabla), c.rotulos);
  std::vector<std::string> filas;
  for (int f = 0; f < tabla.NumFilas(); ++f) filas.push_back(TextoFila(tabla, f));
  // Comparing the vectors whole also catches a missing, extra or misplaced row.
  EXPECT_EQ(filas, c.filas);
}

// The full rows are the report's (tests/solve/esperado); the compact ones
// keep each decision's total.
INSTANTIATE_TEST_SUITE_P(
    Tabla, TablaDeEjemplo,
    testing::Values(CasoTabla{"mochila_etapa_1_completa",
                              &prueba::kMochila,
                              1,
                              Disposicion::Completa,
                              "e1 e2 f*2 c1 f1 e2 f*2 c1 f1 e2 f*2 c1 f1 f*1 x*1",
                              {"5 5 4 0 4 3 4 3 *7 1 0 6 6 7 1"}},
                    CasoTabla{"mochila_etapa_1_compacta",
                              &prueba::kMochila,
                              1,
                              Disposicion::Compacta,
                              "e1 f1 f1 f1 f*1 x*1",
                              {"5 4 *7 6 7 1"}},
                    CasoTabla{"mochila_etapa_2_compacta",
                              &prueba::kMochila,
                              2,
                              Disposicion::Compacta,
                              "e2 f2 f2 f*2 x*2",
                              {"0 *0 - 0 0", "1 *0 - 0 0", "2 *0 - 0 0", "3 0 *4 4 1", "4 0 *4 4 1",
                               "5 0 *4 4 1"}},
                    CasoTabla{"diligencia_etapa_2_completa",
                              &prueba::kDiligencia,
                              2,
                              Disposicion::Completa,
                              "e2 e3 f*3 c2 f2 e3 f*3 c2 f2 f*2 x*2",
                              {"2 4 1 7 *8 5 4 4 *8 8 4 5", "3 4 1 3 *4 5 4 2 6 4 4"}},
                    CasoTabla{"diligencia_etapa_2_compacta",
                              &prueba::kDiligencia,
                              2,
                              Disposicion::Compacta,
                              "e2 f2 f2 f*2 x*2",
                              {"2 *8 *8 8 4 5", "3 *4 6 4 4"}},
                    CasoTabla{"produccion_etapa_2_completa",
                              &prueba::kProduccion,
                              2,
                              Disposicion::Completa,
                              "e2 e3 f*3 c2 f2 e3 f*3 c2 f2 f*2 x*2",
                              {"0 - - - - 0 0 4 *4 4 1", "1 0 0 0 *0 - - - - 0 0"}},
                    CasoTabla{"produccion_etapa_1_compacta",
                              &prueba::kProduccion,
                              1,
                              Disposicion::Compacta,
                              "e1 f1 f1 f1 f*1 x*1",
                              {"0 - 8 *6 6 2"}},
                    CasoTabla{"sin_plan_compacta",
                              &kCallejon,
                              2,
                              Disposicion::Compacta,
                              "e2 f2 f2 f*2 x*2",
                              {"2 *8 - 8 4", "3 *4 - 4 4"}}),
    [](const testing::TestParamInfo<CasoTabla>& info) { return std::string(info.param.nombre); });

// Two items of weight 1 and values 1 and 2, up to 100 copies each, in a
// knapsack of 100: 101 decisions a stage.
const prueba::Resolver kAncha = prueba::Carga({{1, 1, 100}, {1, 2, 100}}, "100");

// A limit on the columns of a part and the split it must give. A part repeats the state column,
// and the last one also holds the optimum and the decisions, so it has two columns fewer for
// decisions.
struct CasoPartes {
  const char* nombre;
  Disposicion disposicion;
  int maximo;
  // With fewer than three parts the entries repeat: a single part is listed three times, and of
  // two parts the second is listed twice.
  std::vector<TablaEtapa::Parte> partes;  // the first, the second and the last
  // Full at 30 columns, 101 decisions make 14 parts of 7 and one of 3, so 15; compact, 3 parts of
  // 29 and one of 14, so 4.
  size_t numero;
  friend void PrintTo(const CasoPartes& c, std::ostream* os) { *os << c.nombre; }
};

class Partes : public testing::TestWithParam<CasoPartes> {};

// At 103 columns the compact layout shows why the last part is special: decisions 1 to 101 with
// the state need 102 and would fit, but the optimum and the decisions bring them to 104, so
// decision 101 moves to a part of its own.
TEST_P(Partes, CadaParteCabeYLasDecisionesSeSiguen) {
  const CasoPartes& c = GetParam();
  const Resuelto r(kAncha);
  const TablaEtapa tabla(r.t, 2, c.disposicion);
  ASSERT_EQ(tabla.NumDecisiones(), 101);
  const std::vector<TablaEtapa::Parte> partes = tabla.Partes(c.maximo);
  // Fatal, because the elements read next exist only if the split is not empty.
  ASSERT_EQ(partes.size(), c.numero);
  // The index of the second part is held to the last valid one, so a split into a single part
  // takes part 0 again.
  const std::vector<TablaEtapa::Parte> extremos = {
      partes[0], partes[std::min<size_t>(1, partes.size() - 1)], partes.back()};
  for (size_t i = 0; i < extremos.size(); ++i) {
    EXPECT_EQ(extremos[i].desde, c.partes[i].desde) << i;
    EXPECT_EQ(extremos[i].hasta, c.partes[i].hasta) << i;
    EXPECT_EQ(extremos[i].ultima, c.partes[i].ultima) << i;
  }
  // Decisions are numbered from 1. Each part must begin right after the previous one ends, which
  // rules out gaps and overlaps.
  int siguiente = 1;
  for (const TablaEtapa::Parte& parte : partes) {
    EXPECT_EQ(parte.desde, siguiente);
    EXPECT_LE(parte.desde, parte.hasta);
    // A part of one decision cannot be split further and may exceed the limit: at 3 columns, the
    // state and one full group already take 5.
    if (parte.hasta > parte.desde) {
      EXPECT_LE(tabla.ColumnasParte(parte), c.maximo);
    }
    // Compares addresses, so the loop must bind each part by reference; a copy would never be the
    // last element.
    EXPECT_EQ(parte.ultima, &parte == &partes.back());
    siguiente = parte.hasta + 1;
  }
  // One past decision 101: together with the check on each start, this proves that no decision is
  // left out at the end.
  EXPECT_EQ(siguiente, 102);
}

// Full, 30 columns: 7 decisions a part (29 columns), the last 3 with the
// optimum and the decisions (15). Compact: 29, then the last 14 (17).
// Too narrow for even one decision: one each.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Partes,
    testing::Values(CasoPartes{"completa_en_treinta_columnas",
                               Disposicion::Completa,
                               30,
                               {{1, 7, false}, {8, 14, false}, {99, 101, true}},
                               15},
                    CasoPartes{"compacta_en_treinta_columnas",
                               Disposicion::Compacta,
                               30,
                               {{1, 29, false}, {30, 58, false}, {88, 101, true}},
                               4},
                    CasoPartes{"compacta_cabe_entera",
                               Disposicion::Compacta,
                               104,
                               {{1, 101, true}, {1, 101, true}, {1, 101, true}},
                               1},
                    CasoPartes{"compacta_la_ultima_no_cabe_con_el_optimo",
                               Disposicion::Compacta,
                               103,
                               {{1, 100, false}, {101, 101, true}, {101, 101, true}},
                               2},
                    CasoPartes{"mas_estrecha_que_una_decision",
                               Disposicion::Completa,
                               3,
                               {{1, 1, false}, {2, 2, false}, {101, 101, true}},
                               101}),
    [](const testing::TestParamInfo<CasoPartes>& info) { return std::string(info.param.nombre); });

// The decision list is measured apart from the other cells, so a long tie does not widen every
// column. The star is not counted either: the stage has totals shown as "*8", yet its cells
// measure 1.
TEST(TablaEtapa, LosCaracteresMasAnchosDeLaEtapa) {
  const Resuelto diligencia(prueba::kDiligencia);
  const TablaEtapa::Caracteres empates = TablaEtapa(diligencia.t, 2).MedirCaracteres();
  EXPECT_EQ(empates.celdas, 1);
  EXPECT_EQ(empates.decisiones, 3) << "4 5";
  // Decisions up to 100, totals up to 200.
  const Resuelto ancha(kAncha);
  // Three characters come from numbers such as 200, the total of 100 copies worth 2 each.
  EXPECT_EQ(TablaEtapa(ancha.t, 2, Disposicion::Compacta).MedirCaracteres().celdas, 3);
}

// Groups are numbered from 1, after the state column, so the second one begins at 1 + 4 = 5 in the
// full layout and at 1 + 1 = 2 in the compact one.
TEST(TablaEtapa, ElGrupoDeUnaDecisionAbarcaSusCuatroColumnas) {
  const Resuelto r(prueba::kMochila);
  const TablaEtapa tabla(r.t, 2);
  const TablaEtapa::Tramo grupo = tabla.Grupo(2);
  EXPECT_EQ(grupo.primera, 5);
  EXPECT_EQ(grupo.ancho, 4);
  const std::vector<TipoColumna> tipos = {TipoColumna::Siguiente, TipoColumna::FSiguiente,
                                          TipoColumna::Contribucion, TipoColumna::Total};
  for (int k = 0; k < grupo.ancho; ++k) {
    EXPECT_EQ(tabla.Columna(grupo.primera + k).tipo, tipos[static_cast<size_t>(k)]);
    EXPECT_EQ(tabla.Columna(grupo.primera + k).decision, 2);
  }
  // The two closing columns come right after the last group: 1 + 4 * 2 = 9, then 10.
  EXPECT_EQ(tabla.ColumnaOptimo(), 9);
  EXPECT_EQ(tabla.ColumnaDecisiones(), 10);
  EXPECT_EQ(tabla.Columna(9).tipo, TipoColumna::Optimo);
  EXPECT_EQ(tabla.Columna(10).tipo, TipoColumna::Decisiones);
  // The labels: e2 | e3 f*3 c2 f2 ... | f*2 x*2, and x2 over the groups.
  EXPECT_EQ(tabla.RotuloColumna(0).letra, "e");
  EXPECT_EQ(tabla.RotuloColumna(0).etapa, 2);
  EXPECT_EQ(tabla.RotuloColumna(6).letra, "f*");
  EXPECT_EQ(tabla.RotuloColumna(6).etapa, 3);
  EXPECT_EQ(tabla.RotuloColumna(7).letra, "c");
  EXPECT_EQ(tabla.RotuloColumna(7).etapa, 2);
  EXPECT_EQ(tabla.RotuloColumna(10).letra, "x*");
  EXPECT_EQ(tabla.RotuloDecision().letra, "x");
  // The argument is the decision's position, from 1, and the result its value: the second decision
  // of this stage is to take 1 copy.
  EXPECT_EQ(tabla.Decision(2), 1);
  // In compact, a decision's one column is its total.
  const TablaEtapa compacta(r.t, 2, Disposicion::Compacta);
  EXPECT_EQ(compacta.Grupo(2).primera, 2);
  EXPECT_EQ(compacta.Grupo(2).ancho, 1);
  EXPECT_EQ(compacta.Columna(2).tipo, TipoColumna::Total);
  EXPECT_EQ(compacta.Columna(2).decision, 2);
  EXPECT_EQ(compacta.ColumnaOptimo(), 3);
  EXPECT_EQ(compacta.Columna(4).tipo, TipoColumna::Decisiones);
}

TEST(TablasSolucion, ElOptimoDeUnEjemplo) {
  const Resuelto r(prueba::kDiligencia);
  const TablasSolucion tablas(r.t, &r.p);
  EXPECT_EQ(tablas.Optimo(), std::optional<int64_t>(8));
  EXPECT_EQ(tablas.TextoOptimo(), "8");
  // Fatal, since the lines below read policy 0.
  ASSERT_EQ(tablas.NumPoliticas(), 1u);
  // The policy is counted from 0 but the stage from 1. The route 1, 3, 4, 6 costs 4 + 3 + 1 = 8,
  // the optimum above.
  EXPECT_EQ(tablas.DecisionPolitica(0, 1), 3);
  EXPECT_EQ(tablas.DecisionPolitica(0, 2), 4);
  EXPECT_EQ(tablas.DecisionPolitica(0, 3), 6);
  EXPECT_FALSE(tablas.Truncado());
  EXPECT_EQ(tablas.LineaOmitidas(), "");
}

// An infeasible problem still has a table: the initial state keeps its row, and the missing
// optimum shows in its last two cells.
TEST(TablasSolucion, SinDecisionFactibleAlInicioElOptimoEsUnGuion) {
  // One period whose demand of 3 cannot be met by a capacity of 1.
  Tablero t;
  prueba::ResolverPaginaPlanProd(t, prueba::RejillaPlanProd({{1, 3, 0, 0, 0, 0}}));
  Politicas p;
  // Tracing a tableau without a feasible start is allowed and yields no policies.
  p.Trazar(t);
  const TablasSolucion tablas(t, &p);
  EXPECT_EQ(tablas.Optimo(), std::nullopt);
  EXPECT_EQ(tablas.TextoOptimo(), "-");
  EXPECT_EQ(tablas.NumPoliticas(), 0u);
  const TablaEtapa tabla = tablas.Etapa(1);
  ASSERT_EQ(tabla.NumFilas(), 1);
  EXPECT_FALSE(tabla.Factible(0));
  EXPECT_TRUE(tabla.Celda(0, tabla.ColumnaOptimo()).Tiene(CeldaEtapa::Indefinida));
  EXPECT_TRUE(tabla.Celda(0, tabla.ColumnaDecisiones()).Tiene(CeldaEtapa::Indefinida));
}

// The optimum is read from the tableau alone. Although r.p has been traced, passing a null trace
// leaves the policies at zero and nothing truncated.
TEST(TablasSolucion, SinTrazaNoHayPoliticas) {
  const Resuelto r(prueba::kMochila);
  const TablasSolucion tablas(r.t, nullptr);
  EXPECT_EQ(tablas.TextoOptimo(), "7");
  EXPECT_EQ(tablas.NumPoliticas(), 0u);
  EXPECT_FALSE(tablas.Truncado());
}

// n items of weight 1 and value 0, each taken 0 or 1 times, and a load of
// n: every one of the 2^n selections is optimal.
struct CasoOmitidas {
  const char* nombre;
  int items;
  // Policies actually listed, at most 10000: with 13 items all 8192 are, with 14 only the first
  // 10000 of 16384.
  size_t listadas;
  // Empty when nothing is left out; otherwise the line gives the full count, not the number
  // omitted.
  const char* linea;
  friend void PrintTo(const CasoOmitidas& c, std::ostream* os) { *os << c.nombre; }
};

class Omitidas : public testing::TestWithParam<CasoOmitidas> {};

TEST_P(Omitidas, PasadoElMaximoSeCuentanLasQueNoSeListan) {
  const CasoOmitidas& c = GetParam();
  Tablero t;
  // The load equals the number of items, so even taking all of them fits and weight rules out no
  // selection.
  prueba::ResolverPaginaCarga(t,
                              prueba::RejillaCarga(std::vector<std::vector<int64_t>>(
                                  static_cast<size_t>(c.items), {1, 0, 1})),
                              std::to_string(c.items));
  Politicas p;
  p.Trazar(t);
  const TablasSolucion tablas(t, &p);
  EXPECT_EQ(tablas.NumPoliticas(), c.listadas);
  EXPECT_EQ(tablas.LineaOmitidas(), c.linea);
}

// 13 and 14 items are the neighbouring sizes on either side of the maximum, as 8192 < 10000 <
// 16384. Changing that maximum means choosing the cases and the expected text again.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Omitidas,
    testing::Values(CasoOmitidas{"por_debajo_del_maximo", 13, 8192, ""},
                    CasoOmitidas{"por_encima_del_maximo", 14, 10000,
                                 "Hay 16384 políticas óptimas; se muestran las primeras 10000"}),
    [](const testing::TestParamInfo<CasoOmitidas>& info) {
      return std::string(info.param.nombre);
    });

}  // namespace
}  // namespace kavro
