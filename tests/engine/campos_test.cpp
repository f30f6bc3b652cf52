#include "engine/campos.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kavro {
namespace {

enum class Operacion { NumCampos, Campo, AnadirCampo };

struct CasoCampos {
  const char* nombre;
  Operacion operacion;
  std::string lista;
  int numero;         // field number for Campo
  std::string campo;  // field appended by AnadirCampo
  std::string esperado;

  friend void PrintTo(const CasoCampos& c, std::ostream* os) { *os << c.nombre; }
};

class Campos : public testing::TestWithParam<CasoCampos> {};

TEST_P(Campos, DaElResultadoDeLaTabla) {
  const CasoCampos& c = GetParam();
  switch (c.operacion) {
    case Operacion::NumCampos:
      EXPECT_EQ(std::to_string(NumCampos(c.lista)), c.esperado);
      break;
    case Operacion::Campo:
      EXPECT_EQ(Campo(c.lista, c.numero), c.esperado);
      EXPECT_EQ(CampoVista(c.lista, c.numero), c.esperado);
      break;
    case Operacion::AnadirCampo:
      EXPECT_EQ(AnadirCampo(c.lista, c.campo), c.esperado);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Campos,
    testing::Values(
        CasoCampos{"num_lista_vacia", Operacion::NumCampos, "", 0, "", "1"},
        CasoCampos{"num_un_campo", Operacion::NumCampos, "3", 0, "", "1"},
        CasoCampos{"num_solo_tab", Operacion::NumCampos, "\t", 0, "", "2"},
        CasoCampos{"num_dos_campos", Operacion::NumCampos, "2\t5", 0, "", "2"},
        CasoCampos{"campo_de_lista_vacia", Operacion::Campo, "", 1, "", ""},
        CasoCampos{"campo_primero", Operacion::Campo, "2\t5", 1, "", "2"},
        CasoCampos{"campo_ultimo", Operacion::Campo, "2\t5", 2, "", "5"},
        CasoCampos{"campo_vacio_en_medio", Operacion::Campo, "2\t\t5", 2, "", ""},
        CasoCampos{"campo_tras_campo_vacio", Operacion::Campo, "2\t\t5", 3, "", "5"},
        CasoCampos{"campo_cero_es_el_primero", Operacion::Campo, "2\t5", 0, "", "2"},
        CasoCampos{"campo_negativo_es_el_primero", Operacion::Campo, "2\t5", -3, "", "2"},
        CasoCampos{"campo_uno_tras_el_ultimo", Operacion::Campo, "2\t5", 3, "", ""},
        CasoCampos{"campo_muy_lejos_del_ultimo", Operacion::Campo, "2\t5", 40, "", ""},
        CasoCampos{"campo_con_blancos_y_signos", Operacion::Campo, "a\tb c;d", 2, "", "b c;d"},
        CasoCampos{"campo_vacio_al_final", Operacion::Campo, "4\t", 2, "", ""},
        CasoCampos{"anadir_a_lista_vacia", Operacion::AnadirCampo, "", 0, "4", "\t4"},
        CasoCampos{"anadir_repetido", Operacion::AnadirCampo, "\t4", 0, "4", "\t4"},
        CasoCampos{"anadir_nuevo", Operacion::AnadirCampo, "\t4", 0, "5", "\t4\t5"},
        CasoCampos{"anadir_repetido_en_medio", Operacion::AnadirCampo, "3\t4\t5", 0, "4",
                   "3\t4\t5"},
        CasoCampos{"anadir_vacio_a_vacia", Operacion::AnadirCampo, "", 0, "", ""},
        CasoCampos{"anadir_vacio", Operacion::AnadirCampo, "4", 0, "", "4\t"},
        CasoCampos{"anadir_compara_como_texto", Operacion::AnadirCampo, "1", 0, "01", "1\t01"},
        CasoCampos{"anadir_prefijo_de_un_campo", Operacion::AnadirCampo, "12\t3", 0, "1",
                   "12\t3\t1"}),
    [](const testing::TestParamInfo<CasoCampos>& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace kavro
