// "Nuevo problema aleatorio": the size of the exercise, the minimums of
// what makes it harder (ties, infeasible entries, dead ends), its length
// (the decision entries of its tables: any, short, middle, long, measured
// on the kind's exercises of those options, or a range typed) and its seed.
// The seed is any unsigned 64-bit number, typed as decimal digits; it starts
// drawn afresh and "Otra semilla" draws another. A seed and the options give
// the same exercise as kavro-solve --random with them (--entries MIN-MAX
// for the length). "Practicar ahora" accepts and asks for a practice of the
// exercise at once, solved out of sight.
#pragma once

#include <QDialog>
#include <optional>

#include "engine/generador.h"
#include "workspace/vista.h"

class QComboBox;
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
  // The length: "Cualquiera", "Corto", "Medio", "Largo", "Entre"; the range
  // of entries it stands for.
  QComboBox* Longitud() const { return longitud_; }
  QSpinBox* EntradasMinimas() const { return entradasMinimas_; }
  QSpinBox* EntradasMaximas() const { return entradasMaximas_; }
  QPushButton* BotonPracticar() const { return practicar_; }
  // Whether it was accepted with "Practicar ahora".
  bool PracticarAhora() const { return practicarAhora_; }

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
  QComboBox* longitud_;
  QSpinBox* entradasMinimas_;
  QSpinBox* entradasMaximas_;
  QPushButton* practicar_ = nullptr;
  const Problema* problema_;
  bool practicarAhora_ = false;

  // The range of the length chosen, measured on the options as they stand.
  void MedirLongitud();
};

}  // namespace kavro
