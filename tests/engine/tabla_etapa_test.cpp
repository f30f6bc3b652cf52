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
  Tablero t;
  Politicas p;
  explicit Resuelto(const prueba::Resolver& resolver) {
    resolver(t);
    p.Trazar(t);
  }
};

// The text a writer shows for a cell.
std::string Texto(const TablaEtapa& tabla, int fila, const CeldaEtapa& c) {
  if (c.Tiene(CeldaEtapa::Indefinida)) return std::string(kSinValor);
  if (c.tipo == TipoColumna::Decisiones) {
    std::string s;
    tabla.DecisionesOptimas(fila, s);
    return s;
  }
  return std::to_string(*c.valor);
}

struct CasoCelda {
  const char* nombre;
  const prueba::Resolver* ejemplo;
  int etapa;
  int fila;  // among the rows shown
  int columna;
  TipoColumna tipo;
  const char* texto;
  uint8_t marcas;
  friend void PrintTo(const CasoCelda& c, std::ostream* os) { *os << c.nombre; }
};

class CeldasDeEjemplo : public testing::TestWithParam<CasoCelda> {};

TEST_P(CeldasDeEjemplo, LaCeldaSeLeeConSuValorYSusMarcas) {
  const CasoCelda& c = GetParam();
  const Resuelto r(*c.ejemplo);
  const TablaEtapa tabla(r.t, c.etapa);
  const CeldaEtapa celda = tabla.Celda(c.fila, c.columna);
  EXPECT_EQ(celda.tipo, c.tipo);
  EXPECT_EQ(Texto(tabla, c.fila, celda), c.texto);
  EXPECT_EQ(celda.marcas, c.marcas);
  // Reading the row as a whole gives the same cell.
  const CeldaEtapa leida = tabla.Leer(c.fila)[c.columna];
  EXPECT_EQ(leida.valor, celda.valor);
  EXPECT_EQ(leida.marcas, celda.marcas);
}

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
    testing::Values(CasoCelda{"mochila_estado", &prueba::kMochila, 2, 3, 0, TipoColumna::Estado,
                              "3", 0},
                    CasoCelda{"mochila_decision_infactible", &prueba::kMochila, 2, 0, 5,
                              TipoColumna::Siguiente, "-", CeldaEtapa::Indefinida},
                    CasoCelda{"mochila_total_no_optimo", &prueba::kMochila, 2, 3, 4,
                              TipoColumna::Total, "0", 0},
                    CasoCelda{"mochila_contribucion_de_la_optima", &prueba::kMochila, 2, 3, 7,
                              TipoColumna::Contribucion, "4", CeldaEtapa::DecisionOptima},
                    CasoCelda{"mochila_total_optimo", &prueba::kMochila, 2, 3, 8,
                              TipoColumna::Total, "4", kOptima},
                    CasoCelda{"mochila_optimo_de_la_fila", &prueba::kMochila, 1, 0, 13,
                              TipoColumna::Optimo, "7", 0},
                    CasoCelda{"mochila_decisiones_optimas", &prueba::kMochila, 1, 0, 14,
                              TipoColumna::Decisiones, "1", 0},
                    CasoCelda{"diligencia_primer_empate", &prueba::kDiligencia, 2, 0, 4,
                              TipoColumna::Total, "8", kOptima},
                    CasoCelda{"diligencia_segundo_empate", &prueba::kDiligencia, 2, 0, 8,
                              TipoColumna::Total, "8", kOptima},
                    CasoCelda{"diligencia_siguiente_optimo", &prueba::kDiligencia, 2, 0, 6,
                              TipoColumna::FSiguiente, "4", CeldaEtapa::DecisionOptima},
                    CasoCelda{"diligencia_lista_de_empates", &prueba::kDiligencia, 2, 0, 10,
                              TipoColumna::Decisiones, "4,5", 0},
                    CasoCelda{"produccion_total_infactible", &prueba::kProduccion, 2, 0, 4,
                              TipoColumna::Total, "-", CeldaEtapa::Indefinida},
                    CasoCelda{"produccion_total_optimo_en_cero", &prueba::kProduccion, 2, 1, 4,
                              TipoColumna::Total, "0", kOptima},
                    CasoCelda{"sin_plan_se_ve_el_estado_al_que_lleva", &kCallejon, 2, 0, 5,
                              TipoColumna::Siguiente, "5", 0},
                    CasoCelda{"sin_plan_lo_demas_es_un_guion", &kCallejon, 2, 0, 6,
                              TipoColumna::FSiguiente, "-", CeldaEtapa::Indefinida},
                    CasoCelda{"sin_plan_ni_total", &kCallejon, 2, 0, 8, TipoColumna::Total, "-",
                              CeldaEtapa::Indefinida}),
    [](const testing::TestParamInfo<CasoCelda>& info) { return std::string(info.param.nombre); });

struct CasoFilas {
  const char* nombre;
  const prueba::Resolver* ejemplo;
  int etapa;
  int filas;
  int primera;  // tableau row of the first row shown
  int decisiones;
  friend void PrintTo(const CasoFilas& c, std::ostream* os) { *os << c.nombre; }
};

class FilasDeEjemplo : public testing::TestWithParam<CasoFilas> {};

TEST_P(FilasDeEjemplo, LaEtapaUnoMuestraSoloElEstadoInicial) {
  const CasoFilas& c = GetParam();
  const Resuelto r(*c.ejemplo);
  const TablaEtapa tabla(r.t, c.etapa);
  EXPECT_EQ(tabla.NumFilas(), c.filas);
  EXPECT_EQ(tabla.FilaTablero(0), c.primera);
  EXPECT_EQ(tabla.NumDecisiones(), c.decisiones);
  EXPECT_EQ(tabla.NumColumnas(), 1 + 4 * c.decisiones + 2);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, FilasDeEjemplo,
    testing::Values(CasoFilas{"mochila_etapa_1", &prueba::kMochila, 1, 1, 6, 3},
                    CasoFilas{"mochila_etapa_2", &prueba::kMochila, 2, 6, 1, 2},
                    CasoFilas{"diligencia_etapa_1", &prueba::kDiligencia, 1, 1, 1, 2},
                    CasoFilas{"diligencia_etapa_3", &prueba::kDiligencia, 3, 2, 1, 1},
                    CasoFilas{"produccion_etapa_1", &prueba::kProduccion, 1, 1, 1, 3}),
    [](const testing::TestParamInfo<CasoFilas>& info) { return std::string(info.param.nombre); });

TEST(TablaEtapa, ElGrupoDeUnaDecisionAbarcaSusCuatroColumnas) {
  const Resuelto r(prueba::kMochila);
  const TablaEtapa tabla(r.t, 2);
  const TablaEtapa::Tramo grupo = TablaEtapa::Grupo(2);
  EXPECT_EQ(grupo.primera, 5);
  EXPECT_EQ(grupo.ancho, 4);
  const std::vector<TipoColumna> tipos = {TipoColumna::Siguiente, TipoColumna::FSiguiente,
                                          TipoColumna::Contribucion, TipoColumna::Total};
  for (int k = 0; k < grupo.ancho; ++k) {
    EXPECT_EQ(tabla.Columna(grupo.primera + k).tipo, tipos[static_cast<size_t>(k)]);
    EXPECT_EQ(tabla.Columna(grupo.primera + k).decision, 2);
  }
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
  EXPECT_EQ(tabla.Decision(2), 1);
}

TEST(TablasSolucion, ElOptimoDeUnEjemplo) {
  const Resuelto r(prueba::kDiligencia);
  const TablasSolucion tablas(r.t, &r.p);
  EXPECT_EQ(tablas.Optimo(), std::optional<int64_t>(8));
  EXPECT_EQ(tablas.TextoOptimo(), "8");
  ASSERT_EQ(tablas.NumPoliticas(), 1u);
  EXPECT_EQ(tablas.DecisionPolitica(0, 1), 3);
  EXPECT_EQ(tablas.DecisionPolitica(0, 2), 4);
  EXPECT_EQ(tablas.DecisionPolitica(0, 3), 6);
  EXPECT_FALSE(tablas.Truncado());
  EXPECT_EQ(tablas.LineaOmitidas(), "");
}

TEST(TablasSolucion, SinDecisionFactibleAlInicioElOptimoEsUnGuion) {
  // One period whose demand of 3 cannot be met by a capacity of 1.
  Tablero t;
  prueba::ResolverPaginaPlanProd(t, prueba::RejillaPlanProd({{1, 3, 0, 0, 0, 0}}));
  Politicas p;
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
  size_t listadas;
  const char* linea;
  friend void PrintTo(const CasoOmitidas& c, std::ostream* os) { *os << c.nombre; }
};

class Omitidas : public testing::TestWithParam<CasoOmitidas> {};

TEST_P(Omitidas, PasadoElMaximoSeCuentanLasQueNoSeListan) {
  const CasoOmitidas& c = GetParam();
  Tablero t;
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
