// The label of an arc of the network view: its contribution.
#pragma once

#include <QColor>
#include <QGraphicsSimpleTextItem>
#include <QPainterPath>
#include <QRectF>

#include "red_estilo.h"
#include "ui/vista_red.h"

class QPainter;
class QStyleOptionGraphicsItem;
class QWidget;

namespace kavro {

// A contribution on a white card, so that the arcs it lies on do not strike
// through it; the card's edge takes its arc's colour.
class VistaRed::EtiquetaArco : public QGraphicsSimpleTextItem {
 public:
  enum { Type = UserType + 3 };

  using QGraphicsSimpleTextItem::QGraphicsSimpleTextItem;

  void FijarEstilo(const QColor& borde, const QColor& texto, bool resaltada);
  bool Resaltada() const { return resaltada_; }

  int type() const override { return Type; }
  QRectF boundingRect() const override;
  QPainterPath shape() const override;
  void paint(QPainter* pintor, const QStyleOptionGraphicsItem* opcion, QWidget* widget) override;

 private:
  QColor borde_ = kColorArco;
  bool resaltada_ = false;
};

}  // namespace kavro
