#include "engine/red.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ayuda.h"
#include "ejemplos.h"
#include "engine/tabla_etapa.h"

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

// `kavro-solve --random kvd --seed 12602420112383113660 --ties 1
// --dead-ends 1`: city 6 reaches only city 8, which reaches nothing.
const Resolver kSinSalida =
    Diligencia(9, {A(1, 2, "2"), A(1, 3, "3"), A(2, 4, "6"), A(2, 5, "4"), A(2, 6, "4"),
                   A(3, 4, "1"), A(3, 5, "8"), A(3, 6, "1"), A(4, 7, "2"), A(4, 8, "9"),
                   A(5, 7, "4"), A(5, 8, "8"), A(6, 8, "6"), A(7, 9, "5")});

// A solved tableau, its policies and its network.
struct Resuelto {
  Tablero t;
  Politicas politicas;
  Red red;
  explicit Resuelto(const Resolver& resolver, size_t maximo = kMaximoArcosRed) {
    resolver(t);
    politicas.Trazar(t);
    red = ConstruirRed(t, politicas, maximo);
  }
};

// Each column's states in drawing order, "*" after a state on a policy.
std::vector<std::vector<std::string>> Columnas(const Red& red) {
  std::vector<std::vector<std::string>> columnas;
  for (int n = 1; n <= red.NumEtapas + 1; ++n) {
    columnas.emplace_back();
    for (size_t v : red.Columna(n)) {
      const NodoRed& nodo = red.Nodos[v];
      columnas.back().push_back(std::to_string(nodo.estado) + (nodo.enPolitica ? "*" : ""));
    }
  }
  return columnas;
}

// "n: e -> e' x=d c=k", then "o" when optimal, "p" when on a policy and "s"
// when it leads into a dead end.
std::vector<std::string> Arcos(const Red& red) {
  std::vector<std::string> arcos;
  for (const ArcoRed& a : red.Arcos) {
    arcos.push_back(std::to_string(a.etapa) + ": " + std::to_string(red.Nodos[a.origen].estado) +
                    " -> " + std::to_string(red.Nodos[a.destino].estado) +
                    " x=" + std::to_string(a.decision) + " c=" + std::to_string(a.contribucion) +
                    (a.optimo ? " o" : "") + (a.enPolitica ? " p" : "") +
                    (a.sinSalida ? " s" : ""));
  }
  return arcos;
}

struct CasoRed {
  const char* nombre;
  Resolver resolver;
  std::vector<std::vector<std::string>> columnas;
  std::vector<std::string> arcos;
  size_t cruces;

  friend void PrintTo(const CasoRed& c, std::ostream* os) { *os << c.nombre; }
};

class Redes : public testing::TestWithParam<CasoRed> {};

TEST_P(Redes, NodosArcosYPoliticas) {
  const CasoRed& c = GetParam();
  const Resuelto r(c.resolver);
  EXPECT_EQ(r.red.NumEtapas, r.t.NumEtapas());
  EXPECT_FALSE(r.red.Reducida);
  EXPECT_EQ(r.red.ArcosFactibles, r.red.Arcos.size());
  EXPECT_EQ(Columnas(r.red), c.columnas);
  EXPECT_EQ(Arcos(r.red), c.arcos);
  EXPECT_EQ(Cruces(r.red), c.cruces);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Redes,
    testing::Values(
        // Free capacity 5 at the start; items of weight 2 (0..2 copies) and 3
        // (0..1); the policy 5 -> 3 -> 0.
        CasoRed{"mochila",
                kMochila,
                {{"5*"}, {"1", "3*", "5"}, {"0*", "1", "2", "3", "5"}},
                {"1: 5 -> 5 x=0 c=0", "1: 5 -> 3 x=1 c=3 o p", "1: 5 -> 1 x=2 c=6",
                 "2: 1 -> 1 x=0 c=0 o", "2: 3 -> 3 x=0 c=0", "2: 3 -> 0 x=1 c=4 o p",
                 "2: 5 -> 5 x=0 c=0", "2: 5 -> 2 x=1 c=4 o"},
                // The states keep their natural order: 1 -> 1 crosses 3 -> 0,
                // 3 -> 3 crosses 5 -> 2.
                2},
        // Cities 2, 3 to 4, 5 all joined: one crossing no order avoids.
        CasoRed{"diligencia",
                kDiligencia,
                {{"1*"}, {"2", "3*"}, {"4*", "5"}, {"6*"}},
                {"1: 1 -> 2 x=2 c=2", "1: 1 -> 3 x=3 c=4 o p", "2: 2 -> 4 x=4 c=7 o",
                 "2: 2 -> 5 x=5 c=4 o", "2: 3 -> 4 x=4 c=3 o p", "2: 3 -> 5 x=5 c=2",
                 "3: 4 -> 6 x=6 c=1 o p", "3: 5 -> 6 x=6 c=4 o"},
                1},
        CasoRed{"produccion",
                kProduccion,
                {{"0*"}, {"0", "1*"}, {"0*"}},
                {"1: 0 -> 0 x=1 c=4", "1: 0 -> 1 x=2 c=6 o p", "2: 0 -> 0 x=1 c=4 o",
                 "2: 1 -> 0 x=0 c=0 o p"},
                0},
        // Two items of value 0: every decision is optimal and all five
        // policies are listed.
        CasoRed{"empates",
                Carga({{1, 0, 1}, {1, 0, 2}}, "2"),
                {{"2*"}, {"1*", "2*"}, {"0*", "1*", "2*"}},
                {"1: 2 -> 2 x=0 c=0 o p", "1: 2 -> 1 x=1 c=0 o p", "2: 1 -> 1 x=0 c=0 o p",
                 "2: 1 -> 0 x=1 c=0 o p", "2: 2 -> 2 x=0 c=0 o p", "2: 2 -> 1 x=1 c=0 o p",
                 "2: 2 -> 0 x=2 c=0 o p"},
                1},
        // City 3 leads nowhere: its state is in the network, without an
        // optimum and without arcs, and the decision into it is an arc with
        // its distance.
        CasoRed{"callejon",
                Diligencia(4, {A(1, 2, "5"), A(1, 3, "1"), A(2, 4, "5")}),
                {{"1*"}, {"2*", "3"}, {"4*"}},
                {"1: 1 -> 2 x=2 c=5 o p", "1: 1 -> 3 x=3 c=1 s", "2: 2 -> 4 x=4 c=5 o p"},
                0},
        // Cities 6 and 8 lead nowhere (6 only into 8): every arc into them
        // is drawn, 6 -> 8 too, as the tables show them.
        CasoRed{"sin_salida",
                kSinSalida,
                {{"1*"}, {"2", "3*"}, {"4*", "5", "6"}, {"7*", "8"}, {"9*"}},
                {"1: 1 -> 2 x=2 c=2", "1: 1 -> 3 x=3 c=3 o p", "2: 2 -> 4 x=4 c=6 o",
                 "2: 2 -> 5 x=5 c=4 o", "2: 2 -> 6 x=6 c=4 s", "2: 3 -> 4 x=4 c=1 o p",
                 "2: 3 -> 5 x=5 c=8", "2: 3 -> 6 x=6 c=1 s", "3: 4 -> 7 x=7 c=2 o p",
                 "3: 4 -> 8 x=8 c=9 s", "3: 5 -> 7 x=7 c=4 o", "3: 5 -> 8 x=8 c=8 s",
                 "3: 6 -> 8 x=8 c=6 s", "4: 7 -> 9 x=9 c=5 o p"},
                4}),
    [](const testing::TestParamInfo<CasoRed>& info) { return std::string(info.param.nombre); });

TEST(Red, LosNodosLlevanSuFilaYSuOptimo) {
  const Resuelto r(kMochila);
  const std::vector<size_t> segunda = r.red.Columna(2);
  ASSERT_EQ(segunda.size(), 3u);
  for (size_t i = 0; i < segunda.size(); ++i) {
    const NodoRed& v = r.red.Nodos[segunda[i]];
    EXPECT_EQ(v.columna, 2);
    EXPECT_EQ(v.orden, static_cast<int>(i));
    EXPECT_EQ(r.t.EstadoFila(2, v.fila), v.estado);
    EXPECT_EQ(v.optimo, r.t.FOptima(2, v.fila));
    EXPECT_TRUE(v.conOptimo);
  }
  const NodoRed& inicio = r.red.Nodos[r.red.Columna(1).at(0)];
  EXPECT_EQ(inicio.fila, 6);
  EXPECT_EQ(inicio.optimo, 7);
  for (size_t v : r.red.Columna(3)) {
    EXPECT_EQ(r.red.Nodos[v].fila, 0);
    EXPECT_EQ(r.red.Nodos[v].optimo, 0);
    EXPECT_FALSE(r.red.Nodos[v].conOptimo);
  }
  EXPECT_TRUE(r.red.Columna(0).empty());
  EXPECT_TRUE(r.red.Columna(4).empty());
  // Every arc joins neighbouring columns and names its own cell.
  for (const ArcoRed& a : r.red.Arcos) {
    EXPECT_EQ(r.red.Nodos[a.origen].columna, a.etapa);
    EXPECT_EQ(r.red.Nodos[a.destino].columna, a.etapa + 1);
    EXPECT_EQ(r.red.Nodos[a.origen].fila, a.fila);
    EXPECT_EQ(r.t.Celda(a.etapa, a.fila, a.columna).estado, r.red.Nodos[a.destino].estado);
  }
}

TEST(Red, UnInicioSinDecisionFactibleEsUnNodoSolo) {
  const Resuelto r(PlanProd({{1, 3, 0, 0, 0, 0}}));
  EXPECT_EQ(Columnas(r.red), (std::vector<std::vector<std::string>>{{"0"}, {}}));
  EXPECT_TRUE(r.red.Arcos.empty());
  EXPECT_FALSE(r.red.Nodos[0].conOptimo);
}

// Every state the stage tables show is a node (stage 1 only its initial
// state), dead ends included, each once, and marked as a dead end exactly
// when it has no feasible decision.
TEST(Red, CadaEstadoDeLasTablasEsUnNodo) {
  for (const Resolver* resolver : {&kSinSalida, &kDiligencia, &kProduccion}) {
    const Resuelto r(*resolver);
    for (int n = 1; n <= r.t.NumEtapas(); ++n) {
      std::set<int> filas;
      for (size_t v : r.red.Columna(n)) {
        const NodoRed& nodo = r.red.Nodos[v];
        filas.insert(nodo.fila);
        EXPECT_EQ(nodo.sinSalida, r.t.NumOptimas(n, nodo.fila) < 1);
      }
      const TablaEtapa tabla(r.t, n);
      std::set<int> esperadas;
      for (int f = 0; f < tabla.NumFilas(); ++f) esperadas.insert(tabla.FilaTablero(f));
      EXPECT_EQ(filas, esperadas) << "etapa " << n;
    }
  }
  EXPECT_TRUE(Resuelto(kSinSalida).red.ConSinSalida());
  EXPECT_FALSE(Resuelto(kDiligencia).red.ConSinSalida());
}

TEST(Red, SinResolverNoHayRed) {
  Tablero t;
  Politicas p;
  const Red red = ConstruirRed(t, p);
  EXPECT_EQ(red.NumEtapas, 0);
  EXPECT_TRUE(red.Nodos.empty());
  EXPECT_TRUE(red.Arcos.empty());
}

// Policies of another tableau mark nothing (and read nothing out of bounds).
TEST(Red, LasPoliticasDeOtroTableroNoSeMarcan) {
  Tablero t, otro;
  kMochila(t);
  Carga({{1, 1, 9}, {1, 1, 9}}, "9")(otro);
  Politicas ajenas;
  ajenas.Trazar(otro);
  const Red red = ConstruirRed(t, ajenas);
  EXPECT_EQ(red.Arcos.size(), 8u);
  for (const ArcoRed& a : red.Arcos) EXPECT_FALSE(a.enPolitica);
  for (const NodoRed& v : red.Nodos) EXPECT_FALSE(v.enPolitica);
}

// Cities whose numbers cross: 2 -> 7, 3 -> 5, 4 -> 6, then 5 -> 9, 6 -> 10,
// 7 -> 8: four crossings in city order, none once the columns are swept.
TEST(Red, LosBarridosQuitanLosCruces) {
  const Resuelto r(Diligencia(11, {A(1, 2), A(1, 3), A(1, 4), A(2, 7), A(3, 5), A(4, 6), A(5, 9),
                                   A(6, 10), A(7, 8), A(8, 11), A(9, 11), A(10, 11)}));
  EXPECT_EQ(Cruces(r.red), 0u);
  // Each path keeps its row: the cities of column 2 set the order of the rest.
  const auto columnas = Columnas(r.red);
  ASSERT_EQ(columnas.size(), 5u);
  std::vector<std::string> camino;
  for (size_t fila = 0; fila < 3; ++fila) {
    std::string texto;
    for (size_t k = 1; k < 4; ++k)
      texto += columnas[k][fila].substr(0, columnas[k][fila].find('*')) + " ";
    camino.push_back(texto);
  }
  std::sort(camino.begin(), camino.end());
  EXPECT_EQ(camino, (std::vector<std::string>{"2 7 8 ", "3 5 9 ", "4 6 10 "}));

  // Crossings in the city order, counted on the same arcs laid out so.
  Red porCiudad = r.red;
  for (int n = 1; n <= porCiudad.NumEtapas + 1; ++n) {
    std::vector<size_t> columna = porCiudad.Columna(n);
    std::vector<int32_t> estados;
    for (size_t v : columna) estados.push_back(porCiudad.Nodos[v].estado);
    std::sort(estados.begin(), estados.end());
    for (size_t v : columna) {
      porCiudad.Nodos[v].orden = static_cast<int>(
          std::find(estados.begin(), estados.end(), porCiudad.Nodos[v].estado) - estados.begin());
    }
  }
  EXPECT_EQ(Cruces(porCiudad), 4u);
}

// Cruces against every pair of arcs, on shuffled layouts.
TEST(Red, LosCrucesSonLosDeCadaParDeArcos) {
  std::mt19937 azar(7);
  for (const Resolver& resolver :
       {kMochila, kDiligencia, Carga({{1, 0, 3}, {2, 1, 2}, {1, 1, 3}}, "6"),
        Diligencia(11, {A(1, 2), A(1, 3), A(1, 4), A(2, 7), A(3, 5), A(4, 6), A(2, 5), A(3, 7),
                        A(5, 9), A(6, 10), A(7, 8), A(5, 8), A(8, 11), A(9, 11), A(10, 11)})}) {
    Resuelto r(resolver, 10000);
    for (int vez = 0; vez < 20; ++vez) {
      for (int n = 1; n <= r.red.NumEtapas + 1; ++n) {
        const std::vector<size_t> columna = r.red.Columna(n);
        std::vector<int> orden(columna.size());
        std::iota(orden.begin(), orden.end(), 0);
        std::shuffle(orden.begin(), orden.end(), azar);
        for (size_t i = 0; i < columna.size(); ++i) r.red.Nodos[columna[i]].orden = orden[i];
      }
      size_t cruces = 0;
      for (const ArcoRed& a : r.red.Arcos) {
        for (const ArcoRed& b : r.red.Arcos) {
          if (a.etapa != b.etapa) continue;
          const int o = r.red.Nodos[a.origen].orden - r.red.Nodos[b.origen].orden;
          const int d = r.red.Nodos[a.destino].orden - r.red.Nodos[b.destino].orden;
          cruces += (o < 0 && d > 0) || (o > 0 && d < 0);
        }
      }
      EXPECT_EQ(Cruces(r.red), cruces / 2);
    }
  }
}

TEST(Red, UnCruceSencillo) {
  // 2 -> 5 and 3 -> 4 cross in city order; the sweep puts 5 above 4.
  const Resuelto r(Diligencia(6, {A(1, 2), A(1, 3), A(2, 5), A(3, 4), A(4, 6), A(5, 6)}));
  EXPECT_EQ(Cruces(r.red), 0u);
  const auto columnas = Columnas(r.red);
  ASSERT_EQ(columnas.size(), 4u);
  EXPECT_EQ(columnas[1].size(), 2u);
  EXPECT_EQ(columnas[2].size(), 2u);
  const bool dosArriba = columnas[1][0].rfind("2", 0) == 0;
  EXPECT_EQ(columnas[2][0].rfind(dosArriba ? "5" : "4", 0), 0u);
}

// Four items of weight 1 and MaxN 9, values 1..4, maximum load 30: 559 arcs
// (10 + 100 + 190 + 259) and one optimal policy, 3, 9, 9, 9.
const Resolver kCuatroItems = Carga({{1, 1, 9}, {1, 2, 9}, {1, 3, 9}, {1, 4, 9}}, "30");

TEST(Red, PorEncimaDelMaximoSoloLasPoliticas) {
  const Resuelto r(kCuatroItems);
  EXPECT_TRUE(r.red.Reducida);
  EXPECT_EQ(r.red.ArcosFactibles, 559u);
  EXPECT_EQ(Columnas(r.red),
            (std::vector<std::vector<std::string>>{{"30*"}, {"27*"}, {"18*"}, {"9*"}, {"0*"}}));
  EXPECT_EQ(Arcos(r.red),
            (std::vector<std::string>{"1: 30 -> 27 x=3 c=3 o p", "2: 27 -> 18 x=9 c=18 o p",
                                      "3: 18 -> 9 x=9 c=27 o p", "4: 9 -> 0 x=9 c=36 o p"}));
}

TEST(Red, ElMaximoEsElUltimoTamanoCompleto) {
  const Resuelto justo(kCuatroItems, 559);
  EXPECT_FALSE(justo.red.Reducida);
  EXPECT_EQ(justo.red.Arcos.size(), 559u);
  size_t enPolitica = 0;
  for (const ArcoRed& a : justo.red.Arcos) enPolitica += a.enPolitica;
  EXPECT_EQ(enPolitica, 4u);

  const Resuelto pasado(kCuatroItems, 558);
  EXPECT_TRUE(pasado.red.Reducida);
  EXPECT_EQ(pasado.red.ArcosFactibles, 559u);
  EXPECT_EQ(pasado.red.Arcos.size(), 4u);
}

// The largest problem accepted: 10 items of weight 1000..1009, MaxN 9,
// maximum load 9999, 1,000,000 cells. Its network is counted, never built
// whole.
TEST(Red, ElProblemaMasGrandeSeReduceASusPoliticas) {
  std::vector<std::vector<int64_t>> items;
  for (int i = 1; i <= 10; ++i) items.push_back({999 + i, i, 9});
  const Resuelto r(Carga(items, "9999"));
  ASSERT_EQ(r.t.NumCeldas(), 1000000u);
  EXPECT_TRUE(r.red.Reducida);
  EXPECT_GT(r.red.ArcosFactibles, kMaximoArcosRed);
  EXPECT_LE(r.red.Arcos.size(), r.politicas.Num() * 10);
  for (const ArcoRed& a : r.red.Arcos) EXPECT_TRUE(a.optimo && a.enPolitica);
  EXPECT_EQ(r.red.Columna(1).size(), 1u);
}

// Many policies over few states: the reduced network holds each state and
// decision once, however many policies pass there.
TEST(Red, LaRedReducidaNoRepiteNodosNiArcos) {
  // 20 items of value 0, weight 1, MaxN 1, load 20: 2^20 optimal policies,
  // 10,000 listed.
  const Resuelto r(Carga(std::vector<std::vector<int64_t>>(20, {1, 0, 1}), "20"));
  ASSERT_TRUE(r.politicas.Truncado());
  EXPECT_TRUE(r.red.Reducida);
  std::set<std::string> arcos;
  for (const std::string& a : Arcos(r.red)) EXPECT_TRUE(arcos.insert(a).second);
  for (int n = 1; n <= r.red.NumEtapas + 1; ++n) {
    std::set<int32_t> estados;
    for (size_t v : r.red.Columna(n)) EXPECT_TRUE(estados.insert(r.red.Nodos[v].estado).second);
  }
  EXPECT_LE(r.red.Arcos.size(), r.red.ArcosFactibles);
}

}  // namespace
}  // namespace kavro
