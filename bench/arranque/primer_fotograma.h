// The start-up benchmark's one measure, the same for KAVRO and for a bare
// Qt Widgets window: the process ends as soon as its window's first frame is
// painted and on the display server (the first expose of the window handled,
// then a round trip to the server), so that the time of the whole process,
// from launch, is the time to the first frame.
#pragma once

#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

namespace kavro::banco {

class PrimerFotograma : public QObject {
 public:
  explicit PrimerFotograma(QWindow* ventana) : QObject(ventana), ventana_(ventana) {
    ventana->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto == ventana_ && evento->type() == QEvent::Expose && ventana_->isExposed()) {
      // The expose is painted and flushed as it is handled; the timer comes
      // round right after it.
      QTimer::singleShot(0, [] {
        QGuiApplication::sync();
        std::_Exit(0);
      });
    }
    return QObject::eventFilter(objeto, evento);
  }

 private:
  QWindow* ventana_;
};

// Ends the process once `ventana`, just shown, has painted its first frame.
inline void SalirAlPrimerFotograma(QWidget& ventana) {
  new PrimerFotograma(ventana.windowHandle());
}

}  // namespace kavro::banco
