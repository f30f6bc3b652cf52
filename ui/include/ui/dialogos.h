// The window's modal dialogs and message boxes.
//
// Every dialog that asks the user for something (input box, file dialogs,
// print and printer set-up, font, colour) is run through Dialogos::Ejecutar.
// A GUI test queues answers with FijarSiguienteRespuesta: the next dialog is
// then not shown; the answer receives it as the program set it up (proposed
// file, filter, font) so that the test can check it, sets the choice on it and
// returns the dialog's result. The error and warning boxes, which only tell,
// can be taken by a test with AnotarCajas: each is then built as it would be
// shown and handed to the test instead of being shown.
#pragma once

#include <QString>
#include <functional>

class QDialog;
class QMessageBox;
class QWidget;

namespace kavro {

class Dialogos {
 public:
  using Respuesta = std::function<int(QDialog& dialogo)>;

  // Queues the answer of the next dialog run through Ejecutar.
  static void FijarSiguienteRespuesta(Respuesta respuesta);
  static int RespuestasPendientes();
  static void OlvidarRespuestas();

  // Shows the dialog modally, or answers it with the next queued answer.
  static int Ejecutar(QDialog& dialogo);

  // From now on, each error and warning box goes to `anotar` instead of the
  // screen (an empty function: to the screen again).
  using Anotacion = std::function<void(const QMessageBox& caja)>;
  static void AnotarCajas(Anotacion anotar);
};

// The text of the error box: a full stop is added unless the message is empty
// or its last character is "." or any character whose code is below it.
QString TextoError(const QString& mensaje);

// The error box: modal, error icon, caption "KAVRO", one OK button.
void MostrarError(QWidget* padre, const QString& mensaje);
// The warning box: modal, warning icon, caption "KAVRO", one OK button.
void MostrarAviso(QWidget* padre, const QString& mensaje);

}  // namespace kavro
