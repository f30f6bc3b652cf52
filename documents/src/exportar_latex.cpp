#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "documents/escapado.h"
#include "documents/exportar.h"
#include "engine/tabla_etapa.h"
#include "exportar_comun.h"

namespace kavro {

using exportar_comun::NombreTipo;
using exportar_comun::Numero;
using exportar_comun::Texto;

namespace {

// A stage table with more state rows than this goes into a longtable, which
// breaks across pages.
constexpr int kFilasTabular = 30;
// Decisions of one LaTeX table: TeX aligns at most 255 columns under a
// longtable (its rows that span the whole table count them), and a stage
// writes four per decision and three more.
constexpr int kDecisionesTabla = 60;

// "$x^*_{2}$"
std::string Mat(std::string_view letra, int n) {
  std::string s = "$";
  s += letra;
  s += "_{";
  Numero(s, n);
  s += "}$";
  return s;
}

// Opens a table of `columnas` right-aligned columns whose header is
// `cabecera` (rows ended by "\\", rules between them): a tabular, or a
// longtable repeating its header on every page when it has many rows.
void AbrirTabla(std::string& s, size_t columnas, const std::string& cabecera, bool larga) {
  s += "\\begingroup\\small\\setlength{\\tabcolsep}{3pt}\\centering\n";
  s += larga ? "\\begin{longtable}{" : "\\begin{tabular}{";
  s.append(columnas, 'r');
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
// decisions, a total at the row's optimum in bold, or the value.
void CeldaLatex(std::string& s, const TablaEtapa& tabla, int fila, const CeldaEtapa& celda) {
  s += " & ";
  if (celda.Tiene(CeldaEtapa::Indefinida)) {
    s += kSinValor;
  } else if (celda.tipo == TipoColumna::Decisiones) {
    tabla.DecisionesOptimas(fila, s);
  } else if (celda.Tiene(CeldaEtapa::TotalOptimo)) {
    s += "\\textbf{" + Texto(*celda.valor) + "}";
  } else {
    Numero(s, *celda.valor);
  }
}

// Stage n's decisions desde..hasta as one table: the state column, their
// cells, and when they are the last ones the optimum and optimal decisions.
void TablaEtapaLatex(std::string& s, const TablaEtapa& tabla, int desde, int hasta) {
  const bool ultima = hasta == tabla.NumDecisiones();
  const int grupos = hasta - desde + 1;
  const int ancho = kColumnasGrupo;
  std::string cabecera = MatRotulo(tabla.RotuloDecision());
  for (int c = desde; c <= hasta; ++c) {
    cabecera += " & \\multicolumn{" + Texto(ancho) + "}{c}{" + Texto(tabla.Decision(c)) + "}";
  }
  cabecera += ultima ? " & & \\\\\n" : " \\\\\n";
  for (int g = 1; g <= grupos; ++g) {
    const TablaEtapa::Tramo tramo = TablaEtapa::Grupo(g);
    cabecera += "\\cmidrule(lr){" + Texto(tramo.primera + 1) + "-" +
                Texto(tramo.primera + tramo.ancho) + "}";
  }
  if (grupos > 0) cabecera += '\n';
  // The columns shown: the state's, the groups desde..hasta, and the last
  // two after the last group.
  const int primeraGrupo = TablaEtapa::Grupo(desde).primera;
  const int finGrupos = TablaEtapa::Grupo(hasta).primera + ancho;
  const int fin = ultima ? tabla.NumColumnas() : finGrupos;
  auto columna = [&](int k) { return k == 0 ? 0 : primeraGrupo + k - 1; };
  const int columnas = 1 + (fin - primeraGrupo);
  cabecera += MatRotulo(tabla.RotuloColumna(0));
  for (int k = 1; k < columnas; ++k) cabecera += " & " + MatRotulo(tabla.RotuloColumna(columna(k)));
  cabecera += " \\\\\n";

  const bool larga = tabla.NumFilas() > kFilasTabular;
  AbrirTabla(s, static_cast<size_t>(columnas), cabecera, larga);
  for (int f = 0; f < tabla.NumFilas(); ++f) {
    const TablaEtapa::LectorFila fila = tabla.Leer(f);
    Numero(s, tabla.Estado(f));
    // Each decision's group is read from the tableau once.
    for (int c = desde; c <= hasta; ++c) {
      const TablaEtapa::GrupoCeldas grupo = fila.Grupo(c);
      for (int k = 0; k < kColumnasGrupo; ++k) CeldaLatex(s, tabla, f, grupo[k]);
    }
    if (ultima) {
      for (int c = tabla.ColumnaOptimo(); c < tabla.NumColumnas(); ++c) {
        CeldaLatex(s, tabla, f, fila[c]);
      }
    }
    s += " \\\\\n";
  }
  CerrarTabla(s, larga);
}

// A stage with more decisions than a table takes is split into tables of
// consecutive decisions, each with the state column.
void EtapaLatex(std::string& s, const TablaEtapa& tabla) {
  const int n = tabla.Etapa();
  const int decisiones = tabla.NumDecisiones();
  int desde = 1;
  do {
    const int hasta = std::min(desde + kDecisionesTabla - 1, decisiones);
    Titulo(s, desde == 1 ? "Etapa " + Texto(n) : "Etapa " + Texto(n) + " (continuación)");
    TablaEtapaLatex(s, tabla, desde, hasta);
    desde = hasta + 1;
  } while (desde <= decisiones);
}

}  // namespace

std::string ExportarLatex(const PaginaProblema& p, const OpcionesExportacion& /*opciones*/) {
  const Tablero& t = p.tablero;
  std::string s = "% KAVRO: " + EscaparLatex(NombreTipo(p.tipo)) +
                  "\n% Necesita \\usepackage{booktabs,longtable}\n";
  for (int n = t.NumEtapas(); n >= 1; --n) EtapaLatex(s, TablaEtapa(t, n));

  s += "\\par\\medskip\\noindent\\textbf{" + EscaparLatex("Óptimo:") + "} " + Mat("f^*", 1) + " = ";
  const TablasSolucion tablas(t, &p.politicas);
  s += tablas.TextoOptimo();
  s += "\\par\n";
  if (!p.Explicacion.Vacio()) s += "\\noindent " + EscaparLatex(p.Explicacion.Texto()) + "\\par\n";

  if (tablas.NumPoliticas() > 0) {
    Titulo(s, "Políticas óptimas");
    const int etapas = p.politicas.NumEtapas();
    std::string cabecera;
    for (int n = 1; n <= etapas; ++n) cabecera += (n > 1 ? " & " : "") + Mat("x^*", n);
    cabecera += " \\\\\n";
    const bool larga = tablas.NumPoliticas() > static_cast<size_t>(kFilasTabular);
    AbrirTabla(s, static_cast<size_t>(etapas), cabecera, larga);
    for (size_t i = 0; i < tablas.NumPoliticas(); ++i) {
      for (int n = 1; n <= etapas; ++n) {
        if (n > 1) s += " & ";
        Numero(s, tablas.DecisionPolitica(i, n));
      }
      s += " \\\\\n";
    }
    CerrarTabla(s, larga);
    if (tablas.Truncado()) s += "\\noindent " + EscaparLatex(tablas.LineaOmitidas()) + "\\par\n";
  }
  return s;
}

}  // namespace kavro
