// Every message is written once in both languages: the window and the
// documents read it in theirs, while kavro-solve, the report and the files
// keep the texts scripts know.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/errores.h"

namespace kavro {
namespace {

// A template added the old way, in Spanish alone for Qt's catalogue, has no
// English for the documents: each one is listed, for its English to be
// written beside it.
TEST(Mensajes, CadaPlantillaTieneSuInglesAlLado) {
  std::ifstream fuente(KAVRO_FUENTES "/engine/src/errores.cpp");
  ASSERT_TRUE(fuente) << KAVRO_FUENTES "/engine/src/errores.cpp";
  std::stringstream texto;
  texto << fuente.rdbuf();
  const std::string s = texto.str();
  const std::regex marca(R"(QT_TRANSLATE_NOOP\(\s*"kavro::[a-z]+",((?:\s*"(?:[^"\\]|\\.)*")+))");
  std::vector<std::string> sinIngles;
  for (auto m = std::sregex_iterator(s.begin(), s.end(), marca); m != std::sregex_iterator(); ++m) {
    sinIngles.push_back((*m)[1]);
  }
  EXPECT_TRUE(sinIngles.empty()) << "sin inglés: " << testing::PrintToString(sinIngles);
}

struct CasoMensaje {
  const char* nombre;
  Mensaje mensaje;
  const char* guion;  // Texto(): kavro-solve, the report, the files
  const char* es;
  const char* en;
};

void PrintTo(const CasoMensaje& c, std::ostream* os) { *os << c.nombre; }

class MensajeEnCadaIdioma : public testing::TestWithParam<CasoMensaje> {};

TEST_P(MensajeEnCadaIdioma, SeComponeEnElIdiomaPedido) {
  const CasoMensaje& c = GetParam();
  EXPECT_EQ(c.mensaje.Texto(), c.guion);
  EXPECT_EQ(c.mensaje.Texto(Idioma::Es), c.es);
  EXPECT_EQ(c.mensaje.Texto(Idioma::En), c.en);
}

INSTANTIATE_TEST_SUITE_P(
    Mensajes, MensajeEnCadaIdioma,
    testing::Values(
        CasoMensaje{"espanol_para_los_guiones", mensajes::NoHayDatos(), "No hay datos que resolver",
                    "No hay datos que resolver", "There is no data to solve"},
        // The first lines kavro-solve keeps in English; the window says them
        // in Spanish.
        CasoMensaje{"ingles_para_los_guiones", mensajes::NoEsEntero("abc"),
                    "'abc' is not a valid integer value", "'abc' no es un número entero válido",
                    "'abc' is not a valid integer value"},
        // A column's name is a fixed text, in each language; a city's number
        // is not.
        CasoMensaje{"columna", mensajes::LugarCelda(3, "Peso"), "Fila 3, columna Peso",
                    "Fila 3, columna Peso", "Row 3, column Weight"},
        CasoMensaje{"ciudad", mensajes::FaltaDato(2, "4"), "Falta el dato de la fila 2, columna 4",
                    "Falta el dato de la fila 2, columna 4",
                    "The value in row 2, column 4 is missing"},
        // The system's reason: English for scripts, in the language asked
        // otherwise.
        CasoMensaje{"motivo_del_sistema", mensajes::NoSePuedeCrear("a.sol", ENOSPC),
                    "Cannot create file \"a.sol\". No space left on device",
                    "No se puede crear el fichero \"a.sol\". No queda espacio en el dispositivo",
                    "Cannot create file \"a.sol\". No space left on device"},
        // A typed text's own "%2" is never taken for an argument.
        CasoMensaje{"texto_con_porcentajes", mensajes::FilasFueraDeRango("%2%1"),
                    "Número de filas fuera de rango: %2%1", "Número de filas fuera de rango: %2%1",
                    "Number of rows out of range: %2%1"},
        // A template written the old way, in Spanish alone: the documents
        // write its Spanish until its English is given.
        CasoMensaje{"solo_en_espanol", Mensaje("Hola %1", {{"Ana", false, 0, {}}}), "Hola Ana",
                    "Hola Ana", "Hola Ana"}),
    [](const testing::TestParamInfo<CasoMensaje>& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace kavro
