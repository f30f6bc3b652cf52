#include "engine/derivacion.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "ayuda.h"
#include "ejemplos.h"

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

Lugar C(int columna, int fila) { return Lugar::Celda(columna, fila); }

struct CasoDerivacion {
  const char* nombre;
  Resolver resolver;
  int etapa, fila, columna;
  std::string texto;
  int filaSiguiente;
  std::vector<Lugar> celdas;

  friend void PrintTo(const CasoDerivacion& c, std::ostream* os) { *os << c.nombre; }
};

// A row of the table, its arguments bin-packed as a call's.
CasoDerivacion Caso(const char* nombre, Resolver resolver, int etapa, int fila, int columna,
                    std::string texto, int filaSiguiente, std::vector<Lugar> celdas) {
  return {nombre,  std::move(resolver), etapa,         fila,
          columna, std::move(texto),    filaSiguiente, std::move(celdas)};
}

class Derivaciones : public testing::TestWithParam<CasoDerivacion> {};

TEST_P(Derivaciones, DicenComoSeCalculoLaEntrada) {
  const CasoDerivacion& c = GetParam();
  Tablero t;
  c.resolver(t);
  const Derivacion d = Derivar(t, c.etapa, c.fila, c.columna);
  EXPECT_EQ(d.Texto.Texto(), c.texto);
  EXPECT_EQ(d.FilaSiguiente, c.filaSiguiente);
  EXPECT_EQ(d.Celdas, c.celdas);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Derivaciones,
    testing::Values(
        // Loading: stage 1 is item 1 (weight 2, value 3, MaxN 2), stage 2
        // item 2 (weight 3, value 4, MaxN 1); row s + 1 holds free capacity s.
        Caso("carga_una_copia_con_capacidad_5", kMochila, 1, 6, 2,
             "f1(5, x1 = 1) = c1 + f*2(e2) = 3 + 4 = 7,  c1 = 3·1 = 3,  "
             "e2 = 5 − 2·1 = 3",
             4, {C(2, 1), C(1, 1), C(3, 1)}),
        Caso("carga_ultima_etapa_suma_cero", kMochila, 2, 4, 2,
             "f2(3, x2 = 1) = c2 + f*3(e3) = 4 + 0 = 4,  c2 = 4·1 = 4,  "
             "e3 = 3 − 3·1 = 0",
             0, {C(2, 2), C(1, 2), C(3, 2)}),
        Caso("carga_que_no_cabe", kMochila, 2, 1, 2,
             "f2(0, x2 = 1) no es factible: el peso 3·1 = 3 supera la capacidad libre, 0", 0,
             {C(1, 2)}),
        // MaxN 9 does not bound the decisions: only 2 copies of weight 2 fit.
        Caso("carga_sin_maxn_cuando_no_limita", Carga({{2, 3, 9}}, "5"), 1, 6, 3,
             "f1(5, x1 = 2) = c1 + f*2(e2) = 6 + 0 = 6,  c1 = 3·2 = 6,  "
             "e2 = 5 − 2·2 = 1",
             0, {C(2, 1), C(1, 1)}),
        Caso("carga_con_valor_negativo", Carga({{1, -4, 2}}, "2"), 1, 3, 2,
             "f1(2, x1 = 1) = c1 + f*2(e2) = −4 + 0 = −4,  c1 = (−4)·1 = −4,  "
             "e2 = 2 − 1·1 = 1",
             0, {C(2, 1), C(1, 1), C(3, 1)}),
        Caso("carga_optimo_de_la_fila", kMochila, 1, 6, 0, "f*1(5) = max(4, 7, 6) = 7, x*1 = 1", 4,
             {}),
        Caso("carga_optimo_de_la_ultima_etapa", kMochila, 2, 1, 0, "f*2(0) = max(0) = 0, x*2 = 0",
             0, {}),
        Caso("carga_optimo_con_valores_negativos", Carga({{1, -4, 2}}, "2"), 1, 3, 0,
             "f*1(2) = max(0, −4, −8) = 0, x*1 = 0", 0, {}),

        // Stagecoach: stage 1 city 1 to cities 2, 3; stage 2 cities 2, 3 to
        // 4, 5; stage 3 cities 4, 5 to 6. d(i, j) is the grid's row i,
        // column j.
        Caso("diligencia_de_1_a_3", kDiligencia, 1, 1, 2,
             "f1(1, x1 = 3) = d(1, 3) + f*2(3) = 4 + 4 = 8", 2, {C(3, 1)}),
        Caso("diligencia_de_2_a_4", kDiligencia, 2, 1, 1,
             "f2(2, x2 = 4) = d(2, 4) + f*3(4) = 7 + 1 = 8", 1, {C(4, 2)}),
        Caso("diligencia_a_la_ultima_ciudad", kDiligencia, 3, 2, 1,
             "f3(5, x3 = 6) = d(5, 6) + f*4(6) = 4 + 0 = 4", 0, {C(6, 5)}),
        Caso("diligencia_sin_arco",
             Diligencia(6, {A(1, 2, "5"), A(1, 3, "1"), A(2, 4, "2"), A(3, 5, "1"), A(4, 6, "1"),
                            A(5, 6, "1")}),
             2, 1, 2, "f2(2, x2 = 5) no es factible: no hay arco de la ciudad 2 a la ciudad 5", 0,
             {C(5, 2)}),
        Caso("diligencia_hacia_un_callejon",
             Diligencia(4, {A(1, 2, "5"), A(1, 3, "1"), A(2, 4, "5")}), 1, 1, 2,
             "f1(1, x1 = 3) no sigue: el estado 3 de la etapa 2 no tiene ninguna decisión "
             "factible",
             0, {C(3, 1)}),
        Caso("diligencia_optimo_con_empate", kDiligencia, 2, 1, 0,
             "f*2(2) = min(8, 8) = 8, x*2 = 4, 5", 1, {}),
        Caso("diligencia_optimo_del_inicio", kDiligencia, 1, 1, 0,
             "f*1(1) = min(10, 8) = 8, x*1 = 3", 2, {}),
        Caso("diligencia_optimo_de_un_callejon",
             Diligencia(4, {A(1, 2, "5"), A(1, 3, "1"), A(2, 4, "5")}), 2, 2, 0,
             "f*2(3): el estado no tiene ninguna decisión factible", 0, {}),

        // Production: period 1 P 2, D 1, W 1, M 3, V 1, A 1; period 2 P 1,
        // D 1, W 0, M 2, V 2, A 1. Row I + 1 holds inventory I.
        Caso("produccion_con_montaje", kProduccion, 1, 1, 3,
             "f1(0, x1 = 2) = c1 + f*2(I') = 6 + 0 = 6,  "
             "c1 = M + V·x + A·I' = 3 + 1·2 + 1·1 = 6,  I' = I + x − D = 0 + 2 − 1 = 1",
             2, {C(4, 1), C(5, 1), C(6, 1), C(2, 1), C(1, 1)}),
        Caso("produccion_de_lo_justo", kProduccion, 1, 1, 2,
             "f1(0, x1 = 1) = c1 + f*2(I') = 4 + 4 = 8,  "
             "c1 = M + V·x + A·I' = 3 + 1·1 + 1·0 = 4,  I' = I + x − D = 0 + 1 − 1 = 0",
             1, {C(4, 1), C(5, 1), C(6, 1), C(2, 1), C(1, 1)}),
        Caso("produccion_sin_producir_no_hay_montaje", kProduccion, 2, 2, 1,
             "f2(1, x2 = 0) = c2 + f*3(I') = 0 + 0 = 0,  "
             "c2 = V·x + A·I' = 2·0 + 1·0 = 0,  I' = I + x − D = 1 + 0 − 1 = 0",
             0, {C(5, 2), C(6, 2), C(2, 2), C(1, 2), C(3, 1)}),
        Caso("produccion_sin_cubrir_la_demanda", kProduccion, 1, 1, 1,
             "f1(0, x1 = 0) no es factible: I' = I + x − D = 0 + 0 − 1 = −1 < 0, "
             "la demanda no se cubre",
             0, {C(2, 1)}),
        Caso("produccion_con_inventario_al_final", kProduccion, 2, 2, 2,
             "f2(1, x2 = 1) no es factible: I' = I + x − D = 1 + 1 − 1 = 1 > 0, "
             "y el plan debe terminar sin inventario",
             0, {C(2, 2)}),
        Caso("produccion_sobre_el_almacen", PlanProd({{3, 1, 1, 3, 1, 1}, {1, 1, 0, 2, 2, 1}}), 1,
             1, 4,
             "f1(0, x1 = 3) no es factible: I' = I + x − D = 0 + 3 − 1 = 2 > 1, "
             "más de lo que guarda el almacén (W1)",
             0, {C(2, 1), C(3, 1)}),
        Caso("produccion_optimo_del_inicio", kProduccion, 1, 1, 0,
             "f*1(0) = min(8, 6) = 6, x*1 = 2", 2, {}),
        // A total of 999999999 never becomes a minimum.
        Caso("produccion_en_el_limite", PlanProd({{1, 1, 0, 999999999, 0, 0}}), 1, 1, 0,
             "f*1(0): ningún total (999999999) queda por debajo de 999999999, el valor "
             "de partida de la búsqueda del mínimo",
             0, {})),
    [](const testing::TestParamInfo<CasoDerivacion>& info) {
      return std::string(info.param.nombre);
    });

TEST(Derivacion, UnaFilaLargaListaSoloLosPrimerosTotales) {
  // 21 decisions of value 0 from free capacity 20: every one is optimal.
  Tablero t;
  prueba::ResolverPaginaCarga(t, prueba::RejillaCarga({{1, 0, 20}}), "20");
  EXPECT_EQ(Derivar(t, 1, 21, 0).Texto.Texto(),
            "f*1(20) = max(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, …) = 0, "
            "x*1 = 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, …");
}

TEST(Derivacion, FueraDeLaTablaNoHayNada) {
  Tablero t;
  kMochila(t);
  for (const auto& [etapa, fila, columna] : std::vector<std::tuple<int, int, int>>{
           {0, 1, 1}, {3, 1, 1}, {1, 0, 1}, {1, 7, 1}, {1, 6, -1}, {1, 6, 4}}) {
    const Derivacion d = Derivar(t, etapa, fila, columna);
    EXPECT_TRUE(d.Texto.Vacio()) << etapa << ", " << fila << ", " << columna;
    EXPECT_EQ(d.FilaSiguiente, 0);
    EXPECT_TRUE(d.Celdas.empty());
  }
  Tablero vacio;
  EXPECT_TRUE(Derivar(vacio, 1, 1, 0).Texto.Vacio());
}

// Every entry of a derivation agrees with the tableau: the next row is the
// one whose state the cell reaches, and the text ends with the cell's total.
TEST(Derivacion, ConcuerdaConElTablero) {
  for (const Resolver& resolver : {kMochila, kDiligencia, kProduccion}) {
    Tablero t;
    resolver(t);
    for (int n = 1; n <= t.NumEtapas(); ++n) {
      for (int r = 1; r <= t.Tamano(n).NumEstados; ++r) {
        for (int c = 1; c <= t.Tamano(n).NumDecisiones; ++c) {
          const CeldaTabla celda = t.Celda(n, r, c);
          const Derivacion d = Derivar(t, n, r, c);
          ASSERT_FALSE(d.Texto.Vacio());
          if (!celda.Factible()) {
            const char* motivo =
                celda.tipo == CeldaTabla::Tipo::Infactible ? "no es factible" : "no sigue";
            EXPECT_NE(d.Texto.Texto().find(motivo), std::string::npos) << d.Texto.Texto();
            EXPECT_EQ(d.FilaSiguiente, 0);
            continue;
          }
          const std::string total = " = " + std::to_string(celda.Total().Valor) + ",  ";
          EXPECT_NE((d.Texto.Texto() + ",  ").find(total), std::string::npos) << d.Texto.Texto();
          if (n < t.NumEtapas()) {
            EXPECT_EQ(t.EstadoFila(n + 1, d.FilaSiguiente), celda.estado);
          } else {
            EXPECT_EQ(d.FilaSiguiente, 0);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace kavro
