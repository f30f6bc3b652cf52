/*
 * Checks how a solved report leaves the workspace as a file, a copy or a printout, and how printed
 * text is laid out on pages. The fixture solves a small loading problem and keeps its CRLF text as
 * the expected bytes. A fake view answers the dialogs from queued names and records what it was
 * asked, while real files go to a temporary folder. The layout cases bypass the workspace: they
 * hand text straight to ImprimirTexto and compare the strokes recorded by a fake page.
 */
#include "workspace/solucion.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "documents/ficheros.h"
#include "documents/impresion.h"
#include "engine/errores.h"
#include "vista_falsa.h"
#include "workspace/espacio.h"

namespace kavro::prueba {

// Found by argument-dependent lookup from the comparisons of std::vector.
bool operator==(const PaginaImpresoraFalsa::Trazo& a, const PaginaImpresoraFalsa::Trazo& b) {
  return std::tie(a.pagina, a.x, a.y, a.texto) == std::tie(b.pagina, b.x, b.y, b.texto);
}
void PrintTo(const PaginaImpresoraFalsa::Trazo& t, std::ostream* os) {
  *os << "{" << t.pagina << ", " << t.x << ", " << t.y << ", \"" << t.texto << "\"}";
}

}  // namespace kavro::prueba

namespace kavro {
namespace {

std::string LeerBytes(const std::string& ruta) {
  // Opened without QIODevice::Text, so carriage returns reach the comparisons unchanged. An
  // unreadable file gives a marker text, which keeps a missing file distinct from an empty one.
  QFile f(QString::fromStdString(ruta));
  if (!f.open(QIODevice::ReadOnly)) return "<no se puede leer>";
  return f.readAll().toStdString();
}

class Solucion : public ::testing::Test {
 protected:
  void SetUp() override {
    // The loading example: maximum load 5, items 2/3/2 and 3/4/1.
    PaginaProblema& p = espacio_.Activa();
    FijarCargaMaxima(p, "5");
    DimensionarPagina(p, 2);
    const char* celdas[2][3] = {{"2", "3", "2"}, {"3", "4", "1"}};
    for (int f = 0; f < 2; ++f) {
      // celdas counts from 0, but row 0 and column 0 of the grid hold headers, hence the + 1. The
      // column comes first: celdas[1][0], the weight "3" of item 2, goes to column 1, row 2.
      for (int c = 0; c < 3; ++c) p.rejilla.FijarCelda(c + 1, f + 1, celdas[f][c]);
    }
    // A fatal failure in SetUp keeps the test body from running, so no test compares against the
    // report of an unsolved page.
    ASSERT_TRUE(ResolverPagina(p));
    informe_ = TextoConCRLF(p.informe);
  }

  std::string Ruta(const std::string& nombre) const {
    return QDir(dir_.path()).filePath(QString::fromStdString(nombre)).toStdString();
  }

  QTemporaryDir dir_;
  prueba::VistaFalsa vista_;
  FicherosDisco ficheros_;
  // Built from the view and the file access, so both must be declared above it; they are then also
  // destroyed after it.
  Espacio espacio_{vista_, ficheros_};
  std::string informe_;
};

TEST_F(Solucion, ElTextoConCRLFTerminaCadaLinea) {
  const Informe& informe = espacio_.Activa().informe;
  ASSERT_EQ(informe.NumLineas(), 16u);
  EXPECT_TRUE(informe_.starts_with("N = 2\r\nx2\t0\t\t\t\t1\t\t\t\r\n"));
  EXPECT_TRUE(informe_.ends_with("\r\n\r\nf*1\t7\r\nx*1\t1\t1\r\n"));
  // The carriage return adds one byte per line, so 16 lines make this text 16 bytes longer than
  // the report's own.
  EXPECT_EQ(informe_.size(), informe.Texto().size() + informe.NumLineas());
}

TEST_F(Solucion, GuardarEscribeElInformeConElNombrePropuestoSinDialogo) {
  espacio_.Activa().NombreFichero = Ruta("mochila.kvc");
  espacio_.GuardarSolucion();
  EXPECT_TRUE(vista_.nombresSolucion.empty());
  EXPECT_EQ(LeerBytes(Ruta("mochila.sol")), informe_);

  // A second save replaces the whole file.
  FijarCargaMaxima(espacio_.Activa(), "0");
  espacio_.Resolver();
  const std::string corto = TextoConCRLF(espacio_.Activa().informe);
  // The second text has to be shorter: if the old file were not truncated, the tail of the first
  // report would remain and the comparison below would fail.
  ASSERT_LT(corto.size(), informe_.size());
  espacio_.GuardarSolucion();
  EXPECT_EQ(LeerBytes(Ruta("mochila.sol")), corto);
}

// For a problem that is itself named .sol, the proposed solution name is its own file, so saving
// has to ask first or the problem data would be overwritten.
TEST_F(Solucion, SobreElPropioFicheroDelProblemaPreguntaAntes) {
  const std::string problema = Ruta("mochila.sol");
  const std::string contenido = "5\r\n0\r\n";
  {
    QFile f(QString::fromStdString(problema));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido.data(), static_cast<qint64>(contenido.size()));
  }
  // Saving once under another name shows that an earlier choice does not suppress the question,
  // which later proposes the problem's name and not anterior.sol.
  vista_.respuestasSolucion.push_back(Ruta("anterior.sol"));
  espacio_.GuardarSolucionComo();
  vista_.nombresSolucion.clear();
  espacio_.Activa().NombreFichero = problema;

  espacio_.GuardarSolucion();  // cancelled
  EXPECT_EQ(vista_.nombresSolucion, std::vector<std::string>{problema});
  EXPECT_EQ(LeerBytes(problema), contenido);

  vista_.respuestasSolucion.push_back(Ruta("otra.sol"));
  espacio_.GuardarSolucion();
  EXPECT_EQ(LeerBytes(Ruta("otra.sol")), informe_);
  EXPECT_EQ(LeerBytes(problema), contenido);
}

// The dot in the folder name must survive: the extension is replaced in the file name alone. With
// no answer queued, the first call is cancelled and has to leave the folder empty.
TEST_F(Solucion, GuardarComoProponeElNombreYCancelarNoCambiaNada) {
  espacio_.Activa().NombreFichero = Ruta("curso.2024/mochila.kvc");
  espacio_.GuardarSolucionComo();
  EXPECT_EQ(vista_.nombresSolucion, std::vector<std::string>{Ruta("curso.2024/mochila.sol")});
  EXPECT_TRUE(QDir(dir_.path()).isEmpty());

  vista_.respuestasSolucion.push_back(Ruta("elegido.sol"));
  espacio_.GuardarSolucionComo();
  EXPECT_EQ(LeerBytes(Ruta("elegido.sol")), informe_);
}

TEST_F(Solucion, UnFalloAlEscribirDiceDonde) {
  vista_.respuestasSolucion.push_back(Ruta("no-existe/x.sol"));
  try {
    espacio_.GuardarSolucionComo();
    FAIL() << "no error";
  } catch (const ErrorKavro& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot create file \"" + Ruta("no-existe/x.sol") + "\". No such file or directory");
  }
}

TEST_F(Solucion, UnFicheroDeTextoUsaWindows1252YCRLF) {
  const std::string ruta = Ruta("lineas.sol");
  EscribirFicheroTexto(ruta, "período\t€\n\n漢\n");
  // í becomes the byte ED and € the byte 80, while 漢 does not exist in Windows-1252 and turns into
  // a question mark. The empty line keeps its own CRLF.
  EXPECT_EQ(LeerBytes(ruta), "per\xEDodo\t\x80\r\n\r\n?\r\n");
  EscribirFicheroTexto(ruta, "");
  // The path already held text, so an empty result shows that writing nothing still truncates the
  // file.
  EXPECT_EQ(LeerBytes(ruta), "");
}

TEST_F(Solucion, CopiarPasaElInformeConCRLFYConfigurarMuestraElDialogo) {
  espacio_.CopiarSolucion();
  ASSERT_EQ(vista_.copias.size(), 1u);
  EXPECT_EQ(vista_.copias[0].first, TipoProblema::Carga);
  EXPECT_EQ(vista_.copias[0].second, informe_);
  espacio_.ConfigurarImpresora();
  EXPECT_EQ(vista_.configuraciones, 1);
}

TEST_F(Solucion, ImprimirCanceladoNoAbreLaImpresora) {
  vista_.imprimir = false;
  espacio_.ImprimirSolucion();
  EXPECT_TRUE(vista_.impresora->trazos.empty());
  EXPECT_FALSE(vista_.impresora->cerrada);
}

TEST_F(Solucion, ImprimirDibujaElInformeYCierraLaImpresora) {
  vista_.impresora->ancho = 2000;  // no line wraps
  espacio_.ImprimirSolucion();
  const auto& trazos = vista_.impresora->trazos;
  ASSERT_FALSE(trazos.empty());
  EXPECT_EQ(trazos.front().texto, "N = 2");
  EXPECT_EQ(trazos.back().texto, "1");
  // A tab-separated field is a stroke of its own, so the last stroke is the final 1 of the last
  // line. Blank lines count too: that line has index 15 and y = 300.
  EXPECT_EQ(trazos.back().y, 15 * 20);
  EXPECT_TRUE(vista_.impresora->cerrada);
}

TEST_F(Solucion, LaImpresoraSeCierraAunqueFalleElDibujo) {
  vista_.impresora->fallarEnTrazo = 3;
  EXPECT_THROW(espacio_.ImprimirSolucion(), std::runtime_error);
  // The failing stroke is recorded before the fake page throws, so the count is 3 and not 2.
  EXPECT_EQ(vista_.impresora->trazos.size(), 3u);
  EXPECT_TRUE(vista_.impresora->cerrada);
}

// ---------------------------------------------------------------------------
// Printer layout, on a page whose average character is 10 units wide (so tab
// stops every 80), whose characters are as wide unless a case narrows them,
// and whose lines are 20 high.

using Trazo = prueba::PaginaImpresoraFalsa::Trazo;

struct CasoImpresion {
  const char* nombre;
  int ancho, alto;
  std::vector<std::string> lineas;
  // Strokes are {page, x, y, text}, where page counts printed sheets: choosing page 2 alone gives
  // strokes on page 1.
  std::vector<Trazo> trazos;
  int paginas;  // sheets
  // Empty selects the whole text.
  std::vector<RangoPaginas> elegidas = {};
  double anchoCaracter = 10;
};

void PrintTo(const CasoImpresion& c, std::ostream* os) { *os << c.nombre; }

// A tab goes to the next stop at least one average character away: seven characters end at 70 and
// go to 80, eight end at 80 and go to 160, and eight of width 9.9 end at 79.2 and also go to 160.
// At height 100 a page takes four lines, at y 0 to 60; the place at 80 stays free. A chosen range
// may run past the last page: {3, 7} prints page 3 alone.
const CasoImpresion kCasosImpresion[] = {
    {"tabuladores_cada_ocho_caracteres",
     800,
     1000,
     {"a\tbc\t\td", "\tx"},
     {{1, 0, 0, "a"}, {1, 80, 0, "bc"}, {1, 240, 0, "d"}, {1, 80, 20, "x"}},
     1},
    {"un_tabulador_en_una_parada_va_a_la_siguiente",
     800,
     1000,
     {"12345678\tx"},
     {{1, 0, 0, "12345678"}, {1, 160, 0, "x"}},
     1},
    // A font whose digits are a little narrower than its average character:
    // eight of them end just short of a stop.
    {"campos_de_ocho_caracteres_estrechos_quedan_a_una_parada",
     800,
     1000,
     {"12345678\t87654321\tx"},
     {{1, 0, 0, "12345678"}, {1, 160, 0, "87654321"}, {1, 320, 0, "x"}},
     1,
     {},
     9.9},
    {"un_campo_a_un_espacio_de_una_parada_va_a_ella",
     800,
     1000,
     {"1234567\tx"},
     {{1, 0, 0, "1234567"}, {1, 80, 0, "x"}},
     1},
    {"la_continuacion_empieza_bajo_el_segundo_campo",
     400,
     1000,
     {"e1\tabcdefghijklmnopqrstuvwxyzABCDEFGHIJ", "e1\t1\t2\t3\t123456789\t6"},
     {{1, 0, 0, "e1"},
      {1, 80, 0, "abcdefghijklmnopqrstuvwxyzABCDEF"},
      {1, 80, 20, "GHIJ"},
      {1, 0, 40, "e1"},
      {1, 80, 40, "1"},
      {1, 160, 40, "2"},
      {1, 240, 40, "3"},
      {1, 80, 60, "123456789"},
      {1, 240, 60, "6"}},
     1},
    {"la_continuacion_bajo_un_segundo_campo_pasada_la_mitad_va_a_una_parada",
     400,
     1000,
     {"abcdefghijklmnopqrstu\t0123456789ABCDEFGHIJ"},
     {{1, 0, 0, "abcdefghijklmnopqrstu"}, {1, 80, 20, "0123456789ABCDEFGHIJ"}},
     1},
    {"el_texto_que_acaba_en_el_borde_cabe",
     50,
     1000,
     {"abcde", "abcdef"},
     {{1, 0, 0, "abcde"}, {1, 0, 20, "abcde"}, {1, 0, 40, "f"}},
     1},
    {"un_campo_que_no_cabe_pasa_entero_a_la_linea_siguiente",
     100,
     1000,
     {"abc\tdefg"},
     {{1, 0, 0, "abc"}, {1, 0, 20, "defg"}},
     1},
    {"un_campo_que_no_cabe_entero_en_ninguna_linea_se_parte_en_el_borde",
     100,
     1000,
     {"abc\tdefghijklmno"},
     {{1, 0, 0, "abc"}, {1, 80, 0, "de"}, {1, 0, 20, "fghijklmno"}},
     1},
    {"un_tabulador_mas_alla_del_borde_pasa_a_la_linea_siguiente",
     100,
     1000,
     {"abcdefghi\tx"},
     {{1, 0, 0, "abcdefghi"}, {1, 0, 20, "x"}},
     1},
    {"tabuladores_finales_no_abren_linea",
     100,
     1000,
     {"abcdefghi\t\t", "z"},
     {{1, 0, 0, "abcdefghi"}, {1, 0, 20, "z"}},
     1},
    // "í" takes two bytes, so the fake page measures it 20 wide.
    {"un_caracter_de_varios_bytes_no_se_parte",
     50,
     1000,
     {"ííí"},
     {{1, 0, 0, "íí"}, {1, 0, 20, "í"}},
     1},
    {"un_caracter_mas_ancho_que_la_pagina_se_imprime_solo",
     5,
     1000,
     {"ab"},
     {{1, 0, 0, "a"}, {1, 0, 20, "b"}},
     1},
    {"nueva_pagina_a_dos_lineas_del_fondo",
     800,
     100,
     {"1", "2", "3", "4", "5", "6"},
     {{1, 0, 0, "1"},
      {1, 0, 20, "2"},
      {1, 0, 40, "3"},
      {1, 0, 60, "4"},
      {2, 0, 0, "5"},
      {2, 0, 20, "6"}},
     2},
    {"las_lineas_vacias_ocupan_su_sitio",
     800,
     100,
     {"a", "", "", "", "b"},
     {{1, 0, 0, "a"}, {2, 0, 0, "b"}},
     2},
    {"no_queda_una_pagina_en_blanco_al_final",
     800,
     100,
     {"1", "2", "3", "4", ""},
     {{1, 0, 0, "1"}, {1, 0, 20, "2"}, {1, 0, 40, "3"}, {1, 0, 60, "4"}},
     1},
    {"el_texto_partido_sigue_en_la_pagina_siguiente",
     30,
     100,
     {"abcdefghijklmno"},
     {{1, 0, 0, "abc"}, {1, 0, 20, "def"}, {1, 0, 40, "ghi"}, {1, 0, 60, "jkl"}, {2, 0, 0, "mno"}},
     2},
    // Ten lines, four to a page: pages 1 to 3.
    {"solo_la_pagina_elegida_en_una_hoja",
     800,
     100,
     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
     {{1, 0, 0, "5"}, {1, 0, 20, "6"}, {1, 0, 40, "7"}, {1, 0, 60, "8"}},
     1,
     {{2, 2}}},
    {"varios_rangos_una_hoja_por_pagina_elegida",
     800,
     100,
     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
     {{1, 0, 0, "1"},
      {1, 0, 20, "2"},
      {1, 0, 40, "3"},
      {1, 0, 60, "4"},
      {2, 0, 0, "9"},
      {2, 0, 20, "10"}},
     2,
     {{1, 1}, {3, 7}}},
    {"un_rango_mas_alla_del_final_no_imprime_nada",
     800,
     100,
     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
     {},
     1,
     {{4, 5}}},
};

class Impresion : public ::testing::TestWithParam<CasoImpresion> {};

TEST_P(Impresion, Disposicion) {
  const CasoImpresion& caso = GetParam();
  prueba::PaginaImpresoraFalsa pagina;
  pagina.ancho = caso.ancho;
  pagina.alto = caso.alto;
  pagina.paginas = caso.elegidas;
  pagina.anchoCaracter = caso.anchoCaracter;
  std::string texto;
  // The last entry gets its newline too, so a list ending in "4", "" leaves a trailing blank line,
  // which must not open a second page.
  for (const std::string& linea : caso.lineas) texto += linea + "\n";
  ImprimirTexto(pagina, texto);
  EXPECT_EQ(pagina.trazos, caso.trazos);
  // The count starts at 1, so a range that prints nothing still expects 1.
  EXPECT_EQ(pagina.paginaActual, caso.paginas);
  EXPECT_TRUE(pagina.cerrada);
}

INSTANTIATE_TEST_SUITE_P(Casos, Impresion, ::testing::ValuesIn(kCasosImpresion),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace kavro
