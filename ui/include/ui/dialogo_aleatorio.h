// "Nuevo problema aleatorio": the size of the exercise, the minimums of
// what makes it harder (ties, infeasible entries, dead ends) and its seed.
// The seed is any unsigned 64-bit number, typed as decimal digits; it starts
// drawn afresh and "Otra semilla" draws another. A seed and the options give
// the same exercise as kavro-solve --random with them.
#pragma once

#include <QDialog>
#include <optional>

#include "engine/generador.h"
#include "workspace/vista.h"

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kavro {

class DialogoProblemaAleatorio : public QDialog {
  Q_OBJECT
 public:
  explicit DialogoProblemaAleatorio(const PeticionAleatorio& peticion, QWidget* padre = nullptr);

  // The rows: its lowest value stands for the kind's hand size.
  QSpinBox* Filas() const { return filas_; }
  QSpinBox* Empates() const { return empates_; }
  QSpinBox* Infactibles() const { return infactibles_; }
  QSpinBox* SinSalida() const { return sinSalida_; }
  QLineEdit* Semilla() const { return semilla_; }
  QPushButton* OtraSemilla() const { return otraSemilla_; }

  // The options chosen; nothing while the seed field holds no number
  // ("Aceptar" is offered only while it holds one).
  std::optional<OpcionesGenerador> Opciones() const;

  // Puts a seed drawn from the system's random source in the field.
  void SortearSemilla();

 private:
  QSpinBox* filas_;
  QSpinBox* empates_;
  QSpinBox* infactibles_;
  QSpinBox* sinSalida_;
  QLineEdit* semilla_;
  QPushButton* otraSemilla_;
};

}  // namespace kavro
