#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "documents/exportar.h"
#include "engine/red.h"
#include "exportar_comun.h"

namespace kavro {

using exportar_comun::Numero;
using exportar_comun::Texto;

namespace {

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

}  // namespace kavro
