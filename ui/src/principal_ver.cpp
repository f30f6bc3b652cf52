// What the window offers for a room that reads it from afar: the grids can
// be hidden ("Ver › Datos del problema", F9, remembered) and zoomed as the
// report views are (ControlZoom, "zoom/datos", shared by the three grids),
// the presentation mode ("Ver › Modo presentación", F11) leaves the whole
// screen to the report area in larger text, their headers say what each
// column holds, and "Ayuda › Modelo del problema" (F1) brings the page in
// front's "Modelo" view to the front.
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>

#include "ajustes.h"
#include "ui/ayuda_modelo.h"
#include "ui/panel_solucion.h"
#include "ui/principal.h"
#include "ui/rejilla.h"
#include "ui/zoom.h"

namespace kavro {
namespace {

const QString kDatosVisibles = QStringLiteral("ventana/datos");
// The report area's text in the presentation mode, over its own zoom.
constexpr double kAumentoPresentacion = 1.5;

}  // namespace

void TMainForm::CrearVer() {
  VerDatos = new QAction(tr("&Datos del problema"), this);
  VerDatos->setObjectName(QStringLiteral("VerDatos"));
  VerDatos->setCheckable(true);
  VerDatos->setShortcut(QKeySequence(Qt::Key_F9));
  VerDatos->setToolTip(tr("Mostrar u ocultar la tabla de datos"));
  VerDatos->setMenuRole(QAction::NoRole);
  AyudaModelo = new QAction(tr("&Modelo del problema"), this);
  AyudaModelo->setObjectName(QStringLiteral("AyudaModelo"));
  AyudaModelo->setShortcut(QKeySequence::HelpContents);
  AyudaModelo->setMenuRole(QAction::NoRole);
  connect(AyudaModelo, &QAction::triggered, this, &TMainForm::AyudaModeloClick);

  QMenu* ayuda = menuBar()->findChild<QMenu*>(QStringLiteral("AyudaMenu"));
  auto* ver = new QMenu(tr("&Ver"), menuBar());
  ver->setObjectName(QStringLiteral("VerMenu"));
  ver->menuAction()->setObjectName(QStringLiteral("VerMenu"));
  ver->addAction(VerDatos);
  VerPresentacion = new QAction(tr("Modo &presentación"), this);
  VerPresentacion->setObjectName(QStringLiteral("VerPresentacion"));
  VerPresentacion->setCheckable(true);
  VerPresentacion->setShortcut(QKeySequence(Qt::Key_F11));
  VerPresentacion->setToolTip(
      tr("Solo las tablas, el texto o la red, a toda pantalla y con letra más grande (Esc "
         "sale)"));
  VerPresentacion->setMenuRole(QAction::NoRole);
  connect(VerPresentacion, &QAction::toggled, this, &TMainForm::FijarPresentacion);
  ver->addAction(VerPresentacion);
  menuBar()->insertMenu(ayuda ? ayuda->menuAction() : nullptr, ver);
  if (ayuda) ayuda->insertAction(AyudaAcercaDe, AyudaModelo);

  for (TipoProblema tipo : TodosLosTipos()) {
    const Pagina& p = paginas_.at(Indice(tipo));
    ModeloRejilla* modelo = p.modelo;
    modelo->FijarAyuda([this, tipo, modelo](Qt::Orientation orientacion, int seccion) {
      return AyudaCabecera(espacio_.Pagina(tipo).problema().Modelo(IdiomaDocumentos(), nullptr),
                           orientacion, seccion,
                           modelo->headerData(seccion, orientacion).toString());
    });
    MatrizRejilla* matriz = p.matriz;
    new ControlZoom(matriz, matriz->viewport(), QStringLiteral("zoom/datos"),
                    [matriz](int porcentaje) { matriz->AplicarZoom(porcentaje); });
  }

  const bool visibles = Ajustes().value(kDatosVisibles, true).toBool();
  VerDatos->setChecked(visibles);
  MostrarDatos(visibles);
  connect(VerDatos, &QAction::toggled, this, [this](bool visibles) {
    MostrarDatos(visibles);
    Ajustes().setValue(kDatosVisibles, visibles);
  });
}

void TMainForm::MostrarDatos(bool visibles) {
  {
    const QSignalBlocker bloqueo(VerDatos);
    VerDatos->setChecked(visibles);
  }
  for (const Pagina& p : paginas_) p.separador->widget(0)->setVisible(visibles);
}

void TMainForm::FijarPresentacion(bool presentacion) {
  {
    const QSignalBlocker bloqueo(VerPresentacion);
    VerPresentacion->setChecked(presentacion);
  }
  if (presentacion == presentacion_.activa) return;
  presentacion_.activa = presentacion;
  if (presentacion) {
    presentacion_.datos = VerDatos->isChecked();
    presentacion_.estado = windowState();
    MostrarDatos(false);
    setWindowState(presentacion_.estado | Qt::WindowFullScreen);
  } else {
    MostrarDatos(presentacion_.datos);
    setWindowState(presentacion_.estado);
  }
  toolBar1_->setVisible(!presentacion);
  for (const Pagina& p : paginas_) {
    if (p.carga) p.carga->parentWidget()->setVisible(!presentacion);
    p.panel->FijarAumento(presentacion ? kAumentoPresentacion : 1);
  }
}

void TMainForm::keyPressEvent(QKeyEvent* evento) {
  if (presentacion_.activa && evento->key() == Qt::Key_Escape &&
      evento->modifiers() == Qt::NoModifier) {
    FijarPresentacion(false);
    return;
  }
  QMainWindow::keyPressEvent(evento);
}

void TMainForm::AyudaModeloClick() {
  PanelSolucion* panel = Panel(espacio_.TipoActivo());
  panel->MostrarVista(PanelSolucion::Vista::Modelo);
  panel->Modelo()->setFocus(Qt::ShortcutFocusReason);
}

}  // namespace kavro
