/*
 * Checks how problem pages are read from and written to disk, byte for byte, and what is left on
 * disk and on the page when that fails. A test queues the answers to the dialogs in vista_, runs a
 * command of espacio_, and then compares the page, the files in a temporary folder and the calls
 * the view recorded. The answers have to be queued before the command that asks for them. The
 * first half covers round trips, reading rules and rejected files; the second half covers the
 * write path with a size limit, permissions, links, a FIFO, a lot of files and leftover temporary
 * files. The samples under KAVRO_DATOS are read and never written.
 */
#include "documents/ficheros.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <ctime>
#include <ostream>
#include <string>
#include <vector>

#include "documents/codificacion.h"
#include "documents/disco.h"
#include "engine/errores.h"
#include "limite_fichero.h"
#include "vista_falsa.h"
#include "workspace/espacio.h"

namespace kavro {
namespace {

using Filas = std::vector<std::vector<std::string>>;

// The file is opened without QIODevice::Text, so CR LF pairs arrive as stored and can be compared.
// A file that does not open gives a marker text instead of an error, which makes a comparison fail
// with a readable message.
std::string LeerBytes(const std::string& ruta) {
  QFile f(QString::fromStdString(ruta));
  if (!f.open(QIODevice::ReadOnly)) return "<no se puede leer>";
  return f.readAll().toStdString();
}

// Opening with WriteOnly empties an existing file first. The ASSERT macros leave this helper only,
// not the test that called it, which is marked as failed but goes on.
void EscribirBytes(const std::string& ruta, std::string_view bytes) {
  QFile f(QString::fromStdString(ruta));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())),
            static_cast<qint64>(bytes.size()));
}

// Column 0 holds the row numbers, so it does not count as data. For Diligencia the result follows
// the number of rows, since such a grid has one data column per row.
int ColumnasDeDatos(const PaginaProblema& p) { return p.rejilla.NumColumnas() - 1; }

// The data cells of a page, row by row.
Filas Celdas(const PaginaProblema& p) {
  Filas filas;
  for (int f = 1; f <= p.NumDatos(); ++f) {
    std::vector<std::string> fila;
    for (int c = 1; c <= ColumnasDeDatos(p); ++c) fila.emplace_back(p.rejilla.Celda(c, f));
    filas.push_back(std::move(fila));
  }
  return filas;
}

// Deals the texts out row by row and starts again at the first when they run out: with 3 columns
// and 6 texts, row 3 repeats row 1. The page is sized first because the column count of a
// Diligencia page depends on its rows. With one row or more, textos must not be empty, as k is
// taken modulo its size. The cells are set directly in the grid, not through espacio_.
void LlenarPagina(PaginaProblema& p, int filas, const std::vector<std::string>& textos) {
  DimensionarPagina(p, filas);
  size_t k = 0;
  for (int f = 1; f <= filas; ++f) {
    for (int c = 1; c <= ColumnasDeDatos(p); ++c) {
      p.rejilla.FijarCelda(c, f, textos[k++ % textos.size()]);
    }
  }
}

// espacio_ is built from references to vista_ and ficheros_, so it has to stay declared after
// them: members are constructed in order of declaration and destroyed in reverse. The folder
// behind dir_ is deleted with the fixture.
class Ficheros : public ::testing::Test {
 protected:
  std::string Ruta(const std::string& nombre) const {
    return QDir(dir_.path()).filePath(QString::fromStdString(nombre)).toStdString();
  }
  // Returns a reference that tests keep across NuevoProblema and AbrirProblema, so they rely on
  // these commands changing the page in place rather than putting another object there.
  PaginaProblema& Activa(TipoProblema tipo) {
    espacio_.MostrarPagina(tipo);
    return espacio_.Activa();
  }

  QTemporaryDir dir_;
  prueba::VistaFalsa vista_;
  FicherosDisco ficheros_;
  Espacio espacio_{vista_, ficheros_};
};

// ---------------------------------------------------------------------------
// Save and open again.

struct CasoIdaVuelta {
  const char* nombre;
  TipoProblema tipo;
  int filas;
};

// GoogleTest finds this overload through the namespace of the parameter type and prints the case
// name in failure messages instead of a dump of the struct's bytes.
void PrintTo(const CasoIdaVuelta& c, std::ostream* os) { *os << c.nombre; }

class IdaYVuelta : public Ficheros, public ::testing::WithParamInterface<CasoIdaVuelta> {};

// Saves a filled page, clears the way with a new problem and opens the file again, so that the
// comparison is with what was read. The 16 texts run over 3 columns in Carga, and 16 and 3 share
// no factor: from 16 rows on, each text has stood in each column, which the case of 100 items
// reaches.
TEST_P(IdaYVuelta, GuardarYAbrirDevuelveCadaTexto) {
  const CasoIdaVuelta& caso = GetParam();
  // Bytes 0x80..0x9F of the code page (the five unassigned ones included),
  // Spanish letters, blanks, empty cells and texts that are no numbers.
  const std::vector<std::string> textos = {"3",
                                           "€",
                                           "\u0081",
                                           "-12",
                                           "",
                                           " 7 ",
                                           "\u008D\u008F\u0090\u009D",
                                           "período",
                                           "Ÿ",
                                           "ñ",
                                           "x y",
                                           "",
                                           "‚ƒ„…",
                                           "0",
                                           "†‡ˆ‰Š‹ŒŽ",
                                           "‘’“”•–—˜™š›œžŸ"};
  PaginaProblema& p = Activa(caso.tipo);
  LlenarPagina(p, caso.filas, textos);
  // The maximum load is kept as text like the cells, so a value that is no number has to survive
  // the trip as well.
  if (caso.tipo == TipoProblema::Carga) FijarCargaMaxima(p, "¿10?");
  // A copy of the cell texts, taken before the save; the page itself is reused by the new problem
  // and the open.
  const Filas antes = Celdas(p);
  const std::string ruta =
      Ruta(std::string("problema") + std::string(Descripcion(caso.tipo).extension));

  vista_.respuestasGuardar.push_back(ruta);
  espacio_.GuardarProblema();
  ASSERT_EQ(p.NombreFichero, ruta);

  espacio_.NuevoProblema();
  vista_.respuestasAbrir.push_back(ruta);
  espacio_.AbrirProblema();

  EXPECT_EQ(p.NombreFichero, ruta);
  EXPECT_EQ(p.NumDatos(), caso.filas);
  EXPECT_EQ(Celdas(p), antes);
  if (caso.tipo == TipoProblema::Carga) {
    EXPECT_EQ(p.cargaMaxima, "¿10?");
  }
  // The number of the last row is checked at column 0. With no rows this would be cell (0, 0), the
  // header corner, so that case is left out.
  if (caso.filas > 0) {
    EXPECT_EQ(p.rejilla.Celda(0, caso.filas), std::to_string(caso.filas)) << "rows are numbered";
  }
}

// The sizes run from an empty problem to 100 rows, the largest count a file may hold: the failing
// cases further down show 101 being refused.
INSTANTIATE_TEST_SUITE_P(
    Tamanos, IdaYVuelta,
    ::testing::Values(CasoIdaVuelta{"carga_sin_items", TipoProblema::Carga, 0},
                      CasoIdaVuelta{"carga_un_item", TipoProblema::Carga, 1},
                      CasoIdaVuelta{"carga_siete_items", TipoProblema::Carga, 7},
                      CasoIdaVuelta{"carga_cien_items", TipoProblema::Carga, 100},
                      CasoIdaVuelta{"diligencia_sin_ciudades", TipoProblema::Diligencia, 0},
                      CasoIdaVuelta{"diligencia_una_ciudad", TipoProblema::Diligencia, 1},
                      CasoIdaVuelta{"diligencia_seis_ciudades", TipoProblema::Diligencia, 6},
                      CasoIdaVuelta{"diligencia_cien_ciudades", TipoProblema::Diligencia, 100},
                      CasoIdaVuelta{"planprod_sin_periodos", TipoProblema::PlanProd, 0},
                      CasoIdaVuelta{"planprod_un_periodo", TipoProblema::PlanProd, 1},
                      CasoIdaVuelta{"planprod_cinco_periodos", TipoProblema::PlanProd, 5},
                      CasoIdaVuelta{"planprod_cien_periodos", TipoProblema::PlanProd, 100}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Ficheros, ElFicheroGuardadoEsWindows1252ConCRLF) {
  PaginaProblema& p = Activa(TipoProblema::Carga);
  FijarCargaMaxima(p, "10");
  // Six texts fill two rows of three columns exactly. The last one has no code in Windows-1252 and
  // must come out as a question mark.
  LlenarPagina(p, 2, {"3", "€", "período", "", "", "漢"});
  p.NombreFichero = Ruta("a.kvc");
  espacio_.GuardarProblema();
  EXPECT_TRUE(vista_.sufijosGuardar.empty()) << "a named page saves without a dialog";
  // The load comes first, then the row count, then one line per row with tabs between the fields.
  // The euro sign is byte 0x80 and í is 0xED. Empty cells keep their tabs, so the second row is
  // two tabs and the question mark.
  EXPECT_EQ(LeerBytes(p.NombreFichero), "10\r\n2\r\n3\t\x80\tper\xEDodo\r\n\t\t?\r\n");

  PaginaProblema& d = Activa(TipoProblema::Diligencia);
  LlenarPagina(d, 3, {"", "4", "9", "", "", "3", "", "", ""});
  d.NombreFichero = Ruta("b.kvd");
  espacio_.GuardarProblema();
  // A Diligencia file has no load line and starts with the count. Three cities give three fields a
  // line, hence two tabs even in the last row, where every cell is empty.
  EXPECT_EQ(LeerBytes(d.NombreFichero), "3\r\n\t4\t9\r\n\t\t3\r\n\t\t\r\n");
}

// A tab or Ctrl-Z typed into a cell would split its line's fields or end the
// file when it is read again: it is a blank by then.
TEST_F(Ficheros, UnControlEnUnaCeldaSeGuardaComoBlanco) {
  PaginaProblema& p = Activa(TipoProblema::Carga);
  espacio_.FijarCargaMaxima(TipoProblema::Carga, "5\t6");
  espacio_.FijarCelda(TipoProblema::Carga, 1, 1, "3\t4");
  espacio_.FijarCelda(TipoProblema::Carga, 2, 1, "5\x1A");
  espacio_.FijarCelda(TipoProblema::Carga, 3, 1, "6");
  vista_.respuestasGuardar.push_back(Ruta("tab.kvc"));
  espacio_.GuardarProblema();
  // The page was never resized and has the 4 rows of a new one, so the count is 4 and the three
  // untouched rows are written as two tabs each. The control in "5\x1A" leaves a trailing blank,
  // which is kept.
  EXPECT_EQ(LeerBytes(p.NombreFichero), "5 6\r\n4\r\n3 4\t5 \t6\r\n\t\t\r\n\t\t\r\n\t\t\r\n");

  vista_.respuestasAbrir.push_back(p.NombreFichero);
  espacio_.AbrirProblema();
  EXPECT_EQ(p.cargaMaxima, "5 6");
  EXPECT_EQ(Celdas(p)[0], (std::vector<std::string>{"3 4", "5 ", "6"}));
}

// ---------------------------------------------------------------------------
// Reading rules.

struct CasoLectura {
  const char* nombre;
  TipoProblema tipo;
  std::string bytes;
  std::string carga;  // loading files only
  Filas filas;
};

void PrintTo(const CasoLectura& c, std::ostream* os) { *os << c.nombre; }

// Builds a file content from UTF-16 code units: the byte order mark, then two bytes for each unit
// in the chosen order. The euro sign, U+20AC, becomes AC 20 in little endian and 20 AC in big
// endian. Units are copied without pairing surrogates, which lets a case contain a lone one.
std::string Utf16(std::u16string_view texto, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t u : texto) {
    const char alto = static_cast<char>(u >> 8), bajo = static_cast<char>(u & 0xFF);
    bytes += bigEndian ? std::string{alto, bajo} : std::string{bajo, alto};
  }
  return bytes;
}

// Expected blank rows for Carga (3 fields) and PlanProd (6 fields). They must stay above the table
// that copies them, because objects of one source file are initialised in order of definition.
const std::vector<std::string> kVacia3(3), kVacia6(6);
const std::vector<std::string> k123 = {"1", "2", "3"};

// Carga and Diligencia end a line at LF and drop any CR, so "1\r2\t3\r\r\n" reads as 12, 3 and an
// empty field; Ctrl-Z ends the file and a byte order mark is plain text. PlanProd also ends a line
// at a lone CR, so "3\r1\t2\n3\r\n4\r" is a count and three rows; it turns controls into blanks
// and obeys a byte order mark. Malformed UTF-8 gives one U+FFFD for the cut sequence E2 82 but
// three for ED A0 80. In the last case the two U+FFFD stand for a lone surrogate and an odd final
// byte.
const CasoLectura kCasosLectura[] = {
    {"kvc_crlf", TipoProblema::Carga, "7\r\n1\r\n1\t2\t3\r\n", "7", {k123}},
    {"kvc_lf_solo", TipoProblema::Carga, "7\n2\n1\t2\t3\n4\t5\t6\n", "7", {k123, {"4", "5", "6"}}},
    {"kvc_cr_suelto_se_quita_de_la_linea",
     TipoProblema::Carga,
     "7\r\n1\r\n1\r2\t3\r\r\n",
     "7",
     {{"12", "3", ""}}},
    {"kvc_ultima_linea_sin_fin", TipoProblema::Carga, "7\r\n1\r\n1\t2\t3", "7", {k123}},
    {"kvc_ctrl_z_termina_el_fichero",
     TipoProblema::Carga,
     "7\r\n2\r\n1\t2\t3\r\n\x1A\r\n4\t5\t6\r\n",
     "7",
     {k123, kVacia3}},
    {"kvc_ctrl_z_a_media_linea",
     TipoProblema::Carga,
     "7\r\n1\r\n1\t2\x1A\t3\r\n",
     "7",
     {{"1", "2", ""}}},
    {"kvc_lineas_que_faltan_se_leen_vacias",
     TipoProblema::Carga,
     "7\r\n3\r\n1\t2\t3",
     "7",
     {k123, kVacia3, kVacia3}},
    {"kvc_linea_corta", TipoProblema::Carga, "7\r\n1\r\n1\r\n", "7", {{"1", "", ""}}},
    {"kvc_lineas_y_campos_de_mas_se_ignoran",
     TipoProblema::Carga,
     "7\r\n1\r\n1\t2\t3\t4\r\n9\t9\t9\r\n",
     "7",
     {k123}},
    {"kvc_carga_vacia", TipoProblema::Carga, "\r\n1\r\n1\t2\t3\r\n", "", {k123}},
    {"kvc_cuenta_cero_no_lee_lineas", TipoProblema::Carga, "7\r\n0\r\n1\t2\t3\r\n", "7", {}},
    {"kvc_bom_utf8_no_se_reconoce",
     TipoProblema::Carga,
     "\xEF\xBB\xBF"
     "7\r\n0\r\n",
     "ï»¿7",
     {}},
    {"kvc_windows_1252",
     TipoProblema::Carga,
     "\x80\r\n1\r\n\xED\t\x81\t\x9D\r\n",
     "€",
     {{"í", "\u0081", "\u009D"}}},
    {"kvd_cuenta_con_blancos",
     TipoProblema::Diligencia,
     " 2 \r\n\t5\r\n\t\r\n",
     "",
     {{"", "5"}, {"", ""}}},
    {"kvd_campos_de_mas_se_ignoran",
     TipoProblema::Diligencia,
     "2\r\n1\t2\t3\r\n4\t5\t6\r\n7\r\n",
     "",
     {{"1", "2"}, {"4", "5"}}},
    {"kvd_lineas_que_faltan_se_leen_vacias",
     TipoProblema::Diligencia,
     "2\n\t1",
     "",
     {{"", "1"}, {"", ""}}},
    {"kvd_cr_suelto_y_ctrl_z",
     TipoProblema::Diligencia,
     "2\r\n\r1\t2\r\n3\x1A\t4\r\n",
     "",
     {{"1", "2"}, {"3", ""}}},
    {"kvp_crlf",
     TipoProblema::PlanProd,
     "1\r\n1\t2\t3\t4\t5\t6\r\n",
     "",
     {{"1", "2", "3", "4", "5", "6"}}},
    {"kvp_cr_solo_y_lf_solo_separan_lineas",
     TipoProblema::PlanProd,
     "3\r1\t2\n3\r\n4\r",
     "",
     {{"1", "2", "", "", "", ""}, {"3", "", "", "", "", ""}, {"4", "", "", "", "", ""}}},
    {"kvp_linea_vacia_entre_cr_lf",
     TipoProblema::PlanProd,
     "2\n\r1\n",
     "",
     {kVacia6, {"1", "", "", "", "", ""}}},
    {"kvp_lineas_que_faltan_se_leen_vacias",
     TipoProblema::PlanProd,
     "3\r\n1\t2\t3\t4\t5\t6",
     "",
     {{"1", "2", "3", "4", "5", "6"}, kVacia6, kVacia6}},
    {"kvp_lineas_de_mas_se_ignoran",
     TipoProblema::PlanProd,
     "1\r\na\r\nb\r\n",
     "",
     {{"a", "", "", "", "", ""}}},
    {"kvp_cuenta_cero_ignora_las_lineas", TipoProblema::PlanProd, "0\r\na\r\n", "", {}},
    {"kvp_ctrl_z_es_un_blanco",
     TipoProblema::PlanProd,
     "1\r\n\x1A\t2\x1B[0m\r\n",
     "",
     {{" ", "2 [0m", "", "", "", ""}}},
    {"kvp_sin_bom_es_windows_1252",
     TipoProblema::PlanProd,
     "1\r\n\xED\t\x80\r\n",
     "",
     {{"í", "€", "", "", "", ""}}},
    {"kvp_bom_utf8",
     TipoProblema::PlanProd,
     "\xEF\xBB\xBF"
     "1\r\nñ\t€\r\n",
     "",
     {{"ñ", "€", "", "", "", ""}}},
    {"kvp_bom_utf8_mal_formado",
     TipoProblema::PlanProd,
     "\xEF\xBB\xBF"
     "1\n\xC3(\t\xE2\x82\t\xED\xA0\x80\n",
     "",
     {{"\uFFFD(", "\uFFFD", "\uFFFD\uFFFD\uFFFD", "", "", ""}}},
    {"kvp_bom_utf16_le",
     TipoProblema::PlanProd,
     Utf16(u"1\r\nñ\t€\t😀\r\n", false),
     "",
     {{"ñ", "€", "😀", "", "", ""}}},
    {"kvp_bom_utf16_be",
     TipoProblema::PlanProd,
     Utf16(u"1\nñ\t€", true),
     "",
     {{"ñ", "€", "", "", "", ""}}},
    {"kvp_bom_utf16_mal_formado",
     TipoProblema::PlanProd,
     Utf16(u"1\n\xD800x\t\xDC00", false) + "z",
     "",
     {{"\uFFFDx", "\uFFFD\uFFFD", "", "", "", ""}}},
};

class Lectura : public Ficheros, public ::testing::WithParamInterface<CasoLectura> {};

// Writes the bytes under the extension of the case's type and opens them through the dialog path,
// so the page, its name and its load are all set by the open.
TEST_P(Lectura, ReglasDeLectura) {
  const CasoLectura& caso = GetParam();
  const std::string ruta = Ruta(std::string("f") + std::string(Descripcion(caso.tipo).extension));
  EscribirBytes(ruta, caso.bytes);
  PaginaProblema& p = Activa(caso.tipo);
  vista_.respuestasAbrir.push_back(ruta);
  espacio_.AbrirProblema();
  EXPECT_EQ(Celdas(p), caso.filas);
  // Diligencia and PlanProd files carry no load, so their cases expect it to be empty.
  EXPECT_EQ(p.cargaMaxima, caso.carga);
  EXPECT_EQ(p.NombreFichero, ruta);
  if (caso.tipo == TipoProblema::Diligencia) {
    // A distance table is square: one column per city plus the column of row numbers.
    EXPECT_EQ(p.rejilla.NumColumnas(), p.NumDatos() + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, Lectura, ::testing::ValuesIn(kCasosLectura),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Calls the reader directly, without the open command of espacio_ around it, so sizing the page
// and writing its headers must be the reader's own work.
TEST_F(Ficheros, CadaLectorLeeSuTipoYEscribeLasCabeceras) {
  for (TipoProblema t : TodosLosTipos()) {
    PaginaProblema& p = espacio_.Pagina(t);
    // Planted so that a reader that leaves the corner cell alone is noticed.
    p.rejilla.FijarCelda(0, 0, "basura");
    const std::string ruta = Ruta("c" + std::string(Descripcion(t).extension));
    // The count is the second line of a Carga file, after the load, and the first line of the
    // other two.
    EscribirBytes(ruta, t == TipoProblema::Carga ? "1\r\n6\r\n" : "6\r\n");
    ficheros_.LeerProblema(ruta, p);
    EXPECT_EQ(p.NumDatos(), 6);
    EXPECT_EQ(p.rejilla.Celda(0, 6), "6");
    // Indexed by the numeric value of the type, so the entries have to follow the order of
    // TipoProblema, with one for each value.
    const char* esquina[] = {"Item", "", "n"};
    EXPECT_EQ(p.rejilla.Celda(0, 0), esquina[static_cast<int>(t)]);
  }
  // Diligencia numbers its columns in row 0 as well as its rows in column 0.
  EXPECT_EQ(espacio_.Pagina(TipoProblema::Diligencia).rejilla.Celda(6, 0), "6");
}

TEST_F(Ficheros, FilasOcultasDeOtroProblemaNoReaparecen) {
  // A larger problem hides its rows 5..8 when the open resets the page to 4
  // rows; the new file's rows without a line must not show them again.
  PaginaProblema& p = Activa(TipoProblema::PlanProd);
  // One text fills all 48 cells, so any old cell that shows up again is recognised wherever it is.
  LlenarPagina(p, 8, {"viejo"});
  const std::string ruta = Ruta("corto.kvp");
  EscribirBytes(ruta, "8\r\n1\t2\t3\t4\t5\t6\r\n");
  vista_.respuestasAbrir.push_back(ruta);
  espacio_.AbrirProblema();
  // The file announces 8 rows but has a line for the first only; rows 2 to 8 have to read as
  // blank.
  Filas esperado(8, kVacia6);
  esperado[0] = {"1", "2", "3", "4", "5", "6"};
  EXPECT_EQ(Celdas(p), esperado);
}

// ---------------------------------------------------------------------------
// Failures when opening: the message, and the page on screen as it was.

struct CasoFallo {
  const char* nombre;
  const char* fichero;  // in the fixture folder
  std::string mensaje;
};

void PrintTo(const CasoFallo& c, std::ostream* os) { *os << c.nombre; }

// A count that is no number, or too big for an integer, is quoted in the message; one that parses
// but lies outside 0 to 100 is reported as out of range, with its blanks kept. A Carga file that
// ends before its count reads an empty text there, while a PlanProd file without any line fails
// earlier, on the list index. Texts may have 64 characters, so 65 is the first length refused.
// KAVRO_DATOS has to be a string literal, as it is joined to its neighbours at compile time.
const CasoFallo kCasosFallo[] = {
    {"kvc_cuenta_no_numerica", "cuenta-no-numerica.kvc", "'dos' is not a valid integer value"},
    {"kvc_sin_linea_de_cuenta", "sin-linea-de-cuenta.kvc", "'' is not a valid integer value"},
    {"kvd_cuenta_vacia", "cuenta-vacia.kvd", "'' is not a valid integer value"},
    {"kvd_cuenta_negativa", "cuenta-negativa.kvd", "Número de filas fuera de rango: -1"},
    {"kvd_cuenta_101_con_blancos", "cuenta-101-con-blancos.kvd",
     "Número de filas fuera de rango:  101 "},
    {"kvd_bom_utf8_no_se_reconoce", "bom-utf8.kvd", "'ï»¿2' is not a valid integer value"},
    {"kvp_cuenta_101", "cuenta-101.kvp", "Número de filas fuera de rango: 101"},
    {"kvp_cuenta_desbordada", "cuenta-desbordada.kvp",
     "'99999999999' is not a valid integer value"},
    {"kvp_cuenta_en_blanco", "cuenta-en-blanco.kvp", "'' is not a valid integer value"},
    {"kvp_vacio", "vacio.kvp", "List index out of bounds (0)"},
    {"kvp_solo_bom", "solo-bom.kvp", "List index out of bounds (0)"},
    {"kvc_celda_de_65_caracteres", "celda-de-65-caracteres.kvc",
     "Fila 1, columna Valor: el texto tiene 65 caracteres (máximo 64)"},
    {"kvc_carga_de_65_caracteres", "carga-de-65-caracteres.kvc",
     "Carga máxima: el texto tiene 65 caracteres (máximo 64)"},
    {"kvd_distancia_de_66_letras", "distancia-de-66-letras.kvd",
     "Fila 1, columna 2: el texto tiene 66 caracteres (máximo 64)"},
    {"kvc_no_existe", "no-existe.kvc",
     "Cannot open file \"" KAVRO_DATOS "/no-existe.kvc\". No such file or directory"},
    {"kvd_no_existe", "no-existe.kvd",
     "Cannot open file \"" KAVRO_DATOS "/no-existe.kvd\". No such file or directory"},
    {"kvp_no_existe", "no-existe.kvp",
     "Cannot open file \"" KAVRO_DATOS "/no-existe.kvp\". No such file or directory"},
};

class Fallo : public Ficheros, public ::testing::WithParamInterface<CasoFallo> {};

TEST_P(Fallo, ElMensajeYLaPaginaComoEstaba) {
  const CasoFallo& caso = GetParam();
  const std::string ruta = std::string(KAVRO_DATOS) + "/" + caso.fichero;
  // The type has to come from the path alone, since some cases name a file that does not exist.
  // The result is dereferenced directly, so every sample needs an extension that TipoDeFichero
  // knows.
  const TipoProblema tipo = *TipoDeFichero(ruta);
  // A page holding an earlier problem, solved and changed since, with a file
  // of its own.
  PaginaProblema& p = Activa(tipo);
  LlenarPagina(p, 6, {"9"});
  FijarCargaMaxima(p, "20");
  // For Diligencia the table is blanked and gets five distances, in column c of row c - 1 for c
  // from 2 to 6. That leaves a single chain of cities for Resolver to follow.
  if (tipo == TipoProblema::Diligencia) {
    LlenarPagina(p, 6, {""});
    for (int c = 2; c <= 6; ++c) p.rejilla.FijarCelda(c, c - 1, "9");  // 1->2->...->6
  }
  espacio_.Resolver();
  ASSERT_TRUE(p.Resuelto);
  // Edited after solving, which leaves the page solved, modified and with an outdated report at
  // once. The checks at the end expect all three flags to outlive the failed open.
  espacio_.FijarCelda(tipo, 1, 1, "8");
  p.NombreFichero = "anterior" + std::string(Descripcion(tipo).extension);
  const Filas celdas = Celdas(p);
  // An own copy of the text, so that the later check does not compare the report with itself.
  const std::string informe(p.informe.Texto());

  // The page has unsaved changes, so opening asks about them first; No lets it go on to the file
  // dialog.
  vista_.respuestasGuardarCambios.push_back(Respuesta::No);
  vista_.respuestasAbrir.push_back(ruta);
  // Solving and editing may already have been recorded by the view. The lists are emptied so that
  // what they hold afterwards comes from the failed open, which must not have redrawn anything.
  vista_.rejillasCambiadas.clear();
  vista_.informesCambiados.clear();
  try {
    espacio_.AbrirProblema();
    FAIL() << "no error";
  } catch (const ErrorKavro& e) {
    EXPECT_EQ(std::string(e.what()), caso.mensaje);
  }
  EXPECT_EQ(p.NombreFichero, "anterior" + std::string(Descripcion(tipo).extension));
  EXPECT_EQ(Celdas(p), celdas);
  EXPECT_EQ(p.cargaMaxima, "20");
  EXPECT_EQ(p.informe.Texto(), informe);
  EXPECT_TRUE(p.Resuelto);
  EXPECT_TRUE(p.Modificada);
  EXPECT_TRUE(p.InformeDesfasado);
  EXPECT_TRUE(vista_.rejillasCambiadas.empty());
  EXPECT_TRUE(vista_.informesCambiados.empty());
  // Only a file that is not there leaves the recent files.
  EXPECT_EQ(vista_.recientesOlvidados.size(), caso.mensaje.starts_with("Cannot open") ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Ficheros, Fallo, ::testing::ValuesIn(kCasosFallo),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The accepted side of the length limit: 64 characters are read whole, where the samples with 65
// are refused.
TEST_F(Ficheros, UnaCeldaDe64CaracteresSeLee) {
  PaginaProblema& p = Activa(TipoProblema::PlanProd);
  vista_.respuestasAbrir.push_back(std::string(KAVRO_DATOS) + "/celda-de-64-caracteres.kvp");
  espacio_.AbrirProblema();
  EXPECT_EQ(p.rejilla.Celda(6, 1), std::string(64, '1'));
}

// The folder has a valid problem extension, so the refusal has to come from its not being a
// regular file. The page must not take over its name.
TEST_F(Ficheros, UnaCarpetaNoEsUnFicheroNormal) {
  PaginaProblema& p = Activa(TipoProblema::Diligencia);
  const std::string carpeta = Ruta("carpeta.kvd");
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(carpeta)));
  vista_.respuestasAbrir.push_back(carpeta);
  try {
    espacio_.AbrirProblema();
    FAIL() << "no error";
  } catch (const ErrorKavro& e) {
    EXPECT_EQ(std::string(e.what()), "No es un fichero normal: " + carpeta);
  }
  EXPECT_EQ(p.NombreFichero, "");
}

// Passes the path as a start argument, with no dialog answer queued. The test never shows the
// Diligencia page itself, so the active type must have been chosen from the file.
TEST_F(Ficheros, AbrirArgumentoUsaElMismoLector) {
  const std::string ruta = Ruta("inicio.kvd");
  EscribirBytes(ruta, "2\r\n\t3\r\n\t\r\n");
  espacio_.Arrancar({ruta});
  EXPECT_TRUE(vista_.errores.empty());
  EXPECT_EQ(espacio_.TipoActivo(), TipoProblema::Diligencia);
  const PaginaProblema& d = espacio_.Pagina(TipoProblema::Diligencia);
  EXPECT_EQ(d.NombreFichero, ruta);
  EXPECT_EQ(Celdas(d), (Filas{{"", "3"}, {"", ""}}));
}

// ---------------------------------------------------------------------------
// Dialogs.

TEST_F(Ficheros, CancelarAbrirNoCambiaNada) {
  PaginaProblema& p = Activa(TipoProblema::PlanProd);
  LlenarPagina(p, 2, {"5"});
  p.NombreFichero = "antes.kvp";
  espacio_.AbrirProblema();
  EXPECT_EQ(vista_.filtrosAbrir.size(), 1u);
  EXPECT_EQ(p.NombreFichero, "antes.kvp");
  EXPECT_EQ(Celdas(p), Filas(2, std::vector<std::string>(6, "5")));
  EXPECT_TRUE(vista_.rejillasCambiadas.empty());
}

// A page without a name needs the save dialog. Cancelling it must leave the page unnamed and the
// folder empty, with no temporary file either.
TEST_F(Ficheros, GuardarSinNombrePideUnoYCancelarNoEscribe) {
  PaginaProblema& p = Activa(TipoProblema::Diligencia);
  espacio_.GuardarProblema();
  EXPECT_EQ(vista_.filtrosGuardar, std::vector<std::string>{"Problema de Diligencia (*.kvd)"});
  EXPECT_EQ(vista_.sufijosGuardar, std::vector<std::string>{"kvd"});
  EXPECT_EQ(p.NombreFichero, "");
  EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

TEST_F(Ficheros, GuardarComoSiempreMuestraElDialogoYReemplazaElFichero) {
  PaginaProblema& p = Activa(TipoProblema::Carga);
  FijarCargaMaxima(p, "3");
  p.NombreFichero = Ruta("viejo.kvc");
  const std::string nuevo = Ruta("nuevo.kvc");
  // Longer than what replaces it, so a save that wrote over the start of the file would leave a
  // visible tail.
  EscribirBytes(nuevo, "contenido anterior mucho más largo que el nuevo\r\n");
  vista_.respuestasGuardar.push_back(nuevo);
  espacio_.GuardarProblemaComo();
  EXPECT_EQ(vista_.sufijosGuardar, std::vector<std::string>{"kvc"});
  EXPECT_EQ(p.NombreFichero, nuevo);
  // The 4 rows are those of a new page, all blank, after a load of 3.
  EXPECT_EQ(LeerBytes(nuevo), "3\r\n4\r\n\t\t\r\n\t\t\r\n\t\t\r\n\t\t\r\n");
  // The page's former name was never on disk, and saving under another name must not create it.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Ruta("viejo.kvc"))));
}

// ---------------------------------------------------------------------------
// Failed saves, on the real write path: the file size limit of the process
// plays a full disk.

// What each save writes: a problem, a solution, an export and a drawing,
// small (one piece) or large (many pieces of kTrozo bytes).
enum class Guardado {
  Problema,
  Solucion,
  ExportacionHtml,
  ExportacionTexto,
  ExportacionXlsx,
  Dibujo
};

struct CasoDiscoLleno {
  const char* nombre;
  Guardado guardado;
  bool grande;
};

void PrintTo(const CasoDiscoLleno& c, std::ostream* os) { *os << c.nombre; }

// Preparar has to run before Guardar, as it sets the target name and the drawing's bytes. Guardar
// can then be repeated: each call supplies the one answer its own command needs.
class DiscoLleno : public Ficheros, public ::testing::WithParamInterface<CasoDiscoLleno> {
 protected:
  // Fills and solves the page the save writes from; the drawing is bytes
  // of the same size as the problem file.
  void Preparar() {
    const CasoDiscoLleno& caso = GetParam();
    PaginaProblema& p = Activa(TipoProblema::Carga);
    // The numbers are chosen for the size of the output. The test asserts more than two pieces of
    // kTrozo for a large case and less than one for a small case, so changing them can break those
    // checks.
    if (caso.grande) {
      LlenarPagina(p, 12, {"1", "5", "99"});
      FijarCargaMaxima(p, "400");
    } else {
      LlenarPagina(p, 3, {"2", "3", "4"});
      FijarCargaMaxima(p, "5");
    }
    espacio_.Resolver();
    ASSERT_TRUE(p.Resuelto);
    // The file whose bytes are checked. A problem is saved under the page's own name; the other
    // kinds write to g.sol, and g.kvc must then not appear in the folder.
    nombre_ = Ruta(caso.guardado == Guardado::Problema ? "g.kvc" : "g.sol");
    p.NombreFichero = Ruta("g.kvc");
    espacio_.FijarCelda(TipoProblema::Carga, 1, 1, "2");  // changed since
    // The 17 extra bytes make the last piece a partial one, so the large drawing is not a whole
    // number of pieces.
    dibujo_ = std::string(caso.grande ? 5 * kTrozo + 17 : 700, 'x');
  }

  void Guardar() {
    switch (GetParam().guardado) {
      case Guardado::Problema:
        // The earlier file written by the test is a change on disk: replace it.
        vista_.respuestasConfirmar = {true};
        espacio_.GuardarProblema();
        break;
      case Guardado::Solucion:
        vista_.respuestasSolucion.push_back(nombre_);
        espacio_.GuardarSolucionComo();
        break;
      case Guardado::ExportacionHtml:
        vista_.respuestasExportar.push_back(DestinoExportacion{nombre_, Formato::Html});
        espacio_.Exportar();
        break;
      case Guardado::ExportacionTexto:
        vista_.respuestasExportar.push_back(DestinoExportacion{nombre_, Formato::Texto});
        espacio_.Exportar();
        break;
      case Guardado::ExportacionXlsx:
        vista_.respuestasExportar.push_back(DestinoExportacion{nombre_, Formato::Xlsx});
        espacio_.Exportar();
        break;
      case Guardado::Dibujo:
        espacio_.GuardarDibujo(nombre_, dibujo_);
        break;
    }
  }

  std::string nombre_;
  std::string dibujo_;
};

TEST_P(DiscoLleno, ElFicheroAnteriorQuedaIntactoYElFalloDiceElMotivo) {
  Preparar();
  // The size of what the save writes, from a save that succeeds.
  Guardar();
  const size_t completo = LeerBytes(nombre_).size();
  if (GetParam().grande) {
    ASSERT_GT(completo, 2 * kTrozo);
  } else {
    ASSERT_LT(completo, kTrozo);
  }

  const std::string anterior = "contenido anterior\r\n";
  // The limits stop the write before its first byte, halfway and one byte before the end. Large
  // cases also stop just before, at and just after the first piece boundary, where an error in
  // counting written bytes would show.
  std::vector<size_t> limites = {0, completo / 2, completo - 1};
  if (GetParam().grande) limites.insert(limites.end(), {kTrozo - 1, kTrozo, kTrozo + 1});
  for (size_t limite : limites) {
    SCOPED_TRACE("limit " + std::to_string(limite) + " of " + std::to_string(completo));
    EscribirBytes(nombre_, anterior);
    ::chmod(nombre_.c_str(), 0640);
    // Marks the page as changed again, since the successful save of a problem has cleared that.
    // The value is one digit from 1 to 7, for example 1 for limit 0, the same length as the 2 set
    // by Preparar, so the size of a problem file stays equal to completo.
    espacio_.FijarCelda(TipoProblema::Carga, 1, 1, std::to_string(limite % 7 + 1));
    try {
      // Declared inside the try block so that the limit is lifted before the handler runs; the
      // checks and the next round write without it.
      prueba::LimiteFichero lleno(limite);
      Guardar();
      // FAIL would return from the test here and skip the remaining limits.
      ADD_FAILURE() << "no error";
    } catch (const ErrorKavro& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + nombre_ + "\". File too large");
      // The error carries the system's error number beside the text, so callers can tell the cause
      // without parsing the message.
      EXPECT_EQ(e.Principal().Argumentos().back().errorSistema, EFBIG);
    }
    EXPECT_EQ(LeerBytes(nombre_), anterior);
    // Hidden files are listed too, because temporary files have names that start with a dot.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(QString::fromStdString(nombre_)).fileName()})
        << "no temporary file is left behind";
    EXPECT_TRUE(espacio_.Activa().Modificada) << "the page still has unsaved changes";
  }

  // With room again the save writes every byte, and the file keeps its
  // permissions.
  Guardar();
  // (A workbook records when it was made: its size may vary by a byte.)
  if (GetParam().guardado == Guardado::ExportacionXlsx) {
    // A workbook is a ZIP archive, which starts with PK; this shows that the earlier text was
    // replaced.
    EXPECT_TRUE(LeerBytes(nombre_).starts_with("PK"));
  } else {
    EXPECT_EQ(LeerBytes(nombre_).size(), completo);
  }
  struct stat estado;
  ASSERT_EQ(::stat(nombre_.c_str(), &estado), 0);
  // The mask drops the file type bits. 0640 is the mode set on the earlier file in the loop, so it
  // must have been carried over to the file that took its place.
  EXPECT_EQ(estado.st_mode & 07777, 0640u);
}

INSTANTIATE_TEST_SUITE_P(
    Ficheros, DiscoLleno,
    ::testing::Values(CasoDiscoLleno{"problema_pequeno", Guardado::Problema, false},
                      CasoDiscoLleno{"solucion_pequena", Guardado::Solucion, false},
                      CasoDiscoLleno{"solucion_grande", Guardado::Solucion, true},
                      CasoDiscoLleno{"html_pequeno", Guardado::ExportacionHtml, false},
                      CasoDiscoLleno{"html_grande", Guardado::ExportacionHtml, true},
                      CasoDiscoLleno{"texto_grande", Guardado::ExportacionTexto, true},
                      CasoDiscoLleno{"hoja_de_calculo_pequena", Guardado::ExportacionXlsx, false},
                      CasoDiscoLleno{"dibujo_pequeno", Guardado::Dibujo, false},
                      CasoDiscoLleno{"dibujo_grande", Guardado::Dibujo, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The window must not freeze on a FIFO that nobody reads: the save fails at
// once. With a reader the FIFO receives the file and stays a FIFO.
TEST_F(Ficheros, UnaTuberiaSinLectorNoDetieneLaVentana) {
  const std::string tuberia = Ruta("tuberia.sol");
  ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
  try {
    EscribirFicheroTexto(tuberia, "x\n");
    FAIL() << "no error";
  } catch (const ErrorKavro& e) {
    // The system gives ENXIO when a FIFO is opened for writing without blocking and nobody has it
    // open for reading.
    EXPECT_EQ(e.Principal().Argumentos().back().errorSistema, ENXIO);
  }
  // Without O_NONBLOCK this open would wait for a writer, and the writer is this same thread a
  // line later.
  const int lector = ::open(tuberia.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(lector, 0);
  EscribirFicheroTexto(tuberia, "x\n");
  char leido[8] = {};
  // The text writer turns LF into CR LF, so two characters arrive as three bytes. The buffer
  // starts zeroed, which ends the string after them.
  EXPECT_EQ(::read(lector, leido, sizeof leido), 3);
  EXPECT_EQ(std::string(leido), "x\r\n");
  ::close(lector);
  struct stat estado;
  // Checks the name itself: a save that renamed a temporary file over it would have left a regular
  // file here.
  ASSERT_EQ(::lstat(tuberia.c_str(), &estado), 0);
  EXPECT_TRUE(S_ISFIFO(estado.st_mode));
}

TEST_F(Ficheros, UnFicheroNuevoTieneLosPermisosDeSiempre) {
  PaginaProblema& p = Activa(TipoProblema::Carga);
  // The mask is set so that the result does not depend on the environment: 0666 without 022 is
  // 0644. It belongs to the whole process, so the old one is put back after the save.
  const mode_t mascara = ::umask(022);
  vista_.respuestasGuardar.push_back(Ruta("nuevo.kvc"));
  espacio_.GuardarProblemaComo();
  ::umask(mascara);
  struct stat estado;
  ASSERT_EQ(::stat(p.NombreFichero.c_str(), &estado), 0);
  EXPECT_EQ(estado.st_mode & 07777, 0644u);
}

// A single save goes through a link: the link stays and the file it points to gets the new
// content. A lot, tested further down, replaces the link instead.
TEST_F(Ficheros, UnEnlaceSigueSiendoEnlaceYSeReemplazaSuDestino) {
  PaginaProblema& p = Activa(TipoProblema::Carga);
  FijarCargaMaxima(p, "7");
  EscribirBytes(Ruta("real.kvc"), "antes");
  ASSERT_EQ(::symlink(Ruta("real.kvc").c_str(), Ruta("enlace.kvc").c_str()), 0);
  vista_.respuestasGuardar.push_back(Ruta("enlace.kvc"));
  espacio_.GuardarProblemaComo();
  struct stat estado;
  // lstat looks at the link, where stat would follow it and report the regular file behind it.
  ASSERT_EQ(::lstat(Ruta("enlace.kvc").c_str(), &estado), 0);
  EXPECT_TRUE(S_ISLNK(estado.st_mode));
  EXPECT_TRUE(LeerBytes(Ruta("real.kvc")).starts_with("7\r\n4\r\n"));
}

// The message must name the file the user asked for, not a temporary one. The page takes a new
// name after the write has succeeded, so a failure leaves the old one.
TEST_F(Ficheros, GuardarEnUnaCarpetaQueNoExisteFallaConSuNombre) {
  PaginaProblema& p = Activa(TipoProblema::PlanProd);
  p.NombreFichero = Ruta("antes.kvp");
  const std::string nombre = Ruta("no-existe/p.kvp");
  vista_.respuestasGuardar.push_back(nombre);
  try {
    espacio_.GuardarProblemaComo();
    FAIL() << "no error";
  } catch (const ErrorKavro& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot create file \"" + nombre + "\". No such file or directory");
  }
  EXPECT_EQ(p.NombreFichero, Ruta("antes.kvp")) << "a failed save-as keeps the page's name";
}

// A lot of files: nothing replaced before Confirmar, nothing left of a lot
// that failed or was never confirmed, a link in a target's place replaced
// rather than followed, a replaced file's permissions kept.
TEST_F(Ficheros, UnLoteSoloReemplazaAlConfirmarYNoSigueEnlaces) {
  EscribirBytes(Ruta("a.txt"), "antes");
  ::chmod(Ruta("a.txt").c_str(), 0640);
  EscribirBytes(Ruta("fuera.txt"), "fuera");
  ASSERT_EQ(::symlink(Ruta("fuera.txt").c_str(), Ruta("c.txt").c_str()), 0);
  const std::string grande(100000, 'x');
  // Includes hidden files, so a leftover temporary file would change the list.
  const auto Listado = [&] { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); };
  const QStringList inicial = Listado();

  // One limit fails on the first byte, the other halfway through the 100000 bytes of grande.
  for (size_t limite : {size_t{0}, size_t{50000}}) {
    SCOPED_TRACE("limit " + std::to_string(limite));
    GuardadoEnLote lote;
    // Prepared before the limit is set, so the lot already holds a finished file when the next one
    // fails. That file must vanish too when the lot goes out of scope.
    lote.Guardar(Ruta("b.txt"), "b");
    try {
      prueba::LimiteFichero lleno(limite);
      lote.Guardar(Ruta("a.txt"), grande);
      ADD_FAILURE() << "no error";
    } catch (const ErrorKavro& e) {
      EXPECT_EQ(std::string(e.what()),
                "Cannot create file \"" + Ruta("a.txt") + "\". File too large");
    }
  }
  {
    // The block ends without Confirmar, so the destructor has to discard the prepared file.
    GuardadoEnLote sinConfirmar;
    sinConfirmar.Guardar(Ruta("a.txt"), "nunca");
  }
  EXPECT_EQ(Listado(), inicial) << "no target replaced, no temporary file left behind";
  EXPECT_EQ(LeerBytes(Ruta("a.txt")), "antes");

  GuardadoEnLote lote;
  lote.Guardar(Ruta("a.txt"), grande);
  lote.Guardar(Ruta("b.txt"), "b");
  lote.Guardar(Ruta("c.txt"), "c");
  // The new content is prepared but the target still has the old one until Confirmar.
  EXPECT_EQ(LeerBytes(Ruta("a.txt")), "antes");
  lote.Confirmar();
  EXPECT_EQ(LeerBytes(Ruta("a.txt")), grande);
  EXPECT_EQ(LeerBytes(Ruta("b.txt")), "b");
  EXPECT_EQ(LeerBytes(Ruta("c.txt")), "c");
  EXPECT_EQ(LeerBytes(Ruta("fuera.txt")), "fuera");
  struct stat estado;
  // The link has become a regular file of its own, and the file it pointed to kept its text.
  ASSERT_EQ(::lstat(Ruta("c.txt").c_str(), &estado), 0);
  EXPECT_TRUE(S_ISREG(estado.st_mode));
  ASSERT_EQ(::stat(Ruta("a.txt").c_str(), &estado), 0);
  EXPECT_EQ(estado.st_mode & 07777, 0640u);
  // a.txt and c.txt existed before and were replaced, so the folder grows by one entry.
  EXPECT_EQ(Listado().size(), inicial.size() + 1) << "only b.txt is new";
}

// A save killed before its rename leaves its temporary file: the next save
// in the folder removes those older than a day that are the user's, and
// nothing else (a younger one may be another save's, still at work).
TEST_F(Ficheros, UnGuardadoQuitaLosRestosDeUnGuardadoInterrumpido) {
  // Creates a file and sets its access and modification times back by the given seconds; the write
  // comes first because it would renew the modification time.
  const auto Hace = [&](const std::string& nombre, time_t segundos) {
    EscribirBytes(Ruta(nombre), "resto");
    const struct timespec tiempos[2] = {{::time(nullptr) - segundos, 0},
                                        {::time(nullptr) - segundos, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, Ruta(nombre).c_str(), tiempos, 0), 0);
  };
  constexpr time_t kDia = 24 * 60 * 60;
  // The first two are old enough and have the name pattern, so they go. The third is a minute
  // short of a day. The notes file shares the prefix but does not end in six letters and digits,
  // and the solution is an ordinary file, so both stay despite their age. The folder stays
  // although its name fits.
  Hace(".kavro-tmp-Ab12Cd", kDia + 60);
  Hace(".kavro-Xy34Zw", 3 * kDia);  // an earlier version's name
  Hace(".kavro-tmp-Ef56Gh", kDia - 60);
  Hace(".kavro-tmp-notas.txt", 3 * kDia);
  Hace("mochila.sol", 3 * kDia);
  ASSERT_EQ(::mkdir(Ruta(".kavro-tmp-Ij78Kl").c_str(), 0700), 0);

  // The clean-up is part of saving and works on the folder of the file being written.
  EscribirFicheroTexto(Ruta("nuevo.sol"), "x\n");
  // Lists hidden entries and folders as well, sorted by name, so the expected list has to be in
  // that order.
  EXPECT_EQ(QDir(dir_.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
            (QStringList{".kavro-tmp-Ef56Gh", ".kavro-tmp-Ij78Kl", ".kavro-tmp-notas.txt",
                         "mochila.sol", "nuevo.sol"}));
}

}  // namespace
}  // namespace kavro
