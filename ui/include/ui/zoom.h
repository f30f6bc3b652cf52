// The zoom of a view: Ctrl+wheel, Ctrl+plus (or Ctrl+=) and Ctrl+minus step
// through a fixed list of percentages, Ctrl+0 goes back to 100 %. The
// percentage is remembered under a key of the program's settings
// ("zoom/tablas", ...) and shared at once by every view zoomed under the
// same key, so the three pages' views keep one zoom.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace kavro {

class ControlZoom : public QObject {
  Q_OBJECT
 public:
  // Watches `vista` for the keys and the wheel (and `rueda` too, where the
  // view's wheel events arrive, as a scroll area's viewport); `aplicar` is
  // called with the percentage now and on every change.
  ControlZoom(QWidget* vista, QWidget* rueda, const QString& clave,
              std::function<void(int porcentaje)> aplicar);
  ~ControlZoom() override;

  int Porcentaje() const { return porcentaje_; }
  void FijarPorcentaje(int porcentaje);
  // A factor over the percentage, neither remembered nor shared (the
  // presentation mode's larger text): the view is given the product.
  void FijarAumento(double factor);
  void Acercar();
  void Alejar();

  static constexpr int kMinimo = 50;
  static constexpr int kMaximo = 300;

 signals:
  void Cambiado(int porcentaje);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Aplicar(int porcentaje);

  QString clave_;
  std::function<void(int)> aplicar_;
  int Efectivo() const;

  int porcentaje_ = 100;
  double aumento_ = 1;
  int rueda_ = 0;  // wheel angle not yet turned into a step
};

}  // namespace kavro
