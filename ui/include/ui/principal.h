// The main window: toolbar, menu bar and one page per kind of problem, each
// with its grid and its report. It shows the workspace's pages and answers
// the workspace's questions (Vista); every command lives in the workspace,
// which reaches files through the documents library. Every handler catches
// what its command throws and shows it in the error box, so nothing reaches
// Qt's event loop.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

#include "documents/ficheros.h"
#include "workspace/espacio.h"
#include "workspace/vista.h"

class QAction;
class QColor;
class QFont;
class QLabel;
class QLineEdit;
class QSplitter;
class QMenu;
class QTabWidget;
class QToolBar;
class QDialog;
class QPrinter;
class QKeyEvent;

namespace kavro {

class MatrizRejilla;
class MemoInforme;
class ModeloRejilla;
class PanelSolucion;

class TMainForm : public QMainWindow, public Vista {
  Q_OBJECT
 public:
  explicit TMainForm(QWidget* padre = nullptr);
  ~TMainForm() override;

  // The creation of the window at start-up: the file named by the first
  // argument, the headers, the flags.
  void FormCreate(const std::vector<std::string>& argumentos);

  // The window's size, position and splitters as the last run left them;
  // false when there is nothing remembered (the first run). A page's
  // splitter is remembered only once the page has been laid out, and one
  // that would leave its grid or its report narrower than these is not
  // restored.
  bool RestaurarVentana();
  static constexpr int kAnchoMinimoDatos = 200;
  static constexpr int kAnchoMinimoInforme = 320;

  Espacio& espacio() { return espacio_; }
  MatrizRejilla* Matriz(TipoProblema tipo) const { return paginas_.at(Indice(tipo)).matriz; }
  MemoInforme* Memo(TipoProblema tipo) const { return paginas_.at(Indice(tipo)).memo; }
  // The report area of a page: its views of the solve (Tablas, Texto, Red).
  PanelSolucion* Panel(TipoProblema tipo) const { return paginas_.at(Indice(tipo)).panel; }
  // The maximum-load box of a page whose kind has one (else null).
  QLineEdit* CajaCarga(TipoProblema tipo) const { return paginas_.at(Indice(tipo)).carga; }
  QTabWidget* PageControl() const { return pageControl1_; }
  // The printer, made when first needed (it loads the print system).
  QPrinter& Impresora();
  // Under a page's grid, why it cannot be solved; above its report, the marks
  // that tell what the report no longer matches or cannot show.
  QLabel* LineaEstado(TipoProblema tipo) const { return paginas_.at(Indice(tipo)).estado; }
  QLabel* MarcaDesfasado(TipoProblema tipo) const { return paginas_.at(Indice(tipo)).desfasado; }
  QLabel* Explicacion(TipoProblema tipo) const { return paginas_.at(Indice(tipo)).explicacion; }
  QMenu* MenuRecientes() const { return recientes_; }

  // Vista
  void Habilitar(Comando comando, bool habilitado) override;
  void FijarTituloTamano(std::string_view titulo) override;
  void FijarPistaAbrir(std::string_view pista) override;
  void RejillaCambiada(TipoProblema tipo) override;
  void InformeCambiado(TipoProblema tipo) override;
  void InformeDesfasado(TipoProblema tipo, bool desfasado) override;
  void MostrarDiagnostico(TipoProblema tipo, const Diagnostico& diagnostico) override;
  void MostrarExplicacion(TipoProblema tipo, const Mensaje& explicacion) override;
  // "mochila.kvc* — KAVRO": the page in front's file (or "Sin título") and
  // Qt's unsaved mark.
  void MostrarTitulo(std::string_view fichero, bool modificada) override;
  void TraerPagina(TipoProblema tipo) override;
  void FicheroReciente(std::string_view nombre) override;
  void OlvidarReciente(std::string_view nombre) override;
  std::optional<std::string> PedirTexto(std::string_view titulo, std::string_view pregunta,
                                        std::string_view defecto) override;
  Respuesta PreguntarGuardarCambios(const Mensaje& pregunta) override;
  std::optional<RespuestaAleatorio> DialogoAleatorio(const PeticionAleatorio& peticion) override;
  Idioma IdiomaDocumentos() const override;
  bool Confirmar(const Mensaje& pregunta) override;
  std::optional<std::string> DialogoAbrir(const std::vector<std::string>& filtros) override;
  std::optional<std::string> DialogoGuardarProblema(std::string_view filtro,
                                                    std::string_view sufijo) override;
  std::optional<std::string> DialogoGuardarSolucion(std::string_view nombre) override;
  std::optional<DestinoExportacion> DialogoExportar(std::string_view nombre,
                                                    Formato formato) override;
  void Aviso(const Mensaje& mensaje, const Mensaje& detalle) override;
  void Error(const ErrorKavro& error) override;
  bool DialogoImprimir() override;
  void DialogoConfigurarImpresora() override;
  std::unique_ptr<PaginaImpresora> AbrirImpresora(TipoProblema tipo) override;
  VistaSolucion VistaDelante(TipoProblema tipo) const override;
  Disposicion DisposicionTablas() const override;
  void ImprimirDocumento(std::string_view html) override;
  void ImprimirRed(TipoProblema tipo) override;
  void CopiarInforme(TipoProblema tipo, std::string_view texto) override;
  std::optional<OpcionesPractica> DialogoPractica(TipoProblema tipo,
                                                  const std::optional<OpcionesPractica>& propuesta,
                                                  int etapas) override;
  void PracticaCambiada(TipoProblema tipo) override;
  std::optional<std::string> DialogoRespuestas(bool guardar, std::string_view nombre) override;

 public slots:
  // The layout of every page's stage tables, remembered across runs.
  void FijarDisposicionTablas(kavro::Disposicion disposicion);
  void TBNuevoClick();
  void TBAbrirClick();
  void TBGuardarClick();
  void TBImprimirClick();
  void TBItemsClick();
  void TBResolverClick();
  void TBCopiarClick();
  void TBSalirClick();
  void ArchivoNuevoClick();
  void ArchivoNuevoAleatorioClick();
  void ArchivoAbrirClick();
  void ArchivoGrabarProblemaClick();
  void ArchivoGrabarProblemaComoClick();
  void ArchivoGrabarSolucionClick();
  void ArchivoGrabarSolucionComoClick();
  void ArchivoExportarClick();
  void ArchivoCorregirRespuestasClick();
  void Fuente1Click();
  void ArchivoImprimirClick();
  void ArchivoCopiarSolucionClick();
  void FilePrintSetup();
  void FileExit();
  void ResolverProblemaClick();
  void AyudaAcercaDeClick();
  void AyudaModeloClick();
  // Shows or hides every page's grid, remembered across runs ("Ver › Datos").
  void MostrarDatos(bool visibles);
  // "Ver › Modo presentación" (F11; Escape leaves it): the whole screen for
  // the report area, its text larger; the grids (and the maximum load, and
  // the status lines under them) and the toolbar hidden; leaving gives
  // everything back as it was.
  void FijarPresentacion(bool presentacion);
  bool EnPresentacion() const { return presentacion_.activa; }
  void PageControl1Change(int indice);

 protected:
  // Closing asks about unsaved changes first, and remembers the window.
  void closeEvent(QCloseEvent* evento) override;
  // An Escape no view took leaves the presentation mode.
  void keyPressEvent(QKeyEvent* evento) override;
  // A problem file dropped on the window opens as "Abrir" opens it.
  void dragEnterEvent(QDragEnterEvent* evento) override;
  void dropEvent(QDropEvent* evento) override;

 private:
  struct Pagina {
    MatrizRejilla* matriz = nullptr;
    ModeloRejilla* modelo = nullptr;
    MemoInforme* memo = nullptr;
    PanelSolucion* panel = nullptr;
    QLabel* estado = nullptr;
    QLabel* desfasado = nullptr;
    QLabel* explicacion = nullptr;
    QSplitter* separador = nullptr;
    bool dispuesto = false;      // its splitter has been laid out on screen
    QLineEdit* carga = nullptr;  // a kind with a maximum load
  };

  void CrearAcciones();
  void CrearMenu();
  void CrearBarra();
  void CrearPaginas();
  // The "Ver" menu, the model in "Ayuda", the grids' zoom and headers' help
  // (principal_ver.cpp).
  void CrearVer();
  QWidget* CrearPagina(TipoProblema tipo);
  QWidget* CrearPanelCarga(TipoProblema tipo);
  // Tab from the last cell of a page's grid: on to the maximum load or
  // "Resolver".
  void SalirDeRejilla(TipoProblema tipo);

  // Runs a command, showing in the error box whatever it throws.
  template <class Orden>
  void Ejecutar(Orden&& orden);
  void EscribirCelda(TipoProblema tipo, int columna, int fila, std::string_view texto);
  QAction* AccionDe(Comando comando) const;
  void MostrarRecientes();
  void GuardarVentana() const;
  // The font and colour of every page's report text ("Fuente"), and the
  // ones the last run chose.
  void FijarFuenteInforme(const QFont& fuente, const QColor& color);
  void RestaurarFuenteInforme();

  FicherosDisco ficheros_;
  Espacio espacio_;
  std::vector<Pagina> paginas_;

  // The actions, named as the window's design names them.
  QAction* TBNuevo = nullptr;
  QAction* TBAbrir = nullptr;
  QAction* TBGuardar = nullptr;
  QAction* TBImprimir = nullptr;
  QAction* TBItems = nullptr;
  QAction* TBResolver = nullptr;
  QAction* TBCopiar = nullptr;
  QAction* TBSalir = nullptr;
  QAction* ArchivoNuevo = nullptr;
  QAction* ArchivoNuevoAleatorio = nullptr;
  QAction* ArchivoAbrir = nullptr;
  QAction* ArchivoGrabarProblema = nullptr;
  QAction* ArchivoGrabarProblemaComo = nullptr;
  QAction* ArchivoGrabarSolucion = nullptr;
  QAction* ArchivoGrabarSolucionComo = nullptr;
  QAction* ArchivoExportar = nullptr;
  QAction* ArchivoCorregirRespuestas = nullptr;
  QAction* Fuente1 = nullptr;
  QAction* ArchivoImprimir = nullptr;
  QAction* ArchivoCopiarSolucion = nullptr;
  QAction* ArchivoConfigurarImpresora = nullptr;
  QAction* ArchivoSalir = nullptr;
  QAction* ResolverProblema = nullptr;
  QAction* AyudaAcercaDe = nullptr;
  QAction* AyudaModelo = nullptr;
  QAction* VerDatos = nullptr;
  QAction* VerPresentacion = nullptr;
  QToolBar* toolBar1_ = nullptr;
  QMenu* archivoMenu_ = nullptr;
  QMenu* recientes_ = nullptr;
  QStringList listaRecientes_;
  QTabWidget* pageControl1_ = nullptr;
  std::unique_ptr<QPrinter> impresora_;
  QDialog* aboutBox_ = nullptr;  // made when first shown

  // The file name last chosen in each file dialog, whatever page it was
  // used on.
  QString ultimoAbrir_, ultimoGuardarProblema_, ultimoGuardarSolucion_, ultimoExportar_;
  QString ultimoRespuestas_;
  Disposicion disposicion_ = Disposicion::Completa;
  // The presentation mode, and what it hid, to give back.
  struct Presentacion {
    bool activa = false;
    bool datos = true;
    Qt::WindowStates estado;
  } presentacion_;
};

}  // namespace kavro
