/*
 * Lets the user pick a font and a text colour in one dialog. Qt's font chooser is embedded as a
 * child widget above a button that opens the colour dialog. The font lives in the chooser and is
 * read back from it, while the colour lives in color_ and shows as a swatch on the button. Nothing
 * is applied here: the choice is there to be read once the dialog is accepted.
 */
#include "ui/dialogo_fuente.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogos.h"

namespace kavro {

DialogoFuente::DialogoFuente(const QFont& fuente, const QColor& color, QWidget* padre)
    : QDialog(padre),
      selector_(new QFontDialog(this)),
      botonColor_(new QPushButton(tr("&Color..."), this)) {
  setWindowTitle(tr("Fuente"));
  selector_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  // A QFontDialog is a window by default; as a plain widget it can sit in the layout below.
  selector_->setWindowFlags(Qt::Widget);
  FijarFuente(fuente);

  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(botonColor_, &QPushButton::clicked, this, &DialogoFuente::ElegirColor);

  auto* fila = new QHBoxLayout;
  fila->addWidget(botonColor_);
  fila->addStretch();
  fila->addWidget(botones);
  auto* columna = new QVBoxLayout(this);
  columna->addWidget(selector_);
  columna->addLayout(fila);
  FijarColor(color);
}

QFont DialogoFuente::Fuente() const { return selector_->currentFont(); }

void DialogoFuente::FijarFuente(const QFont& fuente) {
  // The chooser lists real families and sizes in points: a substitute name
  // ("Courier New") is shown as the family that stands in for it, and a size
  // in pixels as the same size in points.
  QFont semilla(fuente);
  semilla.setFamily(QFontInfo(fuente).family());
  // For example, 16 pixels at 96 dpi become 16 * 72 / 96 = 12 points.
  if (fuente.pixelSize() > 0) semilla.setPointSizeF(fuente.pixelSize() * 72.0 / logicalDpiY());
  selector_->setCurrentFont(semilla);
}

// Keeps the field and the swatch in step; ElegirColor opens on the colour kept here.
void DialogoFuente::FijarColor(const QColor& color) {
  color_ = color;
  QPixmap muestra(16, 16);
  muestra.fill(color);
  botonColor_->setIcon(QIcon(muestra));
}

void DialogoFuente::ElegirColor() {
  QColorDialog dialogo(color_, this);
  dialogo.setOption(QColorDialog::DontUseNativeDialog);
  if (Dialogos::Ejecutar(dialogo) == QDialog::Accepted) FijarColor(dialogo.currentColor());
}

}  // namespace kavro
