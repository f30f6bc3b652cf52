/*
 * Runs dialogs and message boxes, and lets code stand in for the user. Ejecutar hands the dialog
 * to the oldest queued answer, and shows it only when the queue is empty. Message boxes do not use
 * that queue: they go to the function set with AnotarCajas, if there is one.
 */
#include "ui/dialogos.h"

#include <QDialog>
#include <QMessageBox>
#include <QWidget>
#include <deque>

namespace kavro {
namespace {

std::deque<Dialogos::Respuesta>& Cola() {
  static std::deque<Dialogos::Respuesta> cola;
  return cola;
}

Dialogos::Anotacion& Anotar() {
  static Dialogos::Anotacion anotar;
  return anotar;
}

void Caja(QWidget* padre, QMessageBox::Icon icono, const QString& texto) {
  QMessageBox caja(icono, QStringLiteral("KAVRO"), texto, QMessageBox::Ok, padre);
  // With a function set, the box is built but not run here, so no click is waited for.
  if (Anotar()) {
    Anotar()(caja);
  } else {
    caja.exec();
    if (padre) padre->window()->activateWindow();
  }
}

}  // namespace

void Dialogos::FijarSiguienteRespuesta(Respuesta respuesta) {
  Cola().push_back(std::move(respuesta));
}

int Dialogos::RespuestasPendientes() { return static_cast<int>(Cola().size()); }

void Dialogos::OlvidarRespuestas() { Cola().clear(); }

int Dialogos::Ejecutar(QDialog& dialogo) {
  if (Cola().empty()) {
    const int resultado = dialogo.exec();
    // The keyboard goes back to the window the dialog was opened over, its
    // shortcuts with it, also where no window manager hands it back.
    if (QWidget* padre = dialogo.parentWidget()) padre->window()->activateWindow();
    return resultado;
  }
  // Taken off the queue before it runs, so that a dialog opened by the answer itself gets the next
  // one.
  Respuesta respuesta = std::move(Cola().front());
  Cola().pop_front();
  return respuesta(dialogo);
}

void Dialogos::AnotarCajas(Anotacion anotar) { Anotar() = std::move(anotar); }

QString TextoError(const QString& mensaje) {
  if (mensaje.isEmpty() || mensaje.back().unicode() <= u'.') return mensaje;
  return mensaje + u'.';
}

void MostrarError(QWidget* padre, const QString& mensaje) {
  Caja(padre, QMessageBox::Critical, TextoError(mensaje));
}

void MostrarAviso(QWidget* padre, const QString& mensaje) {
  Caja(padre, QMessageBox::Warning, mensaje);
}

}  // namespace kavro
