/*
 * Builds the main window and serves as the view through which the workspace (espacio_) reaches the
 * user. An action of the menu or the toolbar runs its handler, which calls the workspace inside
 * Ejecutar, where an exception becomes an error message. The methods under "Vista" are the way
 * back: they enable commands, refresh a page's grid or report, and open dialogs. Typed cells and
 * the maximum load go straight to the workspace, and the grids and reports read its pages in
 * place. The actions must exist before the menu and the toolbar, which look them up by name, and
 * FormCreate runs on the finished window.
 */
#include "principal.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "acerca.h"
#include "dialogo_fuente.h"
#include "dialogos.h"
#include "documents/ficheros.h"
#include "documents/solucion.h"
#include "engine/errores.h"
#include "impresora.h"
#include "memo_informe.h"
#include "rejilla.h"


// Resources compiled into a static library must be registered by name, from
// the global namespace.
static void IniciarRecursos() { Q_INIT_RESOURCE(recursos); }

namespace kavro {
namespace {

// The size is passed along because a string_view need not end in a null character.
QString Q(std::string_view texto) {
  return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

// The toolbar's images, by their index in the design's image list.
constexpr const char* kImagenes[] = {
    ":/imagen00-salir.svg",  ":/imagen01-abrir.svg",     ":/imagen02-calculadora.svg",
    ":/imagen03-lapiz.svg",  ":/imagen04-disquete.svg",  ":/imagen05-nuevo.svg",
    ":/imagen06-flecha.svg", ":/imagen07-impresora.svg", ":/imagen08-copiar.svg",
    ":/imagen09-tabla.svg",  ":/imagen10-cruz.svg",      ":/imagen11-ayuda.svg",
};

constexpr int kAnchoPanel = 360;
constexpr const char* kFiltroSolucion = "Solución problema de Carga (*.sol)";
constexpr const char* kSufijoSolucion = "sol";

// "MS Sans Serif" is not on Linux; fontconfig gives DejaVu Sans, at the same
// pixel size.
QFont FuenteSistema(int pixeles, bool negrita = false) {
  QFont fuente;
  fuente.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
  // Sizes are in pixels, not points, because the panels below are also placed by fixed pixel
  // positions.
  fuente.setPixelSize(pixeles);
  fuente.setBold(negrita);
  return fuente;
}

QFont FuenteInforme() {
  QFont fuente(QStringLiteral("Courier New"));
  // If the named family is missing, the hint makes Qt look for a fixed-pitch font instead of a
  // proportional one.
  fuente.setStyleHint(QFont::TypeWriter);
  fuente.setPixelSize(11);
  return fuente;
}

// The left panel of a page keeps its design width when the splitter is first
// laid out; the report takes the rest.
class PanelIzquierdo : public QFrame {
 public:
  using QFrame::QFrame;
  // Only the preferred width is fixed; the height still comes from the layout, and the user can
  // drag the splitter to another width.
  QSize sizeHint() const override { return {kAnchoPanel, QFrame::sizeHint().height()}; }
};

}  // namespace

// The workspace gets the window as its view while the window has neither actions nor pages.
// Methods such as Habilitar and RejillaCambiada work only once the constructor body has created
// them.
TMainForm::TMainForm(QWidget* padre) : QMainWindow(padre), espacio_(*this, &LeerProblema) {
  // Goes before CrearAcciones, whose icons are loaded from these resources.
  IniciarRecursos();
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("KAVRO"));
  setFont(FuenteSistema(11));
  // Without this, a right click on the toolbar would open the menu QMainWindow provides for hiding
  // toolbars.
  setContextMenuPolicy(Qt::NoContextMenu);
  CrearAcciones();
  CrearMenu();
  CrearBarra();
  CrearPaginas();
  move(214, 112);
  resize(1109, 741);
  aboutBox_ = new TAboutBox(this);
}

// takeCentralWidget hands ownership to the caller, so the tree of pages is deleted exactly once,
// here, while espacio_ is still alive. Left to the base class, it would go after the members it
// refers to.
TMainForm::~TMainForm() {
  // The grids and reports read the workspace's pages, which go before the
  // window's children would.
  delete takeCentralWidget();
}

// Turns one table row into one action, filed in acciones_ under its name. The menu, the toolbar
// and comandos_ find it by that same text, so renaming a row means changing those lookups too;
// at() throws on a name that is not there.
void TMainForm::CrearAcciones() {
  struct Definicion {
    const char* nombre;
    const char* texto;
    const char* pista;
    int imagen;
    void (TMainForm::*manejador)();
  };
  // `imagen` is an index into kImagenes, and -1 means no icon: TBNuevo has 5, which gives
  // imagen05-nuevo.svg. A null `pista` leaves the tooltip that Qt derives from the action's text.
  const Definicion definiciones[] = {
      {"TBNuevo", "Nuevo", "Nuevo problema", 5, &TMainForm::TBNuevoClick},
      {"TBAbrir", "Abrir", "Abrir un problema de carga", 1, &TMainForm::TBAbrirClick},
      {"TBGuardar", "Guardar", "Guardar el problema actual", 4, &TMainForm::TBGuardarClick},
      {"TBImprimir", "Imprimir", "Imprimir la solución", 7, &TMainForm::TBImprimirClick},
      {"TBItems", "Items", "Especificar número de ítems", 9, &TMainForm::TBItemsClick},
      {"TBResolver", "Resolver", "Resolver problema", 2, &TMainForm::TBResolverClick},
      {"TBCopiar", "Copiar", "Copiar la solución", 8, &TMainForm::TBCopiarClick},
      {"TBSalir", "Salir", "Salir de KAVRO", 0, &TMainForm::TBSalirClick},
      {"ArchivoNuevo", "&Nuevo", nullptr, -1, &TMainForm::ArchivoNuevoClick},
      {"ArchivoAbrir", "&Abrir...", nullptr, -1, &TMainForm::ArchivoAbrirClick},
      {"ArchivoGrabarProblema", "&Guardar problema", nullptr, -1,
       &TMainForm::ArchivoGrabarProblemaClick},
      {"ArchivoGrabarProblemaComo", "Guardar problema &como...", nullptr, -1,
       &TMainForm::ArchivoGrabarProblemaComoClick},
      {"ArchivoGrabarSolucion", "Guardar &solucion", nullptr, -1,
       &TMainForm::ArchivoGrabarSolucionClick},
      {"ArchivoGrabarSolucionComo", "Guardar solucion c&omo...", nullptr, -1,
       &TMainForm::ArchivoGrabarSolucionComoClick},
      {"Fuente1", "Fuente", nullptr, -1, &TMainForm::Fuente1Click},
      {"ArchivoImprimir", "&Imprimir", nullptr, -1, &TMainForm::ArchivoImprimirClick},
      {"ArchivoConfigurarImpresora", "Con&figurar impresora..", nullptr, -1,
       &TMainForm::FilePrintSetup},
      {"ArchivoSalir", "Sali&r", nullptr, -1, &TMainForm::FileExit},
      {"ResolverProblema", "Resolver problema", nullptr, -1, &TMainForm::ResolverProblemaClick},
      {"AyudaAcerdaDe", "&Acerca de...", nullptr, -1, &TMainForm::AyudaAcerdaDeClick},
  };
  for (const Definicion& d : definiciones) {
    auto* accion = new QAction(QString::fromUtf8(d.texto), this);
    accion->setObjectName(QString::fromLatin1(d.nombre));
    if (d.pista) accion->setToolTip(QString::fromUtf8(d.pista));
    if (d.imagen >= 0) accion->setIcon(QIcon(QString::fromLatin1(kImagenes[d.imagen])));
    // Keeps Qt on macOS from moving an entry to the application menu because of its text.
    accion->setMenuRole(QAction::NoRole);
    connect(accion, &QAction::triggered, this, d.manejador);
    acciones_[d.nombre] = accion;
  }
  // The other actions start enabled, as Qt creates them; this one waits for a call to Habilitar.
  acciones_.at("ResolverProblema")->setEnabled(false);

  // The commands that can be switched on and off from outside through Habilitar. A toolbar button
  // and its menu entry are separate actions with separate states: disabling TBResolver leaves
  // ResolverProblema as it was. A new Comando needs a row here, or at() throws in Habilitar.
  comandos_ = {
      {Comando::TBResolver, acciones_.at("TBResolver")},
      {Comando::TBGuardar, acciones_.at("TBGuardar")},
      {Comando::TBImprimir, acciones_.at("TBImprimir")},
      {Comando::TBCopiar, acciones_.at("TBCopiar")},
      {Comando::ResolverProblema, acciones_.at("ResolverProblema")},
      {Comando::ArchivoGrabarProblema, acciones_.at("ArchivoGrabarProblema")},
      {Comando::ArchivoGrabarProblemaComo, acciones_.at("ArchivoGrabarProblemaComo")},
      {Comando::ArchivoGrabarSolucion, acciones_.at("ArchivoGrabarSolucion")},
      {Comando::ArchivoGrabarSolucionComo, acciones_.at("ArchivoGrabarSolucionComo")},
      {Comando::ArchivoImprimir, acciones_.at("ArchivoImprimir")},
  };
}

void TMainForm::CrearMenu() {
  auto separador = [](QMenu* menu, const char* nombre) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(nombre));
  };
  archivoMenu_ = menuBar()->addMenu(QStringLiteral("&Archivo"));
  archivoMenu_->setObjectName(QStringLiteral("ArchivoMenu"));
  // A menu and the action that opens it are two objects, so each is given the name.
  archivoMenu_->menuAction()->setObjectName(QStringLiteral("ArchivoMenu"));
  for (const char* nombre :
       {"ArchivoNuevo", "ArchivoAbrir", "ArchivoGrabarProblema", "ArchivoGrabarProblemaComo",
        "ArchivoGrabarSolucion", "ArchivoGrabarSolucionComo"}) {
    archivoMenu_->addAction(acciones_.at(nombre));
  }
  separador(archivoMenu_, "N2");
  archivoMenu_->addAction(acciones_.at("Fuente1"));
  separador(archivoMenu_, "N1");
  archivoMenu_->addAction(acciones_.at("ArchivoImprimir"));
  archivoMenu_->addAction(acciones_.at("ArchivoConfigurarImpresora"));
  separador(archivoMenu_, "N4");
  archivoMenu_->addAction(acciones_.at("ArchivoSalir"));
  // aboutToShow is emitted before the menu appears, so entries enabled or disabled during
  // ArchivoMenuClick are already right when the user sees them.
  connect(archivoMenu_, &QMenu::aboutToShow, this, &TMainForm::ArchivoMenuClick);

  QMenu* resolver = menuBar()->addMenu(QStringLiteral("&Resolver"));
  resolver->setObjectName(QStringLiteral("ResolverResolverProblema"));
  resolver->menuAction()->setObjectName(QStringLiteral("ResolverResolverProblema"));
  resolver->addAction(acciones_.at("ResolverProblema"));

  QMenu* ayuda = menuBar()->addMenu(QStringLiteral("&Ayuda"));
  ayuda->setObjectName(QStringLiteral("AyudaMenu"));
  ayuda->menuAction()->setObjectName(QStringLiteral("AyudaMenu"));
  ayuda->addAction(acciones_.at("AyudaAcerdaDe"));
}

void TMainForm::CrearBarra() {
  toolBar1_ = new QToolBar(this);
  toolBar1_->setObjectName(QStringLiteral("ToolBar1"));
  toolBar1_->setMovable(false);
  toolBar1_->setFloatable(false);
  toolBar1_->setIconSize(QSize(16, 16));
  toolBar1_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  addToolBar(Qt::TopToolBarArea, toolBar1_);
  // The action has to be added first: widgetForAction finds a button only for an action the
  // toolbar already holds.
  auto boton = [this](const char* nombre) {
    QAction* accion = acciones_.at(nombre);
    toolBar1_->addAction(accion);
    toolBar1_->widgetForAction(accion)->setMinimumSize(49, 36);
  };
  auto separador = [this](const char* nombre) {
    QAction* s = toolBar1_->addSeparator();
    s->setObjectName(QString::fromLatin1(nombre));
    toolBar1_->widgetForAction(s)->setFixedWidth(8);
  };
  boton("TBNuevo");
  boton("TBAbrir");
  boton("TBGuardar");
  boton("TBImprimir");
  separador("ToolButton4");
  boton("TBItems");
  separador("ToolButton5");
  boton("TBResolver");
  separador("ToolButton1");
  boton("TBCopiar");
  separador("ToolButton2");
  boton("TBSalir");
  separador("ToolButton7");
}

// Has no layout: the children are placed by pixel, each to the right of the one before. It also
// sets carga_, which RejillaCambiada uses for the Carga page. The panel is returned without a
// parent and gets one when CrearPagina adds it to its layout.
QWidget* TMainForm::CrearPanelCarga() {
  auto* panel2 = new QFrame;
  panel2->setObjectName(QStringLiteral("Panel2"));
  panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel2->setFixedHeight(32);

  auto* label1 = new QLabel(QStringLiteral("Carga máxima"), panel2);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setFont(FuenteSistema(15));
  // No layout sizes the label, so it must take its size now; its right edge is read below to place
  // the box.
  label1->adjustSize();
  label1->move(8, 5);

  carga_ = new QLineEdit(panel2);
  carga_->setObjectName(QStringLiteral("Carga"));
  carga_->setFont(FuenteSistema(11, true));
  // The design places the box at 104; a wider stand-in font for the label
  // pushes it right rather than over the label.
  carga_->setGeometry(std::max(104, label1->geometry().right() + 6), 5, 64, 21);
  // textEdited is emitted for the user's changes but not for setText, so neither the correction
  // below nor RejillaCambiada sets this handler off again.
  connect(carga_, &QLineEdit::textEdited, this, [this](const QString& texto) {
    const QString limpio = SinSaltos(texto);
    if (limpio != texto) {
      // setText moves the cursor to the end, so its position is kept and put back, limited to the
      // new length: with the cursor at 5 and a cleaned text of 4 characters, it ends at 4.
      const int cursor = carga_->cursorPosition();
      carga_->setText(limpio);
      carga_->setCursorPosition(std::min(cursor, static_cast<int>(limpio.size())));
    }
    // Needs a name of its own: the string_view passed on points into these bytes, which must last
    // until the call returns.
    const QByteArray utf8 = limpio.toUtf8();
    Ejecutar([&] {
      espacio_.FijarCargaMaxima(
          std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
    });
  });

  auto* bevel1 = new QFrame(panel2);
  bevel1->setObjectName(QStringLiteral("Bevel1"));
  bevel1->setFrameStyle(QFrame::VLine | QFrame::Sunken);
  // With the box at 104 and 64 wide, right() is 167, and 167 + 14 = 181, so the design's 182
  // holds. A box pushed further right takes the line with it, at the same distance.
  bevel1->setGeometry(std::max(182, carga_->geometry().right() + 14), 3, 2, 26);
  return panel2;
}

// Builds one page and fills its entry of paginas_. The model keeps a reference to the page's cell
// store and the memo is given the address of its report, so the workspace must keep both in the
// same place for as long as the widgets live.
QWidget* TMainForm::CrearPagina(TipoProblema tipo, const char* nombre, const char* panel,
                                const char* matriz, const char* separador, const char* memo) {
  auto* pagina = new QWidget;
  pagina->setObjectName(QString::fromLatin1(nombre));
  auto* columna = new QVBoxLayout(pagina);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->setSpacing(0);
  if (tipo == TipoProblema::Carga) columna->addWidget(CrearPanelCarga());

  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->setObjectName(QString::fromLatin1(separador));
  splitter->setHandleWidth(3);
  // Dragging the handle can shrink a side to its minimum size but not make it vanish.
  splitter->setChildrenCollapsible(false);
  columna->addWidget(splitter, 1);

  auto* izquierdo = new PanelIzquierdo;
  izquierdo->setObjectName(QString::fromLatin1(panel));
  izquierdo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* relleno = new QVBoxLayout(izquierdo);
  relleno->setContentsMargins(1, 1, 1, 1);

  Pagina& p = paginas_[Indice(tipo)];
  p.matriz = new MatrizRejilla;
  p.matriz->setObjectName(QString::fromLatin1(matriz));
  p.matriz->setFont(FuenteSistema(15));
  p.matriz->setFrameShape(QFrame::NoFrame);
  // The grid is the model's parent, so the two are destroyed together. The function passed in
  // captures `tipo`, which is how a write from this grid reaches the right page of the workspace.
  p.modelo = new ModeloRejilla(
      espacio_.Pagina(tipo).rejilla,
      [this, tipo](int c, int f, std::string_view texto) { EscribirCelda(tipo, c, f, texto); },
      p.matriz);
  p.matriz->FijarModelo(p.modelo);
  // Set for the grids of all three pages, whatever the name says. Painting the grid and writing in
  // a cell editor both lead to the same call.
  p.matriz->alPintar = [this] { MatrizCargaDrawCell(); };
  p.matriz->Delegado()->alEscribir = [this] { MatrizCargaDrawCell(); };
  relleno->addWidget(p.matriz);

  p.memo = new MemoInforme;
  p.memo->setObjectName(QString::fromLatin1(memo));
  p.memo->setFont(FuenteInforme());
  p.memo->FijarInforme(&espacio_.Pagina(tipo).informe);

  splitter->addWidget(izquierdo);
  splitter->addWidget(p.memo);
  // The stretch factors give the width gained when the window grows to the report, not to the
  // grid.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  return pagina;
}

// PageControl1Change uses a tab's index as an index into kTipos, so the tabs must be added in the
// order of that list.
void TMainForm::CrearPaginas() {
  auto* panel3 = new QFrame;
  panel3->setObjectName(QStringLiteral("Panel3"));
  panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* relleno = new QVBoxLayout(panel3);
  relleno->setContentsMargins(2, 2, 2, 2);

  pageControl1_ = new QTabWidget;
  pageControl1_->setObjectName(QStringLiteral("PageControl1"));
  pageControl1_->addTab(CrearPagina(TipoProblema::Carga, "TS_Carga", "Panel1", "MatrizCarga",
                                    "Splitter1", "MemoCarga"),
                        QStringLiteral("Carga"));
  pageControl1_->addTab(CrearPagina(TipoProblema::Diligencia, "TS_Diligencia", "Panel4",
                                    "MatrizDiligencia", "Splitter2", "MemoDiligencia"),
                        QStringLiteral("Diligencia"));
  pageControl1_->addTab(CrearPagina(TipoProblema::PlanProd, "TS_PlanProd", "Panel5",
                                    "MatrizPlanProd", "Splitter3", "MemoPlanProd"),
                        QStringLiteral("Plan. Prod."));
  pageControl1_->setCurrentIndex(0);
  // Connected last because QTabWidget already emits currentChanged when it gets its first tab; the
  // workspace is thus not told of a page change while the pages are being built.
  connect(pageControl1_, &QTabWidget::currentChanged, this, &TMainForm::PageControl1Change);
  relleno->addWidget(pageControl1_);
  setCentralWidget(panel3);
}

// Runs one order and shows its exception as a message, since Qt does not support exceptions
// leaving a slot. Whatever the order did before it threw stays done. Types that are neither
// ErrorKavro nor std::exception pass through.
template <class Orden>
void TMainForm::Ejecutar(Orden&& orden) {
  try {
    orden();
  } catch (const ErrorKavro& e) {
    Error(e.what());
  } catch (const std::exception& e) {
    Error(e.what());
  }
}

// By now the actions and pages exist, so the workspace can call back into the window. A failure in
// its start is shown as a message and does not reach the caller.
void TMainForm::FormCreate(const std::vector<std::string>& argumentos) {
  Ejecutar([&] { espacio_.FormCreate(argumentos); });
}

// Receives the writes of a page's model, column first and row second, as the store counts them. An
// error is shown here; the model gets no result back.
void TMainForm::EscribirCelda(TipoProblema tipo, int columna, int fila, std::string_view texto) {
  Ejecutar([&] { espacio_.FijarCelda(tipo, columna, fila, texto); });
}

// Vista

void TMainForm::Habilitar(Comando comando, bool habilitado) {
  comandos_.at(comando)->setEnabled(habilitado);
}

void TMainForm::FijarTituloTamano(std::string_view titulo) {
  acciones_.at("TBItems")->setText(Q(titulo));
}

void TMainForm::FijarPistaAbrir(std::string_view pista) {
  acciones_.at("TBAbrir")->setToolTip(Q(pista));
}

void TMainForm::RejillaCambiada(TipoProblema tipo) {
  paginas_[Indice(tipo)].matriz->Reiniciar();
  if (tipo == TipoProblema::Carga) {
    const QString texto = Q(espacio_.Pagina(tipo).cargaMaxima);
    // Setting the same text again would still move the cursor to the end and clear the box's undo
    // history, so the box is touched only when the texts differ.
    if (carga_->text() != texto) carga_->setText(texto);
  }
}

void TMainForm::InformeCambiado(TipoProblema tipo) {
  paginas_[Indice(tipo)].memo->InformeCambiado();
}

std::string TMainForm::PedirTexto(std::string_view titulo, std::string_view pregunta,
                                  std::string_view defecto) {
  QInputDialog dialogo(this);
  dialogo.setInputMode(QInputDialog::TextInput);
  dialogo.setWindowTitle(Q(titulo));
  dialogo.setLabelText(Q(pregunta));
  dialogo.setTextValue(Q(defecto));
  // Cancelling returns `defecto`, just as accepting the proposal unchanged does, so the caller
  // cannot tell the two apart.
  if (Dialogos::Ejecutar(dialogo) != QDialog::Accepted) return std::string(defecto);
  return dialogo.textValue().toStdString();
}

namespace {

// A file dialog of the program's own kind (the same on every desktop, and
// answerable by tests), proposing `nombre`.
void PrepararDialogo(QFileDialog& dialogo, QFileDialog::AcceptMode modo, const QString& filtro,
                     const QString& sufijo, const QString& nombre) {
  // Set before the other properties, as Qt asks for the dialog's options.
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setAcceptMode(modo);
  // Accepts a name that does not exist yet, as saving needs. It holds for opening too, so finding
  // the file missing is left to whoever reads it.
  dialogo.setFileMode(QFileDialog::AnyFile);
  dialogo.setNameFilter(filtro);
  // Completes a name typed without an ending: with the suffix "sol", "caja" becomes "caja.sol".
  if (!sufijo.isEmpty()) dialogo.setDefaultSuffix(sufijo);
  if (!nombre.isEmpty()) dialogo.selectFile(nombre);
}

// Runs the dialog and returns the chosen path, or nullopt when it is cancelled or gives no name.
// `ultimo` changes only on a real choice, so after a cancel the next dialog proposes the same file
// as before.
std::optional<std::string> Elegido(QFileDialog& dialogo, QString& ultimo) {
  if (Dialogos::Ejecutar(dialogo) != QDialog::Accepted) return std::nullopt;
  const QStringList elegidos = dialogo.selectedFiles();
  if (elegidos.isEmpty() || elegidos.first().isEmpty()) return std::nullopt;
  ultimo = elegidos.first();
  return ultimo.toStdString();
}

}  // namespace

std::optional<std::string> TMainForm::DialogoAbrir(std::string_view filtro) {
  QFileDialog dialogo(this);
  PrepararDialogo(dialogo, QFileDialog::AcceptOpen, Q(filtro), {}, ultimoAbrir_);
  return Elegido(dialogo, ultimoAbrir_);
}

std::optional<std::string> TMainForm::DialogoGuardarProblema(std::string_view filtro,
                                                             std::string_view sufijo) {
  QFileDialog dialogo(this);
  PrepararDialogo(dialogo, QFileDialog::AcceptSave, Q(filtro), Q(sufijo), ultimoGuardarProblema_);
  return Elegido(dialogo, ultimoGuardarProblema_);
}

// An empty `nombre` means no proposal from the caller; the last solution file chosen in this
// window is then proposed. Opening, saving a problem and saving a solution each remember their own
// last file.
std::optional<std::string> TMainForm::DialogoGuardarSolucion(std::string_view nombre) {
  QFileDialog dialogo(this);
  PrepararDialogo(dialogo, QFileDialog::AcceptSave, QString::fromUtf8(kFiltroSolucion),
                  QString::fromLatin1(kSufijoSolucion),
                  nombre.empty() ? ultimoGuardarSolucion_ : Q(nombre));
  return Elegido(dialogo, ultimoGuardarSolucion_);
}

void TMainForm::Aviso(std::string_view mensaje) { MostrarAviso(this, Q(mensaje)); }

void TMainForm::Error(std::string_view mensaje) { MostrarError(this, Q(mensaje)); }

bool TMainForm::DialogoImprimir() {
  // The dialog works on impresora_ itself, which the page setup and AbrirImpresora also use, so
  // the settings chosen here hold for the print that follows.
  QPrintDialog dialogo(&impresora_, this);
  return Dialogos::Ejecutar(dialogo) == QDialog::Accepted;
}

void TMainForm::DialogoConfigurarImpresora() {
  QPageSetupDialog dialogo(&impresora_, this);
  Dialogos::Ejecutar(dialogo);
}

// Prints with the font and colour the report has on screen at this moment. A font set in pixels
// has a physical size only together with a resolution, hence logicalDpiY: at 96 dpi, 11 pixels are
// 11 * 72 / 96 = 8.25 points.
std::unique_ptr<PaginaImpresora> TMainForm::AbrirImpresora(TipoProblema tipo) {
  const MemoInforme* memo = Memo(tipo);
  return std::make_unique<PaginaImpresoraQt>(
      impresora_, FuenteParaImprimir(memo->font(), memo->logicalDpiY()), memo->Color());
}

// The clipboard gets `texto` as the caller passes it, not the memo's selection; focusing the memo
// and selecting its text only shows the user what was copied.
void TMainForm::CopiarInforme(TipoProblema tipo, std::string_view texto) {
  MemoInforme* memo = Memo(tipo);
  memo->setFocus(Qt::OtherFocusReason);
  memo->SeleccionarTodo();
  QGuiApplication::clipboard()->setText(Q(texto));
}

// Handlers

void TMainForm::TBNuevoClick() {
  Ejecutar([this] { espacio_.NuevoProblema(); });
}
void TMainForm::TBAbrirClick() {
  Ejecutar([this] { AbrirProblema(espacio_); });
}
void TMainForm::TBGuardarClick() {
  Ejecutar([this] { GuardarProblema(espacio_); });
}
void TMainForm::TBImprimirClick() {
  Ejecutar([this] { ImprimirSolucion(espacio_); });
}
void TMainForm::TBItemsClick() {
  Ejecutar([this] { espacio_.CambiarTamano(); });
}
void TMainForm::TBResolverClick() {
  Ejecutar([this] { espacio_.Resolver(); });
}
void TMainForm::TBCopiarClick() {
  Ejecutar([this] { CopiarSolucion(espacio_); });
}
void TMainForm::TBSalirClick() { close(); }
void TMainForm::ArchivoMenuClick() {
  Ejecutar([this] { espacio_.ArchivoMenuClick(); });
}
// The menu twins call the toolbar's handlers, so a change to one of those changes both ways in.
void TMainForm::ArchivoNuevoClick() { TBNuevoClick(); }
void TMainForm::ArchivoAbrirClick() { TBAbrirClick(); }
void TMainForm::ArchivoGrabarProblemaClick() { TBGuardarClick(); }
void TMainForm::ArchivoGrabarProblemaComoClick() {
  Ejecutar([this] { GuardarProblemaComo(espacio_); });
}
void TMainForm::ArchivoGrabarSolucionClick() {
  Ejecutar([this] { GuardarSolucion(espacio_); });
}
void TMainForm::ArchivoGrabarSolucionComoClick() {
  Ejecutar([this] { GuardarSolucionComo(espacio_); });
}
void TMainForm::ArchivoImprimirClick() { TBImprimirClick(); }
void TMainForm::FilePrintSetup() {
  // The qualifier is needed: inside this method the plain name would find the method itself, which
  // takes no argument.
  Ejecutar([this] { kavro::FilePrintSetup(espacio_); });
}
void TMainForm::FileExit() { close(); }
void TMainForm::ResolverProblemaClick() { TBResolverClick(); }

void TMainForm::Fuente1Click() {
  // Changes the report of the active page only; the other pages keep their font and colour.
  // Cancelling leaves the lambda before anything is set.
  Ejecutar([this] {
    MemoInforme* memo = Memo(espacio_.TipoActivo());
    DialogoFuente dialogo(memo->font(), memo->Color(), this);
    if (Dialogos::Ejecutar(dialogo) != QDialog::Accepted) return;
    memo->setFont(dialogo.Fuente());
    memo->FijarColor(dialogo.Color());
  });
}

void TMainForm::AyudaAcerdaDeClick() {
  Dialogos::Ejecutar(*aboutBox_);
}

void TMainForm::PageControl1Change(int indice) {
  // Qt reports -1 when no tab is current; the check also keeps an index beyond kTipos from being
  // read.
  if (indice < 0 || indice >= static_cast<int>(kTipos.size())) return;
  Ejecutar([&] { espacio_.PageControl1Change(kTipos[static_cast<size_t>(indice)]); });
}

void TMainForm::MatrizCargaDrawCell() {
  // Runs inside a paint: an error waits until the paint is over, and the same
  // error is not shown again on every later paint.
  try {
    espacio_.MatrizCargaDrawCell();
    // A paint that succeeds forgets the last error, so the same message may be shown again if the
    // trouble returns.
    errorPintura_.clear();
  } catch (const std::exception& e) {
    const QString mensaje = QString::fromUtf8(e.what());
    // While one error waits to be shown, another is dropped without being recorded; if it
    // persists, a later paint reports it.
    if (errorPendiente_ || mensaje == errorPintura_) return;
    errorPintura_ = mensaje;
    errorPendiente_ = true;
    // A timer of zero fires once control is back in the event loop, outside the paint. With the
    // window as its context, it does not fire after the window is destroyed.
    QTimer::singleShot(0, this, &TMainForm::MostrarErrorPendiente);
  }
}

void TMainForm::MostrarErrorPendiente() {
  // Lowered before the message opens, so that a different error from a paint made while it is on
  // screen can be queued in turn.
  errorPendiente_ = false;
  Error(errorPintura_.toStdString());
}

}  // namespace kavro
