#include "engine/tablero.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "ayuda.h"

namespace kavro {
namespace {

using prueba::TextoFila;

CeldaTabla Definida(int32_t estado, int64_t total) {
  return CeldaTabla{0, total, total, estado, 0};
}
CeldaTabla Indefinida(uint8_t indefinidas, int64_t total = 0) {
  return CeldaTabla{0, total, total, 1, indefinidas};
}

// One stage of one state whose cells are `celdas`, decisions 10, 20, 30, ...
void UnEstado(Tablero& t, const std::vector<CeldaTabla>& celdas) {
  const TamanoEtapa tamano{1, static_cast<int>(celdas.size())};
  t.DimensionarEtapas(std::span(&tamano, 1));
  t.FijarEstadoFila(1, 1, 0);
  for (size_t c = 0; c < celdas.size(); ++c) {
    t.FijarDecisionColumna(1, static_cast<int>(c) + 1, 10 * (static_cast<int32_t>(c) + 1));
    t.Celda(1, 1, static_cast<int>(c) + 1) = celdas[c];
  }
}

TEST(Tablero, TrasLimpiarTablasTodaConsultaDaCero) {
  Tablero t;
  prueba::ResolverPaginaCarga(t, prueba::RejillaCarga({{2, 3, 2}, {3, 4, 1}}), "5");
  ASSERT_EQ(t.NumEtapas(), 2);
  ASSERT_NE(t.OptimoSiguiente(1, 5, Elemento::FOptima, Modo::PorPosicion), 0);

  t.LimpiarTablas();
  EXPECT_EQ(t.NumEtapas(), 0);
  EXPECT_EQ(t.NumCeldas(), 0u);
  for (int etapa : {1, 2, 3}) {
    EXPECT_EQ(t.Tamano(etapa).NumEstados, 0);
    EXPECT_EQ(t.Tamano(etapa).NumDecisiones, 0);
    EXPECT_EQ(t.FilaEstado(etapa, 5), 0);
    for (Modo modo : {Modo::PorPosicion, Modo::PorBusqueda}) {
      EXPECT_EQ(t.OptimoSiguiente(etapa, 5, Elemento::FOptima, modo), 0);
      EXPECT_EQ(t.OptimoSiguiente(etapa, 5, Elemento::NumOptimas, modo), 0);
    }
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
  // 100 * stage + row.
  void SetUp() override {
    const std::vector<TamanoEtapa> tamanos = {{3, 1}, {4, 1}, {1, 1}};
    t.DimensionarEtapas(tamanos);
    t.EstadosConsecutivos(1);
    const int32_t estados[] = {5, 7, 7, 9};
    for (int r = 1; r <= 4; ++r) t.FijarEstadoFila(2, r, estados[r - 1]);
    t.FijarEstadoFila(3, 1, 0);
    for (int etapa = 1; etapa <= 3; ++etapa) {
      for (int r = 1; r <= t.Tamano(etapa).NumEstados; ++r) {
        t.Celda(etapa, r, 1) = Definida(0, 100 * etapa + r);
      }
      t.SeleccionarOptimos(etapa, Sentido::Maximizar);
    }
  }
  Tablero t;
};

TEST_F(Busqueda, PorPosicionLeeLaFilaDelValorMasUno) {
  EXPECT_EQ(t.OptimoSiguiente(1, 0, Elemento::FOptima, Modo::PorPosicion), 101);
  EXPECT_EQ(t.OptimoSiguiente(1, 2, Elemento::FOptima, Modo::PorPosicion), 103);
  EXPECT_EQ(t.OptimoSiguiente(1, 2, Elemento::NumOptimas, Modo::PorPosicion), 1);
  EXPECT_EQ(t.OptimoSiguiente(1, 3, Elemento::FOptima, Modo::PorPosicion), 0);
  EXPECT_EQ(t.OptimoSiguiente(1, -1, Elemento::NumOptimas, Modo::PorPosicion), 0);
  EXPECT_EQ(t.FilaEstado(1, 2), 3);
  EXPECT_EQ(t.FilaEstado(1, 3), 0);
}

TEST_F(Busqueda, PorBusquedaTomaLaPrimeraFilaConEseEstado) {
  EXPECT_EQ(t.FilaEstado(2, 7), 2);
  EXPECT_EQ(t.OptimoSiguiente(2, 7, Elemento::FOptima, Modo::PorBusqueda), 202);
  EXPECT_EQ(t.OptimoSiguiente(2, 9, Elemento::FOptima, Modo::PorBusqueda), 204);
  EXPECT_EQ(t.OptimoSiguiente(2, 9, Elemento::NumOptimas, Modo::PorBusqueda), 1);
  // By position the value 1 is simply row 2, whatever its header holds.
  EXPECT_EQ(t.OptimoSiguiente(2, 1, Elemento::FOptima, Modo::PorPosicion), 202);
}

TEST_F(Busqueda, UnEstadoQueNingunaFilaTieneDaCero) {
  for (int64_t valor : {0, 6, 8, 10, -7}) {
    EXPECT_EQ(t.FilaEstado(2, valor), 0) << valor;
    EXPECT_EQ(t.OptimoSiguiente(2, valor, Elemento::FOptima, Modo::PorBusqueda), 0) << valor;
    EXPECT_EQ(t.OptimoSiguiente(2, valor, Elemento::NumOptimas, Modo::PorBusqueda), 0) << valor;
  }
}

TEST_F(Busqueda, LaEtapaTrasLaUltimaDaCero) {
  for (Modo modo : {Modo::PorPosicion, Modo::PorBusqueda}) {
    EXPECT_EQ(t.OptimoSiguiente(4, 0, Elemento::FOptima, modo), 0);
    EXPECT_EQ(t.OptimoSiguiente(4, 0, Elemento::NumOptimas, modo), 0);
  }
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
  UnEstado(t, {Definida(0, 4), Definida(0, 6), Definida(0, 6), Definida(0, 5), Definida(0, 6)});
  t.SeleccionarOptimos(1, Sentido::Maximizar);
  EXPECT_EQ(t.NumOptimas(1, 1), 3);
  EXPECT_EQ(t.FOptima(1, 1), 6);
  EXPECT_EQ(t.DecisionesOptimas(1, 1), (std::vector<int32_t>{20, 30, 50}));
  EXPECT_EQ(t.MarcaCabecera(1, 1), 0);

  t.SeleccionarOptimos(1, Sentido::Minimizar);
  EXPECT_EQ(t.NumOptimas(1, 1), 1);
  EXPECT_EQ(t.FOptima(1, 1), 4);
  EXPECT_EQ(t.DecisionesOptimas(1, 1), (std::vector<int32_t>{10}));
}

TEST(SeleccionarOptimos, CadaEtapaConservaSusListas) {
  Tablero t;
  const std::vector<TamanoEtapa> tamanos = {{2, 2}, {2, 2}};
  t.DimensionarEtapas(tamanos);
  for (int etapa : {2, 1}) {
    t.FijarDecisionColumna(etapa, 1, 0);
    t.FijarDecisionColumna(etapa, 2, 1);
    t.EstadosConsecutivos(etapa);
    t.Celda(etapa, 1, 1) = Definida(0, etapa);
    t.Celda(etapa, 1, 2) = Definida(0, etapa);
    t.Celda(etapa, 2, 1) = Definida(0, 0);
    t.Celda(etapa, 2, 2) = Definida(0, etapa);
    t.SeleccionarOptimos(etapa, Sentido::Maximizar);
  }
  EXPECT_EQ(TextoFila(t, 2, 1), "0 | 0,0,2,2 | 0,0,2,2 | 2 | 0,1");
  EXPECT_EQ(TextoFila(t, 2, 2), "1 | 0,0,0,0 | 0,0,2,2 | 2 | 1");
  EXPECT_EQ(TextoFila(t, 1, 1), "0 | 0,0,1,1 | 0,0,1,1 | 1 | 0,1");
  EXPECT_EQ(TextoFila(t, 1, 2), "1 | 0,0,0,0 | 0,0,1,1 | 1 | 1");
}

TEST(SeleccionarOptimos, SoloCuentanLasCeldasConEstadoYTotalDefinidos) {
  Tablero t;
  UnEstado(t, {Indefinida(CeldaTabla::kEstado, 9), Indefinida(CeldaTabla::kTotal, 9),
               Indefinida(CeldaTabla::kFSiguiente | CeldaTabla::kContribucion, 7), Definida(0, 5)});
  t.SeleccionarOptimos(1, Sentido::Maximizar);
  EXPECT_EQ(t.FOptima(1, 1), 7);
  EXPECT_EQ(t.DecisionesOptimas(1, 1), (std::vector<int32_t>{30}));
}

TEST(SeleccionarOptimos, UnEstadoSinCeldaFactibleQuedaMarcado) {
  Tablero t;
  UnEstado(t, {Indefinida(CeldaTabla::kTodas, 3), Indefinida(CeldaTabla::kTotal, 4)});
  for (Sentido sentido : {Sentido::Maximizar, Sentido::Minimizar}) {
    t.SeleccionarOptimos(1, sentido);
    EXPECT_EQ(t.NumOptimas(1, 1), -1);
    EXPECT_EQ(t.FOptima(1, 1), 0);
    EXPECT_EQ(t.MarcaCabecera(1, 1), -1);
    EXPECT_TRUE(t.ColumnasOptimas(1, 1).empty());
    EXPECT_TRUE(t.DecisionesOptimas(1, 1).empty());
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
  UnEstado(t, {Definida(0, c.total), Indefinida(CeldaTabla::kTodas)});
  t.SeleccionarOptimos(1, c.sentido);
  EXPECT_EQ(t.NumOptimas(1, 1), c.factible ? 1 : -1);
  EXPECT_EQ(t.FOptima(1, 1), c.factible ? c.total : 0);
  EXPECT_EQ(t.MarcaCabecera(1, 1), c.factible ? 0 : -1);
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

}  // namespace
}  // namespace kavro
