#include "engine/politicas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ayuda.h"

namespace kavro {
namespace {

inline void PrintTo(const Paso& p, std::ostream* os) {
  *os << "{etapa " << p.etapa << ", fila " << p.fila << ", columna " << p.columna << "}";
}

// The decision values of every listed policy, stage 1 first.
std::vector<std::vector<int32_t>> Decisiones(const Tablero& t, const Politicas& p) {
  std::vector<std::vector<int32_t>> todas;
  for (size_t i = 0; i < p.Num(); ++i) {
    todas.emplace_back();
    int etapa = 1;
    for (uint32_t c : p.Columnas(i)) {
      todas.back().push_back(t.DecisionColumna(etapa++, static_cast<int>(c)));
    }
  }
  return todas;
}

// n items of value 0, weight 1 and MaxN 1 with a maximum load of n: every
// one of the 2^n choices is optimal.
void Explosion(Tablero& t, int n) {
  prueba::ResolverPaginaCarga(
      t, prueba::RejillaCarga(std::vector<std::vector<int64_t>>(static_cast<size_t>(n), {1, 0, 1})),
      std::to_string(n));
}

TEST(Politicas, ElCaminoDeLaProduccionDeEjemplo) {
  // examples/produccion.kvp: x*1 = 2, 0; stage 1 from I = 0 (its only row),
  // stage 2 from I = 1 (row 2).
  Tablero t;
  prueba::ResolverPaginaPlanProd(t,
                                 prueba::RejillaPlanProd({{2, 1, 1, 3, 1, 1}, {1, 1, 0, 2, 2, 1}}));
  Politicas p;
  p.Trazar(t);
  ASSERT_EQ(p.Num(), 1u);
  EXPECT_EQ(p.NumEtapas(), 2);
  EXPECT_FALSE(p.Truncado());
  EXPECT_EQ(Decisiones(t, p), (std::vector<std::vector<int32_t>>{{2, 0}}));
  EXPECT_EQ(p.Camino(t, 0), (std::vector<Paso>{{1, 1, 3}, {2, 2, 1}}));
  EXPECT_EQ(ContarPoliticas(t), "1");
}

TEST(Politicas, ElCaminoDeLaDiligenciaDeEjemplo) {
  // examples/diligencia.kvd: 1 -> 3 -> 4 -> 6. City 3 is the second column
  // of stage 1, city 4 the first of stage 2 and row 2 there (cities 2, 3).
  Tablero t;
  prueba::ResolverPaginaDiligencia(
      t, prueba::RejillaDiligencia(
             6, {prueba::A(1, 2, "2"), prueba::A(1, 3, "4"), prueba::A(2, 4, "7"),
                 prueba::A(2, 5, "4"), prueba::A(3, 4, "3"), prueba::A(3, 5, "2"),
                 prueba::A(4, 6, "1"), prueba::A(5, 6, "4")}));
  Politicas p;
  p.Trazar(t);
  ASSERT_EQ(p.Num(), 1u);
  EXPECT_EQ(Decisiones(t, p), (std::vector<std::vector<int32_t>>{{3, 4, 6}}));
  EXPECT_EQ(p.Camino(t, 0), (std::vector<Paso>{{1, 1, 2}, {2, 2, 1}, {3, 1, 1}}));
}

TEST(Politicas, LosEmpatesSiguenElOrdenDelRecorrido) {
  // Two items of value 0: every load is optimal. Seeds 0 and 1 first; each
  // other optimal decision met while completing a policy comes at the end.
  Tablero t;
  prueba::ResolverPaginaCarga(t, prueba::RejillaCarga({{1, 0, 1}, {1, 0, 2}}), "2");
  Politicas p;
  p.Trazar(t);
  EXPECT_EQ(Decisiones(t, p),
            (std::vector<std::vector<int32_t>>{{0, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 1}}));
  EXPECT_EQ(ContarPoliticas(t), "5");
  // Every step of every path is an optimal decision of the state it is in,
  // and each path goes where its decisions lead.
  for (size_t i = 0; i < p.Num(); ++i) {
    const std::vector<Paso> camino = p.Camino(t, i);
    ASSERT_EQ(camino.size(), 2u);
    EXPECT_EQ(camino[0].fila, t.Tamano(1).NumEstados);
    for (const Paso& paso : camino) {
      const auto optimas = t.ColumnasOptimas(paso.etapa, paso.fila);
      EXPECT_NE(std::find(optimas.begin(), optimas.end(), static_cast<uint32_t>(paso.columna)),
                optimas.end());
    }
    EXPECT_EQ(camino[1].fila,
              t.FilaEstado(2, t.Celda(1, camino[0].fila, camino[0].columna).estado));
  }
}

struct CasoLimite {
  const char* nombre;
  int items;
  size_t listadas;
  bool truncado;
  const char* total;
  friend void PrintTo(const CasoLimite& c, std::ostream* os) { *os << c.nombre; }
};

class Limite : public testing::TestWithParam<CasoLimite> {};

TEST_P(Limite, ListaHastaElMaximoYCuentaLasDemas) {
  const CasoLimite& c = GetParam();
  Tablero t;
  Explosion(t, c.items);
  Politicas p;
  p.Trazar(t);
  EXPECT_EQ(p.Num(), c.listadas);
  EXPECT_EQ(p.Truncado(), c.truncado);
  EXPECT_EQ(ContarPoliticas(t), c.total);
  const auto todas = Decisiones(t, p);
  EXPECT_EQ(std::set<std::vector<int32_t>>(todas.begin(), todas.end()).size(), c.listadas);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Limite,
    testing::Values(CasoLimite{"por_debajo_del_maximo", 13, 8192, false, "8192"},
                    CasoLimite{"por_encima_del_maximo", 14, 10000, true, "16384"},
                    CasoLimite{"un_total_de_mas_de_64_bits", 70, 10000, true,
                               "1180591620717411303424"}),
    [](const testing::TestParamInfo<CasoLimite>& info) { return std::string(info.param.nombre); });

TEST(Politicas, SinDecisionFactibleNoHayNinguna) {
  // One period whose demand of 3 cannot be met by a capacity of 1.
  Tablero t;
  prueba::ResolverPaginaPlanProd(t, prueba::RejillaPlanProd({{1, 3, 0, 0, 0, 0}}));
  ASSERT_EQ(t.NumOptimas(1, 1), -1);
  Politicas p;
  p.Trazar(t);
  EXPECT_EQ(p.Num(), 0u);
  EXPECT_FALSE(p.Truncado());
  EXPECT_EQ(ContarPoliticas(t), "0");

  Tablero vacio;
  p.Trazar(vacio);
  EXPECT_EQ(p.Num(), 0u);
  EXPECT_EQ(p.NumEtapas(), 0);
}

TEST(Politicas, UnNuevoTrazadoReemplazaElAnteriorYReutilizaSuMemoria) {
  Tablero grande, pequeno;
  Explosion(grande, 14);
  prueba::ResolverPaginaCarga(pequeno, prueba::RejillaCarga({{2, 3, 2}, {3, 4, 1}}), "5");
  Politicas p;
  p.Trazar(grande);
  const size_t bytes = p.BytesReservados();
  p.Trazar(pequeno);
  EXPECT_FALSE(p.Truncado());
  EXPECT_EQ(p.NumEtapas(), 2);
  EXPECT_EQ(Decisiones(pequeno, p), (std::vector<std::vector<int32_t>>{{1, 1}}));
  EXPECT_EQ(p.BytesReservados(), bytes);

  p.Vaciar();
  EXPECT_EQ(p.Num(), 0u);
  EXPECT_EQ(p.NumEtapas(), 0);
}

// The report lists the trace it is given; a trace that cannot be the
// tableau's is refused before anything is written.
TEST(Politicas, ElInformeRechazaLasPoliticasDeOtroTablero) {
  Tablero mochila, otra, diligencia;
  prueba::ResolverPaginaCarga(mochila, prueba::RejillaCarga({{2, 3, 2}, {3, 4, 1}}), "5");
  prueba::ResolverPaginaCarga(otra, prueba::RejillaCarga({{1, 1, 9}, {1, 1, 9}}), "9");
  prueba::ResolverPaginaDiligencia(
      diligencia, prueba::RejillaDiligencia(
                      4, {prueba::A(1, 2, "1"), prueba::A(2, 3, "1"), prueba::A(3, 4, "1")}));
  Politicas sinTrazar, deOtra, deDiligencia;
  deOtra.Trazar(otra);
  deDiligencia.Trazar(diligencia);
  ASSERT_GT(Decisiones(otra, deOtra)[0][1], 1);  // a column beyond mochila's stage 2

  EXPECT_FALSE(sinTrazar.Corresponde(mochila));
  EXPECT_FALSE(deOtra.Corresponde(mochila));
  EXPECT_FALSE(deDiligencia.Corresponde(mochila));
  EXPECT_TRUE(deOtra.Corresponde(otra));

  Informe informe;
  EXPECT_THROW(GenerarInforme(mochila, sinTrazar, informe), std::invalid_argument);
  EXPECT_THROW(GenerarInforme(mochila, deOtra, informe), std::invalid_argument);
  EXPECT_THROW(GenerarInforme(mochila, deDiligencia, informe), std::invalid_argument);
  EXPECT_TRUE(informe.Vacio());
}

}  // namespace
}  // namespace kavro
