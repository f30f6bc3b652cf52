#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "documents/escapado.h"
#include "documents/exportar.h"
#include "engine/idioma.h"
#include "engine/red.h"
#include "engine/tabla_etapa.h"
#include "exportar_comun.h"

namespace kavro {

using exportar_comun::NombreTipo;
using exportar_comun::Numero;

namespace {

constexpr TextoBilingue kDatos{"Datos", "Data"};
constexpr TextoBilingue kCargaMaxima{"Carga máxima: ", "Maximum load: "};
constexpr TextoBilingue kEtapas{"Etapas", "Stages"};
constexpr TextoBilingue kEtapa{"Etapa ", "Stage "};
constexpr TextoBilingue kContinuacion{" (continuación)", " (continued)"};
constexpr TextoBilingue kRed{"Red", "Network"};
constexpr TextoBilingue kArcos{" arcos: solo se dibujan las políticas óptimas.",
                               " arcs: only the optimal policies are drawn."};
constexpr TextoBilingue kSolucion{"Solución", "Solution"};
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

// The header of data column c as the grid shows it (column 0: the corner).
std::string CabeceraDatos(const PaginaProblema& p, int c) { return p.problema().Cabecera(c); }

constexpr std::string_view kEstilo =
    "body{font-family:sans-serif;margin:1.5em;color:#222}\n"
    "table{border-collapse:collapse;margin:.4em 0 1.4em}\n"
    "caption{text-align:left;font-weight:bold;padding:.3em 0}\n"
    "th,td{border:1px solid #bbb;padding:.15em .45em;text-align:right}\n"
    "thead th{background:#eee;text-align:center}\n"
    "tbody th{background:#f6f6f6}\n"
    "td.optimo{background:#cdebcd}\n"
    ".nota{color:#555}\n"
    ".impresion{display:none}\n"
    "@media print{@page{size:A4;margin:15mm}body{margin:0}table.etapa{font-size:9pt}"
    ".pantalla{display:none}.impresion{display:block}}\n";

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

void DatosHtml(std::string& s, const PaginaProblema& p, Idioma idioma) {
  const Tablero& t = p.tablero;
  const MatrizDatos& datos = t.DatosProblema;
  s += "<h2>";
  s += kDatos.En(idioma);
  s += "</h2>\n";
  if (p.problema().ConCargaMaxima()) {
    s += "<p>";
    s += kCargaMaxima.En(idioma);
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
      s += "<td>" + EscaparHtml(p.problema().TextoDato(datos(f, c))) + "</td>";
    }
    s += "</tr>\n";
  }
  s += "</tbody>\n</table>\n";
}

// A cell of a state row after the state: "-", the optimal decisions, a
// total at the row's optimum in bold, or the value.
void CeldaHtml(std::string& s, const TablaEtapa& tabla, int fila, const CeldaEtapa& celda) {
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

// One table of stage n: the decisions of `parte` with the state column, and
// the optimum and the decisions when it is the last part. `numero` is the
// part's from 1, or 0 for the whole stage on screen.
void TablaHtml(std::string& s, const TablaEtapa& tabla, const TablaEtapa::Parte& parte, int numero,
               Idioma idioma) {
  const int n = tabla.Etapa();
  s += numero == 0 ? "<table class=\"etapa\" data-etapa=\""
                   : "<table class=\"etapa parte\" data-etapa=\"";
  Numero(s, n);
  if (numero > 0) {
    s += "\" data-parte=\"";
    Numero(s, numero);
  }
  s += "\">\n<caption>";
  s += kEtapa.En(idioma);
  Numero(s, n);
  if (numero > 1) s += kContinuacion.En(idioma);
  s += "</caption>\n<thead>\n<tr>" + CabeceraHtml(tabla.RotuloDecision());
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
      for (int k = 0; k < ancho; ++k) CeldaHtml(s, tabla, f, grupo[k]);
    }
    for (int columna = tabla.ColumnaOptimo(); columna < finColumnas; ++columna) {
      CeldaHtml(s, tabla, f, fila[columna]);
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
// is hidden.
void EtapaHtml(std::string& s, const TablaEtapa& tabla, Idioma idioma) {
  const TablaEtapa::Parte entera{1, tabla.NumDecisiones(), true};
  const std::vector<TablaEtapa::Parte> partes = tabla.Partes(ColumnasImpresas(tabla));
  if (partes.size() <= 1) {
    TablaHtml(s, tabla, entera, 0, idioma);
    return;
  }
  s += "<div class=\"pantalla\">\n";
  TablaHtml(s, tabla, entera, 0, idioma);
  s += "</div>\n<div class=\"impresion\">\n";
  for (size_t i = 0; i < partes.size(); ++i) {
    TablaHtml(s, tabla, partes[i], static_cast<int>(i + 1), idioma);
  }
  s += "</div>\n";
}

void SolucionHtml(std::string& s, const PaginaProblema& p, Idioma idioma) {
  const Tablero& t = p.tablero;
  const TablasSolucion tablas(t, &p.politicas);
  s += "<h2>";
  s += kSolucion.En(idioma);
  s += "</h2>\n<p>" + Sub("f*", 1) + " = " + tablas.TextoOptimo() + "</p>\n";
  if (!p.Explicacion.Vacio())
    s += "<p class=\"nota\">" + EscaparHtml(p.Explicacion.Texto()) + "</p>\n";

  if (tablas.NumPoliticas() == 0) return;
  const int etapas = p.politicas.NumEtapas();
  s += "<table class=\"politicas\">\n<caption>";
  s += kPoliticas.En(idioma);
  s += "</caption>\n<thead><tr>";
  for (int n = 1; n <= etapas; ++n) s += "<th>" + Sub("x*", n) + "</th>";
  s += "</tr></thead>\n<tbody>\n";
  for (size_t i = 0; i < tablas.NumPoliticas(); ++i) {
    s += "<tr>";
    for (int n = 1; n <= etapas; ++n) Celda(s, "td", tablas.DecisionPolitica(i, n));
    s += "</tr>\n";
  }
  s += "</tbody>\n</table>\n";
  if (tablas.Truncado()) s += "<p class=\"nota\">" + EscaparHtml(tablas.LineaOmitidas()) + "</p>\n";
}

}  // namespace

std::string ExportarHtml(const PaginaProblema& p, const OpcionesExportacion& opciones) {
  const Tablero& t = p.tablero;
  const Idioma idioma = opciones.idioma;
  const std::string titulo = EscaparHtml(NombreTipo(p.tipo));
  std::string s = "<!DOCTYPE html>\n<html lang=\"";
  s += idioma == Idioma::En ? "en" : "es";
  s += "\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
  s += "KAVRO: " + titulo + "</title>\n<style>\n";
  s += kEstilo;
  s += "</style>\n</head>\n<body>\n<h1>" + titulo + "</h1>\n";
  DatosHtml(s, p, idioma);
  s += "<h2>";
  s += kEtapas.En(idioma);
  s += "</h2>\n";
  for (int n = t.NumEtapas(); n >= 1; --n) {
    EtapaHtml(s, TablaEtapa(t, n, opciones.disposicion), idioma);
  }

  const Red& red = RedDeLaSolucion(p);
  const std::string svg = SvgRed(red);
  if (!svg.empty()) {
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
  SolucionHtml(s, p, idioma);
  s += "</body>\n</html>\n";
  return s;
}

}  // namespace kavro
