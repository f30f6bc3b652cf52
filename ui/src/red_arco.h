// An arc of the network view: the line of one feasible decision.
#pragma once

#include <QGraphicsLineItem>
#include <QLineF>
#include <QPainterPath>
#include <QRectF>

#include "ui/vista_red.h"

namespace kavro {

// An arc's line, which reacts to the mouse across kAnchoToque however thin
// it is drawn (the widest pen is narrower).
class VistaRed::LineaArco : public QGraphicsLineItem {
 public:
  enum { Type = UserType + 2 };

  explicit LineaArco(const QLineF& linea);

  int type() const override { return Type; }
  QRectF boundingRect() const override { return limites_; }
  QPainterPath shape() const override { return forma_; }

 private:
  QPainterPath forma_;
  QRectF limites_;
};

}  // namespace kavro
