// "Configurar impresora": which printer the report goes to (one of the
// system's printers, or a PDF file) and, through Qt's page set-up dialog, its
// paper, orientation and margins. The choices are kept in the dialog until
// Aplicar, so that a cancelled dialog leaves the printer as it was.
#pragma once

#include <QDialog>
#include <QPageLayout>
#include <QStringList>

class QComboBox;
class QPrinter;
class QPushButton;

namespace kavro {

class DialogoImpresora : public QDialog {
  Q_OBJECT
 public:
  // Offers `impresoras` (the system's printers) and a PDF file, the
  // printer's current choice selected.
  DialogoImpresora(QPrinter& impresora, const QStringList& impresoras, QWidget* padre = nullptr);

  QComboBox* Impresoras() const { return impresoras_; }
  // Paper, orientation and margins, as chosen so far.
  QPageLayout Disposicion() const { return disposicion_; }

  // Shows the page set-up dialog for the printer chosen in the list.
  void ConfigurarPagina();
  // Gives the printer the choices made.
  void Aplicar();

 private:
  // Directs `impresora` to the printer chosen in the list.
  void Elegir(QPrinter& impresora) const;

  QPrinter& impresora_;
  QComboBox* impresoras_;
  QPushButton* pagina_;
  QPageLayout disposicion_;
};

}  // namespace kavro
