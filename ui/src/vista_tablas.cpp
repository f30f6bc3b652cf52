/*
 * Shows staged decision tables in a grid, with a line of text below that explains the chosen cell.
 * The grid sizes, merges and paints its cells from what the model describes, and keeps a stage's
 * headings over the top while its rows scroll by. Each change of current cell ends in Elegida,
 * which writes the line, marks the cells used and tells the rest of the window. With a practice
 * set, the cells take typed answers and the line gives verdicts and hints. Selections made by code
 * raise sincronizando_ first, so that the entry and policy signals are not sent back to whoever
 * asked.
 */
#include "ui/vista_tablas.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/derivacion.h"
#include "engine/modelo.h"
#include "ui/ayuda_modelo.h"
#include "ui/texto.h"
#include "ui/zoom.h"

namespace kavro {
namespace {

// The tables' font at 100 %: larger than the window's, to be read from the
// back of a classroom.
constexpr int kPixelesFuente = 14;
constexpr int kRelleno = 6;   // text to the cell's edge, each side
constexpr int kAireFila = 8;  // a row's height beyond the font's
// The thin border of a cell, and below it the darker colour of the heavier divisions and of the
// line under the fixed headings.
const QColor kLinea(0x9a, 0xa4, 0xb1);
const QColor kCorte(0x4a, 0x55, 0x68);

// Rounds to the nearest pixel and never falls below 1: 6 at 125 % is 7.5 and gives 8, while 6 at 5
// % is 0.3 and still gives 1.
int Escalar(int medida, int porcentaje) {
  return std::max(1, static_cast<int>(std::lround(medida * porcentaje / 100.0)));
}

// The size is set in pixels, not points, so it follows the zoom alone: 14 at 150 % gives 21.
QFont FuenteTablas(int porcentaje) {
  QFont fuente;
  fuente.setFamilies({QStringLiteral("DejaVu Sans")});
  fuente.setPixelSize(Escalar(kPixelesFuente, porcentaje));
  return fuente;
}

// The three heading rows of a stage (title, decisions, labels) as
// TablaEtapas draws them over the top of its rows.
constexpr int kFilasCabecera = 3;

// A bare widget that hands its painting to a callback. The table uses it as a child of its
// viewport, so it shares the viewport's coordinates and stays put while the rows scroll.
class Fija : public QWidget {
 public:
  Fija(QWidget* padre, std::function<void(QPainter&)> pintar)
      : QWidget(padre), pintar_(std::move(pintar)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter pintor(this);
    pintar_(pintor);
  }

 private:
  std::function<void(QPainter&)> pintar_;
};

}  // namespace

// Paints a cell in layers: background, veil of the selection, text, borders, and last the
// selection's frame, so that no border crosses it. The index must belong to a ModeloTablas, since
// the cast is not checked. TablaEtapas also calls this directly to draw its fixed headings, so it
// must depend on nothing but the option and the index.
void DelegadoTablas::paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
                           const QModelIndex& indice) const {
  const auto* modelo = static_cast<const ModeloTablas*>(indice.model());
  const ModeloTablas::Aspecto a = modelo->Describir(indice.row(), indice.column());
  const QRect r = opcion.rect;
  pintor->save();
  // The cell's own background covers what the style draws under a selected
  // cell: the selection is a veil and a frame over the tint.
  const QColor fondo = ModeloTablas::ColorFondo(a.fondo);
  // The blank between the tables is no cell (not enabled), but looks as the
  // view's background does.
  pintor->fillRect(
      r, fondo.isValid() ? fondo : opcion.palette.color(QPalette::Normal, QPalette::Base));
  const bool elegida = opcion.state & QStyle::State_Selected;
  const QColor realce = opcion.palette.color(QPalette::Highlight);
  if (elegida) {
    QColor velo = realce;
    velo.setAlpha(70);
    pintor->fillRect(r, velo);
  }
  if (!a.texto.isEmpty()) {
    QFont fuente = opcion.font;
    fuente.setBold(a.negrita);
    pintor->setFont(fuente);
    pintor->setPen(a.gris ? QColor(0x80, 0x80, 0x80) : opcion.palette.color(QPalette::Text));
    const Qt::Alignment alineacion =
        a.izquierda ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    pintor->drawText(r.adjusted(relleno_, 0, -relleno_, 0), static_cast<int>(alineacion), a.texto);
  }
  // A cell draws its right and bottom edges and leaves the other two to its neighbours, so a
  // shared edge is one pixel wide. Cells with nothing of the table above or to the left ask for
  // those edges through their own flags.
  if (a.enTabla) {
    pintor->setPen(kLinea);
    pintor->drawLine(r.topRight(), r.bottomRight());
    pintor->drawLine(r.bottomLeft(), r.bottomRight());
    if (a.arriba) pintor->drawLine(r.topLeft(), r.topRight());
    if (a.izquierdaBorde) pintor->drawLine(r.topLeft(), r.bottomLeft());
    // Drawn over the thin right edge and the pixel column before it, which makes a line two pixels
    // wide inside the cell.
    if (a.corte) {
      pintor->setPen(kCorte);
      pintor->drawLine(r.topRight(), r.bottomRight());
      pintor->drawLine(r.topRight() - QPoint(1, 0), r.bottomRight() - QPoint(1, 0));
    }
  }
  // The pen is two pixels wide and centred on the rectangle, so the inset of one keeps the frame
  // within the cell, where the neighbours' painting cannot cut it.
  if (elegida) {
    pintor->setPen(QPen(realce, 2));
    pintor->setBrush(Qt::NoBrush);
    pintor->drawRect(r.adjusted(1, 1, -1, -1));
  }
  pintor->restore();
}

// The model must be set before the first AplicarZoom at the end, which measures columns and rows
// from it. The fixed headings start hidden, and ActualizarCabeceraFija decides when they show.
TablaEtapas::TablaEtapas(ModeloTablas* modelo, QWidget* padre)
    : QTableView(padre),
      modelo_(modelo),
      delegado_(new DelegadoTablas(this)),
      fija_(new Fija(viewport(), [this](QPainter& pintor) { PintarCabeceraFija(pintor); })) {
  fija_->setObjectName(QStringLiteral("CabeceraFija"));
  fija_->hide();
  setModel(modelo_);
  setItemDelegate(delegado_);
  setShowGrid(false);
  setWordWrap(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab then moves the focus on to the next widget instead of walking through the cells.
  setTabKeyNavigation(false);
  setCornerButtonEnabled(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Whole rows: the headings kept over the top cover rows exactly, and no
  // strip of a row half scrolled away shows under them.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // Rows of one height and columns sized from the model's measures: nothing
  // is ever measured row by row.
  for (QHeaderView* cabecera : {horizontalHeader(), verticalHeader()}) {
    // Without this the style's own minimum would stop rows and columns from shrinking at a small
    // zoom.
    cabecera->setMinimumSectionSize(0);
    cabecera->setSectionResizeMode(QHeaderView::Fixed);
    cabecera->setHighlightSections(false);
    cabecera->hide();
  }
  viewport()->setBackgroundRole(QPalette::Base);
  // Connected after setModel, so the view and its headers have already taken in the reset when the
  // columns are measured again.
  connect(modelo_, &QAbstractItemModel::modelReset, this, [this] {
    // The merged cells belong to the rows as they were.
    clearSpans();
    // Must be emptied along with the spans: if the new rows gave the same list, ActualizarTramos
    // would take it as already applied and leave the cells unmerged.
    tramos_.clear();
    AjustarColumnas();
    ActualizarTramos();
    ActualizarCabeceraFija();
  });
  AplicarZoom(100);
}

// Width of a column for that many digits, with padding on both sides and two pixels to spare. If a
// zero is 9 pixels wide, 5 characters at 100 % take 45 + 12 + 2 = 59.
int TablaEtapas::Pixeles(int caracteres) const {
  const QFontMetrics medidas(font());
  return caracteres * medidas.horizontalAdvance(QLatin1Char('0')) + 2 * Escalar(kRelleno, zoom_) +
         2;
}

// The zoom and the font come first because Pixeles reads both, and the row height before the spans
// and headings, which are worked out from the rows in view.
void TablaEtapas::AplicarZoom(int porcentaje) {
  zoom_ = porcentaje;
  const QFont fuente = FuenteTablas(porcentaje);
  setFont(fuente);
  modelo_->FijarFuente(fuente);
  delegado_->FijarRelleno(Escalar(kRelleno, porcentaje));
  verticalHeader()->setDefaultSectionSize(QFontMetrics(fuente).height() +
                                          Escalar(kAireFila, porcentaje));
  AjustarColumnas();
  // The scroll bars' ranges follow the new sizes now, not at the next
  // layout, so that an entry can be brought into view at once.
  updateGeometries();
  ActualizarTramos();
  ActualizarCabeceraFija();
  viewport()->update();
}

// Gives the columns the common width, then widens the ones the model lists as special. Those are
// remembered in ensanchadas_, so that the next call can undo them.
void TablaEtapas::AjustarColumnas() {
  QHeaderView* cabecera = horizontalHeader();
  const int grupo = Pixeles(modelo_->AnchoGrupo());
  // Columns widened for an earlier layout go back to the common width first;
  // a reset keeps the sizes of the columns that remain.
  for (int columna : ensanchadas_) {
    // After a reset the table may have fewer columns than when this one was widened.
    if (columna < cabecera->count())
      cabecera->resizeSection(columna, cabecera->defaultSectionSize());
  }
  ensanchadas_.clear();
  cabecera->setDefaultSectionSize(grupo);
  for (const auto& [columna, caracteres] : modelo_->Especiales()) {
    if (columna >= cabecera->count()) continue;
    cabecera->resizeSection(columna, Pixeles(caracteres));
    ensanchadas_.push_back(columna);
  }
}

// Merges only the cells in view and works them out again after each scroll, resize, zoom or reset,
// so the number of spans stays small however long the table is.
void TablaEtapas::ActualizarTramos() {
  const int filas = modelo_->rowCount(), columnas = modelo_->columnCount();
  std::vector<QRect> nuevos;
  if (filas > 0 && columnas > 0) {
    const int alto = std::max(1, verticalHeader()->defaultSectionSize());
    const int ancho = std::max(1, horizontalHeader()->defaultSectionSize());
    const int f0 = std::max(rowAt(0), 0);
    int f1 = rowAt(viewport()->height() - 1);
    // rowAt gives -1 when the rows end above the bottom of the viewport, and the last row is then
    // estimated from the height. With 300 pixels, rows of 25 and first row 4, that is 4 + 12 + 1 =
    // 17, cut to the last row there is. The columns below work the same way.
    if (f1 < 0) f1 = std::min(filas - 1, f0 + viewport()->height() / alto + 1);
    const int c0 = std::max(columnAt(0), 0);
    int c1 = columnAt(viewport()->width() - 1);
    if (c1 < 0) c1 = std::min(columnas - 1, c0 + viewport()->width() / ancho + 1);
    nuevos = modelo_->Tramos(f0, f1, c0, c1);
  }
  // Most small scrolls keep the same merged cells, and leaving them alone avoids rebuilding the
  // spans and repainting for nothing.
  if (nuevos == tramos_) return;
  clearSpans();
  // The rectangles hold columns in x and rows in y, while setSpan wants the row first.
  for (const QRect& t : nuevos) setSpan(t.y(), t.x(), t.height(), t.width());
  tramos_ = std::move(nuevos);
}

// In a practice, confirming an answer with Enter or Tab moves the selection on to the next empty
// entry. Other ways of closing, such as Escape, keep the hint they came with and stay on the cell.
void TablaEtapas::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint pista) {
  const bool adelante = pista == QAbstractItemDelegate::SubmitModelCache ||
                        pista == QAbstractItemDelegate::EditNextItem;
  // The table takes the keyboard back from its editor even when its window
  // is not the active one (Qt only does so for the active window's).
  const bool conFoco = editor && window()->focusWidget() == editor;
  // The base class gets no hint when moving on, or it would itself step to the neighbouring cell
  // and open an editor there.
  QTableView::closeEditor(editor, adelante ? QAbstractItemDelegate::NoHint : pista);
  if (conFoco && !hasFocus()) setFocus(Qt::OtherFocusReason);
  if (!adelante) return;
  const Practica* practica = modelo_->PracticaMostrada();
  const QModelIndex actual = currentIndex();
  const std::optional<Casilla> c = modelo_->CasillaDe(actual.row(), actual.column());
  if (!practica || !c) return;
  // When no empty entry follows, the selection stays where it is.
  if (const std::optional<Casilla> siguiente = practica->SiguienteVacia(*c)) {
    const QModelIndex i = modelo_->IndiceDeCasilla(*siguiente);
    if (i.isValid()) {
      setCurrentIndex(i);
      scrollTo(i);
    }
  }
}

// Each scroll changes the rows and columns in view, on which both the merged cells and the fixed
// headings depend.
void TablaEtapas::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  ActualizarTramos();
  ActualizarCabeceraFija();
}

void TablaEtapas::resizeEvent(QResizeEvent* evento) {
  QTableView::resizeEvent(evento);
  ActualizarTramos();
  ActualizarCabeceraFija();
}

// Places the fixed headings from the stage of the top row in view. They are hidden when that row
// belongs to no stage, when the real title is still in view, or when the stage's last row has
// gone.
void TablaEtapas::ActualizarCabeceraFija() {
  const int arriba = rowAt(0);
  const auto [titulo, ultima] = modelo_->FilasEtapa(arriba);
  const int alto = verticalHeader()->defaultSectionSize();
  // Shown once the stage's title has scrolled away, and pushed up by its
  // last row.
  const int abajo = ultima >= 0 ? rowViewportPosition(ultima) + alto : 0;
  if (titulo < 0 || arriba <= titulo || abajo <= 0) {
    filaFija_ = -1;
    fija_->hide();
    return;
  }
  filaFija_ = titulo;
  // At the end of the view the top row may be cut: the headings then cover
  // down to the next row's edge, so that no strip of a row shows under them.
  const int cortado = std::max(0, -rowViewportPosition(arriba)) % std::max(1, alto);
  // With rows of 25 and the top one cut by 10, its remaining 15 pixels are added above the
  // headings, which then end at 15 + 75 = 90, exactly on a row's edge.
  rellenoFija_ = cortado > 0 ? alto - cortado : 0;
  const int altura = kFilasCabecera * alto + rellenoFija_;
  // The top goes negative as the stage runs out. With rows of 25 and no cut, a last row at 25 ends
  // at 50, so the headings, 75 high, start at -25 and their first row slides out of sight.
  fija_->setGeometry(0, std::min(0, abajo - altura), viewport()->width(), altura);
  fija_->show();
  // Keeps the headings above the viewport's other children, such as an open cell editor.
  fija_->raise();
  fija_->update();
}

// Redraws the three heading rows with the same delegate as the table, at the columns' current
// positions, so they line up with the cells below under horizontal scrolling. The merged cells are
// asked of the model again, because those heading rows are out of view and tramos_ does not cover
// them.
void TablaEtapas::PintarCabeceraFija(QPainter& pintor) {
  if (filaFija_ < 0) return;
  const int alto = verticalHeader()->defaultSectionSize();
  pintor.fillRect(fija_->rect(), viewport()->palette().color(QPalette::Base));
  const int c0 = std::max(columnAt(0), 0);
  int c1 = columnAt(viewport()->width() - 1);
  if (c1 < 0) c1 = modelo_->columnCount() - 1;
  QStyleOptionViewItem opcion;
  initViewItemOption(&opcion);
  // The headings are a copy, so they never look selected, even when the option inherits that
  // state.
  opcion.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
  int derecha = 0;  // the table's right edge: the line under the headings ends there
  for (int k = 0; k < kFilasCabecera; ++k) {
    const int fila = filaFija_ + k;
    const std::vector<QRect> tramos = modelo_->Tramos(fila, fila, c0, c1);
    for (int c = c0; c <= c1; ++c) {
      int primera = c, ancho = columnWidth(c);
      const auto tramo = std::find_if(tramos.begin(), tramos.end(), [c](const QRect& t) {
        return t.x() <= c && c < t.x() + t.width();
      });
      if (tramo != tramos.end()) {
        // A merged cell is drawn once, from its first column.
        if (c != std::max(tramo->x(), c0)) continue;
        // The cell is drawn whole even if its start is scrolled off to the left. One covering
        // columns 2 to 5, with column 3 the first in view, is drawn at step 3 but placed from
        // column 2 with all four widths, so its text stays centred as in the table.
        primera = tramo->x();
        ancho = 0;
        for (int j = primera; j < primera + tramo->width(); ++j) ancho += columnWidth(j);
      }
      opcion.rect = QRect(columnViewportPosition(primera), rellenoFija_ + k * alto, ancho, alto);
      delegado_->paint(&pintor, opcion, modelo_->index(fila, primera));
      if (modelo_->Describir(fila, primera).enTabla)
        derecha = std::max(derecha, opcion.rect.right());
    }
  }
  pintor.setPen(kCorte);
  pintor.drawLine(0, fija_->height() - 1, std::min(derecha, fija_->width()), fija_->height() - 1);
}

// The base class knows nothing of the fixed headings and may leave the row beneath them, so this
// scrolls back up until it is clear. While the table itself is not shown, isVisible is false and
// no correction is made.
void TablaEtapas::scrollTo(const QModelIndex& indice, ScrollHint pista) {
  QTableView::scrollTo(indice, pista);
  // Scrolling down from under the headings may bring them lower (no longer
  // pushed up by the stage's last row): a few rounds settle it.
  const int alto = std::max(1, verticalHeader()->defaultSectionSize());
  for (int vuelta = 0; vuelta < kFilasCabecera && indice.isValid() && fija_->isVisible();
       ++vuelta) {
    // How many pixels of the row, counted from its top, lie under the headings. With 30 covered
    // and rows of 25, the division below rounds up to 2 rows. Setting the scroll bar runs
    // scrollContentsBy, which places the headings again for the next round.
    const int tapado = fija_->geometry().bottom() + 1 - rowViewportPosition(indice.row());
    if (tapado <= 0) break;
    // The scroll bar counts rows.
    verticalScrollBar()->setValue(verticalScrollBar()->value() - (tapado + alto - 1) / alto);
  }
}

// Answers tooltip requests itself and leaves other events to the base class. Only rows of labels
// have help text, and elsewhere a tooltip still on screen is hidden.
bool TablaEtapas::viewportEvent(QEvent* evento) {
  if (evento->type() != QEvent::ToolTip) return QTableView::viewportEvent(evento);
  // A label of a stage, in the table or in the headings kept over it.
  const auto* ayuda = static_cast<QHelpEvent*>(evento);
  int fila = rowAt(ayuda->pos().y());
  if (fija_->isVisible() && fija_->geometry().contains(ayuda->pos())) {
    // Over the fixed headings rowAt would give the row hidden beneath, so the heading row is
    // worked out from the height within them. With rows of 25, headings at -25 and no extra strip,
    // a pointer at 10 is on (10 + 25) / 25 = 1, the second row. The clamp takes care of the strip
    // above the first row.
    const int k = (ayuda->pos().y() - fija_->y() - rellenoFija_) /
                  std::max(1, verticalHeader()->defaultSectionSize());
    fila = filaFija_ + std::clamp(k, 0, kFilasCabecera - 1);
  }
  const QModelIndex indice = modelo_->index(fila, columnAt(ayuda->pos().x()));
  const QString texto =
      indice.isValid() && modelo_->Tipo(fila) == ModeloTablas::TipoFila::Etiquetas
          ? AyudaRotulo(indice.data().toString(),
                        QLocale().language() == QLocale::English ? Idioma::En : Idioma::Es)
          : QString();
  if (texto.isEmpty()) {
    QToolTip::hideText();
    evento->ignore();
  } else {
    QToolTip::showText(ayuda->globalPos(), texto, viewport());
  }
  return true;
}

// A press on a cell that cannot be selected is swallowed, so that the current entry, and the line
// that explains it, stay as they are.
void TablaEtapas::mousePressEvent(QMouseEvent* evento) {
  if (!(modelo_->flags(indexAt(evento->position().toPoint())) & Qt::ItemIsSelectable)) {
    evento->accept();
    return;
  }
  QTableView::mousePressEvent(evento);
}

// The same rule while dragging, which could otherwise carry the selection off the entries. Moves
// with no button down pass through.
void TablaEtapas::mouseMoveEvent(QMouseEvent* evento) {
  if (evento->buttons() != Qt::NoButton &&
      !(modelo_->flags(indexAt(evento->position().toPoint())) & Qt::ItemIsSelectable)) {
    evento->accept();
    return;
  }
  QTableView::mouseMoveEvent(evento);
}

// Stores the answer still being typed, if there is one. The value is committed before the editor
// closes, and the hint given keeps the selection from moving to the next entry.
void TablaEtapas::ConfirmarEdicion() {
  if (state() != EditingState) return;
  QWidget* editor = indexWidget(currentIndex());
  if (!editor) return;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TablaEtapas::MostrarArriba(int fila) {
  // Rows were just added below: the scroll range must include them first.
  updateGeometries();
  scrollTo(modelo_->index(fila, 0), QAbstractItemView::PositionAtTop);
}

// Joins the model, the table and the line, and wires the signals between them. The table is built
// on the model, so the model must be created first. The table and the line get their parent from
// the layout.
VistaTablas::VistaTablas(QWidget* padre)
    : QWidget(padre),
      modelo_(new ModeloTablas(this)),
      tabla_(new TablaEtapas(modelo_)),
      linea_(new QLabel) {
  tabla_->setObjectName(QStringLiteral("TablaEtapas"));
  linea_->setObjectName(QStringLiteral("LineaDerivacion"));
  linea_->setTextFormat(Qt::PlainText);
  linea_->setWordWrap(true);
  linea_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  linea_->setContentsMargins(6, 4, 6, 4);
  linea_->setStyleSheet(
      QStringLiteral("QLabel { background: #f3f5f8; color: #1d2633; border-top: 1px solid "
                     "#9aa4b1; }"));
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->setSpacing(0);
  columna->addWidget(tabla_, 1);
  columna->addWidget(linea_);
  zoom_ = new ControlZoom(tabla_, tabla_->viewport(), QStringLiteral("zoom/tablas"),
                          [this](int porcentaje) {
                            tabla_->AplicarZoom(porcentaje);
                            linea_->setFont(tabla_->font());
                            // The entry chosen stays in view at the new size.
                            const QModelIndex actual = tabla_->currentIndex();
                            if (actual.isValid()) tabla_->scrollTo(actual);
                          });
  // The table's selection model exists from the moment its constructor sets the model. Giving the
  // table another model would replace it and leave this connection behind.
  connect(tabla_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& actual) {
            Elegida(actual);
            emit EtapaElegida();
          });
  // Confirming an answer need not change the current cell, so the verdict is written here too,
  // before others hear of the change.
  connect(modelo_, &ModeloTablas::RespuestaConfirmada, this, [this] {
    Elegida(tabla_->currentIndex());
    emit PracticaCambiada();
  });
  // Puts the first text in the line.
  Olvidar();
}

// Starts a practice, or ends it when given null. Cells can be edited only while there is one.
void VistaTablas::FijarPractica(Practica* practica) {
  modelo_->FijarPractica(practica);
  tabla_->setEditTriggers(
      practica ? QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                     QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
               : QAbstractItemView::NoEditTriggers);
  tabla_->scrollToTop();
  // Comes before the selection below, whose change of current cell writes that entry's own line
  // over this general one.
  Olvidar();
  if (practica) {
    // The first entry to fill, selected, so that typing starts there.
    for (int n : practica->Etapas()) {
      const std::vector<Casilla> casillas = practica->Casillas(n);
      if (casillas.empty()) continue;
      const QModelIndex primera = modelo_->IndiceDeCasilla(casillas.front());
      if (primera.isValid()) {
        tabla_->setCurrentIndex(primera);
        tabla_->setFocus(Qt::OtherFocusReason);
        break;
      }
    }
  }
}

// Asks for one more step of help on the chosen entry. Nothing happens outside a practice, or on an
// entry that is given rather than asked.
void VistaTablas::PedirPista() {
  Practica* practica = modelo_->PracticaMostrada();
  const QModelIndex actual = tabla_->currentIndex();
  const std::optional<Casilla> c = modelo_->CasillaDe(actual.row(), actual.column());
  if (!practica || !c || !practica->Preguntada(*c)) return;
  practica->Pista(*c);
  modelo_->RefrescarPractica();
  LineaPractica(*c);
  emit PracticaCambiada();
}

void VistaTablas::Revelar() {
  Practica* practica = modelo_->PracticaMostrada();
  const QModelIndex actual = tabla_->currentIndex();
  const std::optional<Casilla> c = modelo_->CasillaDe(actual.row(), actual.column());
  if (!practica || !c || !practica->Preguntada(*c)) return;
  // Climbs through the hints up to the third step, where the answer is shown. A call that leaves
  // the step unchanged must end the loop, or it would never finish.
  while (practica->Peldano(*c) < 3) {
    const int antes = practica->Peldano(*c);
    if (practica->Pista(*c) == antes) break;  // right already: nothing to reveal
  }
  modelo_->RefrescarPractica();
  LineaPractica(*c);
  emit PracticaCambiada();
}

// Stage of the chosen practice entry, or 0 when the current cell is not one.
int VistaTablas::EtapaElegidaPractica() const {
  const QModelIndex actual = tabla_->currentIndex();
  const std::optional<Casilla> c = modelo_->CasillaDe(actual.row(), actual.column());
  return c ? c->etapa : 0;
}

// Writes the line for a practice entry and first clears the marks of any derivation. A practice
// must be set, as the pointer is not checked; the callers make sure by finding the entry first.
void VistaTablas::LineaPractica(const Casilla& casilla) {
  const Practica* practica = modelo_->PracticaMostrada();
  modelo_->FijarFilaResaltada(-1);
  emit CeldasUsadas({});
  if (!practica->Preguntada(casilla)) {
    linea_->setText(tr("Un dato de la práctica: no se pide."));
    return;
  }
  LineaVeredicto(casilla);
  // Nothing left to fill: said once every entry has an answer.
  const Practica::Puntos total = practica->Total();
  // The second condition keeps a practice with no entries, where 0 >= 0 holds, from being
  // announced as complete.
  if (total.respondidas >= total.entradas && total.entradas > 0) {
    linea_->setText(linea_->text() + QStringLiteral("  ") +
                    tr("Todas las entradas están rellenas."));
  }
}

// The order of the tests matters: a revealed answer hides any verdict, then comes the hint, then
// the missing answer, and only then the verdict on what was typed.
void VistaTablas::LineaVeredicto(const Casilla& casilla) {
  const Practica* practica = modelo_->PracticaMostrada();
  const int peldano = practica->Peldano(casilla);
  const std::string* respuesta = practica->Respuesta(casilla);
  if (peldano >= 3) {
    linea_->setText(tr("Revelada: %1. No puntúa.")
                        .arg(QString::fromStdString(practica->Clave().Esperado(casilla))));
    return;
  }
  // At the second step the hint stays in the line until the answer is right. A wrong answer shows
  // the hint again, while a right one falls through to the verdict, which says it is worth half.
  if (peldano == 2 && !(respuesta && Acierto(practica->VeredictoDe(casilla)))) {
    linea_->setText(tr("Pista: %1").arg(Traducir(practica->LineaPista(casilla))));
    return;
  }
  if (!respuesta) {
    linea_->setText(peldano >= 1
                        ? tr("Incorrecta: falta el valor. «Pista» muestra cómo se calcula.")
                        : tr("Escriba el valor de esta entrada y pulse Intro (\"-\" si no "
                             "existe; x* como \"1 2\" si empatan). «Pista» ayuda."));
    return;
  }
  switch (practica->VeredictoDe(casilla)) {
    case Veredicto::Correcto:
      linea_->setText(peldano >= 2 ? tr("Correcta, tras una pista: vale ½.") : tr("Correcta."));
      break;
    case Veredicto::Arrastre:
      linea_->setText(
          tr("Correcta por arrastre: cuadra con sus propios valores de la etapa "
             "siguiente, que no son los de la solución."));
      break;
    case Veredicto::Guion:
      linea_->setText(
          tr("Incorrecta: \"-\" va solo donde la entrada no existe (una decisión "
             "infactible, un estado sin decisión factible). «Pista» muestra por qué."));
      break;
    case Veredicto::Incorrecto:
      switch (practica->MotivoDe(casilla)) {
        case Motivo::NoEsNumero:
          linea_->setText(tr("Incorrecta: no es un número ni \"-\"."));
          break;
        case Motivo::EmpateIncompleto:
          linea_->setText(
              tr("Incorrecta: es óptima, pero no es la única. En un empate, x* lleva todas las "
                 "decisiones óptimas (\"1 2\"). «Pista» muestra los totales."));
          break;
        case Motivo::Ninguno:
          linea_->setText(tr("Incorrecta. «Pista» muestra cómo se calcula."));
          break;
      }
      break;
    // Leaves the line as it was, since an entry without an answer has already returned above.
    case Veredicto::Falta:
      break;
  }
}

void VistaTablas::Mostrar(const Tablero* tablero, const Politicas* politicas) {
  modelo_->Mostrar(tablero, politicas);
  tabla_->scrollToTop();
  Olvidar();
}

// Changes how much of the solution is shown. With alUltimo the table also scrolls to the newest
// part: the optimum row once the policies are out, otherwise the title of stage Desde, taken as 1
// if lower. A negative row means there is nothing to scroll to.
void VistaTablas::FijarPasos(EstadoPasos pasos, bool alUltimo) {
  modelo_->FijarPasos(pasos);
  Olvidar();
  if (!alUltimo) return;
  const int fila =
      pasos.Politicas ? modelo_->FilaOptimo() : modelo_->FilaTitulo(std::max(pasos.Desde, 1));
  if (fila >= 0) tabla_->MostrarArriba(fila);
}

// Keeps the chosen cell across a change of layout. Its step and row are read before the model
// changes, because afterwards the old index may stand for another cell.
void VistaTablas::FijarDisposicion(Disposicion disposicion) {
  if (disposicion == modelo_->DisposicionMostrada()) return;
  const QModelIndex actual = tabla_->currentIndex();
  const QVariant paso = actual.data(ModeloTablas::RolPaso);
  const int fila = actual.row();
  modelo_->FijarDisposicion(disposicion);
  // The rows stay; an entry moves to its column in the new layout.
  if (paso.isValid() && modelo_->Tipo(fila) == ModeloTablas::TipoFila::Estado) {
    SeleccionarEntrada(paso.value<Paso>());
  } else if (actual.isValid() && fila < modelo_->rowCount()) {
    // Rows without a step, such as a policy's, are chosen again at their first column. The flag
    // keeps this from being announced as a choice of the user's.
    sincronizando_ = true;
    tabla_->setCurrentIndex(modelo_->index(fila, 0));
    sincronizando_ = false;
  } else {
    Olvidar();
  }
}

// Returns the line to its general advice and clears the marks, but leaves the current cell alone.
// The empty list sent lets listeners drop what they had marked.
void VistaTablas::Olvidar() {
  // A practice shows no derivation: the line says what to do instead.
  linea_->setText(modelo_->rowCount() == 0 ? QString()
                  : modelo_->PracticaMostrada()
                      ? tr("Elija una entrada vacía y escriba su valor; «Pista» ayuda.")
                      : tr("Elija una entrada de una tabla para ver cómo se calculó."));
  modelo_->FijarFilaResaltada(-1);
  emit CeldasUsadas({});
}

// Decides what the current cell means. A practice entry gets its verdict line and nothing more, an
// entry with a step gets its derivation, and a policy gets its decisions and its path. Anything
// else clears the path and the line.
void VistaTablas::Elegida(const QModelIndex& actual) {
  if (const std::optional<Casilla> c = modelo_->CasillaDe(actual.row(), actual.column())) {
    LineaPractica(*c);
    return;
  }
  const Tablero* tablero = modelo_->TableroMostrado();
  const QVariant paso = actual.data(ModeloTablas::RolPaso);
  const QVariant politica = actual.data(ModeloTablas::RolPolitica);
  if (tablero && paso.isValid()) {
    const Paso p = paso.value<Paso>();
    const Derivacion d = Derivar(*tablero, p.etapa, p.fila, p.columna);
    linea_->setText(Traducir(d.Texto));
    // The row used in the next stage is highlighted and scrolled into view. With no such row, -1
    // removes the earlier highlight.
    const int siguiente = d.FilaSiguiente > 0 ? modelo_->FilaDe(p.etapa + 1, d.FilaSiguiente) : -1;
    modelo_->FijarFilaResaltada(siguiente);
    if (siguiente >= 0) tabla_->scrollTo(modelo_->index(siguiente, actual.column()));
    emit CeldasUsadas(d.Celdas);
    if (!sincronizando_) emit EntradaSeleccionada(p);
  } else if (tablero && politica.isValid()) {
    const int i = politica.toInt();
    modelo_->FijarCamino(i);
    modelo_->FijarFilaResaltada(-1);
    QStringList decisiones;
    const Politicas* politicas = modelo_->PoliticasMostradas();
    const auto columnas = politicas->Columnas(static_cast<size_t>(i));
    for (size_t k = 0; k < columnas.size(); ++k) {
      // Stages count from 1 and the columns from 0, so the column at position 0 is the decision of
      // stage 1.
      const int etapa = static_cast<int>(k) + 1;
      decisiones << QStringLiteral("x") + Subindice(etapa) + QStringLiteral(" = ") +
                        QString::number(
                            tablero->DecisionColumna(etapa, static_cast<int>(columnas[k])));
    }
    // Then what the policy means in the problem's own terms: the route, the
    // load, the plan.
    const Idioma idioma = QLocale().language() == QLocale::English ? Idioma::En : Idioma::Es;
    const TablaRespuesta respuesta =
        RespuestaPolitica(*tablero, *politicas, static_cast<size_t>(i), idioma);
    QString enTerminos = TextoQt(respuesta.Resumen);
    // Without a summary, the answer's separate lines are joined instead. If those are empty too,
    // the text stops after the decisions.
    if (enTerminos.isEmpty()) enTerminos = LineasRespuesta(respuesta).join(QStringLiteral("; "));
    // Policies are numbered from 0 inside and from 1 on screen.
    QString texto = tr("Política %1: %2").arg(i + 1).arg(decisiones.join(QStringLiteral(", ")));
    if (!enTerminos.isEmpty()) texto += QStringLiteral(" \u2014 ") + enTerminos;
    linea_->setText(texto);
    emit CeldasUsadas({});
    if (!sincronizando_) emit PoliticaSeleccionada(i);
  } else {
    modelo_->FijarCamino(-1);
    Olvidar();
  }
}

// Chooses an entry on behalf of another view. The line and the marks are updated as for a click,
// but EntradaSeleccionada is held back, so two views that follow each other do not loop.
// EtapaElegida is still sent.
void VistaTablas::SeleccionarEntrada(Paso paso) {
  const QModelIndex indice = modelo_->IndiceDe(paso);
  if (!indice.isValid()) return;
  sincronizando_ = true;
  tabla_->setCurrentIndex(indice);
  sincronizando_ = false;
  tabla_->scrollTo(indice);
}

// When the policy has no row in the table, its path is set directly. Otherwise choosing the row
// sets it through Elegida, with PoliticaSeleccionada held back.
void VistaTablas::SeleccionarPolitica(int politica) {
  const int fila = modelo_->FilaPolitica(politica);
  if (fila < 0) {
    modelo_->FijarCamino(politica);
    return;
  }
  const QModelIndex indice = modelo_->index(fila, 0);
  sincronizando_ = true;
  tabla_->setCurrentIndex(indice);
  sincronizando_ = false;
  tabla_->scrollTo(indice);
}

}  // namespace kavro
