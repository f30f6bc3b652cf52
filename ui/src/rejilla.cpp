/*
 * Shows a store of texts as an editable table, with the store's row 0 and column 0 as headers.
 * What is typed goes from DelegadoCelda's editor through ModeloRejilla::setData to the writer
 * callback, and the dataChanged that follows makes MatrizRejilla fit the column. Keyboard moves
 * end in MatrizRejilla::Saltar, whether an editor is open or not. The grid needs FijarModelo
 * before it has cells, and Reiniciar when the store has changed other than through the model.
 */
#include "ui/rejilla.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <cmath>

#include "ui/texto.h"

namespace kavro {
namespace {

constexpr int kAnchoColumna = 50;
constexpr int kAltoFila = 24;
constexpr Qt::Alignment kAlineacion = Qt::AlignLeft | Qt::AlignVCenter;

// The dynamic property in which an editor keeps the text its cell had when editing began, for
// Escape to restore.
const char* const kTextoOriginal = "kavroTextoOriginal";

}  // namespace

ModeloRejilla::ModeloRejilla(const AlmacenRejilla& rejilla, Escritor escribir, QObject* padre)
    : QAbstractTableModel(padre), rejilla_(rejilla), escribir_(std::move(escribir)) {}

int ModeloRejilla::rowCount(const QModelIndex& padre) const {
  // The store's count includes the header row: 5 rows there are 4 here, and an empty store gives 0
  // rather than -1. A valid parent has no rows, since a table's cells have no children.
  return padre.isValid() ? 0 : std::max(rejilla_.NumFilas() - 1, 0);
}

int ModeloRejilla::columnCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : std::max(rejilla_.NumColumnas() - 1, 0);
}

QVariant ModeloRejilla::data(const QModelIndex& indice, int rol) const {
  if (!indice.isValid()) return {};
  if (rol == Qt::DisplayRole || rol == Qt::EditRole) {
    // The store is asked for the column first and counts from the headers, so the model's row 0,
    // column 2 is Celda(3, 1).
    return TextoQt(rejilla_.Celda(indice.column() + 1, indice.row() + 1));
  }
  if (rol == Qt::TextAlignmentRole) return static_cast<int>(kAlineacion);
  if (rol == Qt::BackgroundRole) {
    const QPoint celda(indice.column() + 1, indice.row() + 1);
    // A cell in both lists takes the highlight's colour. The points hold the store's column as x
    // and its row as y.
    if (resaltadas_.contains(celda)) return ColorResaltada();
    if (marcadas_.contains(celda)) return ColorMarcada();
  }
  return {};
}

QVariant ModeloRejilla::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
  if (rol == Qt::TextAlignmentRole) return static_cast<int>(kAlineacion);
  // The help callback gets the section in the model's numbering, from 0, and not the store's.
  if (rol == Qt::ToolTipRole && ayuda_) return ayuda_(orientacion, seccion);
  if (rol != Qt::DisplayRole) return {};
  return orientacion == Qt::Horizontal ? TextoCabecera(rejilla_.Celda(seccion + 1, 0))
                                       : TextoCabecera(rejilla_.Celda(0, seccion + 1));
}

Qt::ItemFlags ModeloRejilla::flags(const QModelIndex& indice) const {
  if (!indice.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool ModeloRejilla::setData(const QModelIndex& indice, const QVariant& valor, int rol) {
  if (!indice.isValid() || rol != Qt::EditRole) return false;
  const QByteArray texto = valor.toString().toUtf8();
  // The view points into the local `texto`, so it is valid only during this call; a writer that
  // keeps the text must copy it.
  escribir_(indice.column() + 1, indice.row() + 1,
            std::string_view(texto.constData(), static_cast<size_t>(texto.size())));
  // DisplayRole in this list is what makes the grid measure the column again (see FijarModelo).
  emit dataChanged(indice, indice, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

QString ModeloRejilla::Esquina() const { return TextoCabecera(rejilla_.Celda(0, 0)); }

void ModeloRejilla::Marcar(const QList<QPoint>& celdas) {
  if (celdas == marcadas_) return;
  marcadas_ = celdas;
  if (rowCount() > 0 && columnCount() > 0) {
    // The whole grid is announced because cells that lose the mark need repainting as much as
    // those that gain it. Naming BackgroundRole alone spares the grid from measuring its columns.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
  }
}

void ModeloRejilla::Resaltar(const QList<QPoint>& celdas) {
  if (celdas == resaltadas_) return;
  resaltadas_ = celdas;
  if (rowCount() > 0 && columnCount() > 0) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
  }
}

QColor ModeloRejilla::ColorMarcada() { return QColor(0xff, 0xd6, 0x8a); }
QColor ModeloRejilla::ColorResaltada() { return QColor(0xb8, 0xd4, 0xff); }

void ModeloRejilla::Reiniciar() {
  // The reset has no work between its two halves: the data lives in the store, and the views
  // simply read sizes and texts again.
  beginResetModel();
  endResetModel();
}

QWidget* DelegadoCelda::createEditor(QWidget* padre, const QStyleOptionViewItem&,
                                     const QModelIndex& indice) const {
  auto* editor = new QLineEdit(padre);
  editor->setFrame(false);
  editor->setMaxLength(kMaximoCaracteres);
  editor->setProperty(kTextoOriginal, indice.data(Qt::EditRole));
  // The guarded pointer and the persistent index let the slot below notice that the model or the
  // cell has gone while the editor is still open.
  QPointer<QAbstractItemModel> modelo = const_cast<QAbstractItemModel*>(indice.model());
  const QPersistentModelIndex celda(indice);
  // textEdited comes only from the user's edits and not from setText, so the correction inside the
  // slot does not call it again.
  connect(editor, &QLineEdit::textEdited, this,
          [this, editor, modelo, celda](const QString& texto) {
            const QString limpio = SinControlesQt(texto);
            if (limpio != texto) {
              // setText moves the cursor to the end, so its place is saved first and then limited
              // to the new length: 5 becomes 4 in a text cut to 4 characters.
              const int cursor = editor->cursorPosition();
              editor->setText(limpio);
              editor->setCursorPosition(std::min(cursor, static_cast<int>(limpio.size())));
            }
            if (!modelo || !celda.isValid()) return;
            // The text is stored at each edit, not when the editor closes, which is why Escape has
            // to write the old text back.
            modelo->setData(celda, limpio, Qt::EditRole);
          });
  return editor;
}

void DelegadoCelda::setEditorData(QWidget* editor, const QModelIndex& indice) const {
  auto* linea = qobject_cast<QLineEdit*>(editor);
  if (!linea) return;
  // The store already holds what the editor shows while the user types;
  // setting it again would move the cursor to the end.
  const QString texto = indice.data(Qt::EditRole).toString();
  if (linea->text() != texto) linea->setText(texto);
}

void DelegadoCelda::setModelData(QWidget* editor, QAbstractItemModel* modelo,
                                 const QModelIndex& indice) const {
  auto* linea = qobject_cast<QLineEdit*>(editor);
  if (!linea) return;
  const QString texto = SinControlesQt(linea->text());
  // Typing has usually stored this text already; skipping an equal one avoids a second write and
  // another dataChanged.
  if (indice.data(Qt::EditRole).toString() != texto) modelo->setData(indice, texto, Qt::EditRole);
}

bool DelegadoCelda::eventFilter(QObject* objeto, QEvent* evento) {
  auto* editor = qobject_cast<QLineEdit*>(objeto);
  if (editor && evento->type() == QEvent::KeyPress) {
    const auto* pulsacion = static_cast<QKeyEvent*>(evento);
    const int tecla = pulsacion->key();
    if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab || tecla == Qt::Key_Enter ||
        tecla == Qt::Key_Return) {
      // Committed, closed and moved now, not once the event loop comes
      // round (Qt's own Enter waits for it): the next key typed goes to the
      // next cell.
      const Salto salto =
          tecla == Qt::Key_Enter || tecla == Qt::Key_Return ? Salto::Abajo
          : tecla == Qt::Key_Backtab || pulsacion->modifiers().testFlag(Qt::ShiftModifier)
              ? Salto::Anterior
              : Salto::Siguiente;
      // The order matters: the text is committed while the editor is still there, the editor is
      // closed, and only then does the grid move. NoHint keeps the view from making a move of its
      // own, and returning true stops the key here.
      emit commitData(editor);
      emit closeEditor(editor, QAbstractItemDelegate::NoHint);
      emit Saltar(salto);
      return true;
    }
    if (tecla == Qt::Key_Escape) {
      // Escape gives the cell back the text it had when editing began.
      editor->setText(editor->property(kTextoOriginal).toString());
      // setText emits no textEdited, so the restored text reaches the store only through this
      // commit.
      emit commitData(editor);
      emit closeEditor(editor, QAbstractItemDelegate::NoHint);
      return true;
    }
  }
  return QStyledItemDelegate::eventFilter(objeto, evento);
}

MatrizRejilla::MatrizRejilla(QWidget* padre)
    : QTableView(padre), delegado_(new DelegadoCelda(this)) {
  setItemDelegate(delegado_);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  // Tab and Shift+Tab are focusNextPrevChild's; Ctrl+Tab still goes on to
  // the pages' tabs.
  setTabKeyNavigation(false);
  connect(delegado_, &DelegadoCelda::Saltar, this, &MatrizRejilla::Saltar);
  setShowGrid(true);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);  // a long text is cut at the cell's edge
  setCornerButtonEnabled(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);

  for (QHeaderView* cabecera : {horizontalHeader(), verticalHeader()}) {
    // With no minimum from the style, a small zoom can shrink the sections as far as AplicarZoom
    // asks.
    cabecera->setMinimumSectionSize(0);
    cabecera->setSectionResizeMode(QHeaderView::Fixed);
    cabecera->setSectionsMovable(false);
    cabecera->setSectionsClickable(false);
    cabecera->setHighlightSections(false);
    cabecera->setDefaultAlignment(kAlineacion);
  }
  horizontalHeader()->setDefaultSectionSize(kAnchoColumna);
  horizontalHeader()->setFixedHeight(kAltoFila);
  verticalHeader()->setDefaultSectionSize(kAltoFila);
  verticalHeader()->setFixedWidth(kAnchoColumna);

  // QTableView offers no accessor for its corner button, so it is looked up among the direct
  // children. The pointer may be null, and its uses allow for that.
  esquina_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  if (esquina_) esquina_->installEventFilter(this);
}

void MatrizRejilla::FijarModelo(ModeloRejilla* modelo) {
  modelo_ = modelo;
  setModel(modelo);
  connect(modelo, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& desde, const QModelIndex& hasta, const QList<int>& roles) {
            // An empty list of roles means that anything may have changed. A change of background
            // alone cannot alter a width, so it is passed over.
            if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole)) return;
            for (int c = desde.column(); c <= hasta.column(); ++c) AjustarColumna(c);
          });
  AjustarColumnas();
}

void MatrizRejilla::AjustarColumna(int columna) {
  // Never narrower than the design's width; wide enough for the header and
  // every cell, so that no number is cut at the cell's edge.
  const int ancho = std::max(
      {kAnchoColumna, sizeHintForColumn(columna), horizontalHeader()->sectionSizeHint(columna)});
  if (columnWidth(columna) != ancho) setColumnWidth(columna, ancho);
}

void MatrizRejilla::AjustarColumnas() {
  if (!modelo_) return;
  for (int c = 0; c < modelo_->columnCount(); ++c) AjustarColumna(c);
}

void MatrizRejilla::AplicarZoom(int porcentaje) {
  // The unzoomed size is read once, before the first zoom alters the font. Each zoom starts from
  // it, so going to 150 and back to 100 gathers no rounding error.
  if (pixelesBase_ == 0) pixelesBase_ = std::max(QFontInfo(font()).pixelSize(), 1);
  zoom_ = porcentaje;
  const auto escalar = [porcentaje](int medida) {
    // Rounds to the nearest pixel and never goes below 1: a row of 24 becomes 36 at 150 percent.
    return std::max(1, static_cast<int>(std::lround(medida * porcentaje / 100.0)));
  };
  QFont fuente = font();
  fuente.setPixelSize(escalar(pixelesBase_));
  setFont(fuente);
  horizontalHeader()->setFixedHeight(escalar(kAltoFila));
  verticalHeader()->setDefaultSectionSize(escalar(kAltoFila));
  verticalHeader()->setFixedWidth(escalar(kAnchoColumna));
  // Comes last, because the widths are measured with the font set above.
  AjustarColumnas();
}

void MatrizRejilla::MarcarCeldas(const QList<QPoint>& celdas) {
  if (modelo_) modelo_->Marcar(celdas);
}

void MatrizRejilla::ResaltarCeldas(const QList<QPoint>& celdas) {
  if (!modelo_) return;
  modelo_->Resaltar(celdas);
  if (celdas.isEmpty()) return;
  // The points use the store's numbering, column first, so (3, 2) is the model's row 1, column 2.
  // A point on a header gives an invalid index, and the grid does not scroll.
  const QModelIndex primera = modelo_->index(celdas.first().y() - 1, celdas.first().x() - 1);
  if (primera.isValid()) scrollTo(primera);
}

void MatrizRejilla::VaciarSeleccion() {
  if (!modelo_) return;
  for (const QModelIndex& celda : selectionModel()->selectedIndexes()) {
    // Cells that are already empty are skipped, so they cause no write and no dataChanged.
    if (!celda.data(Qt::EditRole).toString().isEmpty()) modelo_->setData(celda, QString());
  }
}

// Gives the rectangle around the selection as lines of fields parted by tabs, each line ending in
// a newline; a 2 x 2 block gives two lines of two fields. With nothing selected the text is empty.
QString MatrizRejilla::TextoSeleccion() const {
  const QModelIndexList celdas = selectionModel()->selectedIndexes();
  if (celdas.isEmpty()) return {};
  int f0 = celdas.first().row(), f1 = f0, c0 = celdas.first().column(), c1 = c0;
  for (const QModelIndex& i : celdas) {
    f0 = std::min(f0, i.row());
    f1 = std::max(f1, i.row());
    c0 = std::min(c0, i.column());
    c1 = std::max(c1, i.column());
  }
  QStringList filas;
  for (int f = f0; f <= f1; ++f) {
    QStringList campos;
    for (int c = c0; c <= c1; ++c) campos << modelo_->index(f, c).data(Qt::EditRole).toString();
    filas << campos.join(u'\t');
  }
  return filas.join(u'\n') + u'\n';
}

// Writes the fields from the current cell rightwards and downwards, one setData for each; what
// would fall beyond the last row or column is dropped.
void MatrizRejilla::Pegar(const QString& texto) {
  const QModelIndex inicio = currentIndex();
  if (!modelo_ || !inicio.isValid()) return;
  QStringList filas = texto.split(u'\n');
  // A final newline leaves an empty last piece, which would otherwise clear the cell under the
  // pasted block: "5\n7\n" splits into three pieces and two are kept.
  if (!filas.isEmpty() && filas.last().isEmpty()) filas.removeLast();
  for (int k = 0; k < filas.size(); ++k) {
    const int f = inicio.row() + k;
    if (f >= modelo_->rowCount()) break;
    QString fila = filas[k];
    // Text with CR LF line ends still has its CR after the split at LF; it must not end up in the
    // last cell.
    if (fila.endsWith(u'\r')) fila.chop(1);
    const QStringList campos = fila.split(u'\t');
    for (int j = 0; j < campos.size(); ++j) {
      const int c = inicio.column() + j;
      if (c >= modelo_->columnCount()) break;
      modelo_->setData(modelo_->index(f, c), campos[j]);
    }
  }
}

bool MatrizRejilla::event(QEvent* evento) {
  // Copy, paste and delete are the grid's own while no cell is being edited,
  // before the window's shortcuts for copying the report.
  if (evento->type() == QEvent::ShortcutOverride && state() != EditingState) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla == QKeySequence::Copy || tecla == QKeySequence::Paste ||
        tecla->key() == Qt::Key_Delete || tecla->key() == Qt::Key_Backspace) {
      // Accepting the override makes Qt deliver the key as an ordinary press, which keyPressEvent
      // handles, instead of triggering a shortcut.
      evento->accept();
      return true;
    }
  }
  return QTableView::event(evento);
}

void MatrizRejilla::keyPressEvent(QKeyEvent* evento) {
  // While a cell is being edited, these keys are left to the base class.
  if (state() != EditingState) {
    if (evento->key() == Qt::Key_Delete || evento->key() == Qt::Key_Backspace) {
      VaciarSeleccion();
      return;
    }
    if (evento == QKeySequence::Copy) {
      QApplication::clipboard()->setText(TextoSeleccion());
      return;
    }
    if (evento == QKeySequence::Paste) {
      Pegar(QApplication::clipboard()->text());
      return;
    }
    if (evento->key() == Qt::Key_Enter || evento->key() == Qt::Key_Return) {
      Saltar(Salto::Abajo);
      return;
    }
  }
  QTableView::keyPressEvent(evento);
}

// Replaces only the moves to the next and previous cell, which run on across rows. With 4 columns,
// next from row 1, column 3 is row 2, column 0, and previous from row 1, column 0 is row 0, column
// 3. At either end it returns the current cell, which Saltar relies on.
QModelIndex MatrizRejilla::moveCursor(CursorAction accion, Qt::KeyboardModifiers modificadores) {
  const QModelIndex actual = currentIndex();
  if (!modelo_ || !actual.isValid() || (accion != MoveNext && accion != MovePrevious)) {
    return QTableView::moveCursor(accion, modificadores);
  }
  const int columnas = modelo_->columnCount();
  int fila = actual.row(), columna = actual.column() + (accion == MoveNext ? 1 : -1);
  if (columna == columnas) {
    columna = 0;
    ++fila;
  } else if (columna < 0) {
    columna = columnas - 1;
    --fila;
  }
  // Qt's own would wrap round from the last cell to the first; Tab stops at
  // the grid's ends instead.
  if (fila < 0 || fila >= modelo_->rowCount()) return actual;
  return modelo_->index(fila, columna);
}

bool MatrizRejilla::focusNextPrevChild(bool siguiente) {
  // While a cell is current, the keys that would leave the grid move in it.
  if (!modelo_ || !currentIndex().isValid()) return QTableView::focusNextPrevChild(siguiente);
  Saltar(siguiente ? Salto::Siguiente : Salto::Anterior);
  // True tells Qt that the key has been dealt with, so the focus stays, even when the move had
  // nowhere to go.
  return true;
}

void MatrizRejilla::Saltar(Salto salto) {
  const CursorAction accion = salto == Salto::Siguiente  ? MoveNext
                              : salto == Salto::Anterior ? MovePrevious
                                                         : MoveDown;
  const QModelIndex actual = currentIndex();
  const QModelIndex destino = moveCursor(accion, Qt::NoModifier);
  // An unmoved cell alone does not prove the end was reached, so the position is checked too. Only
  // a forward move from the last cell emits Final; Shift+Tab on the first cell or Enter on the
  // last row just stays put.
  if (salto == Salto::Siguiente && destino == actual && modelo_ &&
      actual.row() == modelo_->rowCount() - 1 && actual.column() == modelo_->columnCount() - 1) {
    emit Final();
    return;
  }
  if (destino.isValid()) setCurrentIndex(destino);
}

// Reads the whole store again and keeps the user's place if it still exists.
void MatrizRejilla::Reiniciar() {
  if (!modelo_) return;
  const QModelIndex actual = currentIndex();
  // Saved as plain numbers because the reset invalidates the index. Without a current cell both
  // are -1, so none is chosen afterwards; the same happens when the grid has shrunk past the old
  // place.
  const int fila = actual.row(), columna = actual.column();
  modelo_->Reiniciar();
  if (fila >= 0 && fila < modelo_->rowCount() && columna >= 0 && columna < modelo_->columnCount()) {
    setCurrentIndex(modelo_->index(fila, columna));
  }
  AjustarColumnas();
  // The corner is painted by eventFilter and not by the model's views, so the reset does not
  // repaint it.
  if (esquina_) esquina_->update();
}

bool MatrizRejilla::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == esquina_ && evento->type() == QEvent::Paint) {
    // The corner is the fixed cell (0, 0) and shows its text.
    QStylePainter pintor(esquina_);
    QStyleOptionHeader opcion;
    opcion.initFrom(esquina_);
    // A fixed state and the active colours keep the corner's look the same whether or not the
    // window is active or the mouse is over it.
    opcion.state = QStyle::State_Enabled | QStyle::State_Raised;
    opcion.palette.setCurrentColorGroup(QPalette::Active);
    opcion.rect = esquina_->rect();
    opcion.position = QStyleOptionHeader::OnlyOneSection;
    opcion.text = modelo_ ? modelo_->Esquina() : QString();
    opcion.textAlignment = kAlineacion;
    pintor.drawControl(QStyle::CE_Header, opcion);
    // Stopping the event here keeps the button from painting itself over the text.
    return true;
  }
  return QTableView::eventFilter(objeto, evento);
}

}  // namespace kavro
