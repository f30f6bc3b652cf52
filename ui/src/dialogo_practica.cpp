/*
 * Asks what a practice session should cover: the stage, the table layout, the columns asked for
 * and how a tie is treated. The constructor fills the widgets from the given proposal or, without
 * one, from the choices kept in QSettings. From then on the widgets hold the state: Opciones
 * builds the options from them anew on each call, and both Actualizar, which runs when the layout
 * or a field changes, and Recordar go through it. Accepting the dialog stores nothing by itself;
 * Recordar does that when called.
 */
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

// Recordadas and Recordar share these keys; renaming one loses the choice stored under it.
constexpr const char* kUnaOptima = "practica/unaOptima";
constexpr const char* kDisposicion = "practica/disposicion";
constexpr const char* kCampos = "practica/campos";

// The choices last made, remembered between runs; the defaults the first
// time.
OpcionesPractica Recordadas() {
  QSettings ajustes;
  OpcionesPractica o;
  // If the stored name gives no layout, the default request stays and the stored fields are not
  // read, since LeerPedido needs the layout they belong to. If only the fields cannot be read, the
  // layout is kept with the fields a new Pedido starts with. The stage is not stored, so it keeps
  // its default.
  const std::optional<Disposicion> disposicion =
      DisposicionDeNombre(ajustes.value(QLatin1String(kDisposicion)).toString().toStdString());
  if (disposicion) {
    const std::optional<Pedido> pedido =
        LeerPedido(*disposicion, ajustes.value(QLatin1String(kCampos)).toString().toStdString());
    o.pedido = pedido ? *pedido : Pedido(*disposicion);
  }
  o.unaOptima = ajustes.value(QLatin1String(kUnaOptima), false).toBool();
  return o;
}

// The box is made without a parent; the layout it is added to hands it to a widget, which then
// owns it.
QCheckBox* CasillaMarcable(const QString& nombre, const QString& texto, bool marcada) {
  auto* c = new QCheckBox(texto);
  c->setObjectName(nombre);
  c->setChecked(marcada);
  return c;
}

}  // namespace

DialogoPractica::DialogoPractica(const std::optional<OpcionesPractica>& propuestaDada, int etapas,
                                 QWidget* padre)
    : QDialog(padre) {
  setObjectName(QStringLiteral("DialogoPractica"));
  setWindowTitle(tr("Practicar"));
  const OpcionesPractica propuesta = propuestaDada ? *propuestaDada : Recordadas();
  auto* columna = new QVBoxLayout(this);

  auto* formulario = new QFormLayout;
  etapa_ = new QComboBox;
  etapa_->setObjectName(QStringLiteral("EtapaPractica"));
  // Each entry carries its stage number as data, with 0 for all stages, so Opciones need not know
  // the order. With 3 stages the list runs: all, 3, 2, 1.
  etapa_->addItem(tr("Todas, desde la última"), 0);
  for (int n = etapas; n >= 1; --n) etapa_->addItem(tr("Etapa %1").arg(n), n);
  // findData gives -1 for a stage that is not listed, say 5 when there are 3, and the choice then
  // falls back to the first entry.
  etapa_->setCurrentIndex(std::max(0, etapa_->findData(propuesta.etapa)));
  formulario->addRow(tr("Etapas:"), etapa_);

  auto* disposicion = new QWidget;
  auto* filaDisposicion = new QHBoxLayout(disposicion);
  filaDisposicion->setContentsMargins(0, 0, 0, 0);
  compacta_ = new QRadioButton(tr("Compacta (f, f*, x*)"));
  compacta_->setObjectName(QStringLiteral("PracticaCompacta"));
  completa_ = new QRadioButton(tr("Completa (e, f*, c, f por decisión)"));
  completa_->setObjectName(QStringLiteral("PracticaCompleta"));
  const Pedido& pedido = propuesta.pedido;
  (pedido.DisposicionTablas() == Disposicion::Compacta ? compacta_ : completa_)->setChecked(true);
  filaDisposicion->addWidget(compacta_);
  filaDisposicion->addWidget(completa_);
  formulario->addRow(tr("Tablas:"), disposicion);
  columna->addLayout(formulario);

  // In the full layout every field is offered; in the compact one, f, f*
  // and x*. A field the layout lacks keeps its mark for when it is chosen.
  const auto marcado = [&](TipoColumna c) { return pedido.Admite(c) ? pedido.Pide(c) : true; };
  auto* pedidos = new QGroupBox(tr("Se piden"));
  auto* listaPedidos = new QVBoxLayout(pedidos);
  total_ = CasillaMarcable(QStringLiteral("PideTotal"), tr("f: el total de cada decisión"),
                           marcado(TipoColumna::Total));
  optimo_ = CasillaMarcable(QStringLiteral("PideOptimo"), tr("f*: el óptimo de cada estado"),
                            marcado(TipoColumna::Optimo));
  decisiones_ = CasillaMarcable(QStringLiteral("PideDecisiones"),
                                tr("x*: las decisiones óptimas de cada estado"),
                                marcado(TipoColumna::Decisiones));
  siguiente_ = CasillaMarcable(QStringLiteral("PideSiguiente"),
                               tr("e: el estado al que lleva cada decisión"),
                               marcado(TipoColumna::Siguiente));
  fSiguiente_ = CasillaMarcable(
      QStringLiteral("PideFSiguiente"),
      tr("f*\u2099\u208A\u2081: el óptimo de la etapa siguiente que copia cada decisión"),
      marcado(TipoColumna::FSiguiente));
  contribucion_ =
      CasillaMarcable(QStringLiteral("PideContribucion"), tr("c: la contribución de cada decisión"),
                      marcado(TipoColumna::Contribucion));
  // Any of these ticks can empty the request or fill it again, so each one rechecks the Ok button.
  for (QCheckBox* c : {total_, optimo_, decisiones_, siguiente_, fSiguiente_, contribucion_}) {
    listaPedidos->addWidget(c);
    connect(c, &QCheckBox::toggled, this, &DialogoPractica::Actualizar);
  }
  columna->addWidget(pedidos);

  unaOptima_ =
      CasillaMarcable(QStringLiteral("UnaOptima"),
                      tr("Opción del profesor: en un empate, basta con una decisión óptima en x*"),
                      propuesta.unaOptima);
  columna->addWidget(unaOptima_);

  botones_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  botones_->button(QDialogButtonBox::Ok)->setText(tr("Empezar"));
  connect(botones_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  columna->addWidget(botones_);
  // One signal is enough: the two radio buttons share a parent and exclude each other, so choosing
  // either one toggles compacta_.
  connect(compacta_, &QRadioButton::toggled, this, &DialogoPractica::Actualizar);
  // The starting ticks were set before the signals were connected, so the first update is made by
  // hand. It must stay last, because Actualizar and Opciones read widgets created all along the
  // constructor.
  Actualizar();
}

void DialogoPractica::Actualizar() {
  // e, fₙ₊₁ and c are columns of the full layout only.
  const bool completa = completa_->isChecked();
  for (QCheckBox* c : {siguiente_, fSiguiente_, contribucion_}) c->setEnabled(completa);
  // A session with nothing to fill in cannot be started.
  botones_->button(QDialogButtonBox::Ok)->setEnabled(!Opciones().pedido.Vacio());
}

// Stores everything but the stage, with layout and fields by name, in the form Recordadas reads
// back.
void DialogoPractica::Recordar() const {
  const OpcionesPractica o = Opciones();
  QSettings ajustes;
  ajustes.setValue(QLatin1String(kUnaOptima), o.unaOptima);
  ajustes.setValue(QLatin1String(kDisposicion),
                   QString::fromLatin1(NombreDisposicion(o.pedido.DisposicionTablas())));
  ajustes.setValue(QLatin1String(kCampos), QString::fromStdString(o.pedido.Nombres()));
}

OpcionesPractica DialogoPractica::Opciones() const {
  OpcionesPractica o;
  o.etapa = etapa_->currentData().toInt();
  // The new Pedido comes first, since it replaces the one whose fields are set below. In the
  // compact layout the disabled boxes still pass their ticks to Fijar.
  o.pedido = Pedido(completa_->isChecked() ? Disposicion::Completa : Disposicion::Compacta);
  o.pedido.Fijar(TipoColumna::Total, total_->isChecked());
  o.pedido.Fijar(TipoColumna::Optimo, optimo_->isChecked());
  o.pedido.Fijar(TipoColumna::Decisiones, decisiones_->isChecked());
  o.pedido.Fijar(TipoColumna::Siguiente, siguiente_->isChecked());
  o.pedido.Fijar(TipoColumna::FSiguiente, fSiguiente_->isChecked());
  o.pedido.Fijar(TipoColumna::Contribucion, contribucion_->isChecked());
  o.unaOptima = unaOptima_->isChecked();
  return o;
}

}  // namespace kavro
