/*
 * Shows a long text with tabs and lets the user scroll, zoom, select and copy it. The text is not
 * copied: origen_ hands out a view, and Medir indexes its line starts, its greatest width and, in
 * long lines, some remembered points. Painting, clicks and selection all walk from such a point
 * with Avanzar, so they agree on each x, counted in 1/kEscala of a pixel. MedirFuente, Medir and
 * ActualizarBarras must run in that order, as each uses the results before it. When the text
 * changes, InformeCambiado must be called, since the old offsets no longer hold.
 */
#include "ui/memo_informe.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "documents/utf.h"
#include "ui/texto.h"

namespace kavro {
namespace {

constexpr int kMargen = 2;
// Bytes of a line between two remembered positions.
constexpr size_t kPaso = 2048;

}  // namespace

MemoInforme::MemoInforme(QWidget* padre) : QAbstractScrollArea(padre) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  color_ = palette().color(QPalette::Text);
  MedirFuente();
  ActualizarBarras();
}

// The function is kept because Medir calls it again, also after a change of font or zoom.
void MemoInforme::FijarOrigen(OrigenTexto origen) {
  origen_ = std::move(origen);
  InformeCambiado();
}

// Starts over at the top with nothing selected, because positions in the old text may lie past the
// end of the new one.
void MemoInforme::InformeCambiado() {
  Medir();
  ancla_ = cursor_ = Posicion{};
  arrastrando_ = false;
  ActualizarBarras();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  viewport()->update();
}

void MemoInforme::FijarColor(const QColor& color) {
  color_ = color;
  viewport()->update();
}

// inicioLineas_ has one entry more than there are lines, so a line ends one byte before the next
// start. An index past the last line gives an empty view.
std::string_view MemoInforme::Linea(size_t i) const {
  if (i >= numLineas_) return {};
  return texto_.substr(inicioLineas_[i], inicioLineas_[i + 1] - 1 - inicioLineas_[i]);
}

// Moves i past one character and returns the x after it. ASCII widths come from the table
// MedirFuente fills; other characters are measured once and kept in otros_ until the font changes.
// The caller must make sure that i is inside the line.
MemoInforme::Pos MemoInforme::Avanzar(std::string_view linea, size_t& i, Pos x) const {
  const auto b = static_cast<unsigned char>(linea[i]);
  if (b == '\t') {
    ++i;
    return Parada(x);
  }
  if (b < 0x80) {
    ++i;
    return x + ascii_[b];
  }
  const char32_t c = utf::Siguiente(linea, i);
  auto it = otros_.find(c);
  if (it == otros_.end()) {
    const double avance = QFontMetricsF(fuenteVista_).horizontalAdvance(QString::fromUcs4(&c, 1));
    it = otros_.emplace(c, std::llround(avance * kEscala)).first;
  }
  return x + it->second;
}

// The selection survives a zoom, since positions are kept as line and byte, not as pixels.
void MemoInforme::FijarZoom(int porcentaje) {
  if (porcentaje == zoom_ || porcentaje <= 0) return;
  zoom_ = porcentaje;
  MedirFuente();
  Medir();
  ActualizarBarras();
  viewport()->update();
}

// Starts from font() each time, not from the last zoomed font, so zooms do not pile up: 16 pixels
// at 150 give 24, and going back to 100 gives 16 again.
void MemoInforme::MedirFuente() {
  fuenteVista_ = font();
  if (zoom_ != 100) {
    const double factor = zoom_ / 100.0;
    if (fuenteVista_.pixelSize() > 0) {
      fuenteVista_.setPixelSize(
          std::max(1, static_cast<int>(std::lround(fuenteVista_.pixelSize() * factor))));
    } else {
      fuenteVista_.setPointSizeF(fuenteVista_.pointSizeF() * factor);
    }
  }
  const QFontMetricsF medidas(fuenteVista_);
  // Control characters take no room (a report holds none, and no font has
  // glyphs for them: measuring one would search every fallback font).
  ascii_.fill(0);
  for (int c = 0x20; c < 0x7F; ++c) {
    const double avance = medidas.horizontalAdvance(QLatin1Char(static_cast<char>(c)));
    // No width falls below 0, because the binary search by x needs positions that do not go back
    // along a line. Whole units make the sums exact, so an x does not depend on where the walk
    // began.
    ascii_[static_cast<size_t>(c)] = std::max<Pos>(0, std::llround(avance * kEscala));
  }
  otros_.clear();
  tabulador_ = std::llround(8 * medidas.averageCharWidth() * kEscala);
  // A tab step of 0 would keep the loop over `limite` in Medir from ending. The fallback is eight
  // times the width of an x, or eight pixels if that is more.
  if (tabulador_ <= 0) tabulador_ = 8 * std::max<Pos>(ascii_['x'], kEscala);
  separacion_ = std::max<Pos>(1, ascii_[' ']);
  // At least one pixel, as rows are found by dividing by it.
  alto_ = std::max(1.0, std::round(medidas.lineSpacing()));
  ascenso_ = medidas.ascent();
}

// Rebuilds every index from the current text. For "ab\ncd" the lines start at 0 and 3 and the
// closing entry is 6, as if a '\n' followed, so Linea(1) is the two bytes from 3. For "ab\n" the
// closing entry is 3, and there is no empty second line.
void MemoInforme::Medir() {
  texto_ = origen_ ? origen_() : std::string_view{};
  inicioLineas_.clear();
  for (size_t b = 0; b < texto_.size();) {
    inicioLineas_.push_back(b);
    const size_t fin = texto_.find('\n', b);
    b = fin == std::string_view::npos ? texto_.size() + 1 : fin + 1;
  }
  numLineas_ = inicioLineas_.size();
  // A last line without its '\n' ends with the text.
  inicioLineas_.push_back(texto_.ends_with('\n') || texto_.empty() ? texto_.size()
                                                                   : texto_.size() + 1);
  inicioPuntos_.clear();
  puntos_.clear();
  anchoMaximo_ = 0;
  inicioPuntos_.reserve(numLineas_ + 1);
  for (size_t l = 0; l < numLineas_; ++l) {
    // puntos_ is one flat list for all lines; this marks where the line's share begins, and the
    // entry added after the loop closes the last share.
    inicioPuntos_.push_back(static_cast<uint32_t>(puntos_.size()));
    const std::string_view linea = Linea(l);
    // Avanzar's arithmetic, unrolled for the common bytes: `parada` is where
    // a tab at x goes, Parada(x), and it stays so while x <= `limite`.
    Pos x = 0, parada = Parada(0), limite = parada - separacion_;
    size_t b = 0, siguiente = kPaso;
    while (b < linea.size()) {
      // Later walks start from these points instead of the line's start. A plain ASCII line of
      // 5000 bytes gets them at 2048 and 4096.
      if (b >= siguiente) {
        puntos_.push_back({b, x});
        siguiente = b + kPaso;
      }
      const auto c = static_cast<unsigned char>(linea[b]);
      if (c == '\t') {
        x = parada;
        ++b;
      } else if (c < 0x80) {
        x += ascii_[c];
        ++b;
        if (x <= limite) continue;
      } else {
        size_t i = b;  // a copy, so that b can stay in a register
        x = Avanzar(linea, i, x);
        b = i;
      }
      // With `parada` at 800, a step of 800 and a gap of 100, `limite` is 700. Text reaching 750
      // is too close to that stop, so the next tab goes to 1600. One wide character may pass
      // several stops, hence the loop.
      while (x > limite) {
        parada += tabulador_;
        limite += tabulador_;
      }
    }
    anchoMaximo_ = std::max(anchoMaximo_, x);
  }
  inicioPuntos_.push_back(static_cast<uint32_t>(puntos_.size()));
}

// The vertical bar counts lines, the horizontal one pixels. A viewport 402 pixels high with rows
// of 20 holds (402 - 2) / 20 = 20 lines, so 100 lines give a range of 0 to 80.
void MemoInforme::ActualizarBarras() {
  const int visibles = std::max(1, static_cast<int>((viewport()->height() - kMargen) / alto_));
  const auto lineas = static_cast<long long>(numLineas_);
  QScrollBar* vertical = verticalScrollBar();
  vertical->setRange(
      0, static_cast<int>(std::clamp(lineas - visibles, 0LL, static_cast<long long>(INT_MAX))));
  vertical->setPageStep(visibles);
  vertical->setSingleStep(1);
  const double ancho = static_cast<double>(anchoMaximo_ + ascii_[' ']) / kEscala + 2 * kMargen;
  const double exceso =
      std::clamp(std::ceil(ancho) - viewport()->width(), 0.0, static_cast<double>(INT_MAX));
  QScrollBar* horizontal = horizontalScrollBar();
  horizontal->setRange(0, static_cast<int>(exceso));
  horizontal->setPageStep(std::max(1, viewport()->width()));
  horizontal->setSingleStep(std::max(1, static_cast<int>(std::ceil(ascii_['0'] * 2))));
}

// Finds the last remembered point at or before the byte, or the line's start if there is none.
// With points at 2048 and 4096, byte 3000 gives the first and byte 100 gives {0, 0}.
MemoInforme::Punto MemoInforme::PuntoAntesDeByte(size_t linea, size_t byte) const {
  if (linea + 1 >= inicioPuntos_.size()) return {0, 0};
  const auto inicio = puntos_.begin() + inicioPuntos_[linea];
  const auto fin = puntos_.begin() + inicioPuntos_[linea + 1];
  auto it =
      std::upper_bound(inicio, fin, byte, [](size_t b, const Punto& p) { return b < p.byte; });
  return it == inicio ? Punto{0, 0} : *(it - 1);
}

MemoInforme::Punto MemoInforme::PuntoAntesDeX(size_t linea, Pos x) const {
  if (linea + 1 >= inicioPuntos_.size()) return {0, 0};
  const auto inicio = puntos_.begin() + inicioPuntos_[linea];
  const auto fin = puntos_.begin() + inicioPuntos_[linea + 1];
  auto it = std::upper_bound(inicio, fin, x, [](Pos v, const Punto& p) { return v < p.x; });
  return it == inicio ? Punto{0, 0} : *(it - 1);
}

MemoInforme::Pos MemoInforme::XEn(size_t linea, size_t byte) const {
  const std::string_view texto = Linea(linea);
  const Punto p = PuntoAntesDeByte(linea, byte);
  size_t b = p.byte;
  Pos x = p.x;
  while (b < byte && b < texto.size()) x = Avanzar(texto, b, x);
  return x;
}

MemoInforme::Posicion MemoInforme::PosicionEn(QPoint punto) const {
  if (numLineas_ == 0) return {};
  const double fila = std::floor((punto.y() - kMargen) / alto_);
  // Rows above the first line or below the last are pulled back to it, so a drag outside the text
  // still gives a position.
  const double linea =
      std::clamp(verticalScrollBar()->value() + fila, 0.0, static_cast<double>(numLineas_ - 1));
  const auto l = static_cast<size_t>(linea);
  const std::string_view texto = Linea(l);
  const Pos x = static_cast<Pos>(punto.x() - kMargen + horizontalScrollBar()->value()) * kEscala;
  const Punto p = PuntoAntesDeX(l, x);
  size_t b = p.byte;
  Pos cx = p.x;
  while (b < texto.size()) {
    const size_t antes = b;
    const Pos nx = Avanzar(texto, b, cx);
    // The middle of a character decides the side: for one from 1000 to 1800, x = 1300 gives the
    // byte where it starts, and x = 1500 goes on to the next.
    if ((cx + nx) / 2 > x) return {l, antes};
    cx = nx;
  }
  return {l, texto.size()};
}

// Draws only what lies between izquierda and derecha, so a very long line costs little. Each
// stretch between tabs is drawn in one call at its own x, because the tab stops are worked out
// here and not by the painter.
void MemoInforme::DibujarLinea(QPainter& pintor, size_t linea, double y, Pos izquierda,
                               Pos derecha) const {
  const std::string_view texto = Linea(linea);
  const double origen = kMargen - horizontalScrollBar()->value();
  const Punto p = PuntoAntesDeX(linea, izquierda);
  size_t b = p.byte;
  Pos x = p.x;
  while (b < texto.size()) {
    const size_t antes = b;
    const Pos nx = Avanzar(texto, b, x);
    if (nx > izquierda) {
      b = antes;
      break;
    }
    x = nx;
  }
  size_t inicio = b;
  Pos xInicio = x;
  auto dibujar = [&](size_t fin) {
    if (fin <= inicio) return;
    const QPointF base(origen + static_cast<double>(xInicio) / kEscala, y + ascenso_);
    pintor.drawText(base, TextoQt(texto.substr(inicio, fin - inicio)));
  };
  while (b < texto.size() && x <= derecha) {
    if (texto[b] == '\t') {
      dibujar(b);
      x = Avanzar(texto, b, x);
      inicio = b;
      xInicio = x;
    } else {
      x = Avanzar(texto, b, x);
    }
  }
  dibujar(b);
}

void MemoInforme::paintEvent(QPaintEvent*) {
  QPainter pintor(viewport());
  pintor.setFont(fuenteVista_);
  const int primera = verticalScrollBar()->value();
  const Pos izquierda = static_cast<Pos>(horizontalScrollBar()->value()) * kEscala;
  const Pos derecha = izquierda + static_cast<Pos>(viewport()->width()) * kEscala;
  const Posicion inicio = std::min(ancla_, cursor_), fin = std::max(ancla_, cursor_);
  const bool seleccion = inicio != fin;
  const QColor fondoSeleccion = palette().color(QPalette::Highlight);
  const QColor textoSeleccion = palette().color(QPalette::HighlightedText);
  for (size_t l = static_cast<size_t>(primera); l < numLineas_; ++l) {
    const double y = kMargen + static_cast<double>(l - static_cast<size_t>(primera)) * alto_;
    if (y > viewport()->height()) break;
    pintor.setPen(color_);
    DibujarLinea(pintor, l, y, izquierda, derecha);
    if (!seleccion || l < inicio.linea || l > fin.linea) continue;
    const Pos xs = l == inicio.linea ? XEn(l, inicio.byte) : 0;
    // A line selected past its end is marked one space further, so that even an empty one shows.
    const Pos xe = l == fin.linea ? XEn(l, fin.byte) : AnchoLinea(l) + ascii_[' '];
    if (xe <= xs) continue;
    const QRectF marcado(kMargen + static_cast<double>(xs - izquierda) / kEscala, y,
                         static_cast<double>(xe - xs) / kEscala, alto_);
    pintor.save();
    pintor.fillRect(marcado, fondoSeleccion);
    // This is a second pass over a line already drawn in its normal colour; the clip keeps it off
    // the characters outside the mark.
    pintor.setClipRect(marcado);
    pintor.setPen(textoSeleccion);
    DibujarLinea(pintor, l, y, std::max(izquierda, xs), std::min(derecha, xe));
    pintor.restore();
  }
}

void MemoInforme::resizeEvent(QResizeEvent* evento) {
  QAbstractScrollArea::resizeEvent(evento);
  ActualizarBarras();
}

void MemoInforme::changeEvent(QEvent* evento) {
  QAbstractScrollArea::changeEvent(evento);
  if (evento->type() == QEvent::FontChange) {
    MedirFuente();
    Medir();
    ActualizarBarras();
    viewport()->update();
  }
}

// The vertical bar moves by lines, so the deltas are not pixels to shift by; the whole viewport is
// painted again.
void MemoInforme::scrollContentsBy(int, int) { viewport()->update(); }

bool MemoInforme::event(QEvent* evento) {
  // Accepting the override makes Qt send these keys to keyPressEvent, even if a window shortcut
  // uses them.
  if (evento->type() == QEvent::ShortcutOverride) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla == QKeySequence::Copy || tecla == QKeySequence::SelectAll) {
      evento->accept();
      return true;
    }
  }
  return QAbstractScrollArea::event(evento);
}

void MemoInforme::keyPressEvent(QKeyEvent* evento) {
  if (evento == QKeySequence::SelectAll) {
    SeleccionarTodo();
  } else if (evento == QKeySequence::Copy) {
    Copiar();
  } else if (evento->key() == Qt::Key_Home) {
    horizontalScrollBar()->setValue(0);
    if (evento->modifiers() & Qt::ControlModifier) verticalScrollBar()->setValue(0);
  } else if (evento->key() == Qt::Key_End) {
    if (evento->modifiers() & Qt::ControlModifier) {
      verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    } else {
      horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
    }
  } else {
    QAbstractScrollArea::keyPressEvent(evento);
    return;
  }
  evento->accept();
}

void MemoInforme::mousePressEvent(QMouseEvent* evento) {
  if (evento->button() != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  const Posicion p = PosicionEn(evento->position().toPoint());
  // With Shift the old anchor stays, so the click extends the selection.
  if (!(evento->modifiers() & Qt::ShiftModifier)) ancla_ = p;
  cursor_ = p;
  arrastrando_ = true;
  viewport()->update();
}

void MemoInforme::mouseMoveEvent(QMouseEvent* evento) {
  if (!arrastrando_ || !(evento->buttons() & Qt::LeftButton)) return;
  const QPoint punto = evento->position().toPoint();
  // Dragging past an edge scrolls that way.
  if (punto.y() < 0) verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  if (punto.y() > viewport()->height())
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  if (punto.x() < 0) horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  if (punto.x() > viewport()->width())
    horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  // Comes after the scrolling, since PosicionEn depends on the values of the bars.
  cursor_ = PosicionEn(punto);
  viewport()->update();
}

void MemoInforme::mouseReleaseEvent(QMouseEvent* evento) {
  if (evento->button() == Qt::LeftButton) arrastrando_ = false;
}

void MemoInforme::mouseDoubleClickEvent(QMouseEvent* evento) {
  if (evento->button() != Qt::LeftButton || numLineas_ == 0) return;
  // A double click selects the field under the pointer.
  const Posicion p = PosicionEn(evento->position().toPoint());
  const std::string_view texto = Linea(p.linea);
  // Tabs part the fields: in "ab\tcd", byte 4 grows to the range 3 to 5, "cd".
  size_t a = std::min(p.byte, texto.size()), b = a;
  while (a > 0 && texto[a - 1] != '\t') --a;
  while (b < texto.size() && texto[b] != '\t') ++b;
  ancla_ = {p.linea, a};
  cursor_ = {p.linea, b};
  arrastrando_ = false;
  viewport()->update();
}

void MemoInforme::SeleccionarTodo() {
  ancla_ = {};
  cursor_ = numLineas_ == 0 ? Posicion{} : Posicion{numLineas_ - 1, Linea(numLineas_ - 1).size()};
  viewport()->update();
}

bool MemoInforme::TodoSeleccionado() const {
  if (numLineas_ == 0) return false;
  return std::min(ancla_, cursor_) == Posicion{} &&
         std::max(ancla_, cursor_) == Posicion{numLineas_ - 1, Linea(numLineas_ - 1).size()};
}

void MemoInforme::SeleccionarEntre(QPoint desde, QPoint hasta) {
  ancla_ = PosicionEn(desde);
  cursor_ = PosicionEn(hasta);
  viewport()->update();
}

// inicio must not come after fin. Lines are joined with '\n' and none follows the last: in
// "ab\ncd", {0, 1} to {1, 1} gives "b\nc".
QString MemoInforme::TextoEntre(Posicion inicio, Posicion fin) const {
  std::string texto;
  for (size_t l = inicio.linea; l <= fin.linea && l < numLineas_; ++l) {
    const std::string_view linea = Linea(l);
    const size_t a = l == inicio.linea ? std::min(inicio.byte, linea.size()) : 0;
    const size_t b = l == fin.linea ? std::min(fin.byte, linea.size()) : linea.size();
    if (l != inicio.linea) texto += '\n';
    if (b > a) texto.append(linea.substr(a, b - a));
  }
  return TextoQt(texto);
}

QString MemoInforme::Texto() const {
  if (numLineas_ == 0) return {};
  return TextoEntre({}, {numLineas_ - 1, Linea(numLineas_ - 1).size()});
}

QString MemoInforme::TextoSeleccionado() const {
  if (!HaySeleccion()) return {};
  return TextoEntre(std::min(ancla_, cursor_), std::max(ancla_, cursor_));
}

void MemoInforme::Copiar() const {
  // Without a selection the clipboard keeps what it holds.
  if (HaySeleccion()) QGuiApplication::clipboard()->setText(TextoSeleccionado());
}

}  // namespace kavro
