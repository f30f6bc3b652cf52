/*
 * Checks which texts the engine takes for a 32-bit integer and what it says of the others. Each
 * row of one table goes through both readers: IntentarEntero, which answers a refusal with an
 * empty optional, and StrToInt, which throws ErrorKavro, so the two have to agree on every row. A
 * separate test builds the refusal message directly, to see how much of a long text it quotes.
 */
#include "engine/entero.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/errores.h"

namespace kavro {
namespace {

struct CasoEntero {
  // Becomes the suffix of the test's name, so it must be unique in the table and use only letters,
  // digits and underscores.
  const char* nombre;
  std::string texto;
  std::optional<int32_t> valor;  // nothing: refused

  // GoogleTest finds this friend by argument-dependent lookup; without it a failure would print
  // the struct's raw bytes.
  friend void PrintTo(const CasoEntero& c, std::ostream* os) { *os << c.nombre; }
};

class Entero : public testing::TestWithParam<CasoEntero> {};

TEST_P(Entero, AceptaORechazaElTexto) {
  const CasoEntero& c = GetParam();
  EXPECT_EQ(IntentarEntero(c.texto), c.valor);
  // Asks whether a value is present, not whether it is nonzero, so the rows that expect 0 take
  // this branch too.
  if (c.valor) {
    EXPECT_EQ(StrToInt(c.texto), *c.valor);
  } else {
    try {
      StrToInt(c.texto);
      // Reached only if StrToInt returns; without it a text wrongly accepted here would pass in
      // silence.
      ADD_FAILURE() << "no error for '" << c.texto << "'";
    } catch (const ErrorKavro& e) {
      // The whole original text, blanks included, between single quotes.
      EXPECT_EQ(std::string(e.what()), "'" + c.texto + "' is not a valid integer value");
    }
  }
}

// Each limit is tried from both sides: 2147483647 is read and 2147483648 refused. Leading zeros do
// not count towards overflow. Only plain spaces are skipped, and only at the ends. The hard space
// is written as two literals because a hex escape takes in every hex digit after it, so a 5 joined
// to \xA0 would become part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Entero,
    // clang-format off
    testing::Values(
        CasoEntero{"cero", "0", 0},
        CasoEntero{"digitos", "42", 42},
        CasoEntero{"ceros_a_la_izquierda", "007", 7},
        CasoEntero{"signo_mas", "+5", 5},
        CasoEntero{"signo_menos", "-12", -12},
        CasoEntero{"menos_cero", "-0", 0},
        CasoEntero{"blancos_alrededor", " -7 ", -7},
        CasoEntero{"blancos_delante", "   3", 3},
        CasoEntero{"blancos_detras", "3   ", 3},
        CasoEntero{"maximo", "2147483647", 2147483647},
        CasoEntero{"minimo", "-2147483648", INT32_MIN},
        CasoEntero{"minimo_con_ceros_y_blancos", " -0002147483648 ", INT32_MIN},
        CasoEntero{"vacio", "", std::nullopt},
        CasoEntero{"solo_blanco", " ", std::nullopt},
        CasoEntero{"palabra", "abc", std::nullopt},
        CasoEntero{"blanco_entre_digitos", "1 2", std::nullopt},
        CasoEntero{"blanco_tras_el_signo", "- 5", std::nullopt},
        CasoEntero{"solo_signo", "-", std::nullopt},
        CasoEntero{"dos_signos", "+-5", std::nullopt},
        CasoEntero{"uno_mas_que_el_maximo", "2147483648", std::nullopt},
        CasoEntero{"uno_menos_que_el_minimo", "-2147483649", std::nullopt},
        CasoEntero{"muchos_digitos", "99999999999999999999999", std::nullopt},
        CasoEntero{"tabulador_delante", "\t5", std::nullopt},
        CasoEntero{"tabulador_detras", "5\t", std::nullopt},
        CasoEntero{"salto_de_linea", "5\n", std::nullopt},
        CasoEntero{"espacio_duro", "\xC2\xA0" "5", std::nullopt},
        CasoEntero{"hexadecimal", "0x10", std::nullopt},
        CasoEntero{"exponente", "1e3", std::nullopt},
        CasoEntero{"decimal", "2.0", std::nullopt},
        CasoEntero{"cifras_de_ancho_completo", "\xEF\xBC\x95", std::nullopt},
        CasoEntero{"blancos_y_palabra", " 5a ", std::nullopt}),
    // clang-format on
    [](const testing::TestParamInfo<CasoEntero>& info) { return std::string(info.param.nombre); });

// A refused text is quoted in its message up to 40 characters, counted as
// characters and never cut inside one.
TEST(Entero, ElMensajeCitaCuarentaCaracteres) {
  // In UTF-8 each ñ takes two bytes: 41 of them fill 82 bytes, and the first 40 end at byte 80,
  // where the expected quote is cut.
  std::string enes;
  for (int i = 0; i < 41; ++i) enes += "ñ";
  // Exactly 40 characters are quoted whole; from 41 on, the ellipsis marks the cut.
  const struct {
    std::string texto, citado;
  } casos[] = {
      {std::string(40, '7'), std::string(40, '7')},
      {std::string(41, '7'), std::string(40, '7') + "…"},
      {std::string(50'000'000, 'x'), std::string(40, 'x') + "…"},
      {enes, enes.substr(0, 80) + "…"},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(mensajes::NoEsEntero(caso.texto).Texto(),
              "'" + caso.citado + "' is not a valid integer value");
  }
  // The limit of 64 lies between the 41 characters and the 82 bytes, so a limit counted in bytes
  // would cut this text.
  EXPECT_EQ(Caracteres(enes), 41);
  EXPECT_EQ(HastaCaracteres(enes, 64), enes);
}

}  // namespace
}  // namespace kavro
