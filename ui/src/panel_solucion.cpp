/*
 * Builds the solution side of one problem's page: four stacked views (tables, report text, stage
 * network, model) under a row of buttons, with a step-by-step control and a practice bar. The page
 * given at construction is read again when InformeCambiado announces a solve; FijarPractica starts
 * or ends a practice. The fields vista_, practica_, etapas_, enPasos_ and paso_ decide what is on
 * screen, and ActualizarControles derives the buttons, step keys and sentence from them, so it has
 * to run after they change. Requests for a practice or a layout leave as signals, and their effect
 * returns through FijarPractica and FijarDisposicion.
 */
#include "ui/panel_solucion.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "documents/exportar.h"
#include "engine/paso_a_paso.h"
#include "ui/memo_informe.h"
#include "ui/modelo_tablas.h"
#include "ui/texto.h"
#include "ui/vista_red.h"
#include "ui/vista_tablas.h"
#include "ui/zoom.h"

namespace kavro {
namespace {

constexpr int kPixelesFrase = 14;  // the step's sentence: the tables' size, read from afar

// The label starts hidden, so a mark takes no room in the column until somebody shows it. It has
// no parent here: the layout it is added to gives it one, and with it an owner.
QLabel* Marca(const QString& nombre, const QString& estilo) {
  auto* etiqueta = new QLabel;
  etiqueta->setObjectName(nombre);
  etiqueta->setWordWrap(true);
  etiqueta->setContentsMargins(4, 3, 4, 3);
  etiqueta->setStyleSheet(estilo);
  etiqueta->hide();
  return etiqueta;
}

// The model's text at 100 %: large enough to be projected.
constexpr int kPixelesModelo = 16;

// How the model's page (the exports' HTML) reads on screen.
const char* const kEstiloModelo =
    "h1 { font-size: x-large; } h2 { font-size: large; margin-top: 12px; }"
    "h3 { font-size: medium; } dt { font-weight: bold; margin-top: 4px; }"
    "dd { margin-left: 18px; } p.nota { color: #6b2c00; }"
    "table.datos { border-collapse: collapse; }"
    "table.datos th, table.datos td { border: 1px solid #b0b0b0; padding: 2px 8px; }"
    "table.datos th { background: #eeeeee; }";

// A key's name as the window writes it, for a tooltip: "Av Pág".
QString NombreTecla(const QKeySequence& tecla) { return tecla.toString(QKeySequence::NativeText); }

QToolButton* BotonPanel(const QString& nombre, const QString& texto, bool marcable) {
  auto* boton = new QToolButton;
  boton->setObjectName(nombre);
  boton->setText(texto);
  boton->setCheckable(marcable);
  boton->setAutoRaise(false);
  boton->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return boton;
}

}  // namespace

// The order of construction matters: tablas_ has to exist before CrearRed connects to it, and each
// button, label and view before the closing MostrarVista, which refreshes them all through
// ActualizarControles. The suffix goes into the object names, so that the panels of several pages
// can be told apart.
PanelSolucion::PanelSolucion(const PaginaProblema& pagina, const QString& sufijo, QWidget* padre)
    : QWidget(padre), pagina_(pagina) {
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->setSpacing(0);

  desfasado_ = Marca(QStringLiteral("Desfasado") + sufijo,
                     QStringLiteral("QLabel { background: #fde2c8; color: #6b2c00; }"));
  desfasado_->setText(Traducir(mensajes::DatosCambiados()));
  columna->addWidget(desfasado_);
  explicacion_ = Marca(QStringLiteral("Explicacion") + sufijo,
                       QStringLiteral("QLabel { background: #dcecfb; color: #0b3a66; }"));
  explicacion_->setTextFormat(Qt::PlainText);
  columna->addWidget(explicacion_);

  // The views' buttons, then the step-by-step control.
  auto* barra = new QHBoxLayout;
  barra->setContentsMargins(2, 2, 2, 2);
  barra->setSpacing(0);
  auto* grupo = new QButtonGroup(this);
  // The rows have to follow the values of Vista, starting at 0: botones_ is filled in this order
  // and later indexed by the enum's value, so a row out of place would check or describe the wrong
  // button.
  const struct {
    Vista vista;
    const char* nombre;
    const char* texto;
  } kVistas[] = {
      {Vista::Tablas, "VerTablas", QT_TR_NOOP("Tablas")},
      {Vista::Texto, "VerTexto", QT_TR_NOOP("Texto")},
      {Vista::Red, "VerRed", QT_TR_NOOP("Red")},
      {Vista::Modelo, "VerModelo", QT_TR_NOOP("Modelo")},
  };
  for (const auto& v : kVistas) {
    QToolButton* boton = BotonPanel(QString::fromLatin1(v.nombre) + sufijo, tr(v.texto), true);
    // The button's id in the group is the value of its view, which lets the idClicked handler cast
    // the id straight back to Vista.
    grupo->addButton(boton, static_cast<int>(v.vista));
    botones_.push_back(boton);
    barra->addWidget(boton);
  }
  grupo->setExclusive(true);
  // The report's text keeps the headings scripts read, where the tables
  // write f*: under a decision, fₙ₊₁ is the next stage's optimum.
  botones_[static_cast<size_t>(Vista::Texto)]->setToolTip(
      tr("El informe tal como se guarda: bajo cada decisión, la columna fₙ₊₁ es el óptimo "
         "f*ₙ₊₁ de la etapa siguiente; f*ₙ y x*ₙ, los de la etapa"));
  botones_[static_cast<size_t>(Vista::Modelo)]->setToolTip(
      tr("El modelo del problema con sus propios datos: etapas, estados, decisiones, "
         "contribución, transición, recurrencia y condición de contorno (Ayuda › Modelo del "
         "problema, F1)"));
  // idClicked answers a click but not setChecked, so MostrarVista can check its own button without
  // being called again.
  connect(grupo, &QButtonGroup::idClicked, this,
          [this](int id) { MostrarVista(static_cast<Vista>(id)); });
  barra->addSpacing(6);
  compacta_ = BotonPanel(QStringLiteral("Compacta") + sufijo, tr("Compacta"), true);
  compacta_->setToolTip(tr("Tablas como en el libro: una f por decisión, luego f* y x*"));
  barra->addWidget(compacta_);
  connect(compacta_, &QToolButton::toggled, this, [this](bool compacta) {
    emit DisposicionPedida(compacta ? Disposicion::Compacta : Disposicion::Completa);
  });
  barra->addSpacing(6);
  practicar_ = BotonPanel(QStringLiteral("Practicar") + sufijo, tr("Practicar"), true);
  practicar_->setToolTip(tr("Rellenar las tablas uno mismo y corregirlas entrada a entrada"));
  barra->addWidget(practicar_);
  // Qt has already flipped the button when clicked arrives, so the handler first puts it back and
  // then sends the request. With no practice running, a click gives marcado = true, the button
  // returns to unchecked, and it is checked for good when FijarPractica receives a practice. A
  // request that is refused or cancelled therefore leaves the button right.
  connect(practicar_, &QToolButton::clicked, this, [this](bool marcado) {
    // The button shows the practice as it is; the workspace decides.
    {
      const QSignalBlocker bloqueo(practicar_);
      practicar_->setChecked(practica_ != nullptr);
    }
    emit PracticaPedida(marcado);
  });
  barra->addStretch(1);
  pasoAPaso_ = BotonPanel(QStringLiteral("PasoAPaso") + sufijo, tr("Paso a paso"), true);
  pasoAPaso_->setToolTip(tr("Mostrar la recursión etapa por etapa"));
  anterior_ = BotonPanel(QStringLiteral("PasoAnterior") + sufijo, tr("Anterior"), false);
  siguiente_ = BotonPanel(QStringLiteral("PasoSiguiente") + sufijo, tr("Siguiente"), false);
  // Stepping has keys of its own, so that the arrow keys keep moving
  // between the tables' cells; a presenter's remote sends them too.
  const QKeySequence teclaAnterior(Qt::Key_PageUp), teclaSiguiente(Qt::Key_PageDown);
  anterior_->setToolTip(tr("Paso anterior (%1)").arg(NombreTecla(teclaAnterior)));
  siguiente_->setToolTip(tr("Paso siguiente (%1)").arg(NombreTecla(teclaSiguiente)));
  etiquetaPaso_ = new QLabel;
  etiquetaPaso_->setObjectName(QStringLiteral("EtiquetaPaso") + sufijo);
  etiquetaPaso_->setAlignment(Qt::AlignCenter);
  etiquetaPaso_->setMinimumWidth(90);
  // A fixed width policy keeps the step buttons from being pushed about by spare room in the bar;
  // the minimum of 90 pixels does the same while the text is short or empty.
  etiquetaPaso_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  barra->addWidget(pasoAPaso_);
  barra->addSpacing(6);
  barra->addWidget(anterior_);
  barra->addWidget(etiquetaPaso_);
  barra->addWidget(siguiente_);
  connect(pasoAPaso_, &QToolButton::toggled, this, &PanelSolucion::FijarPasoAPaso);
  connect(anterior_, &QToolButton::clicked, this, &PanelSolucion::Anterior);
  connect(siguiente_, &QToolButton::clicked, this, &PanelSolucion::Siguiente);
  // The step keys are the panel's while stepping, whichever of its views
  // has the focus.
  for (const auto& [tecla, adelante] :
       {std::pair(teclaAnterior, false), std::pair(teclaSiguiente, true)}) {
    auto* atajo = new QShortcut(tecla, this);
    // The keys work while the focus is in this panel or a child of it, so that the panels of other
    // pages, which register the same keys, do not compete for them.
    atajo->setContext(Qt::WidgetWithChildrenShortcut);
    atajo->setEnabled(false);
    connect(atajo, &QShortcut::activated, this,
            adelante ? &PanelSolucion::Siguiente : &PanelSolucion::Anterior);
    teclasPaso_.push_back(atajo);
  }
  columna->addLayout(barra);
  frasePaso_ = Marca(QStringLiteral("FrasePaso") + sufijo,
                     QStringLiteral("QLabel { background: #eef3e2; color: #2c3d10; }"));
  frasePaso_->setTextFormat(Qt::PlainText);
  QFont fuenteFrase = frasePaso_->font();
  fuenteFrase.setPixelSize(kPixelesFrase);
  frasePaso_->setFont(fuenteFrase);
  columna->addWidget(frasePaso_);

  // The practice's bar: the score, the marks' legend, the hint ladder and
  // the answers' file.
  barraPractica_ = new QWidget;
  barraPractica_->setObjectName(QStringLiteral("BarraPractica") + sufijo);
  // The selector names this one widget, so the background is not inherited by the labels and
  // buttons inside the bar.
  barraPractica_->setStyleSheet(
      QStringLiteral("QWidget#BarraPractica%1 { background: #fff7d6; }").arg(sufijo));
  barraPractica_->setAttribute(Qt::WA_StyledBackground);
  auto* columnaPractica = new QVBoxLayout(barraPractica_);
  columnaPractica->setContentsMargins(4, 2, 4, 2);
  columnaPractica->setSpacing(1);
  auto* filaPractica = new QHBoxLayout;
  columnaPractica->addLayout(filaPractica);
  // One line whatever the stages: the total and the stage of the entry in
  // hand; every stage's score in its tooltip.
  puntos_ = new QLabel;
  puntos_->setObjectName(QStringLiteral("PuntosPractica") + sufijo);
  puntos_->setWordWrap(false);
  // With the Ignored policy the length of the score does not count towards the panel's minimum
  // width; a long line is cut rather than widening the panel and squeezing the grid beside it.
  puntos_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  filaPractica->addWidget(puntos_, 1);
  auto* leyenda =
      new QLabel(tr("\u2713 correcta  \u2713* por arrastre  \u00BD tras una pista  "
                    "\u2717 incorrecta  \u2298 \"-\" mal puesto  \u25C6 revelada"));
  leyenda->setObjectName(QStringLiteral("LeyendaPractica") + sufijo);
  leyenda->setStyleSheet(QStringLiteral("color: #5a4a00;"));
  leyenda->setWordWrap(true);
  leyenda->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  columnaPractica->addWidget(leyenda);
  const struct {
    const char* nombre;
    const char* texto;
    const char* pista;
    QKeySequence atajo;
  } kAcciones[] = {
      {"Pista", QT_TR_NOOP("Pista"),
       QT_TR_NOOP("Primero marca la entrada, luego muestra cómo se calcula, luego su valor"),
       QKeySequence(Qt::CTRL | Qt::Key_H)},
      {"Mostrar", QT_TR_NOOP("Mostrar"), QT_TR_NOOP("Revelar el valor de la entrada (no puntúa)"),
       QKeySequence()},
      {"GuardarRespuestas", QT_TR_NOOP("Guardar respuestas..."),
       QT_TR_NOOP("Guardar las respuestas como CSV, para seguir otro día o entregarlas"),
       QKeySequence()},
      {"AbrirRespuestas", QT_TR_NOOP("Abrir respuestas..."),
       QT_TR_NOOP("Seguir una práctica guardada"), QKeySequence()},
  };
  for (const auto& a : kAcciones) {
    QToolButton* boton = BotonPanel(QString::fromLatin1(a.nombre) + sufijo, tr(a.texto), false);
    boton->setToolTip(tr(a.pista));
    if (!a.atajo.isEmpty()) {
      auto* atajo = new QShortcut(a.atajo, this);
      atajo->setContext(Qt::WidgetWithChildrenShortcut);
      // The shortcut presses the button instead of calling the action itself, so key and mouse
      // share one path and a disabled button refuses both.
      connect(atajo, &QShortcut::activated, boton, &QToolButton::click);
      boton->setToolTip(boton->toolTip() + QStringLiteral(" (") +
                        a.atajo.toString(QKeySequence::NativeText) + u')');
    }
    filaPractica->addWidget(boton);
    // The row's name, without the suffix, chooses the action. The last branch takes whatever the
    // others did not, so a new row needs a branch of its own or it will ask to open answers.
    const QString nombre = QString::fromLatin1(a.nombre);
    if (nombre == QLatin1String("Pista")) {
      connect(boton, &QToolButton::clicked, this, [this] { tablas_->PedirPista(); });
    } else if (nombre == QLatin1String("Mostrar")) {
      connect(boton, &QToolButton::clicked, this, [this] { tablas_->Revelar(); });
    } else if (nombre == QLatin1String("GuardarRespuestas")) {
      connect(boton, &QToolButton::clicked, this, &PanelSolucion::GuardarRespuestasPedido);
    } else {
      connect(boton, &QToolButton::clicked, this, &PanelSolucion::AbrirRespuestasPedido);
    }
  }
  barraPractica_->hide();
  columna->addWidget(barraPractica_);

  vistas_ = new QStackedWidget;
  tablas_ = new VistaTablas;
  tablas_->setObjectName(QStringLiteral("Tablas") + sufijo);
  connect(tablas_, &VistaTablas::CeldasUsadas, this, &PanelSolucion::CeldasUsadas);
  memo_ = new MemoInforme;
  memo_->setObjectName(QStringLiteral("Memo") + sufijo);
  const Informe& informe = pagina_.informe;
  // The memo fetches its text through this callback. The capture refers to the page's own Informe,
  // not to the local name, so it stays valid after the constructor returns for as long as the page
  // lives; the page has to outlive the memo.
  memo_->FijarOrigen([&informe] { return informe.Texto(); });
  zoomTexto_ = new ControlZoom(memo_, memo_->viewport(), QStringLiteral("zoom/texto"),
                               [this](int porcentaje) { memo_->FijarZoom(porcentaje); });
  red_ = CrearRed();
  red_->setObjectName(QStringLiteral("Red") + sufijo);
  modelo_ = new QTextBrowser;
  modelo_->setObjectName(QStringLiteral("Modelo") + sufijo);
  // A click on a link must not make the browser load another document in place of the model.
  modelo_->setOpenLinks(false);
  // The style sheet affects only HTML set after it, so it has to be in place before
  // ActualizarModelo calls setHtml.
  modelo_->document()->setDefaultStyleSheet(QString::fromLatin1(kEstiloModelo));
  zoomModelo_ = new ControlZoom(
      modelo_, modelo_->viewport(), QStringLiteral("zoom/modelo"), [this](int porcentaje) {
        QFont fuente = modelo_->font();
        // Scales the base size and rounds it: 100 % gives 16 pixels and 150 % gives 24. The floor
        // of 1 is there because Qt does not accept a pixel size of zero or less.
        fuente.setPixelSize(
            std::max(1, static_cast<int>(std::lround(kPixelesModelo * porcentaje / 100.0))));
        modelo_->document()->setDefaultFont(fuente);
      });
  // The index of each page in the stack equals the value of its Vista, which is what MostrarVista
  // passes to setCurrentIndex. The pages have to be inserted in the enum's order for that to hold.
  vistas_->insertWidget(static_cast<int>(Vista::Tablas), tablas_);
  vistas_->insertWidget(static_cast<int>(Vista::Texto), memo_);
  vistas_->insertWidget(static_cast<int>(Vista::Red), red_);
  vistas_->insertWidget(static_cast<int>(Vista::Modelo), modelo_);
  oculta_ =
      new QLabel(tr("La solución está oculta mientras practica.\nTermine la práctica "
                    "(«Practicar») para verla."));
  oculta_->setObjectName(QStringLiteral("SolucionOculta") + sufijo);
  oculta_->setAlignment(Qt::AlignCenter);
  oculta_->setAutoFillBackground(true);
  // Added after the four views, so that it does not shift their indexes; it belongs to no Vista
  // and is reached by pointer.
  vistas_->addWidget(oculta_);
  columna->addWidget(vistas_, 1);
  // The score is brought up to date before the signal goes out, so whoever listens finds the panel
  // already showing the new answer's effect.
  connect(tablas_, &VistaTablas::PracticaCambiada, this, [this] {
    ActualizarPuntos();
    emit RespuestasCambiadas();
  });
  connect(tablas_, &VistaTablas::EtapaElegida, this, [this] { ActualizarPuntos(); });
  MostrarVista(Vista::Tablas);
}

// The "Red" page: the one place where the stage network's view is made and
// connected. The solve reaches it through MostrarSolucion and the step
// through AplicarPasos, as they reach the tables; the arc it selects goes to
// the tables, and the tables' entry and policy go to it, and neither tells
// the other back.
VistaRed* PanelSolucion::CrearRed() {
  auto* red = new VistaRed;
  // Needs tablas_ already made: these connections take it as receiver and as sender.
  connect(red, &VistaRed::EntradaSeleccionada, tablas_, &VistaTablas::SeleccionarEntrada);
  connect(tablas_, &VistaTablas::EntradaSeleccionada, red, &VistaRed::SeleccionarEntrada);
  connect(tablas_, &VistaTablas::PoliticaSeleccionada, red, &VistaRed::SeleccionarPolitica);
  return red;
}

QAbstractButton* PanelSolucion::Boton(Vista vista) const {
  return botones_[static_cast<size_t>(vista)];
}

// Records the view asked for even when a practice covers it with oculta_. The button stays checked
// on that view, and FijarPractica(nullptr) calls this again with vista_, which then uncovers it.
void PanelSolucion::MostrarVista(Vista vista) {
  vista_ = vista;
  if (vista == Vista::Modelo) ActualizarModelo();
  // The model tells nothing of the solution: it stays in a practice.
  if (practica_ && (vista == Vista::Texto || vista == Vista::Red)) {
    vistas_->setCurrentWidget(oculta_);
  } else {
    vistas_->setCurrentIndex(static_cast<int>(vista));
  }
  botones_[static_cast<size_t>(vista)]->setChecked(true);
  ActualizarControles();
}

PanelSolucion::Vista PanelSolucion::VistaActual() const { return vista_; }

// Starts a practice, refreshes the one in hand or, given null, ends it. Stepping is reset in each
// case, but the jump to the tables happens only when the pointer differs from the current one, so
// a second call with the same practice leaves the reader's view alone. The practice is not owned
// here and has to stay alive until another call replaces it.
void PanelSolucion::FijarPractica(Practica* practica) {
  const bool empieza = practica && practica != practica_;
  practica_ = practica;
  {
    const QSignalBlocker bloqueo(practicar_);
    practicar_->setChecked(practica_ != nullptr);
  }
  barraPractica_->setVisible(practica_ != nullptr);
  enPasos_ = false;
  paso_ = 0;
  if (practica_) {
    // While practising, the stages are those of the practice's own solve, so a page solved again
    // or emptied meanwhile does not change the number of steps.
    etapas_ = practica_->Solucion().NumEtapas();
    tablas_->FijarPractica(practica_);
    explicacion_->hide();
    if (empieza) MostrarVista(Vista::Tablas);
  } else {
    tablas_->FijarPractica(nullptr);
    // The page may have changed while the practice hid it, so its state is read afresh. A page
    // flagged as solved but with no stages counts as unsolved, and the views then receive null.
    const bool resuelto = pagina_.Resuelto && pagina_.tablero.NumEtapas() > 0;
    etapas_ = resuelto ? pagina_.tablero.NumEtapas() : 0;
    MostrarSolucion(resuelto ? &pagina_.tablero : nullptr, resuelto ? &pagina_.politicas : nullptr);
    // The practice hid the explanation whatever it said; it returns only if it has text, since an
    // empty one would show as a coloured strip.
    explicacion_->setVisible(!explicacion_->text().isEmpty());
    MostrarVista(vista_);
  }
  ActualizarPuntos();
  ActualizarControles();
}

void PanelSolucion::ActualizarPuntos() {
  if (!practica_) {
    puntos_->clear();
    puntos_->setToolTip(QString());
    return;
  }
  // "7½/12": halves as ½.
  const auto texto = [](const Practica::Puntos& p) {
    // The points are counted in halves: 15 gives 7 and a remainder, written "7½"; 14 gives "7"; 1
    // gives "½" without a leading 0; and 0 gives "0".
    QString s = QString::number(p.medios / 2);
    if (p.medios % 2 != 0) s = (p.medios == 1 ? QString() : s) + QStringLiteral("\u00BD");
    return s + u'/' + QString::number(p.entradas);
  };
  const Practica::Puntos total = practica_->Total();
  QString linea = tr("Total: %1").arg(texto(total));
  if (practica_->Etapas().size() > 1) {
    // Zero or less means that no stage is in hand, and the line then keeps to the total.
    const int etapa = tablas_->EtapaElegidaPractica();
    if (etapa > 0)
      linea += QStringLiteral(" \u00B7 ") +
               tr("Etapa %1: %2").arg(etapa).arg(texto(practica_->Puntuacion(etapa)));
  } else {
    // With a single stage the total would repeat its score, so the line names the stage instead.
    // front() relies on the practice having at least one stage.
    const int etapa = practica_->Etapas().front();
    linea = tr("Etapa %1: %2").arg(etapa).arg(texto(practica_->Puntuacion(etapa)));
  }
  linea += total.respondidas >= total.entradas
               ? QStringLiteral("  \u2014  ") + tr("todas las entradas rellenas")
               : QStringLiteral("  \u2014  ") +
                     tr("%1 de %2 rellenas").arg(total.respondidas).arg(total.entradas);
  puntos_->setText(linea);
  // Every stage's score, at most a screenful.
  QStringList partes;
  for (int n : practica_->Etapas()) {
    // Stops after 40 stages: with 41 the tooltip holds 40 scores and an ellipsis, with exactly 40
    // it holds them all and no ellipsis.
    if (partes.size() == 40) {
      partes << QStringLiteral("\u2026");
      break;
    }
    partes << tr("Etapa %1: %2").arg(n).arg(texto(practica_->Puntuacion(n)));
  }
  puntos_->setToolTip(partes.join(u'\n'));
}

// The model is rebuilt at once only if it is in view; otherwise it is just marked stale, and
// MostrarVista rebuilds it when it is next opened, so typing in the grid does not regenerate a
// hidden page.
void PanelSolucion::DatosCambiados() {
  modeloAlDia_ = false;
  if (vista_ == Vista::Modelo) ActualizarModelo();
}

void PanelSolucion::ActualizarModelo() {
  if (modeloAlDia_) return;
  modeloAlDia_ = true;
  // setHtml sends the browser back to the top, so the position is kept and restored; the scroll
  // bar limits it by itself if the new text is shorter.
  const int desplazado = modelo_->verticalScrollBar()->value();
  modelo_->setHtml(TextoQt(ModeloHtml(pagina_, IdiomaVentana())));
  modelo_->verticalScrollBar()->setValue(desplazado);
}

// Takes in a new solve, or its absence. The text is refreshed and the model marked stale even
// during a practice; the tables and the network wait for FijarPractica(nullptr), which reads the
// page again. Otherwise stepping ends, because its position belonged to the previous tables.
void PanelSolucion::InformeCambiado() {
  memo_->InformeCambiado();
  modeloAlDia_ = false;
  if (practica_) {
    // The practice checks its own copy of the solve; the page's new one
    // waits, hidden, until it ends.
    return;
  }
  const bool resuelto = pagina_.Resuelto && pagina_.tablero.NumEtapas() > 0;
  etapas_ = resuelto ? pagina_.tablero.NumEtapas() : 0;
  enPasos_ = false;
  paso_ = 0;
  MostrarSolucion(resuelto ? &pagina_.tablero : nullptr, resuelto ? &pagina_.politicas : nullptr);
  MostrarVista(Vista::Tablas);
}

// The one way a solve (or nothing) reaches the views.
void PanelSolucion::MostrarSolucion(const Tablero* tablero, const Politicas* politicas) {
  tablas_->Mostrar(tablero, politicas);
  // The network is asked for only when there is a solve; without one the view receives three
  // nulls.
  red_->MostrarRed(tablero, politicas, tablero ? &RedDeLaSolucion(pagina_) : nullptr);
}

EstadoPasos PanelSolucion::Pasos() const {
  return enPasos_ ? EstadoPasos::Paso(paso_, etapas_) : EstadoPasos{};
}

// Stepping starts at step 1, and step 0 stands for not stepping. With no stages the request is
// turned into off. ActualizarControles runs even if nothing changed, which puts a button that was
// checked in vain back to unchecked.
void PanelSolucion::FijarPasoAPaso(bool activo) {
  if (etapas_ == 0) activo = false;
  if (activo != enPasos_) {
    enPasos_ = activo;
    paso_ = activo ? 1 : 0;
    AplicarPasos();
  }
  ActualizarControles();
}

void PanelSolucion::Siguiente() {
  if (!enPasos_ || paso_ >= NumPasos()) return;
  ++paso_;
  AplicarPasos();
}

// Stops at step 1: going back does not leave the step mode, which is ended through FijarPasoAPaso.
void PanelSolucion::Anterior() {
  if (!enPasos_ || paso_ <= 1) return;
  --paso_;
  AplicarPasos();
}

// The one way a step reaches the views.
void PanelSolucion::AplicarPasos() {
  tablas_->FijarPasos(Pasos(), enPasos_);
  red_->FijarPasos(Pasos());
  ActualizarControles();
}

void PanelSolucion::FijarDisposicion(Disposicion disposicion) {
  {
    // Without the block, toggled would send DisposicionPedida for a layout that has just been
    // imposed, and the request would travel back to whoever made it.
    const QSignalBlocker bloqueo(compacta_);
    compacta_->setChecked(disposicion == Disposicion::Compacta);
  }
  tablas_->FijarDisposicion(disposicion);
}

// Enlarges the tables, the report's text and the step's sentence by the same factor. The sentence
// is computed from the constant, not from its present size, so repeated calls do not accumulate:
// 1.5 gives 21 pixels however often it is applied.
void PanelSolucion::FijarAumento(double factor) {
  tablas_->Zoom()->FijarAumento(factor);
  zoomTexto_->FijarAumento(factor);
  QFont fuente = frasePaso_->font();
  fuente.setPixelSize(static_cast<int>(std::lround(kPixelesFrase * factor)));
  frasePaso_->setFont(fuente);
}

void PanelSolucion::HabilitarPracticar(bool habilitado) {
  practicable_ = habilitado;
  ActualizarControles();
}

// Derives every control from the current state and changes none of that state, so it can be called
// at any time and any number of times.
void PanelSolucion::ActualizarControles() {
  compacta_->setVisible(VistaActual() == Vista::Tablas && !practica_);
  // A practice needs no solve on screen: the workspace solves out of sight.
  practicar_->setEnabled(etapas_ > 0 || practicable_ || practica_ != nullptr);
  const bool conPasos =
      etapas_ > 0 && (VistaActual() == Vista::Tablas || VistaActual() == Vista::Red ||
                      (practica_ && VistaActual() == Vista::Texto));
  pasoAPaso_->setEnabled(conPasos);
  {
    // The block is needed because toggled is connected to FijarPasoAPaso, which calls this method
    // again.
    const QSignalBlocker bloqueo(pasoAPaso_);
    pasoAPaso_->setChecked(enPasos_);
  }
  anterior_->setEnabled(conPasos && enPasos_ && paso_ > 1);
  siguiente_->setEnabled(conPasos && enPasos_ && paso_ < NumPasos());
  etiquetaPaso_->setEnabled(conPasos);
  // The recursion is shown from the last stage backwards. With 4 stages, step 1 reads "Etapa 4",
  // step 4 reads "Etapa 1", and step 5, past the stages, is the policies.
  etiquetaPaso_->setText(!enPasos_          ? QString()
                         : paso_ <= etapas_ ? tr("Etapa %1").arg(etapas_ - paso_ + 1)
                                            : tr("Políticas"));
  // When disabled, the shortcuts leave Page Up and Page Down to the view with the focus, which can
  // use them to scroll.
  for (QShortcut* atajo : teclasPaso_) atajo->setEnabled(conPasos && enPasos_);
  ActualizarFrase();
}

void PanelSolucion::ActualizarFrase() {
  // The text and model views have no steps to explain, so the sentence is hidden there; its text
  // is still kept current for the return to the tables or the network.
  frasePaso_->setVisible(enPasos_ && etapas_ > 0 &&
                         (VistaActual() == Vista::Tablas || VistaActual() == Vista::Red));
  if (!enPasos_ || etapas_ == 0) return;
  // The solve the views show: the practice's own, or the page's.
  const Tablero& tablero = practica_ ? practica_->Solucion() : pagina_.tablero;
  QStringList frases;
  // The step after the last stage would speak of the optimal policies, which a practice must not
  // give away, so a fixed sentence takes its place.
  if (practica_ && paso_ > etapas_) {
    frases << tr("Todas las etapas de la práctica están a la vista.");
  } else {
    for (const std::string& frase :
         FrasesPaso(tablero, pagina_.politicas, paso_, IdiomaVentana())) {
      frases << TextoQt(frase);
      // A practice's own entries are the student's to find: only the
      // recurrence, without the numbers.
      if (practica_) break;
    }
  }
  frasePaso_->setText(frases.join(u'\n'));
}

}  // namespace kavro
