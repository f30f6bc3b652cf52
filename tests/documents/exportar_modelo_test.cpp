/*
 * Builds solved pages, writes their model, data and answer parts in HTML and LaTeX, and checks the
 * text that comes out. A page is read from problem bytes, either an example file or a small
 * problem made up here, then solved, named and handed to the section writers, which append to one
 * string. HTML is checked for nesting and for expected fragments in order; LaTeX is searched for
 * its escapes and also compiled with a real pdflatex, whose log tells whether a line ran over. The
 * last suite exports whole documents and looks only at their legend, over combinations of format,
 * layout, blank sheet and printing.
 */
#include "exportar_modelo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "documents/exportar.h"
#include "documents/ficheros.h"

namespace kavro {
namespace {

// A file that cannot be opened comes back as a message in place of its contents, so a caller sees
// the reason in its own output instead of an empty string.
std::string LeerBytes(const std::string& ruta) {
  QFile f(QString::fromStdString(ruta));
  if (!f.open(QIODevice::ReadOnly)) return "<no se puede leer " + ruta + ">";
  return f.readAll().toStdString();
}

// Reads and solves before the name is set. The check on ResolverPagina is not fatal, so the page
// is returned even when it fails. A problem with no feasible plan must also count as solved, since
// SinPlanFactibleNingunaPolitica builds its page here.
std::unique_ptr<PaginaProblema> Resuelta(TipoProblema tipo, std::string_view bytes,
                                         std::string nombre) {
  auto p = std::make_unique<PaginaProblema>(tipo);
  LeerProblemaDeBytes(*p, bytes);
  EXPECT_TRUE(ResolverPagina(*p));
  p->NombreFichero = std::move(nombre);
  return p;
}

// The bytes come from the examples folder the build defines, but the page is given a fixed path,
// so the name in the output does not depend on where the examples lie.
std::unique_ptr<PaginaProblema> Ejemplo(TipoProblema tipo, const std::string& fichero) {
  return Resuelta(tipo, LeerBytes(std::string(KAVRO_EJEMPLOS) + "/" + fichero),
                  "/home/alumno/ejemplos/" + fichero);
}

// Loading: n items of weight 1, value 0 and one copy in a load of n: 2^n
// optimal policies, more than a handout lists.
std::unique_ptr<PaginaProblema> Empates(int n) {
  // The load comes first, then the number of items, here the same number, then weight, value and
  // copies per item. Empates(2) is "2", "2" and two rows of 1, 0, 1. All items fit together and
  // none adds value, so taking or leaving each one ties.
  std::string bytes = std::to_string(n) + "\n" + std::to_string(n) + "\n";
  for (int i = 0; i < n; ++i) bytes += "1\t0\t1\n";
  return Resuelta(TipoProblema::Carga, bytes, "empates.kvc");
}

// A stagecoach of n cities in a row, each with a road of 1 to the next:
// a data table wider than one LaTeX table holds.
std::unique_ptr<PaginaProblema> Cadena(int n) {
  // Row i holds a 1 only in column i + 1, and the other cells stay blank, which means no road. For
  // n = 3 the rows are tab 1 tab, tab tab 1, and tab tab: n - 1 tabs each, even in the last row,
  // whose city has no road out.
  std::string bytes = std::to_string(n) + "\n";
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (j > 1) bytes += '\t';
      if (j == i + 1) bytes += '1';
    }
    bytes += '\n';
  }
  return Resuelta(TipoProblema::Diligencia, bytes, "cadena.kvd");
}

// The three writers append to the same string, so their order here is the order in which the
// expected fragments must be listed.
std::string Html(const PaginaProblema& p, Idioma idioma) {
  std::string s;
  SeccionModeloHtml(s, p, idioma);
  SeccionDatosHtml(s, p, idioma);
  SeccionRespuestaHtml(s, p, idioma);
  return s;
}

// Gives a fragment with no preamble: a caller that compiles it must supply the document class and
// load booktabs, longtable and amsmath.
std::string Latex(const PaginaProblema& p, Idioma idioma) {
  std::string s;
  ModeloLatex(s, p, idioma);
  DatosLatex(s, p, idioma);
  RespuestaLatex(s, p, idioma);
  return s;
}

// Whether every element of an HTML fragment (no void elements, no comments)
// is closed in order, and every '&' starts a reference; the reason if not.
std::string MalFormado(std::string_view html) {
  // The names of the elements still open, innermost last.
  std::vector<std::string> abiertos;
  static const std::regex kReferencia("^&(#[0-9]+|#x[0-9a-fA-F]+|[a-z]+);");
  for (size_t i = 0; i < html.size(); ++i) {
    if (html[i] == '&') {
      // Twelve characters are enough for the references expected here. A longer one, or a name
      // with capitals or digits, is reported as a bare &.
      const std::string resto(html.substr(i, 12));
      if (!std::regex_search(resto, kReferencia)) return "a bare & at " + std::to_string(i);
    }
    // Each tag is skipped whole at the end of the loop, so a > met here stands in text. One inside
    // an attribute value is reported too: it ends the tag early and leaves the real end behind as
    // text.
    if (html[i] == '>') return "a bare > at " + std::to_string(i);
    if (html[i] != '<') continue;
    const size_t fin = html.find('>', i);
    if (fin == std::string_view::npos) return "an unclosed tag";
    const std::string_view etiqueta = html.substr(i + 1, fin - i - 1);
    const bool cierre = !etiqueta.empty() && etiqueta[0] == '/';
    // The name runs to the first blank: 'section id="datos"' gives "section" and "/td" gives "td".
    // With no blank the search returns npos, and substr cuts the excessive length at the end of
    // the tag.
    const std::string_view nombre =
        etiqueta.substr(cierre ? 1 : 0, etiqueta.find_first_of(" \t\n") - (cierre ? 1 : 0));
    // This is where an unescaped < in text shows up. In "a < b</p>" the name is empty; in
    // "a<b</p>" it is "b</p", which contains another <.
    if (nombre.empty() || nombre.find_first_of("<&\"'") != std::string_view::npos) {
      return "a tag without a name at " + std::to_string(i);
    }
    if (cierre) {
      // Only the innermost open element may be closed, so <b><i></b> is reported as "</b> closes
      // i".
      if (abiertos.empty() || abiertos.back() != nombre) {
        return "</" + std::string(nombre) + "> closes " +
               (abiertos.empty() ? std::string("nothing") : abiertos.back());
      }
      abiertos.pop_back();
    } else {
      abiertos.emplace_back(nombre);
    }
    // Leaves i on the >, and the loop's own step moves past it.
    i = fin;
  }
  return abiertos.empty() ? std::string() : "<" + abiertos.back() + "> is never closed";
}

// Counts matches that do not overlap: "aa" is found twice in "aaaa". The text looked for must not
// be empty, or the search would never advance.
size_t Apariciones(std::string_view texto, std::string_view buscado) {
  size_t n = 0;
  for (size_t i = texto.find(buscado); i != std::string_view::npos;
       i = texto.find(buscado, i + buscado.size())) {
    ++n;
  }
  return n;
}

// ---- HTML ----------------------------------------------------------------------

struct CasoHtml {
  // Becomes the last part of the test's name, so it must be unique in the suite and use only
  // letters, digits and underscores.
  const char* nombre;
  TipoProblema tipo;
  const char* fichero;
  Idioma idioma;
  std::vector<std::string> buscados;  // in this order
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const CasoHtml& c, std::ostream* os) { *os << c.nombre; }

// The parameterised tests run as Ejemplos/SeccionesHtml, while the plain tests below are
// registered as SeccionesHtml, so a filter on one name does not select the other.
class SeccionesHtml : public testing::TestWithParam<CasoHtml> {};

TEST_P(SeccionesHtml, BienFormadasYEnLosTerminosDelProblema) {
  const CasoHtml& c = GetParam();
  const auto p = Ejemplo(c.tipo, c.fichero);
  const std::string html = Html(*p, c.idioma);
  EXPECT_EQ(MalFormado(html), "") << html;
  for (const char* id : {"modelo", "datos", "respuesta"}) {
    EXPECT_EQ(Apariciones(html, "<section id=\"" + std::string(id) + "\">"), 1u) << id;
  }
  size_t desde = 0;
  for (const std::string& b : c.buscados) {
    // Each search starts where the last match ended, so a fragment that is present but too early
    // fails. The assertion is fatal because the next position would be meaningless without a
    // match.
    const size_t i = html.find(b, desde);
    ASSERT_NE(i, std::string::npos) << "\"" << b << "\" after byte " << desde << " of\n" << html;
    desde = i + b.size();
  }
}

// The figures follow from the examples. The load of 5 takes one of each item: weights 2 + 3 = 5,
// values 3 + 4 = 7. The route 1, 3, 4, 6 measures 4 + 3 + 1 = 8. Production makes 2 in period 1,
// keeps 1 for period 2 and costs 6 in all. The minus in the formulas is the sign U+2212, not a
// hyphen, and must be typed so.
INSTANTIATE_TEST_SUITE_P(
    Ejemplos, SeccionesHtml,
    testing::Values(
        CasoHtml{"mochila_es",
                 TipoProblema::Carga,
                 "mochila.kvc",
                 Idioma::Es,
                 {"<h2>Modelo</h2>",
                  "<dt>Contribución</dt><dd>c<sub>n</sub> = Valor<sub>n</sub>·x<sub>n</sub>",
                  "f<sub>n</sub>(e<sub>n</sub>, x<sub>n</sub>) = c<sub>n</sub> + "
                  "f*<sub>n+1</sub>(e<sub>n+1</sub>);  f*<sub>n</sub>(e<sub>n</sub>) = max sobre "
                  "x<sub>n</sub> de f<sub>n</sub>(e<sub>n</sub>, x<sub>n</sub>)",
                  "<li>n = 1: c<sub>1</sub> = 3·x<sub>1</sub>,  e<sub>2</sub> = e<sub>1</sub> − "
                  "2·x<sub>1</sub>,  0 ≤ x<sub>1</sub> ≤ 2</li>",
                  "<dt>x*<sub>n</sub></dt>", "<p>W = 5. Carga máxima W:",
                  "<thead><tr><th>Artículo</th><th>Peso</th><th>Valor</th><th>MaxN</th></tr>",
                  "<tr><th>1</th><td>2</td><td>3</td><td>2</td></tr>", "<dt>MaxN</dt>",
                  "<p>Óptimo: f*<sub>1</sub> = 7</p>", "<h3>Política 1</h3>",
                  "<tr><td>1</td><td>1</td><td>2</td><td>3</td></tr>",
                  "<tr><td>2</td><td>1</td><td>3</td><td>4</td></tr>",
                  "<tfoot><tr><th>Total</th><th></th><th>5</th><th>7</th></tr></tfoot>"}},
        CasoHtml{
            "diligencia_en",
            TipoProblema::Diligencia,
            "diligencia.kvd",
            Idioma::En,
            {"<h2>Model</h2>", "<dt>Boundary condition</dt>", "<dt>blue, dashed</dt>",
             "<tr><th>1</th><td></td><td>2</td><td>4</td><td></td>",
             "<dt>d(i, j)</dt><dd>in row i, column j: the distance from city i to city j; "
             "blank: no road</dd>",
             "<p>Optimum: f*<sub>1</sub> = 8</p>", "<h3>Policy 1</h3>",
             "<p>Route: 1 → 3 → 4 → 6; length 8.</p>",
             "<tr><td>1</td><td>1 → 3</td><td>4</td></tr>",
             "<tr><td>2</td><td>3 → 4</td><td>3</td></tr>",
             "<tr><td>3</td><td>4 → 6</td><td>1</td></tr>", "<th>Total</th><th></th><th>8</th>"}},
        CasoHtml{
            "produccion_es",
            TipoProblema::PlanProd,
            "produccion.kvp",
            Idioma::Es,
            {"<h2>Modelo</h2>", "e<sub>n+1</sub> = e<sub>n</sub> + x<sub>n</sub> − D<sub>n</sub>",
             "<thead><tr><th>Periodo</th><th>Pn</th><th>Dn</th>",
             "<p>Óptimo: f*<sub>1</sub> = 6</p>",
             "<th>Periodo</th><th>Producción</th><th>Inventario final</th><th>Coste</th>",
             "<tr><td>1</td><td>2</td><td>1</td><td>6</td></tr>",
             "<tr><td>2</td><td>0</td><td>0</td><td>0</td></tr>",
             "<th>Total</th><th>2</th><th></th><th>6</th>"}}),
    [](const testing::TestParamInfo<CasoHtml>& i) { return std::string(i.param.nombre); });

// Uses the whole page, since the name goes into its title. Only what follows the last slash is
// shown: "/tmp/" is absent from the expected title.
TEST(SeccionesHtml, ElNombreDelFicheroLlegaEscapado) {
  const auto p = Ejemplo(TipoProblema::Carga, "mochila.kvc");
  p->NombreFichero = "/tmp/<b onclick=\"x\">&'.kvc";
  // The title the page's <h1> and <title> carry.
  const std::string html = ExportarHtml(*p);
  EXPECT_EQ(html.find("<b "), std::string::npos);
  EXPECT_NE(html.find("Problema de carga: &lt;b onclick=&quot;x&quot;&gt;&amp;&#39;.kvc"),
            std::string::npos)
      << html;
}

// The limit appears twice, as kPoliticasRespuesta and written out as 30 in the expected texts, so
// a change to the constant needs both texts changed. The totals are 2^12 = 4096 and 2^20 =
// 1048576.
TEST(SeccionesHtml, LasPoliticasDeMasSoloSeCuentan) {
  const auto p = Empates(12);  // 4096 policies, all listed by the trace
  const std::string html = Html(*p, Idioma::En);
  EXPECT_EQ(MalFormado(html), "");
  EXPECT_EQ(Apariciones(html, "<table class=\"respuesta\">"), kPoliticasRespuesta);
  EXPECT_NE(html.find("<h3>Policy 30</h3>"), std::string::npos);
  EXPECT_NE(html.find("<p>There are 4096 optimal policies; only the first 30 are written.</p>"),
            std::string::npos);
  // More than the trace lists: the count is the exact one.
  const std::string mas = Html(*Empates(20), Idioma::Es);
  EXPECT_NE(mas.find("Hay 1048576 políticas óptimas; solo se escriben las 30 primeras."),
            std::string::npos);
}

TEST(SeccionesHtml, SinPlanFactibleNingunaPolitica) {
  // A period whose demand exceeds its capacity: no plan at all.
  const auto p = Resuelta(TipoProblema::PlanProd, "1\n1\t5\t0\t0\t1\t1\n", "imposible.kvp");
  const std::string html = Html(*p, Idioma::Es);
  EXPECT_EQ(MalFormado(html), "");
  EXPECT_NE(html.find("<p>Óptimo: f*<sub>1</sub> = ninguna decisión factible</p>"),
            std::string::npos);
  EXPECT_EQ(html.find("<table class=\"respuesta\">"), std::string::npos);
}

// ---- LaTeX ---------------------------------------------------------------------

// Runs pdflatex on `documento` in a fresh folder; its log, or the reason it
// did not run.
std::pair<bool, std::string> Compilar(const std::string& documento) {
  // The folder is deleted when this goes out of scope, so the log has to be read before returning.
  QTemporaryDir carpeta;
  if (!carpeta.isValid()) return {false, "no temporary folder"};
  const std::string dir = carpeta.path().toStdString();
  {
    // The inner block closes the file, and so flushes it, before the child process starts to read
    // it.
    QFile f(QString::fromStdString(dir + "/hoja.tex"));
    if (!f.open(QIODevice::WriteOnly)) return {false, "cannot write hoja.tex"};
    f.write(documento.data(), static_cast<qint64>(documento.size()));
  }
  // Between fork and exec the child only makes system calls, and it leaves through _exit, which
  // does not flush the output buffers copied from the test process.
  const pid_t pid = fork();
  if (pid < 0) return {false, "fork failed"};
  if (pid == 0) {
    const int nulo = open("/dev/null", O_WRONLY);
    if (nulo >= 0) {
      dup2(nulo, STDOUT_FILENO);
      dup2(nulo, STDERR_FILENO);
    }
    if (chdir(dir.c_str()) != 0) _exit(126);
    // nonstopmode keeps pdflatex from waiting for an answer at its prompt, and halt-on-error turns
    // the first error into a failing exit status.
    execlp("pdflatex", "pdflatex", "-interaction=nonstopmode", "-halt-on-error", "hoja.tex",
           static_cast<char*>(nullptr));
    // Reached only when pdflatex could not be started. The parent reads 127 as a missing program
    // and says how to install it.
    _exit(127);
  }
  int estado = 0;
  waitpid(pid, &estado, 0);
  const std::string log = LeerBytes(dir + "/hoja.log");
  // An end by a signal counts as a failure too. The message keeps the last 3000 bytes of the log,
  // because the run stops at the first error and its report is near the end.
  if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
    return {false, WIFEXITED(estado) && WEXITSTATUS(estado) == 127
                       ? "pdflatex is needed (scripts/setup-debian.sh installs it)"
                       : log.substr(log.size() > 3000 ? log.size() - 3000 : 0)};
  }
  return {true, log};
}

// Puts all the fragments of one language into a single document, so they must also work one after
// another. Besides the examples it takes 2^6 = 64 tied policies, more than are written out, and a
// data table of 30 columns.
TEST(PartesLatex, CompilanSinDesbordarLaLinea) {
  for (const Idioma idioma : {Idioma::Es, Idioma::En}) {
    SCOPED_TRACE(idioma == Idioma::Es ? "es" : "en");
    std::string documento =
        "\\documentclass{article}\n\\usepackage{booktabs,longtable,amsmath}\n"
        "\\begin{document}\n";
    documento += Latex(*Ejemplo(TipoProblema::Carga, "mochila.kvc"), idioma);
    documento += Latex(*Ejemplo(TipoProblema::Diligencia, "diligencia.kvd"), idioma);
    documento += Latex(*Ejemplo(TipoProblema::PlanProd, "produccion.kvp"), idioma);
    documento += Latex(*Empates(6), idioma);
    documento += Latex(*Cadena(30), idioma);
    const auto p = Ejemplo(TipoProblema::PlanProd, "produccion.kvp");
    // Holds the ten characters LaTeX treats as special, and a command that would look for another
    // file if it came through unescaped.
    p->NombreFichero = "/tmp/50% _a&b{c}\\input{x}~^$#.kvp";
    documento += Latex(*p, idioma);
    documento += "\\end{document}\n";

    EXPECT_EQ(documento.find("\\input{x}"), std::string::npos);
    const auto [compilado, log] = Compilar(documento);
    ASSERT_TRUE(compilado) << log;
    // An overfull line is only a warning, and pdflatex still exits with 0, so the log has to be
    // searched. The first group captures the excess in points, and up to 1pt is accepted.
    static const std::regex kDesborde(R"(Overfull \\hbox \(([0-9.]+)pt too wide\))");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), kDesborde);
         it != std::sregex_iterator(); ++it) {
      EXPECT_LE(std::stod((*it)[1].str()), 1.0) << (*it)[0].str();
    }
  }
}

// The name has no slash, so all of it must appear, with a permitted break after each sign. The
// arrow of a route must become a maths command, since the fragment has to be pure ASCII.
TEST(PartesLatex, LosTextosYLosSignosSeEscapan) {
  const auto p = Ejemplo(TipoProblema::Diligencia, "diligencia.kvd");
  p->NombreFichero = "50% _a&b{c}.kvd";
  const std::string latex = Latex(*p, Idioma::Es);
  // Escaped, and free to break after its signs.
  EXPECT_NE(latex.find("Problema de la diligencia: 50\\%\\allowbreak{} \\_\\allowbreak{}a\\&"
                       "\\allowbreak{}b\\{\\allowbreak{}c\\}\\allowbreak{}.\\allowbreak{}kvd"),
            std::string::npos)
      << latex;
  EXPECT_NE(latex.find("1 \\ensuremath{\\rightarrow} 3 & 4 \\\\"), std::string::npos) << latex;
  EXPECT_NE(latex.find("f*\\textsubscript{1}"), std::string::npos);
  // Nothing is left for pdflatex to read as an unknown character.
  for (const char c : latex) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << latex;
}

// A document's legend lists what it shows: the network's colours only where
// a network is drawn, c only in the full layout, the marks of the values
// only where values are written.
struct CasoLeyenda {
  const char* nombre;
  Formato formato;
  Disposicion disposicion;
  // A blank sheet writes no values, so the legend must lose its entries for the "-" and the bold.
  bool enBlanco;
  // The web page made for printing carries no network, so its colours must leave the legend.
  bool impresion;
  // Both lists are looked for in the legend only. The words stop before an accented letter, as in
  // "decisi", because HTML keeps the accent while LaTeX writes it as a command; this way one text
  // serves both formats.
  std::vector<std::string> estan, faltan;
};

void PrintTo(const CasoLeyenda& c, std::ostream* os) { *os << c.nombre; }

class LeyendaDelDocumento : public ::testing::TestWithParam<CasoLeyenda> {};

TEST_P(LeyendaDelDocumento, ListaSoloLoQueMuestra) {
  const CasoLeyenda& caso = GetParam();
  // The language is left at its default, Spanish, which the heading searched for below relies on.
  const auto p = Ejemplo(TipoProblema::Carga, "mochila.kvc");
  OpcionesExportacion opciones;
  opciones.disposicion = caso.disposicion;
  opciones.impresion = caso.impresion;
  Hoja hoja;
  hoja.enBlanco = caso.enBlanco;
  const std::string documento = caso.formato == Formato::Html ? ExportarHtml(*p, opciones, hoja)
                                                              : ExportarLatex(*p, opciones, hoja);
  // The legend alone: from its heading to the end of its list.
  const size_t desde = documento.find("Leyenda");
  ASSERT_NE(desde, std::string::npos);
  // Takes the first end of a list after the heading, so the lists of other sections before it do
  // not count.
  const size_t hasta =
      documento.find(caso.formato == Formato::Html ? "</dl>" : "\\end{description}", desde);
  const std::string leyenda = documento.substr(desde, hasta - desde);
  for (const std::string& t : caso.estan) EXPECT_NE(leyenda.find(t), std::string::npos) << t;
  for (const std::string& t : caso.faltan) EXPECT_EQ(leyenda.find(t), std::string::npos) << t;
}

// Words of the entries: the network's colours, c, the "-" and the bold.
const std::string kRed = "En la red", kC = "inmediata de la decisi", kGuion = "infactible",
                  kNegrita = "negrita", kOptimo = "el mejor de sus totales";

// The entry on the best total is expected in all six cases. Those for c follow the layout, those
// for the "-" and the bold follow the blank sheet, and the network's is expected only in the full
// web page not meant for printing: LaTeX has no network even in the full layout.
INSTANTIATE_TEST_SUITE_P(Documentos, LeyendaDelDocumento,
                         ::testing::Values(CasoLeyenda{"la_pagina_web_con_su_red",
                                                       Formato::Html,
                                                       Disposicion::Completa,
                                                       false,
                                                       false,
                                                       {kRed, kC, kGuion, kNegrita, kOptimo},
                                                       {}},
                                           CasoLeyenda{"la_pagina_para_imprimir_sin_red",
                                                       Formato::Html,
                                                       Disposicion::Completa,
                                                       false,
                                                       true,
                                                       {kC, kGuion, kNegrita, kOptimo},
                                                       {kRed}},
                                           CasoLeyenda{"la_hoja_web_compacta_en_blanco",
                                                       Formato::Html,
                                                       Disposicion::Compacta,
                                                       true,
                                                       false,
                                                       {kOptimo},
                                                       {kRed, kC, kGuion, kNegrita}},
                                           CasoLeyenda{"el_latex_completo",
                                                       Formato::Latex,
                                                       Disposicion::Completa,
                                                       false,
                                                       false,
                                                       {kC, kGuion, kNegrita, kOptimo},
                                                       {kRed}},
                                           CasoLeyenda{"el_latex_compacto",
                                                       Formato::Latex,
                                                       Disposicion::Compacta,
                                                       false,
                                                       false,
                                                       {kGuion, kNegrita, kOptimo},
                                                       {kRed, kC}},
                                           CasoLeyenda{"la_hoja_latex_en_blanco",
                                                       Formato::Latex,
                                                       Disposicion::Completa,
                                                       true,
                                                       false,
                                                       {kC, kOptimo},
                                                       {kRed, kGuion, kNegrita}}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace kavro
