#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "documents/escapado.h"
#include "documents/exportar.h"
#include "engine/anchos.h"
#include "engine/idioma.h"
#include "engine/modelo.h"
#include "engine/tabla_etapa.h"
#include "exportar_comun.h"
#include "exportar_modelo.h"

namespace kavro {

using exportar_comun::Numero;
using exportar_comun::Texto;

namespace {

constexpr TextoBilingue kNecesita{"% Necesita ", "% Needs "};
constexpr TextoBilingue kPdfLatex{". Compílese con pdflatex.", ". Compile it with pdflatex."};
constexpr TextoBilingue kLuaLatex{
    ". Compílese con lualatex: tiene letras que pdflatex no compone.",
    ". Compile it with lualatex: it has letters pdflatex cannot set."};
constexpr TextoBilingue kEtapa{"Etapa ", "Stage "};
constexpr TextoBilingue kContinuacion{" (continuación)", " (continued)"};
constexpr TextoBilingue kPoliticas{"Políticas óptimas", "Optimal policies"};

// A stage table with more state rows than this goes into a longtable, which
// breaks across pages.
constexpr int kFilasTabular = 30;
// TeX aligns at most 255 columns under a longtable (its rows that span the
// whole table count them).
constexpr int kColumnasTeX = 250;

// The width a stage's tables are cut to: the text width of the article
// class at 10pt on A4 with its default margins, 345pt. The tables are set in
// \small (9pt) with \tabcolsep at 3pt, so a column of k characters takes
// k digits of at most 0.575em (the bold ones) and 6pt of separation.
constexpr double kAnchoTexto = 345;  // pt
double AnchoColumna(int caracteres) { return caracteres * 0.575 * 9 + 2 * 3; }
// The room an empty cell of a sheet to fill in leaves, in characters.
constexpr int kCaracteresEnBlanco = 4;

// "$x^*_{2}$"
std::string Mat(std::string_view letra, int n) {
  std::string s = "$";
  s += letra;
  s += "_{";
  Numero(s, n);
  s += "}$";
  return s;
}

// Opens a table of the columns `columnas` ("lrr") whose header is
// `cabecera` (rows ended by "\\", rules between them): a tabular, or a
// longtable repeating its header on every page when it has many rows.
void AbrirTabla(std::string& s, const std::string& columnas, const std::string& cabecera,
                bool larga) {
  s += "\\begingroup\\small\\setlength{\\tabcolsep}{3pt}\\centering\n";
  s += larga ? "\\begin{longtable}{" : "\\begin{tabular}{";
  s += columnas;
  s += "}\n\\toprule\n" + cabecera + "\\midrule\n";
  if (larga) s += "\\endhead\n\\bottomrule\n\\endlastfoot\n";
}

void CerrarTabla(std::string& s, bool larga) {
  s += larga ? "\\end{longtable}\n" : "\\bottomrule\n\\end{tabular}\\par\n";
  s += "\\endgroup\n";
}

void Titulo(std::string& s, std::string_view texto) {
  s += "\\par\\medskip\\noindent\\textbf{" + EscaparLatex(texto) +
       "}\\par\\nopagebreak\\smallskip\n";
}

// "$f^*_{3}$": a label as LaTeX writes it, the star raised.
std::string MatRotulo(const Rotulo& r) {
  std::string letra(r.letra);
  if (!letra.empty() && letra.back() == '*') {
    letra.pop_back();
    letra += "^*";
  }
  return Mat(letra, r.etapa);
}

// " & value" for a cell of a state row after the state: "-", the optimal
// decisions, a total at the row's optimum in bold, or the value; on a sheet
// to fill in, nothing.
void CeldaLatex(std::string& s, const TablaEtapa& tabla, int fila, const CeldaEtapa& celda,
                const Pedido* blancos) {
  s += " & ";
  if (blancos && blancos->Pide(celda.tipo)) {
    s += "\\hspace*{2.3em}";  // four bold digits: kCaracteresEnBlanco
    return;
  }
  if (celda.Tiene(CeldaEtapa::Indefinida)) {
    s += kSinValor;
  } else if (celda.tipo == TipoColumna::Decisiones) {
    // "4 5", the space an en space wide so that it reads as a gap.
    std::string decisiones;
    tabla.DecisionesOptimas(fila, decisiones);
    for (const char c : decisiones) {
      if (c == ' ') {
        s += "\\enspace ";
      } else {
        s += c;
      }
    }
  } else if (celda.Tiene(CeldaEtapa::TotalOptimo)) {
    s += "\\textbf{" + Texto(*celda.valor) + "}";
  } else {
    Numero(s, *celda.valor);
  }
}

// One part of stage n as one table: the state column, the groups of its
// decisions, and when it is the last part the optimum and optimal decisions.
// A sheet to fill in leaves the value cells empty, each row tall enough to
// write in and each cell room for four digits.
void TablaEtapaLatex(std::string& s, const TablaEtapa& tabla, const TablaEtapa::Parte& parte,
                     const Pedido* blancos) {
  const int ancho = tabla.AnchoGrupo();
  std::string cabecera = MatRotulo(tabla.RotuloDecision());
  for (int c = parte.desde; c <= parte.hasta; ++c) {
    cabecera += " & \\multicolumn{" + Texto(ancho) + "}{c}{" + Texto(tabla.Decision(c)) + "}";
  }
  cabecera += parte.ultima ? " & & \\\\\n" : " \\\\\n";
  // The columns shown: the state's, the groups of the part, and the last
  // two after the last group; numbered here from the part's first.
  const int primeraGrupo = tabla.Grupo(parte.desde).primera;
  for (int c = parte.desde; c <= parte.hasta; ++c) {
    const TablaEtapa::Tramo tramo = tabla.Grupo(c);
    const int primera = tramo.primera - primeraGrupo + 2;
    cabecera += "\\cmidrule(lr){" + Texto(primera) + "-" + Texto(primera + tramo.ancho - 1) + "}";
  }
  if (parte.hasta >= parte.desde) cabecera += '\n';
  const int columnas = tabla.ColumnasParte(parte);
  auto columna = [&](int k) {
    const int grupos = ancho * (parte.hasta - parte.desde + 1);
    if (k == 0) return 0;
    return k <= grupos ? primeraGrupo + k - 1 : tabla.ColumnaOptimo() + (k - grupos - 1);
  };
  cabecera += MatRotulo(tabla.RotuloColumna(0));
  for (int k = 1; k < columnas; ++k) cabecera += " & " + MatRotulo(tabla.RotuloColumna(columna(k)));
  cabecera += " \\\\\n";

  const bool larga = tabla.NumFilas() > kFilasTabular;
  AbrirTabla(s, std::string(static_cast<size_t>(columnas), 'r'), cabecera, larga);
  for (int f = 0; f < tabla.NumFilas(); ++f) {
    const TablaEtapa::LectorFila fila = tabla.Leer(f);
    if (blancos) s += "\\rule[-1.2ex]{0pt}{4ex}";
    Numero(s, tabla.Estado(f));
    // Each decision's group is read from the tableau once.
    for (int c = parte.desde; c <= parte.hasta; ++c) {
      const TablaEtapa::GrupoCeldas grupo = fila.Grupo(c);
      for (int k = 0; k < ancho; ++k) CeldaLatex(s, tabla, f, grupo[k], blancos);
    }
    if (parte.ultima) {
      for (int c = tabla.ColumnaOptimo(); c < tabla.NumColumnas(); ++c) {
        CeldaLatex(s, tabla, f, fila[c], blancos);
      }
    }
    s += " \\\\\n";
  }
  CerrarTabla(s, larga);
}

// How many columns of stage n a table of the text width takes: the stage's
// widest cell or label sets every column's width, and the optimal
// decisions' column, in the last part only, is taken off first.
int ColumnasPorTabla(const TablaEtapa& tabla, const Pedido* blancos) {
  TablaEtapa::Caracteres c = tabla.MedirCaracteres();
  if (blancos) c.celdas = std::max(c.celdas, kCaracteresEnBlanco);
  // "$f^*_{12}$" is about as wide as two digits and its stage's.
  const int rotulo = 2 + AnchoDecimal(tabla.Etapa() + 1);
  const double columna = AnchoColumna(std::max(c.celdas, rotulo));
  const double decisiones = std::max(AnchoColumna(c.decisiones) - columna, 0.0);
  return std::clamp(static_cast<int>((kAnchoTexto - decisiones) / columna), 1, kColumnasTeX);
}

// A stage wider than the text is split into tables of consecutive
// decisions, each with the state column.
void EtapaLatex(std::string& s, const TablaEtapa& tabla, Idioma idioma, const Pedido* blancos) {
  const std::string titulo = std::string(kEtapa.En(idioma)) + Texto(tabla.Etapa());
  bool primera = true;
  for (const TablaEtapa::Parte& parte : tabla.Partes(ColumnasPorTabla(tabla, blancos))) {
    Titulo(s, primera ? titulo : titulo + std::string(kContinuacion.En(idioma)));
    TablaEtapaLatex(s, tabla, parte, blancos);
    primera = false;
  }
}

// What the answer adds to the optimum: the explanation of an infeasible
// start, and the optimal decisions of each policy listed, a row a policy.
std::string PoliticasLatex(const PaginaProblema& p, Idioma idioma) {
  std::string s;
  if (!p.Explicacion.Vacio())
    s += "\\noindent " + EscaparLatex(p.Explicacion.Texto(idioma)) + "\\par\n";
  const TablasSolucion tablas(p.tablero, &p.politicas);
  if (tablas.NumPoliticas() == 0) return s;
  Titulo(s, kPoliticas.En(idioma));
  const int etapas = p.politicas.NumEtapas();
  std::string cabecera;
  for (int n = 1; n <= etapas; ++n) cabecera += " & " + Mat("x^*", n);
  cabecera += " \\\\\n";
  const bool larga = tablas.NumPoliticas() > static_cast<size_t>(kFilasTabular);
  AbrirTabla(s, "l" + std::string(static_cast<size_t>(etapas), 'r'), cabecera, larga);
  for (size_t i = 0; i < tablas.NumPoliticas(); ++i) {
    s += EscaparLatex(EtiquetaPolitica(i + 1, idioma));
    for (int n = 1; n <= etapas; ++n) {
      s += " & ";
      Numero(s, tablas.DecisionPolitica(i, n));
    }
    s += " \\\\\n";
  }
  CerrarTabla(s, larga);
  if (tablas.Truncado())
    s += "\\noindent " + EscaparLatex(tablas.LineaOmitidas(idioma)) + "\\par\n";
  return s;
}

}  // namespace

namespace {

// The handout's body, its letters as they are (PrepararLatex sets them).
std::string CuerpoLatex(const PaginaProblema& p, const OpcionesExportacion& opciones,
                        const Hoja& hoja) {
  const Tablero& t = p.tablero;
  const Idioma idioma = opciones.idioma;
  std::string s;
  if (!hoja.ficha.empty()) {
    s += "\\par\\noindent";
    for (const auto& [termino, valor] : hoja.ficha) {
      s += "\\textbf{" + EscaparLatex(termino) + ":} " + EscaparLatex(valor) + "\\\\\n";
    }
    s += "\\par\\medskip\n";
  }
  // A LaTeX document draws no network; a sheet to fill in shows no values.
  ModeloLatex(s, p, idioma, {opciones.disposicion == Disposicion::Completa, !hoja.enBlanco, false});
  DatosLatex(s, p, idioma);
  // A sheet leaves empty the cells of the fields it asks (every value cell
  // without a choice).
  const Pedido todos(Disposicion::Completa);
  const Pedido* blancos = !hoja.enBlanco ? nullptr : hoja.pedido ? &*hoja.pedido : &todos;
  for (int n = t.NumEtapas(); n >= 1; --n) {
    EtapaLatex(s, TablaEtapa(t, n, opciones.disposicion), idioma, blancos);
  }
  if (!hoja.enBlanco) RespuestaLatex(s, p, idioma, PoliticasLatex(p, idioma));
  return s;
}

// What a text needs in its preamble, a line each: the tables' packages, and
// the encodings or fonts its letters take (escapado.h, PrepararLatex).
std::vector<std::string> Necesita(const TextoLatex& t) {
  std::vector<std::string> lineas = {"\\usepackage{booktabs,longtable,amsmath}"};
  if (t.lualatex) {
    lineas.insert(lineas.end(),
                  {"\\usepackage{fontspec}", "\\newfontfamily\\kavroletras{DejaVu Serif}",
                   "\\newfontfamily\\kavroasia{DroidSansFallbackFull.ttf}"
                   "[BoldFont=*,BoldFeatures={FakeBold=2}]"});
  } else if (t.cirilico || t.griego || std::any_of(t.texto.begin(), t.texto.end(), [](char c) {
               return static_cast<unsigned char>(c) >= 0x80;
             })) {
    lineas.push_back(std::string("\\usepackage[") + (t.griego ? "LGR," : "") +
                     (t.cirilico ? "T2A," : "") + "T1]{fontenc}");
  }
  return lineas;
}

// "% KAVRO: Problema de carga", and the engine when it is LuaLaTeX.
std::string PrimeraLinea(const PaginaProblema& p, const TextoLatex& t, Idioma idioma) {
  std::string s = "% KAVRO: " + EscaparLatex(p.problema().Modelo(idioma, nullptr).Titulo);
  if (t.lualatex) s += kLuaLatex.En(idioma);
  return s + "\n";
}

}  // namespace

std::string ExportarLatex(const PaginaProblema& p, const OpcionesExportacion& opciones) {
  return ExportarLatex(p, opciones, Hoja{});
}

std::string ExportarLatex(const PaginaProblema& p, const OpcionesExportacion& opciones,
                          const Hoja& hoja) {
  const TextoLatex t = PrepararLatex(CuerpoLatex(p, opciones, hoja));
  std::string s = PrimeraLinea(p, t, opciones.idioma);
  for (const std::string& linea : Necesita(t)) {
    s += std::string(kNecesita.En(opciones.idioma)) + linea + "\n";
  }
  return s + t.texto;
}

std::string DocumentoLatex(const PaginaProblema& p, const OpcionesExportacion& opciones,
                           const Hoja& hoja) {
  const TextoLatex t = PrepararLatex(CuerpoLatex(p, opciones, hoja));
  std::string s = PrimeraLinea(p, t, opciones.idioma);
  if (!t.lualatex) {
    s.pop_back();
    s += kPdfLatex.En(opciones.idioma);
    s += "\n";
  }
  s += "\\documentclass[a4paper]{article}\n";
  if (!t.lualatex) s += "\\usepackage[utf8]{inputenc}\n";
  for (const std::string& linea : Necesita(t)) s += linea + "\n";
  s += "\\begin{document}\n";
  s += t.texto;
  s += "\\end{document}\n";
  return s;
}

}  // namespace kavro
