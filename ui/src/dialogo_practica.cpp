#include "ui/dialogo_practica.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

#include "ui/modelo_tablas.h"

namespace kavro {
namespace {

constexpr const char* kUnaOptima = "practica/unaOptima";

QCheckBox* CasillaMarcable(const QString& nombre, const QString& texto, bool marcada) {
  auto* c = new QCheckBox(texto);
  c->setObjectName(nombre);
  c->setChecked(marcada);
  return c;
}

}  // namespace

DialogoPractica::DialogoPractica(const OpcionesPractica& propuesta, int etapas, QWidget* padre)
    : QDialog(padre) {
  setObjectName(QStringLiteral("DialogoPractica"));
  setWindowTitle(tr("Practicar"));
  auto* columna = new QVBoxLayout(this);

  auto* formulario = new QFormLayout;
  etapa_ = new QComboBox;
  etapa_->setObjectName(QStringLiteral("EtapaPractica"));
  etapa_->addItem(tr("Todas, desde la última"), 0);
  for (int n = etapas; n >= 1; --n) etapa_->addItem(tr("Etapa %1").arg(n), n);
  etapa_->setCurrentIndex(std::max(0, etapa_->findData(propuesta.etapa)));
  formulario->addRow(tr("Etapas:"), etapa_);

  auto* disposicion = new QWidget;
  auto* filaDisposicion = new QHBoxLayout(disposicion);
  filaDisposicion->setContentsMargins(0, 0, 0, 0);
  compacta_ = new QRadioButton(tr("Compacta (f, f*, x*)"));
  compacta_->setObjectName(QStringLiteral("PracticaCompacta"));
  completa_ = new QRadioButton(tr("Completa (e, f*, c, f por decisión)"));
  completa_->setObjectName(QStringLiteral("PracticaCompleta"));
  (propuesta.disposicion == Disposicion::Compacta ? compacta_ : completa_)->setChecked(true);
  filaDisposicion->addWidget(compacta_);
  filaDisposicion->addWidget(completa_);
  formulario->addRow(tr("Tablas:"), disposicion);
  columna->addLayout(formulario);

  auto* pedidos = new QGroupBox(tr("Se piden"));
  auto* listaPedidos = new QVBoxLayout(pedidos);
  total_ = CasillaMarcable(QStringLiteral("PideTotal"), tr("f: el total de cada decisión"),
                           propuesta.total);
  optimo_ = CasillaMarcable(
      QStringLiteral("PideOptimo"),
      tr("f*: el óptimo de cada estado (y el f* siguiente que copia cada decisión)"),
      propuesta.optimo);
  decisiones_ =
      CasillaMarcable(QStringLiteral("PideDecisiones"),
                      tr("x*: las decisiones óptimas de cada estado"), propuesta.decisiones);
  siguiente_ = CasillaMarcable(QStringLiteral("PideSiguiente"),
                               tr("e: el estado al que lleva cada decisión"), propuesta.siguiente);
  contribucion_ =
      CasillaMarcable(QStringLiteral("PideContribucion"), tr("c: la contribución de cada decisión"),
                      propuesta.contribucion);
  for (QCheckBox* c : {total_, optimo_, decisiones_, siguiente_, contribucion_}) {
    listaPedidos->addWidget(c);
    connect(c, &QCheckBox::toggled, this, &DialogoPractica::Actualizar);
  }
  columna->addWidget(pedidos);

  unaOptima_ =
      CasillaMarcable(QStringLiteral("UnaOptima"),
                      tr("Opción del profesor: en un empate, basta con una decisión óptima en x*"),
                      QSettings().value(QLatin1String(kUnaOptima), false).toBool());
  columna->addWidget(unaOptima_);

  botones_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  botones_->button(QDialogButtonBox::Ok)->setText(tr("Empezar"));
  connect(botones_, &QDialogButtonBox::accepted, this, [this] {
    QSettings().setValue(QLatin1String(kUnaOptima), unaOptima_->isChecked());
    accept();
  });
  connect(botones_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  columna->addWidget(botones_);
  connect(compacta_, &QRadioButton::toggled, this, &DialogoPractica::Actualizar);
  Actualizar();
}

void DialogoPractica::Actualizar() {
  // e and c are columns of the full layout only.
  const bool completa = completa_->isChecked();
  siguiente_->setEnabled(completa);
  contribucion_->setEnabled(completa);
  const OpcionesPractica o = Opciones();
  const bool algo = o.total || o.optimo || o.decisiones || o.siguiente || o.contribucion;
  botones_->button(QDialogButtonBox::Ok)->setEnabled(algo);
}

OpcionesPractica DialogoPractica::Opciones() const {
  OpcionesPractica o;
  o.etapa = etapa_->currentData().toInt();
  o.disposicion = completa_->isChecked() ? Disposicion::Completa : Disposicion::Compacta;
  o.total = total_->isChecked();
  o.optimo = optimo_->isChecked();
  o.decisiones = decisiones_->isChecked();
  const bool completa = o.disposicion == Disposicion::Completa;
  o.siguiente = completa && siguiente_->isChecked();
  o.contribucion = completa && contribucion_->isChecked();
  o.unaOptima = unaOptima_->isChecked();
  return o;
}

}  // namespace kavro
