// The read-only report panel of a page.
//
// A report can reach tens of megabytes, in a few lines of millions of
// characters (one stage table row per line). A general text editor lays out
// and shapes every line in full, which takes seconds for such lines; this
// panel instead reads the text straight from where the page keeps it (it
// keeps no copy, only where each line starts), measures the lines with
// per-character advances, and draws only the part of each line that is in
// view. Every few thousand bytes of a line it remembers the horizontal
// position reached, so that drawing and hit testing far along a long line do
// not measure it from its start.
//
// Tab stops lie every eight average character widths of the font, as the
// printout's do; a tab sends the next field to the first stop at least a
// space beyond the text before it, so that two fields never run together
// even where eight digits end a hair short of a stop.
//
// The user can scroll, select with the mouse, select all and copy; nothing
// can be typed. The text can be shown larger or smaller than the panel's font
// (a zoom) without changing that font.
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kavro {

class MemoInforme : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit MemoInforme(QWidget* padre = nullptr);

  // Where the text shown is read: lines, each ended by '\n' (a report's
  // Texto()). The text it gives must stay valid until InformeCambiado.
  using OrigenTexto = std::function<std::string_view()>;
  void FijarOrigen(OrigenTexto origen);
  // The text changed: read it again, measure it and show it from the top.
  void InformeCambiado();

  QColor Color() const { return color_; }
  void FijarColor(const QColor& color);

  // The text is drawn at `porcentaje` of the panel's font; the font itself,
  // which the printout and the font dialog take, stays as it is.
  void FijarZoom(int porcentaje);
  int Zoom() const { return zoom_; }
  const QFont& FuenteVista() const { return fuenteVista_; }

  size_t NumLineas() const { return numLineas_; }
  // The whole text, lines joined by "\n".
  QString Texto() const;
  QString TextoSeleccionado() const;
  bool HaySeleccion() const { return ancla_ != cursor_; }
  bool TodoSeleccionado() const;
  void SeleccionarTodo();
  // Puts the selection on the clipboard as plain text.
  void Copiar() const;

  // Selects from the character at point `desde` to the one at `hasta` (both
  // in viewport coordinates), as a mouse drag does.
  void SeleccionarEntre(QPoint desde, QPoint hasta);

  // Where the character at `byte` of line `linea` is drawn, in pixels from
  // the start of the line (margin and scrolling aside).
  double PosicionX(size_t linea, size_t byte) const {
    return static_cast<double>(XEn(linea, byte)) / kEscala;
  }

 protected:
  // Copy and select-all are the panel's own, before the window's shortcuts.
  bool event(QEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void changeEvent(QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  struct Posicion {
    size_t linea = 0;
    size_t byte = 0;
    auto operator<=>(const Posicion&) const = default;
  };
  // Horizontal positions are kept in 1/64 pixel, as Qt's own text layout
  // keeps them, so that sums of advances are exact and tab stops are found
  // by integer arithmetic.
  using Pos = int64_t;
  static constexpr Pos kEscala = 64;
  struct Punto {
    size_t byte;
    Pos x;
  };

  std::string_view Linea(size_t i) const;
  // The position after the character that starts at byte i (moved past it).
  Pos Avanzar(std::string_view linea, size_t& i, Pos x) const;
  // The first tab stop at least a space beyond x.
  Pos Parada(Pos x) const { return (x + separacion_ + tabulador_ - 1) / tabulador_ * tabulador_; }
  // The last remembered point of a line at or before the byte, or at or
  // before the horizontal position.
  Punto PuntoAntesDeByte(size_t linea, size_t byte) const;
  Punto PuntoAntesDeX(size_t linea, Pos x) const;
  Pos XEn(size_t linea, size_t byte) const;
  Pos AnchoLinea(size_t linea) const { return XEn(linea, Linea(linea).size()); }
  Posicion PosicionEn(QPoint punto) const;

  void Medir();
  void MedirFuente();
  void ActualizarBarras();
  void DibujarLinea(QPainter& pintor, size_t linea, double y, Pos izquierda, Pos derecha) const;
  QString TextoEntre(Posicion inicio, Posicion fin) const;

  OrigenTexto origen_;
  std::string_view texto_;
  size_t numLineas_ = 0;
  std::vector<size_t> inicioLineas_;    // per line its first byte, then the end of the text
  std::vector<uint32_t> inicioPuntos_;  // per line, its first remembered point
  std::vector<Punto> puntos_;
  Pos anchoMaximo_ = 0;

  int zoom_ = 100;
  QFont fuenteVista_;  // font() at the zoom
  std::array<Pos, 128> ascii_{};
  mutable std::unordered_map<char32_t, Pos> otros_;
  Pos tabulador_ = 8 * kEscala;
  Pos separacion_ = kEscala;  // the advance of a space, at least 1
  double alto_ = 1;
  double ascenso_ = 0;
  QColor color_;

  Posicion ancla_, cursor_;
  bool arrastrando_ = false;
};

}  // namespace kavro
