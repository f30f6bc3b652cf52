#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "documents/escapado.h"
#include "documents/exportar.h"
#include "exportar_comun.h"

namespace kavro {

using exportar_comun::FilaInicial;
using exportar_comun::HayOptimo;
using exportar_comun::LineaOmitidas;
using exportar_comun::MarcaOptimas;
using exportar_comun::NombreTipo;
using exportar_comun::Numero;
using exportar_comun::Optimas;
using exportar_comun::PrimeraFila;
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

// Stage n's decisions desde..hasta as one table: the state column, their
// cells, and when they are the last ones the optimum and optimal decisions.
void TablaEtapaLatex(std::string& s, const Tablero& t, int n, int desde, int hasta) {
  const bool ultima = hasta == t.Tamano(n).NumDecisiones;
  const int grupos = hasta - desde + 1;
  std::string cabecera = Mat("x", n);
  for (int c = desde; c <= hasta; ++c) {
    cabecera += " & \\multicolumn{4}{c}{" + Texto(t.DecisionColumna(n, c)) + "}";
  }
  cabecera += ultima ? " & & \\\\\n" : " \\\\\n";
  for (int g = 1; g <= grupos; ++g) {
    cabecera += "\\cmidrule(lr){" + Texto(4 * g - 2) + "-" + Texto(4 * g + 1) + "}";
  }
  if (grupos > 0) cabecera += '\n';
  cabecera += Mat("e", n);
  const std::string grupo = " & " + Mat("e", n + 1) + " & " + Mat("f^*", n + 1) + " & " +
                            Mat("c", n) + " & " + Mat("f", n);
  for (int g = 1; g <= grupos; ++g) cabecera += grupo;
  if (ultima) cabecera += " & " + Mat("f^*", n) + " & " + Mat("x^*", n);
  cabecera += " \\\\\n";

  const int primera = PrimeraFila(t, n);
  const bool larga = t.Tamano(n).NumEstados - primera + 1 > kFilasTabular;
  AbrirTabla(s, 1 + 4 * static_cast<size_t>(grupos) + (ultima ? 2 : 0), cabecera, larga);
  for (int r = primera; r <= t.Tamano(n).NumEstados; ++r) {
    Numero(s, t.EstadoFila(n, r));
    const Tablero::LectorFila fila = t.LeerFila(n, r);
    MarcaOptimas optima(t.ColumnasOptimas(n, r));
    for (int c = desde; c <= hasta; ++c) {
      const CeldaTabla celda = fila[c];
      switch (celda.tipo) {
        case CeldaTabla::Tipo::Infactible:
          s += " & - & - & - & -";
          break;
        case CeldaTabla::Tipo::SinPlan:
          s += " & " + Texto(celda.estado) + " & - & - & -";
          break;
        case CeldaTabla::Tipo::Completa: {
          s += " & " + Texto(celda.estado) + " & " + Texto(celda.fsiguiente) + " & " +
               Texto(celda.contribucion) + " & ";
          const std::string total = Texto(celda.fsiguiente + celda.contribucion);
          s += optima(c) ? "\\textbf{" + total + "}" : total;
          break;
        }
      }
    }
    if (ultima && t.NumOptimas(n, r) < 1) {
      s += " & - & -";
    } else if (ultima) {
      s += " & " + Texto(t.FOptima(n, r)) + " & " + Optimas(t, n, r);
    }
    s += " \\\\\n";
  }
  CerrarTabla(s, larga);
}

// A stage with more decisions than a table takes is split into tables of
// consecutive decisions, each with the state column.
void EtapaLatex(std::string& s, const Tablero& t, int n) {
  const int decisiones = t.Tamano(n).NumDecisiones;
  int desde = 1;
  do {
    const int hasta = std::min(desde + kDecisionesTabla - 1, decisiones);
    Titulo(s, desde == 1 ? "Etapa " + Texto(n) : "Etapa " + Texto(n) + " (continuación)");
    TablaEtapaLatex(s, t, n, desde, hasta);
    desde = hasta + 1;
  } while (desde <= decisiones);
}

}  // namespace

std::string ExportarLatex(const PaginaProblema& p) {
  const Tablero& t = p.tablero;
  std::string s = "% KAVRO: " + EscaparLatex(NombreTipo(p.tipo)) +
                  "\n% Necesita \\usepackage{booktabs,longtable}\n";
  for (int n = t.NumEtapas(); n >= 1; --n) EtapaLatex(s, t, n);

  s += "\\par\\medskip\\noindent\\textbf{" + EscaparLatex("Óptimo:") + "} " + Mat("f^*", 1) + " = ";
  s += HayOptimo(t) ? Texto(t.FOptima(1, FilaInicial(t))) : std::string("-");
  s += "\\par\n";
  if (!p.Explicacion.Vacio()) s += "\\noindent " + EscaparLatex(p.Explicacion.Texto()) + "\\par\n";

  const Politicas& politicas = p.politicas;
  if (politicas.Num() > 0) {
    Titulo(s, "Políticas óptimas");
    const int etapas = politicas.NumEtapas();
    std::string cabecera;
    for (int n = 1; n <= etapas; ++n) cabecera += (n > 1 ? " & " : "") + Mat("x^*", n);
    cabecera += " \\\\\n";
    const bool larga = politicas.Num() > static_cast<size_t>(kFilasTabular);
    AbrirTabla(s, static_cast<size_t>(etapas), cabecera, larga);
    for (size_t i = 0; i < politicas.Num(); ++i) {
      const std::span<const uint32_t> columnas = politicas.Columnas(i);
      for (size_t k = 0; k < columnas.size(); ++k) {
        if (k > 0) s += " & ";
        Numero(s, t.DecisionColumna(static_cast<int>(k) + 1, static_cast<int>(columnas[k])));
      }
      s += " \\\\\n";
    }
    CerrarTabla(s, larga);
    if (politicas.Truncado()) s += "\\noindent " + EscaparLatex(LineaOmitidas(p)) + "\\par\n";
  }
  return s;
}

}  // namespace kavro
