#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "documents/escapado.h"
#include "documents/exportar.h"
#include "engine/red.h"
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

namespace {

// The header of data column c as the grid shows it (column 0: the corner).
// The stagecoach's columns are its cities; the other kinds' are fixed.
std::string CabeceraDatos(const PaginaProblema& p, int c) {
  if (p.tipo == TipoProblema::Diligencia) return c == 0 ? std::string() : std::to_string(c);
  return c < p.rejilla.NumColumnas() ? std::string(p.rejilla.Celda(c, 0)) : std::to_string(c);
}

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

}  // namespace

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

}  // namespace kavro
