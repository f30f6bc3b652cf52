// Where the stage network is drawn and in which colours: one geometry that
// the window's view (ui/vista_red.h) and the HTML export's SVG (SvgRed) both
// read, so that the network looks the same wherever it is shown.
//
// Coordinates are in drawing units (pixels at scale 1), x to the right and y
// downwards; column 1's centre is at x = 0 and the tallest column is centred
// on y = 0. Every node is a stadium kAltoNodoRed high, as wide as its texts
// need; the columns are the widest node plus kHuecoColumnasRed apart; the
// nodes of a column kSeparacionFilasRed apart, centred on y = 0. An arc runs
// from outline to outline; its label is a card (the text plus
// kRellenoEtiquetaRed all round) placed on it where it covers no node and no
// other label and, if it can, no other arc.
//
// Text widths come from a measure the caller gives (MedidaTextoRed): the
// window measures with its fonts, so that its picture fits its text exactly;
// a writer that cannot know the reader's fonts (the SVG) uses MedidaFijaRed,
// characters times an average advance. Either way the layout is this one.
//
// Colours are one palette, safe for colour-blind readers (Okabe and Ito's),
// greys for what is not optimal: the optimal policies blue, one chosen policy
// orange, a highlighted arc reddish purple, the dead ends (a state without a
// feasible decision, and the arcs into it) vermillion. The policies' arcs are
// dashed as well, so that a print in black and white tells them from the
// other optimal arcs, and the dead ends' outlines and arcs dotted.
//
// Cost: O(N + A) for the nodes and arcs, plus the labels' placement: each
// label against the labels and nodes near it (a grid of cells finds them) and
// the arcs between the same two columns (not where more than 150 share a
// gap), at most 19 places tried.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/idioma.h"
#include "engine/red.h"

namespace kavro {

inline constexpr double kAltoNodoRed = 50;
inline constexpr double kRellenoNodoRed = 10;  // between a node's texts and its outline
inline constexpr double kSeparacionFilasRed = 78;
inline constexpr double kHuecoColumnasRed = 150;  // between the widest nodes of two columns
inline constexpr double kAltoCabeceraRed = 50;    // from a heading's top to the first node's top
inline constexpr double kMargenRed = 24;
inline constexpr double kRellenoEtiquetaRed = 2;

struct PuntoRed {
  double x = 0, y = 0;
};

struct RectRed {
  double x = 0, y = 0, ancho = 0, alto = 0;
  double Derecha() const { return x + ancho; }
  double Abajo() const { return y + alto; }
};

struct ColorRed {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const ColorRed&, const ColorRed&) = default;
};

// The palette.
inline constexpr ColorRed kColorRedPolitica{0x00, 0x72, 0xB2};   // blue
inline constexpr ColorRed kColorRedElegida{0xE6, 0x9F, 0x00};    // orange
inline constexpr ColorRed kColorRedResalte{0xCC, 0x79, 0xA7};    // reddish purple
inline constexpr ColorRed kColorRedSinSalida{0xD5, 0x5E, 0x00};  // vermillion
inline constexpr ColorRed kColorRedOptimo{0x30, 0x30, 0x30};
inline constexpr ColorRed kColorRedArco{0xA0, 0xA0, 0xA0};
inline constexpr ColorRed kColorRedPendiente{0xD4, 0xD4, 0xD4};
inline constexpr ColorRed kColorRedTextoPendiente{0x9A, 0x9A, 0x9A};
inline constexpr ColorRed kColorRedContorno{0x50, 0x50, 0x50};
inline constexpr ColorRed kColorRedTexto{0x00, 0x00, 0x00};
inline constexpr ColorRed kColorRedFondo{0xFF, 0xFF, 0xFF};

// The texts of the drawing and their fonts (DejaVu Sans or the reader's
// sans-serif).
enum class TextoRed {
  kEstado,    // a node's state, above its line
  kOptimo,    // a node's optimum, below it
  kEtiqueta,  // an arc's contribution
  kCabecera,  // "Etapa n", "Final"
};
struct FuenteRed {
  int pixeles = 0;
  bool negrita = false;
};
constexpr FuenteRed FuenteTextoRed(TextoRed texto) {
  switch (texto) {
    case TextoRed::kEstado:
      return {18, true};
    case TextoRed::kOptimo:
      return {15, false};
    case TextoRed::kEtiqueta:
      return {15, false};
    case TextoRed::kCabecera:
      return {16, true};
  }
  return {15, false};
}

struct TamanoTexto {
  double ancho = 0, alto = 0;
};
// The size of one line of text in its font: the advance and the line height.
using MedidaTextoRed = std::function<TamanoTexto(TextoRed, std::string_view)>;
// Characters (UTF-8 code points) times an average advance, in ems
// (`avanceNegrita` for a bold font); `alto` ems high. The defaults are
// DejaVu Sans's digits and the window's line height, so that a drawing of
// numbers comes out as the window lays it out.
MedidaTextoRed MedidaFijaRed(double avance = 0.636, double avanceNegrita = 0.696,
                             double alto = 1.2);

// What an element stands for, which sets its colour and stroke.
enum class RolRed {
  kOrdinario,  // an arc that is not optimal; a node's plain outline
  kOptimo,     // an optimal arc
  kPolitica,   // on an optimal policy from the start
  kElegida,    // on the policy chosen in the list
  kPendiente,  // an arc of a stage not yet computed (step by step)
  kSinSalida,  // a dead end, or an arc into one
};
// `calculada`: its stage is computed; `politicas`: the policies are traced;
// `elegida`: it is on the chosen policy. A node's stage not yet computed
// does not tell whether it is a dead end.
RolRed RolArcoRed(const ArcoRed& arco, bool calculada = true, bool politicas = true,
                  bool elegida = false);
RolRed RolNodoRed(const NodoRed& nodo, bool politicas = true, bool elegido = false,
                  bool calculado = true);

// A stroke's dashes, in drawing units from the start of the line: `guion`
// drawn, `hueco` left blank, over and over (butt ends). Solid when `guion`
// is 0.
struct PatronRed {
  double guion = 0, hueco = 0;
  bool Discontinuo() const { return guion > 0; }
  friend bool operator==(const PatronRed&, const PatronRed&) = default;
};
inline constexpr PatronRed kPatronRedPendiente{4.8, 2.4};
inline constexpr PatronRed kPatronRedPolitica{16, 6};
inline constexpr PatronRed kPatronRedSinSalida{3, 3};

struct TrazoRed {
  ColorRed color;
  double grosor = 1;
  PatronRed patron;
  double capa = 0;  // stacking: higher over lower
};
TrazoRed TrazoArcoRed(RolRed rol);
TrazoRed TrazoNodoRed(RolRed rol);
// The key of the drawing: a sample of each kind of line (or a state, when
// `nodo`) and what it stands for. Paper shows the first six; the window
// adds its own colours, which no export draws (`ventana`): the chosen
// policy and the highlighted arc. The dead ends' two (`sinSalida`) are
// shown only under a network that has one (Red::ConSinSalida).
struct EntradaClaveRed {
  TrazoRed trazo;
  bool nodo = false;
  TextoBilingue texto;
  bool sinSalida = false;
};
std::span<const EntradaClaveRed> ClaveDibujoRed(bool ventana = false);
// The stacking of what is not an arc.
inline constexpr double kCapaHaloRed = 3.5, kCapaResaltadoRed = 4, kCapaEtiquetaRed = 5,
                        kCapaEtiquetaResaltadaRed = 5.5, kCapaNodoRed = 6;

// The optimum a node shows once its stage is computed: f*, or a dash for a
// state without a feasible decision (the final states show their 0).
std::string TextoOptimoRed(const Red& red, const NodoRed& nodo);
// "Etapa n" for 1..N, "Final" for N + 1.
std::string TituloColumnaRed(const Red& red, int columna);

struct GeometriaNodo {
  PuntoRed centro;
  double ancho = 0, alto = kAltoNodoRed;
};
struct GeometriaArco {
  PuntoRed desde, hasta;  // on the outlines of its origin and its destination
  RectRed etiqueta;       // the label's card, text and padding
};
struct CabeceraRed {
  std::string texto;
  PuntoRed ancla;  // the middle of the text's top
};

struct GeometriaRed {
  std::vector<double> columnas;  // x of the centre of column n at [n - 1]
  std::vector<GeometriaNodo> nodos;
  std::vector<GeometriaArco> arcos;
  std::vector<CabeceraRed> cabeceras;
  double anchoMaximo = kAltoNodoRed;  // of the widest node
  RectRed marco;                      // all of it, margins included
};

// The geometry of a network; empty for an empty network.
GeometriaRed CalcularGeometriaRed(const Red& red, const MedidaTextoRed& medida);

// Where the ray from a node's centre towards `hacia` leaves its outline.
PuntoRed BordeNodoRed(PuntoRed centro, double ancho, PuntoRed hacia);

}  // namespace kavro
