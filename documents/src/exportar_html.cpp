#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "documents/escapado.h"
#include "documents/exportar.h"
#include "engine/idioma.h"
#include "engine/modelo.h"
#include "engine/red.h"
#include "engine/tabla_etapa.h"
#include "exportar_comun.h"
#include "exportar_modelo.h"
#include "exportar_tablas.h"

namespace kavro {

using exportar_comun::Numero;

namespace {

constexpr TextoBilingue kEtapas{"Etapas", "Stages"};
constexpr TextoBilingue kEtapa{"Etapa ", "Stage "};
constexpr TextoBilingue kContinuacion{" (continuación)", " (continued)"};
constexpr TextoBilingue kRed{"Red", "Network"};
constexpr TextoBilingue kArcos{" arcos: solo se dibujan las políticas óptimas.",
                               " arcs: only the optimal policies are drawn."};
constexpr TextoBilingue kPoliticas{"Políticas óptimas", "Optimal policies"};

// The printed page: A4 with 15 mm margins leaves 180 mm, about 510pt, of
// which the tables take at most kAnchoImpresion; their text is 9pt. A
// column takes its widest cell, at most 0.7em a character (the widest digits
// of the usual sans-serif faces, bold), its padding of 0.9em and a border.
constexpr double kAnchoImpresion = 500;  // pt
constexpr double kLetraImpresion = 9;    // pt
double AnchoColumnaImpresa(int caracteres) {
  return (0.7 * caracteres + 0.9) * kLetraImpresion + 1;
}

constexpr std::string_view kEstilo =
    "body{font-family:sans-serif;margin:1.5em;color:#222}\n"
    "table{border-collapse:collapse;margin:.4em 0 1.4em}\n"
    "caption{text-align:left;font-weight:bold;padding:.3em 0}\n"
    "th,td{border:1px solid #bbb;padding:.15em .45em;text-align:right}\n"
    "thead th{background:#eee;text-align:center}\n"
    "tbody th{background:#f6f6f6}\n"
    "td.optimo{background:#cdebcd}\n"
    "td.blanco{min-width:2.6em;height:1.7em}\n"
    ".nota{color:#555}\n";
// A page to view also hides each form of a split stage where it does not
// belong; a printed document has only the parts, and its reader (Qt's rich
// text) knows neither @media nor display.
constexpr std::string_view kEstiloPantalla =
    ".impresion{display:none}\n"
    "@media print{@page{size:A4;margin:15mm}body{margin:0}table.etapa{font-size:9pt}"
    ".pantalla{display:none}.impresion{display:block}}\n";
// Qt's rich text paints a table's header again at the top of every page
// that the table's frame reaches, its bottom margin included, while it keeps
// only the table's top margin clear of a page's foot: a table ending there
// pushed its header alone onto the next page, over the title that starts
// it. A printed table ends at its last rule, never past a page's foot, and
// the space below it is the top margin of what follows: a title, a list, or
// a section's heading.
constexpr std::string_view kEstiloImpresion =
    "table{margin-bottom:0}\n"
    "table + *,table + section h2{margin-top:2.4em}\n";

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

// A cell of a state row after the state, column `columna` of the table:
// "-", the optimal decisions, a total at the row's optimum in bold, or the
// value; or what `propia` writes.
void CeldaHtml(std::string& s, const TablaEtapa& tabla, int fila, int columna,
               const CeldaEtapa& celda, const CeldaHtmlPropia* propia) {
  if (propia && (*propia)(s, tabla, fila, columna)) {
    return;
  }
  if (celda.Tiene(CeldaEtapa::Indefinida)) {
    s += "<td>";
    s += kSinValor;
    s += "</td>";
  } else if (celda.tipo == TipoColumna::Decisiones) {
    s += "<td>";
    tabla.DecisionesOptimas(fila, s);
    s += "</td>";
  } else if (celda.Tiene(CeldaEtapa::TotalOptimo)) {
    s += "<td class=\"optimo\"><strong>";
    Numero(s, *celda.valor);
    s += "</strong></td>";
  } else {
    Celda(s, "td", *celda.valor);
  }
}

// "<th>x<sub>2</sub></th>"
std::string CabeceraHtml(const Rotulo& r) { return "<th>" + Sub(r.letra, r.etapa) + "</th>"; }

// Opens a table titled `titulo` (already HTML) whose attributes are
// `atributos`: the title its caption on a page to view, a heading before it
// in print, where Qt's rich text shows no caption.
void AbrirTabla(std::string& s, std::string_view atributos, std::string_view titulo,
                bool impresion) {
  if (impresion) {
    s += "<h3>";
    s += titulo;
    s += "</h3>\n";
  }
  s += "<table ";
  s += atributos;
  s += ">\n";
  if (!impresion) {
    s += "<caption>";
    s += titulo;
    s += "</caption>\n";
  }
}

// One table of stage n: the decisions of `parte` with the state column, and
// the optimum and the decisions when it is the last part. `numero` is the
// part's from 1, or 0 for the whole stage on screen.
void TablaHtml(std::string& s, const TablaEtapa& tabla, const TablaEtapa::Parte& parte, int numero,
               const OpcionesExportacion& opciones, const CeldaHtmlPropia* propia) {
  const int n = tabla.Etapa();
  std::string atributos =
      numero == 0 ? "class=\"etapa\" data-etapa=\"" : "class=\"etapa parte\" data-etapa=\"";
  Numero(atributos, n);
  if (numero > 0) {
    atributos += "\" data-parte=\"";
    Numero(atributos, numero);
  }
  atributos += '"';
  std::string titulo(kEtapa.En(opciones.idioma));
  Numero(titulo, n);
  if (numero > 1) titulo += kContinuacion.En(opciones.idioma);
  AbrirTabla(s, atributos, titulo, opciones.impresion);
  s += "<thead>\n<tr>" + CabeceraHtml(tabla.RotuloDecision());
  for (int c = parte.desde; c <= parte.hasta; ++c) {
    s += "<th colspan=\"";
    Numero(s, tabla.Grupo(c).ancho);
    s += "\">";
    Numero(s, tabla.Decision(c));
    s += "</th>";
  }
  // The optimum and the optimal decisions take both header rows.
  const int finColumnas = parte.ultima ? tabla.NumColumnas() : tabla.ColumnaOptimo();
  for (int columna = tabla.ColumnaOptimo(); columna < finColumnas; ++columna) {
    const Rotulo r = tabla.RotuloColumna(columna);
    s += "<th rowspan=\"2\">" + Sub(r.letra, r.etapa) + "</th>";
  }
  s += "</tr>\n<tr>" + CabeceraHtml(tabla.RotuloColumna(0));
  const int primera = tabla.Grupo(parte.desde).primera;
  const int fin = tabla.Grupo(parte.hasta + 1).primera;
  for (int columna = primera; columna < fin; ++columna) {
    s += CabeceraHtml(tabla.RotuloColumna(columna));
  }
  s += "</tr>\n</thead>\n<tbody>\n";

  const int ancho = tabla.AnchoGrupo();
  for (int f = 0; f < tabla.NumFilas(); ++f) {
    s += "<tr>";
    const TablaEtapa::LectorFila fila = tabla.Leer(f);
    Celda(s, "th", tabla.Estado(f));
    // Each decision's group is read from the tableau once.
    for (int c = parte.desde; c <= parte.hasta; ++c) {
      const TablaEtapa::GrupoCeldas grupo = fila.Grupo(c);
      const int primeraGrupo = tabla.Grupo(c).primera;
      for (int k = 0; k < ancho; ++k) CeldaHtml(s, tabla, f, primeraGrupo + k, grupo[k], propia);
    }
    for (int columna = tabla.ColumnaOptimo(); columna < finColumnas; ++columna) {
      CeldaHtml(s, tabla, f, columna, fila[columna], propia);
    }
    s += "</tr>\n";
  }
  s += "</tbody>\n</table>\n";
}

// The columns of a printed part: as many as fit the printed width at the
// width of the stage's widest cell, the decisions column apart.
int ColumnasImpresas(const TablaEtapa& tabla) {
  const TablaEtapa::Caracteres c = tabla.MedirCaracteres();
  // A label such as "f*<sub>2</sub>" is about as wide as three digits.
  const double columna = AnchoColumnaImpresa(std::max(c.celdas, 3));
  const double decisiones = std::max(AnchoColumnaImpresa(c.decisiones) - columna, 0.0);
  return std::max(static_cast<int>((kAnchoImpresion - decisiones) / columna), 1);
}

// A stage is one table on screen. When it is wider than the printed page,
// the parts that fit follow it, shown only in print, where the whole table
// is hidden. A printed document has only the parts.
void EtapaHtml(std::string& s, const TablaEtapa& tabla, const OpcionesExportacion& opciones,
               const CeldaHtmlPropia* propia) {
  const TablaEtapa::Parte entera{1, tabla.NumDecisiones(), true};
  const std::vector<TablaEtapa::Parte> partes = tabla.Partes(ColumnasImpresas(tabla));
  if (partes.size() <= 1) {
    TablaHtml(s, tabla, entera, 0, opciones, propia);
    return;
  }
  if (!opciones.impresion) {
    s += "<div class=\"pantalla\">\n";
    TablaHtml(s, tabla, entera, 0, opciones, propia);
    s += "</div>\n<div class=\"impresion\">\n";
  }
  for (size_t i = 0; i < partes.size(); ++i) {
    TablaHtml(s, tabla, partes[i], static_cast<int>(i + 1), opciones, propia);
  }
  if (!opciones.impresion) s += "</div>\n";
}

// What the answer adds to the optimum: the explanation of an infeasible
// start, and the optimal decisions of each policy listed, a row a policy.
std::string PoliticasHtml(const PaginaProblema& p, const OpcionesExportacion& opciones) {
  const Idioma idioma = opciones.idioma;
  std::string s;
  if (!p.Explicacion.Vacio())
    s += "<p class=\"nota\">" + EscaparHtml(p.Explicacion.Texto(idioma)) + "</p>\n";
  const TablasSolucion tablas(p.tablero, &p.politicas);
  if (tablas.NumPoliticas() == 0) return s;
  const int etapas = p.politicas.NumEtapas();
  AbrirTabla(s, "class=\"politicas\"", kPoliticas.En(idioma), opciones.impresion);
  s += "<thead><tr><th></th>";
  for (int n = 1; n <= etapas; ++n) s += "<th>" + Sub("x*", n) + "</th>";
  s += "</tr></thead>\n<tbody>\n";
  for (size_t i = 0; i < tablas.NumPoliticas(); ++i) {
    s += "<tr><th>" + EscaparHtml(EtiquetaPolitica(i + 1, idioma)) + "</th>";
    for (int n = 1; n <= etapas; ++n) Celda(s, "td", tablas.DecisionPolitica(i, n));
    s += "</tr>\n";
  }
  s += "</tbody>\n</table>\n";
  if (tablas.Truncado())
    s += "<p class=\"nota\">" + EscaparHtml(tablas.LineaOmitidas(idioma)) + "</p>\n";
  return s;
}

void RedHtml(std::string& s, const PaginaProblema& p, Idioma idioma) {
  const Red& red = RedDeLaSolucion(p);
  const std::string svg = SvgRed(red, idioma);
  if (svg.empty()) return;
  s += "<h2>";
  s += kRed.En(idioma);
  s += "</h2>\n";
  if (red.Reducida) {
    s += "<p class=\"nota\">";
    Numero(s, static_cast<int64_t>(red.ArcosFactibles));
    s += kArcos.En(idioma);
    s += "</p>\n";
  }
  s += svg;
}

// Qt's rich text draws a table's rules only from its attributes, given here
// to every table of the page, the model's parts' too. Every text the page
// carries is escaped, so "<table " only ever opens a table.
std::string ConReglas(const std::string& html) {
  constexpr std::string_view kTabla = "<table ";
  std::string s;
  s.reserve(html.size() + html.size() / 16);
  size_t desde = 0;
  for (size_t i = html.find(kTabla); i != std::string::npos; i = html.find(kTabla, desde)) {
    s.append(html, desde, i - desde);
    s += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" ";
    desde = i + kTabla.size();
  }
  s.append(html, desde);
  return s;
}

}  // namespace

void TablaEtapaHtml(std::string& s, const TablaEtapa& tabla, const OpcionesExportacion& opciones,
                    const CeldaHtmlPropia* propia) {
  TablaHtml(s, tabla, {1, tabla.NumDecisiones(), true}, 0, opciones, propia);
}

std::string ExportarHtml(const PaginaProblema& p, const OpcionesExportacion& opciones) {
  return ExportarHtml(p, opciones, Hoja{});
}

std::string ExportarHtml(const PaginaProblema& p, const OpcionesExportacion& opciones,
                         const Hoja& hoja) {
  const Tablero& t = p.tablero;
  const Idioma idioma = opciones.idioma;
  const std::string titulo = EscaparHtml(TituloDocumento(p, idioma));
  std::string s = "<!DOCTYPE html>\n<html lang=\"";
  s += idioma == Idioma::En ? "en" : "es";
  s += "\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
  s += "KAVRO: " + titulo + "</title>\n<style>\n";
  s += kEstilo;
  s += opciones.impresion ? kEstiloImpresion : kEstiloPantalla;
  s += "</style>\n</head>\n<body>\n<h1>" + titulo + "</h1>\n";
  if (!hoja.ficha.empty()) {
    s += "<dl class=\"ficha\">\n";
    for (const auto& [termino, valor] : hoja.ficha) {
      s += "<dt>" + EscaparHtml(termino) + "</dt><dd>" + EscaparHtml(valor) + "</dd>\n";
    }
    s += "</dl>\n";
  }
  // The network prints on its own: a printed document has no drawing. A
  // sheet to fill in shows neither it (its states carry their optima) nor
  // the answer, and its legend only what it shows.
  const bool red = !opciones.impresion && !hoja.enBlanco;
  SeccionModeloHtml(s, p, idioma,
                    {opciones.disposicion == Disposicion::Completa, !hoja.enBlanco, red});
  SeccionDatosHtml(s, p, idioma);
  s += "<h2>";
  s += kEtapas.En(idioma);
  s += "</h2>\n";
  // A sheet leaves empty the cells of the fields it asks.
  const CeldaHtmlPropia blanco = [&hoja](std::string& c, const TablaEtapa& tabla, int,
                                         int columna) {
    if (hoja.pedido && !hoja.pedido->Pide(tabla.Columna(columna).tipo)) return false;
    c += "<td class=\"blanco\"></td>";
    return true;
  };
  for (int n = t.NumEtapas(); n >= 1; --n) {
    EtapaHtml(s, TablaEtapa(t, n, opciones.disposicion), opciones,
              hoja.enBlanco ? &blanco : nullptr);
  }
  if (red) RedHtml(s, p, idioma);
  if (!hoja.enBlanco) SeccionRespuestaHtml(s, p, idioma, PoliticasHtml(p, opciones));
  s += "</body>\n</html>\n";
  return opciones.impresion ? ConReglas(s) : s;
}

}  // namespace kavro
