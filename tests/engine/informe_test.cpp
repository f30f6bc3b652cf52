#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/informe.h"
#include "engine/planprod.h"
#include "engine/rejilla.h"

namespace kavro {
namespace {

RejillaSimple Produccion(const std::vector<std::vector<std::string>>& periodos) {
  RejillaSimple rejilla(7, static_cast<int>(periodos.size()) + 1);
  for (size_t i = 0; i < periodos.size(); ++i) {
    for (size_t j = 0; j < 6; ++j) rejilla.FijarCelda(static_cast<int>(j) + 1, static_cast<int>(i) + 1, periodos[i][j]);
  }
  return rejilla;
}

std::vector<std::string> ResolverProduccion(const RejillaSimple& rejilla) {
  Tablero tablero;
  LeerDatosPlanProd(tablero, rejilla);
  ResolverPlanProd(tablero);
  Informe informe;
  GenerarInforme(tablero, rejilla.NumFilas() - 1, informe);
  return informe.Lineas();
}

TEST(Informe, DosPeriodosLineaALinea) {
  const auto lineas = ResolverProduccion(Produccion({{"2", "1", "1", "3", "1", "1"},
                                                     {"1", "1", "0", "2", "2", "1"}}));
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

}  // namespace
}  // namespace kavro
