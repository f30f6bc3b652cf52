// What the window says about the model of a page, for a student who reads
// the grid and the tables: each data column's meaning (the grid headers'
// tooltips, and the stage tables' labels') and the whole model (the "Modelo del problema" window:
// data, objective, stages, states, decisions, recurrence, transition, boundary and the tables'
// letters). Everything is read from the kind's own model (Problema::Modelo, the handouts' text) and
// the shared legend; only the headings are the window's, translated as its other texts.
#pragma once

#include <QDialog>
#include <QString>

#include "engine/modelo.h"

class QTextBrowser;

namespace kavro {

class ControlZoom;

// The tooltip of a grid header: section `seccion` (from 0) of the data
// columns (Qt::Horizontal) or rows (Qt::Vertical), whose header shows
// `cabecera`. Empty when the model says nothing about it.
QString AyudaCabecera(const TextoModelo& modelo, Qt::Orientation orientacion, int seccion,
                      const QString& cabecera);

// The tooltip of a stage table's label ("e₃", "f*₄", "c₃", "f₃", "x*₃"):
// what its letter stands for, from the shared legend. Empty for any other
// text.
QString AyudaRotulo(const QString& rotulo, Idioma idioma);

// The model as a small HTML page, headed by its title.
QString ModeloHtml(const TextoModelo& modelo, Idioma idioma);

// "Ayuda › Modelo del problema": the model of the page in front, kept up to
// date while it is open. Its text zooms as the report views do
// (Ctrl+wheel, Ctrl+plus, Ctrl+minus; remembered as "zoom/modelo").
class DialogoModelo : public QDialog {
  Q_OBJECT
 public:
  explicit DialogoModelo(QWidget* padre = nullptr);

  void Mostrar(const TextoModelo& modelo, Idioma idioma);
  QTextBrowser* Texto() const { return texto_; }
  ControlZoom* Zoom() const { return zoom_; }

 private:
  QTextBrowser* texto_;
  ControlZoom* zoom_;
};

}  // namespace kavro
