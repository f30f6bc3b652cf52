// A node of the network view: one state, its value and its optimum.
#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsPathItem>
#include <QString>
#include <cstddef>

#include "ui/vista_red.h"

class QGraphicsSimpleTextItem;

namespace kavro {

// A state drawn as a stadium `ancho` wide and kAltoNodo high around the
// origin, split across by a thin line, its value above and its optimum
// below. The outline, the line and both texts are marked as the node
// `indice`; the optimum is empty until FijarOptimo.
class VistaRed::FiguraNodo : public QGraphicsPathItem {
 public:
  enum { Type = UserType + 1 };

  FiguraNodo(size_t indice, const QString& estado, double ancho, const QFont& fuenteEstado,
             const QFont& fuenteOptimo);

  int type() const override { return Type; }

  // Shows `optimo` under the state, centred, in `color`.
  void FijarOptimo(const QString& optimo, const QColor& color);

 private:
  QGraphicsSimpleTextItem* optimo_;
};

}  // namespace kavro
