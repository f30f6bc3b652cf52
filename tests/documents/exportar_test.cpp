#include "documents/exportar.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "documents/ficheros.h"
#include "engine/errores.h"
#include "engine/geometria_red.h"
#include "engine/idioma.h"
#include "engine/politicas.h"
#include "engine/red.h"
#include "engine/tabla_etapa.h"
#include "exportar_modelo.h"
#include "limite_fichero.h"
#include "lineas.h"

namespace kavro {
namespace {

std::string LeerBytes(const std::string& ruta) {
  QFile f(QString::fromStdString(ruta));
  if (!f.open(QIODevice::ReadOnly)) return "<no se puede leer " + ruta + ">";
  return f.readAll().toStdString();
}

// A page of `tipo` read from `bytes` (a problem file) and solved.
std::unique_ptr<PaginaProblema> Resuelta(TipoProblema tipo, std::string_view bytes) {
  auto p = std::make_unique<PaginaProblema>(tipo);
  LeerProblemaDeBytes(*p, bytes);
  EXPECT_TRUE(ResolverPagina(*p));
  return p;
}

std::unique_ptr<PaginaProblema> Ejemplo(TipoProblema tipo, const char* fichero) {
  return Resuelta(tipo, LeerBytes(std::string(KAVRO_EJEMPLOS) + "/" + fichero));
}

// Loading: `n` items of weight 1 and value 0, one copy each, in a knapsack
// of n: taking or leaving each item ties, 2^n optimal policies.
std::unique_ptr<PaginaProblema> Empates(int n) {
  std::string bytes = std::to_string(n) + "\r\n" + std::to_string(n) + "\r\n";
  for (int i = 0; i < n; ++i) bytes += "1\t0\t1\r\n";
  return Resuelta(TipoProblema::Carga, bytes);
}

size_t Apariciones(std::string_view texto, std::string_view buscado) {
  size_t n = 0;
  for (size_t i = texto.find(buscado); i != std::string_view::npos;
       i = texto.find(buscado, i + buscado.size())) {
    ++n;
  }
  return n;
}

// The optimal totals the report's stage tables show: per row written, its
// optimal decisions.
size_t TotalesOptimos(const Tablero& t) {
  size_t n = 0;
  for (int etapa = 1; etapa <= t.NumEtapas(); ++etapa) {
    const int estados = t.Tamano(etapa).NumEstados;
    for (int r = etapa == 1 ? estados : 1; r <= estados; ++r) {
      n += t.ColumnasOptimas(etapa, r).size();
    }
  }
  return n;
}

// ---- Escaping ------------------------------------------------------------------

struct Escape {
  const char* nombre;
  std::string texto;
  std::string esperado;
};

void PrintTo(const Escape& e, std::ostream* os) { *os << e.nombre; }

const Escape kCsv[] = {
    {"numero_tal_cual", "-12", "-12"},
    {"vacio_tal_cual", "", ""},
    {"espacios_tal_cual", " f*1 ", " f*1 "},
    {"coma_entre_comillas", "4,5", "\"4,5\""},
    {"comillas_dobladas", "di \"no\"", "\"di \"\"no\"\"\""},
    {"salto_de_linea_entre_comillas", "a\nb", "\"a\nb\""},
    {"retorno_entre_comillas", "a\rb", "\"a\rb\""},
    {"utf8_tal_cual", "políticas óptimas", "políticas óptimas"},
};

const Escape kHtml[] = {
    {"guion_de_ordenes", "<script>alert('x')</script>",
     "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"},
    {"referencias", "a & b &amp;", "a &amp; b &amp;amp;"},
    {"atributo", "\" onload=\"x", "&quot; onload=&quot;x"},
    {"acentos_tal_cual", "Carga máxima", "Carga máxima"},
    {"control_reemplazado", "a\001\177b", "a\uFFFD\uFFFDb"},
    {"utf8_roto_reemplazado", "a\377b", "a\uFFFDb"},
};

const Escape kLatex[] = {
    {"especiales", "# $ % & _ { }", "\\# \\$ \\% \\& \\_ \\{ \\}"},
    {"tilde_circunflejo_barra", "~^\\", "\\textasciitilde{}\\textasciicircum{}\\textbackslash{}"},
    {"orden_inyectada", "\\input{/etc/passwd}", "\\textbackslash{}input\\{/etc/passwd\\}"},
    {"menor_mayor_barra", "a<b>c|d", "a\\textless{}b\\textgreater{}c\\textbar{}d"},
    {"acentos_como_ordenes", "Óptimo: políticas, año", "\\'{O}ptimo: pol\\'{\\i}ticas, a\\~{n}o"},
    {"salto_de_linea_es_un_espacio", "a\n\nb", "a  b"},
    {"otro_caracter_tal_cual_para_prepararlo", "2 → 3, Ольга", "2 → 3, Ольга"},
};

std::string Nombre(const ::testing::TestParamInfo<Escape>& info) { return info.param.nombre; }

class CsvCampo : public ::testing::TestWithParam<Escape> {};
TEST_P(CsvCampo, ComillasSoloCuandoHacenFalta) {
  EXPECT_EQ(CampoCsv(GetParam().texto), GetParam().esperado);
}
INSTANTIATE_TEST_SUITE_P(Exportar, CsvCampo, ::testing::ValuesIn(kCsv), Nombre);

class HtmlEscape : public ::testing::TestWithParam<Escape> {};
TEST_P(HtmlEscape, NadaSeLeeComoMarcado) {
  EXPECT_EQ(EscaparHtml(GetParam().texto), GetParam().esperado);
}
INSTANTIATE_TEST_SUITE_P(Exportar, HtmlEscape, ::testing::ValuesIn(kHtml), Nombre);

class LatexEscape : public ::testing::TestWithParam<Escape> {};
TEST_P(LatexEscape, NingunCaracterEsUnaOrden) {
  EXPECT_EQ(EscaparLatex(GetParam().texto), GetParam().esperado);
}
INSTANTIATE_TEST_SUITE_P(Exportar, LatexEscape, ::testing::ValuesIn(kLatex), Nombre);

// Letters made ready for their engine: pdflatex sets Latin as it is and
// Cyrillic and Greek in their encodings; Chinese and Japanese take LuaLaTeX,
// which sets Cyrillic and Greek in a font of its own; what neither sets is
// shown by its code.
struct CasoGuion {
  const char* nombre;
  const char* texto;
  const char* esperado;
  bool lualatex, cirilico, griego;
};
const CasoGuion kGuiones[] = {
    {"ascii_tal_cual", "Ana \\textbf{R}", "Ana \\textbf{R}", false, false, false},
    {"latino_tal_cual", "Àlex Güell, Łukasz, Groß", "Àlex Güell, Łukasz, Groß", false, false,
     false},
    {"cirilico_en_t2a_cada_palabra", "Ольга Петрова",
     "{\\fontencoding{T2A}\\selectfont Ольга} {\\fontencoding{T2A}\\selectfont Петрова}", false,
     true, false},
    {"griego_en_lgr", "Γιώργος", "{\\fontencoding{LGR}\\selectfont Γιώργος}", false, false, true},
    {"chino_con_lualatex", "王小明 y Ольга", "{\\kavroasia 王小明} y {\\kavroletras Ольга}", true,
     true, false},
    {"un_emoji_se_muestra_por_su_codigo", "Ana 😀", "Ana [U+1F600]", false, false, false},
    {"coreano_por_su_codigo", "김", "[U+AE40]", false, false, false},
};
class GuionLatex : public ::testing::TestWithParam<CasoGuion> {};
TEST_P(GuionLatex, CadaLetraEnSuCodificacionOSuFuente) {
  const CasoGuion& c = GetParam();
  const TextoLatex t = PrepararLatex(c.texto);
  EXPECT_EQ(t.texto, c.esperado);
  EXPECT_EQ(t.lualatex, c.lualatex);
  EXPECT_EQ(t.cirilico, c.cirilico);
  EXPECT_EQ(t.griego, c.griego);
}
INSTANTIATE_TEST_SUITE_P(Exportar, GuionLatex, ::testing::ValuesIn(kGuiones),
                         [](const auto& info) { return std::string(info.param.nombre); });

// ---- CSV and text --------------------------------------------------------------

// The loading example as the report's stage tables show it: stage 2, then
// stage 1's initial state.
TEST(Exportar, CsvUnaFilaPorEtapaEstadoYDecision) {
  const auto p = Ejemplo(TipoProblema::Carga, "mochila.kvc");
  EXPECT_EQ(Exportar(Formato::Csv, *p),
            "etapa,estado,decision,siguiente,f_siguiente,contribucion,f,optima\r\n"
            "2,0,0,0,0,0,0,1\r\n"
            "2,0,1,-,-,-,-,0\r\n"
            "2,0,*,,,,0,0\r\n"
            "2,1,0,1,0,0,0,1\r\n"
            "2,1,1,-,-,-,-,0\r\n"
            "2,1,*,,,,0,0\r\n"
            "2,2,0,2,0,0,0,1\r\n"
            "2,2,1,-,-,-,-,0\r\n"
            "2,2,*,,,,0,0\r\n"
            "2,3,0,3,0,0,0,0\r\n"
            "2,3,1,0,0,4,4,1\r\n"
            "2,3,*,,,,4,1\r\n"
            "2,4,0,4,0,0,0,0\r\n"
            "2,4,1,1,0,4,4,1\r\n"
            "2,4,*,,,,4,1\r\n"
            "2,5,0,5,0,0,0,0\r\n"
            "2,5,1,2,0,4,4,1\r\n"
            "2,5,*,,,,4,1\r\n"
            "1,5,0,5,4,0,4,0\r\n"
            "1,5,1,3,4,3,7,1\r\n"
            "1,5,2,1,0,6,6,0\r\n"
            "1,5,*,,,,7,1\r\n");
  EXPECT_EQ(Exportar(Formato::Texto, *p), p->informe.Texto());
}

// Stagecoach city 2 at stage 2: roads 4 and 5 both reach the optimum 8.
TEST(Exportar, CsvLasDecisionesEmpatadasEnUnCampo) {
  const auto p = Ejemplo(TipoProblema::Diligencia, "diligencia.kvd");
  const std::string csv = Exportar(Formato::Csv, *p);
  EXPECT_NE(csv.find("\r\n2,2,4,4,1,7,8,1\r\n"
                     "2,2,5,5,4,4,8,1\r\n"
                     "2,2,*,,,,8,4 5\r\n"
                     "2,3,4,"),
            std::string::npos)
      << csv;
  EXPECT_TRUE(csv.ends_with("\r\n1,1,*,,,,8,3\r\n")) << "the optimum closes the file";
}

// Period 2 asks for more than both periods can make: no state has a plan,
// and producing 1 at stage 1 leads to a state with none.
TEST(Exportar, CsvSinPlanFactibleGuionesComoLasTablas) {
  const auto p = Resuelta(TipoProblema::PlanProd, "2\r\n1\t1\t1\t1\t1\t1\r\n1\t3\t0\t1\t1\t1\r\n");
  EXPECT_EQ(Exportar(Formato::Csv, *p),
            "etapa,estado,decision,siguiente,f_siguiente,contribucion,f,optima\r\n"
            "2,0,0,-,-,-,-,0\r\n"
            "2,0,1,-,-,-,-,0\r\n"
            "2,0,*,,,,-,-\r\n"
            "2,1,0,-,-,-,-,0\r\n"
            "2,1,1,-,-,-,-,0\r\n"
            "2,1,*,,,,-,-\r\n"
            "1,0,0,-,-,-,-,0\r\n"
            // Into state 0 of period 2, a dead end: its real c, M + V·1 + A·0.
            "1,0,1,0,-,2,-,0\r\n"
            "1,0,*,,,,-,-\r\n");
}

struct CasoCsv {
  const char* nombre;
  std::function<std::unique_ptr<PaginaProblema>()> pagina;
};

void PrintTo(const CasoCsv& c, std::ostream* os) { *os << c.nombre; }

const CasoCsv kCasosCsv[] = {
    {"carga", [] { return Ejemplo(TipoProblema::Carga, "mochila.kvc"); }},
    {"diligencia", [] { return Ejemplo(TipoProblema::Diligencia, "diligencia.kvd"); }},
    {"plan_de_produccion", [] { return Ejemplo(TipoProblema::PlanProd, "produccion.kvp"); }},
    {"empates_en_cada_estado", [] { return Empates(12); }},
    {"sin_plan_factible",
     [] {
       return Resuelta(TipoProblema::PlanProd, "2\r\n1\t1\t1\t1\t1\t1\r\n1\t3\t0\t1\t1\t1\r\n");
     }},
    {"nada_resuelto", [] { return std::make_unique<PaginaProblema>(TipoProblema::Carga); }},
};

// Whatever the problem: the header, then a record per decision and one per
// state, each of the same 8 plain fields ended by CR LF; the same bytes in
// every layout and language.
class CsvTabla : public ::testing::TestWithParam<CasoCsv> {};
TEST_P(CsvTabla, OchoCamposPorRegistro) {
  const auto p = GetParam().pagina();
  const std::string csv = ExportarCsv(*p);
  const std::string cabecera = "etapa,estado,decision,siguiente,f_siguiente,contribucion,f,optima";
  ASSERT_TRUE(csv.starts_with(cabecera + "\r\n")) << csv;
  ASSERT_TRUE(csv.ends_with("\r\n"));
  EXPECT_EQ(csv.find('"'), std::string::npos) << "no field needs quotes";

  size_t registros = 0, filasEstado = 0;
  std::string ultimo;
  for (size_t inicio = 0; inicio < csv.size();) {
    const size_t fin = csv.find("\r\n", inicio);
    ASSERT_NE(fin, std::string::npos);
    const std::string registro = csv.substr(inicio, fin - inicio);
    EXPECT_EQ(registro.find_first_of("\r\n"), std::string::npos) << registro;
    EXPECT_EQ(Apariciones(registro, ","), 7u) << registro;
    if (registro.find(",*,") != std::string::npos) ++filasEstado;
    ++registros;
    ultimo = registro;
    inicio = fin + 2;
  }

  const TablasSolucion tablas(p->tablero, &p->politicas);
  size_t esperados = 1, estados = 0;
  for (int n = 1; n <= tablas.NumEtapas(); ++n) {
    const TablaEtapa tabla = tablas.Etapa(n);
    estados += static_cast<size_t>(tabla.NumFilas());
    esperados += static_cast<size_t>(tabla.NumFilas()) * (tabla.NumDecisiones() + 1);
  }
  EXPECT_EQ(registros, esperados);
  EXPECT_EQ(filasEstado, estados);
  if (tablas.NumEtapas() > 0) {
    // The optimum is stage 1's "*" record, the last one.
    const TablaEtapa etapa1 = tablas.Etapa(1);
    const std::string optimo =
        "1," + std::to_string(etapa1.Estado(0)) + ",*,,,," + tablas.TextoOptimo() + ",";
    EXPECT_TRUE(ultimo.starts_with(optimo)) << ultimo;
  } else {
    EXPECT_EQ(csv, cabecera + "\r\n");
  }

  for (Disposicion d : {Disposicion::Completa, Disposicion::Compacta}) {
    for (Idioma i : {Idioma::Es, Idioma::En}) {
      EXPECT_EQ(Exportar(Formato::Csv, *p, {d, i}), csv);
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Exportar, CsvTabla, ::testing::ValuesIn(kCasosCsv),
                         [](const ::testing::TestParamInfo<CasoCsv>& info) {
                           return std::string(info.param.nombre);
                         });

// ---- HTML ------------------------------------------------------------------------

// An optimal total in a stage table.
constexpr std::string_view kTotalOptimo = "<td class=\"optimo\"><strong>";

TEST(Exportar, HtmlUnaTablaPorEtapaDeLaUltimaALaPrimera) {
  const auto p = Ejemplo(TipoProblema::Diligencia, "diligencia.kvd");
  const std::string html = ExportarHtml(*p);
  ASSERT_EQ(p->tablero.NumEtapas(), 3);
  const size_t e3 = html.find("data-etapa=\"3\""), e2 = html.find("data-etapa=\"2\""),
               e1 = html.find("data-etapa=\"1\"");
  ASSERT_NE(e3, std::string::npos);
  ASSERT_NE(e2, std::string::npos);
  ASSERT_NE(e1, std::string::npos);
  EXPECT_LT(e3, e2);
  EXPECT_LT(e2, e1);
  EXPECT_EQ(Apariciones(html, "data-etapa="), 3u);

  EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n"));
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(html.find("<title>KAVRO: Problema de la diligencia</title>"), std::string::npos);
  for (const char* ajeno : {"<script", "src=", "href=", "<link", "@import", "url("}) {
    EXPECT_EQ(html.find(ajeno), std::string::npos) << ajeno;
  }
  // Subscripts are real ones, and the labels are the report's.
  EXPECT_NE(html.find("<th>e<sub>3</sub></th><th>f*<sub>3</sub></th><th>c<sub>2</sub></th>"
                      "<th>f<sub>2</sub></th>"),
            std::string::npos);
  // Stage 1 shows only the initial state, city 1.
  EXPECT_NE(html.find("<tr><th>1</th><td>2</td><td>8</td><td>2</td><td>10</td>"),
            std::string::npos);
  // Stage 2, city 2: both decisions reach the optimum 8.
  EXPECT_NE(html.find("<tr><th>2</th><td>4</td><td>1</td><td>7</td>"
                      "<td class=\"optimo\"><strong>8</strong></td><td>5</td><td>4</td><td>4</td>"
                      "<td class=\"optimo\"><strong>8</strong></td><td>8</td><td>4 5</td></tr>"),
            std::string::npos);
  EXPECT_EQ(Apariciones(html, kTotalOptimo), TotalesOptimos(p->tablero));
}

TEST(Exportar, HtmlCompactaEnIngles) {
  const auto p = Ejemplo(TipoProblema::Diligencia, "diligencia.kvd");
  const std::string html = ExportarHtml(*p, {Disposicion::Compacta, Idioma::En});
  EXPECT_EQ(Apariciones(html, "data-etapa="), 3u);
  // Stage 2: a column per decision, the decisions over them, f2 under each.
  EXPECT_NE(html.find("<tr><th>x<sub>2</sub></th><th colspan=\"1\">4</th><th colspan=\"1\">5</th>"
                      "<th rowspan=\"2\">f*<sub>2</sub></th><th rowspan=\"2\">x*<sub>2</sub></th>"
                      "</tr>\n<tr><th>e<sub>2</sub></th><th>f<sub>2</sub></th>"
                      "<th>f<sub>2</sub></th></tr>"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("<tr><th>2</th><td class=\"optimo\"><strong>8</strong></td>"
                      "<td class=\"optimo\"><strong>8</strong></td><td>8</td><td>4 5</td></tr>"),
            std::string::npos);
  EXPECT_EQ(Apariciones(html, kTotalOptimo), TotalesOptimos(p->tablero));
  for (const char* ingles :
       {"<html lang=\"en\">", "<h2>Data</h2>", "<h2>Stages</h2>", "<caption>Stage 2</caption>",
        "<h2>Network</h2>", "<h2>Answer</h2>", "<caption>Optimal policies</caption>",
        "<h1>Stagecoach problem</h1>", "<tr><th>Policy 1</th>"}) {
    EXPECT_NE(html.find(ingles), std::string::npos) << ingles;
  }
  for (const char* espanol : {"<h2>Datos", "<h2>Etapas", "<caption>Etapa", "<h2>Red", "Respuesta",
                              "Políticas óptimas", "Política 1", "Diligencia"}) {
    EXPECT_EQ(html.find(espanol), std::string::npos) << espanol;
  }
  // A stage that fits the printed page is printed as it is shown.
  EXPECT_EQ(html.find("class=\"impresion\""), std::string::npos);
}

TEST(Exportar, HtmlUnaEtapaAnchaSeImprimePorPartes) {
  // 101 decisions a stage (see LatexUnaEtapaMuyAnchaSeParte).
  const auto p = Resuelta(TipoProblema::Carga, "100\r\n2\r\n1\t1\t100\r\n1\t2\t100\r\n");
  for (const Disposicion d : {Disposicion::Completa, Disposicion::Compacta}) {
    const std::string html = ExportarHtml(*p, {d, Idioma::Es});
    // On screen one table a stage; in print its parts.
    EXPECT_EQ(Apariciones(html, "<table class=\"etapa\" data-etapa="), 2u);
    EXPECT_EQ(Apariciones(html, "<div class=\"pantalla\">"), 2u);
    EXPECT_EQ(Apariciones(html, "<div class=\"impresion\">"), 2u);
    EXPECT_NE(html.find("@media print{"), std::string::npos);
    const size_t partes = Apariciones(html, "<table class=\"etapa parte\" data-etapa=\"2\"");
    EXPECT_GE(partes, 2u);
    EXPECT_EQ(Apariciones(html, "<caption>Etapa 2 (continuación)</caption>"), partes - 1);
    EXPECT_EQ(Apariciones(html, "data-etapa=\"2\" data-parte=\"1\">\n<caption>Etapa 2</caption>"),
              1u);
    // The optimum once on screen and once in the last part.
    EXPECT_EQ(Apariciones(html, "<th rowspan=\"2\">f*<sub>2</sub></th>"), 2u);
    EXPECT_EQ(Apariciones(html, kTotalOptimo), 2 * TotalesOptimos(p->tablero));
  }
}

// Printed through Qt's rich text, which shows no caption, no SVG and knows
// neither @media nor display: every stage in its printed parts only, each
// titled by a heading, and the rules as the tables' own attributes.
TEST(Exportar, HtmlParaImprimirSoloLoQueSeImprime) {
  struct Caso {
    const char* nombre;
    std::unique_ptr<PaginaProblema> pagina;
    int etapas;
    size_t partes;  // of each stage, at least
  };
  Caso casos[] = {
      {"diligencia", Ejemplo(TipoProblema::Diligencia, "diligencia.kvd"), 3, 1},
      // 41 decisions a stage, totals of three digits.
      {"ancha", Resuelta(TipoProblema::Carga, "40\r\n2\r\n1\t7\t40\r\n1\t9\t40\r\n"), 2, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string html = ExportarHtml(*c.pagina, {Disposicion::Completa, Idioma::Es, true});
    for (const char* ausente : {"<svg", "<caption", "@media", "display:", "<h2>Red</h2>",
                                "class=\"pantalla\"", "class=\"impresion\""}) {
      EXPECT_EQ(html.find(ausente), std::string::npos) << ausente;
    }
    EXPECT_EQ(Apariciones(html, "<table "),
              Apariciones(html, "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "));
    size_t anterior = 0;
    for (const char* seccion :
         {"<section id=\"modelo\">", "<section id=\"datos\">", "<h3>Etapa", "<h3>Etapa 1</h3>",
          "<section id=\"respuesta\">", "<h3>Políticas óptimas</h3>\n<table"}) {
      const size_t i = html.find(seccion, anterior);
      ASSERT_NE(i, std::string::npos) << seccion;
      anterior = i;
    }
    for (int n = 1; n <= c.etapas; ++n) {
      const std::string titulo = "<h3>Etapa " + std::to_string(n);
      const size_t tablas = Apariciones(html, "data-etapa=\"" + std::to_string(n) + "\"");
      // A heading right before each table of the stage, the stage written once.
      EXPECT_EQ(Apariciones(html, titulo + "</h3>\n<table "), 1u);
      EXPECT_EQ(Apariciones(html, titulo + " (continuación)</h3>\n<table "), tablas - 1);
      EXPECT_GE(tablas, c.partes);
      if (c.partes > 1) {
        EXPECT_EQ(Apariciones(html, "class=\"etapa parte\" data-etapa=\"" + std::to_string(n)),
                  tablas);
      }
    }
    EXPECT_EQ(Apariciones(html, kTotalOptimo), TotalesOptimos(c.pagina->tablero));
  }
}

TEST(Exportar, HtmlDibujaCadaArcoDeLaRed) {
  for (const auto& [tipo, fichero] : {std::pair{TipoProblema::Carga, "mochila.kvc"},
                                      std::pair{TipoProblema::Diligencia, "diligencia.kvd"},
                                      std::pair{TipoProblema::PlanProd, "produccion.kvp"}}) {
    SCOPED_TRACE(fichero);
    const auto p = Ejemplo(tipo, fichero);
    const Red red = ConstruirRed(p->tablero, p->politicas);
    ASSERT_FALSE(red.Arcos.empty());
    const std::string html = ExportarHtml(*p);
    EXPECT_EQ(Apariciones(html, "<svg "), 1u);
    EXPECT_NE(html.find(SvgRed(red)), std::string::npos);
    EXPECT_EQ(Apariciones(html, "<line class=\"arco"), red.Arcos.size());
    EXPECT_EQ(Apariciones(html, " class=\"estado\""), red.Nodos.size());
    size_t enPolitica = 0;
    for (const ArcoRed& a : red.Arcos) enPolitica += a.enPolitica ? 1 : 0;
    EXPECT_EQ(Apariciones(html, "class=\"arco optimo politica\""), enPolitica);
    EXPECT_EQ(html.find("solo se dibujan"), std::string::npos) << "a small network is whole";
  }
}

// `kavro-solve --random kvd --seed 12602420112383113660 --ties 1
// --dead-ends 1`: cities 6 and 8 lead nowhere. Every state the tables show is
// drawn, the dead ends dotted in vermillion with the arcs into them, each
// labelled with its distance, and the key says what they are; a network
// without a dead end keeps its key as it was.
TEST(Exportar, SvgDibujaLosEstadosSinSalida) {
  const auto p = Resuelta(TipoProblema::Diligencia,
                          "9\r\n\t2\t3\t\t\t\t\t\t\r\n\t\t\t6\t4\t4\t\t\t\r\n"
                          "\t\t\t1\t8\t1\t\t\t\r\n\t\t\t\t\t\t2\t9\t\r\n"
                          "\t\t\t\t\t\t4\t8\t\r\n\t\t\t\t\t\t\t6\t\r\n"
                          "\t\t\t\t\t\t\t\t5\r\n\t\t\t\t\t\t\t\t\r\n"
                          "\t\t\t\t\t\t\t\t\r\n");
  const Red red = ConstruirRed(p->tablero, p->politicas);
  const std::string svg = SvgRed(red);
  size_t estados = 0;
  for (int n = 1; n <= p->tablero.NumEtapas(); ++n) {
    estados += static_cast<size_t>(TablaEtapa(p->tablero, n).NumFilas());
  }
  EXPECT_EQ(estados, 8u);
  EXPECT_EQ(Apariciones(svg, " class=\"estado"), estados + 1);  // and the final city
  EXPECT_EQ(Apariciones(svg, " class=\"estado sin-salida\""), 2u);
  EXPECT_EQ(Apariciones(svg, "<line class=\"arco sin-salida\""), 5u);
  EXPECT_EQ(Apariciones(svg, "stroke=\"#d55e00\""), 2 + 2 * 5 + 2u);  // two samples in the key
  EXPECT_NE(svg.find(">Arco hacia un estado sin salida<"), std::string::npos);
  // Each arc's label its distance, those into a dead end too (4 -> 8 is 9
  // long, though its total is undefined).
  std::multiset<std::string> etiquetas;
  for (size_t i = svg.find("class=\"contribucion\""); i != std::string::npos;
       i = svg.find("class=\"contribucion\"", i + 1)) {
    const size_t desde = svg.find('>', i) + 1;
    etiquetas.insert(svg.substr(desde, svg.find('<', desde) - desde));
  }
  EXPECT_EQ(etiquetas, (std::multiset<std::string>{"1", "1", "2", "2", "3", "4", "4", "4", "5", "6",
                                                   "6", "8", "8", "9"}));
  const auto sinCallejones = Ejemplo(TipoProblema::Diligencia, "diligencia.kvd");
  const std::string otra = SvgRed(ConstruirRed(sinCallejones->tablero, sinCallejones->politicas));
  EXPECT_EQ(otra.find("d55e00"), std::string::npos);
  EXPECT_EQ(otra.find("sin salida"), std::string::npos);
}

TEST(Exportar, SvgDeUnaRedVaciaNoDibujaNada) { EXPECT_EQ(SvgRed(Red{}), ""); }

// The value of attribute `nombre` in the element starting at `desde`.
double AtributoSvg(const std::string& svg, size_t desde, const std::string& nombre) {
  const size_t fin = svg.find('>', desde);
  const size_t i = svg.find(" " + nombre + "=\"", desde);
  EXPECT_LT(i, fin) << nombre;
  return std::stod(svg.substr(i + nombre.size() + 3));
}

// The drawing's viewBox: x, y, width, height.
std::array<double, 4> CajaSvg(const std::string& svg) {
  std::array<double, 4> caja{};
  const size_t i = svg.find(" viewBox=\"");
  EXPECT_LT(i, svg.find('>'));
  EXPECT_EQ(std::sscanf(svg.c_str() + i, " viewBox=\"%lf %lf %lf %lf", &caja[0], &caja[1], &caja[2],
                        &caja[3]),
            4);
  return caja;
}

// Each state where the network's geometry puts it (the same the window
// draws), as wide as it says: a circle, or a stadium when its texts need more.
TEST(Exportar, SvgColocaLosNodosDondeDiceLaGeometria) {
  for (const auto& [tipo, fichero] : {std::pair{TipoProblema::Carga, "mochila.kvc"},
                                      std::pair{TipoProblema::Diligencia, "diligencia.kvd"},
                                      std::pair{TipoProblema::PlanProd, "produccion.kvp"}}) {
    const auto p = Ejemplo(tipo, fichero);
    Red red = ConstruirRed(p->tablero, p->politicas);
    for (bool ancha : {false, true}) {
      SCOPED_TRACE(std::string(fichero) + (ancha ? ", a wide state" : ""));
      if (ancha) red.Nodos[1].estado = 1234567890;
      const GeometriaRed g = CalcularGeometriaRed(red, MedidaFijaRed());
      const std::string svg = SvgRed(red);
      size_t desde = 0;
      for (size_t i = 0; i < red.Nodos.size(); ++i) {
        desde = svg.find("class=\"estado\"", desde);
        ASSERT_NE(desde, std::string::npos) << i;
        const GeometriaNodo& n = g.nodos[i];
        if (svg.compare(desde - 8, 7, "<circle") == 0) {
          EXPECT_EQ(n.ancho, n.alto);
          EXPECT_NEAR(AtributoSvg(svg, desde, "cx"), n.centro.x, 0.01);
          EXPECT_NEAR(AtributoSvg(svg, desde, "cy"), n.centro.y, 0.01);
          EXPECT_NEAR(AtributoSvg(svg, desde, "r"), n.alto / 2, 0.01);
        } else {
          EXPECT_EQ(svg.compare(desde - 6, 5, "<rect"), 0) << i;
          EXPECT_GT(n.ancho, n.alto);
          EXPECT_NEAR(AtributoSvg(svg, desde, "x"), n.centro.x - n.ancho / 2, 0.01);
          EXPECT_NEAR(AtributoSvg(svg, desde, "y"), n.centro.y - n.alto / 2, 0.01);
          EXPECT_NEAR(AtributoSvg(svg, desde, "width"), n.ancho, 0.01);
          EXPECT_NEAR(AtributoSvg(svg, desde, "height"), n.alto, 0.01);
        }
        desde += 1;
      }
      EXPECT_EQ(svg.find("class=\"estado\"", desde), std::string::npos);
      // The drawing's frame is the geometry's, the key under it: as wide as
      // the page up to its own width, its height in proportion.
      const size_t svgFin = svg.find('>');
      EXPECT_NE(svg.substr(0, svgFin).find(" width=\"100%\""), std::string::npos);
      EXPECT_EQ(svg.substr(0, svgFin).find(" height="), std::string::npos);
      const std::array<double, 4> caja = CajaSvg(svg);
      EXPECT_NEAR(caja[0], g.marco.x, 0.01);
      EXPECT_NEAR(caja[1], g.marco.y, 0.01);
      EXPECT_GE(caja[2], g.marco.ancho - 0.01);
      EXPECT_GT(caja[3], g.marco.alto + kAltoNodoRed);
      EXPECT_LT(svg.find(" style=\"max-width:"), svgFin);
      EXPECT_NEAR(std::stod(svg.substr(svg.find("max-width:") + 10)), caja[2], 0.01);
      // The policies in the palette's blue, arcs and states, their arcs
      // dashed and no other; the key shows one of each.
      const size_t leyenda = svg.find("<g class=\"leyenda\">");
      ASSERT_NE(leyenda, std::string::npos);
      const std::string dibujo = svg.substr(0, leyenda), clave = svg.substr(leyenda);
      size_t arcosPolitica = 0, nodosPolitica = 0;
      for (const ArcoRed& a : red.Arcos) arcosPolitica += a.enPolitica ? 1 : 0;
      for (const NodoRed& n : red.Nodos) nodosPolitica += n.enPolitica ? 1 : 0;
      ASSERT_GT(arcosPolitica, 0u);
      // Line and label of each arc, and each state.
      EXPECT_EQ(Apariciones(dibujo, "stroke=\"#0072b2\""), 2 * arcosPolitica + nodosPolitica);
      const std::string guiones = "stroke-dasharray=\"16 6\"";
      for (size_t i = dibujo.find("<line class=\"arco"); i != std::string::npos;
           i = dibujo.find("<line class=\"arco", i + 1)) {
        const std::string linea = dibujo.substr(i, dibujo.find('>', i) - i);
        EXPECT_EQ(linea.find(guiones) != std::string::npos,
                  linea.find(" politica\"") != std::string::npos)
            << linea;
      }
      EXPECT_EQ(Apariciones(dibujo, "stroke-dasharray"), arcosPolitica);
      EXPECT_EQ(Apariciones(clave, "stroke=\"#0072b2\""), 1u);
      EXPECT_EQ(Apariciones(clave, guiones), 1u);
    }
  }
}

// The key and the headings in the export's language, nothing of the other.
TEST(Exportar, SvgLeyendaEnSuIdioma) {
  const auto p = Ejemplo(TipoProblema::Diligencia, "diligencia.kvd");
  const Red red = ConstruirRed(p->tablero, p->politicas);
  const std::vector<std::string> es = {
      "<title>Red de etapas</title>",       ">Etapa 1<",     ">Final<",
      ">Arco de una política óptima<",      ">Arco óptimo<", ">Arco no óptimo<",
      ">Estado eₙ sobre su óptimo f*ₙ(eₙ)<"};
  const std::vector<std::string> en = {
      "<title>Stage network</title>",       ">Stage 1<",     ">Final<",
      ">Arc on an optimal policy<",         ">Optimal arc<", ">Non-optimal arc<",
      ">State eₙ over its optimum f*ₙ(eₙ)<"};
  const std::string svgEs = SvgRed(red), svgEn = SvgRed(red, Idioma::En);
  EXPECT_EQ(svgEs, SvgRed(red, Idioma::Es));
  for (size_t i = 0; i < es.size(); ++i) {
    EXPECT_EQ(Apariciones(svgEs, es[i]), 1u) << es[i];
    EXPECT_EQ(Apariciones(svgEn, en[i]), 1u) << en[i];
    if (es[i] != en[i]) {
      EXPECT_EQ(svgEs.find(en[i]), std::string::npos) << en[i];
      EXPECT_EQ(svgEn.find(es[i]), std::string::npos) << es[i];
    }
  }
  // A narrow network puts its key in rows no wider than itself.
  const GeometriaRed g = CalcularGeometriaRed(red, MedidaFijaRed());
  EXPECT_NEAR(CajaSvg(svgEn)[2], g.marco.ancho, 0.01);
}

TEST(Exportar, DatosDelProblemaComoSeResolvieron) {
  const auto p = Ejemplo(TipoProblema::Carga, "mochila.kvc");
  // Edited after the solve: the export still shows what the tables were
  // computed from.
  p->rejilla.FijarCelda(1, 1, "99");
  FijarCargaMaxima(*p, "1");
  const std::string html = ExportarHtml(*p);
  EXPECT_NE(html.find("<p>W = 5. "), std::string::npos);
  EXPECT_NE(html.find("<table class=\"datos\">\n<thead><tr><th>Artículo</th><th>Peso</th>"
                      "<th>Valor</th><th>MaxN</th></tr>"
                      "</thead>\n<tbody>\n<tr><th>1</th><td>2</td><td>3</td><td>2</td></tr>"),
            std::string::npos)
      << html;
  // Nowhere in the data or the tables (the drawing's coordinates aside).
  const size_t svg = html.find("<svg "), finSvg = html.find("</svg>");
  ASSERT_NE(svg, std::string::npos);
  ASSERT_NE(finSvg, std::string::npos);
  EXPECT_EQ((html.substr(0, svg) + html.substr(finSvg)).find("99"), std::string::npos);

  // A missing road of the stagecoach is an empty cell.
  const auto d = Ejemplo(TipoProblema::Diligencia, "diligencia.kvd");
  EXPECT_NE(ExportarHtml(*d).find("<tr><th>1</th><td></td><td>2</td><td>4</td><td></td>"),
            std::string::npos);
}

// A text the page carries (the explanation of an infeasible start) cannot
// become markup or a command.
TEST(Exportar, UnTextoHostilLlegaEscapado) {
  const auto p = Ejemplo(TipoProblema::PlanProd, "produccion.kvp");
  p->Explicacion = mensajes::Otro("<img src=x onerror=alert(1)> & \\input{x} 100% $");
  const std::string html = ExportarHtml(*p);
  EXPECT_EQ(html.find("<img"), std::string::npos);
  EXPECT_NE(html.find("&lt;img src=x onerror=alert(1)&gt; &amp; \\input{x} 100% $"),
            std::string::npos);
  const std::string latex = ExportarLatex(*p);
  EXPECT_EQ(latex.find("\\input"), std::string::npos);
  EXPECT_NE(latex.find("\\textless{}img src=x onerror=alert(1)\\textgreater{} \\& "
                       "\\textbackslash{}input\\{x\\} 100\\% \\$"),
            std::string::npos);
}

// ---- LaTeX -----------------------------------------------------------------------

TEST(Exportar, LatexUnaTablaPorEtapaConSusPaquetes) {
  const auto p = Ejemplo(TipoProblema::Carga, "mochila.kvc");
  const std::string latex = ExportarLatex(*p);
  EXPECT_TRUE(latex.starts_with(
      "% KAVRO: Problema de carga\n% Necesita \\usepackage{booktabs,longtable,amsmath}\n"))
      << latex;
  // The data, two stages, the policies and the one policy's answer; all short.
  EXPECT_EQ(Apariciones(latex, "\\begin{tabular}"), 5u);
  EXPECT_EQ(Apariciones(latex, "\\end{tabular}"), 5u);
  EXPECT_LT(latex.find("Datos"), latex.find("Etapa 2"));
  EXPECT_LT(latex.find("Etapa 1"), latex.find("Respuesta"));
  EXPECT_EQ(Apariciones(latex, "{longtable}"), 0u);
  EXPECT_LT(latex.find("Etapa 2"), latex.find("Etapa 1"));
  EXPECT_NE(latex.find("$e_{1}$ & $e_{2}$ & $f^*_{2}$ & $c_{1}$ & $f_{1}$"), std::string::npos);
  EXPECT_NE(latex.find("& $f^*_{1}$ & $x^*_{1}$ \\\\\n"), std::string::npos);
  EXPECT_NE(latex.find("$x_{1}$ & \\multicolumn{4}{c}{0} & \\multicolumn{4}{c}{1} & "
                       "\\multicolumn{4}{c}{2} & & \\\\\n"
                       "\\cmidrule(lr){2-5}\\cmidrule(lr){6-9}\\cmidrule(lr){10-13}\n"),
            std::string::npos);
  EXPECT_NE(latex.find("5 & 5 & 4 & 0 & 4 & 3 & 4 & 3 & \\textbf{7} & 1 & 0 & 6 & 6 & 7 & 1 \\\\"),
            std::string::npos)
      << latex;
  // Bold: the titles, and the optimal totals.
  EXPECT_EQ(Apariciones(latex, "\\textbf{") - Apariciones(latex, "\\noindent\\textbf{"),
            TotalesOptimos(p->tablero));
  for (char c : latex) EXPECT_LT(static_cast<unsigned char>(c), 0x80u) << "the fragment is ASCII";
}

TEST(Exportar, LatexUnaEtapaLargaEsUnaLongtable) {
  const auto p = Empates(40);  // 41 states a stage
  const std::string latex = ExportarLatex(*p);
  // The 40 data rows, stages 40..2 and the 10,000 policies are long; stage 1
  // is one row, and so are the answers of the first policies listed.
  EXPECT_EQ(Apariciones(latex, "\\begin{longtable}"), 41u);
  EXPECT_EQ(Apariciones(latex, "\\begin{tabular}"), 1u + kPoliticasRespuesta);
  EXPECT_EQ(Apariciones(latex, "\\endhead"), 41u);
}

// A stage wider than the text goes into tables of consecutive decisions,
// each with the state column, the last with the optimum and the decisions.
TEST(Exportar, LatexUnaEtapaMuyAnchaSeParte) {
  // Two items of weight 1 and up to 100 copies in a knapsack of 100: 101
  // decisions a stage, 101 states at stage 2, numbers of up to 3 digits:
  // 16 columns of 3 digits fill the 345pt of the text. Full: 3 decisions a
  // table (13 columns), the last 2 with the optimum (11). Compact: 15 (16),
  // the last 11 (14).
  const auto p = Resuelta(TipoProblema::Carga, "100\r\n2\r\n1\t1\t100\r\n1\t2\t100\r\n");
  struct Caso {
    Disposicion disposicion;
    size_t continuaciones;  // of each stage
    int primera, ultima;    // columns of a stage's first and last table
  };
  for (const Caso& c :
       {Caso{Disposicion::Completa, 33, 13, 11}, Caso{Disposicion::Compacta, 6, 16, 14}}) {
    SCOPED_TRACE(c.continuaciones);
    const std::string latex = ExportarLatex(*p, {c.disposicion, Idioma::Es});
    EXPECT_EQ(Apariciones(latex, "\\textbf{Etapa 2}"), 1u);
    EXPECT_EQ(Apariciones(latex, "\\textbf{Etapa 2 (continuaci\\'{o}n)}"), c.continuaciones);
    EXPECT_EQ(Apariciones(latex, "\\textbf{Etapa 1 (continuaci\\'{o}n)}"), c.continuaciones);
    // Stage 2 in longtables, stage 1 (one row) in tabulars.
    for (const char* entorno : {"longtable", "tabular"}) {
      const std::string abre = std::string("\\begin{") + entorno + "}{";
      EXPECT_EQ(Apariciones(latex, abre + std::string(static_cast<size_t>(c.primera), 'r') + "}"),
                c.continuaciones)
          << entorno;
      EXPECT_EQ(Apariciones(latex, abre + std::string(static_cast<size_t>(c.ultima), 'r') + "}"),
                1u)
          << entorno;
    }
    // Every decision once a stage, the optimum columns only in the last part.
    EXPECT_EQ(Apariciones(latex, "\\multicolumn{"), 2 * 101u);
    EXPECT_EQ(Apariciones(latex, "$f^*_{2}$ & $x^*_{2}$"), 1u);
    // The rules under the decisions are numbered in each table from its own
    // second column.
    EXPECT_EQ(Apariciones(latex, c.disposicion == Disposicion::Completa ? "\\cmidrule(lr){2-5}"
                                                                        : "\\cmidrule(lr){2-2}"),
              2 * (c.continuaciones + 1));
    EXPECT_EQ(Apariciones(latex, "\\textbf{") - Apariciones(latex, "\\noindent\\textbf{"),
              TotalesOptimos(p->tablero));
  }
}

// ---- The policies ------------------------------------------------------------------

TEST(Exportar, MasDeDiezMilPoliticasLaLineaDelInforme) {
  const auto p = Empates(14);  // 16384 optimal policies
  ASSERT_TRUE(p->politicas.Truncado());
  const std::vector<std::string> lineas = prueba::Lineas(p->informe);
  const std::string cuenta = "Hay 16384 políticas óptimas; se muestran las primeras 10000";
  ASSERT_EQ(lineas.back(), cuenta);

  const std::string html = ExportarHtml(*p);
  EXPECT_NE(html.find("<p class=\"nota\">" + cuenta + "</p>"), std::string::npos);
  const size_t politicas = html.find("<table class=\"politicas\">");
  const size_t fin = html.find("</table>", politicas);
  ASSERT_NE(fin, std::string::npos);
  const std::string_view tabla = std::string_view(html).substr(politicas, fin - politicas);
  EXPECT_EQ(Apariciones(tabla, "<tr>"), 10001u) << "the header and a row per policy listed";
  EXPECT_NE(tabla.find("<tr><th>Política 10000</th>"), std::string::npos);

  const std::string latex = ExportarLatex(*p);
  EXPECT_NE(latex.find("Hay 16384 pol\\'{\\i}ticas \\'{o}ptimas; se muestran las primeras 10000"),
            std::string::npos);
  // The CSV lists no policies: every optimal decision is in its table.
  const std::string csv = Exportar(Formato::Csv, *p);
  EXPECT_EQ(csv.find("pol"), std::string::npos);
  EXPECT_TRUE(csv.ends_with("\r\n1,14,*,,,,0,0 1\r\n")) << csv.substr(csv.size() - 200);
}

TEST(Exportar, SinPlanFactibleNiOptimoNiPoliticas) {
  // Period 2 asks for more than both periods can make.
  const auto p = Resuelta(TipoProblema::PlanProd, "2\r\n1\t1\t1\t1\t1\t1\r\n1\t3\t0\t1\t1\t1\r\n");
  ASSERT_FALSE(p->Explicacion.Vacio());
  const std::string html = ExportarHtml(*p);
  EXPECT_NE(html.find("<p>Óptimo: f*<sub>1</sub> = ninguna decisión factible</p>"),
            std::string::npos);
  EXPECT_NE(html.find(EscaparHtml(p->Explicacion.Texto())), std::string::npos);
  EXPECT_EQ(html.find("class=\"politicas\""), std::string::npos);
  const std::string latex = ExportarLatex(*p);
  EXPECT_NE(latex.find("$f^*_1 = $ ninguna decisi\\'{o}n factible\\par"), std::string::npos);
  EXPECT_EQ(latex.find("ticas \\'{o}ptimas"), std::string::npos);
}

// ---- Files -----------------------------------------------------------------------

TEST(Exportar, FicherosEscribeCadaFormatoConSuCodificacion) {
  QTemporaryDir dir;
  const auto ruta = [&](const char* nombre) {
    return QDir(dir.path()).filePath(QString::fromLatin1(nombre)).toStdString();
  };
  const auto p = Empates(14);  // its count line says "políticas"
  FicherosDisco ficheros;
  const std::string informe(p->informe.Texto());

  ficheros.Exportar(ruta("e.html"), Formato::Html, *p, {});
  EXPECT_EQ(LeerBytes(ruta("e.html")), ExportarHtml(*p));
  ficheros.Exportar(ruta("e.csv"), Formato::Csv, *p, {});
  EXPECT_EQ(LeerBytes(ruta("e.csv")), ExportarCsv(*p));
  ficheros.Exportar(ruta("e.tex"), Formato::Latex, *p, {});
  EXPECT_EQ(LeerBytes(ruta("e.tex")), ExportarLatex(*p));

  // The text is the solution file: CR LF, Windows-1252.
  ficheros.Exportar(ruta("e.txt"), Formato::Texto, *p, {});
  ficheros.EscribirSolucion(ruta("e.sol"), p->informe);
  const std::string texto = LeerBytes(ruta("e.txt"));
  EXPECT_EQ(texto, LeerBytes(ruta("e.sol")));
  EXPECT_NE(texto.find("pol\xEDticas"), std::string::npos);
  EXPECT_EQ(Apariciones(texto, "\r\n"), p->informe.NumLineas());
}

TEST(Exportar, UnFalloDejaElFicheroAnteriorYDiceCual) {
  QTemporaryDir dir;
  const std::string nombre = QDir(dir.path()).filePath("e.html").toStdString();
  {
    QFile f(QString::fromStdString(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("antes");
  }
  const auto p = Ejemplo(TipoProblema::Diligencia, "diligencia.kvd");
  FicherosDisco ficheros;
  for (Formato f : {Formato::Html, Formato::Csv, Formato::Latex, Formato::Texto}) {
    try {
      prueba::LimiteFichero lleno(100);
      ficheros.Exportar(nombre, f, *p, {});
      ADD_FAILURE() << "no error";
    } catch (const ErrorKavro& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + nombre + "\". File too large");
    }
    EXPECT_EQ(LeerBytes(nombre), "antes");
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"e.html"});
}

}  // namespace
}  // namespace kavro
