// What a class set checks before it writes: ids safe as a folder's name, the
// roster's seed, and Moodle's Cloze syntax as its import reads it, escapes
// included.
#include "documents/clase.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/errores.h"

namespace kavro {
namespace {

TEST(Clase, IdsSegurosComoCarpeta) {
  for (const char* id : {"ana", "A.Ruiz_2", "a-b", "x+y@uni.es", "0", "a..b"}) {
    EXPECT_TRUE(IdSeguro(id)) << id;
  }
  for (const char* id : {"", ".", "..", ".oculto", "-rf", "a/b", "../x", "a b", "a\\b", "a\x1b",
                         "ñandú", "a\nb", "a:b", "a*"}) {
    EXPECT_FALSE(IdSeguro(id)) << id;
  }
  EXPECT_TRUE(IdSeguro(std::string(kMaximoId, 'a')));
  EXPECT_FALSE(IdSeguro(std::string(kMaximoId + 1, 'a')));
}

// printf 'curso-2026\nana' | sha256sum: 596a4dbbfb026c7c...
TEST(Clase, LaSemillaSonLosPrimerosOchoBytesDelSha256) {
  EXPECT_EQ(SemillaAlumno("curso-2026", "ana"), 0x596a4dbbfb026c7cull);
  // printf '' | sha256sum: e3b0c44298fc1c14...
  EXPECT_EQ(Huella(""), "e3b0c44298fc1c14");
}

TEST(Clase, UnTextoEscapadoVuelveIgualDeUnCampo) {
  const std::string hostil = "}#~/\"\\ a {1:NM:=1} ~%0%*";
  const std::vector<CampoCloze> campos =
      LeerCloze("<td>{2:SHORTANSWER:=" + EscaparCloze(hostil) + "#" + EscaparCloze(hostil) +
                "~%0%*#mal}</td> {sin campo} {1:NUMERICAL:=-3:0~%50%-3,5:1#casi~*}");
  ASSERT_EQ(campos.size(), 2u);
  EXPECT_EQ(campos[0].peso, 2);
  ASSERT_EQ(campos[0].alternativas.size(), 2u);
  EXPECT_EQ(campos[0].alternativas[0].fraccion, 1.0);
  EXPECT_EQ(campos[0].alternativas[0].respuesta, hostil);
  EXPECT_EQ(campos[0].alternativas[0].comentario, hostil);
  EXPECT_EQ(campos[0].alternativas[1].respuesta, "*");
  EXPECT_EQ(campos[0].alternativas[1].comentario, "mal");
  EXPECT_EQ(campos[1].tipo, "NUMERICAL");
  ASSERT_EQ(campos[1].alternativas.size(), 3u);
  EXPECT_EQ(campos[1].alternativas[1].fraccion, 0.5);
  EXPECT_EQ(campos[1].alternativas[1].comentario, "casi");
}

struct CasoCloze {
  const char* nombre;
  const char* texto;
  const char* mensaje;
};
void PrintTo(const CasoCloze& c, std::ostream* os) { *os << c.nombre; }

class ClozeRechazado : public ::testing::TestWithParam<CasoCloze> {};

TEST_P(ClozeRechazado, NombraElCampoYElMotivo) {
  try {
    LeerCloze(GetParam().texto);
    ADD_FAILURE() << "no error";
  } catch (const ErrorKavro& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().mensaje);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Clase, ClozeRechazado,
    ::testing::Values(
        CasoCloze{"sin_cerrar", "{1:NUMERICAL:=1:0", "Campo 1 de la pregunta Cloze: sin cerrar"},
        CasoCloze{"cierre_escapado", "{1:SA:=a\\}", "Campo 1 de la pregunta Cloze: sin cerrar"},
        CasoCloze{"respuesta_vacia", "{1:SA:=}", "Campo 1 de la pregunta Cloze: respuesta vacía"},
        CasoCloze{"numerica_que_no_es_un_numero", "{1:SA:=a} {1:NUMERICAL:=siete}",
                  "Campo 2 de la pregunta Cloze: respuesta no numérica"},
        CasoCloze{"tolerancia_que_no_es_un_numero", "{1:NM:=7:x}",
                  "Campo 1 de la pregunta Cloze: respuesta no numérica"},
        CasoCloze{"sin_respuesta_del_100", "{1:SA:%50%a~%0%*}",
                  "Campo 1 de la pregunta Cloze: sin respuesta del 100 %"},
        CasoCloze{"porcentaje_mal_escrito", "{1:SA:%x%a}",
                  "Campo 1 de la pregunta Cloze: porcentaje"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace kavro
