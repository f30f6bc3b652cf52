// The look of the network view's drawing, shared by the view and its items:
// the measures, the colours, the stacking and the fonts, and how an item is
// told apart (VistaRed::Rol).
#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QPen>
#include <cstddef>

#include "engine/geometria_red.h"
#include "ui/vista_red.h"

namespace kavro {

// The drawing in scene units, which are pixels when the fitted scale is 1:
// the network's geometry (engine/geometria_red.h), shared with the SVG export.
inline constexpr double kAltoNodo = kAltoNodoRed;
inline constexpr double kRellenoEtiqueta = kRellenoEtiquetaRed;
// An arc reacts to the mouse this far across, whatever its width.
inline constexpr double kAnchoToque = 12;
inline constexpr double kAnchoHalo = 16;

// The network's palette (engine/geometria_red.h).
constexpr QColor ColorQt(ColorRed c) { return QColor(c.r, c.g, c.b); }
inline constexpr QColor kColorPolitica = ColorQt(kColorRedPolitica);  // blue
inline constexpr QColor kColorElegida = ColorQt(kColorRedElegida);    // orange
inline constexpr QColor kColorResalte = ColorQt(kColorRedResalte);    // reddish purple
inline constexpr QColor kColorOptimo = ColorQt(kColorRedOptimo);
inline constexpr QColor kColorArco = ColorQt(kColorRedArco);
inline constexpr QColor kColorPendiente = ColorQt(kColorRedPendiente);
inline constexpr QColor kColorTextoPendiente = ColorQt(kColorRedTextoPendiente);
inline constexpr QColor kColorContorno = ColorQt(kColorRedContorno);

// A stroke of the palette as a pen: butt ends, so that its dashes are as
// long as the SVG export's, which Qt counts in widths of the pen.
inline QPen PlumaQt(const TrazoRed& trazo) {
  QPen pluma(ColorQt(trazo.color), trazo.grosor);
  pluma.setCapStyle(Qt::FlatCap);
  if (trazo.patron.Discontinuo()) {
    pluma.setDashPattern({trazo.patron.guion / trazo.grosor, trazo.patron.hueco / trazo.grosor});
  }
  return pluma;
}

// The stacking of the drawing: plain arcs under optimal ones under the
// policies, the highlight over them all, then labels and nodes.
inline constexpr double kZHalo = kCapaHaloRed, kZResaltado = kCapaResaltadoRed,
                        kZEtiqueta = kCapaEtiquetaRed,
                        kZEtiquetaResaltada = kCapaEtiquetaResaltadaRed, kZNodo = kCapaNodoRed;

inline QFont Fuente(int pixeles, bool negrita = false) {
  QFont fuente;
  fuente.setFamilies({QStringLiteral("DejaVu Sans"), fuente.family()});
  fuente.setPixelSize(pixeles);
  fuente.setBold(negrita);
  return fuente;
}

inline QFont Fuente(TextoRed texto) {
  const FuenteRed f = FuenteTextoRed(texto);
  return Fuente(f.pixeles, f.negrita);
}

inline void Marcar(QGraphicsItem* item, VistaRed::Rol rol, size_t indice) {
  item->setData(VistaRed::kClaveRol, rol);
  item->setData(VistaRed::kClaveIndice, static_cast<int>(indice));
}

}  // namespace kavro
