/*
 * Asks for the options of a random problem and hands them back as generator options. The
 * constructor fills the fields from the request and wires them, and a first seed is drawn at its
 * end so the form starts out acceptable. Changes to the rows, the minimums or the length choice go
 * through one method, which sets the entry bounds when a preset is chosen. The caller reads the
 * result through Opciones, which gives nothing while the seed is not a valid number.
 */
#include "ui/dialogo_aleatorio.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <cstdint>
#include <optional>

#include "ui/texto.h"

namespace kavro {
namespace {

// The most each minimum may ask for, as kavro-solve accepts.
constexpr int kMinimoMaximo = 1000000;

// The seed's decimal digits, 0 to 2^64 - 1: a digit that would take the
// number past it is refused as it is typed.
class ValidadorSemilla : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& texto, int&) const override {
    // Empty is Intermediate rather than Invalid so that the field can be cleared to type another
    // seed; it still doesn't count as acceptable input.
    if (texto.isEmpty()) return Intermediate;
    return Valor(texto) ? Acceptable : Invalid;
  }

  // Shared by the validator and Opciones, so what may be typed and what is read back follow one
  // rule. Leading zeros are allowed: "007" gives 7. Signs and spaces are refused.
  static std::optional<uint64_t> Valor(const QString& texto) {
    if (texto.isEmpty()) return std::nullopt;
    uint64_t n = 0;
    for (const QChar c : texto) {
      if (c < u'0' || c > u'9') return std::nullopt;
      const auto cifra = static_cast<uint64_t>(c.unicode() - u'0');
      // Tested before multiplying, since unsigned arithmetic would wrap silently. With n =
      // 1844674407370955161, a digit 5 passes and lands exactly on 2^64 - 1; a digit 6 lowers the
      // limit to 1844674407370955160 and is refused.
      if (n > (UINT64_MAX - cifra) / 10) return std::nullopt;
      n = n * 10 + cifra;
    }
    return n;
  }
};

QSpinBox* Minimo(const char* nombre, int valor, QWidget* padre) {
  auto* caja = new QSpinBox(padre);
  caja->setObjectName(QString::fromLatin1(nombre));
  // The range goes first: a new spin box stops at 99 and would cut a larger value down.
  caja->setRange(0, kMinimoMaximo);
  caja->setValue(valor);
  return caja;
}

}  // namespace

DialogoProblemaAleatorio::DialogoProblemaAleatorio(const PeticionAleatorio& peticion,
                                                   QWidget* padre)
    : QDialog(padre),
      filas_(new QSpinBox(this)),
      empates_(Minimo("Empates", peticion.propuesta.empates, this)),
      infactibles_(Minimo("Infactibles", peticion.propuesta.infactibles, this)),
      sinSalida_(Minimo("SinSalida", peticion.propuesta.sinSalida, this)),
      semilla_(new QLineEdit(this)),
      otraSemilla_(new QPushButton(tr("&Otra semilla"), this)),
      longitud_(new QComboBox(this)),
      entradasMinimas_(Minimo("EntradasMinimas", peticion.propuesta.entradasMinimas, this)),
      entradasMaximas_(Minimo("EntradasMaximas", peticion.propuesta.entradasMaximas, this)),
      problema_(peticion.problema) {
  setObjectName(QStringLiteral("DialogoAleatorio"));
  setWindowTitle(tr("Nuevo problema aleatorio"));

  // The lowest value, one below the fewest rows, stands for the kind's own
  // hand size, drawn.
  filas_->setObjectName(QStringLiteral("Filas"));
  filas_->setRange(peticion.filasMinimas - 1, kFilasMaximasGenerador);
  filas_->setSpecialValueText(tr("Pequeño, para hacerlo a mano"));
  // A proposal of 0 rows means the drawn size, so it selects the special lowest value; Opciones
  // turns that value back into 0. With at least 3 rows, for example, the box holds 2 for it.
  filas_->setValue(peticion.propuesta.filas == 0 ? filas_->minimum() : peticion.propuesta.filas);

  semilla_->setObjectName(QStringLiteral("Semilla"));
  semilla_->setValidator(new ValidadorSemilla(semilla_));
  // Room for the 20 digits of the largest seed.
  semilla_->setMinimumWidth(semilla_->fontMetrics().horizontalAdvance(QString(21, u'0')));
  otraSemilla_->setObjectName(QStringLiteral("OtraSemilla"));
  // Keeps this button from becoming the dialog's default, so Enter doesn't draw a new seed in
  // place of accepting.
  otraSemilla_->setAutoDefault(false);
  connect(otraSemilla_, &QPushButton::clicked, this, &DialogoProblemaAleatorio::SortearSemilla);

  auto* explicacion =
      new QLabel(tr("Un problema al azar para esta página. La misma semilla con las mismas "
                    "opciones da siempre el mismo problema, también con kavro-solve --random."),
                 this);
  explicacion->setWordWrap(true);

  // The length as the decision entries a student computes, one total per
  // state and decision: presets measured on this kind's exercises.
  longitud_->setObjectName(QStringLiteral("Longitud"));
  // Each item carries an untranslated key as its data. The other methods compare that key, so the
  // choice works in any interface language.
  longitud_->addItem(tr("Cualquiera"), QStringLiteral("Cualquiera"));
  // The three presets need a problem to measure, so they are offered only when the request brings
  // one.
  if (problema_) {
    longitud_->addItem(tr("Corto"), QStringLiteral("Corto"));
    longitud_->addItem(tr("Medio"), QStringLiteral("Medio"));
    longitud_->addItem(tr("Largo"), QStringLiteral("Largo"));
  }
  longitud_->addItem(tr("Entre"), QStringLiteral("Entre"));
  const bool acotado =
      peticion.propuesta.entradasMinimas > 0 || peticion.propuesta.entradasMaximas > 0;
  // "Entre" is always the last item, at index 4 with the presets and 1 without them. A proposal
  // with either bound above zero opens on it, keeping its numbers.
  longitud_->setCurrentIndex(acotado ? longitud_->count() - 1 : 0);
  auto* filaLongitud = new QHBoxLayout;
  filaLongitud->addWidget(longitud_);
  filaLongitud->addWidget(entradasMinimas_);
  filaLongitud->addWidget(new QLabel(QStringLiteral("\u2013"), this));
  filaLongitud->addWidget(entradasMaximas_);
  filaLongitud->addWidget(new QLabel(tr("entradas"), this), 1);
  connect(longitud_, &QComboBox::currentIndexChanged, this,
          &DialogoProblemaAleatorio::MedirLongitud);
  // The two entry boxes are left out because MedirLongitud writes to them itself.
  for (QSpinBox* caja : {filas_, empates_, infactibles_, sinSalida_}) {
    connect(caja, &QSpinBox::valueChanged, this, &DialogoProblemaAleatorio::MedirLongitud);
  }
  // The index was set before the signals were connected, so this call gives the entry boxes their
  // first enabled state.
  MedirLongitud();

  auto* filaSemilla = new QHBoxLayout;
  filaSemilla->addWidget(semilla_, 1);
  filaSemilla->addWidget(otraSemilla_);
  auto* campos = new QFormLayout;
  campos->addRow(TraducirTexto("kavro::DescripcionTipo", peticion.filas) + u':', filas_);
  campos->addRow(tr("Estados con &empate:"), empates_);
  campos->addRow(tr("Entradas &infactibles:"), infactibles_);
  campos->addRow(TraducirTexto("kavro::DescripcionTipo", peticion.sinSalida) + u':', sinSalida_);
  auto* etiquetaLongitud = new QLabel(tr("&Longitud:"), this);
  etiquetaLongitud->setBuddy(longitud_);
  etiquetaLongitud->setToolTip(
      tr("Las entradas de decisión de las tablas: un total por estado y decisión"));
  campos->addRow(etiquetaLongitud, filaLongitud);
  // A row whose field is a layout takes its label's shortcut only through
  // a buddy of its own.
  auto* etiquetaSemilla = new QLabel(tr("&Semilla:"), this);
  etiquetaSemilla->setBuddy(semilla_);
  campos->addRow(etiquetaSemilla, filaSemilla);

  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  QPushButton* aceptar = botones->button(QDialogButtonBox::Ok);
  // The exercise at once as a practice: nothing of its solution shows.
  practicar_ = botones->addButton(tr("&Practicar ahora"), QDialogButtonBox::AcceptRole);
  practicar_->setObjectName(QStringLiteral("PracticarAhora"));
  practicar_->setToolTip(tr("Crear el problema y empezar a practicarlo sin ver la solución"));
  // The accept role already closes the dialog as OK does; the flag records that practice was asked
  // for.
  connect(practicar_, &QPushButton::clicked, this, [this] { practicarAhora_ = true; });
  // The validator blocks bad digits but lets the field be empty, so both accepting buttons are
  // switched off until there is a seed again.
  connect(semilla_, &QLineEdit::textChanged, aceptar, [this, aceptar] {
    aceptar->setEnabled(semilla_->hasAcceptableInput());
    practicar_->setEnabled(semilla_->hasAcceptableInput());
  });

  auto* columna = new QVBoxLayout(this);
  columna->addWidget(explicacion);
  columna->addLayout(campos);
  columna->addStretch();
  columna->addWidget(botones);

  SortearSemilla();
  filas_->setFocus();
}

void DialogoProblemaAleatorio::SortearSemilla() {
  // The draw covers the full 64-bit range, the same one the validator accepts. Setting the text
  // also re-enables the accepting buttons after the field was cleared.
  semilla_->setText(QString::number(QRandomGenerator::global()->generate64()));
}

std::optional<OpcionesGenerador> DialogoProblemaAleatorio::Opciones() const {
  const std::optional<uint64_t> semilla = ValidadorSemilla::Valor(semilla_->text());
  if (!semilla) return std::nullopt;
  OpcionesGenerador opciones;
  opciones.semilla = *semilla;
  opciones.filas = filas_->value() == filas_->minimum() ? 0 : filas_->value();
  opciones.empates = empates_->value();
  opciones.infactibles = infactibles_->value();
  opciones.sinSalida = sinSalida_->value();
  // Under "Cualquiera" the bounds keep the defaults of the options, whatever the disabled boxes
  // show. A preset is passed on as its measured numbers, not by name.
  if (longitud_->currentData().toString() != QLatin1String("Cualquiera")) {
    opciones.entradasMinimas = entradasMinimas_->value();
    // An upper bound below the lower one is raised to it: 40 and 25 become 40 to 40.
    opciones.entradasMaximas = std::max(entradasMaximas_->value(), entradasMinimas_->value());
  }
  return opciones;
}

// Runs on each change of the length choice, the rows or a minimum. It enables the entry boxes for
// "Entre" alone and, for a preset, replaces their numbers with the measured range.
void DialogoProblemaAleatorio::MedirLongitud() {
  const QString eleccion = longitud_->currentData().toString();
  const bool cualquiera = eleccion == QLatin1String("Cualquiera");
  const bool entre = eleccion == QLatin1String("Entre");
  entradasMinimas_->setEnabled(entre);
  entradasMaximas_->setEnabled(entre);
  // Returning here under "Entre" leaves the numbers alone, so the range of a preset chosen earlier
  // stays as a starting point to edit.
  if (cualquiera || entre || !problema_) return;
  // Measured on the exercises these rows and minimums give: a third each.
  OpcionesGenerador opciones;
  opciones.filas = filas_->value() == filas_->minimum() ? 0 : filas_->value();
  opciones.empates = empates_->value();
  opciones.infactibles = infactibles_->value();
  opciones.sinSalida = sinSalida_->value();
  Tablero borrador;
  const std::vector<RangoEntradas> tercios =
      TercerasPartes(MuestraEntradas(*problema_, opciones, kMuestrasEntradas, borrador));
  // Without exactly three ranges there is nothing to pick from, and the boxes keep their earlier
  // numbers.
  if (tercios.size() != 3) return;
  // "Cualquiera" holds index 0, so the presets at 1, 2 and 3 map to ranges 0, 1 and 2. Reordering
  // the items would break this.
  const RangoEntradas r = tercios[static_cast<size_t>(longitud_->currentIndex() - 1)];
  entradasMinimas_->setValue(r.minimo);
  entradasMaximas_->setValue(r.maximo);
}

}  // namespace kavro
