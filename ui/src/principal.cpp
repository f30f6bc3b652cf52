/*
 * Makes the main window: actions, menu, toolbar and one tab for each problem type, with a data
 * grid on the left and a solution panel on the right. User commands go to the workspace, espacio_,
 * inside Ejecutar, which turns exceptions into error messages. The workspace holds the pages that
 * the grids and panels read, so those widgets have to be destroyed before it. The entries of
 * paginas_ are indexed by problem type, as the tabs are. Window geometry, splitter widths, table
 * layout and report font are kept in the settings: layout and font are restored by the
 * constructor, the rest by RestaurarVentana.
 */
#include "ui/principal.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDataStream>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <climits>
#include <functional>
#include <new>

#include "ajustes.h"
#include "engine/errores.h"
#include "ui/acerca.h"
#include "ui/dialogo_fuente.h"
#include "ui/dialogo_impresora.h"
#include "ui/dialogos.h"
#include "ui/impresora.h"
#include "ui/memo_informe.h"
#include "ui/panel_solucion.h"
#include "ui/rejilla.h"
#include "ui/texto.h"
#include "ui/vista_red.h"
#include "ui/vista_tablas.h"

// Resources compiled into a static library must be registered by name, from
// the global namespace.
static void IniciarRecursos() { Q_INIT_RESOURCE(recursos); }

namespace kavro {
namespace {

// The toolbar's images, by their index in the design's image list.
constexpr const char* kImagenes[] = {
    ":/imagen00-salir.svg",  ":/imagen01-abrir.svg",     ":/imagen02-calculadora.svg",
    ":/imagen03-lapiz.svg",  ":/imagen04-disquete.svg",  ":/imagen05-nuevo.svg",
    ":/imagen06-flecha.svg", ":/imagen07-impresora.svg", ":/imagen08-copiar.svg",
    ":/imagen09-tabla.svg",  ":/imagen10-cruz.svg",      ":/imagen11-ayuda.svg",
};

constexpr int kAnchoPanel = 360;

// The desktop's keys for a standard command, or the usual ones where its key
// scheme has none (some have no "Save as" or "Quit" keys).
QKeySequence Atajo(QKeySequence::StandardKey estandar, const QKeySequence& usual) {
  // A platform may offer several keys for one command; only the first is used, and the fallback
  // applies when there are none.
  const QList<QKeySequence> teclas = QKeySequence::keyBindings(estandar);
  return teclas.isEmpty() ? usual : teclas.first();
}

// These are the names under which values are stored between runs. Renaming one makes the value
// saved under the old name go unread.
const QString kGeometria = QStringLiteral("ventana/geometria");
const QString kSeparadores = QStringLiteral("ventana/separadores");
const QString kCompacta = QStringLiteral("tablas/compacta");
const QString kFuenteInforme = QStringLiteral("informe/fuente");
const QString kColorInforme = QStringLiteral("informe/color");

// "MS Sans Serif" is not on Linux; fontconfig gives DejaVu Sans, at the same
// pixel size.
QFont FuenteSistema(int pixeles, bool negrita = false) {
  QFont fuente;
  fuente.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
  fuente.setPixelSize(pixeles);
  fuente.setBold(negrita);
  return fuente;
}

QFont FuenteInforme() {
  QFont fuente(QStringLiteral("Courier New"));
  // If Courier New is not installed, the hint steers Qt towards a fixed-pitch font, which keeps
  // columns of text aligned.
  fuente.setStyleHint(QFont::TypeWriter);
  fuente.setPixelSize(11);
  return fuente;
}

// A toolbar button reached with the keyboard (Tab from the grid's last
// cell) is pressed with Enter as well as with Space.
class PulsarConIntro : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Returning true consumes the key, so that it is not handled a second time after the click. On
  // an object that is not a button the cast gives null and the event follows its usual course; a
  // disabled button ignores click().
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::KeyPress) {
      const int tecla = static_cast<QKeyEvent*>(evento)->key();
      auto* boton = qobject_cast<QAbstractButton*>(objeto);
      if (boton && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
        boton->click();
        return true;
      }
    }
    return QObject::eventFilter(objeto, evento);
  }
};

// Calls `dispuesto` when a widget is shown, or resized on screen: its
// layout is real.
class AlDisponer : public QObject {
 public:
  // The watched widget becomes the parent, so the filter lives exactly as long as it is needed and
  // the caller need not keep the pointer.
  AlDisponer(QWidget* vigilado, std::function<void()> dispuesto)
      : QObject(vigilado), dispuesto_(std::move(dispuesto)) {
    vigilado->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    // A resize while hidden is left out: it may come from a provisional layout whose sizes mean
    // nothing yet.
    if (evento->type() == QEvent::Show ||
        (evento->type() == QEvent::Resize && static_cast<QWidget*>(objeto)->isVisible())) {
      dispuesto_();
    }
    return QObject::eventFilter(objeto, evento);
  }

 private:
  std::function<void()> dispuesto_;
};

// The sizes a splitter's saved state holds (QSplitter::saveState's stream:
// a marker, a version, then the sizes); none when it is not such a state.
QList<int> AnchosGuardados(const QByteArray& estado) {
  QDataStream flujo(estado);
  // The stream's version is fixed so that the list is read the same way whatever default the
  // installed Qt has.
  flujo.setVersion(QDataStream::Qt_5_0);
  qint32 marca = 0, version = 0;
  QList<int> anchos;
  flujo >> marca >> version >> anchos;
  // An empty or truncated array leaves the stream in an error state, so a setting that was never
  // written ends here as well, with an empty list.
  if (flujo.status() != QDataStream::Ok || marca != 0xff || version != 1) return {};
  return anchos;
}

// The left panel of a page keeps its design width when the splitter is first
// laid out; the report takes the rest.
class PanelIzquierdo : public QFrame {
 public:
  using QFrame::QFrame;
  QSize sizeHint() const override { return {kAnchoPanel, QFrame::sizeHint().height()}; }
};

}  // namespace

// The steps depend on one another: the resources come before the icons that load from them, the
// actions before the menu and the toolbar that place them, the menu before the recent files that
// fill it, and the pages before the layout and font that are applied to them. paginas_ gets its
// full size at the start, so the references taken while building stay valid.
TMainForm::TMainForm(QWidget* padre)
    : QMainWindow(padre), espacio_(*this, ficheros_), paginas_(TodosLosTipos().size()) {
  IniciarRecursos();
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("KAVRO"));
  setFont(FuenteSistema(11));
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(true);
  CrearAcciones();
  CrearMenu();
  CrearBarra();
  CrearPaginas();
  CrearVer();
  // The position and size for a first run; RestaurarVentana replaces them when a saved geometry
  // exists.
  move(214, 112);
  resize(1109, 741);
  listaRecientes_ = Ajustes().value(kRecientes).toStringList();
  MostrarRecientes();
  disposicion_ =
      Ajustes().value(kCompacta, false).toBool() ? Disposicion::Compacta : Disposicion::Completa;
  // Goes to the panels directly rather than through FijarDisposicionTablas, which would write back
  // the setting just read.
  for (const Pagina& p : paginas_) p.panel->FijarDisposicion(disposicion_);
  RestaurarFuenteInforme();
}

TMainForm::~TMainForm() {
  // The grids and reports read the workspace's pages, which go before the
  // window's children would.
  delete takeCentralWidget();
}

void TMainForm::CrearAcciones() {
  struct Definicion {
    // A reference to the window's own pointer: the loop below creates the action and stores it in
    // the member through this field.
    QAction*& accion;
    const char* nombre;
    const char* texto;
    const char* pista;
    // Index into kImagenes, or -1 for an action without an icon. Changing the order of that list
    // changes the toolbar's icons.
    int imagen;
    void (TMainForm::*manejador)();
    QKeySequence atajo = {};
  };
  // The toolbar's rows carry no key; where a command has one, it is on the menu's row. Two enabled
  // actions sharing a key would be ambiguous to Qt, which then triggers neither of them.
  const Definicion definiciones[] = {
      {TBNuevo, "TBNuevo", QT_TR_NOOP("Nuevo"), QT_TR_NOOP("Nuevo problema"), 5,
       &TMainForm::TBNuevoClick},
      {TBAbrir, "TBAbrir", QT_TR_NOOP("Abrir"), QT_TR_NOOP("Abrir un problema de carga"), 1,
       &TMainForm::TBAbrirClick},
      {TBGuardar, "TBGuardar", QT_TR_NOOP("Guardar"), QT_TR_NOOP("Guardar el problema actual"), 4,
       &TMainForm::TBGuardarClick},
      {TBImprimir, "TBImprimir", QT_TR_NOOP("Imprimir"), QT_TR_NOOP("Imprimir la solución"), 7,
       &TMainForm::TBImprimirClick},
      {TBItems, "TBItems", QT_TR_NOOP("Items"), QT_TR_NOOP("Especificar número de ítems"), 9,
       &TMainForm::TBItemsClick},
      {TBResolver, "TBResolver", QT_TR_NOOP("Resolver"), QT_TR_NOOP("Resolver problema"), 2,
       &TMainForm::TBResolverClick},
      {TBCopiar, "TBCopiar", QT_TR_NOOP("Copiar"), QT_TR_NOOP("Copiar la solución"), 8,
       &TMainForm::TBCopiarClick},
      {TBSalir, "TBSalir", QT_TR_NOOP("Salir"), QT_TR_NOOP("Salir de KAVRO"), 0,
       &TMainForm::TBSalirClick},
      {ArchivoNuevo, "ArchivoNuevo", QT_TR_NOOP("&Nuevo"), nullptr, -1,
       &TMainForm::ArchivoNuevoClick, QKeySequence::New},
      {ArchivoNuevoAleatorio, "ArchivoNuevoAleatorio", QT_TR_NOOP("Nuevo problema a&leatorio..."),
       nullptr, -1, &TMainForm::ArchivoNuevoAleatorioClick,
       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)},
      {ArchivoAbrir, "ArchivoAbrir", QT_TR_NOOP("&Abrir..."), nullptr, -1,
       &TMainForm::ArchivoAbrirClick, QKeySequence::Open},
      {ArchivoGrabarProblema, "ArchivoGrabarProblema", QT_TR_NOOP("&Guardar problema"), nullptr, -1,
       &TMainForm::ArchivoGrabarProblemaClick, QKeySequence::Save},
      {ArchivoGrabarProblemaComo, "ArchivoGrabarProblemaComo",
       QT_TR_NOOP("Guardar problema &como..."), nullptr, -1,
       &TMainForm::ArchivoGrabarProblemaComoClick,
       Atajo(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S))},
      {ArchivoGrabarSolucion, "ArchivoGrabarSolucion", QT_TR_NOOP("Guardar &solución"), nullptr, -1,
       &TMainForm::ArchivoGrabarSolucionClick},
      {ArchivoGrabarSolucionComo, "ArchivoGrabarSolucionComo",
       QT_TR_NOOP("Guardar solución c&omo..."), nullptr, -1,
       &TMainForm::ArchivoGrabarSolucionComoClick},
      {ArchivoExportar, "ArchivoExportar", QT_TR_NOOP("&Exportar..."), nullptr, -1,
       &TMainForm::ArchivoExportarClick},
      {ArchivoCorregirRespuestas, "ArchivoCorregirRespuestas",
       QT_TR_NOOP("Co&rregir respuestas..."), nullptr, -1,
       &TMainForm::ArchivoCorregirRespuestasClick},
      {Fuente1, "Fuente1", QT_TR_NOOP("Fuente"), nullptr, -1, &TMainForm::Fuente1Click},
      {ArchivoImprimir, "ArchivoImprimir", QT_TR_NOOP("&Imprimir"), nullptr, -1,
       &TMainForm::ArchivoImprimirClick, QKeySequence::Print},
      {ArchivoCopiarSolucion, "ArchivoCopiarSolucion", QT_TR_NOOP("Co&piar solución"), nullptr, -1,
       &TMainForm::ArchivoCopiarSolucionClick, QKeySequence::Copy},
      {ArchivoConfigurarImpresora, "ArchivoConfigurarImpresora",
       QT_TR_NOOP("Con&figurar impresora..."), nullptr, -1, &TMainForm::FilePrintSetup},
      {ArchivoSalir, "ArchivoSalir", QT_TR_NOOP("Sali&r"), nullptr, -1, &TMainForm::FileExit,
       Atajo(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q))},
      {ResolverProblema, "ResolverProblema", QT_TR_NOOP("Resolver problema"), nullptr, -1,
       &TMainForm::ResolverProblemaClick, QKeySequence(Qt::Key_F5)},
      {AyudaAcercaDe, "AyudaAcercaDe", QT_TR_NOOP("&Acerca de..."), nullptr, -1,
       &TMainForm::AyudaAcercaDeClick},
  };
  for (const Definicion& d : definiciones) {
    d.accion = new QAction(tr(d.texto), this);
    d.accion->setObjectName(QString::fromLatin1(d.nombre));
    if (d.pista) d.accion->setToolTip(tr(d.pista));
    if (!d.atajo.isEmpty()) d.accion->setShortcut(d.atajo);
    if (d.imagen >= 0) d.accion->setIcon(QIcon(QString::fromLatin1(kImagenes[d.imagen])));
    // Without this, macOS would recognise entries such as quit or about by their text and move
    // them to the application menu, away from where CrearMenu puts them.
    d.accion->setMenuRole(QAction::NoRole);
    connect(d.accion, &QAction::triggered, this, d.manejador);
  }
  ResolverProblema->setEnabled(false);
}

// Gives null for a command that has no action in the window, as Practicar, so the caller has to
// check. The switch has no default, which lets a compiler with that warning on point out a Comando
// value added later and not handled.
QAction* TMainForm::AccionDe(Comando comando) const {
  switch (comando) {
    case Comando::TBResolver:
      return TBResolver;
    case Comando::TBGuardar:
      return TBGuardar;
    case Comando::TBImprimir:
      return TBImprimir;
    case Comando::TBCopiar:
      return TBCopiar;
    case Comando::ResolverProblema:
      return ResolverProblema;
    case Comando::ArchivoGrabarProblema:
      return ArchivoGrabarProblema;
    case Comando::ArchivoGrabarProblemaComo:
      return ArchivoGrabarProblemaComo;
    case Comando::ArchivoGrabarSolucion:
      return ArchivoGrabarSolucion;
    case Comando::ArchivoGrabarSolucionComo:
      return ArchivoGrabarSolucionComo;
    case Comando::ArchivoImprimir:
      return ArchivoImprimir;
    case Comando::ArchivoCopiarSolucion:
      return ArchivoCopiarSolucion;
    case Comando::ArchivoExportar:
      return ArchivoExportar;
    case Comando::ArchivoCorregirRespuestas:
      return ArchivoCorregirRespuestas;
    case Comando::ArchivoNuevoAleatorio:
      return ArchivoNuevoAleatorio;
    case Comando::Practicar:  // a button of each page's panel
      break;
  }
  return nullptr;
}

void TMainForm::CrearMenu() {
  auto separador = [](QMenu* menu, const char* nombre) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(nombre));
  };
  archivoMenu_ = menuBar()->addMenu(tr("&Archivo"));
  archivoMenu_->setObjectName(QStringLiteral("ArchivoMenu"));
  archivoMenu_->menuAction()->setObjectName(QStringLiteral("ArchivoMenu"));
  archivoMenu_->addActions({ArchivoNuevo, ArchivoNuevoAleatorio, ArchivoAbrir});
  // Created empty at this point to fix its place in the menu; MostrarRecientes fills it and does
  // so again whenever it is called.
  recientes_ = archivoMenu_->addMenu(tr("Abrir &reciente"));
  recientes_->setObjectName(QStringLiteral("ArchivoRecientes"));
  archivoMenu_->addActions({ArchivoGrabarProblema, ArchivoGrabarProblemaComo, ArchivoGrabarSolucion,
                            ArchivoGrabarSolucionComo, ArchivoCopiarSolucion, ArchivoExportar,
                            ArchivoCorregirRespuestas});
  separador(archivoMenu_, "N2");
  archivoMenu_->addAction(Fuente1);
  separador(archivoMenu_, "N1");
  archivoMenu_->addActions({ArchivoImprimir, ArchivoConfigurarImpresora});
  separador(archivoMenu_, "N4");
  archivoMenu_->addAction(ArchivoSalir);

  QMenu* resolver = menuBar()->addMenu(tr("&Resolver"));
  resolver->setObjectName(QStringLiteral("ResolverResolverProblema"));
  resolver->menuAction()->setObjectName(QStringLiteral("ResolverResolverProblema"));
  resolver->addAction(ResolverProblema);

  QMenu* ayuda = menuBar()->addMenu(tr("&Ayuda"));
  ayuda->setObjectName(QStringLiteral("AyudaMenu"));
  ayuda->menuAction()->setObjectName(QStringLiteral("AyudaMenu"));
  ayuda->addAction(AyudaAcercaDe);
}

void TMainForm::CrearBarra() {
  toolBar1_ = new QToolBar(this);
  toolBar1_->setObjectName(QStringLiteral("ToolBar1"));
  toolBar1_->setMovable(false);
  toolBar1_->setFloatable(false);
  toolBar1_->setIconSize(QSize(16, 16));
  toolBar1_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  addToolBar(Qt::TopToolBarArea, toolBar1_);
  // The toolbar makes the button for an action when the action is added, so widgetForAction has
  // something to return only after addAction.
  auto boton = [this](QAction* accion) {
    toolBar1_->addAction(accion);
    toolBar1_->widgetForAction(accion)->setMinimumSize(49, 36);
  };
  auto separador = [this](const char* nombre) {
    QAction* s = toolBar1_->addSeparator();
    s->setObjectName(QString::fromLatin1(nombre));
    toolBar1_->widgetForAction(s)->setFixedWidth(8);
  };
  boton(TBNuevo);
  boton(TBAbrir);
  boton(TBGuardar);
  boton(TBImprimir);
  separador("ToolButton4");
  boton(TBItems);
  separador("ToolButton5");
  boton(TBResolver);
  separador("ToolButton1");
  boton(TBCopiar);
  separador("ToolButton2");
  boton(TBSalir);
  separador("ToolButton7");
  // SalirDeRejilla can leave the keyboard on this button, so this is the one that answers Enter.
  toolBar1_->widgetForAction(TBResolver)->installEventFilter(new PulsarConIntro(this));
}

void TMainForm::SalirDeRejilla(TipoProblema tipo) {
  // The maximum load while it is blank, else "Resolver" when it is on; with
  // something still missing the keyboard stays in the grid, whose status
  // line says what.
  QLineEdit* carga = CajaCarga(tipo);
  if (carga && carga->text().trimmed().isEmpty()) {
    carga->setFocus(Qt::TabFocusReason);
    return;
  }
  if (TBResolver->isEnabled()) toolBar1_->widgetForAction(TBResolver)->setFocus(Qt::TabFocusReason);
}

// The children are placed by coordinates, without a layout, inside a strip of fixed height. The
// positions of the box and of the line after it therefore follow from the measured width of the
// label.
QWidget* TMainForm::CrearPanelCarga(TipoProblema tipo) {
  auto* panel2 = new QFrame;
  panel2->setObjectName(QStringLiteral("Panel2"));
  panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel2->setFixedHeight(32);

  auto* label1 = new QLabel(tr("Carga máxima"), panel2);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setFont(FuenteSistema(15));
  label1->adjustSize();
  label1->move(8, 5);

  QLineEdit* carga = new QLineEdit(panel2);
  paginas_.at(Indice(tipo)).carga = carga;
  carga->setObjectName(QStringLiteral("Carga"));
  carga->setAcceptDrops(false);  // a file dropped here opens, as anywhere on the window
  carga->setMaxLength(kMaximoCaracteres);
  // The grid's font, so that the number reads as the data under it do.
  carga->setFont(FuenteSistema(15));
  // The design places the box at 104; a wider stand-in font for the label
  // pushes it right rather than over the label.
  carga->setGeometry(std::max(104, label1->geometry().right() + 6), 4, 64, 24);
  // textEdited reports the user's edits but not setText, so replacing the text with its cleaned
  // form does not call this again, and a load set by the program is not sent back to the workspace
  // as if it had been typed.
  connect(carga, &QLineEdit::textEdited, this, [this, tipo, carga](const QString& texto) {
    const QString limpio = SinControlesQt(texto);
    if (limpio != texto) {
      const int cursor = carga->cursorPosition();
      carga->setText(limpio);
      // setText moves the cursor to the end, so its place is restored, limited to the new length:
      // a cursor at 5 in a text cut down to 3 characters ends at 3.
      carga->setCursorPosition(std::min(cursor, static_cast<int>(limpio.size())));
    }
    Ejecutar([&] { espacio_.FijarCargaMaxima(tipo, TextoUtf8(limpio)); });
  });

  auto* bevel1 = new QFrame(panel2);
  bevel1->setObjectName(QStringLiteral("Bevel1"));
  bevel1->setFrameStyle(QFrame::VLine | QFrame::Sunken);
  // The line stands at 182 unless a wide label has pushed the box right. With the box at 104 its
  // right edge is 167, and 167 + 14 = 181 is below 182; with the box at 110 the edge is 173 and
  // the line moves to 187.
  bevel1->setGeometry(std::max(182, carga->geometry().right() + 14), 3, 2, 26);
  return panel2;
}

// Builds one tab and records its widgets in the type's entry of paginas_, where the rest of the
// window finds them. The handlers capture tipo and not the entry, and look the page up when they
// run.
QWidget* TMainForm::CrearPagina(TipoProblema tipo) {
  const DescripcionTipo& d = Descripcion(tipo);
  const QString sufijo = TextoQt(d.nombre);  // "Carga", "Diligencia", "PlanProd"
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("TS_") + sufijo);
  auto* columna = new QVBoxLayout(pagina);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->setSpacing(0);
  if (d.problema->ConCargaMaxima()) columna->addWidget(CrearPanelCarga(tipo));

  auto* splitter = new QSplitter(Qt::Horizontal);
  // A type may prescribe the names of its splitter and panel; when it leaves them empty they are
  // made from the suffix.
  splitter->setObjectName(d.separador.empty() ? QStringLiteral("Splitter") + sufijo
                                              : TextoQt(d.separador));
  splitter->setHandleWidth(3);
  splitter->setChildrenCollapsible(false);
  columna->addWidget(splitter, 1);

  auto* izquierdo = new PanelIzquierdo;
  izquierdo->setObjectName(d.panel.empty() ? QStringLiteral("Panel") + sufijo : TextoQt(d.panel));
  izquierdo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* relleno = new QVBoxLayout(izquierdo);
  relleno->setContentsMargins(1, 1, 1, 1);

  Pagina& p = paginas_.at(Indice(tipo));
  p.matriz = new MatrizRejilla;
  p.matriz->setObjectName(QStringLiteral("Matriz") + sufijo);
  p.matriz->setFont(FuenteSistema(15));
  p.matriz->setFrameShape(QFrame::NoFrame);
  // The model reads the grid kept by the workspace and sends edits through EscribirCelda, so the
  // workspace is the one that changes the data and can reject a text. The view is the model's
  // parent and destroys it.
  p.modelo = new ModeloRejilla(
      espacio_.Pagina(tipo).rejilla,
      [this, tipo](int c, int f, std::string_view texto) { EscribirCelda(tipo, c, f, texto); },
      p.matriz);
  p.matriz->FijarModelo(p.modelo);
  connect(p.matriz, &MatrizRejilla::Final, this, [this, tipo] { SalirDeRejilla(tipo); });
  relleno->addWidget(p.matriz, 1);

  p.estado = new QLabel;
  p.estado->setObjectName(QStringLiteral("Estado") + sufijo);
  p.estado->setWordWrap(true);
  p.estado->setTextFormat(Qt::PlainText);
  p.estado->setContentsMargins(4, 3, 4, 3);
  p.estado->setStyleSheet(QStringLiteral("QLabel { background: #fff4d6; color: #5c3b00; }"));
  p.estado->hide();
  relleno->addWidget(p.estado);

  // The report area: the marks and the three views of the solve.
  p.panel = new PanelSolucion(espacio_.Pagina(tipo), sufijo);
  p.panel->setObjectName(QStringLiteral("Solucion") + sufijo);
  // The network view produces the bytes of a drawing, but the writing is handed to the workspace.
  p.panel->Red()->FijarEscritura([this](const std::string& fichero, std::string_view bytes) {
    espacio_.GuardarDibujo(fichero, bytes);
  });
  // Shortcuts to widgets that the panel made and owns; they must not be deleted through these
  // pointers.
  p.desfasado = p.panel->Desfasado();
  p.explicacion = p.panel->Explicacion();
  p.memo = p.panel->Memo();
  p.memo->setFont(FuenteInforme());
  connect(p.panel, &PanelSolucion::DisposicionPedida, this, &TMainForm::FijarDisposicionTablas);
  // A practice's commands are the workspace's, on the page in front.
  connect(p.panel, &PanelSolucion::PracticaPedida, this, [this](bool practicar) {
    Ejecutar([&] {
      if (practicar) {
        espacio_.Practicar();
      } else {
        espacio_.TerminarPractica();
      }
    });
  });
  // Carries the page's type, so the change is noted on the page it came from and not on whichever
  // is in front.
  connect(p.panel, &PanelSolucion::RespuestasCambiadas, this,
          [this, tipo] { espacio_.RespuestasCambiadas(tipo); });
  connect(p.panel, &PanelSolucion::GuardarRespuestasPedido, this,
          [this] { Ejecutar([this] { espacio_.GuardarRespuestas(); }); });
  connect(p.panel, &PanelSolucion::AbrirRespuestasPedido, this,
          [this] { Ejecutar([this] { espacio_.AbrirRespuestas(); }); });
  MatrizRejilla* rejilla = p.matriz;
  connect(p.panel, &PanelSolucion::CeldasUsadas, rejilla,
          [rejilla](const std::vector<Lugar>& usadas) {
            QList<QPoint> celdas;
            for (const Lugar& lugar : usadas) {
              // The places used may include some that are not cells of the grid, and those have no
              // position to highlight. The list is passed on even if it ends up empty.
              if (lugar.tipo == Lugar::Tipo::Celda) celdas << QPoint(lugar.columna, lugar.fila);
            }
            rejilla->ResaltarCeldas(celdas);
          });

  p.separador = splitter;
  // Records that this splitter has had a real size. GuardarVentana depends on it: the tabs never
  // opened have no widths worth saving.
  new AlDisponer(splitter, [this, tipo] { paginas_.at(Indice(tipo)).dispuesto = true; });
  // Dragged however far, neither side becomes a sliver.
  izquierdo->setMinimumWidth(kAnchoMinimoDatos);
  p.panel->setMinimumWidth(kAnchoMinimoInforme);
  splitter->addWidget(izquierdo);
  splitter->addWidget(p.panel);
  // When the window grows, the extra width goes to the solution, and the data panel keeps its own.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  return pagina;
}

void TMainForm::CrearPaginas() {
  auto* panel3 = new QFrame;
  panel3->setObjectName(QStringLiteral("Panel3"));
  panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* relleno = new QVBoxLayout(panel3);
  relleno->setContentsMargins(2, 2, 2, 2);

  pageControl1_ = new QTabWidget;
  pageControl1_->setObjectName(QStringLiteral("PageControl1"));
  for (TipoProblema tipo : TodosLosTipos()) {
    pageControl1_->addTab(CrearPagina(tipo),
                          TraducirTexto("kavro::DescripcionTipo", Descripcion(tipo).pestana));
  }
  pageControl1_->setCurrentIndex(0);
  // Connected once the tabs are in place: adding the first one already changes the current index,
  // and the workspace must not be told of a page while the window is half built.
  connect(pageControl1_, &QTabWidget::currentChanged, this, &TMainForm::PageControl1Change);
  relleno->addWidget(pageControl1_);
  setCentralWidget(panel3);
}

// Runs an order at once and shows its failure as a message; a Qt slot must not let an exception
// escape into the event loop. The handlers go from the particular to the general: bad_alloc
// derives from std::exception and would otherwise lose its own message. The order finishes before
// this returns, so callers may capture locals by reference.
template <class Orden>
void TMainForm::Ejecutar(Orden&& orden) {
  try {
    orden();
  } catch (const ErrorKavro& e) {
    Error(e);
  } catch (const std::bad_alloc&) {
    Error(ErrorKavro(mensajes::SinMemoria()));
  } catch (const std::exception& e) {
    Error(ErrorKavro(mensajes::Otro(e.what())));
  }
}

void TMainForm::FormCreate(const std::vector<std::string>& argumentos) {
  Ejecutar([&] { espacio_.Arrancar(argumentos); });
}

void TMainForm::EscribirCelda(TipoProblema tipo, int columna, int fila, std::string_view texto) {
  Ejecutar([&] { espacio_.FijarCelda(tipo, columna, fila, texto); });
}

// Vista

void TMainForm::MostrarRecientes() {
  // Removes the old entries, and the menu deletes the actions it owns, so this method can be
  // called again for a changed list.
  recientes_->clear();
  for (qsizetype i = 0; i < listaRecientes_.size(); ++i) {
    // A copy for the handler to capture by value: the entry keeps its own path even after
    // listaRecientes_ has been replaced.
    const QString ruta = listaRecientes_[i];
    // The number doubles as the entry's access key: the first file, "datos.txt" in some folder,
    // appears as "1 datos.txt" and opens with 1. The menu shows just the file's name, and the full
    // path is in the tooltip.
    QAction* accion =
        recientes_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(ruta).fileName()));
    accion->setToolTip(ruta);
    accion->setStatusTip(ruta);
    accion->setData(ruta);
    connect(accion, &QAction::triggered, this,
            [this, ruta] { Ejecutar([&] { espacio_.AbrirDocumento(TextoUtf8(ruta)); }); });
  }
  recientes_->setToolTipsVisible(true);
  recientes_->setEnabled(!listaRecientes_.isEmpty());
}

void TMainForm::TBNuevoClick() {
  Ejecutar([this] { espacio_.NuevoProblema(); });
}
void TMainForm::TBAbrirClick() {
  Ejecutar([this] { espacio_.AbrirProblema(); });
}
void TMainForm::TBGuardarClick() {
  Ejecutar([this] { espacio_.GuardarProblema(); });
}
void TMainForm::TBImprimirClick() {
  Ejecutar([this] { espacio_.ImprimirSolucion(); });
}
void TMainForm::TBItemsClick() {
  Ejecutar([this] { espacio_.CambiarTamano(); });
}
void TMainForm::TBResolverClick() {
  Ejecutar([this] { espacio_.Resolver(); });
}
void TMainForm::TBCopiarClick() {
  Ejecutar([this] { espacio_.CopiarSolucion(); });
}
// Goes through close(), and so through closeEvent, where the workspace can still refuse; ending
// the application directly would skip that and the saving of the window.
void TMainForm::TBSalirClick() { close(); }

void TMainForm::closeEvent(QCloseEvent* evento) {
  // An answer still being typed counts among those not saved (Ctrl+Q
  // reaches here with its editor open).
  for (const Pagina& p : paginas_) p.panel->Tablas()->Tabla()->ConfirmarEdicion();
  // Starts as false so that a failure counts as a refusal: if PuedeSalir throws, Ejecutar shows
  // the error, the assignment never happens and the window stays open.
  bool salir = false;
  Ejecutar([&] { salir = espacio_.PuedeSalir(); });
  if (!salir) {
    evento->ignore();
    return;
  }
  // The window is remembered as it is outside the presentation mode.
  FijarPresentacion(false);
  GuardarVentana();
  evento->accept();
}

namespace {

// Keeps just the URLs that name local files, as paths. Missing data or data without URLs gives an
// empty list, which both drag handlers take as nothing to open.
QStringList FicherosLocales(const QMimeData* datos) {
  QStringList ficheros;
  if (!datos || !datos->hasUrls()) return ficheros;
  for (const QUrl& url : datos->urls()) {
    if (url.isLocalFile()) ficheros << url.toLocalFile();
  }
  return ficheros;
}

}  // namespace

void TMainForm::dragEnterEvent(QDragEnterEvent* evento) {
  if (!FicherosLocales(evento->mimeData()).isEmpty()) evento->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* evento) {
  const QStringList ficheros = FicherosLocales(evento->mimeData());
  if (ficheros.isEmpty()) return;
  evento->acceptProposedAction();
  // Each file has its own Ejecutar, so one that fails shows its error and the following ones are
  // still opened.
  for (const QString& fichero : ficheros) {
    Ejecutar([&] { espacio_.AbrirDocumento(TextoUtf8(fichero)); });
  }
}

void TMainForm::GuardarVentana() const {
  QSettings ajustes = Ajustes();
  ajustes.setValue(kGeometria, saveGeometry());
  // A page never laid out this run keeps what an earlier run left: its
  // splitter has no sizes of its own yet; so does one whose grid is hidden.
  QList<QVariant> separadores = ajustes.value(kSeparadores).toList();
  // Makes room for all the pages when the setting is missing or shorter. The entries added are
  // empty variants; RestaurarVentana reads them as empty arrays and skips them.
  separadores.resize(static_cast<qsizetype>(paginas_.size()));
  for (size_t i = 0; i < paginas_.size(); ++i) {
    // isHidden tells whether the grid was hidden on purpose. isVisible would not do: it is also
    // false for the pages behind the front tab, whose widths are to be saved.
    if (paginas_[i].dispuesto && !paginas_[i].separador->widget(0)->isHidden()) {
      separadores[static_cast<qsizetype>(i)] = paginas_[i].separador->saveState();
    }
  }
  ajustes.setValue(kSeparadores, separadores);
}

// One layout serves all the pages, so a request from any panel is applied to each of them,
// including the one that sent it, and stored at once. The panels block their button's signal while
// it is set, so no new request comes back.
void TMainForm::FijarDisposicionTablas(Disposicion disposicion) {
  disposicion_ = disposicion;
  for (const Pagina& p : paginas_) p.panel->FijarDisposicion(disposicion);
  Ajustes().setValue(kCompacta, disposicion == Disposicion::Compacta);
}

// Returns true only if there was a saved geometry and Qt accepted it, which tells the caller
// whether the window's place was restored. The splitters are handled first and do not affect the
// result.
bool TMainForm::RestaurarVentana() {
  QSettings ajustes = Ajustes();
  const QList<QVariant> separadores = ajustes.value(kSeparadores).toList();
  for (qsizetype i = 0; i < separadores.size() && i < static_cast<qsizetype>(paginas_.size());
       ++i) {
    const QByteArray estado = separadores[i].toByteArray();
    const QList<int> anchos = AnchosGuardados(estado);
    // A state is applied only if it holds two widths and neither is below the minimum set in
    // CrearPagina. Anything else, such as an unreadable entry, is passed over, and that page keeps
    // its initial widths.
    if (anchos.size() != 2 || anchos[0] < kAnchoMinimoDatos || anchos[1] < kAnchoMinimoInforme) {
      continue;
    }
    paginas_[static_cast<size_t>(i)].separador->restoreState(estado);
  }
  return ajustes.contains(kGeometria) && restoreGeometry(ajustes.value(kGeometria).toByteArray());
}
// Where a command is both in the menu and on the toolbar, the menu's handler calls the toolbar's,
// so the two cannot come to differ.
void TMainForm::ArchivoNuevoClick() { TBNuevoClick(); }
void TMainForm::ArchivoNuevoAleatorioClick() {
  Ejecutar([this] { espacio_.NuevoProblemaAleatorio(); });
}
void TMainForm::ArchivoAbrirClick() { TBAbrirClick(); }
void TMainForm::ArchivoGrabarProblemaClick() { TBGuardarClick(); }
void TMainForm::ArchivoGrabarProblemaComoClick() {
  Ejecutar([this] { espacio_.GuardarProblemaComo(); });
}
void TMainForm::ArchivoGrabarSolucionClick() {
  Ejecutar([this] { espacio_.GuardarSolucion(); });
}
void TMainForm::ArchivoGrabarSolucionComoClick() {
  Ejecutar([this] { espacio_.GuardarSolucionComo(); });
}
void TMainForm::ArchivoExportarClick() {
  Ejecutar([this] { espacio_.Exportar(); });
}
void TMainForm::ArchivoCorregirRespuestasClick() {
  Ejecutar([this] { espacio_.AbrirRespuestas(); });
}
void TMainForm::ArchivoImprimirClick() { TBImprimirClick(); }
void TMainForm::ArchivoCopiarSolucionClick() { TBCopiarClick(); }
void TMainForm::FilePrintSetup() {
  Ejecutar([this] { espacio_.ConfigurarImpresora(); });
}
void TMainForm::FileExit() { close(); }
void TMainForm::ResolverProblemaClick() { TBResolverClick(); }

void TMainForm::Fuente1Click() {
  Ejecutar([this] {
    const MemoInforme* memo = Memo(espacio_.TipoActivo());
    DialogoFuente dialogo(memo->font(), memo->Color(), this);
    // A cancelled dialog changes neither the reports nor the settings.
    if (Dialogos::Ejecutar(dialogo) != QDialog::Accepted) return;
    FijarFuenteInforme(dialogo.Fuente(), dialogo.Color());
    QSettings ajustes = Ajustes();
    ajustes.setValue(kFuenteInforme, dialogo.Fuente().toString());
    // Written with its alpha, as "#ff000000" for opaque black, a form that QColor reads back in
    // RestaurarFuenteInforme.
    ajustes.setValue(kColorInforme, dialogo.Color().name(QColor::HexArgb));
  });
}

void TMainForm::FijarFuenteInforme(const QFont& fuente, const QColor& color) {
  for (const Pagina& p : paginas_) {
    p.memo->setFont(fuente);
    p.memo->FijarColor(color);
  }
}

void TMainForm::RestaurarFuenteInforme() {
  const QSettings ajustes = Ajustes();
  const QString descripcion = ajustes.value(kFuenteInforme).toString();
  QFont fuente;
  // With no saved font, or one that Qt cannot parse, the reports keep the font given in
  // CrearPagina, and the saved colour is not applied either.
  if (descripcion.isEmpty() || !fuente.fromString(descripcion)) return;
  const QColor color(ajustes.value(kColorInforme).toString());
  // A missing or malformed colour does not spoil a good font: the colour that the first report
  // already has is used in its place.
  FijarFuenteInforme(fuente, color.isValid() ? color : paginas_.front().memo->Color());
}

void TMainForm::AyudaAcercaDeClick() {
  // Made on first use and kept for the next; the window is its parent and destroys it.
  if (!aboutBox_) aboutBox_ = new TAboutBox(this);
  Dialogos::Ejecutar(*aboutBox_);
}

QPrinter& TMainForm::Impresora() {
  // One printer object serves the whole run, created when first needed, so what is set on it in
  // one call is still there in the next.
  if (!impresora_) impresora_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *impresora_;
}

void TMainForm::PageControl1Change(int indice) {
  // The tab widget reports -1 when it has no current tab, and the cast below would turn that into
  // a type that does not exist.
  if (indice < 0 || static_cast<size_t>(indice) >= paginas_.size()) return;
  Ejecutar([&] { espacio_.MostrarPagina(static_cast<TipoProblema>(indice)); });
}

}  // namespace kavro
