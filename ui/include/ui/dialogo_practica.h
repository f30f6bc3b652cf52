// "Practicar": what the student practises. One stage or every stage from the
// last, the layout of the tables, and the fields asked: f, f* and x*, and in
// the full layout e, fₙ₊₁ and c too. Below, the teacher's option: an x* with
// a single optimal decision of a tie is right too. The choices accepted are
// kept between runs ("practica/disposicion", "practica/campos",
// "practica/unaOptima") and proposed the next time, unless the caller
// proposes its own (an answers file's).
#pragma once

#include <QDialog>
#include <optional>

#include "engine/practica.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QRadioButton;

namespace kavro {

class DialogoPractica : public QDialog {
  Q_OBJECT
 public:
  // `etapas`: the stages of the solve, to choose from.
  DialogoPractica(const std::optional<OpcionesPractica>& propuesta, int etapas,
                  QWidget* padre = nullptr);

  // The choice as it stands (the teacher's option included).
  OpcionesPractica Opciones() const;
  // Keeps the choice as it stands, to be proposed the next time.
  void Recordar() const;

 private:
  void Actualizar();

  QComboBox* etapa_;
  QRadioButton* compacta_;
  QRadioButton* completa_;
  QCheckBox* total_;
  QCheckBox* optimo_;
  QCheckBox* decisiones_;
  QCheckBox* siguiente_;
  QCheckBox* fSiguiente_;
  QCheckBox* contribucion_;
  QCheckBox* unaOptima_;
  QDialogButtonBox* botones_;
};

}  // namespace kavro
