#include "engine/geometria_red.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

namespace kavro {
namespace {

PuntoRed Mas(PuntoRed a, PuntoRed b) { return {a.x + b.x, a.y + b.y}; }
PuntoRed Menos(PuntoRed a, PuntoRed b) { return {a.x - b.x, a.y - b.y}; }
PuntoRed Por(PuntoRed a, double k) { return {a.x * k, a.y * k}; }
double Escalar(PuntoRed a, PuntoRed b) { return a.x * b.x + a.y * b.y; }

// The segment from a to b crosses the rectangle.
bool Cruza(PuntoRed a, PuntoRed b, const RectRed& r) {
  // Liang and Barsky's clipping: the part of the segment inside r.
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const std::array<double, 4> p = {-dx, dx, -dy, dy};
  const std::array<double, 4> q = {a.x - r.x, r.Derecha() - a.x, a.y - r.y, r.Abajo() - a.y};
  for (size_t i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
    } else {
      const double t = q[i] / p[i];
      if (p[i] < 0) {
        t0 = std::max(t0, t);
      } else {
        t1 = std::min(t1, t);
      }
      if (t0 > t1) return false;
    }
  }
  return true;
}

double Solape(const RectRed& a, const RectRed& b) {
  const double ancho = std::min(a.Derecha(), b.Derecha()) - std::max(a.x, b.x);
  const double alto = std::min(a.Abajo(), b.Abajo()) - std::max(a.y, b.y);
  return ancho > 0 && alto > 0 ? ancho * alto : 0;
}

size_t PuntosDeCodigo(std::string_view texto) {
  return static_cast<size_t>(std::count_if(texto.begin(), texto.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The boxes already placed (labels and nodes), found by the cells of a grid
// they touch: a box is looked for only among its neighbours.
class CajasCercanas {
 public:
  void Anadir(const RectRed& r) {
    const size_t indice = cajas_.size();
    cajas_.push_back(r);
    vista_.push_back(0);
    Recorrer(r, [&](uint64_t celda) { celdas_[celda].push_back(indice); });
  }
  // The area of `r` under the boxes it meets.
  double Solapado(const RectRed& r) {
    ++marca_;
    double area = 0;
    Recorrer(r, [&](uint64_t celda) {
      const auto it = celdas_.find(celda);
      if (it == celdas_.end()) return;
      for (size_t i : it->second) {
        if (vista_[i] == marca_) continue;
        vista_[i] = marca_;
        area += Solape(r, cajas_[i]);
      }
    });
    return area;
  }

 private:
  static constexpr double kCelda = 40;
  template <typename F>
  static void Recorrer(const RectRed& r, F&& f) {
    const auto desde = [](double v) { return static_cast<int64_t>(std::floor(v / kCelda)); };
    for (int64_t cx = desde(r.x); cx <= desde(r.Derecha()); ++cx) {
      for (int64_t cy = desde(r.y); cy <= desde(r.Abajo()); ++cy) {
        f((static_cast<uint64_t>(cx) << 32) ^ static_cast<uint32_t>(cy));
      }
    }
  }
  std::vector<RectRed> cajas_;
  std::vector<uint64_t> vista_;
  uint64_t marca_ = 0;
  std::unordered_map<uint64_t, std::vector<size_t>> celdas_;
};

// Each label goes on its arc where it covers no node and no other label and,
// if it can, no other arc: the first free place of some fractions along the
// arc, tried in order (the middle first, then further out, then between), so
// that the labels of arcs that leave or reach one node, close together there,
// spread out along them. Policies first, then optimal arcs, then the rest.
// Where every place is taken, the one overlapping least.
void ColocarEtiquetas(const Red& red, GeometriaRed& g, const std::vector<TamanoTexto>& tamanos) {
  static constexpr std::array<double, 19> kFracciones = {0.5,  0.35, 0.65, 0.27, 0.73, 0.42, 0.58,
                                                         0.2,  0.8,  0.31, 0.69, 0.46, 0.54, 0.23,
                                                         0.77, 0.38, 0.62, 0.15, 0.85};
  // Arcs crossing a label cost less than labels overlapping, and are not
  // looked at between columns so full that every place crosses some.
  static constexpr size_t kMaximoArcosCruce = 150;
  const size_t numArcos = red.Arcos.size();
  std::vector<size_t> orden(numArcos);
  for (size_t i = 0; i < numArcos; ++i) orden[i] = i;
  auto prioridad = [&red](size_t i) {
    const ArcoRed& a = red.Arcos[i];
    return a.enPolitica ? 0 : a.optimo ? 1 : 2;
  };
  std::stable_sort(orden.begin(), orden.end(),
                   [&](size_t a, size_t b) { return prioridad(a) < prioridad(b); });

  // Arcs only cross labels between the same two columns.
  std::vector<std::vector<size_t>> arcosHueco(static_cast<size_t>(red.NumEtapas) + 1);
  for (size_t i = 0; i < numArcos; ++i) {
    arcosHueco[static_cast<size_t>(red.Arcos[i].etapa)].push_back(i);
  }
  CajasCercanas colocadas;
  for (const GeometriaNodo& n : g.nodos) {
    colocadas.Anadir({n.centro.x - n.ancho / 2, n.centro.y - n.alto / 2, n.ancho, n.alto});
  }

  for (size_t i : orden) {
    const size_t hueco = static_cast<size_t>(red.Arcos[i].etapa);
    GeometriaArco& arco = g.arcos[i];
    const TamanoTexto tamano = tamanos[i];
    const bool mirarArcos = arcosHueco[hueco].size() <= kMaximoArcosCruce;
    double mejorCoste = std::numeric_limits<double>::infinity();
    RectRed mejor;
    for (double t : kFracciones) {
      const PuntoRed centro = Mas(arco.desde, Por(Menos(arco.hasta, arco.desde), t));
      const RectRed r{centro.x - tamano.ancho / 2, centro.y - tamano.alto / 2, tamano.ancho,
                      tamano.alto};
      double coste = colocadas.Solapado(r);
      if (coste > 0) coste += 1e6;  // any overlap is worse than any crossing
      if (mirarArcos && coste < mejorCoste) {
        for (size_t j : arcosHueco[hueco]) {
          if (j != i && Cruza(g.arcos[j].desde, g.arcos[j].hasta, r)) coste += 1;
        }
      }
      if (coste < mejorCoste) {
        mejorCoste = coste;
        mejor = r;
        if (coste == 0) break;
      }
    }
    colocadas.Anadir(mejor);
    arco.etiqueta = mejor;
  }
}

}  // namespace

MedidaTextoRed MedidaFijaRed(double avance, double avanceNegrita, double alto) {
  return [=](TextoRed texto, std::string_view s) {
    const FuenteRed fuente = FuenteTextoRed(texto);
    const double em = fuente.negrita ? avanceNegrita : avance;
    return TamanoTexto{static_cast<double>(PuntosDeCodigo(s)) * em * fuente.pixeles,
                       alto * fuente.pixeles};
  };
}

RolRed RolArcoRed(const ArcoRed& arco, bool calculada, bool politicas, bool elegida) {
  if (!calculada) return RolRed::kPendiente;
  if (arco.sinSalida) return RolRed::kSinSalida;
  if (politicas && elegida) return RolRed::kElegida;
  if (politicas && arco.enPolitica) return RolRed::kPolitica;
  return arco.optimo ? RolRed::kOptimo : RolRed::kOrdinario;
}

RolRed RolNodoRed(const NodoRed& nodo, bool politicas, bool elegido, bool calculado) {
  if (!calculado) return RolRed::kOrdinario;
  if (nodo.sinSalida) return RolRed::kSinSalida;
  if (politicas && elegido) return RolRed::kElegida;
  if (politicas && nodo.enPolitica) return RolRed::kPolitica;
  return RolRed::kOrdinario;
}

TrazoRed TrazoArcoRed(RolRed rol) {
  switch (rol) {
    case RolRed::kPendiente:
      return {kColorRedPendiente, 1.2, kPatronRedPendiente, 0};
    case RolRed::kElegida:  // on a policy too
      return {kColorRedElegida, 6, kPatronRedPolitica, 3};
    case RolRed::kPolitica:
      return {kColorRedPolitica, 5, kPatronRedPolitica, 2};
    case RolRed::kOptimo:
      return {kColorRedOptimo, 3, {}, 1};
    case RolRed::kSinSalida:
      return {kColorRedSinSalida, 2, kPatronRedSinSalida, 0.5};
    case RolRed::kOrdinario:
      break;
  }
  return {kColorRedArco, 1.5, {}, 0};
}

TrazoRed TrazoNodoRed(RolRed rol) {
  switch (rol) {
    case RolRed::kElegida:
      return {kColorRedElegida, 4, {}, kCapaNodoRed};
    case RolRed::kPolitica:
      return {kColorRedPolitica, 3.5, {}, kCapaNodoRed};
    case RolRed::kSinSalida:
      return {kColorRedSinSalida, 2.5, kPatronRedSinSalida, kCapaNodoRed};
    case RolRed::kOrdinario:
    case RolRed::kOptimo:
    case RolRed::kPendiente:
      break;
  }
  return {kColorRedContorno, 1.5, {}, kCapaNodoRed};
}

std::span<const EntradaClaveRed> ClaveDibujoRed(bool ventana) {
  // The highlight's sample is as wide as a policy's line: the halo itself
  // is translucent and wider than anything it is drawn over.
  static const EntradaClaveRed kClave[] = {
      {TrazoArcoRed(RolRed::kPolitica),
       false,
       {"Arco de una política óptima", "Arc on an optimal policy"}},
      {TrazoArcoRed(RolRed::kOptimo), false, {"Arco óptimo", "Optimal arc"}},
      {TrazoArcoRed(RolRed::kOrdinario), false, {"Arco no óptimo", "Non-optimal arc"}},
      {TrazoNodoRed(RolRed::kOrdinario),
       true,
       {"Estado eₙ sobre su óptimo f*ₙ(eₙ)", "State eₙ over its optimum f*ₙ(eₙ)"}},
      {TrazoArcoRed(RolRed::kSinSalida),
       false,
       {"Arco hacia un estado sin salida", "Arc into a dead end"},
       true},
      {TrazoNodoRed(RolRed::kSinSalida),
       true,
       {"Estado sin salida: ninguna decisión factible, f*ₙ(eₙ) = —",
        "Dead end: no feasible decision, f*ₙ(eₙ) = —"},
       true},
      {TrazoArcoRed(RolRed::kElegida),
       false,
       {"Política elegida en la tabla de políticas", "Policy chosen in the policy table"}},
      {{kColorRedResalte, 6, {}, kCapaHaloRed},
       false,
       {"Arco bajo el puntero o seleccionado", "Arc under the pointer or selected"}},
  };
  constexpr size_t kEnPapel = 6;
  return {kClave, ventana ? std::size(kClave) : kEnPapel};
}

std::string TextoOptimoRed(const Red& red, const NodoRed& nodo) {
  if (nodo.columna > red.NumEtapas || nodo.conOptimo) return std::to_string(nodo.optimo);
  return "\u2014";  // no feasible decision
}

std::string TituloColumnaRed(const Red& red, int columna) {
  return columna <= red.NumEtapas ? "Etapa " + std::to_string(columna) : std::string("Final");
}

PuntoRed BordeNodoRed(PuntoRed centro, double ancho, PuntoRed hacia) {
  // A stadium: two half circles joined by straight sides.
  const double r = kAltoNodoRed / 2;
  PuntoRed u = Menos(hacia, centro);
  const double largo = std::hypot(u.x, u.y);
  if (largo == 0) return centro;
  u = Por(u, 1 / largo);
  const PuntoRed tapa = Mas(centro, PuntoRed{std::copysign(ancho / 2 - r, u.x), 0});
  const PuntoRed d = Menos(centro, tapa);
  const double b = Escalar(d, u);
  const double c = Escalar(d, d) - r * r;
  const PuntoRed p = Mas(centro, Por(u, -b + std::sqrt(std::max(0.0, b * b - c))));
  if ((p.x - tapa.x) * u.x >= 0) return p;
  return Mas(centro, Por(u, r / std::abs(u.y)));  // through a straight side
}

GeometriaRed CalcularGeometriaRed(const Red& red, const MedidaTextoRed& medida) {
  GeometriaRed g;
  if (red.NumEtapas < 1 || red.Nodos.empty()) return g;

  // Node widths first: the widest sets the distance between columns.
  const size_t numNodos = red.Nodos.size();
  const int numColumnas = red.NumEtapas + 1;
  std::vector<int> porColumna(static_cast<size_t>(numColumnas) + 1, 0);
  const double anchoPendiente = medida(TextoRed::kOptimo, "?").ancho;
  g.nodos.resize(numNodos);
  for (size_t i = 0; i < numNodos; ++i) {
    const NodoRed& nodo = red.Nodos[i];
    const double texto =
        std::max({medida(TextoRed::kEstado, std::to_string(nodo.estado)).ancho,
                  medida(TextoRed::kOptimo, std::to_string(nodo.optimo)).ancho, anchoPendiente});
    g.nodos[i].ancho = std::max(kAltoNodoRed, texto + 2 * kRellenoNodoRed);
    g.anchoMaximo = std::max(g.anchoMaximo, g.nodos[i].ancho);
    ++porColumna[static_cast<size_t>(std::clamp(nodo.columna, 1, numColumnas))];
  }
  const double separacion = g.anchoMaximo + kHuecoColumnasRed;
  const int filasMaximas = *std::max_element(porColumna.begin(), porColumna.end());
  const double arriba = -(filasMaximas - 1) / 2.0 * kSeparacionFilasRed - kAltoNodoRed / 2;

  g.columnas.resize(static_cast<size_t>(numColumnas));
  for (int c = 1; c <= numColumnas; ++c) {
    g.columnas[static_cast<size_t>(c - 1)] = (c - 1) * separacion;
    g.cabeceras.push_back(
        {TituloColumnaRed(red, c), {(c - 1) * separacion, arriba - kAltoCabeceraRed}});
  }
  for (size_t i = 0; i < numNodos; ++i) {
    const NodoRed& nodo = red.Nodos[i];
    const double n = porColumna[static_cast<size_t>(std::clamp(nodo.columna, 1, numColumnas))];
    g.nodos[i].centro = {(nodo.columna - 1) * separacion,
                         (nodo.orden - (n - 1) / 2) * kSeparacionFilasRed};
  }

  // Arcs from node to node, each end on the outline facing the other.
  const size_t numArcos = red.Arcos.size();
  g.arcos.resize(numArcos);
  std::vector<TamanoTexto> tamanos(numArcos);
  for (size_t i = 0; i < numArcos; ++i) {
    const ArcoRed& arco = red.Arcos[i];
    const GeometriaNodo& o = g.nodos[arco.origen];
    const GeometriaNodo& d = g.nodos[arco.destino];
    g.arcos[i].desde = BordeNodoRed(o.centro, o.ancho, d.centro);
    g.arcos[i].hasta = BordeNodoRed(d.centro, d.ancho, o.centro);
    const TamanoTexto texto = medida(TextoRed::kEtiqueta, std::to_string(arco.contribucion));
    tamanos[i] = {texto.ancho + 2 * kRellenoEtiquetaRed, texto.alto + 2 * kRellenoEtiquetaRed};
  }
  ColocarEtiquetas(red, g, tamanos);

  const double derecha = red.NumEtapas * separacion + g.anchoMaximo / 2;
  const double abajo = (filasMaximas - 1) / 2.0 * kSeparacionFilasRed + kAltoNodoRed / 2;
  const double izquierda = -g.anchoMaximo / 2, cima = arriba - kAltoCabeceraRed;
  g.marco = {izquierda - kMargenRed, cima - kMargenRed, derecha - izquierda + 2 * kMargenRed,
             abajo - cima + 2 * kMargenRed};
  return g;
}

}  // namespace kavro
