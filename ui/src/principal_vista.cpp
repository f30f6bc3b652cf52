// The window's answers to the workspace (Vista): what it shows of a page,
// the questions, the file and print dialogs, the boxes and the clipboard.
// principal.cpp builds the window and runs its commands.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>

#include "ajustes.h"
#include "engine/errores.h"
#include "ui/dialogo_aleatorio.h"
#include "ui/dialogo_impresora.h"
#include "ui/dialogo_practica.h"
#include "ui/dialogos.h"
#include "ui/impresora.h"
#include "ui/memo_informe.h"
#include "ui/panel_solucion.h"
#include "ui/principal.h"
#include "ui/rejilla.h"
#include "ui/texto.h"
#include "ui/vista_red.h"

namespace kavro {
namespace {

constexpr const char* kSufijoSolucion = "sol";
constexpr int kMaximoRecientes = 8;

}  // namespace

void TMainForm::Habilitar(Comando comando, bool habilitado) {
  if (comando == Comando::Practicar) {
    paginas_.at(Indice(espacio_.TipoActivo())).panel->HabilitarPracticar(habilitado);
    return;
  }
  AccionDe(comando)->setEnabled(habilitado);
}

namespace {

QString Descripcion(std::string_view texto) {
  return TraducirTexto("kavro::DescripcionTipo", texto);
}

}  // namespace

void TMainForm::FijarTituloTamano(std::string_view titulo) {
  TBItems->setText(Descripcion(titulo));
}

void TMainForm::FijarPistaAbrir(std::string_view pista) { TBAbrir->setToolTip(Descripcion(pista)); }

void TMainForm::RejillaCambiada(TipoProblema tipo) {
  paginas_.at(Indice(tipo)).matriz->Reiniciar();
  if (QLineEdit* carga = CajaCarga(tipo)) {
    const QString texto = TextoQt(espacio_.Pagina(tipo).cargaMaxima);
    if (carga->text() != texto) carga->setText(texto);
  }
}

void TMainForm::InformeCambiado(TipoProblema tipo) {
  paginas_.at(Indice(tipo)).panel->InformeCambiado();
}

void TMainForm::InformeDesfasado(TipoProblema tipo, bool desfasado) {
  paginas_.at(Indice(tipo)).desfasado->setVisible(desfasado);
}

void TMainForm::MostrarDiagnostico(TipoProblema tipo, const Diagnostico& diagnostico) {
  Pagina& p = paginas_.at(Indice(tipo));
  const QString texto =
      diagnostico.Vacio()
          ? QString()
          : Traducir(diagnostico.mensaje) +
                (diagnostico.detalle.Vacio() ? QString()
                                             : QStringLiteral(" ") + Traducir(diagnostico.detalle));
  p.estado->setText(texto);
  p.estado->setVisible(!texto.isEmpty());
  // The diagnosis follows every change of the page's texts; so does its model.
  p.panel->DatosCambiados();
  QList<QPoint> celdas;
  bool cargaMaxima = false;
  for (const Lugar& lugar : diagnostico.lugares) {
    if (lugar.tipo == Lugar::Tipo::Celda) celdas << QPoint(lugar.columna, lugar.fila);
    if (lugar.tipo == Lugar::Tipo::CargaMaxima) cargaMaxima = true;
  }
  p.matriz->MarcarCeldas(celdas);
  if (QLineEdit* carga = p.carga) {
    carga->setStyleSheet(cargaMaxima ? QStringLiteral("QLineEdit { background: #ffd68a; }")
                                     : QString());
  }
  // The solve's hint says why it cannot run, or what it will refuse.
  const QString pista = texto.isEmpty() ? tr("Resolver problema") : texto;
  TBResolver->setToolTip(pista);
  ResolverProblema->setToolTip(pista);
}

void TMainForm::MostrarExplicacion(TipoProblema tipo, const Mensaje& explicacion) {
  QLabel* etiqueta = paginas_.at(Indice(tipo)).explicacion;
  etiqueta->setText(Traducir(explicacion));
  etiqueta->setVisible(!explicacion.Vacio());
}

void TMainForm::MostrarTitulo(std::string_view fichero, bool modificada) {
  QString nombre = fichero.empty() ? tr("Sin título") : QFileInfo(TextoQt(fichero)).fileName();
  // "[*]" is where Qt puts the unsaved mark; the same text in a file name is
  // written doubled to stay as it is.
  nombre.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  const QString titulo = nombre + QStringLiteral("[*] — KAVRO");
  if (windowTitle() != titulo) setWindowTitle(titulo);
  setWindowModified(modificada);
}

void TMainForm::TraerPagina(TipoProblema tipo) {
  pageControl1_->setCurrentIndex(static_cast<int>(Indice(tipo)));
}

void TMainForm::FicheroReciente(std::string_view nombre) {
  const QString ruta = QFileInfo(TextoQt(nombre)).absoluteFilePath();
  listaRecientes_.removeAll(ruta);
  listaRecientes_.prepend(ruta);
  while (listaRecientes_.size() > kMaximoRecientes) listaRecientes_.removeLast();
  Ajustes().setValue(kRecientes, listaRecientes_);
  MostrarRecientes();
}

void TMainForm::OlvidarReciente(std::string_view nombre) {
  if (listaRecientes_.removeAll(QFileInfo(TextoQt(nombre)).absoluteFilePath()) == 0) return;
  Ajustes().setValue(kRecientes, listaRecientes_);
  MostrarRecientes();
}

std::optional<std::string> TMainForm::PedirTexto(std::string_view titulo, std::string_view pregunta,
                                                 std::string_view defecto) {
  QInputDialog dialogo(this);
  dialogo.setInputMode(QInputDialog::TextInput);
  dialogo.setWindowTitle(Descripcion(titulo));
  dialogo.setLabelText(Descripcion(pregunta));
  dialogo.setTextValue(TextoQt(defecto));
  if (Dialogos::Ejecutar(dialogo) != QDialog::Accepted) return std::nullopt;
  return TextoUtf8(dialogo.textValue());
}

Respuesta TMainForm::PreguntarGuardarCambios(const Mensaje& pregunta) {
  QMessageBox caja(QMessageBox::Question, QStringLiteral("KAVRO"), Traducir(pregunta),
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
  caja.setDefaultButton(QMessageBox::Yes);
  caja.setEscapeButton(QMessageBox::Cancel);
  switch (Dialogos::Ejecutar(caja)) {
    case QMessageBox::Yes:
      return Respuesta::Si;
    case QMessageBox::No:
      return Respuesta::No;
    default:
      return Respuesta::Cancelar;
  }
}

bool TMainForm::Confirmar(const Mensaje& pregunta) {
  QMessageBox caja(QMessageBox::Question, QStringLiteral("KAVRO"), Traducir(pregunta),
                   QMessageBox::Yes | QMessageBox::No, this);
  // Replacing someone else's changes is not what Enter should do.
  caja.setDefaultButton(QMessageBox::No);
  caja.setEscapeButton(QMessageBox::No);
  return Dialogos::Ejecutar(caja) == QMessageBox::Yes;
}

namespace {

// A file dialog of the program's own kind (the same on every desktop, and
// answerable by tests), proposing `nombre`.
void PrepararDialogo(QFileDialog& dialogo, QFileDialog::AcceptMode modo, const QStringList& filtros,
                     const QString& sufijo, const QString& nombre) {
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setAcceptMode(modo);
  dialogo.setFileMode(QFileDialog::AnyFile);
  dialogo.setNameFilters(filtros);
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

std::optional<std::string> TMainForm::DialogoAbrir(const std::vector<std::string>& filtros) {
  QStringList traducidos;
  for (const std::string& filtro : filtros) traducidos << Descripcion(filtro);
  QFileDialog dialogo(this);
  PrepararDialogo(dialogo, QFileDialog::AcceptOpen, traducidos, {}, ultimoAbrir_);
  return Elegido(dialogo, ultimoAbrir_);
}

std::optional<std::string> TMainForm::DialogoGuardarProblema(std::string_view filtro,
                                                             std::string_view sufijo) {
  QFileDialog dialogo(this);
  PrepararDialogo(dialogo, QFileDialog::AcceptSave, {Descripcion(filtro)}, TextoQt(sufijo),
                  ultimoGuardarProblema_);
  return Elegido(dialogo, ultimoGuardarProblema_);
}

std::optional<std::string> TMainForm::DialogoGuardarSolucion(std::string_view nombre) {
  // A bare name ("sol", for a page without a problem file) goes in the folder
  // this dialog last used, never silently in wherever the program runs.
  QString propuesta = TextoQt(nombre);
  if (!propuesta.isEmpty() && QFileInfo(propuesta).isRelative()) {
    const QString carpeta = ultimoGuardarSolucion_.isEmpty()
                                ? QDir::currentPath()
                                : QFileInfo(ultimoGuardarSolucion_).absolutePath();
    propuesta = QDir(carpeta).filePath(propuesta);
  }
  QFileDialog dialogo(this);
  PrepararDialogo(dialogo, QFileDialog::AcceptSave, {tr("Solución problema de Carga (*.sol)")},
                  QString::fromLatin1(kSufijoSolucion),
                  propuesta.isEmpty() ? ultimoGuardarSolucion_ : propuesta);
  return Elegido(dialogo, ultimoGuardarSolucion_);
}

std::optional<RespuestaAleatorio> TMainForm::DialogoAleatorio(const PeticionAleatorio& peticion) {
  DialogoProblemaAleatorio dialogo(peticion, this);
  if (Dialogos::Ejecutar(dialogo) != QDialog::Accepted) return std::nullopt;
  const std::optional<OpcionesGenerador> opciones = dialogo.Opciones();
  if (!opciones) return std::nullopt;
  return RespuestaAleatorio{*opciones, dialogo.PracticarAhora()};
}

Idioma TMainForm::IdiomaDocumentos() const {
  // The program installs its English translation, and makes English the
  // default locale, for an English desktop.
  return QLocale().language() == QLocale::English ? Idioma::En : Idioma::Es;
}

std::optional<DestinoExportacion> TMainForm::DialogoExportar(std::string_view nombre,
                                                             Formato formato) {
  const struct {
    Formato formato;
    const char* filtro;
  } filtros[] = {
      {Formato::Html, QT_TR_NOOP("Página web (*.html)")},
      {Formato::Csv, QT_TR_NOOP("CSV (*.csv)")},
      {Formato::Latex, QT_TR_NOOP("LaTeX (*.tex)")},
      {Formato::Xlsx, QT_TR_NOOP("Hoja de cálculo (*.xlsx)")},
      {Formato::Texto, QT_TR_NOOP("Texto (*.txt)")},
  };
  QStringList nombres;
  for (const auto& f : filtros) nombres << tr(f.filtro);
  const auto formatoDe = [&](const QString& filtro) {
    const qsizetype i = nombres.indexOf(filtro);
    return i < 0 ? formato : filtros[static_cast<size_t>(i)].formato;
  };
  const auto sufijo = [](Formato f) { return TextoQt(ExtensionFormato(f).substr(1)); };

  QFileDialog dialogo(this);
  const QString propuesta = TextoQt(nombre);
  PrepararDialogo(dialogo, QFileDialog::AcceptSave, nombres, sufijo(formato),
                  propuesta.isEmpty() ? ultimoExportar_ : propuesta);
  for (const auto& f : filtros) {
    if (f.formato == formato) dialogo.selectNameFilter(tr(f.filtro));
  }
  // A name typed without an ending gets the chosen filter's.
  connect(&dialogo, &QFileDialog::filterSelected, &dialogo,
          [&](const QString& filtro) { dialogo.setDefaultSuffix(sufijo(formatoDe(filtro))); });
  // The layout of the stage tables, a row of its own under the dialog's (the
  // Qt dialog lays itself out on a grid), starting at the window's.
  auto* disposicion = new QComboBox(&dialogo);
  disposicion->setObjectName(QStringLiteral("DisposicionExportar"));
  disposicion->addItem(tr("Tablas completas (e, f*, c, f)"),
                       static_cast<int>(Disposicion::Completa));
  disposicion->addItem(tr("Tablas compactas (f, f*, x*)"), static_cast<int>(Disposicion::Compacta));
  disposicion->setCurrentIndex(disposicion->findData(static_cast<int>(disposicion_)));
  if (auto* rejilla = qobject_cast<QGridLayout*>(dialogo.layout())) {
    const int fila = rejilla->rowCount();
    rejilla->addWidget(new QLabel(tr("Tablas:"), &dialogo), fila, 0);
    rejilla->addWidget(disposicion, fila, 1);
  } else {
    disposicion->hide();
  }
  const std::optional<std::string> elegido = Elegido(dialogo, ultimoExportar_);
  if (!elegido) return std::nullopt;
  // A typed ending that names a format wins over the filter left chosen.
  const std::optional<Formato> porNombre = FormatoDeFichero(*elegido);
  return DestinoExportacion{*elegido,
                            porNombre ? *porNombre : formatoDe(dialogo.selectedNameFilter()),
                            static_cast<Disposicion>(disposicion->currentData().toInt())};
}

void TMainForm::Aviso(const Mensaje& mensaje, const Mensaje& detalle) {
  MostrarAviso(this, Traducir(mensaje, detalle));
}

void TMainForm::Error(const ErrorKavro& error) {
  MostrarError(this, Traducir(error.Principal(), error.Detalle()));
  // Once the box is closed, the place the error names is in front of the
  // student: the cell selected, or the maximum load.
  // The focus is given once the window is active again, after the box.
  const Lugar lugar = error.Donde();
  QWidget* destino = nullptr;
  if (lugar.tipo == Lugar::Tipo::Celda) {
    MatrizRejilla* matriz = Matriz(espacio_.TipoActivo());
    const QModelIndex celda = matriz->model()->index(lugar.fila - 1, lugar.columna - 1);
    if (celda.isValid()) {
      MostrarDatos(true);  // a hidden grid comes back to show the cell
      matriz->setCurrentIndex(celda);
      matriz->scrollTo(celda);
      destino = matriz;
    }
  } else if (lugar.tipo == Lugar::Tipo::CargaMaxima) {
    if (QLineEdit* carga = CajaCarga(espacio_.TipoActivo())) {
      carga->selectAll();
      destino = carga;
    }
  }
  if (destino) {
    QTimer::singleShot(0, destino, [destino] {
      destino->activateWindow();
      destino->setFocus(Qt::OtherFocusReason);
    });
  }
}

bool TMainForm::DialogoImprimir() {
  QPrintDialog dialogo(&Impresora(), this);
  // The pages are only known once laid out on the chosen printer and paper:
  // the range is left open at the end, and a range past the last page prints
  // nothing.
  dialogo.setOption(QAbstractPrintDialog::PrintPageRange);
  dialogo.setMinMax(1, INT_MAX);
  return Dialogos::Ejecutar(dialogo) == QDialog::Accepted;
}

void TMainForm::DialogoConfigurarImpresora() {
  DialogoImpresora dialogo(Impresora(), QPrinterInfo::availablePrinterNames(), this);
  if (Dialogos::Ejecutar(dialogo) == QDialog::Accepted) dialogo.Aplicar();
}

std::unique_ptr<PaginaImpresora> TMainForm::AbrirImpresora(TipoProblema tipo) {
  const MemoInforme* memo = Memo(tipo);
  return std::make_unique<PaginaImpresoraQt>(
      Impresora(), FuenteParaImprimir(memo->font(), memo->logicalDpiY()), memo->Color());
}

VistaSolucion TMainForm::VistaDelante(TipoProblema tipo) const {
  switch (Panel(tipo)->VistaActual()) {
    case PanelSolucion::Vista::Tablas:
      return VistaSolucion::Tablas;
    case PanelSolucion::Vista::Red:
      return VistaSolucion::Red;
    // The model prints as the handout that opens with it.
    case PanelSolucion::Vista::Modelo:
      return VistaSolucion::Tablas;
    case PanelSolucion::Vista::Texto:
      break;
  }
  return VistaSolucion::Texto;
}

Disposicion TMainForm::DisposicionTablas() const { return disposicion_; }

namespace {

// Whether the print dialog asked for page p (from 1).
bool PaginaPedida(const QPrinter& impresora, int p) {
  return impresora.printRange() != QPrinter::PageRange || impresora.pageRanges().contains(p);
}

}  // namespace

void TMainForm::ImprimirDocumento(std::string_view html) {
  QTextDocument documento;
  MaquetarDocumento(documento, Impresora(), TextoQt(html));
  const QSizeF hoja = documento.pageSize();
  std::vector<int> paginas;
  for (int p = 1; p <= documento.pageCount(); ++p) {
    if (PaginaPedida(Impresora(), p)) paginas.push_back(p);
  }
  // A range past the end prints nothing, as the report's printout does.
  if (paginas.empty()) return;
  QPainter pintor;
  if (!pintor.begin(&Impresora())) throw ErrorKavro(mensajes::ImpresoraNoDisponible());
  for (size_t i = 0; i < paginas.size(); ++i) {
    if (i > 0 && !Impresora().newPage()) throw ErrorKavro(mensajes::ImpresoraNoDisponible());
    const qreal arriba = (paginas[i] - 1) * hoja.height();
    pintor.save();
    pintor.translate(0, -arriba);
    documento.drawContents(&pintor, QRectF(QPointF(0, arriba), hoja));
    pintor.restore();
  }
  pintor.end();
}

void TMainForm::ImprimirRed(TipoProblema tipo) {
  // One sheet: a range that leaves out page 1 prints nothing.
  if (!PaginaPedida(Impresora(), 1)) return;
  VistaRed* red = Panel(tipo)->Red();
  if (red->RedMostrada().Nodos.empty()) return;
  QPainter pintor;
  if (!pintor.begin(&Impresora())) throw ErrorKavro(mensajes::ImpresoraNoDisponible());
  // The drawing as it is saved, fitted to the sheet, over its key.
  red->Imprimir(pintor, QRectF(0, 0, Impresora().width(), Impresora().height()));
  pintor.end();
}

void TMainForm::CopiarInforme(TipoProblema tipo, std::string_view texto) {
  // What is copied is the report's text: it comes to the front, all selected.
  paginas_.at(Indice(tipo)).panel->MostrarVista(PanelSolucion::Vista::Texto);
  MemoInforme* memo = Memo(tipo);
  memo->setFocus(Qt::OtherFocusReason);
  memo->SeleccionarTodo();
  QGuiApplication::clipboard()->setText(TextoQt(texto));
}

std::optional<OpcionesPractica> TMainForm::DialogoPractica(
    TipoProblema, const std::optional<OpcionesPractica>& propuesta, int etapas) {
  kavro::DialogoPractica dialogo(propuesta, etapas, this);
  if (Dialogos::Ejecutar(dialogo) != QDialog::Accepted) return std::nullopt;
  dialogo.Recordar();
  return dialogo.Opciones();
}

void TMainForm::PracticaCambiada(TipoProblema tipo) {
  paginas_.at(Indice(tipo)).panel->FijarPractica(espacio_.PracticaDe(tipo));
}

std::optional<std::string> TMainForm::DialogoRespuestas(bool guardar, std::string_view nombre) {
  QFileDialog dialogo(this);
  const QString propuesta = TextoQt(nombre);
  PrepararDialogo(dialogo, guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen,
                  {tr("Respuestas (*.csv)")}, QStringLiteral("csv"),
                  propuesta.isEmpty() ? ultimoRespuestas_ : propuesta);
  return Elegido(dialogo, ultimoRespuestas_);
}

// Handlers

}  // namespace kavro
