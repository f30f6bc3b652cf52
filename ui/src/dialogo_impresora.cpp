#include "ui/dialogo_impresora.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogos.h"

namespace kavro {

DialogoImpresora::DialogoImpresora(QPrinter& impresora, const QStringList& impresoras,
                                   QWidget* padre)
    : QDialog(padre),
      impresora_(impresora),
      impresoras_(new QComboBox(this)),
      pagina_(new QPushButton(tr("&Papel, orientación y márgenes..."), this)),
      disposicion_(impresora.pageLayout()) {
  setWindowTitle(tr("Configurar impresora"));
  impresoras_->setObjectName(QStringLiteral("Impresoras"));
  pagina_->setObjectName(QStringLiteral("Pagina"));
  // A printer's entry holds its name; the PDF file's holds nothing.
  for (const QString& nombre : impresoras) impresoras_->addItem(nombre, nombre);
  impresoras_->addItem(tr("Archivo PDF"));
  const int actual = impresora.outputFormat() == QPrinter::PdfFormat
                         ? impresoras_->count() - 1
                         : impresoras_->findData(impresora.printerName());
  impresoras_->setCurrentIndex(actual >= 0 ? actual : 0);

  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(pagina_, &QPushButton::clicked, this, &DialogoImpresora::ConfigurarPagina);

  auto* campos = new QFormLayout;
  campos->addRow(tr("&Impresora:"), impresoras_);
  campos->addRow(QString(), pagina_);
  auto* columna = new QVBoxLayout(this);
  columna->addLayout(campos);
  columna->addStretch();
  columna->addWidget(botones);
}

void DialogoImpresora::Elegir(QPrinter& impresora) const {
  const QVariant nombre = impresoras_->currentData();
  if (nombre.isValid()) {
    impresora.setPrinterName(nombre.toString());
  } else {
    impresora.setOutputFormat(QPrinter::PdfFormat);
  }
}

void DialogoImpresora::ConfigurarPagina() {
  // A printer of its own, so that the page set-up offers the chosen
  // printer's paper sizes and touches nothing before Aplicar.
  QPrinter borrador(QPrinter::HighResolution);
  Elegir(borrador);
  borrador.setPageLayout(disposicion_);
  QPageSetupDialog dialogo(&borrador, this);
  if (Dialogos::Ejecutar(dialogo) == QDialog::Accepted) disposicion_ = borrador.pageLayout();
}

void DialogoImpresora::Aplicar() {
  Elegir(impresora_);
  // The layout last: a printer chosen afresh may bring paper of its own.
  impresora_.setPageLayout(disposicion_);
}

}  // namespace kavro
