/*
 * Computes an arc's wide hit outline and bounds once, at construction; a later setLine would leave
 * both stale.
 */
#include "red_arco.h"

#include <QPainterPathStroker>

#include "red_estilo.h"

namespace kavro {

VistaRed::LineaArco::LineaArco(const QLineF& linea) : QGraphicsLineItem(linea) {
  QPainterPath camino(linea.p1());
  camino.lineTo(linea.p2());
  QPainterPathStroker trazo;
  trazo.setWidth(kAnchoToque);
  forma_ = trazo.createStroke(camino);
  limites_ = forma_.boundingRect();
}

}  // namespace kavro
