// The look of the network view's drawing, shared by the view and its items:
// the measures, the colours, the stacking and the fonts, and how an item is
// told apart (VistaRed::Rol).
#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <cstddef>

#include "ui/vista_red.h"

namespace kavro {

// The drawing in scene units, which are pixels when the fitted scale is 1.
inline constexpr double kAltoNodo = 50;
inline constexpr double kRellenoNodo = 10;  // between a node's text and its outline
inline constexpr double kSeparacionFilas = 78;
inline constexpr double kHuecoColumnas = 150;  // between the widest nodes of two columns
inline constexpr double kAltoCabecera = 50;    // from a heading's top to the first node's top
inline constexpr double kMargen = 24;
inline constexpr double kRellenoEtiqueta = 2;
// An arc reacts to the mouse this far across, whatever its width.
inline constexpr double kAnchoToque = 12;
inline constexpr double kAnchoHalo = 16;

// Colours that stay apart on a projector and for colour-blind readers
// (Okabe and Ito's palette), and greys for what is not optimal.
inline constexpr QColor kColorPolitica(0x00, 0x72, 0xB2);  // blue
inline constexpr QColor kColorElegida(0xE6, 0x9F, 0x00);   // orange
inline constexpr QColor kColorResalte(0xCC, 0x79, 0xA7);   // reddish purple
inline constexpr QColor kColorOptimo(0x30, 0x30, 0x30);
inline constexpr QColor kColorArco(0xA0, 0xA0, 0xA0);
inline constexpr QColor kColorPendiente(0xD4, 0xD4, 0xD4);
inline constexpr QColor kColorTextoPendiente(0x9A, 0x9A, 0x9A);
inline constexpr QColor kColorContorno(0x50, 0x50, 0x50);

// The stacking of the drawing: plain arcs under optimal ones under the
// policies, the highlight over them all, then labels and nodes.
inline constexpr double kZArco = 0, kZOptimo = 1, kZPolitica = 2, kZElegida = 3, kZHalo = 3.5,
                        kZResaltado = 4, kZEtiqueta = 5, kZEtiquetaResaltada = 5.5, kZNodo = 6;

inline QFont Fuente(int pixeles, bool negrita = false) {
  QFont fuente;
  fuente.setFamilies({QStringLiteral("DejaVu Sans"), fuente.family()});
  fuente.setPixelSize(pixeles);
  fuente.setBold(negrita);
  return fuente;
}

inline void Marcar(QGraphicsItem* item, VistaRed::Rol rol, size_t indice) {
  item->setData(VistaRed::kClaveRol, rol);
  item->setData(VistaRed::kClaveIndice, static_cast<int>(indice));
}

}  // namespace kavro
