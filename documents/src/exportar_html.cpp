#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "documents/escapado.h"
#include "documents/exportar.h"
#include "engine/red.h"
#include "engine/tabla_etapa.h"
#include "exportar_comun.h"

namespace kavro {

using exportar_comun::NombreTipo;
using exportar_comun::Numero;

namespace {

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
  if (p.problema().ConCargaMaxima()) {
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

void EtapaHtml(std::string& s, const TablaEtapa& tabla) {
  const int n = tabla.Etapa();
  const int decisiones = tabla.NumDecisiones();
  s += "<table class=\"etapa\" data-etapa=\"";
  Numero(s, n);
  s += "\">\n<caption>Etapa ";
  Numero(s, n);
  s += "</caption>\n<thead>\n<tr>" + CabeceraHtml(tabla.RotuloDecision());
  for (int c = 1; c <= decisiones; ++c) {
    s += "<th colspan=\"";
    Numero(s, TablaEtapa::Grupo(c).ancho);
    s += "\">";
    Numero(s, tabla.Decision(c));
    s += "</th>";
  }
  // The optimum and the optimal decisions take both header rows.
  for (int columna = tabla.ColumnaOptimo(); columna < tabla.NumColumnas(); ++columna) {
    const Rotulo r = tabla.RotuloColumna(columna);
    s += "<th rowspan=\"2\">" + Sub(r.letra, r.etapa) + "</th>";
  }
  s += "</tr>\n<tr>";
  for (int columna = 0; columna < tabla.ColumnaOptimo(); ++columna) {
    s += CabeceraHtml(tabla.RotuloColumna(columna));
  }
  s += "</tr>\n</thead>\n<tbody>\n";

  for (int f = 0; f < tabla.NumFilas(); ++f) {
    s += "<tr>";
    const TablaEtapa::LectorFila fila = tabla.Leer(f);
    Celda(s, "th", tabla.Estado(f));
    // Each decision's group is read from the tableau once.
    for (int c = 1; c <= decisiones; ++c) {
      const TablaEtapa::GrupoCeldas grupo = fila.Grupo(c);
      for (int k = 0; k < kColumnasGrupo; ++k) CeldaHtml(s, tabla, f, grupo[k]);
    }
    for (int columna = tabla.ColumnaOptimo(); columna < tabla.NumColumnas(); ++columna) {
      CeldaHtml(s, tabla, f, fila[columna]);
    }
    s += "</tr>\n";
  }
  s += "</tbody>\n</table>\n";
}

void SolucionHtml(std::string& s, const PaginaProblema& p) {
  const Tablero& t = p.tablero;
  const TablasSolucion tablas(t, &p.politicas);
  s += "<h2>Solución</h2>\n<p>" + Sub("f*", 1) + " = " + tablas.TextoOptimo() + "</p>\n";
  if (!p.Explicacion.Vacio())
    s += "<p class=\"nota\">" + EscaparHtml(p.Explicacion.Texto()) + "</p>\n";

  if (tablas.NumPoliticas() == 0) return;
  const int etapas = p.politicas.NumEtapas();
  s += "<table class=\"politicas\">\n<caption>Políticas óptimas</caption>\n<thead><tr>";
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

std::string ExportarHtml(const PaginaProblema& p, const OpcionesExportacion& /*opciones*/) {
  const Tablero& t = p.tablero;
  const std::string titulo = EscaparHtml(NombreTipo(p.tipo));
  std::string s = "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
  s += "KAVRO: " + titulo + "</title>\n<style>\n";
  s += kEstilo;
  s += "</style>\n</head>\n<body>\n<h1>" + titulo + "</h1>\n";
  DatosHtml(s, p);
  s += "<h2>Etapas</h2>\n";
  for (int n = t.NumEtapas(); n >= 1; --n) EtapaHtml(s, TablaEtapa(t, n));

  const Red& red = RedDeLaSolucion(p);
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

}  // namespace kavro
