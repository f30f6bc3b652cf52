/*
 * Styles the highlight line once, at construction, with the palette's highlight colour at the
 * caller's opacity, and leaves it hidden.
 */
#include "red_halo.h"

#include <QColor>
#include <QPen>

#include "red_estilo.h"

namespace kavro {

VistaRed::HaloArco::HaloArco(Rol rol, int opacidad) {
  setPen(QPen(QColor(kColorResalte.red(), kColorResalte.green(), kColorResalte.blue(), opacidad),
              kAnchoHalo, Qt::SolidLine, Qt::RoundCap));
  Marcar(this, rol, 0);
  setZValue(kZHalo);
  setAcceptedMouseButtons(Qt::NoButton);
  hide();
}

}  // namespace kavro
