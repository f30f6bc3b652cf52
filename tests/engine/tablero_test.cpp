#include "engine/tablero.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ayuda.h"

namespace kavro {
namespace {

using prueba::DecisionesOptimas;
using prueba::TextoFila;

// A decision leading to state `estado` with contribution `contribucion`, or
// an infeasible one.
struct Decision {
  int32_t estado;
  int64_t contribucion;
};
Decision Infactible(int64_t contribucion = 0) { return {Tablero::kInfactible, contribucion}; }

// One stage of one state whose cells are `celdas`, decisions 10, 20, 30, ...
void UnEstado(Tablero& t, const std::vector<Decision>& celdas) {
  const TamanoEtapa tamano{1, static_cast<int>(celdas.size())};
  t.DimensionarEtapas(std::span(&tamano, 1));
  t.FijarEstadoFila(1, 1, 0);
  for (size_t c = 0; c < celdas.size(); ++c) {
    const int columna = static_cast<int>(c) + 1;
    t.FijarDecisionColumna(1, columna, 10 * columna);
    t.FijarCelda(1, 1, columna, celdas[c].estado, celdas[c].contribucion);
  }
}

TEST(Tablero, TrasLimpiarTablasTodaConsultaDaCero) {
  Tablero t;
  prueba::ResolverPaginaCarga(t, prueba::RejillaCarga({{2, 3, 2}, {3, 4, 1}}), "5");
  ASSERT_EQ(t.NumEtapas(), 2);
  ASSERT_NE(t.FilaEstado(1, 5), 0);

  t.LimpiarTablas();
  EXPECT_EQ(t.NumEtapas(), 0);
  EXPECT_EQ(t.NumCeldas(), 0u);
  for (int etapa : {1, 2, 3}) {
    EXPECT_EQ(t.Tamano(etapa).NumEstados, 0);
    EXPECT_EQ(t.Tamano(etapa).NumDecisiones, 0);
    EXPECT_EQ(t.FilaEstado(etapa, 5), 0);
  }
  // The input of the latest reading step stays.
  EXPECT_EQ(t.CargaMaxima, 5);
  EXPECT_EQ(t.DatosProblema.Filas(), 2);
  EXPECT_EQ(t.DatosProblema(2, 2), 4);
}

TEST(Tablero, DimensionarEtapasEmpiezaEnCeroAunqueReutiliceLaMemoria) {
  Tablero t;
  prueba::ResolverPaginaCarga(t, prueba::RejillaCarga({{1, 5, 9}, {1, 7, 9}}), "9");
  const std::vector<TamanoEtapa> tamanos = {{3, 2}, {2, 4}};
  t.DimensionarEtapas(tamanos);
  EXPECT_EQ(t.NumEtapas(), 2);
  EXPECT_EQ(t.NumCeldas(), 14u);
  for (int etapa : {1, 2}) {
    for (int r = 1; r <= tamanos[static_cast<size_t>(etapa) - 1].NumEstados; ++r) {
      EXPECT_EQ(t.EstadoFila(etapa, r), 0);
      EXPECT_EQ(t.FOptima(etapa, r), 0);
      EXPECT_EQ(t.NumOptimas(etapa, r), 0);
    }
    for (int c = 1; c <= tamanos[static_cast<size_t>(etapa) - 1].NumDecisiones; ++c) {
      EXPECT_EQ(t.DecisionColumna(etapa, c), 0);
    }
  }
  // The rows of the new stages are no longer read by position.
  EXPECT_EQ(t.FilaEstado(1, 2), 0);
}

class Busqueda : public testing::Test {
 protected:
  // Stage 1: states 0..2 by position; stage 2: the states 5, 7, 7, 9 by
  // value (7 twice); stage 3: the last one. The optimum of each state is
  // 100 * stage + row: its one decision leads to a state that the next stage
  // does not hold.
  void SetUp() override {
    const std::vector<TamanoEtapa> tamanos = {{3, 1}, {4, 1}, {1, 1}};
    t.DimensionarEtapas(tamanos);
    t.EstadosConsecutivos(1);
    const int32_t estados[] = {5, 7, 7, 9};
    for (int r = 1; r <= 4; ++r) t.FijarEstadoFila(2, r, estados[r - 1]);
    t.FijarEstadoFila(3, 1, 0);
    for (int etapa = 1; etapa <= 3; ++etapa) {
      for (int r = 1; r <= t.Tamano(etapa).NumEstados; ++r) {
        t.FijarCelda(etapa, r, 1, 99, 100 * etapa + r);
      }
      t.SeleccionarOptimos(etapa, Sentido::Maximizar);
    }
  }
  Tablero t;
};

TEST_F(Busqueda, EstadosConsecutivosEnLaFilaDelValorMasUno) {
  EXPECT_EQ(t.FilaEstado(1, 0), 1);
  EXPECT_EQ(t.FilaEstado(1, 2), 3);
  EXPECT_EQ(t.FOptima(1, t.FilaEstado(1, 2)), 103);
  EXPECT_EQ(t.FilaEstado(1, 3), 0);
  EXPECT_EQ(t.FilaEstado(1, -1), 0);
}

TEST_F(Busqueda, TomaLaPrimeraFilaConEseEstado) {
  EXPECT_EQ(t.FilaEstado(2, 7), 2);
  EXPECT_EQ(t.FilaEstado(2, 9), 4);
  EXPECT_EQ(t.FOptima(2, t.FilaEstado(2, 9)), 204);
}

TEST_F(Busqueda, UnEstadoQueNingunaFilaTieneDaCero) {
  for (int64_t valor : {0, 6, 8, 10, -7}) {
    EXPECT_EQ(t.FilaEstado(2, valor), 0) << valor;
  }
}

TEST_F(Busqueda, LaEtapaTrasLaUltimaDaCero) {
  EXPECT_EQ(t.FilaEstado(4, 0), 0);
  EXPECT_EQ(t.FilaEstado(0, 0), 0);
}

TEST_F(Busqueda, UnaCabeceraCambiadaDejaDeLeersePorPosicion) {
  t.FijarEstadoFila(1, 1, 7);
  EXPECT_EQ(t.FilaEstado(1, 7), 1);
  EXPECT_EQ(t.FilaEstado(1, 0), 0);
  EXPECT_EQ(t.FilaEstado(1, 2), 3);
}

TEST(SeleccionarOptimos, ListaLosEmpatesEnOrdenDeColumna) {
  Tablero t;
  // Decisions 10..50; the best total, 6, in columns 2, 3 and 5.
  UnEstado(t, {{0, 4}, {0, 6}, {0, 6}, {0, 5}, {0, 6}});
  t.SeleccionarOptimos(1, Sentido::Maximizar);
  EXPECT_EQ(t.NumOptimas(1, 1), 3);
  EXPECT_EQ(t.FOptima(1, 1), 6);
  EXPECT_EQ(DecisionesOptimas(t, 1, 1), (std::vector<int32_t>{20, 30, 50}));

  t.SeleccionarOptimos(1, Sentido::Minimizar);
  EXPECT_EQ(t.NumOptimas(1, 1), 1);
  EXPECT_EQ(t.FOptima(1, 1), 4);
  EXPECT_EQ(DecisionesOptimas(t, 1, 1), (std::vector<int32_t>{10}));
}

TEST(SeleccionarOptimos, CadaEtapaConservaSusListas) {
  Tablero t;
  const std::vector<TamanoEtapa> tamanos = {{2, 2}, {2, 2}};
  t.DimensionarEtapas(tamanos);
  for (int etapa : {2, 1}) {
    t.FijarDecisionColumna(etapa, 1, 0);
    t.FijarDecisionColumna(etapa, 2, 1);
    t.EstadosConsecutivos(etapa);
    t.FijarCelda(etapa, 1, 1, 0, etapa);
    t.FijarCelda(etapa, 1, 2, 0, etapa);
    t.FijarCelda(etapa, 2, 1, 0, 0);
    t.FijarCelda(etapa, 2, 2, 0, etapa);
    t.SeleccionarOptimos(etapa, Sentido::Maximizar);
  }
  EXPECT_EQ(TextoFila(t, 2, 1), "0 | 0,0,2,2 | 0,0,2,2 | 2 | 0,1");
  EXPECT_EQ(TextoFila(t, 2, 2), "1 | 0,0,0,0 | 0,0,2,2 | 2 | 1");
  // Stage 1 reads f2 = 2 from state 0 of stage 2.
  EXPECT_EQ(TextoFila(t, 1, 1), "0 | 0,2,1,3 | 0,2,1,3 | 3 | 0,1");
  EXPECT_EQ(TextoFila(t, 1, 2), "1 | 0,2,0,2 | 0,2,1,3 | 3 | 1");
}

TEST(SeleccionarOptimos, SoloCuentanLasCeldasConEstadoYTotalDefinidos) {
  // Stage 2: state 0 with optimum 0, state 1 without a feasible decision.
  // Stage 1: the two largest contributions are an infeasible decision and
  // one leading to state 1; neither counts.
  Tablero t;
  const std::vector<TamanoEtapa> tamanos = {{1, 4}, {2, 1}};
  t.DimensionarEtapas(tamanos);
  t.EstadosConsecutivos(2);
  t.FijarDecisionColumna(2, 1, 0);
  t.FijarCelda(2, 1, 1, 0, 0);
  t.FijarCelda(2, 2, 1, Tablero::kInfactible, 0);
  t.SeleccionarOptimos(2, Sentido::Maximizar);
  t.FijarEstadoFila(1, 1, 0);
  const Decision celdas[] = {Infactible(9), {1, 9}, {0, 7}, {0, 5}};
  for (int c = 1; c <= 4; ++c) {
    t.FijarDecisionColumna(1, c, 10 * c);
    t.FijarCelda(1, 1, c, celdas[c - 1].estado, celdas[c - 1].contribucion);
  }
  t.SeleccionarOptimos(1, Sentido::Maximizar);
  // The decision into state 1, a dead end, keeps its real contribution.
  EXPECT_EQ(TextoFila(t, 1, 1), "0 | -,-,-,- | 1,-,9,- | 0,0,7,7 | 0,0,5,5 | 7 | 30");
  EXPECT_EQ(t.Celda(1, 1, 2).Estado().Marca, 0);
  EXPECT_EQ(t.Celda(1, 1, 2).Contribucion().Marca, 0);
  EXPECT_EQ(t.Celda(1, 1, 2).FSiguiente().Marca, -1);
  EXPECT_EQ(t.Celda(1, 1, 2).Total().Marca, -1);
}

TEST(SeleccionarOptimos, UnEstadoSinCeldaFactibleQuedaMarcado) {
  Tablero t;
  UnEstado(t, {Infactible(3), Infactible(4)});
  for (Sentido sentido : {Sentido::Maximizar, Sentido::Minimizar}) {
    t.SeleccionarOptimos(1, sentido);
    EXPECT_EQ(t.NumOptimas(1, 1), -1);
    EXPECT_EQ(t.FOptima(1, 1), 0);
    EXPECT_TRUE(t.ColumnasOptimas(1, 1).empty());
  }
}

struct CasoCentinela {
  const char* nombre;
  Sentido sentido;
  int64_t total;
  bool factible;

  friend void PrintTo(const CasoCentinela& c, std::ostream* os) { *os << c.nombre; }
};

class Centinela : public testing::TestWithParam<CasoCentinela> {};

TEST_P(Centinela, SoloCuentaUnTotalEstrictamenteMejor) {
  const CasoCentinela& c = GetParam();
  Tablero t;
  UnEstado(t, {{0, c.total}, Infactible()});
  t.SeleccionarOptimos(1, c.sentido);
  EXPECT_EQ(t.NumOptimas(1, 1), c.factible ? 1 : -1);
  EXPECT_EQ(t.FOptima(1, 1), c.factible ? c.total : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Centinela,
    testing::Values(
        CasoCentinela{"maximo_en_el_centinela", Sentido::Maximizar, -999999999, false},
        CasoCentinela{"maximo_bajo_el_centinela", Sentido::Maximizar, -5000000000, false},
        CasoCentinela{"maximo_uno_mejor", Sentido::Maximizar, -999999998, true},
        CasoCentinela{"minimo_en_el_centinela", Sentido::Minimizar, 999999999, false},
        CasoCentinela{"minimo_sobre_el_centinela", Sentido::Minimizar, 5000000000, false},
        CasoCentinela{"minimo_uno_mejor", Sentido::Minimizar, 999999998, true}),
    [](const testing::TestParamInfo<CasoCentinela>& info) {
      return std::string(info.param.nombre);
    });

// A tableau of C cells holds 12 bytes per cell, up to the rounding of its two
// cell arrays to 2 MB: here one state with a million decisions.
TEST(MemoriaDelTablero, DoceBytesPorCelda) {
  Tablero t;
  prueba::ResolverPaginaPlanProd(t, prueba::RejillaPlanProd({{999999, 500000, 0, 10, 2, 1}}));
  ASSERT_EQ(t.NumCeldas(), 1000000u);
  EXPECT_LE(t.BytesReservados(), 12 * t.NumCeldas() + 2 * BloqueGrande::kPaginaGrande);
}

// Each page owns its tableau. The stagecoach page never comes near the limit
// (100 cities); the other two at the limit in their costliest shape, one
// decision per state (a million states), still leave the three under 60 MB.
TEST(MemoriaDelTablero, TresPaginasEnElLimiteCabenEn60MB) {
  Tablero carga, produccion, diligencia;
  prueba::ResolverPaginaCarga(carga, prueba::RejillaCarga({{1000000, 1, 5}}), "999999");
  prueba::ResolverPaginaPlanProd(
      produccion, prueba::RejillaPlanProd({{0, 0, 999998, 0, 0, 1}, {0, 0, 0, 0, 0, 0}}));
  // Cities 1 | 2..50 | 51..99 | 100, every arc between neighbouring layers.
  std::vector<prueba::Arco> arcos;
  for (int j = 2; j <= 50; ++j) arcos.push_back({1, j, "1"});
  for (int i = 2; i <= 50; ++i) {
    for (int j = 51; j <= 99; ++j) arcos.push_back({i, j, std::to_string(i + j)});
  }
  for (int i = 51; i <= 99; ++i) arcos.push_back({i, 100, "1"});
  ASSERT_TRUE(
      prueba::ResolverPaginaDiligencia(diligencia, prueba::RejillaDiligencia(100, arcos)).Valido);

  EXPECT_EQ(carga.NumCeldas(), 1000000u);
  EXPECT_EQ(produccion.NumCeldas(), 1000000u);
  EXPECT_EQ(diligencia.NumCeldas(), 49u + 49 * 49 + 49);
  EXPECT_LT(carga.BytesReservados() + produccion.BytesReservados() + diligencia.BytesReservados(),
            60000000u);
}

static_assert(!std::is_copy_constructible_v<Tablero> && !std::is_copy_assignable_v<Tablero>);
static_assert(std::is_nothrow_move_constructible_v<Tablero> &&
              std::is_nothrow_move_assignable_v<Tablero>);

TEST(Tablero, MoverloConservaLaSolucionYDejaElOrigenVacio) {
  Tablero t;
  prueba::ResolverPaginaDiligencia(
      t, prueba::RejillaDiligencia(4, {{1, 2, "5"}, {1, 3, "1"}, {2, 4, "5"}}));
  const std::vector<std::string> informe = prueba::LineasInforme(t);

  Tablero movido(std::move(t));
  EXPECT_EQ(prueba::LineasInforme(movido), informe);
  EXPECT_EQ(t.NumEtapas(), 0);
  EXPECT_EQ(t.NumCeldas(), 0u);

  Tablero otro;
  prueba::ResolverPaginaCarga(otro, prueba::RejillaCarga({{2, 3, 2}, {3, 4, 1}}), "5");
  otro = std::move(movido);
  EXPECT_EQ(prueba::LineasInforme(otro), informe);

  // The emptied tableau solves again.
  prueba::ResolverPaginaCarga(t, prueba::RejillaCarga({{1, 0, 1}}), "1");
  EXPECT_EQ(prueba::LineasInforme(t).back(), "x*1\t1");
}

}  // namespace
}  // namespace kavro
