#include "ui/rejilla.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyleOptionHeader>
#include <QStylePainter>

#include "ui/texto.h"

namespace kavro {
namespace {

constexpr int kAnchoColumna = 50;
constexpr int kAltoFila = 24;
constexpr Qt::Alignment kAlineacion = Qt::AlignLeft | Qt::AlignVCenter;

const char* const kTextoOriginal = "kavroTextoOriginal";

}  // namespace

ModeloRejilla::ModeloRejilla(const AlmacenRejilla& rejilla, Escritor escribir, QObject* padre)
    : QAbstractTableModel(padre), rejilla_(rejilla), escribir_(std::move(escribir)) {}

int ModeloRejilla::rowCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : std::max(rejilla_.NumFilas() - 1, 0);
}

int ModeloRejilla::columnCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : std::max(rejilla_.NumColumnas() - 1, 0);
}

QVariant ModeloRejilla::data(const QModelIndex& indice, int rol) const {
  if (!indice.isValid()) return {};
  if (rol == Qt::DisplayRole || rol == Qt::EditRole) {
    return TextoQt(rejilla_.Celda(indice.column() + 1, indice.row() + 1));
  }
  if (rol == Qt::TextAlignmentRole) return static_cast<int>(kAlineacion);
  return {};
}

QVariant ModeloRejilla::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
  if (rol == Qt::TextAlignmentRole) return static_cast<int>(kAlineacion);
  if (rol != Qt::DisplayRole) return {};
  return orientacion == Qt::Horizontal ? TextoQt(rejilla_.Celda(seccion + 1, 0))
                                       : TextoQt(rejilla_.Celda(0, seccion + 1));
}

Qt::ItemFlags ModeloRejilla::flags(const QModelIndex& indice) const {
  if (!indice.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool ModeloRejilla::setData(const QModelIndex& indice, const QVariant& valor, int rol) {
  if (!indice.isValid() || rol != Qt::EditRole) return false;
  const QByteArray texto = valor.toString().toUtf8();
  escribir_(indice.column() + 1, indice.row() + 1,
            std::string_view(texto.constData(), static_cast<size_t>(texto.size())));
  emit dataChanged(indice, indice, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

QString ModeloRejilla::Esquina() const { return TextoQt(rejilla_.Celda(0, 0)); }

void ModeloRejilla::Reiniciar() {
  beginResetModel();
  endResetModel();
}

QWidget* DelegadoCelda::createEditor(QWidget* padre, const QStyleOptionViewItem&,
                                     const QModelIndex& indice) const {
  auto* editor = new QLineEdit(padre);
  editor->setFrame(false);
  editor->setProperty(kTextoOriginal, indice.data(Qt::EditRole));
  QPointer<QAbstractItemModel> modelo = const_cast<QAbstractItemModel*>(indice.model());
  const QPersistentModelIndex celda(indice);
  connect(editor, &QLineEdit::textEdited, this,
          [this, editor, modelo, celda](const QString& texto) {
            const QString limpio = SinSaltosQt(texto);
            if (limpio != texto) {
              const int cursor = editor->cursorPosition();
              editor->setText(limpio);
              editor->setCursorPosition(std::min(cursor, static_cast<int>(limpio.size())));
            }
            if (!modelo || !celda.isValid()) return;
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
  const QString texto = SinSaltosQt(linea->text());
  if (indice.data(Qt::EditRole).toString() != texto) modelo->setData(indice, texto, Qt::EditRole);
}

bool DelegadoCelda::eventFilter(QObject* objeto, QEvent* evento) {
  auto* editor = qobject_cast<QLineEdit*>(objeto);
  if (editor && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) {
      // The tab key leaves the grid, as it leaves any other control; it
      // never moves to another cell.
      QWidget* vista = editor->parentWidget() ? editor->parentWidget()->parentWidget() : nullptr;
      emit commitData(editor);
      emit closeEditor(editor, QAbstractItemDelegate::NoHint);
      if (vista) {
        QCoreApplication::postEvent(
            vista,
            new QKeyEvent(QEvent::KeyPress, tecla, static_cast<QKeyEvent*>(evento)->modifiers()));
      }
      return true;
    }
    if (tecla == Qt::Key_Escape) {
      // Escape gives the cell back the text it had when editing began.
      editor->setText(editor->property(kTextoOriginal).toString());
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
  setTabKeyNavigation(false);
  setShowGrid(true);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);  // a long text is cut at the cell's edge
  setCornerButtonEnabled(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);

  for (QHeaderView* cabecera : {horizontalHeader(), verticalHeader()}) {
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

  esquina_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  if (esquina_) esquina_->installEventFilter(this);
}

void MatrizRejilla::FijarModelo(ModeloRejilla* modelo) {
  modelo_ = modelo;
  setModel(modelo);
}

void MatrizRejilla::Reiniciar() {
  if (!modelo_) return;
  const QModelIndex actual = currentIndex();
  const int fila = actual.row(), columna = actual.column();
  modelo_->Reiniciar();
  if (fila >= 0 && fila < modelo_->rowCount() && columna >= 0 && columna < modelo_->columnCount()) {
    setCurrentIndex(modelo_->index(fila, columna));
  }
  if (esquina_) esquina_->update();
}

bool MatrizRejilla::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == esquina_ && evento->type() == QEvent::Paint) {
    // The corner is the fixed cell (0, 0) and shows its text.
    QStylePainter pintor(esquina_);
    QStyleOptionHeader opcion;
    opcion.initFrom(esquina_);
    opcion.state = QStyle::State_Enabled | QStyle::State_Raised;
    opcion.palette.setCurrentColorGroup(QPalette::Active);
    opcion.rect = esquina_->rect();
    opcion.position = QStyleOptionHeader::OnlyOneSection;
    opcion.text = modelo_ ? modelo_->Esquina() : QString();
    opcion.textAlignment = kAlineacion;
    pintor.drawControl(QStyle::CE_Header, opcion);
    return true;
  }
  return QTableView::eventFilter(objeto, evento);
}

}  // namespace kavro
