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
#include "engine/idioma.h"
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

// A line of text centred on x (starting at x when not `centrado`), its top
// at `arriba`.
void Texto(std::string& s, std::string_view clase, TextoRed tipo, double x, double arriba,
           ColorRed color, std::string_view texto, bool centrado = true) {
  s += "<text";
  if (!clase.empty()) {
    s += " class=\"";
    s += clase;
    s += '"';
  }
  Atributo(s, "x", x);
  Atributo(s, "y", arriba + kAscenso * FuenteTextoRed(tipo).pixeles);
  if (centrado) s += " text-anchor=\"middle\"";
  Fuente(s, tipo);
  Color(s, "fill", color);
  s += '>';
  s += texto;
  s += "</text>\n";
}

// A stroke of the palette: its colour, width and dashes.
void Trazo(std::string& s, const TrazoRed& trazo) {
  Color(s, "stroke", trazo.color);
  Atributo(s, "stroke-width", trazo.grosor);
  if (trazo.patron.Discontinuo()) {
    s += " stroke-dasharray=\"";
    Medida(s, trazo.patron.guion);
    s += ' ';
    Medida(s, trazo.patron.hueco);
    s += '"';
  }
}

// A state's outline and its two texts, centred on c, `ancho` wide; the
// outline of class `clase`.
void Nodo(std::string& s, std::string_view clase, PuntoRed c, double ancho, const TrazoRed& trazo,
          const MedidaTextoRed& medida, std::string_view estado, std::string_view optimo) {
  const double alto = kAltoNodoRed;
  s += ancho <= alto ? "<circle class=\"" : "<rect class=\"";
  s += clase;
  s += '"';
  if (ancho <= alto) {
    Atributo(s, "cx", c.x);
    Atributo(s, "cy", c.y);
    Atributo(s, "r", alto / 2);
  } else {
    Atributo(s, "x", c.x - ancho / 2);
    Atributo(s, "y", c.y - alto / 2);
    Atributo(s, "width", ancho);
    Atributo(s, "height", alto);
    Atributo(s, "rx", alto / 2);
  }
  Color(s, "fill", kColorRedFondo);
  Trazo(s, trazo);
  s += "/>\n<line class=\"division\"";
  Atributo(s, "x1", c.x - ancho / 2 + 5);
  Atributo(s, "y1", c.y);
  Atributo(s, "x2", c.x + ancho / 2 - 5);
  Atributo(s, "y2", c.y);
  Color(s, "stroke", kColorRedArco);
  s += " stroke-width=\"1\"/>\n";
  Texto(s, "", TextoRed::kEstado, c.x, c.y - alto / 4 - medida(TextoRed::kEstado, estado).alto / 2,
        kColorRedTexto, estado);
  Texto(s, clase.starts_with("estado") ? "optimo" : "", TextoRed::kOptimo, c.x,
        c.y + alto / 4 - medida(TextoRed::kOptimo, optimo).alto / 2, kColorRedTexto, optimo);
}

// The key under the network: a sample of each kind of line and a state, each
// with what it stands for, in rows as wide as the network allows.
constexpr double kLargoMuestra = 60;  // a line's sample: three dashes of a policy
constexpr double kHuecoMuestra = 8;   // between a sample and its text
constexpr double kHuecoLeyenda = 28;  // between entries
constexpr double kFilaLeyenda = kAltoNodoRed + 8;

struct ClaveRed {
  struct Colocada {
    const EntradaClaveRed* entrada;
    double x, y, ancho;  // the sample's left, the row's middle, the sample's width
  };
  std::vector<Colocada> entradas;
  double ancho = 0, alto = 0;
};

// The key laid out from (x, y), its rows at most `anchoMaximo` wide (wider
// only for an entry that does not fit alone); the dead ends' entries only
// when the network has one.
ClaveRed ColocarLeyenda(const MedidaTextoRed& medida, Idioma idioma, double x, double y,
                        double anchoMaximo, bool sinSalida) {
  ClaveRed l;
  double enFila = 0;
  double fila = y + kFilaLeyenda / 2;
  for (const EntradaClaveRed& e : ClaveDibujoRed()) {
    if (e.sinSalida && !sinSalida) continue;
    const double muestra = e.nodo ? kAltoNodoRed : kLargoMuestra;
    const double ancho =
        muestra + kHuecoMuestra + medida(TextoRed::kEtiqueta, e.texto.En(idioma)).ancho;
    if (enFila > 0 && enFila + kHuecoLeyenda + ancho > anchoMaximo) {
      enFila = 0;
      fila += kFilaLeyenda;
    }
    if (enFila > 0) enFila += kHuecoLeyenda;
    l.entradas.push_back({&e, x + enFila, fila, muestra});
    enFila += ancho;
    l.ancho = std::max(l.ancho, enFila);
  }
  l.alto = fila + kFilaLeyenda / 2 - y;
  return l;
}

void DibujarLeyenda(std::string& s, const ClaveRed& l, const MedidaTextoRed& medida,
                    Idioma idioma) {
  s += "<g class=\"leyenda\">\n";
  for (const ClaveRed::Colocada& c : l.entradas) {
    const EntradaClaveRed& e = *c.entrada;
    if (e.nodo) {
      Nodo(s, "muestra", {c.x + c.ancho / 2, c.y}, c.ancho, e.trazo, medida,
           TextoBilingue{"e", "s"}.En(idioma), e.sinSalida ? "\u2014" : "f*");
    } else {
      s += "<line";
      Atributo(s, "x1", c.x);
      Atributo(s, "y1", c.y);
      Atributo(s, "x2", c.x + c.ancho);
      Atributo(s, "y2", c.y);
      Trazo(s, e.trazo);
      s += "/>\n";
    }
    const std::string_view texto = e.texto.En(idioma);
    const TamanoTexto t = medida(TextoRed::kEtiqueta, texto);
    Texto(s, "", TextoRed::kEtiqueta, c.x + c.ancho + kHuecoMuestra, c.y - t.alto / 2,
          kColorRedTexto, texto, false);
  }
  s += "</g>\n";
}

}  // namespace

// The network's geometry (engine/geometria_red.h), the window's, measured by
// characters: the reader's fonts cannot be known here, and the widths of the
// digits are what the network's texts are made of.
std::string SvgRed(const Red& red, Idioma idioma) {
  if (red.NumEtapas < 1 || red.Nodos.empty()) return {};
  const MedidaTextoRed medida = MedidaFijaRed();
  const GeometriaRed g = CalcularGeometriaRed(red, medida);
  const RectRed& dibujo = g.marco;
  const ClaveRed leyenda = ColocarLeyenda(medida, idioma, dibujo.x + kMargenRed, dibujo.Abajo(),
                                          dibujo.ancho - 2 * kMargenRed, red.ConSinSalida());
  const RectRed marco{dibujo.x, dibujo.y, std::max(dibujo.ancho, leyenda.ancho + 2 * kMargenRed),
                      dibujo.alto + leyenda.alto + kMargenRed};

  // As wide as the page, never wider than drawn at scale 1.
  std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"red\" width=\"100%\"";
  s += " viewBox=\"";
  Medida(s, marco.x);
  s += ' ';
  Medida(s, marco.y);
  s += ' ';
  Medida(s, marco.ancho);
  s += ' ';
  Medida(s, marco.alto);
  s += "\" style=\"max-width:";
  Medida(s, marco.ancho);
  s += "px;height:auto\" font-family=\"DejaVu Sans, sans-serif\" role=\"img\">\n<title>";
  s += TextoBilingue{"Red de etapas", "Stage network"}.En(idioma);
  s += "</title>\n<rect";
  Atributo(s, "x", marco.x);
  Atributo(s, "y", marco.y);
  Atributo(s, "width", marco.ancho);
  Atributo(s, "height", marco.alto);
  Color(s, "fill", kColorRedFondo);
  s += "/>\n";

  for (size_t c = 0; c < g.cabeceras.size(); ++c) {
    const CabeceraRed& cabecera = g.cabeceras[c];
    const std::string texto = idioma == Idioma::En ? (static_cast<int>(c) < red.NumEtapas
                                                          ? "Stage " + std::to_string(c + 1)
                                                          : std::string("Final"))
                                                   : cabecera.texto;
    Texto(s, "", TextoRed::kCabecera, cabecera.ancla.x, cabecera.ancla.y, kColorRedContorno, texto);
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
    s += a.enPolitica  ? " optimo politica"
         : a.optimo    ? " optimo"
         : a.sinSalida ? " sin-salida"
                       : "";
    s += '"';
    Atributo(s, "x1", ga.desde.x);
    Atributo(s, "y1", ga.desde.y);
    Atributo(s, "x2", ga.hasta.x);
    Atributo(s, "y2", ga.hasta.y);
    Trazo(s, trazo);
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
    Nodo(s, nodo.sinSalida ? "estado sin-salida" : "estado", n.centro, n.ancho, trazo, medida,
         std::to_string(nodo.estado), TextoOptimoRed(red, nodo));
  }
  DibujarLeyenda(s, leyenda, medida, idioma);
  s += "</svg>\n";
  return s;
}

}  // namespace kavro
