#include "engine/planprod.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ayuda.h"

namespace kavro {
namespace {

using prueba::Decisiones;
using prueba::RejillaPlanProd;
using prueba::TextoEtapa;

using Etapa = std::vector<std::string>;

TEST(PlanProd, EjemploDeDosPeriodos) {
  Tablero t;
  prueba::ResolverPaginaPlanProd(t, RejillaPlanProd({{2, 1, 1, 3, 1, 1}, {1, 1, 0, 2, 2, 1}}));
  ASSERT_EQ(t.NumEtapas(), 2);
  EXPECT_EQ(Decisiones(t, 2), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(TextoEtapa(t, 2),
            (Etapa{"0 | -,-,-,- | 0,0,4,4 | 4 | 1", "1 | 0,0,0,0 | -,-,-,- | 0 | 0"}));
  EXPECT_EQ(Decisiones(t, 1), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(TextoEtapa(t, 1), (Etapa{"0 | -,-,-,- | 0,4,4,8 | 1,0,6,6 | 6 | 2"}));
}

TEST(PlanProd, UnPeriodoSoloAdmiteProducirLaDemanda) {
  Tablero t;
  // Setup 4 once, 2 per unit; the holding cost is never paid at the end.
  prueba::ResolverPaginaPlanProd(t, RejillaPlanProd({{5, 3, 9, 4, 2, 7}}));
  EXPECT_EQ(TextoEtapa(t, 1), (Etapa{"0 | -,-,-,- | -,-,-,- | -,-,-,- | 0,0,10,10 | -,-,-,- | "
                                     "-,-,-,- | 10 | 3"}));
}

TEST(PlanProd, ElUltimoPeriodoTerminaSinInventarioSeaCualSeaSuWn) {
  Tablero conW0, conW5;
  prueba::ResolverPaginaPlanProd(conW0, RejillaPlanProd({{3, 0, 1, 0, 1, 0}, {3, 1, 0, 0, 1, 0}}));
  prueba::ResolverPaginaPlanProd(conW5, RejillaPlanProd({{3, 0, 1, 0, 1, 0}, {3, 1, 5, 0, 1, 0}}));
  const Etapa ultima = {"0 | -,-,-,- | 0,0,1,1 | -,-,-,- | -,-,-,- | 1 | 1",
                        "1 | 0,0,0,0 | -,-,-,- | -,-,-,- | -,-,-,- | 0 | 0"};
  EXPECT_EQ(TextoEtapa(conW0, 2), ultima);
  EXPECT_EQ(TextoEtapa(conW5, 2), ultima);
}

TEST(PlanProd, ProduccionMenorQueLaDemanda) {
  Tablero t;
  prueba::ResolverPaginaPlanProd(t, RejillaPlanProd({{1, 2, 0, 0, 0, 0}}));
  EXPECT_EQ(TextoEtapa(t, 1), (Etapa{"0 | -,-,-,- | -,-,-,- | - | -"}));
  EXPECT_EQ(t.NumOptimas(1, 1), -1);
  EXPECT_EQ(t.FOptima(1, 1), 0);
}

TEST(PlanProd, AlmacenHastaWnYEstadoSinSalida) {
  Tablero t;
  // Period 1 may carry 0..2 units; period 2 cannot produce and needs 2, so
  // only inventory 2 goes on. x = 0 and x = 1 reach allowed states without a
  // plan; x = 2 reaches I' = W(1); x = 3 would exceed it.
  prueba::ResolverPaginaPlanProd(t, RejillaPlanProd({{3, 0, 2, 1, 1, 1}, {0, 2, 0, 5, 5, 5}}));
  EXPECT_EQ(TextoEtapa(t, 2),
            (Etapa{"0 | -,-,-,- | - | -", "1 | -,-,-,- | - | -", "2 | 0,0,0,0 | 0 | 0"}));
  EXPECT_EQ(TextoEtapa(t, 1), (Etapa{"0 | 0,-,0,- | 1,-,3,- | 2,0,5,5 | -,-,-,- | 5 | 2"}));
}

TEST(PlanProd, ElMontajeSePagaUnaVez) {
  EXPECT_EQ(CosteMontaje(7, 0), 0);
  EXPECT_EQ(CosteMontaje(7, 1), 7);
  EXPECT_EQ(CosteMontaje(7, 5), 7);
  Tablero t;
  // Producing 1 in each period pays two setups (2 * 10 + 2); producing 2 at
  // once pays one and holds a unit (10 + 2 + 3).
  prueba::ResolverPaginaPlanProd(t, RejillaPlanProd({{2, 1, 1, 10, 1, 3}, {1, 1, 0, 10, 1, 0}}));
  EXPECT_EQ(TextoEtapa(t, 1), (Etapa{"0 | -,-,-,- | 0,11,11,22 | 1,0,15,15 | 15 | 2"}));
}

TEST(PlanProd, DemandaNegativaSumaAlInventario) {
  Tablero t;
  prueba::ResolverPaginaPlanProd(t, RejillaPlanProd({{0, -2, 5, 0, 0, 3}, {0, 2, 0, 0, 0, 0}}));
  EXPECT_EQ(TextoEtapa(t, 1), (Etapa{"0 | 2,0,6,6 | 6 | 0"}));

  Tablero unPeriodo;
  prueba::ResolverPaginaPlanProd(unPeriodo, RejillaPlanProd({{0, -1, 5, 0, 0, 0}}));
  EXPECT_EQ(TextoEtapa(unPeriodo, 1), (Etapa{"0 | -,-,-,- | - | -"}));
}

}  // namespace
}  // namespace kavro
