// The about box: the program's name, version, authors, institutions and
// licence, with three web links and a contact address that starts a new mail
// message. It is built once and shown modally each time; closing it only
// hides it, so every showing finds it as it was.
#pragma once

#include <QDialog>

class QAction;
class QLabel;
class QPushButton;
class QShowEvent;
class QUrl;
class QWidget;

namespace kavro {

// A mail link that opens a new message with no recipient and no subject and
// `cuerpo` as its body. Every character of the body is percent-encoded, so
// "&", "+", "#" or "%" in it reach the mail program as typed.
QUrl UrlMensaje(const QString& cuerpo);

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CrearComponentes();
  void Colocar();
  void SendMail1Execute();
  void AbrirDireccion(const QString& direccion);

  QWidget* Panel1 = nullptr;
  QWidget* Shape1 = nullptr;
  QLabel* ProgramIcon = nullptr;
  QLabel* ImagenLicencia = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Version = nullptr;
  QLabel* Comments = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label7 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QAction* SendMail1 = nullptr;
};

}  // namespace kavro
