// What the window's tests share: small problems as a user types them, and a
// taker of the error and warning boxes.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <vector>

#include "ui/dialogos.h"

namespace kavro::prueba {

using FilasQt = std::vector<std::vector<QString>>;

// Loading, maximum load 5: items 1 and 2 (value 7). Stagecoach: 1->2:1,
// 1->3:4, 2->4:5, 3->4:1. Production: 2 periods.
inline const FilasQt kCargaQt = {
    {"2", "3", "1"}, {"3", "4", "1"}, {"4", "5", "1"}, {"5", "6", "1"}};
inline const FilasQt kDiligenciaQt = {
    {"", "1", "4", ""}, {"", "", "", "5"}, {"", "", "", "1"}, {"", "", "", ""}};

// Takes each error and warning box instead of showing it, keeping what it
// would have shown. Boxes that ask a question go through the dialog seam
// with answers.
class Cajas {
 public:
  struct Caja {
    QMessageBox::Icon icono;
    QString titulo, texto;
    int botones;
  };
  QList<Caja> vistas;

  Cajas() {
    Dialogos::AnotarCajas([this](const QMessageBox& caja) {
      vistas.append(
          {caja.icon(), caja.windowTitle(), caja.text(), static_cast<int>(caja.buttons().size())});
    });
  }
  Cajas(const Cajas&) = delete;
  Cajas& operator=(const Cajas&) = delete;
  ~Cajas() { Dialogos::AnotarCajas({}); }
};

}  // namespace kavro::prueba
