/*
 * Checks CampoVista, which picks a field by number from a tab-separated list, through a table of
 * lists, numbers and expected texts.
 */
#include "engine/campos.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kavro {
namespace {

struct CasoCampos {
  const char* nombre;
  std::string lista;
  int numero;
  std::string esperado;

  friend void PrintTo(const CasoCampos& c, std::ostream* os) { *os << c.nombre; }
};

class Campos : public testing::TestWithParam<CasoCampos> {};

TEST_P(Campos, DaElCampoDeLaTabla) {
  const CasoCampos& c = GetParam();
  EXPECT_EQ(CampoVista(c.lista, c.numero), c.esperado);
}

// Fields count from 1; 0 and negative numbers give the first, and a number past the last gives an
// empty text. Adjacent tabs are not merged: "2\t\t5" has three fields, so field 2 is empty and
// field 3 is "5". Spaces and semicolons do not separate.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Campos,
    testing::Values(CasoCampos{"campo_de_lista_vacia", "", 1, ""},
                    CasoCampos{"campo_primero", "2\t5", 1, "2"},
                    CasoCampos{"campo_ultimo", "2\t5", 2, "5"},
                    CasoCampos{"campo_vacio_en_medio", "2\t\t5", 2, ""},
                    CasoCampos{"campo_tras_campo_vacio", "2\t\t5", 3, "5"},
                    CasoCampos{"campo_cero_es_el_primero", "2\t5", 0, "2"},
                    CasoCampos{"campo_negativo_es_el_primero", "2\t5", -3, "2"},
                    CasoCampos{"campo_uno_tras_el_ultimo", "2\t5", 3, ""},
                    CasoCampos{"campo_muy_lejos_del_ultimo", "2\t5", 40, ""},
                    CasoCampos{"campo_con_blancos_y_signos", "a\tb c;d", 2, "b c;d"},
                    CasoCampos{"campo_vacio_al_final", "4\t", 2, ""}),
    [](const testing::TestParamInfo<CasoCampos>& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace kavro
