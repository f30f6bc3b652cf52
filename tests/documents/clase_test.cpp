// What a class set checks before it writes: ids safe as a folder's name, the
// roster's seed, and Moodle's Cloze syntax as its import reads it, escapes
// included; and that every count of what a sheet asks is one count.
#include "documents/clase.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "documents/calificacion.h"
#include "documents/disco.h"
#include "documents/ficheros.h"
#include "engine/errores.h"
#include "engine/practica.h"

namespace kavro {
namespace {

TEST(Clase, IdsSegurosComoCarpeta) {
  for (const char* id : {"ana", "A.Ruiz_2", "a-b", "x+y@uni.es", "0", "a..b"}) {
    EXPECT_TRUE(IdSeguro(id)) << id;
  }
  // A dot inside a name passes above, as in "a..b", but not at its start; a leading hyphen, a
  // separator, a space, a control character or a letter outside ASCII is refused as well.
  for (const char* id : {"", ".", "..", ".oculto", "-rf", "a/b", "../x", "a b", "a\\b", "a\x1b",
                         "ñandú", "a\nb", "a:b", "a*"}) {
    EXPECT_FALSE(IdSeguro(id)) << id;
  }
  // The limit itself is accepted and one character more is refused.
  EXPECT_TRUE(IdSeguro(std::string(kMaximoId, 'a')));
  EXPECT_FALSE(IdSeguro(std::string(kMaximoId + 1, 'a')));
}

// printf 'curso-2026\nana' | sha256sum: 596a4dbbfb026c7c...
TEST(Clase, LaSemillaSonLosPrimerosOchoBytesDelSha256) {
  // The hashed text is the class key, a newline and the id. The digest's first byte is the highest
  // of the 64-bit seed, so another separator or byte order would change the seed of a given
  // student.
  EXPECT_EQ(SemillaAlumno("curso-2026", "ana"), 0x596a4dbbfb026c7cull);
  // printf '' | sha256sum: e3b0c44298fc1c14...
  EXPECT_EQ(Huella(""), "e3b0c44298fc1c14");
}

TEST(Clase, UnTextoEscapadoVuelveIgualDeUnCampo) {
  // Holds the characters that end a field, a comment or an alternative, plus a backslash and a
  // whole field in miniature. If one of them went unescaped, the field would split or close early.
  const std::string hostil = "}#~/\"\\ a {1:NM:=1} ~%0%*";
  const std::vector<CampoCloze> campos =
      LeerCloze("<td>{2:SHORTANSWER:=" + EscaparCloze(hostil) + "#" + EscaparCloze(hostil) +
                "~%0%*#mal}</td> {sin campo} {1:NUMERICAL:=-3:0~%50%-3,5:1#casi~*}");
  // Three brace groups go in and two fields come out: "{sin campo}" has no weight and type, so it
  // is passed over as plain text.
  ASSERT_EQ(campos.size(), 2u);
  EXPECT_EQ(campos[0].peso, 2);
  ASSERT_EQ(campos[0].alternativas.size(), 2u);
  // An "=" stands for the full fraction of 1.0, while "%50%" below is read as 0.5.
  EXPECT_EQ(campos[0].alternativas[0].fraccion, 1.0);
  EXPECT_EQ(campos[0].alternativas[0].respuesta, hostil);
  EXPECT_EQ(campos[0].alternativas[0].comentario, hostil);
  EXPECT_EQ(campos[0].alternativas[1].respuesta, "*");
  EXPECT_EQ(campos[0].alternativas[1].comentario, "mal");
  EXPECT_EQ(campos[1].tipo, "NUMERICAL");
  // The three are -3 with tolerance 0, -3,5 with tolerance 1 and the comment "casi", and the
  // wildcard. The decimal comma belongs to the number and does not separate answers.
  ASSERT_EQ(campos[1].alternativas.size(), 3u);
  EXPECT_EQ(campos[1].alternativas[1].fraccion, 0.5);
  EXPECT_EQ(campos[1].alternativas[1].comentario, "casi");
}

struct CasoCloze {
  const char* nombre;
  const char* texto;
  const char* mensaje;
};
// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the bytes of the struct.
void PrintTo(const CasoCloze& c, std::ostream* os) { *os << c.nombre; }

class ClozeRechazado : public ::testing::TestWithParam<CasoCloze> {};

TEST_P(ClozeRechazado, NombraElCampoYElMotivo) {
  try {
    LeerCloze(GetParam().texto);
    // Reached only if LeerCloze accepts the text; without it, a case that raised no error would
    // pass.
    ADD_FAILURE() << "no error";
  } catch (const ErrorKavro& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().mensaje);
  }
}

// Fields are numbered from 1 in reading order, so the case with a good first field expects "Campo
// 2". The lambda turns each nombre into part of the test's name, so names must be unique and hold
// only letters, digits and underscores.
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

// Each order of a tie, with a space, a comma or both, and no order twice.
TEST(Clase, UnEmpateSeAceptaEnCualquierOrden) {
  // A single value has no separator to vary, so it gives one text and not three.
  EXPECT_EQ(OrdenesDeEmpate({5}), (std::vector<std::string>{"5"}));
  // Two orders by three separators make six texts, beginning with the ascending order although 7
  // was given first. Three values give 6 orders, hence 18 texts below.
  EXPECT_EQ(OrdenesDeEmpate({7, 5}),
            (std::vector<std::string>{"5 7", "5,7", "5, 7", "7 5", "7,5", "7, 5"}));
  EXPECT_EQ(OrdenesDeEmpate({1, 2, 3}).size(), 3u * 6u);
  EXPECT_TRUE(OrdenesDeEmpate({1, 2, 3, 4, 5, 6}).empty());  // a MULTIRESPONSE field
}

// Reads the bytes as they are, with no newline translation. A file that cannot be opened gives an
// empty text, which then shows up as a wrong count in the test.
std::string Leer(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Counts matches that do not overlap, as each search resumes after the last match. The text sought
// must not be empty, or i would never advance.
size_t Contar(const std::string& texto, std::string_view que) {
  size_t n = 0;
  for (size_t i = 0; (i = texto.find(que, i)) != std::string::npos; i += que.size()) ++n;
  return n;
}

// For each kind and layout, and a choice of fields: the blanks of a sheet,
// the quiz's fields, the form's cells, a practice's entries and the
// grade's total are one count, and a class whose forms are filled from the
// key scores 10.00 for everyone.
struct CasoPedido {
  const char* nombre;
  TipoProblema tipo;
  Disposicion disposicion;
  const char* campos;  // nullptr: every field of the layout
};
void PrintTo(const CasoPedido& c, std::ostream* os) { *os << c.nombre; }

class ClaseCuenta : public ::testing::TestWithParam<CasoPedido> {};

TEST_P(ClaseCuenta, CadaCuentaDeLoPedidoEsLaMismaYLaClaveSacaDiez) {
  const CasoPedido& caso = GetParam();
  // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
  // pointer to a literal.
  char plantilla[] = "/tmp/kavro-clase-XXXXXX";
  ASSERT_NE(::mkdtemp(plantilla), nullptr);
  const std::filesystem::path raiz = plantilla;
  OpcionesClase opciones;
  opciones.tipo = caso.tipo;
  opciones.clave = "k";
  opciones.exportacion.disposicion = caso.disposicion;
  // LeerPedido's result is dereferenced unchecked, so the campos of a case must be valid for its
  // layout.
  opciones.pedido =
      caso.campos ? *LeerPedido(caso.disposicion, caso.campos) : Pedido(caso.disposicion);
  const std::vector<Alumno> alumnos = LeerLista("id,nombre\nana,Ana\nbeto,Beto\n");
  EscribirClase((raiz / "clase").string(), alumnos, opciones);
  std::filesystem::create_directory(raiz / "resp");

  const std::string moodle = Leer(raiz / "clase" / "moodle.xml");
  // Kept across the students: each search starts just past the previous question, which ties the
  // questions of moodle.xml to the order of the roster.
  size_t pregunta = 0;
  for (const Alumno& a : alumnos) {
    SCOPED_TRACE(a.id);
    const std::filesystem::path suya = raiz / "clase" / a.id;
    PaginaProblema pagina(caso.tipo);
    // The problem is read back from the student's own file and solved again, so the counts below
    // are checked against what was written to disk.
    FicherosDisco().LeerProblema(
        (suya / ("problema" + std::string(Descripcion(caso.tipo).extension))).string(), pagina);
    ASSERT_TRUE(ResolverPagina(pagina));
    const int64_t pedidas = ContarEntradas(pagina.tablero, opciones.pedido);
    // Without this, a selection that asked for nothing would let the comparisons pass with zero on
    // both sides.
    ASSERT_GT(pedidas, 0);
    // The sheet's blanks, on screen (a stage wider than A4 is written again
    // in parts for print).
    std::string hoja = Leer(suya / "enunciado.html");
    for (size_t i; (i = hoja.find("<div class=\"impresion\">")) != std::string::npos;) {
      // The 6 is the length of the closing tag. The cut ends at the first one after i, so the
      // print copy must not contain a nested div.
      hoja.erase(i, hoja.find("</div>", i) + 6 - i);
    }
    EXPECT_EQ(Contar(hoja, "class=\"blanco\""), static_cast<size_t>(pedidas));
    // The quiz's fields, the student's question.
    pregunta = moodle.find("<question type=\"cloze\">", pregunta + 1);
    ASSERT_NE(pregunta, std::string::npos);
    const size_t inicio = moodle.find("<questiontext format=\"html\"><text>", pregunta);
    const size_t fin = moodle.find("</text></questiontext>", inicio);
    std::string texto = moodle.substr(inicio, fin - inicio);
    // The ampersand goes last: "&amp;lt;" must end as "&lt;", and decoding it first would let a
    // later pass turn that into "<". Inside this loop a is the replacement text, not the student.
    for (const auto& [de, a] : {std::pair<std::string, std::string>{"&lt;", "<"},
                                {"&gt;", ">"},
                                {"&quot;", "\""},
                                {"&amp;", "&"}}) {
      for (size_t i; (i = texto.find(de)) != std::string::npos;) texto.replace(i, de.size(), a);
    }
    EXPECT_EQ(LeerCloze(texto).size(), static_cast<size_t>(pedidas));
    // The form's cells: every field of its records but etapa, estado, decision.
    const std::string forma = Leer(suya / "respuestas.csv");
    const std::vector<std::pair<int64_t, std::string_view>> lineas = LineasCsv(forma);
    const size_t columnas = CamposCsv(lineas.front().second)->size() - 3;
    int64_t celdas = 0;
    // An empty correction, needed only because reading the blank form yields the names of its
    // answer columns.
    Correccion vacia(pagina.tablero);
    RespuestasLeidas leidas = LeerRespuestasCsv(forma, vacia);
    for (size_t l = 1; l < lineas.size(); ++l) {
      const std::vector<std::string> campos = *CamposCsv(lineas[l].second);
      // An asterisk in the decision field marks the record that closes a state, where the optimum
      // goes; the other records hold one decision each.
      const bool cierre = campos[2] == "*";
      for (size_t c = 0; c < columnas; ++c) {
        const std::string& nombre = leidas.columnas[c];
        // Column f belongs to both sorts of record, as the total of a decision or as the optimum
        // of a state. Column optima counts only in a closing record, and the rest only in a
        // decision's.
        const bool deDecision = nombre != "optima";
        const bool deCierre = nombre == "f" || nombre == "optima";
        const TipoColumna campo = nombre == "f"
                                      ? (cierre ? TipoColumna::Optimo : TipoColumna::Total)
                                  : nombre == "optima"      ? TipoColumna::Decisiones
                                  : nombre == "siguiente"   ? TipoColumna::Siguiente
                                  : nombre == "f_siguiente" ? TipoColumna::FSiguiente
                                                            : TipoColumna::Contribucion;
        // Counts a cell by what its column and record mean, not by whether it is blank in the
        // file.
        if ((cierre ? deCierre : deDecision) && opciones.pedido.Pide(campo)) ++celdas;
      }
    }
    EXPECT_EQ(celdas, pedidas);
    // A practice of the same fields.
    OpcionesPractica practica;
    practica.pedido = opciones.pedido;
    EXPECT_EQ(Practica(pagina.tablero, practica).Total().entradas, pedidas);
    // The form filled from the key, returned.
    Correccion llena(pagina.tablero);
    for (const Casilla& c : EntradasPedidas(pagina.tablero, opciones.pedido)) {
      // The expected value is given back as the answer, so grading it later also tests that the
      // answers survive being written as CSV and read again.
      llena.Responder(c, llena.Esperado(c));
    }
    std::vector<int> etapas;
    for (int n = pagina.tablero.NumEtapas(); n >= 1; --n) etapas.push_back(n);
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before CalificarClase reads it. It is named after the student's id.
    std::ofstream(raiz / "resp" / (a.id + ".csv"), std::ios::binary)
        << RespuestasCsv(llena, etapas, opciones.pedido);
  }
  std::vector<std::string> errores;
  const std::string notas =
      CalificarClase((raiz / "clase").string(), (raiz / "resp").string(), {}, errores);
  EXPECT_TRUE(errores.empty());
  const std::vector<std::pair<int64_t, std::string_view>> filas = LineasCsv(notas);
  // One header and two students. It is an ASSERT because the loop would otherwise pass on a table
  // with no student in it.
  ASSERT_EQ(filas.size(), 3u);
  for (size_t i = 1; i < filas.size(); ++i) {
    const std::vector<std::string> f = *CamposCsv(filas[i].second);
    EXPECT_EQ(f[2], "10.00") << filas[i].second;
    EXPECT_EQ(f[3], f[4]) << filas[i].second;
    EXPECT_EQ(f[5], "entregado");
  }
  // A failed ASSERT returns before this line, so the folder then stays under /tmp.
  std::filesystem::remove_all(raiz);
}

// Each of the three kinds runs in both layouts with every field, and two more cases ask for part
// of the fields, where a count that ignored the selection would differ.
INSTANTIATE_TEST_SUITE_P(
    Clase, ClaseCuenta,
    ::testing::Values(
        CasoPedido{"carga_compacta", TipoProblema::Carga, Disposicion::Compacta, nullptr},
        CasoPedido{"carga_completa", TipoProblema::Carga, Disposicion::Completa, nullptr},
        CasoPedido{"diligencia_compacta", TipoProblema::Diligencia, Disposicion::Compacta, nullptr},
        CasoPedido{"diligencia_completa", TipoProblema::Diligencia, Disposicion::Completa, nullptr},
        CasoPedido{"produccion_compacta", TipoProblema::PlanProd, Disposicion::Compacta, nullptr},
        CasoPedido{"produccion_completa", TipoProblema::PlanProd, Disposicion::Completa, nullptr},
        CasoPedido{"produccion_completa_c_y_x", TipoProblema::PlanProd, Disposicion::Completa,
                   "c x*"},
        CasoPedido{"diligencia_solo_f", TipoProblema::Diligencia, Disposicion::Compacta, "f"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace kavro
