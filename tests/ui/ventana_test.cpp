// The main window driven as a user drives it: actions found by name,
// keystrokes into the cell editors, dialogs answered through the dialog seam
// and the message boxes closed as they appear.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "comun_ventana.h"
#include "engine/errores.h"
#include "lineas.h"
#include "ui/dialogo_fuente.h"
#include "ui/dialogo_impresora.h"
#include "ui/dialogos.h"
#include "ui/memo_informe.h"
#include "ui/panel_solucion.h"
#include "ui/principal.h"
#include "ui/rejilla.h"

using kavro::Dialogos;
using kavro::PanelSolucion;
using kavro::TMainForm;
using T = kavro::TipoProblema;

// Drives a real main window through its named actions, grid cells and queued dialog answers, then
// compares what the widgets show with the store behind them. Every test starts on a fresh window
// and a fresh message-box recorder. A dialog's answer has to be queued before the action that
// opens it is triggered, because the trigger comes back with the dialog already closed. The
// teardown fails the test if a queued answer was left unused. Printed output is checked by reading
// the PDF back as text with external tools, and those tests are skipped where the tools are
// absent.
Q_DECLARE_METATYPE(kavro::TipoProblema)
Q_DECLARE_METATYPE(kavro::PanelSolucion::Vista)

namespace {

using Filas = std::vector<std::vector<QString>>;

// Small problems as a user types them. Loading, maximum load 5: items 1 and 2
// (value 7). Stagecoach: 1->2:1, 1->3:4, 2->4:5, 3->4:1. Production: 2 periods.
const Filas kCarga = {{"2", "3", "1"}, {"3", "4", "1"}, {"4", "5", "1"}, {"5", "6", "1"}};
// Row r, column c holds the length of the arc from city r+1 to city c+1, and an empty cell means
// no arc. Through city 3 the way costs 4 + 1 = 5, against 1 + 5 = 6 through city 2, so the optimum
// is 5.
const Filas kDiligencia = {
    {"", "1", "4", ""}, {"", "", "", "5"}, {"", "", "", "1"}, {"", "", "", ""}};
// One row per period, in the column order Pn, Dn, Wn, Mn, Vn, An. A new page has four rows, so the
// grid has to be cut to two before these are written, or two blank rows would stay behind.
const Filas kPlanProd = {{"2", "1", "1", "3", "1", "1"}, {"1", "1", "0", "2", "2", "1"}};

// Passes the length explicitly because a string_view need not end in a null character. The bytes
// are taken as UTF-8, which the accented texts need.
QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

using kavro::prueba::Cajas;

}  // namespace

// Qt Test runs each private slot as a test, feeding it the rows of the slot with the same name
// plus "_data" where there is one. init and cleanup run around every row as well, so rows don't
// share a window.
class VentanaTest : public QObject {
  Q_OBJECT

 private:
  // Rebuilt for each test. References and pointers obtained from it, such as the store or a memo,
  // end with it and must not be kept from one test to the next.
  std::unique_ptr<TMainForm> ventana_;
  // Records the message boxes in order of appearance. The count grows through a whole test, so a
  // later check compares with the running total and not with the boxes of the last step.
  std::unique_ptr<Cajas> cajas_;

  // Searches all the window's descendants by object name, and gives null when none matches. The
  // names are plain strings, so renaming an action in the window compiles here and shows up only
  // when the test runs.
  QAction* Accion(const char* nombre) const {
    return ventana_->findChild<QAction*>(QLatin1String(nombre));
  }
  // The window's own store, not a copy: tests read through it what the widgets wrote, and change
  // it to see the window react.
  kavro::Espacio& espacio() { return ventana_->espacio(); }
  QAbstractItemModel* Modelo(T tipo) const { return ventana_->Matriz(tipo)->model(); }

  // Uses the enumerator's value as the tab index, so the order of TipoProblema and the order of
  // the tabs must stay the same: Carga is tab 0 and Diligencia tab 1.
  void Mostrar(T tipo) { ventana_->PageControl()->setCurrentIndex(static_cast<int>(tipo)); }

  // Writes cells as the grid's editor does.
  void Rellenar(T tipo, const Filas& filas) {
    // Writes only the cells given. The grid must already be large enough, and cells outside
    // `filas` keep whatever they held, which is why callers set the size first when it differs
    // from the initial one.
    for (int f = 0; f < static_cast<int>(filas.size()); ++f) {
      for (int c = 0; c < static_cast<int>(filas[f].size()); ++c) {
        Modelo(tipo)->setData(Modelo(tipo)->index(f, c), filas[f][c]);
      }
    }
  }

  // The size dialog, answered with `texto` (or cancelled).
  void Tamano(const QString& texto, bool aceptar = true) {
    // The text is set even when the answer is a cancel, so a cancelled call shows that what was
    // typed is dropped and not merely that nothing was typed.
    Dialogos::FijarSiguienteRespuesta([=](QDialog& d) {
      static_cast<QInputDialog&>(d).setTextValue(texto);
      return aceptar ? QDialog::Accepted : QDialog::Rejected;
    });
    // The size dialog belongs to the page in front, so the wanted page has to be shown before this
    // is called.
    Accion("TBItems")->trigger();
  }

  // Brings the page in front and fills it until it can be solved. The loading and stagecoach
  // examples fit the initial four rows, while the production example first needs its grid cut
  // down.
  void Ejemplo(T tipo) {
    Mostrar(tipo);
    switch (tipo) {
      case T::Carga:
        // Key clicks are added to the text already there: without clearing, a second call on the
        // same window would leave "55" as the maximum load.
        ventana_->CajaCarga(kavro::TipoProblema::Carga)->clear();
        QTest::keyClicks(ventana_->CajaCarga(kavro::TipoProblema::Carga), "5");
        Rellenar(tipo, kCarga);
        break;
      case T::Diligencia:
        Rellenar(tipo, kDiligencia);
        break;
      case T::PlanProd:
        Tamano("2");
        Rellenar(tipo, kPlanProd);
        break;
    }
  }

  // The report as the memo must show it: the lines without the last break.
  QString InformeEsperado(T tipo) {
    // Takes off a single line break, so blank lines that really end the report would still have to
    // appear in the memo.
    QString texto = Q(espacio().Pagina(tipo).informe.Texto());
    if (texto.endsWith(u'\n')) texto.chop(1);
    return texto;
  }

  // What a poppler tool (pdftotext, pdfinfo) writes about a PDF file; empty
  // when it fails.
  static QString Poppler(const char* programa, const QStringList& argumentos) {
    // A tool that is not installed gives an empty path, the start fails and the wait returns
    // false. That case, a run longer than 30 seconds and a non-zero exit code all end as an empty
    // string.
    QProcess proceso;
    proceso.start(QStandardPaths::findExecutable(QLatin1String(programa)), argumentos);
    if (!proceso.waitForFinished(30000) || proceso.exitCode() != 0) return {};
    return QString::fromUtf8(proceso.readAllStandardOutput());
  }
  static bool HayPoppler() {
    // Both tools are needed, one for the text and the other for the page count. The printing tests
    // that read a PDF back ask this first and skip themselves.
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
  }
  static int PaginasPdf(const QString& pdf) {
    // The multiline option lets ^ and $ match at the line in the middle of the tool's output. With
    // no match the captured text is empty and toInt gives 0, so a missing or unreadable file
    // counts as 0 pages.
    static const QRegularExpression paginas(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                            QRegularExpression::MultilineOption);
    return paginas.match(Poppler("pdfinfo", {pdf})).captured(1).toInt();
  }
  static QString TextoPdf(const QString& pdf, int pagina = 0) {
    // The layout option keeps fields that share a printed line on one line of text, which the
    // line-by-line comparison relies on. Page 0 stands for the whole document, and the final "-"
    // sends the text to standard output.
    QStringList argumentos = {QStringLiteral("-layout")};
    if (pagina > 0)
      argumentos << "-f" << QString::number(pagina) << "-l" << QString::number(pagina);
    return Poppler("pdftotext", argumentos << pdf << QStringLiteral("-"));
  }

  // Each line of a page's report, its fields apart, on a printed line of its
  // own, in order.
  void LineasImpresas(T tipo, const QString& pdf) {
    // One cursor moves forward through the printed lines, so the order counts and two equal report
    // lines need two printed ones. Printed lines that match nothing are passed over.
    const QStringList impresas = TextoPdf(pdf).split(u'\n');
    qsizetype siguiente = 0;
    for (const std::string& linea : kavro::prueba::Lineas(espacio().Pagina(tipo).informe)) {
      // Tabs and runs of blanks shrink to one space on both sides, so "f*1\t7" matches "f*1
      // 7". Two fields printed without a gap between them would still differ, and that is how the
      // separation of fields is tested.
      const QString esperada = Q(linea).simplified();
      if (esperada.isEmpty()) continue;
      while (siguiente < impresas.size() && impresas[siguiente].simplified() != esperada)
        ++siguiente;
      // A failure here leaves only this helper. The test is already marked as failed, but its
      // remaining lines still run.
      QVERIFY2(siguiente < impresas.size(), qPrintable(QStringLiteral("missing: ") + esperada));
      ++siguiente;
    }
  }

  // Prints the active page's view in front (the report's text unless told)
  // into the file `pdf` through the print dialog, which sets up the printer
  // from its own widgets as a user leaves them: every page, or pages
  // desde..hasta.
  void ImprimirPdf(const QString& pdf, int desde = 0, int hasta = 0,
                   PanelSolucion::Vista vista = PanelSolucion::Vista::Texto) {
    // The print action takes whichever view is in front, so the view has to be chosen before the
    // dialog opens.
    ventana_->Panel(espacio().TipoActivo())->MostrarVista(vista);
    // Format and file name go to the printer before the action is triggered, because the dialog
    // copies the printer's state when it is shown and would otherwise start from another
    // destination.
    ventana_->Impresora().setOutputFormat(QPrinter::PdfFormat);
    ventana_->Impresora().setOutputFileName(pdf);
    Dialogos::FijarSiguienteRespuesta([=](QDialog& d) -> int {
      d.show();  // the dialog takes the printer's state as it is shown
      auto* todas = d.findChild<QRadioButton*>(QStringLiteral("printAll"));
      auto* rango = d.findChild<QRadioButton*>(QStringLiteral("printRange"));
      auto* de = d.findChild<QSpinBox*>(QStringLiteral("from"));
      auto* a = d.findChild<QSpinBox*>(QStringLiteral("to"));
      // Rejecting when a widget is missing or ranges are not offered leaves no file behind, so the
      // caller's own checks on the PDF fail instead of this code using a null pointer.
      if (!todas || !rango || !de || !a || !rango->isEnabled()) return QDialog::Rejected;
      if (desde > 0) {
        rango->setChecked(true);
        de->setValue(desde);
        a->setValue(hasta);
      } else {
        todas->setChecked(true);
      }
      // Goes through the dialog's own accept, which passes the widgets' choices on to the printer.
      // The result is read back afterwards because the dialog may decline to close.
      d.accept();
      return d.result();
    });
    Accion("TBImprimir")->trigger();
  }

  // Types the example and solves it once a repaint has made "Resolver"
  // available.
  void Resolver(T tipo) {
    // The action is checked straight after the example has been entered, with no wait in between.
    // It must be enabled by then, as triggering a disabled action does nothing and the page would
    // stay unsolved.
    Ejemplo(tipo);
    QVERIFY(Accion("TBResolver")->isEnabled());
    Accion("TBResolver")->trigger();
    QVERIFY(espacio().Pagina(tipo).Resuelto);
  }

 private slots:
  // Runs once, before the first test. It removes the stored "informe" settings with everything
  // under them, since the font test expects the default font in a new window.
  void initTestCase() {
    QApplication::setApplicationName(QStringLiteral("KAVRO"));
    // The report's font an earlier run chose is not this run's start.
    QSettings(QStringLiteral("kavro"), QStringLiteral("kavro")).remove(QStringLiteral("informe"));
  }

  void init() {
    // The recorder exists before the window, so a box raised while the window is being created is
    // caught too.
    cajas_ = std::make_unique<Cajas>();
    ventana_ = std::make_unique<TMainForm>();
    // The empty list stands for a start without a file on the command line.
    ventana_->FormCreate({});
    ventana_->show();
    // Keyboard focus needs an active window. Without this wait, the tests that set the focus on a
    // grid or expect it on a memo would depend on timing.
    QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
  }

  void cleanup() {
    // Torn down in the reverse order of init, so the recorder is still there while the window
    // closes.
    ventana_.reset();
    cajas_.reset();
    // Counted first and then forgotten, both before the comparison. A failing QCOMPARE returns at
    // once, and leftover answers would then be given to the next test's dialogs.
    const int pendientes = Dialogos::RespuestasPendientes();
    Dialogos::OlvidarRespuestas();
    QCOMPARE(pendientes, 0);  // every answered dialog was really asked
  }

  void arranque() {
    // A window never shown: availability already follows the empty loading
    // page, with nothing painted.
    TMainForm nueva;
    nueva.FormCreate({});
    // The text keeps Qt's "[*]" mark as it was set: Qt shows an asterisk in its place only while
    // the window is marked as modified.
    QCOMPARE(nueva.windowTitle(), QStringLiteral("Sin título[*] — KAVRO"));
    QVERIFY(!nueva.isWindowModified());
    QCOMPARE(nueva.size(), QSize(1109, 741));
    // Looks inside the window built here, whereas Accion looks in the one that init has already
    // shown.
    auto accion = [&](const char* n) { return nueva.findChild<QAction*>(QLatin1String(n)); };
    for (const char* n : {"TBNuevo", "TBAbrir", "TBGuardar", "TBItems", "TBSalir", "ArchivoNuevo",
                          "ArchivoGrabarProblema", "Fuente1", "AyudaAcercaDe"}) {
      // The pointer is tested before it is used, so a missing action fails with its name as the
      // message instead of crashing.
      QVERIFY2(accion(n) && accion(n)->isEnabled(), n);
    }
    for (const char* n : {"TBResolver", "ResolverProblema", "TBImprimir", "TBCopiar",
                          "ArchivoGrabarSolucion", "ArchivoImprimir", "ArchivoCopiarSolucion"}) {
      QVERIFY2(accion(n) && !accion(n)->isEnabled(), n);
    }

    // The same starting state again, this time in the window that has been shown.
    QVERIFY(!Accion("TBResolver")->isEnabled());
    QVERIFY(!Accion("ResolverProblema")->isEnabled());
    QVERIFY(!Accion("TBImprimir")->isEnabled());
    QVERIFY(!Accion("TBCopiar")->isEnabled());
    QVERIFY(Accion("TBGuardar")->isEnabled());
    QCOMPARE(Accion("TBItems")->text(), QStringLiteral("Items"));
    QCOMPARE(Accion("TBAbrir")->toolTip(), QStringLiteral("Abrir un problema de carga"));
    QCOMPARE(ventana_->PageControl()->currentIndex(), 0);
    QCOMPARE(ventana_->PageControl()->tabText(2), QStringLiteral("Plan. Prod."));

    // Headers, corner included, come from the store.
    struct Cabecera {
      T tipo;
      QString esquina;
      QStringList columnas;
    };
    // All three grids start with four rows. The stagecoach grid is square, so its column headers
    // are the city numbers 1 to 4 and its corner is empty.
    for (const Cabecera& c : {Cabecera{T::Carga, "Item", {"Peso", "Valor", "MaxN"}},
                              Cabecera{T::Diligencia, "", {"1", "2", "3", "4"}},
                              Cabecera{T::PlanProd, "n", {"Pn", "Dn", "Wn", "Mn", "Vn", "An"}}}) {
      kavro::MatrizRejilla* m = ventana_->Matriz(c.tipo);
      QCOMPARE(m->Modelo()->Esquina(), c.esquina);
      QStringList columnas;
      for (int i = 0; i < m->model()->columnCount(); ++i) {
        columnas << m->model()->headerData(i, Qt::Horizontal).toString();
      }
      QCOMPARE(columnas, c.columnas);
      QCOMPARE(m->model()->rowCount(), 4);
      // Model rows count from 0 and their labels from 1, so row 3 is labelled "4".
      QCOMPARE(m->model()->headerData(3, Qt::Vertical).toString(), QStringLiteral("4"));
      QCOMPARE(m->columnWidth(0), 50);
      QCOMPARE(m->rowHeight(0), 24);
      QCOMPARE(m->verticalHeader()->width(), 50);
      QCOMPARE(m->horizontalHeader()->height(), 24);
    }
  }

  void teclearUltimaCeldaHabilitaResolver() {
    auto* matriz = ventana_->Matriz(T::Carga);
    // The store's cells are addressed column first and from 1, because index 0 is taken by the
    // headers. The model's index (3, 2), row 3 and column 2, is therefore Celda(3, 4) here.
    const auto& rejilla = espacio().Pagina(T::Carga).rejilla;
    QTest::keyClicks(ventana_->CajaCarga(kavro::TipoProblema::Carga), "5");
    Filas casi = kCarga;
    // Everything is filled in except the MaxN of item 4. One empty cell is enough to keep solving
    // unavailable.
    casi[3][2] = "";
    Rellenar(T::Carga, casi);
    QVERIFY(!Accion("TBResolver")->isEnabled());

    matriz->setFocus();
    const QModelIndex ultima = matriz->model()->index(3, 2);
    matriz->setCurrentIndex(ultima);
    // Typing on the current cell opens its editor with that character in it. indexWidget gives the
    // editor while it is open and null otherwise, so it also tells whether editing has ended.
    QTest::keyClick(matriz, Qt::Key_1);
    auto* editor = qobject_cast<QLineEdit*>(matriz->indexWidget(ultima));
    QVERIFY(editor);
    // The keystroke reached the store and the commands before any repaint.
    QCOMPARE(Q(rejilla.Celda(3, 4)), QStringLiteral("1"));
    QVERIFY(Accion("TBResolver")->isEnabled());
    QVERIFY(Accion("ResolverProblema")->isEnabled());

    // Each edit must reach the store with the editor still open: emptying the cell turns solving
    // off again, and typing "12" turns it back on.
    QTest::keyClick(editor, Qt::Key_Backspace);
    QCOMPARE(Q(rejilla.Celda(3, 4)), QString());
    QVERIFY(!Accion("TBResolver")->isEnabled());
    QTest::keyClicks(editor, "12");
    QCOMPARE(Q(rejilla.Celda(3, 4)), QStringLiteral("12"));
    QVERIFY(Accion("TBResolver")->isEnabled());

    // Tab at the grid's last cell commits and stays there.
    QTest::keyClick(editor, Qt::Key_Tab);
    // The view gets rid of a closed editor through the event loop, so its disappearance has to be
    // waited for.
    QTRY_VERIFY(!matriz->indexWidget(ultima));
    QCOMPARE(matriz->currentIndex(), ultima);
    QCOMPARE(Q(rejilla.Celda(3, 4)), QStringLiteral("12"));

    // Escape gives the cell back its text.
    matriz->setFocus();
    // Typing over a filled cell replaces its text: the store holds "9", not "129". The store has
    // already changed by then, so Escape has to write the old "12" back and not just close the
    // editor.
    QTest::keyClick(matriz, Qt::Key_9);
    editor = qobject_cast<QLineEdit*>(matriz->indexWidget(ultima));
    QVERIFY(editor);
    QCOMPARE(Q(rejilla.Celda(3, 4)), QStringLiteral("9"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(Q(rejilla.Celda(3, 4)), QStringLiteral("12"));
    QVERIFY(Accion("TBResolver")->isEnabled());
  }

  void saltosDeLineaPegados() {
    auto* matriz = ventana_->Matriz(T::Carga);
    const QModelIndex celda = matriz->model()->index(0, 0);
    matriz->setFocus();
    matriz->setCurrentIndex(celda);
    QTest::keyClick(matriz, Qt::Key_7);
    auto* editor = qobject_cast<QLineEdit*>(matriz->indexWidget(celda));
    QVERIFY(editor);
    // Covers the three kinds of line break at once. "\r\n" must become one space and not two, so
    // after the 7 already typed the result is "71 2 3 4".
    QGuiApplication::clipboard()->setText(QStringLiteral("1\r\n2\r3\n4"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor->text(), QStringLiteral("71 2 3 4"));
    QCOMPARE(Q(espacio().Pagina(T::Carga).rejilla.Celda(1, 1)), QStringLiteral("71 2 3 4"));

    // The maximum load is a box of its own outside the grid, kept in a separate field of the
    // store, so the same rule is checked again for it.
    QLineEdit* carga = ventana_->CajaCarga(kavro::TipoProblema::Carga);
    QGuiApplication::clipboard()->setText(QStringLiteral("1\n0"));
    QTest::keyClick(carga, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(carga->text(), QStringLiteral("1 0"));
    QCOMPARE(Q(espacio().Pagina(T::Carga).cargaMaxima), QStringLiteral("1 0"));
  }

  void resolverMuestraInforme_data() {
    // The expected values follow from the small examples. Loading: weights 2 + 3 = 5 fill the load
    // and values 3 + 4 give 7. Stagecoach: 4 + 1 = 5 through city 3. The tab separates the label
    // from its value as in the report's text.
    QTest::addColumn<T>("tipo");
    QTest::addColumn<QString>("optimo");
    QTest::newRow("loading") << T::Carga << "f*1\t7";
    QTest::newRow("stagecoach") << T::Diligencia << "f*1\t5";
    QTest::newRow("production") << T::PlanProd << "f*1\t6";
  }

  void resolverMuestraInforme() {
    QFETCH(T, tipo);
    QFETCH(QString, optimo);
    Ejemplo(tipo);
    QVERIFY(Accion("TBResolver")->isEnabled());
    Accion("TBResolver")->trigger();
    QVERIFY(cajas_->vistas.isEmpty());
    kavro::MemoInforme* memo = ventana_->Memo(tipo);
    // The known optimum is checked first: comparing the memo with the store alone would also pass
    // if both held the same wrong report.
    QVERIFY(memo->Texto().contains(optimo));
    QCOMPARE(memo->Texto(), InformeEsperado(tipo));
    QVERIFY(Accion("TBImprimir")->isEnabled());
    QVERIFY(Accion("TBCopiar")->isEnabled());
    // The other pages' reports stay empty.
    for (T otro : kavro::TodosLosTipos()) {
      // Zero lines is stricter than an empty text, which one blank line would also give.
      if (otro != tipo) QCOMPARE(ventana_->Memo(otro)->NumLineas(), size_t{0});
    }
  }

  void palabraEnCeldaMuestraError() {
    Ejemplo(T::Carga);
    Modelo(T::Carga)->setData(Modelo(T::Carga)->index(1, 1), QStringLiteral("abc"));
    // Availability depends on the cells being filled, not on their being numbers, so "abc" leaves
    // solving enabled and the error appears on solving. Model index (1, 1) is reported to the user
    // as row 2, column Valor.
    QVERIFY(Accion("TBResolver")->isEnabled());
    Accion("TBResolver")->trigger();
    QCOMPARE(cajas_->vistas.size(), 1);
    const Cajas::Caja caja = cajas_->vistas.first();
    QCOMPARE(caja.icono, QMessageBox::Critical);
    QCOMPARE(caja.titulo, QStringLiteral("KAVRO"));
    QCOMPARE(caja.texto,
             QStringLiteral("'abc' no es un número entero válido\nFila 2, columna Valor."));
    QCOMPARE(caja.botones, 1);
    QVERIFY(!Accion("TBCopiar")->isEnabled());

    // The window goes on working.
    Modelo(T::Carga)->setData(Modelo(T::Carga)->index(1, 1), QStringLiteral("4"));
    // The count stays at 1, meaning that the second solve raised no box of its own.
    Accion("TBResolver")->trigger();
    QCOMPARE(cajas_->vistas.size(), 1);
    QCOMPARE(ventana_->Memo(T::Carga)->Texto(), InformeEsperado(T::Carga));
    QVERIFY(Accion("TBCopiar")->isEnabled());
  }

  void grafoRechazadoConservaInforme() {
    Resolver(T::Diligencia);
    const QString antes = ventana_->Memo(T::Diligencia)->Texto();
    QVERIFY(!antes.isEmpty());
    // An arc back to city 1: no stages, and the button goes off at once. A
    // solve run all the same shows the warning.
    espacio().FijarCelda(T::Diligencia, 1, 2, "3");
    QVERIFY(!Accion("TBResolver")->isEnabled());
    // Called directly because triggering the disabled action would do nothing. The check on
    // solving therefore has to stand by itself and not rely on the button.
    ventana_->TBResolverClick();
    QCOMPARE(cajas_->vistas.size(), 1);
    QCOMPARE(cajas_->vistas.first().icono, QMessageBox::Warning);
    QCOMPARE(cajas_->vistas.first().titulo, QStringLiteral("KAVRO"));
    QCOMPARE(cajas_->vistas.first().texto,
             Q(kavro::mensajes::AvisoGrafo(4).Texto()) +
                 QStringLiteral("\nLa ciudad 2 pertenecería a la etapa 2 y a la etapa 4."));
    // A refused solve leaves the earlier report in the memo untouched.
    QCOMPARE(ventana_->Memo(T::Diligencia)->Texto(), antes);
    // The report shown, under the stale mark, is still printed and copied.
    QVERIFY(!ventana_->MarcaDesfasado(T::Diligencia)->isHidden());
    QVERIFY(Accion("TBImprimir")->isEnabled());
    QVERIFY(Accion("TBCopiar")->isEnabled());
    QVERIFY(!Accion("TBResolver")->isEnabled());
  }

  void dialogoTamano() {
    QString titulo, pregunta, propuesta;
    // The proposals are read before the answer overwrites them. Capturing local variables by
    // reference works because the trigger does not return until the dialog has been answered.
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      auto& entrada = static_cast<QInputDialog&>(d);
      titulo = entrada.windowTitle();
      pregunta = entrada.labelText();
      propuesta = entrada.textValue();
      entrada.setTextValue(QStringLiteral("6"));
      return QDialog::Accepted;
    });
    Accion("TBItems")->trigger();
    QCOMPARE(titulo, QStringLiteral("Problema de Carga"));
    QCOMPARE(pregunta, QStringLiteral("Número de Items"));
    QCOMPARE(propuesta, QStringLiteral("4"));
    QCOMPARE(Modelo(T::Carga)->rowCount(), 6);
    QCOMPARE(Modelo(T::Carga)->headerData(5, Qt::Vertical).toString(), QStringLiteral("6"));

    Tamano(QStringLiteral("9"), false);  // cancelled: nothing changes
    QCOMPARE(Modelo(T::Carga)->rowCount(), 6);

    Mostrar(T::Diligencia);
    Tamano(QStringLiteral("7"));
    // For the stagecoach problem one number sets both rows and columns, as the grid holds arcs
    // from city to city.
    QCOMPARE(Modelo(T::Diligencia)->rowCount(), 7);
    QCOMPARE(Modelo(T::Diligencia)->columnCount(), 7);
    Tamano(QStringLiteral("3"), false);
    QCOMPARE(Modelo(T::Diligencia)->columnCount(), 7);

    // Each unusable size gives one box: 0 is a number outside the range, while "dos" is not a
    // number at all. The grid stays at 7 after both.
    Tamano(QStringLiteral("0"));
    Tamano(QStringLiteral("dos"));
    QCOMPARE(cajas_->vistas.size(), 2);
    QCOMPARE(cajas_->vistas[0].texto, Q(kavro::mensajes::TamanoFueraDeRango().Texto()) + u'.');
    QCOMPARE(cajas_->vistas[1].texto, QStringLiteral("'dos' no es un número entero válido."));
    QCOMPARE(Modelo(T::Diligencia)->rowCount(), 7);
  }

  void cambioDePagina() {
    struct Caso {
      T tipo;
      QString boton, pista;
    };
    // Loading comes last on purpose: it is in front from the start, so only by returning to it is
    // its change of texts really tested. The tool tip of the size action is the same on all three
    // pages.
    for (const Caso& c :
         {Caso{T::Diligencia, "Ciudades", "Abrir un problema de diligencia"},
          Caso{T::PlanProd, "Períodos", "Abrir un problema de planificación de producción"},
          Caso{T::Carga, "Items", "Abrir un problema de carga"}}) {
      Mostrar(c.tipo);
      QCOMPARE(espacio().TipoActivo(), c.tipo);
      QCOMPARE(Accion("TBItems")->text(), c.boton);
      QCOMPARE(Accion("TBAbrir")->toolTip(), c.pista);
      QCOMPARE(Accion("TBItems")->toolTip(), QStringLiteral("Especificar número de ítems"));
    }
  }

  void dialogosDeFicheros() {
    QTemporaryDir carpeta;
    QVERIFY(carpeta.isValid());
    const QString fichero = carpeta.filePath(QStringLiteral("mochila.kvc"));
    {
      QFile f(fichero);
      QVERIFY(f.open(QIODevice::WriteOnly));
      // The maximum load comes first, then the number of items, then one line per item with
      // weight, value and maximum separated by tabs. The inner block closes the file before the
      // window reads it.
      f.write("5\r\n2\r\n2\t3\t1\r\n3\t4\t1\r\n");
    }
    QString filtro;
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      auto& dialogo = static_cast<QFileDialog&>(d);
      filtro = dialogo.nameFilters().join(u';');
      dialogo.selectFile(fichero);
      return QDialog::Accepted;
    });
    Accion("TBAbrir")->trigger();
    QVERIFY(cajas_->vistas.isEmpty());
    const QString filtros = QStringLiteral(
        "Problemas de KAVRO (*.kvc *.kvd *.kvp);Problema de Carga (*.kvc);"
        "Problema de Diligencia (*.kvd);Problema de Plan. Prod. (*.kvp)");
    QCOMPARE(filtro, filtros);
    QCOMPARE(ventana_->CajaCarga(kavro::TipoProblema::Carga)->text(), QStringLiteral("5"));
    QCOMPARE(Modelo(T::Carga)->rowCount(), 2);
    QCOMPARE(Modelo(T::Carga)->index(1, 1).data().toString(), QStringLiteral("4"));

    // On another page the open dialog proposes the file chosen before.
    Mostrar(T::Diligencia);
    QString propuesta, sufijo;
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      auto& dialogo = static_cast<QFileDialog&>(d);
      filtro = dialogo.nameFilters().join(u';');
      // value(0) gives an empty string when the dialog has nothing selected, so a missing proposal
      // fails the comparison instead of reading past the end of the list.
      propuesta = dialogo.selectedFiles().value(0);
      return QDialog::Rejected;
    });
    Accion("TBAbrir")->trigger();
    QCOMPARE(filtro, filtros);
    QCOMPARE(propuesta, fichero);

    // The problem save dialog keeps its own last name, whatever the page.
    const QString guardado = carpeta.filePath(QStringLiteral("ruta.kvd"));
    Rellenar(T::Diligencia, kDiligencia);
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      auto& dialogo = static_cast<QFileDialog&>(d);
      filtro = dialogo.nameFilters().join(u';');
      sufijo = dialogo.defaultSuffix();
      // Read before selectFile, which would replace the proposal with the name chosen here.
      propuesta = dialogo.selectedFiles().value(0);
      dialogo.selectFile(guardado);
      return QDialog::Accepted;
    });
    Accion("ArchivoGrabarProblemaComo")->trigger();
    QCOMPARE(filtro, QStringLiteral("Problema de Diligencia (*.kvd)"));
    QCOMPARE(sufijo, QStringLiteral("kvd"));
    QVERIFY(propuesta != fichero);  // not the open dialog's name
    QVERIFY(QFile::exists(guardado));
    Mostrar(T::PlanProd);
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      auto& dialogo = static_cast<QFileDialog&>(d);
      sufijo = dialogo.defaultSuffix();
      propuesta = dialogo.selectedFiles().value(0);
      return QDialog::Rejected;
    });
    Accion("TBGuardar")->trigger();  // an unnamed page asks for a name
    QCOMPARE(sufijo, QStringLiteral("kvp"));
    // The proposal is the name last used for saving, with its .kvd ending, even though this page
    // saves .kvp files.
    QCOMPARE(propuesta, guardado);

    // The solution dialog proposes the name derived from the problem file.
    Mostrar(T::Carga);
    // The loading page still holds the two items read from the file, so it can be solved without
    // typing. Its solution is proposed beside the problem, mochila.kvc giving mochila.sol.
    Accion("TBResolver")->trigger();
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      auto& dialogo = static_cast<QFileDialog&>(d);
      filtro = dialogo.nameFilters().join(u';');
      sufijo = dialogo.defaultSuffix();
      propuesta = dialogo.selectedFiles().value(0);
      return QDialog::Rejected;
    });
    Accion("ArchivoGrabarSolucionComo")->trigger();
    QCOMPARE(filtro, QStringLiteral("Solución problema de Carga (*.sol)"));
    QCOMPARE(sufijo, QStringLiteral("sol"));
    QCOMPARE(propuesta, carpeta.filePath(QStringLiteral("mochila.sol")));
    QVERIFY(cajas_->vistas.isEmpty());
  }

  void menuArchivo() {
    QMenu* menu = ventana_->findChild<QMenu*>(QStringLiteral("ArchivoMenu"));
    QVERIFY(menu);
    const char* solucion[] = {"ArchivoGrabarSolucion", "ArchivoGrabarSolucionComo",
                              "ArchivoImprimir"};
    const char* problema[] = {"ArchivoGrabarProblema", "ArchivoGrabarProblemaComo"};
    // Sends the signal that opening the menu would send, without putting a popup on the screen.
    // What is connected to it has run by the time the next line checks the items.
    emit menu->aboutToShow();
    for (const char* n : solucion) QVERIFY2(!Accion(n)->isEnabled(), n);
    for (const char* n : problema) QVERIFY2(Accion(n)->isEnabled(), n);
    Resolver(T::Carga);
    emit menu->aboutToShow();
    for (const char* n : solucion) QVERIFY2(Accion(n)->isEnabled(), n);
    // Another page, unsolved.
    Mostrar(T::PlanProd);
    emit menu->aboutToShow();
    for (const char* n : solucion) QVERIFY2(!Accion(n)->isEnabled(), n);
    QVERIFY(Accion("Fuente1")->isEnabled());
    QVERIFY(Accion("ArchivoConfigurarImpresora")->isEnabled());
  }

  // "Exportar...": offered with the solution items; its dialog proposes the
  // problem's name in the format last chosen, and the format follows a typed
  // ending, else the filter chosen; the stage tables' layout is chosen there
  // too, proposed as the window shows them.
  void exportarEligeElFormato() {
    QVERIFY(!Accion("ArchivoExportar")->isEnabled());
    QMenu* menu = ventana_->findChild<QMenu*>(QStringLiteral("ArchivoMenu"));
    const QList<QAction*> items = menu->actions();
    QCOMPARE(items.indexOf(Accion("ArchivoExportar")),
             items.indexOf(Accion("ArchivoCopiarSolucion")) + 1);

    QTemporaryDir carpeta;
    QVERIFY(carpeta.isValid());
    Resolver(T::PlanProd);
    // The name is put straight into the store, which saves going through a save dialog. The export
    // proposal is later derived from it.
    espacio().Pagina(T::PlanProd).NombreFichero =
        carpeta.filePath(QStringLiteral("plan.kvp")).toStdString();
    QVERIFY(Accion("ArchivoExportar")->isEnabled());
    ventana_->FijarDisposicionTablas(kavro::Disposicion::Completa);

    // Rows that give only the three strings take the defaults: full tables, "c" columns written,
    // and a window that shows full tables beforehand.
    struct Eleccion {
      QString filtro, nombre, esperado;  // the filter and name chosen, the file's start
      int tablas = 0;                    // the layout chosen: 0 full, 1 compact
      bool contribuciones = true;        // the tables' "c" columns are written
      bool compactaEnLaVentana = false;  // the window's layout before the dialog
    };
    // "apuntes.tex" under the web page filter must come out as LaTeX because the typed ending
    // wins. "datos.dat" has an ending that belongs to no format, so the filter decides and HTML is
    // written. The last two rows choose a layout different from the one the window shows.
    const Eleccion elecciones[] = {
        {QStringLiteral("Hoja de cálculo (*.xlsx)"), QStringLiteral("hoja.xlsx"),
         QStringLiteral("PK\x03\x04")},
        {QStringLiteral("CSV (*.csv)"), QStringLiteral("tabla.csv"),
         QStringLiteral("etapa,estado,decision,siguiente,f_siguiente,contribucion,f,optima\r\n")},
        {QStringLiteral("Página web (*.html)"), QStringLiteral("apuntes.tex"),
         QStringLiteral("% KAVRO: Problema de planificaci")},
        {QStringLiteral("Página web (*.html)"), QStringLiteral("datos.dat"),
         QStringLiteral("<!DOCTYPE html>\n")},
        {QStringLiteral("LaTeX (*.tex)"), QStringLiteral("compactas.tex"),
         QStringLiteral("% KAVRO: Problema de planificaci"), 1, false},
        {QStringLiteral("LaTeX (*.tex)"), QStringLiteral("desde_compactas.tex"),
         QStringLiteral("% KAVRO: Problema de planificaci"), 0, true, true},
    };
    QStringList filtros;
    QString filtroPropuesto, sufijo, propuesta;
    for (const Eleccion& e : elecciones) {
      ventana_->FijarDisposicionTablas(e.compactaEnLaVentana ? kavro::Disposicion::Compacta
                                                             : kavro::Disposicion::Completa);
      Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
        auto& dialogo = static_cast<QFileDialog&>(d);
        auto* tablas = dialogo.findChild<QComboBox*>(QStringLiteral("DisposicionExportar"));
        // Rejecting here means no file is written, and the test fails on opening it further down.
        if (!tablas) return QDialog::Rejected;
        // The test macros leave through a bare return, which a lambda returning a dialog code
        // cannot contain. This inner one returns nothing, and it must be left before the layout is
        // changed below.
        [&] {
          QVERIFY(tablas->isVisibleTo(&dialogo));
          QCOMPARE(tablas->currentIndex(), e.compactaEnLaVentana ? 1 : 0);
          QCOMPARE(tablas->itemText(0), QStringLiteral("Tablas completas (e, f*, c, f)"));
          QCOMPARE(tablas->itemText(1), QStringLiteral("Tablas compactas (f, f*, x*)"));
        }();
        tablas->setCurrentIndex(e.tablas);
        // These outer variables are overwritten on each round, so after the loop they hold what
        // the last dialog proposed. They are read before the filter and name are changed.
        filtros = dialogo.nameFilters();
        filtroPropuesto = dialogo.selectedNameFilter();
        sufijo = dialogo.defaultSuffix();
        propuesta = dialogo.selectedFiles().value(0);
        dialogo.selectNameFilter(e.filtro);
        dialogo.selectFile(carpeta.filePath(e.nombre));
        return QDialog::Accepted;
      });
      Accion("ArchivoExportar")->trigger();
      QVERIFY(cajas_->vistas.isEmpty());
      QFile f(carpeta.filePath(e.nombre));
      QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(e.nombre));
      // The spreadsheet is a ZIP package and not text. Decoding it as UTF-8 is enough here,
      // because only its first few plain characters are compared.
      const QString escrito = QString::fromUtf8(f.readAll());
      QVERIFY2(escrito.startsWith(e.esperado), qPrintable(e.nombre));
      // Picks out the LaTeX files. The heading of the first contribution column is present with
      // full tables and absent with compact ones, which shows that the dialog's choice was
      // followed and not the window's layout.
      if (e.esperado.startsWith(u'%')) {
        QCOMPARE(escrito.contains(QStringLiteral("$c_{1}$")), e.contribuciones);
      }
    }
    ventana_->FijarDisposicionTablas(kavro::Disposicion::Completa);
    QCOMPARE(filtros, (QStringList{QStringLiteral("Página web (*.html)"),
                                   QStringLiteral("CSV (*.csv)"), QStringLiteral("LaTeX (*.tex)"),
                                   QStringLiteral("Hoja de cálculo (*.xlsx)"),
                                   QStringLiteral("Texto (*.txt)")}));
    // The last dialog came after a LaTeX export.
    QCOMPARE(filtroPropuesto, QStringLiteral("LaTeX (*.tex)"));
    QCOMPARE(sufijo, QStringLiteral("tex"));
    // Made from the problem's name and the ending of the last format: plan.kvp gives plan.tex,
    // although the export just before it was called compactas.tex.
    QCOMPARE(propuesta, carpeta.filePath(QStringLiteral("plan.tex")));

    Mostrar(T::Carga);
    QVERIFY(!Accion("ArchivoExportar")->isEnabled());
  }

  void copiarPoneInformeConCRLF() {
    Resolver(T::Carga);
    // Emptied first so that text left there earlier cannot make the test pass.
    QGuiApplication::clipboard()->clear();
    Accion("TBCopiar")->trigger();
    QString esperado;
    for (const std::string& linea : kavro::prueba::Lineas(espacio().Pagina(T::Carga).informe)) {
      // Every line gets its break, the last one included, which is where the copied text differs
      // from the text the memo shows.
      esperado += Q(linea) + QStringLiteral("\r\n");
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), esperado);
    kavro::MemoInforme* memo = ventana_->Memo(T::Carga);
    QVERIFY(memo->TodoSeleccionado());
    QTRY_VERIFY(memo->hasFocus());
  }

  void fuenteDeTodosLosMemos() {
    Mostrar(T::Diligencia);
    const QFont inicial = ventana_->Memo(T::Diligencia)->font();
    QCOMPARE(inicial.family(), QStringLiteral("Courier New"));
    QCOMPARE(inicial.pixelSize(), 11);

    QFont propuesta;
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      auto& dialogo = static_cast<kavro::DialogoFuente&>(d);
      propuesta = dialogo.Fuente();
      dialogo.FijarFuente(QFont(QStringLiteral("DejaVu Serif"), 14));
      // The colour's answer is queued from within the font dialog's answer, right before the
      // button that opens the colour dialog, so the two answers cannot be taken in the wrong
      // order.
      Dialogos::FijarSiguienteRespuesta([](QDialog& color) {
        static_cast<QColorDialog&>(color).setCurrentColor(Qt::darkRed);
        return QDialog::Accepted;
      });
      dialogo.ElegirColor();
      return QDialog::Accepted;
    });
    Accion("Fuente1")->trigger();
    // Compares the families really in use: where Courier New is not installed, Qt substitutes
    // another font for it, and the requested names need not agree.
    QCOMPARE(QFontInfo(propuesta).family(), QFontInfo(inicial).family());
    for (T tipo : kavro::TodosLosTipos()) {
      QCOMPARE(ventana_->Memo(tipo)->font().family(), QStringLiteral("DejaVu Serif"));
      QCOMPARE(ventana_->Memo(tipo)->Color(), QColor(Qt::darkRed));
    }

    // Cancelling keeps the memo's font.
    Dialogos::FijarSiguienteRespuesta([](QDialog& d) {
      static_cast<kavro::DialogoFuente&>(d).FijarFuente(QFont(QStringLiteral("DejaVu Sans"), 20));
      return QDialog::Rejected;
    });
    Accion("Fuente1")->trigger();
    QCOMPARE(ventana_->Memo(T::Diligencia)->font().family(), QStringLiteral("DejaVu Serif"));
    // Removes the font stored by this test. Windows created later would otherwise start with it
    // and not with the default.
    QSettings(QStringLiteral("kavro"), QStringLiteral("kavro")).remove(QStringLiteral("informe"));
  }

  void imprimirEnPdf() {
    if (!HayPoppler()) QSKIP("poppler-utils (pdftotext, pdfinfo) is not installed");
    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(QStringLiteral("informe.pdf"));
    Resolver(T::Carga);
    ventana_->Panel(T::Carga)->MostrarVista(PanelSolucion::Vista::Texto);
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      QPrinter* impresora = static_cast<QPrintDialog&>(d).printer();
      // Makes sure the dialog works on the window's own printer. If it did not, the rejection
      // would leave no file and the check below would fail.
      if (impresora != &ventana_->Impresora()) return QDialog::Rejected;
      impresora->setOutputFormat(QPrinter::PdfFormat);
      impresora->setOutputFileName(pdf);
      return QDialog::Accepted;
    });
    Accion("TBImprimir")->trigger();
    QVERIFY(cajas_->vistas.isEmpty());
    QVERIFY(QFile::exists(pdf));
    LineasImpresas(T::Carga, pdf);
  }

  // The print job starts with the first text drawn: a printer that cannot
  // start is still reported, whichever view is printed.
  void imprimirEnUnaCarpetaQueNoExiste_data() {
    QTest::addColumn<PanelSolucion::Vista>("vista");
    QTest::newRow("texto") << PanelSolucion::Vista::Texto;
    QTest::newRow("tablas") << PanelSolucion::Vista::Tablas;
    QTest::newRow("red") << PanelSolucion::Vista::Red;
  }

  void imprimirEnUnaCarpetaQueNoExiste() {
    QFETCH(PanelSolucion::Vista, vista);
    QTemporaryDir carpeta;
    // The temporary folder exists but its subfolder "falta" is never created, so the PDF cannot be
    // opened for writing.
    const QString pdf = carpeta.filePath(QStringLiteral("falta/informe.pdf"));
    Resolver(T::Carga);
    ventana_->Panel(T::Carga)->MostrarVista(vista);
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      QPrinter* impresora = static_cast<QPrintDialog&>(d).printer();
      impresora->setOutputFormat(QPrinter::PdfFormat);
      impresora->setOutputFileName(pdf);
      return QDialog::Accepted;
    });
    Accion("TBImprimir")->trigger();
    QCOMPARE(cajas_->vistas.size(), 1);
    QCOMPARE(cajas_->vistas.first().icono, QMessageBox::Critical);
    QCOMPARE(cajas_->vistas.first().texto,
             QStringLiteral("No se puede imprimir en la impresora elegida."));
    QVERIFY(!QFile::exists(pdf));
  }

  // "Imprimir" prints the view in front: the stage tables as a document with
  // the data, every stage and the optimum; the network as one drawing.
  void imprimirLaVistaDelante() {
    if (!HayPoppler()) QSKIP("poppler-utils (pdftotext, pdfinfo) is not installed");
    QTemporaryDir carpeta;
    const QString tablas = carpeta.filePath(QStringLiteral("tablas.pdf"));
    const QString red = carpeta.filePath(QStringLiteral("red.pdf"));
    Resolver(T::Diligencia);
    ImprimirPdf(tablas, 0, 0, PanelSolucion::Vista::Tablas);
    QVERIFY(cajas_->vistas.isEmpty());
    const QString texto = TextoPdf(tablas);
    for (const char* esperado : {"Datos", "Etapa 2", "Etapa 1", "f*3", "x*1", "Respuesta"}) {
      QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
    }
    QVERIFY(!texto.contains(QStringLiteral("N = 3")));  // not the report's text

    ImprimirPdf(red, 0, 0, PanelSolucion::Vista::Red);
    QVERIFY(cajas_->vistas.isEmpty());
    // A single page shows that the drawing is fitted to the sheet and not spread over several.
    QCOMPARE(PaginasPdf(red), 1);
    // The drawing's own texts, then its key: paper's entries, and not the
    // window's own while no policy or arc is chosen.
    const QString dibujo = TextoPdf(red);
    for (const char* esperado : {"Etapa 1", "Etapa 2", "Final", "Arco de una política óptima",
                                 "Arco no óptimo", "Estado eₙ sobre su óptimo f*ₙ(eₙ)"}) {
      QVERIFY2(dibujo.contains(QString::fromUtf8(esperado)), qPrintable(dibujo));
    }
    QVERIFY(!dibujo.contains(QStringLiteral("Política elegida")));
  }

  void camposDeOchoCifrasImpresosSeparados_data() {
    QTest::addColumn<double>("puntos");
    QTest::newRow("8 points") << 8.0;
    QTest::newRow("11 points") << 11.0;
    QTest::newRow("14 points") << 14.0;
  }

  // Values of eight digits side by side in the report ("20000002\t20000002"),
  // printed at sizes where eight digits end a hair short of a tab stop, on a
  // page wide enough that no line wraps.
  void camposDeOchoCifrasImpresosSeparados() {
    if (!HayPoppler()) QSKIP("poppler-utils (pdftotext, pdfinfo) is not installed");
    QFETCH(double, puntos);
    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(QStringLiteral("grandes.pdf"));
    Tamano(QStringLiteral("2"));
    QTest::keyClicks(ventana_->CajaCarga(kavro::TipoProblema::Carga), "5");
    // The values are picked to meet: two of item 1 are worth 2 x 10000001 = 20000002, the same as
    // one of item 2. That puts two eight-digit numbers next to each other in the report.
    Rellenar(T::Carga, {{"2", "10000001", "2"}, {"3", "20000002", "1"}});
    Accion("TBResolver")->trigger();
    // Checks that the report really contains the pair of fields. Without it, the printed
    // comparison could pass without having tested anything.
    QVERIFY(espacio().Pagina(T::Carga).informe.Texto().find("20000002\t20000002") !=
            std::string::npos);
    QFont fuente(QStringLiteral("Courier New"));
    fuente.setPointSizeF(puntos);
    ventana_->Memo(T::Carga)->setFont(fuente);
    ventana_->Impresora().setPageSize(QPageSize(QPageSize::A0));
    ventana_->Impresora().setPageOrientation(QPageLayout::Landscape);
    ImprimirPdf(pdf);
    QVERIFY(cajas_->vistas.isEmpty());
    QCOMPARE(PaginasPdf(pdf), 1);
    LineasImpresas(T::Carga, pdf);
  }

  // A report of several pages: a range prints those pages as the whole
  // printout has them, each on a sheet; a range past the end prints nothing.
  void imprimirUnRangoDePaginas() {
    if (!HayPoppler()) QSKIP("poppler-utils (pdftotext, pdfinfo) is not installed");
    QTemporaryDir carpeta;
    const QString todo = carpeta.filePath(QStringLiteral("todo.pdf"));
    const QString segunda = carpeta.filePath(QStringLiteral("segunda.pdf"));
    const QString ninguna = carpeta.filePath(QStringLiteral("ninguna.pdf"));
    Resolver(T::Carga);
    // Large type on small paper makes the report run to at least three pages, so that page 2 has
    // one before it and one after it.
    QFont fuente(QStringLiteral("Courier New"));
    fuente.setPointSize(20);
    ventana_->Memo(T::Carga)->setFont(fuente);
    ventana_->Impresora().setPageSize(QPageSize(QPageSize::A6));
    ImprimirPdf(todo);
    const int paginas = PaginasPdf(todo);
    QVERIFY2(paginas >= 3, qPrintable(QString::number(paginas)));

    ImprimirPdf(segunda, 2, 2);
    QCOMPARE(PaginasPdf(segunda), 1);
    const QString texto = TextoPdf(segunda);
    QVERIFY(!texto.trimmed().isEmpty());
    // Equal text means that asking for a range does not move the page breaks: page 2 printed alone
    // has the same lines as page 2 of the whole.
    QCOMPARE(texto, TextoPdf(todo, 2));

    // With three pages this asks for 4 to 8. No file is created and no box appears, so an empty
    // range is not treated as an error.
    ImprimirPdf(ninguna, paginas + 1, paginas + 5);
    QVERIFY(!QFile::exists(ninguna));
    QVERIFY(cajas_->vistas.isEmpty());
  }

  // "Configurar impresora": the printer's choice and the page set-up, which
  // reach the printer only with OK.
  void configurarImpresora() {
    QPrinter& impresora = ventana_->Impresora();
    const QStringList impresoras = QPrinterInfo::availablePrinterNames();
    // The installed printers come first and the PDF entry last. On a machine without printers the
    // list has that single entry and the loop still tests it.
    const QStringList ofrecidas = QStringList(impresoras) << QStringLiteral("Archivo PDF");

    // Each entry of the list, chosen in a dialog, its paper turned to
    // landscape, then cancelled or accepted.
    for (int entrada = 0; entrada < ofrecidas.size(); ++entrada) {
      // Cancels first and accepts afterwards, so that for each entry the cancel is checked against
      // a state the same entry has not yet changed. The accepted choice is the starting point for
      // the next entry.
      for (const bool aceptar : {false, true}) {
        const QPrinter::OutputFormat formato = impresora.outputFormat();
        const QString nombre = impresora.printerName();
        const QPageLayout disposicion = impresora.pageLayout();
        QCOMPARE(disposicion.orientation(), QPageLayout::Portrait);
        // The row the dialog should have selected on opening. PDF output has no printer name to
        // search for, so it is the row after the last printer: with two printers, row 2.
        const int actual = formato == QPrinter::PdfFormat
                               ? static_cast<int>(impresoras.size())
                               : static_cast<int>(impresoras.indexOf(nombre));
        QStringList vistas;
        int seleccionada = -1;
        QPrinter* borrador = nullptr;
        QString elegida;
        Dialogos::FijarSiguienteRespuesta([&, entrada, aceptar](QDialog& d) -> int {
          auto* lista = d.findChild<QComboBox*>(QStringLiteral("Impresoras"));
          auto* pagina = d.findChild<QPushButton*>(QStringLiteral("Pagina"));
          auto* botones = d.findChild<QDialogButtonBox*>();
          if (!qobject_cast<kavro::DialogoImpresora*>(&d) || !lista || !pagina || !botones) {
            return QDialog::Rejected;
          }
          // Everything seen is gathered in one list and compared once the dialog has closed, since
          // the test macros cannot return from a lambda that gives a number.
          vistas << d.windowTitle();
          vistas << QString::number(botones->standardButtons());
          for (int i = 0; i < lista->count(); ++i) vistas << lista->itemText(i);
          seleccionada = lista->currentIndex();
          lista->setCurrentIndex(entrada);
          elegida = lista->currentData().toString();
          // The page set-up, answered as a user turning the paper.
          Dialogos::FijarSiguienteRespuesta([&](QDialog& p) -> int {
            auto* preparar = qobject_cast<QPageSetupDialog*>(&p);
            if (!preparar) return QDialog::Rejected;
            // Kept to compare its address afterwards. The draft may be gone once the dialog
            // closes, so it must not be used then for anything else.
            borrador = preparar->printer();
            borrador->setPageOrientation(QPageLayout::Landscape);
            return QDialog::Accepted;
          });
          pagina->click();
          return aceptar ? QDialog::Accepted : QDialog::Rejected;
        });
        Accion("ArchivoConfigurarImpresora")->trigger();
        QCOMPARE(vistas,
                 QStringList({QStringLiteral("Configurar impresora"),
                              QString::number(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)})
                     << ofrecidas);
        QCOMPARE(seleccionada, actual);
        // The page set-up has to work on a separate printer: if it changed the window's own,
        // cancelling could not undo the landscape.
        QVERIFY(borrador && borrador != &impresora);
        if (!aceptar) {
          QCOMPARE(impresora.outputFormat(), formato);
          QCOMPARE(impresora.printerName(), nombre);
          QVERIFY(impresora.pageLayout().isEquivalentTo(disposicion));
          QCOMPARE(impresora.pageLayout().orientation(), QPageLayout::Portrait);
          continue;
        }
        if (entrada < impresoras.size()) {
          QCOMPARE(impresora.outputFormat(), QPrinter::NativeFormat);
          QCOMPARE(impresora.printerName(), elegida);
        } else {
          QCOMPARE(impresora.outputFormat(), QPrinter::PdfFormat);
        }
        QCOMPARE(impresora.pageLayout().orientation(), QPageLayout::Landscape);
        // Back to portrait, because the next round begins by requiring it and needs to see
        // landscape arrive again.
        impresora.setPageOrientation(QPageLayout::Portrait);
      }
    }
    QVERIFY(cajas_->vistas.isEmpty());
  }

  void acercaDeYSalir() {
    bool acerca = false;
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      // Asks for the class by name, so its header is not needed here. If the dialog never opens,
      // the flag stays false and the check fails.
      acerca = d.inherits("kavro::TAboutBox");
      return QDialog::Accepted;
    });
    Accion("AyudaAcercaDe")->trigger();
    QVERIFY(acerca);
  }

  void ficheroDeLaLineaDeOrdenes() {
    QTemporaryDir carpeta;
    const QString fichero = carpeta.filePath(QStringLiteral("ruta.kvd"));
    {
      QFile f(fichero);
      QVERIFY(f.open(QIODevice::WriteOnly));
      // Two cities, then one line per row of the grid with a tab between cells. Only the arc from
      // city 1 to city 2 is filled, with 7, which the model shows at index (0, 1).
      f.write("2\r\n\t7\r\n\t\r\n");
    }
    TMainForm conFichero;
    conFichero.FormCreate({fichero.toStdString()});
    // Its page in front, as "Abrir" brings it.
    QCOMPARE(conFichero.PageControl()->currentIndex(), 1);
    QCOMPARE(conFichero.Matriz(T::Diligencia)->model()->rowCount(), 2);
    QCOMPARE(conFichero.Matriz(T::Diligencia)->model()->index(0, 1).data().toString(),
             QStringLiteral("7"));
    QVERIFY(cajas_->vistas.isEmpty());

    // A file that cannot be read is reported and start-up goes on.
    TMainForm sinFichero;
    sinFichero.FormCreate({carpeta.filePath(QStringLiteral("falta.kvp")).toStdString()});
    // The recorder also catches boxes raised by this second window. The corner text checked at the
    // end shows that the grids were still set up after the failure.
    QCOMPARE(cajas_->vistas.size(), 1);
    QCOMPARE(cajas_->vistas.first().icono, QMessageBox::Critical);
    QVERIFY(
        cajas_->vistas.first().texto.startsWith(QStringLiteral("No se puede abrir el fichero")));
    QCOMPARE(sinFichero.Matriz(T::PlanProd)->Modelo()->Esquina(), QStringLiteral("n"));
  }

  void textoError_data() {
    // The rows pin down one rule: a full stop is added only if the last character's code is higher
    // than that of the stop itself. "-" is 45, "." is 46 and "/" is 47, so "x-" stays as it is and
    // "x/" becomes "x/.". An empty message has no last character and is left alone.
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("texto");
    QTest::newRow("a plain message gets a full stop") << "No hay datos que resolver"
                                                      << "No hay datos que resolver.";
    QTest::newRow("a full stop is not doubled") << "Fin."
                                                << "Fin.";
    QTest::newRow("a closing quote is below the stop") << "Cannot open file \"a\""
                                                       << "Cannot open file \"a\"";
    QTest::newRow("a blank is below the stop") << "x "
                                               << "x ";
    QTest::newRow("a hyphen is below the stop") << "x-"
                                                << "x-";
    QTest::newRow("a slash is above the stop") << "x/"
                                               << "x/.";
    QTest::newRow("an accented letter is above") << "período"
                                                 << "período.";
    QTest::newRow("an empty message stays empty") << ""
                                                  << "";
  }

  void textoError() {
    QFETCH(QString, mensaje);
    QFETCH(QString, texto);
    QCOMPARE(kavro::TextoError(mensaje), texto);
  }
};

// Creates the QApplication that widgets need and runs the slots. The .moc include after it is
// required because the class with Q_OBJECT is defined in a .cpp file and not in a header.
QTEST_MAIN(VentanaTest)
#include "ventana_test.moc"
