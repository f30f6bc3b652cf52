// The highlight of an arc of the network view.
#pragma once

#include <QGraphicsLineItem>

#include "ui/vista_red.h"

namespace kavro {

// A wide purple stroke along the arc under the mouse (kRolRaton) or the
// selected arc (kRolSeleccion), between the arcs and their labels; it takes
// no clicks, and is hidden until it is given an arc's line.
class VistaRed::HaloArco : public QGraphicsLineItem {
 public:
  enum { Type = UserType + 4 };

  // `opacidad`, 0 to 255, of the highlight's colour.
  HaloArco(Rol rol, int opacidad);

  int type() const override { return Type; }
};

}  // namespace kavro
