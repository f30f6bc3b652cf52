/*
 * Checks how a matrix of distances is split into stages: from city 1 on, each stage gathers the
 * cities that arcs from the stage before reach. LeerDatosDiligencia first turns the grid into
 * numbers, and CalcularEtapas then works on those alone. The walk is accepted when a stage is the
 * last city by itself, and refused when a stage is empty or repeats a city of an earlier one. The
 * stages found up to that point stay in the route either way, so refused graphs have an expected
 * list too.
 */
#include "engine/etapas.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ayuda.h"
#include "engine/errores.h"

namespace kavro {
namespace {

using prueba::A;
using prueba::Arco;
using prueba::RejillaDiligencia;

struct CasoEtapas {
  const char* nombre;
  int ciudades;
  std::vector<Arco> arcos;  // distance "1" unless the case is about the cell's text
  std::vector<std::string> lista;
  bool valido;

  friend void PrintTo(const CasoEtapas& c, std::ostream* os) { *os << c.nombre; }
};

// The stages as field lists of city numbers: "2\t3" for cities 2 and 3.
std::vector<std::string> Lista(const RutaEtapas& ruta) {
  std::vector<std::string> lista;
  for (const auto& etapa : ruta.etapas) {
    std::string campos;
    for (size_t k = 0; k < etapa.size(); ++k) {
      if (k > 0) campos.push_back('\t');
      campos += std::to_string(etapa[k]);
    }
    // An empty stage still adds an entry, the empty string, so a graph without arcs gives a list
    // of one stage and not an empty list.
    lista.push_back(campos);
  }
  return lista;
}

class Etapas : public testing::TestWithParam<CasoEtapas> {};

TEST_P(Etapas, ListaYVeredicto) {
  const CasoEtapas& c = GetParam();
  MatrizDatos datos;
  LeerDatosDiligencia(datos, RejillaDiligencia(c.ciudades, c.arcos));
  const RutaEtapas ruta = CalcularEtapas(datos);
  EXPECT_EQ(Lista(ruta), c.lista);
  EXPECT_EQ(ruta.Valido, c.valido);
  // The closing stage counts even when it is the one that got the graph refused.
  EXPECT_EQ(ruta.NumEtapas(), static_cast<int>(c.lista.size()));
}

// Cities keep the order in which they are found: with stage 2, 3 and arcs 2 to 5 and 3 to 4, the
// next stage is 5, 4. Only -1 or a cell with no arc means no road; 0, -2 and -5 are distances.
// City 1 is not a stage when the walk starts, so it may appear once later: with arcs 1 to 2, 2 to
// 1 and 2 to 3 the stages are 2, then 1 and 3, then 2 again, and it is that second 2 that refuses
// the graph.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Etapas,
    testing::Values(
        CasoEtapas{"seis_ciudades_por_capas",
                   6,
                   {A(1, 2), A(1, 3), A(2, 4), A(2, 5), A(3, 4), A(3, 5), A(4, 6), A(5, 6)},
                   {"2\t3", "4\t5", "6"},
                   true},
        CasoEtapas{"orden_de_descubrimiento",
                   6,
                   {A(1, 2), A(1, 3), A(2, 5), A(3, 4), A(4, 6), A(5, 6)},
                   {"2\t3", "5\t4", "6"},
                   true},
        CasoEtapas{"una_etapa", 3, {A(1, 3)}, {"3"}, true},
        CasoEtapas{
            "no_sigue_los_arcos_de_la_ultima", 3, {A(1, 2), A(2, 3), A(3, 1)}, {"2", "3"}, true},
        CasoEtapas{"callejon_sin_salida", 4, {A(1, 2), A(1, 3), A(2, 4)}, {"2\t3", "4"}, true},
        CasoEtapas{"sin_arcos", 3, {}, {""}, false},
        CasoEtapas{"etapa_vacia", 4, {A(1, 2)}, {"2", ""}, false},
        CasoEtapas{"ciudad_en_dos_etapas", 3, {A(1, 2), A(1, 3), A(2, 3)}, {"2\t3", "3"}, false},
        CasoEtapas{"para_en_la_primera_repeticion",
                   4,
                   {A(1, 2), A(1, 3), A(2, 3), A(3, 4)},
                   {"2\t3", "3\t4"},
                   false},
        CasoEtapas{"una_ciudad_con_arco_a_si_misma", 1, {A(1, 1)}, {"1"}, true},
        CasoEtapas{"una_ciudad_sin_arco", 1, {}, {""}, false},
        CasoEtapas{
            "menos_uno_no_es_arco", 3, {A(1, 2, "-1"), A(1, 3, "5"), A(2, 3, "-1")}, {"3"}, true},
        CasoEtapas{"cero_es_arco", 3, {A(1, 2, "0"), A(2, 3, "0")}, {"2", "3"}, true},
        CasoEtapas{"negativo_es_arco", 3, {A(1, 2, "-2"), A(2, 3, "-5")}, {"2", "3"}, true},
        CasoEtapas{"la_ultima_acompanada_sigue_sus_arcos",
                   4,
                   {A(1, 2), A(1, 4), A(4, 3)},
                   {"2\t4", "3", ""},
                   false},
        CasoEtapas{
            "distancia_en_la_diagonal", 3, {A(1, 2), A(2, 2), A(2, 3)}, {"2", "2\t3"}, false},
        CasoEtapas{"diagonal_de_la_ciudad_1", 3, {A(1, 1), A(1, 3)}, {"1\t3", "1\t3"}, false},
        CasoEtapas{
            "arco_hacia_atras", 4, {A(1, 2), A(2, 3), A(3, 2), A(3, 4)}, {"2", "3", "2\t4"}, false},
        CasoEtapas{
            "vuelta_a_la_ciudad_1", 3, {A(1, 2), A(2, 1), A(2, 3)}, {"2", "1\t3", "2"}, false},
        CasoEtapas{
            "ciclo_que_nunca_llega", 4, {A(1, 2), A(2, 3), A(3, 2)}, {"2", "3", "2"}, false}),
    [](const testing::TestParamInfo<CasoEtapas>& info) { return std::string(info.param.nombre); });

// One route object takes three results in turn, so stages or a verdict left from an earlier call
// would show.
TEST(Etapas, ReutilizarLaRutaNoDejaRestos) {
  // Cities 2, 3 and 4 form a cycle, which gives four stages before city 2 repeats; the later
  // graphs give two and one, so the list has to shrink each time.
  MatrizDatos largo, corto;
  LeerDatosDiligencia(largo, RejillaDiligencia(5, {A(1, 2), A(2, 3), A(3, 4), A(4, 2)}));
  LeerDatosDiligencia(corto, RejillaDiligencia(3, {A(1, 2), A(1, 3), A(2, 3)}));
  MatrizDatos bueno;
  LeerDatosDiligencia(bueno, RejillaDiligencia(3, {A(1, 3)}));

  RutaEtapas ruta;
  CalcularEtapas(largo, ruta);
  // Fatal on purpose: without four stages in the route first, the checks below would prove nothing
  // about leftovers.
  ASSERT_EQ(Lista(ruta), (std::vector<std::string>{"2", "3", "4", "2"}));
  CalcularEtapas(corto, ruta);
  EXPECT_EQ(Lista(ruta), (std::vector<std::string>{"2\t3", "3"}));
  EXPECT_FALSE(ruta.Valido);
  CalcularEtapas(bueno, ruta);
  EXPECT_EQ(Lista(ruta), (std::vector<std::string>{"3"}));
  // The verdict has to turn back to true after two refused graphs.
  EXPECT_TRUE(ruta.Valido);
}

// A cell that is not a number stops the reading with an error that carries the message, a readable
// position and the cell itself.
TEST(Etapas, UnaPalabraEnLaRejilla) {
  const RejillaSimple rejilla = RejillaDiligencia(3, {A(1, 2, "7"), A(2, 3, "abc")});
  MatrizDatos datos;
  try {
    LeerDatosDiligencia(datos, rejilla);
    ADD_FAILURE() << "no error";
  } catch (const ErrorKavro& e) {
    EXPECT_EQ(e.Principal().Texto(), "'abc' is not a valid integer value");
    // The column is named by its header, the city's number.
    EXPECT_EQ(e.Detalle().Texto(), "Fila 2, columna 3");
    // Lugar::Celda takes the column before the row, the reverse of the order in the text above.
    EXPECT_EQ(e.Donde(), Lugar::Celda(3, 2));
  }

  // The same matrix is filled again after the failed read, now with two cities. Blanks around the
  // 4 are dropped, and the cell with no arc, (1, 1), reads as -1 just like the -1 written in (2,
  // 2).
  const RejillaSimple buena = RejillaDiligencia(2, {A(1, 2, " 4 "), A(2, 2, "-1")});
  LeerDatosDiligencia(datos, buena);
  EXPECT_EQ(datos(1, 1), -1);
  EXPECT_EQ(datos(1, 2), 4);
  EXPECT_EQ(datos(2, 2), -1);
}

}  // namespace
}  // namespace kavro
