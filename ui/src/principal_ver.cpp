// What the window offers for a room that reads it from afar: the grids can
// be hidden ("Ver › Datos del problema", F9, remembered) and zoomed as the
// report views are (ControlZoom, "zoom/datos", shared by the three grids),
// their headers say what each column holds, and "Ayuda › Modelo del
// problema" (F1) brings the page in front's "Modelo" view to the front.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>

#include "ajustes.h"
#include "ui/ayuda_modelo.h"
#include "ui/panel_solucion.h"
#include "ui/principal.h"
#include "ui/rejilla.h"
#include "ui/zoom.h"

namespace kavro {
namespace {

const QString kDatosVisibles = QStringLiteral("ventana/datos");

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

void TMainForm::AyudaModeloClick() {
  PanelSolucion* panel = Panel(espacio_.TipoActivo());
  panel->MostrarVista(PanelSolucion::Vista::Modelo);
  panel->Modelo()->setFocus(Qt::ShortcutFocusReason);
}

}  // namespace kavro
