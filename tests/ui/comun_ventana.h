// What the window's tests share: small problems as a user types them, and a
// closer that answers each message box with OK as it appears.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

namespace kavro::prueba {

using FilasQt = std::vector<std::vector<QString>>;

// Loading, maximum load 5: items 1 and 2 (value 7). Stagecoach: 1->2:1,
// 1->3:4, 2->4:5, 3->4:1. Production: 2 periods.
inline const FilasQt kCargaQt = {
    {"2", "3", "1"}, {"3", "4", "1"}, {"4", "5", "1"}, {"5", "6", "1"}};
inline const FilasQt kDiligenciaQt = {
    {"", "1", "4", ""}, {"", "", "", "5"}, {"", "", "", "1"}, {"", "", "", ""}};

// Closes each message box that has an OK button as it appears, keeping what
// it showed. Boxes that ask a question go through the dialog seam instead.
class Cajas : public QObject {
 public:
  struct Caja {
    QMessageBox::Icon icono;
    QString titulo, texto;
    int botones;
  };
  QList<Caja> vistas;

  Cajas() {
    connect(&reloj_, &QTimer::timeout, this, &Cajas::Cerrar);
    reloj_.start(10);
  }

 private:
  void Cerrar() {
    auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!caja || !caja->isVisible() || !caja->button(QMessageBox::Ok)) return;
    vistas.append({caja->icon(), caja->windowTitle(), caja->text(),
                   static_cast<int>(caja->buttons().size())});
    caja->button(QMessageBox::Ok)->click();
  }
  QTimer reloj_;
};

}  // namespace kavro::prueba
