/*
 * Keeps a view's zoom percentage and hands it, scaled, to a callback. An event filter turns Ctrl
 * with plus, equals, minus, zero or the wheel into steps, which all end in FijarPorcentaje. That
 * saves the value under the control's settings key and passes it to every live control with the
 * same key, found through one process-wide list.
 */
#include "ui/zoom.h"

#include <QKeyEvent>
#include <QSettings>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kavro {
namespace {

// Must stay in ascending order: Acercar and Alejar search it by bisection.
constexpr std::array<int, 13> kPasos = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
constexpr int kGradosPorPaso = 120;  // one notch of a common mouse wheel

QSettings Ajustes() { return QSettings(QStringLiteral("kavro"), QStringLiteral("kavro")); }

// Every live zoom, so that a change reaches the views sharing its key.
std::vector<ControlZoom*>& Controles() {
  static std::vector<ControlZoom*> controles;
  return controles;
}

enum class Orden { Ninguna, Acercar, Alejar, Restablecer };

Orden OrdenDe(const QKeyEvent& tecla) {
  // Shift is ignored because many layouts need it to type a plus, and the keypad flag so that both
  // sets of keys work. Any other extra modifier, such as Alt, yields Ninguna.
  const Qt::KeyboardModifiers mods = tecla.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  if (mods != Qt::ControlModifier) return Orden::Ninguna;
  switch (tecla.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return Orden::Acercar;
    case Qt::Key_Minus:
      return Orden::Alejar;
    case Qt::Key_0:
      return Orden::Restablecer;
    default:
      return Orden::Ninguna;
  }
}

}  // namespace

ControlZoom::ControlZoom(QWidget* vista, QWidget* rueda, const QString& clave,
                         std::function<void(int)> aplicar)
    : QObject(vista), clave_(clave), aplicar_(std::move(aplicar)) {
  vista->installEventFilter(this);
  if (rueda && rueda != vista) rueda->installEventFilter(this);
  Controles().push_back(this);
  const int guardado = Ajustes().value(clave_, 100).toInt();
  // A stored text that is not a number reads as 0, so the clamp turns it into kMinimo.
  porcentaje_ = std::clamp(guardado, kMinimo, kMaximo);
  if (aplicar_) aplicar_(Efectivo());
}

// The user's percentage times this view's own factor, rounded: 110 at a factor of 1.25 gives 138.
int ControlZoom::Efectivo() const { return static_cast<int>(std::lround(porcentaje_ * aumento_)); }

// The factor belongs to this control alone: it is neither saved nor shared, and Cambiado is not
// emitted.
void ControlZoom::FijarAumento(double factor) {
  if (factor == aumento_) return;
  aumento_ = factor;
  if (aplicar_) aplicar_(Efectivo());
}

// Leaving the list keeps FijarPorcentaje from calling a destroyed control.
ControlZoom::~ControlZoom() { std::erase(Controles(), this); }

void ControlZoom::Aplicar(int porcentaje) {
  if (porcentaje == porcentaje_) return;
  porcentaje_ = porcentaje;
  if (aplicar_) aplicar_(Efectivo());
  emit Cambiado(porcentaje_);
}

void ControlZoom::FijarPorcentaje(int porcentaje) {
  porcentaje = std::clamp(porcentaje, kMinimo, kMaximo);
  if (porcentaje == porcentaje_) return;
  Ajustes().setValue(clave_, porcentaje);
  // The walk includes this control. Neither the callback nor a slot of Cambiado may create or
  // destroy a ControlZoom here, since that would alter the list being walked.
  for (ControlZoom* otro : Controles()) {
    if (otro->clave_ == clave_) otro->Aplicar(porcentaje);
  }
}

void ControlZoom::Acercar() {
  // The first step strictly above: 100 and 105 both go to 110, and at 300 nothing happens.
  const auto siguiente = std::upper_bound(kPasos.begin(), kPasos.end(), porcentaje_);
  if (siguiente != kPasos.end()) FijarPorcentaje(*siguiente);
}

void ControlZoom::Alejar() {
  // The step before the first one not below: 105 goes to 100, and 100 to 90.
  const auto anterior = std::lower_bound(kPasos.begin(), kPasos.end(), porcentaje_);
  if (anterior != kPasos.begin()) FijarPorcentaje(*(anterior - 1));
}

bool ControlZoom::eventFilter(QObject* objeto, QEvent* evento) {
  // Three of Qt's many event types; the others pass.
  switch (static_cast<int>(evento->type())) {
    case QEvent::ShortcutOverride:
      // The zoom keys are the view's own, before any shortcut of the window.
      if (OrdenDe(*static_cast<QKeyEvent*>(evento)) != Orden::Ninguna) {
        // Accepting the override makes Qt deliver the key as an ordinary KeyPress, handled below,
        // instead of triggering a shortcut.
        evento->accept();
        return true;
      }
      break;
    case QEvent::KeyPress:
      switch (OrdenDe(*static_cast<QKeyEvent*>(evento))) {
        case Orden::Acercar:
          Acercar();
          return true;
        case Orden::Alejar:
          Alejar();
          return true;
        case Orden::Restablecer:
          FijarPorcentaje(100);
          return true;
        case Orden::Ninguna:
          break;
      }
      break;
    case QEvent::Wheel: {
      auto* rueda = static_cast<QWheelEvent*>(evento);
      if (!(rueda->modifiers() & Qt::ControlModifier)) {
        rueda_ = 0;
        break;
      }
      // Fine-grained devices send fractions of a notch, so the remainder is kept: two turns of 80
      // make 160, one step with 40 left over. A turn without Ctrl clears it.
      rueda_ += rueda->angleDelta().y();
      while (rueda_ >= kGradosPorPaso) {
        rueda_ -= kGradosPorPaso;
        Acercar();
      }
      while (rueda_ <= -kGradosPorPaso) {
        rueda_ += kGradosPorPaso;
        Alejar();
      }
      rueda->accept();
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(objeto, evento);
}

}  // namespace kavro
