// The key under the network view: what its colours and lines stand for.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QWidget>
#include <vector>

#include "engine/geometria_red.h"
#include "engine/idioma.h"
#include "ui/vista_red.h"

namespace kavro {

// A sample and a text per entry of the drawing's key (ClaveDibujoRed, the
// HTML export's entries and the window's own two), three to a row, in the
// window's language. It stays the same size whatever the drawing's zoom, so
// that it can be read from the back of the room.
class VistaRed::Leyenda : public QWidget {
  Q_OBJECT
 public:
  explicit Leyenda(QWidget* padre = nullptr);

  // Shows the dead ends' entries, for a network that has one, or leaves
  // them out (the entries are made the first time).
  void FijarSinSalida(bool sinSalida);

 private:
  void Construir();

  struct Entrada {
    QWidget* par;
    bool sinSalida;
  };
  std::vector<Entrada> entradas_;
  bool sinSalida_ = true;
};

// The sample of a key's entry drawn into `caja`: a line across it, or a
// state. The window's key and the printed one draw the same.
void PintarMuestraClave(QPainter& pintor, const QRectF& caja, const EntradaClaveRed& entrada,
                        Idioma idioma);

}  // namespace kavro
