// The canvas of the network view: the QGraphicsView its drawing is shown in.
#pragma once

#include <QGraphicsView>
#include <QPoint>

#include "ui/vista_red.h"

class QEvent;
class QGraphicsScene;
class QMouseEvent;
class QResizeEvent;
class QShowEvent;

namespace kavro {

// The view of the scene: hover and click on arcs, and dragging to pan.
class VistaRed::Lienzo : public QGraphicsView {
 public:
  Lienzo(QGraphicsScene* escena, VistaRed* vista);

 protected:
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  bool viewportEvent(QEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  // The arc whose line or label is topmost at a point of the viewport; a
  // node over it hides it.
  int ArcoEn(QPoint punto) const;

  VistaRed* vista_;
  QPoint pulsado_, ultimo_;
  bool arrastrando_ = false;
};

}  // namespace kavro
