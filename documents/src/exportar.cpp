#include "documents/exportar.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <span>
#include <vector>

#include "documents/utf.h"
#include "engine/errores.h"
#include "engine/politicas.h"

namespace kavro {
namespace {

// A stage table with more state rows than this goes into a longtable, which
// breaks across pages.
constexpr int kFilasTabular = 30;
// Decisions of one LaTeX table: TeX aligns at most 255 columns under a
// longtable (its rows that span the whole table count them), and a stage
// writes four per decision and three more.
constexpr int kDecisionesTabla = 60;

void Numero(std::string& s, int64_t v) {
  char buffer[24];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  s.append(buffer, r.ptr);
}

std::string Texto(int64_t v) {
  std::string s;
  Numero(s, v);
  return s;
}

// The page's name as the window's tab shows it.
std::string_view NombreTipo(TipoProblema tipo) {
  switch (tipo) {
    case TipoProblema::Carga:
      return "Carga";
    case TipoProblema::Diligencia:
      return "Diligencia";
    case TipoProblema::PlanProd:
      return "Plan. Prod.";
  }
  return {};
}

// The initial state is the last row of stage 1; the report shows stage 1
// with that row alone.
int FilaInicial(const Tablero& t) { return t.Tamano(1).NumEstados; }
int PrimeraFila(const Tablero& t, int n) { return n == 1 ? std::max(FilaInicial(t), 1) : 1; }
bool HayOptimo(const Tablero& t) {
  return t.NumEtapas() >= 1 && FilaInicial(t) >= 1 && t.NumOptimas(1, FilaInicial(t)) >= 1;
}

// The optimal decisions of a row as the report lists them: "4,5".
std::string Optimas(const Tablero& t, int n, int r) {
  std::string s;
  for (uint32_t c : t.ColumnasOptimas(n, r)) {
    if (!s.empty()) s += ',';
    Numero(s, t.DecisionColumna(n, static_cast<int>(c)));
  }
  return s;
}

// Whether column c is among the optimal ones of a row, walking the row's
// optimal columns (in column order) alongside the columns.
class MarcaOptimas {
 public:
  explicit MarcaOptimas(std::span<const uint32_t> optimas) : optimas_(optimas) {}
  bool operator()(int c) {
    while (i_ < optimas_.size() && optimas_[i_] < static_cast<uint32_t>(c)) ++i_;
    return i_ < optimas_.size() && optimas_[i_] == static_cast<uint32_t>(c);
  }

 private:
  std::span<const uint32_t> optimas_;
  size_t i_ = 0;
};

// The count line of a report that lists only the first policies.
std::string LineaOmitidas(const PaginaProblema& p) {
  return mensajes::PoliticasOmitidas(ContarPoliticas(p.tablero), kMaximoPoliticas);
}

// The header of data column c as the grid shows it (column 0: the corner).
// The stagecoach's columns are its cities; the other kinds' are fixed.
std::string CabeceraDatos(const PaginaProblema& p, int c) {
  if (p.tipo == TipoProblema::Diligencia) return c == 0 ? std::string() : std::to_string(c);
  return c < p.rejilla.NumColumnas() ? std::string(p.rejilla.Celda(c, 0)) : std::to_string(c);
}

// ---- HTML -------------------------------------------------------------------

constexpr std::string_view kEstilo =
    "body{font-family:sans-serif;margin:1.5em;color:#222}\n"
    "table{border-collapse:collapse;margin:.4em 0 1.4em}\n"
    "caption{text-align:left;font-weight:bold;padding:.3em 0}\n"
    "th,td{border:1px solid #bbb;padding:.15em .45em;text-align:right}\n"
    "thead th{background:#eee;text-align:center}\n"
    "tbody th{background:#f6f6f6}\n"
    "td.optimo{background:#cdebcd}\n"
    ".nota{color:#555}\n";

// "x<sub>2</sub>"
std::string Sub(std::string_view letra, int n) {
  std::string s(letra);
  s += "<sub>";
  Numero(s, n);
  s += "</sub>";
  return s;
}

void Celda(std::string& s, std::string_view etiqueta, int64_t v) {
  s += '<';
  s += etiqueta;
  s += '>';
  Numero(s, v);
  s += "</";
  s += etiqueta;
  s += '>';
}

void DatosHtml(std::string& s, const PaginaProblema& p) {
  const Tablero& t = p.tablero;
  const MatrizDatos& datos = t.DatosProblema;
  s += "<h2>Datos</h2>\n";
  if (p.tipo == TipoProblema::Carga) {
    s += "<p>Carga máxima: ";
    Numero(s, t.CargaMaxima);
    s += "</p>\n";
  }
  s += "<table class=\"datos\">\n<thead><tr>";
  for (int c = 0; c <= datos.Columnas(); ++c) {
    s += "<th>" + EscaparHtml(CabeceraDatos(p, c)) + "</th>";
  }
  s += "</tr></thead>\n<tbody>\n";
  for (int f = 1; f <= datos.Filas(); ++f) {
    s += "<tr>";
    Celda(s, "th", f);
    for (int c = 1; c <= datos.Columnas(); ++c) {
      // An empty stagecoach cell, no road, was read as -1.
      if (p.tipo == TipoProblema::Diligencia && datos(f, c) == -1) {
        s += "<td></td>";
      } else {
        Celda(s, "td", datos(f, c));
      }
    }
    s += "</tr>\n";
  }
  s += "</tbody>\n</table>\n";
}

void EtapaHtml(std::string& s, const Tablero& t, int n) {
  const int decisiones = t.Tamano(n).NumDecisiones;
  s += "<table class=\"etapa\" data-etapa=\"";
  Numero(s, n);
  s += "\">\n<caption>Etapa ";
  Numero(s, n);
  s += "</caption>\n<thead>\n<tr><th>" + Sub("x", n) + "</th>";
  for (int c = 1; c <= decisiones; ++c) {
    s += "<th colspan=\"4\">";
    Numero(s, t.DecisionColumna(n, c));
    s += "</th>";
  }
  s += "<th rowspan=\"2\">" + Sub("f*", n) + "</th><th rowspan=\"2\">" + Sub("x*", n) +
       "</th></tr>\n<tr><th>" + Sub("e", n) + "</th>";
  const std::string grupo = "<th>" + Sub("e", n + 1) + "</th><th>" + Sub("f*", n + 1) +
                            "</th><th>" + Sub("c", n) + "</th><th>" + Sub("f", n) + "</th>";
  for (int c = 1; c <= decisiones; ++c) s += grupo;
  s += "</tr>\n</thead>\n<tbody>\n";

  for (int r = PrimeraFila(t, n); r <= t.Tamano(n).NumEstados; ++r) {
    s += "<tr>";
    Celda(s, "th", t.EstadoFila(n, r));
    const Tablero::LectorFila fila = t.LeerFila(n, r);
    MarcaOptimas optima(t.ColumnasOptimas(n, r));
    for (int c = 1; c <= decisiones; ++c) {
      const CeldaTabla celda = fila[c];
      switch (celda.tipo) {
        case CeldaTabla::Tipo::Infactible:
          s += "<td>-</td><td>-</td><td>-</td><td>-</td>";
          break;
        case CeldaTabla::Tipo::SinPlan:
          Celda(s, "td", celda.estado);
          s += "<td>-</td><td>-</td><td>-</td>";
          break;
        case CeldaTabla::Tipo::Completa:
          Celda(s, "td", celda.estado);
          Celda(s, "td", celda.fsiguiente);
          Celda(s, "td", celda.contribucion);
          if (optima(c)) {
            s += "<td class=\"optimo\"><strong>";
            Numero(s, celda.fsiguiente + celda.contribucion);
            s += "</strong></td>";
          } else {
            Celda(s, "td", celda.fsiguiente + celda.contribucion);
          }
          break;
      }
    }
    if (t.NumOptimas(n, r) < 1) {
      s += "<td>-</td><td>-</td>";
    } else {
      Celda(s, "td", t.FOptima(n, r));
      s += "<td>" + Optimas(t, n, r) + "</td>";
    }
    s += "</tr>\n";
  }
  s += "</tbody>\n</table>\n";
}

void SolucionHtml(std::string& s, const PaginaProblema& p) {
  const Tablero& t = p.tablero;
  s += "<h2>Solución</h2>\n<p>" + Sub("f*", 1) + " = ";
  if (HayOptimo(t)) {
    Numero(s, t.FOptima(1, FilaInicial(t)));
  } else {
    s += '-';
  }
  s += "</p>\n";
  if (!p.Explicacion.Vacio())
    s += "<p class=\"nota\">" + EscaparHtml(p.Explicacion.Texto()) + "</p>\n";

  const Politicas& politicas = p.politicas;
  if (politicas.Num() == 0) return;
  const int etapas = politicas.NumEtapas();
  s += "<table class=\"politicas\">\n<caption>Políticas óptimas</caption>\n<thead><tr>";
  for (int n = 1; n <= etapas; ++n) s += "<th>" + Sub("x*", n) + "</th>";
  s += "</tr></thead>\n<tbody>\n";
  for (size_t i = 0; i < politicas.Num(); ++i) {
    const std::span<const uint32_t> columnas = politicas.Columnas(i);
    s += "<tr>";
    for (size_t k = 0; k < columnas.size(); ++k) {
      Celda(s, "td", t.DecisionColumna(static_cast<int>(k) + 1, static_cast<int>(columnas[k])));
    }
    s += "</tr>\n";
  }
  s += "</tbody>\n</table>\n";
  if (politicas.Truncado()) s += "<p class=\"nota\">" + EscaparHtml(LineaOmitidas(p)) + "</p>\n";
}

// ---- SVG --------------------------------------------------------------------

constexpr int kMargen = 50;  // left and right of the outer columns' centres
constexpr int kArriba = 56;  // top of the first node's circle
constexpr int kAbajo = 34;   // below the last circle, room for its optimum
constexpr int kEntreColumnas = 140;
constexpr int kEntreNodos = 64;  // even: a shorter column is centred on whole pixels
constexpr int kRadio = 18;
constexpr std::string_view kColorPolitica = "#c0392b";

struct Punto {
  int x = 0, y = 0;
};

void Atributo(std::string& s, std::string_view nombre, int64_t v) {
  s += ' ';
  s += nombre;
  s += "=\"";
  Numero(s, v);
  s += '"';
}

}  // namespace

std::string SvgRed(const Red& red) {
  if (red.NumEtapas < 1 || red.Nodos.empty()) return {};
  const int columnas = red.NumEtapas + 1;
  std::vector<int> cuenta(static_cast<size_t>(columnas) + 1, 0);
  for (const NodoRed& nodo : red.Nodos) {
    if (nodo.columna >= 1 && nodo.columna <= columnas) ++cuenta[static_cast<size_t>(nodo.columna)];
  }
  const int filas = std::max(*std::max_element(cuenta.begin(), cuenta.end()), 1);
  std::vector<Punto> centro;
  centro.reserve(red.Nodos.size());
  for (const NodoRed& nodo : red.Nodos) {
    const int hueco = filas - cuenta[static_cast<size_t>(std::clamp(nodo.columna, 1, columnas))];
    centro.push_back({kMargen + (nodo.columna - 1) * kEntreColumnas,
                      kArriba + kRadio + nodo.orden * kEntreNodos + hueco * kEntreNodos / 2});
  }
  const int ancho = 2 * kMargen + (columnas - 1) * kEntreColumnas;
  const int alto = kArriba + (filas - 1) * kEntreNodos + 2 * kRadio + kAbajo;

  std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"red\"";
  Atributo(s, "width", ancho);
  Atributo(s, "height", alto);
  s += " viewBox=\"0 0 ";
  Numero(s, ancho);
  s += ' ';
  Numero(s, alto);
  s += "\" font-family=\"sans-serif\" role=\"img\">\n<title>Red de etapas</title>\n";

  for (int n = 1; n <= columnas; ++n) {
    s += "<text";
    Atributo(s, "x", kMargen + (n - 1) * kEntreColumnas);
    s += " y=\"24\" text-anchor=\"middle\" font-size=\"13\" font-weight=\"bold\">";
    s += n <= red.NumEtapas ? "Etapa " + Texto(n) : std::string("Final");
    s += "</text>\n";
  }

  // The arcs in three layers, so that an optimal arc is never hidden under a
  // plain one, nor a policy's under either; their labels above all of them.
  const auto capa = [&](const ArcoRed& a) { return a.enPolitica ? 2 : a.optimo ? 1 : 0; };
  std::string etiquetas;
  for (int nivel = 0; nivel <= 2; ++nivel) {
    for (const ArcoRed& a : red.Arcos) {
      if (capa(a) != nivel || a.origen >= centro.size() || a.destino >= centro.size()) continue;
      const Punto o = centro[a.origen], d = centro[a.destino];
      const std::string_view color = nivel == 2 ? kColorPolitica : nivel == 1 ? "#444" : "#9a9a9a";
      s += "<line class=\"arco";
      s += nivel == 2 ? " optimo politica" : nivel == 1 ? " optimo" : "";
      s += '"';
      Atributo(s, "x1", o.x);
      Atributo(s, "y1", o.y);
      Atributo(s, "x2", d.x);
      Atributo(s, "y2", d.y);
      s += " stroke=\"";
      s += color;
      s += nivel == 0 ? "\" stroke-width=\"1\"/>\n" : "\" stroke-width=\"3\"/>\n";
      // On the arc a third of the way along, so that the labels of one
      // state's arcs fan out with them instead of meeting in the middle; a
      // white box keeps the lines that cross there from running through.
      const Punto m{o.x + (d.x - o.x) / 3, o.y + (d.y - o.y) / 3};
      const std::string valor = Texto(a.contribucion);
      const int ancho = 7 * static_cast<int>(valor.size()) + 4;
      etiquetas += "<rect";
      Atributo(etiquetas, "x", m.x - ancho / 2);
      Atributo(etiquetas, "y", m.y - 7);
      Atributo(etiquetas, "width", ancho);
      etiquetas += " height=\"14\" fill=\"#ffffff\"/>\n<text class=\"contribucion\"";
      Atributo(etiquetas, "x", m.x);
      Atributo(etiquetas, "y", m.y + 4);
      etiquetas += " text-anchor=\"middle\" font-size=\"11\" fill=\"";
      etiquetas += color;
      etiquetas += "\">" + valor + "</text>\n";
    }
  }
  s += etiquetas;

  for (size_t i = 0; i < red.Nodos.size(); ++i) {
    const NodoRed& nodo = red.Nodos[i];
    const Punto c = centro[i];
    s += "<circle class=\"estado\"";
    Atributo(s, "cx", c.x);
    Atributo(s, "cy", c.y);
    Atributo(s, "r", kRadio);
    s += " fill=\"#ffffff\" stroke=\"";
    s += nodo.enPolitica ? kColorPolitica : "#333333";
    s += nodo.enPolitica ? "\" stroke-width=\"3\"/>\n" : "\" stroke-width=\"1.5\"/>\n";
    s += "<text";
    Atributo(s, "x", c.x);
    Atributo(s, "y", c.y + 5);
    s += " text-anchor=\"middle\" font-size=\"14\">";
    Numero(s, nodo.estado);
    s += "</text>\n";
    if (nodo.conOptimo) {
      s += "<text class=\"optimo\"";
      Atributo(s, "x", c.x);
      Atributo(s, "y", c.y + kRadio + 14);
      s += " text-anchor=\"middle\" font-size=\"11\" fill=\"#333333\">";
      Numero(s, nodo.optimo);
      s += "</text>\n";
    }
  }
  s += "</svg>\n";
  return s;
}

std::string ExportarHtml(const PaginaProblema& p) {
  const Tablero& t = p.tablero;
  const std::string titulo = EscaparHtml(NombreTipo(p.tipo));
  std::string s = "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
  s += "KAVRO: " + titulo + "</title>\n<style>\n";
  s += kEstilo;
  s += "</style>\n</head>\n<body>\n<h1>" + titulo + "</h1>\n";
  DatosHtml(s, p);
  s += "<h2>Etapas</h2>\n";
  for (int n = t.NumEtapas(); n >= 1; --n) EtapaHtml(s, t, n);

  const Red red = ConstruirRed(t, p.politicas);
  const std::string svg = SvgRed(red);
  if (!svg.empty()) {
    s += "<h2>Red</h2>\n";
    if (red.Reducida) {
      s += "<p class=\"nota\">";
      Numero(s, static_cast<int64_t>(red.ArcosFactibles));
      s += " arcos: solo se dibujan las políticas óptimas.</p>\n";
    }
    s += svg;
  }
  SolucionHtml(s, p);
  s += "</body>\n</html>\n";
  return s;
}

// ---- LaTeX --------------------------------------------------------------------

namespace {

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

// ---- CSV and text ---------------------------------------------------------------

std::string CampoCsv(std::string_view campo) {
  if (campo.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(campo);
  std::string s = "\"";
  for (char c : campo) {
    if (c == '"') s += '"';
    s += c;
  }
  s += '"';
  return s;
}

std::string ExportarCsv(const Informe& informe) {
  const std::string_view texto = informe.Texto();
  std::string s;
  s.reserve(texto.size() + texto.size() / 8 + informe.NumLineas());
  size_t inicio = 0;
  for (size_t fin = texto.find('\n'); fin != std::string_view::npos;
       inicio = fin + 1, fin = texto.find('\n', inicio)) {
    const std::string_view linea = texto.substr(inicio, fin - inicio);
    size_t campo = 0;
    for (size_t tab = linea.find('\t');; tab = linea.find('\t', campo)) {
      s += CampoCsv(linea.substr(campo, tab == std::string_view::npos ? tab : tab - campo));
      if (tab == std::string_view::npos) break;
      s += ',';
      campo = tab + 1;
    }
    s += "\r\n";
  }
  return s;
}

std::string Exportar(Formato formato, const PaginaProblema& pagina) {
  switch (formato) {
    case Formato::Texto:
      return std::string(pagina.informe.Texto());
    case Formato::Html:
      return ExportarHtml(pagina);
    case Formato::Csv:
      return ExportarCsv(pagina.informe);
    case Formato::Latex:
      return ExportarLatex(pagina);
  }
  return {};
}

// ---- Escaping -------------------------------------------------------------------

std::string EscaparHtml(std::string_view texto) {
  std::string s;
  s.reserve(texto.size());
  for (size_t i = 0; i < texto.size();) {
    const char32_t c = utf::Siguiente(texto, i);
    switch (c) {
      case '&':
        s += "&amp;";
        break;
      case '<':
        s += "&lt;";
        break;
      case '>':
        s += "&gt;";
        break;
      case '"':
        s += "&quot;";
        break;
      case '\'':
        s += "&#39;";
        break;
      default: {
        const bool control = (c < 0x20 && c != '\t' && c != '\n') || (c >= 0x7F && c <= 0x9F);
        utf::Anadir(s, control ? utf::kReemplazo : c);
      }
    }
  }
  return s;
}

std::string EscaparLatex(std::string_view texto) {
  struct Sustitucion {
    char32_t c;
    std::string_view latex;
  };
  static constexpr Sustitucion kSustituciones[] = {
      {'#', "\\#"},
      {'$', "\\$"},
      {'%', "\\%"},
      {'&', "\\&"},
      {'_', "\\_"},
      {'{', "\\{"},
      {'}', "\\}"},
      {'~', "\\textasciitilde{}"},
      {'^', "\\textasciicircum{}"},
      {'\\', "\\textbackslash{}"},
      {'<', "\\textless{}"},
      {'>', "\\textgreater{}"},
      {'|', "\\textbar{}"},
      {U'á', "\\'{a}"},
      {U'é', "\\'{e}"},
      {U'í', "\\'{\\i}"},
      {U'ó', "\\'{o}"},
      {U'ú', "\\'{u}"},
      {U'Á', "\\'{A}"},
      {U'É', "\\'{E}"},
      {U'Í', "\\'{I}"},
      {U'Ó', "\\'{O}"},
      {U'Ú', "\\'{U}"},
      {U'ñ', "\\~{n}"},
      {U'Ñ', "\\~{N}"},
      {U'ü', "\\\"{u}"},
      {U'Ü', "\\\"{U}"},
      {U'¿', "\\textquestiondown{}"},
      {U'¡', "\\textexclamdown{}"},
      {U'…', "\\ldots{}"},
  };
  std::string s;
  s.reserve(texto.size());
  for (size_t i = 0; i < texto.size();) {
    const char32_t c = utf::Siguiente(texto, i);
    const auto* sustitucion = std::find_if(std::begin(kSustituciones), std::end(kSustituciones),
                                           [c](const Sustitucion& x) { return x.c == c; });
    if (sustitucion != std::end(kSustituciones)) {
      s += sustitucion->latex;
    } else if (c < 0x20 || c == 0x7F) {
      s += ' ';  // a line break would end the paragraph or the table row
    } else if (c < 0x80) {
      s += static_cast<char>(c);
    } else {
      s += '?';
    }
  }
  return s;
}

}  // namespace kavro
