/*
 * Draws an arc's label as a rounded card behind its text, with one padded rectangle serving as
 * bounds, hit area and card.
 */
#include "red_etiqueta.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

namespace kavro {

void VistaRed::EtiquetaArco::FijarEstilo(const QColor& borde, const QColor& texto, bool resaltada) {
  // The text colour is kept only in the item's brush, so it is compared there; an unchanged style
  // costs no repaint.
  if (borde == borde_ && resaltada == resaltada_ && texto == brush().color()) return;
  borde_ = borde;
  resaltada_ = resaltada;
  setBrush(texto);
  update();
}

QRectF VistaRed::EtiquetaArco::boundingRect() const {
  return QGraphicsSimpleTextItem::boundingRect().adjusted(-kRellenoEtiqueta, -kRellenoEtiqueta,
                                                          kRellenoEtiqueta, kRellenoEtiqueta);
}

QPainterPath VistaRed::EtiquetaArco::shape() const {
  QPainterPath forma;
  forma.addRect(boundingRect());
  return forma;
}

void VistaRed::EtiquetaArco::paint(QPainter* pintor, const QStyleOptionGraphicsItem* opcion,
                                   QWidget* widget) {
  const double grosor = resaltada_ ? 2 : 1;
  pintor->setPen(QPen(resaltada_ ? kColorResalte : borde_, grosor));
  pintor->setBrush(resaltada_ ? QColor(0xF7, 0xE4, 0xEE) : QColor(Qt::white));
  // A pen is centred on its outline, so insetting by half its width, 1 for a 2 wide edge, keeps
  // the stroke inside boundingRect().
  const double m = grosor / 2;
  pintor->drawRoundedRect(boundingRect().adjusted(m, m, -m, -m), 3, 3);
  QGraphicsSimpleTextItem::paint(pintor, opcion, widget);
}

}  // namespace kavro
