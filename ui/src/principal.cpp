#include "ui/principal.h"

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
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <climits>

#include "engine/errores.h"
#include "ui/acerca.h"
#include "ui/dialogo_fuente.h"
#include "ui/dialogo_impresora.h"
#include "ui/dialogos.h"
#include "ui/impresora.h"
#include "ui/memo_informe.h"
#include "ui/rejilla.h"
#include "ui/texto.h"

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
constexpr const char* kFiltroSolucion = "Solución problema de Carga (*.sol)";
constexpr const char* kSufijoSolucion = "sol";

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
  fuente.setStyleHint(QFont::TypeWriter);
  fuente.setPixelSize(11);
  return fuente;
}

// The left panel of a page keeps its design width when the splitter is first
// laid out; the report takes the rest.
class PanelIzquierdo : public QFrame {
 public:
  using QFrame::QFrame;
  QSize sizeHint() const override { return {kAnchoPanel, QFrame::sizeHint().height()}; }
};

}  // namespace

TMainForm::TMainForm(QWidget* padre) : QMainWindow(padre), espacio_(*this, ficheros_) {
  IniciarRecursos();
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("KAVRO"));
  setFont(FuenteSistema(11));
  setContextMenuPolicy(Qt::NoContextMenu);
  CrearAcciones();
  CrearMenu();
  CrearBarra();
  CrearPaginas();
  move(214, 112);
  resize(1109, 741);
  aboutBox_ = new TAboutBox(this);
}

TMainForm::~TMainForm() {
  // The grids and reports read the workspace's pages, which go before the
  // window's children would.
  delete takeCentralWidget();
}

void TMainForm::CrearAcciones() {
  struct Definicion {
    QAction*& accion;
    const char* nombre;
    const char* texto;
    const char* pista;
    int imagen;
    void (TMainForm::*manejador)();
  };
  const Definicion definiciones[] = {
      {TBNuevo, "TBNuevo", "Nuevo", "Nuevo problema", 5, &TMainForm::TBNuevoClick},
      {TBAbrir, "TBAbrir", "Abrir", "Abrir un problema de carga", 1, &TMainForm::TBAbrirClick},
      {TBGuardar, "TBGuardar", "Guardar", "Guardar el problema actual", 4,
       &TMainForm::TBGuardarClick},
      {TBImprimir, "TBImprimir", "Imprimir", "Imprimir la solución", 7,
       &TMainForm::TBImprimirClick},
      {TBItems, "TBItems", "Items", "Especificar número de ítems", 9, &TMainForm::TBItemsClick},
      {TBResolver, "TBResolver", "Resolver", "Resolver problema", 2, &TMainForm::TBResolverClick},
      {TBCopiar, "TBCopiar", "Copiar", "Copiar la solución", 8, &TMainForm::TBCopiarClick},
      {TBSalir, "TBSalir", "Salir", "Salir de KAVRO", 0, &TMainForm::TBSalirClick},
      {ArchivoNuevo, "ArchivoNuevo", "&Nuevo", nullptr, -1, &TMainForm::ArchivoNuevoClick},
      {ArchivoAbrir, "ArchivoAbrir", "&Abrir...", nullptr, -1, &TMainForm::ArchivoAbrirClick},
      {ArchivoGrabarProblema, "ArchivoGrabarProblema", "&Guardar problema", nullptr, -1,
       &TMainForm::ArchivoGrabarProblemaClick},
      {ArchivoGrabarProblemaComo, "ArchivoGrabarProblemaComo", "Guardar problema &como...", nullptr,
       -1, &TMainForm::ArchivoGrabarProblemaComoClick},
      {ArchivoGrabarSolucion, "ArchivoGrabarSolucion", "Guardar &solucion", nullptr, -1,
       &TMainForm::ArchivoGrabarSolucionClick},
      {ArchivoGrabarSolucionComo, "ArchivoGrabarSolucionComo", "Guardar solucion c&omo...", nullptr,
       -1, &TMainForm::ArchivoGrabarSolucionComoClick},
      {Fuente1, "Fuente1", "Fuente", nullptr, -1, &TMainForm::Fuente1Click},
      {ArchivoImprimir, "ArchivoImprimir", "&Imprimir", nullptr, -1,
       &TMainForm::ArchivoImprimirClick},
      {ArchivoConfigurarImpresora, "ArchivoConfigurarImpresora", "Con&figurar impresora..", nullptr,
       -1, &TMainForm::FilePrintSetup},
      {ArchivoSalir, "ArchivoSalir", "Sali&r", nullptr, -1, &TMainForm::FileExit},
      {ResolverProblema, "ResolverProblema", "Resolver problema", nullptr, -1,
       &TMainForm::ResolverProblemaClick},
      {AyudaAcercaDe, "AyudaAcercaDe", "&Acerca de...", nullptr, -1,
       &TMainForm::AyudaAcercaDeClick},
  };
  for (const Definicion& d : definiciones) {
    d.accion = new QAction(QString::fromUtf8(d.texto), this);
    d.accion->setObjectName(QString::fromLatin1(d.nombre));
    if (d.pista) d.accion->setToolTip(QString::fromUtf8(d.pista));
    if (d.imagen >= 0) d.accion->setIcon(QIcon(QString::fromLatin1(kImagenes[d.imagen])));
    d.accion->setMenuRole(QAction::NoRole);
    connect(d.accion, &QAction::triggered, this, d.manejador);
  }
  ResolverProblema->setEnabled(false);
}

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
  }
  return nullptr;
}

void TMainForm::CrearMenu() {
  auto separador = [](QMenu* menu, const char* nombre) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(nombre));
  };
  archivoMenu_ = menuBar()->addMenu(QStringLiteral("&Archivo"));
  archivoMenu_->setObjectName(QStringLiteral("ArchivoMenu"));
  archivoMenu_->menuAction()->setObjectName(QStringLiteral("ArchivoMenu"));
  archivoMenu_->addActions({ArchivoNuevo, ArchivoAbrir, ArchivoGrabarProblema,
                            ArchivoGrabarProblemaComo, ArchivoGrabarSolucion,
                            ArchivoGrabarSolucionComo});
  separador(archivoMenu_, "N2");
  archivoMenu_->addAction(Fuente1);
  separador(archivoMenu_, "N1");
  archivoMenu_->addActions({ArchivoImprimir, ArchivoConfigurarImpresora});
  separador(archivoMenu_, "N4");
  archivoMenu_->addAction(ArchivoSalir);
  connect(archivoMenu_, &QMenu::aboutToShow, this, &TMainForm::ArchivoMenuClick);

  QMenu* resolver = menuBar()->addMenu(QStringLiteral("&Resolver"));
  resolver->setObjectName(QStringLiteral("ResolverResolverProblema"));
  resolver->menuAction()->setObjectName(QStringLiteral("ResolverResolverProblema"));
  resolver->addAction(ResolverProblema);

  QMenu* ayuda = menuBar()->addMenu(QStringLiteral("&Ayuda"));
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
}

QWidget* TMainForm::CrearPanelCarga() {
  auto* panel2 = new QFrame;
  panel2->setObjectName(QStringLiteral("Panel2"));
  panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel2->setFixedHeight(32);

  auto* label1 = new QLabel(QStringLiteral("Carga máxima"), panel2);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setFont(FuenteSistema(15));
  label1->adjustSize();
  label1->move(8, 5);

  carga_ = new QLineEdit(panel2);
  carga_->setObjectName(QStringLiteral("Carga"));
  carga_->setFont(FuenteSistema(11, true));
  // The design places the box at 104; a wider stand-in font for the label
  // pushes it right rather than over the label.
  carga_->setGeometry(std::max(104, label1->geometry().right() + 6), 5, 64, 21);
  connect(carga_, &QLineEdit::textEdited, this, [this](const QString& texto) {
    const QString limpio = SinSaltosQt(texto);
    if (limpio != texto) {
      const int cursor = carga_->cursorPosition();
      carga_->setText(limpio);
      carga_->setCursorPosition(std::min(cursor, static_cast<int>(limpio.size())));
    }
    Ejecutar([&] { espacio_.FijarCargaMaxima(TextoUtf8(limpio)); });
  });

  auto* bevel1 = new QFrame(panel2);
  bevel1->setObjectName(QStringLiteral("Bevel1"));
  bevel1->setFrameStyle(QFrame::VLine | QFrame::Sunken);
  bevel1->setGeometry(std::max(182, carga_->geometry().right() + 14), 3, 2, 26);
  return panel2;
}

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
  p.modelo = new ModeloRejilla(
      espacio_.Pagina(tipo).rejilla,
      [this, tipo](int c, int f, std::string_view texto) { EscribirCelda(tipo, c, f, texto); },
      p.matriz);
  p.matriz->FijarModelo(p.modelo);
  relleno->addWidget(p.matriz);

  p.memo = new MemoInforme;
  p.memo->setObjectName(QString::fromLatin1(memo));
  p.memo->setFont(FuenteInforme());
  const Informe& informe = espacio_.Pagina(tipo).informe;
  p.memo->FijarOrigen([&informe] { return informe.Texto(); });

  splitter->addWidget(izquierdo);
  splitter->addWidget(p.memo);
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
  connect(pageControl1_, &QTabWidget::currentChanged, this, &TMainForm::PageControl1Change);
  relleno->addWidget(pageControl1_);
  setCentralWidget(panel3);
}

template <class Orden>
void TMainForm::Ejecutar(Orden&& orden) {
  try {
    orden();
  } catch (const ErrorKavro& e) {
    Error(e);
  } catch (const std::exception& e) {
    Error(ErrorKavro(mensajes::Otro(e.what())));
  }
}

void TMainForm::FormCreate(const std::vector<std::string>& argumentos) {
  Ejecutar([&] { espacio_.FormCreate(argumentos); });
}

void TMainForm::EscribirCelda(TipoProblema tipo, int columna, int fila, std::string_view texto) {
  Ejecutar([&] { espacio_.FijarCelda(tipo, columna, fila, texto); });
}

// Vista

void TMainForm::Habilitar(Comando comando, bool habilitado) {
  AccionDe(comando)->setEnabled(habilitado);
}

void TMainForm::FijarTituloTamano(std::string_view titulo) { TBItems->setText(TextoQt(titulo)); }

void TMainForm::FijarPistaAbrir(std::string_view pista) { TBAbrir->setToolTip(TextoQt(pista)); }

void TMainForm::RejillaCambiada(TipoProblema tipo) {
  paginas_[Indice(tipo)].matriz->Reiniciar();
  if (tipo == TipoProblema::Carga) {
    const QString texto = TextoQt(espacio_.Pagina(tipo).cargaMaxima);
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
  dialogo.setWindowTitle(TextoQt(titulo));
  dialogo.setLabelText(TextoQt(pregunta));
  dialogo.setTextValue(TextoQt(defecto));
  if (Dialogos::Ejecutar(dialogo) != QDialog::Accepted) return std::string(defecto);
  return TextoUtf8(dialogo.textValue());
}

namespace {

// A file dialog of the program's own kind (the same on every desktop, and
// answerable by tests), proposing `nombre`.
void PrepararDialogo(QFileDialog& dialogo, QFileDialog::AcceptMode modo, const QString& filtro,
                     const QString& sufijo, const QString& nombre) {
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setAcceptMode(modo);
  dialogo.setFileMode(QFileDialog::AnyFile);
  dialogo.setNameFilter(filtro);
  if (!sufijo.isEmpty()) dialogo.setDefaultSuffix(sufijo);
  if (!nombre.isEmpty()) dialogo.selectFile(nombre);
}

std::optional<std::string> Elegido(QFileDialog& dialogo, QString& ultimo) {
  if (Dialogos::Ejecutar(dialogo) != QDialog::Accepted) return std::nullopt;
  const QStringList elegidos = dialogo.selectedFiles();
  if (elegidos.isEmpty() || elegidos.first().isEmpty()) return std::nullopt;
  ultimo = elegidos.first();
  return TextoUtf8(ultimo);
}

}  // namespace

std::optional<std::string> TMainForm::DialogoAbrir(std::string_view filtro) {
  QFileDialog dialogo(this);
  PrepararDialogo(dialogo, QFileDialog::AcceptOpen, TextoQt(filtro), {}, ultimoAbrir_);
  return Elegido(dialogo, ultimoAbrir_);
}

std::optional<std::string> TMainForm::DialogoGuardarProblema(std::string_view filtro,
                                                             std::string_view sufijo) {
  QFileDialog dialogo(this);
  PrepararDialogo(dialogo, QFileDialog::AcceptSave, TextoQt(filtro), TextoQt(sufijo),
                  ultimoGuardarProblema_);
  return Elegido(dialogo, ultimoGuardarProblema_);
}

std::optional<std::string> TMainForm::DialogoGuardarSolucion(std::string_view nombre) {
  QFileDialog dialogo(this);
  PrepararDialogo(dialogo, QFileDialog::AcceptSave, QString::fromUtf8(kFiltroSolucion),
                  QString::fromLatin1(kSufijoSolucion),
                  nombre.empty() ? ultimoGuardarSolucion_ : TextoQt(nombre));
  return Elegido(dialogo, ultimoGuardarSolucion_);
}

void TMainForm::Aviso(const Mensaje& mensaje, const Mensaje& detalle) {
  MostrarAviso(
      this, TextoQt(detalle.Vacio() ? mensaje.Texto() : mensaje.Texto() + "\n" + detalle.Texto()));
}

void TMainForm::Error(const ErrorKavro& error) { MostrarError(this, TextoQt(error.what())); }

bool TMainForm::DialogoImprimir() {
  QPrintDialog dialogo(&impresora_, this);
  // The pages are only known once laid out on the chosen printer and paper:
  // the range is left open at the end, and a range past the last page prints
  // nothing.
  dialogo.setOption(QAbstractPrintDialog::PrintPageRange);
  dialogo.setMinMax(1, INT_MAX);
  return Dialogos::Ejecutar(dialogo) == QDialog::Accepted;
}

void TMainForm::DialogoConfigurarImpresora() {
  DialogoImpresora dialogo(impresora_, QPrinterInfo::availablePrinterNames(), this);
  if (Dialogos::Ejecutar(dialogo) == QDialog::Accepted) dialogo.Aplicar();
}

std::unique_ptr<PaginaImpresora> TMainForm::AbrirImpresora(TipoProblema tipo) {
  const MemoInforme* memo = Memo(tipo);
  return std::make_unique<PaginaImpresoraQt>(
      impresora_, FuenteParaImprimir(memo->font(), memo->logicalDpiY()), memo->Color());
}

void TMainForm::CopiarInforme(TipoProblema tipo, std::string_view texto) {
  MemoInforme* memo = Memo(tipo);
  memo->setFocus(Qt::OtherFocusReason);
  memo->SeleccionarTodo();
  QGuiApplication::clipboard()->setText(TextoQt(texto));
}

// Handlers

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
void TMainForm::TBSalirClick() { close(); }
void TMainForm::ArchivoMenuClick() {
  Ejecutar([this] { espacio_.ArchivoMenuClick(); });
}
void TMainForm::ArchivoNuevoClick() { TBNuevoClick(); }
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
void TMainForm::ArchivoImprimirClick() { TBImprimirClick(); }
void TMainForm::FilePrintSetup() {
  Ejecutar([this] { espacio_.FilePrintSetup(); });
}
void TMainForm::FileExit() { close(); }
void TMainForm::ResolverProblemaClick() { TBResolverClick(); }

void TMainForm::Fuente1Click() {
  Ejecutar([this] {
    MemoInforme* memo = Memo(espacio_.TipoActivo());
    DialogoFuente dialogo(memo->font(), memo->Color(), this);
    if (Dialogos::Ejecutar(dialogo) != QDialog::Accepted) return;
    memo->setFont(dialogo.Fuente());
    memo->FijarColor(dialogo.Color());
  });
}

void TMainForm::AyudaAcercaDeClick() { Dialogos::Ejecutar(*aboutBox_); }

void TMainForm::PageControl1Change(int indice) {
  if (indice < 0 || indice >= static_cast<int>(kTipos.size())) return;
  Ejecutar([&] { espacio_.PageControl1Change(kTipos[static_cast<size_t>(indice)]); });
}

}  // namespace kavro
