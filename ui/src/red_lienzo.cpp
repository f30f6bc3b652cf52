/*
 * Turns mouse input on the network drawing into calls on its VistaRed: moving without the left
 * button reports the arc under the pointer, a left click reports the arc it ends on, and a left
 * drag scrolls. Press, move and release share pulsado_, ultimo_ and arrastrando_, which tell a
 * click from a drag. Being resized or shown calls the view's Ajustar.
 */
#include "red_lienzo.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsItem>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace kavro {

VistaRed::Lienzo::Lienzo(QGraphicsScene* escena, VistaRed* vista)
    : QGraphicsView(escena, vista), vista_(vista) {
  setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  // Zooming keeps the point under the mouse in place (the view's centre
  // when the mouse is elsewhere).
  setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
  // A hover repaints one arc and its halo: only the rectangles that
  // changed are drawn again.
  setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
  setBackgroundBrush(Qt::white);
  setFocusPolicy(Qt::StrongFocus);
  setAlignment(Qt::AlignCenter);
  // Without tracking, moves arrive only while a button is held, and hovering would go unnoticed.
  viewport()->setMouseTracking(true);
}

void VistaRed::Lienzo::mousePressEvent(QMouseEvent* evento) {
  pulsado_ = ultimo_ = evento->position().toPoint();
  arrastrando_ = false;
  QGraphicsView::mousePressEvent(evento);
}

void VistaRed::Lienzo::mouseMoveEvent(QMouseEvent* evento) {
  QGraphicsView::mouseMoveEvent(evento);
  const QPoint punto = evento->position().toPoint();
  if (evento->buttons() & Qt::LeftButton) {
    // Measured from the press. Once passed, the flag holds until the release, so coming back to
    // the start still does not count as a click.
    if ((punto - pulsado_).manhattanLength() >= QApplication::startDragDistance()) {
      arrastrando_ = true;
    }
    if (arrastrando_) {
      vista_->alInicio_ = false;
      const QPoint d = punto - ultimo_;
      // The bars move against the pointer: 10 pixels to the right lower the value by 10, so the
      // drawing follows the hand.
      horizontalScrollBar()->setValue(horizontalScrollBar()->value() - d.x());
      verticalScrollBar()->setValue(verticalScrollBar()->value() - d.y());
    }
    ultimo_ = punto;
    return;
  }
  vista_->PasarRaton(ArcoEn(punto));
}

void VistaRed::Lienzo::mouseReleaseEvent(QMouseEvent* evento) {
  QGraphicsView::mouseReleaseEvent(evento);
  if (evento->button() == Qt::LeftButton && !arrastrando_) {
    vista_->Pulsar(ArcoEn(evento->position().toPoint()));
  }
  arrastrando_ = false;
}

bool VistaRed::Lienzo::viewportEvent(QEvent* evento) {
  if (evento->type() == QEvent::Leave) vista_->PasarRaton(kNinguno);
  return QGraphicsView::viewportEvent(evento);
}

void VistaRed::Lienzo::resizeEvent(QResizeEvent* evento) {
  QGraphicsView::resizeEvent(evento);
  vista_->Ajustar();
}

void VistaRed::Lienzo::showEvent(QShowEvent* evento) {
  QGraphicsView::showEvent(evento);
  vista_->Ajustar();
}

int VistaRed::Lienzo::ArcoEn(QPoint punto) const {
  // items() lists the topmost item first, so the first arc, label or node decides; other roles,
  // such as the halo's, are looked through.
  for (const QGraphicsItem* item : items(punto)) {
    switch (item->data(kClaveRol).toInt()) {
      case kRolArco:
      case kRolEtiqueta:
        return item->data(kClaveIndice).toInt();
      case kRolNodo:
        return kNinguno;
      default:
        break;
    }
  }
  return kNinguno;
}

}  // namespace kavro
