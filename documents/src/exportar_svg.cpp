#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "documents/exportar.h"
#include "engine/geometria_red.h"
#include "engine/red.h"
#include "exportar_comun.h"

namespace kavro {

using exportar_comun::Numero;

namespace {

// Where a line of text sits: its baseline is this many ems under the top of
// its line (DejaVu Sans's ascent), as the window draws it.
constexpr double kAscenso = 0.928;

// A length in hundredths of a pixel at most, without trailing zeros.
void Medida(std::string& s, double v) {
  const long long centesimas = std::llround(v * 100);
  if (centesimas < 0) s += '-';
  const long long a = centesimas < 0 ? -centesimas : centesimas;
  Numero(s, a / 100);
  if (a % 100 != 0) {
    char decimales[4];
    std::snprintf(decimales, sizeof decimales, "%02lld", a % 100);
    s += '.';
    s += decimales[1] == '0' ? std::string_view(decimales, 1) : std::string_view(decimales, 2);
  }
}

void Atributo(std::string& s, std::string_view nombre, double v) {
  s += ' ';
  s += nombre;
  s += "=\"";
  Medida(s, v);
  s += '"';
}

void Color(std::string& s, std::string_view nombre, ColorRed c) {
  static constexpr char kHex[] = "0123456789abcdef";
  s += ' ';
  s += nombre;
  s += "=\"#";
  for (uint8_t v : {c.r, c.g, c.b}) {
    s += kHex[v >> 4];
    s += kHex[v & 15];
  }
  s += '"';
}

void Fuente(std::string& s, TextoRed texto) {
  const FuenteRed fuente = FuenteTextoRed(texto);
  Atributo(s, "font-size", fuente.pixeles);
  if (fuente.negrita) s += " font-weight=\"bold\"";
}

// A line of text centred on x, its top at `arriba`.
void Texto(std::string& s, std::string_view clase, TextoRed tipo, double x, double arriba,
           ColorRed color, std::string_view texto) {
  s += "<text";
  if (!clase.empty()) {
    s += " class=\"";
    s += clase;
    s += '"';
  }
  Atributo(s, "x", x);
  Atributo(s, "y", arriba + kAscenso * FuenteTextoRed(tipo).pixeles);
  s += " text-anchor=\"middle\"";
  Fuente(s, tipo);
  Color(s, "fill", color);
  s += '>';
  s += texto;
  s += "</text>\n";
}

}  // namespace

// The network's geometry (engine/geometria_red.h), the window's, measured by
// characters: the reader's fonts cannot be known here, and the widths of the
// digits are what the network's texts are made of.
std::string SvgRed(const Red& red) {
  if (red.NumEtapas < 1 || red.Nodos.empty()) return {};
  const MedidaTextoRed medida = MedidaFijaRed();
  const GeometriaRed g = CalcularGeometriaRed(red, medida);
  const RectRed& marco = g.marco;

  std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"red\"";
  Atributo(s, "width", marco.ancho);
  Atributo(s, "height", marco.alto);
  s += " viewBox=\"";
  Medida(s, marco.x);
  s += ' ';
  Medida(s, marco.y);
  s += ' ';
  Medida(s, marco.ancho);
  s += ' ';
  Medida(s, marco.alto);
  s += "\" font-family=\"DejaVu Sans, sans-serif\" role=\"img\">\n<title>Red de etapas</title>\n";
  s += "<rect";
  Atributo(s, "x", marco.x);
  Atributo(s, "y", marco.y);
  Atributo(s, "width", marco.ancho);
  Atributo(s, "height", marco.alto);
  Color(s, "fill", kColorRedFondo);
  s += "/>\n";

  for (const CabeceraRed& c : g.cabeceras) {
    Texto(s, "", TextoRed::kCabecera, c.ancla.x, c.ancla.y, kColorRedContorno, c.texto);
  }

  // The arcs in their layers, so that an optimal arc is never hidden under a
  // plain one, nor a policy's under either; their labels above all of them.
  std::vector<size_t> orden(red.Arcos.size());
  for (size_t i = 0; i < orden.size(); ++i) orden[i] = i;
  std::vector<TrazoRed> trazos(red.Arcos.size());
  for (size_t i = 0; i < trazos.size(); ++i) trazos[i] = TrazoArcoRed(RolArcoRed(red.Arcos[i]));
  std::stable_sort(orden.begin(), orden.end(),
                   [&](size_t a, size_t b) { return trazos[a].capa < trazos[b].capa; });
  std::string etiquetas;
  for (size_t i : orden) {
    const ArcoRed& a = red.Arcos[i];
    const GeometriaArco& ga = g.arcos[i];
    const TrazoRed& trazo = trazos[i];
    s += "<line class=\"arco";
    s += a.enPolitica ? " optimo politica" : a.optimo ? " optimo" : "";
    s += '"';
    Atributo(s, "x1", ga.desde.x);
    Atributo(s, "y1", ga.desde.y);
    Atributo(s, "x2", ga.hasta.x);
    Atributo(s, "y2", ga.hasta.y);
    Color(s, "stroke", trazo.color);
    Atributo(s, "stroke-width", trazo.grosor);
    s += "/>\n";
    // A card with its arc's colour for an edge, so that the arcs it lies on
    // do not strike through it.
    const RectRed& r = ga.etiqueta;
    etiquetas += "<rect";
    Atributo(etiquetas, "x", r.x + 0.5);
    Atributo(etiquetas, "y", r.y + 0.5);
    Atributo(etiquetas, "width", r.ancho - 1);
    Atributo(etiquetas, "height", r.alto - 1);
    etiquetas += " rx=\"3\"";
    Color(etiquetas, "fill", kColorRedFondo);
    Color(etiquetas, "stroke", trazo.color);
    etiquetas += " stroke-width=\"1\"/>\n";
    Texto(etiquetas, "contribucion", TextoRed::kEtiqueta, r.x + r.ancho / 2,
          r.y + kRellenoEtiquetaRed, kColorRedTexto, std::to_string(a.contribucion));
  }
  s += etiquetas;

  // Nodes: a stadium (a circle when its texts need no more) split across,
  // the state above and the optimum below.
  for (size_t i = 0; i < red.Nodos.size(); ++i) {
    const NodoRed& nodo = red.Nodos[i];
    const GeometriaNodo& n = g.nodos[i];
    const TrazoRed trazo = TrazoNodoRed(RolNodoRed(nodo));
    if (n.ancho <= n.alto) {
      s += "<circle class=\"estado\"";
      Atributo(s, "cx", n.centro.x);
      Atributo(s, "cy", n.centro.y);
      Atributo(s, "r", n.alto / 2);
    } else {
      s += "<rect class=\"estado\"";
      Atributo(s, "x", n.centro.x - n.ancho / 2);
      Atributo(s, "y", n.centro.y - n.alto / 2);
      Atributo(s, "width", n.ancho);
      Atributo(s, "height", n.alto);
      Atributo(s, "rx", n.alto / 2);
    }
    Color(s, "fill", kColorRedFondo);
    Color(s, "stroke", trazo.color);
    Atributo(s, "stroke-width", trazo.grosor);
    s += "/>\n<line class=\"division\"";
    Atributo(s, "x1", n.centro.x - n.ancho / 2 + 5);
    Atributo(s, "y1", n.centro.y);
    Atributo(s, "x2", n.centro.x + n.ancho / 2 - 5);
    Atributo(s, "y2", n.centro.y);
    Color(s, "stroke", kColorRedArco);
    s += " stroke-width=\"1\"/>\n";
    const std::string estado = std::to_string(nodo.estado);
    const std::string optimo = TextoOptimoRed(red, nodo);
    Texto(s, "", TextoRed::kEstado, n.centro.x,
          n.centro.y - n.alto / 4 - medida(TextoRed::kEstado, estado).alto / 2, kColorRedTexto,
          estado);
    Texto(s, "optimo", TextoRed::kOptimo, n.centro.x,
          n.centro.y + n.alto / 4 - medida(TextoRed::kOptimo, optimo).alto / 2, kColorRedTexto,
          optimo);
  }
  s += "</svg>\n";
  return s;
}

}  // namespace kavro
