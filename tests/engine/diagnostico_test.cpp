/*
 * Checks what stands in the way of solving a page: the message, the places it points to, and
 * whether the solve command is still offered. Loading and production pages are judged by the texts
 * of their cells, plus the maximum load for the former. The stagecoach page also has its graph
 * followed from city 1, with the data and the route written into buffers that the caller passes
 * in. When the graph is refused, the test solves the same grid and expects the same detail and
 * cells. The last two tests cover how columns are named in messages and that diagnosing a solvable
 * page allocates nothing.
 */
#include "engine/diagnostico.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "asignaciones.h"
#include "ayuda.h"

namespace kavro {
namespace {

using prueba::A;
using prueba::Arco;

// Selects both the diagnosis function and the width of the grid: 3 columns for loading, 6 for
// production.
enum class Pagina { Carga, PlanProd };

struct CasoCeldas {
  const char* nombre;
  Pagina pagina;
  // Texts as typed, one inner list per grid row, with as many entries as the page has columns. No
  // rows at all is the page without data.
  prueba::Filas filas;
  std::string carga;    // loading page only
  std::string mensaje;  // empty: nothing stops the solve
  // Empty when nothing stops the solve, and also when the page has no rows, as there is no cell to
  // point to.
  std::vector<Lugar> lugares;
  // True together with a message when the obstacle is one the solve may still be asked to report,
  // such as a word in a cell or a page without rows. A missing value turns the command off, so
  // those cases leave the default.
  bool resoluble = false;  // the solve command is offered

  friend void PrintTo(const CasoCeldas& c, std::ostream* os) { *os << c.nombre; }
};

// Column first, the reverse of the messages: "fila 1, columna MaxN" is Celda(3, 1).
Lugar Celda(int columna, int fila) { return Lugar::Celda(columna, fila); }

class DiagnosticoDeCeldas : public testing::TestWithParam<CasoCeldas> {};

// The obstacles have a rank, which matters more than their position. A missing maximum load comes
// first, then the first missing cell, and texts that are not integers come after both. With the
// row 2, "3,5", "" the unreadable value stands in column 2, yet column 3 is reported because its
// value is missing. A missing cell also goes before a maximum load of "cinco".
TEST_P(DiagnosticoDeCeldas, ElPrimerObstaculoYSuLugar) {
  const CasoCeldas& c = GetParam();
  const Diagnostico d =
      c.pagina == Pagina::Carga
          ? DiagnosticarCarga(prueba::RejillaDeTextos(3, c.filas, prueba::kCabecerasCarga), c.carga)
          : DiagnosticarPlanProd(prueba::RejillaDeTextos(6, c.filas, prueba::kCabecerasPlanProd));
  EXPECT_EQ(d.mensaje.Texto(), c.mensaje);
  EXPECT_EQ(d.Vacio(), c.mensaje.empty());
  // The detail belongs to the graph warning of the stagecoach page; these two pages say everything
  // in the message.
  EXPECT_TRUE(d.detalle.Vacio());
  EXPECT_EQ(d.lugares, c.lugares);
  // An empty diagnosis counts as solvable whatever its flag says, so the flag matters just when
  // there is a message.
  EXPECT_EQ(d.Vacio() || d.resolverDisponible, c.resoluble);
}

// Weight, value and MaxN, in column order.
const std::vector<std::string> kItem = {"2", "3", "1"};
// One valid period: six integers in column order, the second being Dn and the last An.
const std::vector<std::string> kPeriodo = {"2", "1", "1", "3", "1", "1"};

// Spaces alone count as a missing value on these pages. Negative numbers and zero pass, because
// the diagnosis asks whether a text is a 32-bit integer and leaves its meaning to the solve. The
// limit is exact: 2147483648 is one more than the largest such integer, 2147483647, and is
// reported like a word.
INSTANTIATE_TEST_SUITE_P(
    Tabla, DiagnosticoDeCeldas,
    testing::Values(
        CasoCeldas{"carga_completa", Pagina::Carga, {kItem, kItem}, "5", "", {}, true},
        CasoCeldas{"los_negativos_quedan_para_el_resolver",
                   Pagina::Carga,
                   {{"-2", "3", "-1"}, {"0", "1", "1"}},
                   "-5",
                   "",
                   {},
                   true},
        CasoCeldas{"carga_maxima_vacia",
                   Pagina::Carga,
                   {kItem},
                   "",
                   "Falta la carga máxima",
                   {Lugar::CargaMaxima()}},
        CasoCeldas{"carga_maxima_en_blanco",
                   Pagina::Carga,
                   {kItem},
                   "  ",
                   "Falta la carga máxima",
                   {Lugar::CargaMaxima()}},
        CasoCeldas{"carga_maxima_no_entera",
                   Pagina::Carga,
                   {kItem},
                   "5 kg",
                   "La carga máxima no es un número entero",
                   {Lugar::CargaMaxima()},
                   true},
        CasoCeldas{"carga_maxima_antes_que_las_celdas",
                   Pagina::Carga,
                   {{"", "x", ""}},
                   "",
                   "Falta la carga máxima",
                   {Lugar::CargaMaxima()}},
        CasoCeldas{"sin_items", Pagina::Carga, {}, "5", "No hay datos que resolver", {}, true},
        CasoCeldas{"sin_items_ni_carga_maxima",
                   Pagina::Carga,
                   {},
                   "",
                   "Falta la carga máxima",
                   {Lugar::CargaMaxima()}},
        CasoCeldas{"celda_vacia",
                   Pagina::Carga,
                   {kItem, {"2", "", "1"}},
                   "5",
                   "Falta el dato de la fila 2, columna Valor",
                   {Celda(2, 2)}},
        CasoCeldas{"celda_en_blanco",
                   Pagina::Carga,
                   {{"2", "3", " "}},
                   "5",
                   "Falta el dato de la fila 1, columna MaxN",
                   {Celda(3, 1)}},
        CasoCeldas{"palabra",
                   Pagina::Carga,
                   {kItem, {"dos", "3", "1"}},
                   "5",
                   "El dato de la fila 2, columna Peso no es un número entero",
                   {Celda(1, 2)},
                   true},
        // The missing value is what keeps the solve command off.
        CasoCeldas{"celda_vacia_tras_una_palabra",
                   Pagina::Carga,
                   {{"2", "3,5", ""}},
                   "5",
                   "Falta el dato de la fila 1, columna MaxN",
                   {Celda(3, 1)}},
        CasoCeldas{"celda_en_blanco_en_otra_fila_que_la_palabra",
                   Pagina::Carga,
                   {{"2", "x", "1"}, {"2", "3", "  "}},
                   "5",
                   "Falta el dato de la fila 2, columna MaxN",
                   {Celda(3, 2)}},
        CasoCeldas{"celda_vacia_antes_que_carga_maxima_no_entera",
                   Pagina::Carga,
                   {{"2", "", "1"}},
                   "cinco",
                   "Falta el dato de la fila 1, columna Valor",
                   {Celda(2, 1)}},
        CasoCeldas{"celda_vacia_antes_que_palabra",
                   Pagina::Carga,
                   {{"", "x", "1"}},
                   "5",
                   "Falta el dato de la fila 1, columna Peso",
                   {Celda(1, 1)}},
        CasoCeldas{"fuera_del_rango_de_32_bits",
                   Pagina::Carga,
                   {{"2", "2147483648", "1"}},
                   "5",
                   "El dato de la fila 1, columna Valor no es un número entero",
                   {Celda(2, 1)},
                   true},
        CasoCeldas{"produccion_completa", Pagina::PlanProd, {kPeriodo, kPeriodo}, "", "", {}, true},
        CasoCeldas{"produccion_sin_periodos",
                   Pagina::PlanProd,
                   {},
                   "",
                   "No hay datos que resolver",
                   {},
                   true},
        CasoCeldas{"produccion_ultima_columna_vacia",
                   Pagina::PlanProd,
                   {{"2", "1", "1", "3", "1", ""}},
                   "",
                   "Falta el dato de la fila 1, columna An",
                   {Celda(6, 1)}},
        CasoCeldas{"produccion_palabra",
                   Pagina::PlanProd,
                   {kPeriodo, {"2", "uno", "1", "3", "1", "1"}},
                   "",
                   "El dato de la fila 2, columna Dn no es un número entero",
                   {Celda(2, 2)},
                   true}),
    [](const testing::TestParamInfo<CasoCeldas>& info) { return std::string(info.param.nombre); });

// Either the graph warning is expected, and then mensaje stays empty and detalle and lugares say
// what breaks the route, or the case expects the plain text in mensaje, with no detail.
struct CasoGrafo {
  const char* nombre;
  int ciudades;
  // Distances are texts, so a case can hold a word or a space. An arc given without one takes the
  // default of the helper.
  std::vector<Arco> arcos;
  bool aviso;           // the graph warning first
  std::string mensaje;  // without the warning: the status line's text
  std::string detalle;
  std::vector<Lugar> lugares;

  friend void PrintTo(const CasoGrafo& c, std::ostream* os) { *os << c.nombre; }
};

// Every data cell of the rows of `ciudades`, in a grid of n cities.
std::vector<Lugar> CeldasDeFilas(int n, std::vector<int> ciudades) {
  std::vector<Lugar> lugares;
  for (int f : ciudades) {
    // Goes row by row, then by column, diagonal included, because the expected list is compared in
    // order. For n = 4 and cities 2 and 3 it gives (1, 2) to (4, 2) and then (1, 3) to (4, 3),
    // eight cells.
    for (int c = 1; c <= n; ++c) lugares.push_back(Celda(c, f));
  }
  return lugares;
}

class DiagnosticoDeDiligencia : public testing::TestWithParam<CasoGrafo> {};

// Cities enter stages by following arcs from city 1. With 1 → 2, 1 → 3 and 2 → 3, cities 2 and 3
// are in stage 2, and the last arc would put city 3 in stage 3 as well. The cells reported are the
// arcs that bring it in, column 3 of rows 1 and 2. When the route cannot go on, the full rows of
// the last stage's cities are reported instead.
TEST_P(DiagnosticoDeDiligencia, AvisoQueLoRompeYCeldas) {
  const CasoGrafo& c = GetParam();
  MatrizDatos datos;
  RutaEtapas ruta;
  const Diagnostico d =
      DiagnosticarDiligencia(prueba::RejillaDiligencia(c.ciudades, c.arcos), datos, ruta);
  // The warning's text depends just on the number of cities; what is particular to the graph is in
  // the detail.
  EXPECT_EQ(d.mensaje.Texto(), c.aviso ? mensajes::AvisoGrafo(c.ciudades).Texto() : c.mensaje);
  EXPECT_EQ(d.detalle.Texto(), c.detalle);
  EXPECT_EQ(d.lugares, c.lugares);
  // The verdict is the solve's.
  if (c.aviso) {
    // Solving the same arcs on a new tableau ties the two paths together: a change in how one of
    // them judges graphs has to be made in the other.
    Tablero t;
    const ResultadoDiligencia r =
        prueba::ResolverPaginaDiligencia(t, prueba::RejillaDiligencia(c.ciudades, c.arcos));
    EXPECT_FALSE(r.Valido);
    EXPECT_EQ(r.Detalle.Texto(), c.detalle);
    EXPECT_EQ(r.Lugares, c.lugares);
  }
}

// A distance of -1 means no arc. In la_ultima_ciudad_inalcanzable a real arc 2 → 3 would put city
// 3 in stages 2 and 3, but the detail says that the route stops after stage 2. An empty cell is no
// arc either, so it is not reported as missing here, while a cell holding a space is reported as
// not an integer.
INSTANTIATE_TEST_SUITE_P(
    Tabla, DiagnosticoDeDiligencia,
    testing::Values(
        CasoGrafo{"grafo_valido",
                  6,
                  {A(1, 2), A(1, 3), A(2, 4), A(2, 5), A(3, 4), A(3, 5), A(4, 6), A(5, 6)},
                  false,
                  "",
                  "",
                  {}},
        CasoGrafo{"sin_ciudades", 0, {}, false, "No hay datos que resolver", "", {}},
        CasoGrafo{"palabra",
                  3,
                  {A(1, 2, "7"), A(2, 3, "x")},
                  false,
                  "El dato de la fila 2, columna 3 no es un número entero",
                  "",
                  {Celda(3, 2)}},
        CasoGrafo{"celda_en_blanco_no_es_un_arco_vacio",
                  3,
                  {A(1, 2, "7"), A(2, 3, " ")},
                  false,
                  "El dato de la fila 2, columna 3 no es un número entero",
                  "",
                  {Celda(3, 2)}},
        CasoGrafo{"ciudad_en_dos_etapas",
                  3,
                  {A(1, 2), A(1, 3), A(2, 3)},
                  true,
                  "",
                  "La ciudad 3 pertenecería a la etapa 2 y a la etapa 3.",
                  {Celda(3, 1), Celda(3, 2)}},
        // Two arcs bring city 4 into stage 3; the arc back from 5 into stage 4.
        CasoGrafo{"ciudad_en_dos_etapas_por_un_arco_hacia_atras",
                  6,
                  {A(1, 2), A(1, 3), A(2, 4), A(3, 4), A(3, 5), A(4, 6), A(5, 4)},
                  true,
                  "",
                  "La ciudad 4 pertenecería a la etapa 3 y a la etapa 4.",
                  {Celda(4, 2), Celda(4, 3), Celda(4, 5)}},
        CasoGrafo{"distancia_en_la_diagonal",
                  3,
                  {A(1, 2), A(2, 2), A(2, 3)},
                  true,
                  "",
                  "La ciudad 2 pertenecería a la etapa 2 y a la etapa 3.",
                  {Celda(2, 1), Celda(2, 2)}},
        CasoGrafo{"ninguna_salida_de_la_ciudad_1",
                  3,
                  {},
                  true,
                  "",
                  "Tras la etapa 1 (ciudad 1) no se puede llegar a la ciudad 3.",
                  CeldasDeFilas(3, {1})},
        CasoGrafo{"la_ultima_ciudad_inalcanzable",
                  4,
                  {A(1, 2), A(1, 3), A(2, 3, "-1")},
                  true,
                  "",
                  "Tras la etapa 2 (ciudades 2, 3) no se puede llegar a la ciudad 4.",
                  CeldasDeFilas(4, {2, 3})},
        CasoGrafo{"la_ultima_con_otra_ciudad",
                  3,
                  {A(1, 3), A(1, 2)},
                  true,
                  "",
                  "La ciudad 3 está en la etapa 2 con otra ciudad (2) y la ruta no sigue.",
                  CeldasDeFilas(3, {2, 3})},
        CasoGrafo{"la_ultima_con_otras_ciudades",
                  4,
                  {A(1, 2), A(1, 4), A(1, 3)},
                  true,
                  "",
                  "La ciudad 4 está en la etapa 2 con otras ciudades (2, 3) y la ruta no sigue.",
                  CeldasDeFilas(4, {2, 3, 4})},
        // City 4 is reached with city 2, and the route goes on from 4 to a
        // city with no way out.
        CasoGrafo{"la_ultima_acompanada_sigue_sus_arcos",
                  4,
                  {A(1, 2), A(1, 4), A(4, 3)},
                  true,
                  "",
                  "Tras la etapa 3 (ciudad 3) no se puede llegar a la ciudad 4.",
                  CeldasDeFilas(4, {3})}),
    [](const testing::TestParamInfo<CasoGrafo>& info) { return std::string(info.param.nombre); });

// The diagnosis and the error thrown by the solve must name a column alike, so both are checked on
// the same grid.
TEST(Diagnostico, ElNombreDeLaColumnaEsElDeSuCabecera) {
  // A header that says something else is quoted as it is; an empty one gives
  // the page's own name (a city's number on the stagecoach page).
  RejillaSimple rejilla = prueba::RejillaDeTextos(3, {{"1", "x", "1"}}, {"P", "V", "M"});
  EXPECT_EQ(DiagnosticarCarga(rejilla, "5").mensaje.Texto(),
            "El dato de la fila 1, columna V no es un número entero");
  // Row 0 holds the headers. Clearing the one of column 2 makes the name fall back from V to
  // Valor.
  rejilla.FijarCelda(2, 0, "");
  EXPECT_EQ(DiagnosticarCarga(rejilla, "5").mensaje.Texto(),
            "El dato de la fila 1, columna Valor no es un número entero");
  Tablero t;
  // The word in the cell must make the solve throw; without the failure after the call, a solve
  // that returned normally would pass unnoticed.
  try {
    prueba::ResolverPaginaCarga(t, rejilla, "5");
    ADD_FAILURE() << "no error";
  } catch (const ErrorKavro& e) {
    EXPECT_EQ(e.Detalle().Texto(), "Fila 1, columna Valor");
    // The name is a fixed text of the program, which the window translates.
    ASSERT_EQ(e.Detalle().Argumentos().size(), 2u);
    // Argument 0 is the row and argument 1 the column's name. The size is asserted first so that
    // this index is valid.
    EXPECT_TRUE(e.Detalle().Argumentos()[1].traducible);
  }

  // Both headers are empty, so the column is named by its city number, 2.
  const RejillaSimple sinCabeceras = prueba::RejillaDeTextos(2, {{"", ""}, {"", "?"}});
  MatrizDatos datos;
  RutaEtapas ruta;
  EXPECT_EQ(DiagnosticarDiligencia(sinCabeceras, datos, ruta).mensaje.Texto(),
            "El dato de la fila 2, columna 2 no es un número entero");
}

// The window asks on every keystroke: once the buffers have held the grid, a
// page that can be solved costs no allocation.
TEST(Diagnostico, UnaPaginaResolubleNoAsignaMemoria) {
  // 100 cities in layers of 11 (the last of 10), each city linked to every
  // city of the next layer, then city 100.
  std::vector<Arco> arcos;
  // The first layer is city 1 alone. The loop adds nine layers, starting at 2, 13 and so on up to
  // 90, and city 100 closes the list, which makes 11 layers.
  std::vector<std::vector<int>> capas = {{1}};
  for (int c = 2; c <= 99; c += 11) {
    capas.emplace_back();
    // The second bound keeps city 100 out of the last full layer, which holds 90 to 99. There it
    // would share a stage with other cities and the graph would be refused.
    for (int k = c; k < c + 11 && k <= 99; ++k) capas.back().push_back(k);
  }
  capas.push_back({100});
  // Adding 1 on the left avoids size() - 1, which would wrap around for an empty vector.
  for (size_t i = 0; i + 1 < capas.size(); ++i) {
    for (int a : capas[i]) {
      // The sum of two city numbers is a positive distance, so no arc can be mistaken for the -1
      // that means none.
      for (int b : capas[i + 1]) arcos.push_back(A(a, b, std::to_string(a + b)));
    }
  }
  const RejillaSimple grafo = prueba::RejillaDiligencia(100, arcos);
  MatrizDatos datos;
  RutaEtapas ruta;
  // This first call also lets datos and ruta grow to the size of the grid. It has to come before
  // the counter is read, and with the same buffers, or their growth would be counted.
  ASSERT_TRUE(DiagnosticarDiligencia(grafo, datos, ruta).Vacio());
  // Eleven layers give ten stages, because no decision is taken in the final city.
  ASSERT_EQ(ruta.NumEtapas(), static_cast<int>(capas.size()) - 1);

  // Both grids are built before the counter is read, since building them allocates.
  const RejillaSimple carga = prueba::RejillaDeTextos(3, {kItem, kItem});
  const RejillaSimple produccion = prueba::RejillaDeTextos(6, {kPeriodo, kPeriodo});

  // From here to the comparison of the counters just the three diagnoses run. Their outcomes are
  // kept as bools and checked afterwards, so that nothing the test macros allocate enters the
  // count.
  const long antes = prueba::Asignaciones();
  const bool diligencia = DiagnosticarDiligencia(grafo, datos, ruta).Vacio();
  const bool cargaVacia = DiagnosticarCarga(carga, "5").Vacio();
  const bool produccionVacia = DiagnosticarPlanProd(produccion).Vacio();
  EXPECT_EQ(prueba::Asignaciones() - antes, 0);
  EXPECT_TRUE(diligencia);
  EXPECT_TRUE(cargaVacia);
  EXPECT_TRUE(produccionVacia);
}

}  // namespace
}  // namespace kavro
