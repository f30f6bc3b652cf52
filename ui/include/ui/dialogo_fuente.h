// The font dialog of the report panels: Qt's font chooser (face, style,
// size, underline, strikeout) with a colour choice beside it.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QFontDialog;
class QPushButton;

namespace kavro {

class DialogoFuente : public QDialog {
  Q_OBJECT
 public:
  DialogoFuente(const QFont& fuente, const QColor& color, QWidget* padre = nullptr);

  QFont Fuente() const;
  void FijarFuente(const QFont& fuente);
  QColor Color() const { return color_; }
  void FijarColor(const QColor& color);

  // Asks for a colour with the colour dialog.
  void ElegirColor();

 private:
  QFontDialog* selector_;
  QPushButton* botonColor_;
  QColor color_;
};

}  // namespace kavro
