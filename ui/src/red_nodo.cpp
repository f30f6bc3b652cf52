/*
 * Builds a node from child items placed around the parent's origin, so that moving the node moves
 * its line and texts too. The constructor places what stays fixed; FijarOptimo fills the lower
 * half later and may be called again.
 */
#include "red_nodo.h"

#include <QBrush>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

#include "red_estilo.h"

namespace kavro {
namespace {

QPainterPath Estadio(double w, double h) {
  QPainterPath forma;
  // A corner radius of half the height makes both ends semicircles when w is at least h.
  forma.addRoundedRect(-w / 2, -h / 2, w, h, h / 2, h / 2);
  return forma;
}

}  // namespace

VistaRed::FiguraNodo::FiguraNodo(size_t indice, const QString& estado, double ancho,
                                 const QFont& fuenteEstado, const QFont& fuenteOptimo)
    : QGraphicsPathItem(Estadio(ancho, kAltoNodo)) {
  const double w = ancho, h = kAltoNodo;
  setBrush(Qt::white);
  setZValue(kZNodo);
  Marcar(this, kRolNodo, indice);
  auto* divisoria = new QGraphicsLineItem(-w / 2 + 5, 0, w / 2 - 5, 0, this);
  divisoria->setPen(QPen(kColorArco, 1));
  // A hit test can meet a child before its parent, so the children carry the node's role and index
  // too.
  Marcar(divisoria, kRolNodo, indice);
  auto* textoEstado = new QGraphicsSimpleTextItem(estado, this);
  textoEstado->setFont(fuenteEstado);
  const QRectF e = textoEstado->boundingRect();
  textoEstado->setPos(-e.width() / 2, -h / 4 - e.height() / 2);
  Marcar(textoEstado, kRolNodo, indice);
  optimo_ = new QGraphicsSimpleTextItem(this);
  optimo_->setFont(fuenteOptimo);
  Marcar(optimo_, kRolNodo, indice);
}

void VistaRed::FiguraNodo::FijarOptimo(const QString& optimo, const QColor& color) {
  if (optimo_->text() != optimo) {
    optimo_->setText(optimo);
    const QRectF r = optimo_->boundingRect();
    // The position depends on the text's size, so it is worked out again only when the text
    // changes.
    optimo_->setPos(-r.width() / 2, kAltoNodo / 4 - r.height() / 2);
  }
  optimo_->setBrush(color);
}

}  // namespace kavro
