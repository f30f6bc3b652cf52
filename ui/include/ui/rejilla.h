// The grid of a problem page: a table view over the page's cell store.
//
// The store is the only copy of the texts: the model reads every cell from
// it, and every keystroke in a cell editor is written back at once. Row 0 and
// column 0 of the store are the fixed header row and column, shown by the
// view's headers (translated, as every fixed text of the window); the corner
// shows cell (0, 0). Columns widen to show their longest text. Besides typing,
// the selected cells can be emptied (Delete, Backspace), copied and pasted as
// tab-separated text, as in a spreadsheet.
//
// The keys move as a spreadsheet's do, so that a problem is typed without
// the mouse: Tab goes to the next cell in reading order (Shift+Tab back), from
// a row's end to the next row's first cell; from the last cell it asks to go
// on past the grid (Final), and otherwise stays at the grid's ends instead
// of leaving it; Enter goes one row down. Both commit the cell being
// edited first, and move before the next key is read, so no keystroke lands
// in the wrong cell.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QPoint>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>
#include <string_view>

#include "workspace/rejilla_pagina.h"

class QAbstractButton;

namespace kavro {

class ModeloRejilla : public QAbstractTableModel {
  Q_OBJECT
 public:
  // Writes one cell of the store, addressed as the store addresses it.
  using Escritor = std::function<void(int columna, int fila, std::string_view texto)>;

  ModeloRejilla(const AlmacenRejilla& rejilla, Escritor escribir, QObject* padre = nullptr);

  int rowCount(const QModelIndex& padre = {}) const override;
  int columnCount(const QModelIndex& padre = {}) const override;
  QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
  QVariant headerData(int seccion, Qt::Orientation orientacion,
                      int rol = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;
  bool setData(const QModelIndex& indice, const QVariant& valor, int rol = Qt::EditRole) override;

  QString Esquina() const;
  // The cells shown tinted, as (column, row) of the store.
  void Marcar(const QList<QPoint>& celdas);
  // The cells an entry of the solve was computed from, tinted apart from the
  // marked ones, as (column, row) of the store.
  void Resaltar(const QList<QPoint>& celdas);
  const QList<QPoint>& Resaltadas() const { return resaltadas_; }
  static QColor ColorMarcada();
  static QColor ColorResaltada();
  // The store changed as a whole (size, headers, every cell).
  void Reiniciar();
  // What a header's tooltip says about its column or row (section from 0).
  using Ayuda = std::function<QString(Qt::Orientation orientacion, int seccion)>;
  void FijarAyuda(Ayuda ayuda) { ayuda_ = std::move(ayuda); }

 private:
  const AlmacenRejilla& rejilla_;
  Escritor escribir_;
  QList<QPoint> marcadas_;
  QList<QPoint> resaltadas_;
  Ayuda ayuda_;
};

// Where a key that closes the cell editor moves the current cell: Tab,
// Shift+Tab, Enter.
enum class Salto { Siguiente, Anterior, Abajo };

// The in-place cell editor: writes through on every change, turns line
// breaks into blanks; Tab, Shift+Tab and Enter close it and ask the grid to
// move (Saltar).
class DelegadoCelda : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion,
                        const QModelIndex& indice) const override;
  void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* modelo,
                    const QModelIndex& indice) const override;

 signals:
  // The editor was closed by a key that moves the current cell.
  void Saltar(kavro::Salto salto);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};

class MatrizRejilla : public QTableView {
  Q_OBJECT
 public:
  explicit MatrizRejilla(QWidget* padre = nullptr);

  void FijarModelo(ModeloRejilla* modelo);
  ModeloRejilla* Modelo() const { return modelo_; }
  // Shows the store again after a change of size or of many cells, keeping
  // the current cell where it still exists.
  void Reiniciar();

  // Marks cells (shown tinted), e.g. those that keep the page from being
  // solved; data cells by the store's column and row.
  void MarcarCeldas(const QList<QPoint>& celdas);
  // Tints the cells an entry of the solve was computed from (and brings the
  // first into view); an empty list untints them.
  void ResaltarCeldas(const QList<QPoint>& celdas);

  // The selected cells: emptied, or as tab-separated rows; pasting writes
  // tab-separated rows from the current cell on, within the grid.
  void VaciarSeleccion();
  QString TextoSeleccion() const;
  void Pegar(const QString& texto);

  // The font, the rows' height and the headers at `porcentaje` of the
  // design's (ControlZoom); columns widen again to their texts.
  void AplicarZoom(int porcentaje);
  int Zoom() const { return zoom_; }

 signals:
  // Tab in the last cell: the window takes the keyboard on to what comes
  // after the grid.
  void Final();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  bool event(QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  // Tab and Shift+Tab in reading order, stopping at the grid's ends.
  QModelIndex moveCursor(CursorAction accion, Qt::KeyboardModifiers modificadores) override;
  bool focusNextPrevChild(bool siguiente) override;

 private:
  void Saltar(Salto salto);

  ModeloRejilla* modelo_ = nullptr;
  DelegadoCelda* delegado_;
  QAbstractButton* esquina_ = nullptr;
  int zoom_ = 100;
  int pixelesBase_ = 0;  // the font's size at 100 %, taken at the first zoom

  void AjustarColumna(int columna);
  void AjustarColumnas();
};

}  // namespace kavro
