// The habits a student or a teacher brings from other desktop programs: the
// question before typed work is lost, the keyboard shortcuts, recent files,
// a file dropped on the window, the window as it was left, grids that show
// their numbers whole and take Delete, copy and paste, and the mark on a
// report that no longer matches its data.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <memory>

#include "comun_ventana.h"
#include "ui/aplicacion.h"
#include "ui/dialogos.h"
#include "ui/memo_informe.h"
#include "ui/principal.h"
#include "ui/rejilla.h"

using kavro::Dialogos;
using kavro::TMainForm;
using T = kavro::TipoProblema;

namespace {

// Writes a problem file; returns its path.
QString Fichero(const QTemporaryDir& carpeta, const QString& nombre, const QByteArray& bytes) {
  const QString ruta = carpeta.filePath(nombre);
  QFile f(ruta);
  // A file that fails to open is left unwritten and its path is still returned. The QFile closes
  // when the function returns, so the caller can open the path at once.
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  return ruta;
}

}  // namespace

// Each test, and each row of a data-driven one, runs between init() and cleanup() with a new
// window and cleared settings. Only the temporary folder lasts the whole run, so the tests give
// their files different names. Dialogs are answered by queuing a function with
// FijarSiguienteRespuesta before the step that opens them.
class HabitosTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TMainForm> ventana_;
  // The tests read its `vistas` to see which message boxes came up and with what text. Questions
  // answered through Dialogos are not counted there.
  std::unique_ptr<kavro::prueba::Cajas> cajas_;
  QTemporaryDir carpeta_;

  QAction* Accion(const char* nombre) const {
    return ventana_->findChild<QAction*>(QLatin1String(nombre));
  }
  kavro::Espacio& espacio() { return ventana_->espacio(); }
  // Indexes into this model count rows and columns from 0, headers left out, while Celda() takes
  // the column first and counts from 1.
  QAbstractItemModel* Modelo(T tipo) const { return ventana_->Matriz(tipo)->model(); }

  // Writes one cell at a time through the model, so the page takes the values as edits. Rows may
  // differ in length, and cells outside `filas` keep what they had.
  void Rellenar(T tipo, const kavro::prueba::FilasQt& filas) {
    for (int f = 0; f < static_cast<int>(filas.size()); ++f) {
      for (int c = 0; c < static_cast<int>(filas[f].size()); ++c) {
        Modelo(tipo)->setData(Modelo(tipo)->index(f, c), filas[f][c]);
      }
    }
  }

  // The question about unsaved changes, answered with `boton`; keeps its text.
  void Contestar(QMessageBox::StandardButton boton, QString* texto = nullptr) {
    // The lambda copies the pointer, not the string, so `texto` must outlive the dialog. The cast
    // takes for granted that the next dialog is a message box: an answer queued in the wrong order
    // would reach a dialog of another kind.
    Dialogos::FijarSiguienteRespuesta([=](QDialog& d) {
      auto& caja = static_cast<QMessageBox&>(d);
      if (texto) *texto = caja.text();
      return static_cast<int>(boton);
    });
  }

  // The window comes back created but not shown. A second one made during a test plays the part of
  // a later run, since it finds the settings the first one left.
  std::unique_ptr<TMainForm> NuevaVentana() {
    auto ventana = std::make_unique<TMainForm>();
    ventana->FormCreate({});
    return ventana;
  }

 private slots:
  void initTestCase() {
    kavro::PrepararAplicacion();
    QVERIFY(carpeta_.isValid());
  }

  void init() {
    // Must come before the window is made: recent files left by an earlier test would otherwise
    // show in the new one, and ficherosRecientes expects to start with none.
    QSettings(QStringLiteral("kavro"), QStringLiteral("kavro")).clear();
    cajas_ = std::make_unique<kavro::prueba::Cajas>();
    ventana_ = NuevaVentana();
    ventana_->show();
    // Keyboard focus and shortcuts work only in an active window, so no test starts before this
    // one is.
    QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
  }

  void cleanup() {
    // The window goes first, so that it is never alive without the box recorder that init() made
    // before it.
    ventana_.reset();
    cajas_.reset();
    // The count is taken before the queue is emptied, and the queue is emptied before the check: a
    // failed QCOMPARE returns at once, and the leftover answers would then reach the next test's
    // dialogs.
    const int pendientes = Dialogos::RespuestasPendientes();
    Dialogos::OlvidarRespuestas();
    QCOMPARE(pendientes, 0);  // every answered dialog was really asked
  }

  // With no display name set, Qt returns the application name here, so the lowercase name is what
  // an unset one gives.
  void titulosSinNombreDelPrograma() {
    // Qt appends a display name, when one is set, to every title.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("kavro"));
    // windowTitle() returns the raw text. Qt replaces [*] on screen with an asterisk while the
    // window is marked as modified, and with nothing otherwise.
    QCOMPARE(ventana_->windowTitle(), QStringLiteral("Sin título[*] — KAVRO"));
    QString titulo;
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      titulo = d.windowTitle();
      return QDialog::Rejected;
    });
    Accion("TBItems")->trigger();
    QCOMPARE(titulo, QStringLiteral("Problema de Carga"));
  }

  void salirPreguntaPorLosCambios() {
    Accion("TBSalir")->trigger();  // nothing typed: no question
    QVERIFY(!ventana_->isVisible());

    // The new window is built before the assignment destroys the closed one.
    ventana_ = NuevaVentana();
    ventana_->show();
    Rellenar(T::Carga, kavro::prueba::kCargaQt);
    QString pregunta;
    Contestar(QMessageBox::Cancel, &pregunta);
    Accion("ArchivoSalir")->trigger();
    QVERIFY(ventana_->isVisible());
    QCOMPARE(pregunta, QStringLiteral("¿Guardar los cambios del problema de Carga?"));

    // Sí on a page without a file asks for a name; cancelling that stays.
    Contestar(QMessageBox::Yes);
    // Answers are used in the order they were queued: the Yes goes to the question and this
    // rejection to the file dialog that follows it.
    Dialogos::FijarSiguienteRespuesta([](QDialog&) { return QDialog::Rejected; });
    Accion("TBSalir")->trigger();
    QVERIFY(ventana_->isVisible());

    // Sí with a name saves, then leaves.
    const QString ruta = carpeta_.filePath(QStringLiteral("salir.kvc"));
    Contestar(QMessageBox::Yes);
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(ruta);
      return QDialog::Accepted;
    });
    // Closing the window itself asks the same question as the two commands above.
    ventana_->close();
    QVERIFY(!ventana_->isVisible());
    QVERIFY(QFile::exists(ruta));
    QVERIFY(cajas_->vistas.isEmpty());
  }

  void atajosDeLosMenus_data() {
    QTest::addColumn<QString>("accion");
    QTest::addColumn<QKeySequence>("atajo");
    // Standard keys follow the platform's own binding, while the sequences written out as text are
    // the same everywhere.
    QTest::newRow("Nuevo") << "ArchivoNuevo" << QKeySequence(QKeySequence::New);
    QTest::newRow("Nuevo aleatorio")
        << "ArchivoNuevoAleatorio" << QKeySequence(QStringLiteral("Ctrl+Shift+N"));
    QTest::newRow("Abrir") << "ArchivoAbrir" << QKeySequence(QKeySequence::Open);
    QTest::newRow("Guardar") << "ArchivoGrabarProblema" << QKeySequence(QKeySequence::Save);
    // Where the desktop's key scheme has none, the usual keys.
    QTest::newRow("Guardar como") << "ArchivoGrabarProblemaComo"
                                  << QKeySequence(QStringLiteral("Ctrl+Shift+S"));
    QTest::newRow("Imprimir") << "ArchivoImprimir" << QKeySequence(QKeySequence::Print);
    QTest::newRow("Copiar") << "ArchivoCopiarSolucion" << QKeySequence(QKeySequence::Copy);
    QTest::newRow("Salir") << "ArchivoSalir" << QKeySequence(QStringLiteral("Ctrl+Q"));
    QTest::newRow("Resolver") << "ResolverProblema" << QKeySequence(Qt::Key_F5);
  }

  void atajosDeLosMenus() {
    QFETCH(QString, accion);
    QFETCH(QKeySequence, atajo);
    QAction* a = ventana_->findChild<QAction*>(accion);
    QVERIFY(a);
    QCOMPARE(a->shortcut(), atajo);
    QVERIFY(!a->associatedObjects().isEmpty());  // it stands in a menu, which shows the keys
    // The solution's commands need a solved page.
    Rellenar(T::Carga, kavro::prueba::kCargaQt);
    QTest::keyClicks(ventana_->CajaCarga(kavro::TipoProblema::Carga), "5");
    // The row for solving skips this step, so that the page can only be solved by the shortcut
    // under test, which the last check relies on.
    if (accion != QStringLiteral("ResolverProblema")) Accion("TBResolver")->trigger();
    // Takes the focus away from the load box, a text field that would keep keys such as Ctrl+C for
    // its own editing.
    ventana_->PageControl()->setFocus();

    QSignalSpy disparos(a, &QAction::triggered);
    // Whatever the command asks is cancelled; leaving is answered "No".
    Dialogos::FijarSiguienteRespuesta([](QDialog& d) {
      return qobject_cast<QMessageBox*>(&d) ? static_cast<int>(QMessageBox::No)
                                            : static_cast<int>(QDialog::Rejected);
    });
    QTest::keySequence(ventana_.get(), atajo);
    // Exactly one: if two actions shared the keys, Qt would find the shortcut ambiguous and
    // trigger neither.
    QCOMPARE(disparos.count(), 1);
    Dialogos::OlvidarRespuestas();  // not every command asks something
    if (accion == QStringLiteral("ResolverProblema")) QVERIFY(espacio().Pagina(T::Carga).Resuelto);
  }

  void copiarYPegarEnLaRejillaYEnElInforme() {
    auto* matriz = ventana_->Matriz(T::Carga);
    Rellenar(T::Carga, kavro::prueba::kCargaQt);
    matriz->setFocus();
    matriz->setCurrentIndex(Modelo(T::Carga)->index(0, 0));
    matriz->selectionModel()->select(
        QItemSelection(Modelo(T::Carga)->index(0, 0), Modelo(T::Carga)->index(1, 2)),
        QItemSelectionModel::ClearAndSelect);
    QTest::keySequence(matriz, QKeySequence::Copy);
    // Cells are separated by tabs and every row ends in a newline, the last one included.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2\t3\t1\n3\t4\t1\n"));

    // Delete and Backspace empty the selected cells.
    QTest::keyClick(matriz, Qt::Key_Delete);
    QCOMPARE(Modelo(T::Carga)->index(1, 2).data().toString(), QString());
    // The row just below the selection keeps its value, so only the selected cells were emptied.
    QCOMPARE(Modelo(T::Carga)->index(2, 0).data().toString(), QStringLiteral("4"));
    matriz->setCurrentIndex(Modelo(T::Carga)->index(3, 2));
    QTest::keyClick(matriz, Qt::Key_Backspace);
    QCOMPARE(Modelo(T::Carga)->index(3, 2).data().toString(), QString());

    // Pasting fills from the current cell and stops at the grid's edge.
    matriz->setCurrentIndex(Modelo(T::Carga)->index(2, 1));
    QApplication::clipboard()->setText(QStringLiteral("7\t8\t9\n10\t11\t12\n13\t14\t15\n"));
    QTest::keySequence(matriz, QKeySequence::Paste);
    // From row 2, column 1, the 7 and 8 land in columns 1 and 2, and the 10 and 11 below them. The
    // 9 and 12 would need a column past the last.
    QCOMPARE(Modelo(T::Carga)->index(2, 1).data().toString(), QStringLiteral("7"));
    QCOMPARE(Modelo(T::Carga)->index(3, 2).data().toString(), QStringLiteral("11"));
    QCOMPARE(Modelo(T::Carga)->index(0, 1).data().toString(), QString());
    // The same cell as index(3, 2) above, read from the page: column 2 + 1 = 3, row 3 + 1 = 4.
    QCOMPARE(espacio().Pagina(T::Carga).rejilla.Celda(3, 4), "11");

    // In the report, Ctrl+C copies the report's own selection.
    QTest::keyClicks(ventana_->CajaCarga(kavro::TipoProblema::Carga), "5");
    // The deletions and the paste have spoilt the data, so the grid is filled again before
    // solving.
    Rellenar(T::Carga, kavro::prueba::kCargaQt);
    Accion("TBResolver")->trigger();
    kavro::MemoInforme* memo = ventana_->Memo(T::Carga);
    memo->setFocus();
    memo->SeleccionarTodo();
    QTest::keySequence(memo, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), memo->Texto());
  }

  void columnasQueMuestranSuTexto() {
    auto* matriz = ventana_->Matriz(T::Carga);
    QCOMPARE(matriz->columnWidth(1), 50);  // the design's width
    Modelo(T::Carga)->setData(Modelo(T::Carga)->index(0, 1), QStringLiteral("123456789"));
    const int texto = matriz->fontMetrics().horizontalAdvance(QStringLiteral("123456789"));
    // Strictly wider than the text alone, as a cell also needs room for its margins.
    QVERIFY2(matriz->columnWidth(1) > texto,
             qPrintable(QStringLiteral("%1 <= %2").arg(matriz->columnWidth(1)).arg(texto)));
    // The column narrows again when the long text goes.
    Modelo(T::Carga)->setData(Modelo(T::Carga)->index(0, 1), QStringLiteral("1"));
    // The design's width is a floor: the column grows past 50 for long text and returns to it,
    // never shrinking to fit a single digit.
    QCOMPARE(matriz->columnWidth(1), 50);
    QCOMPARE(Modelo(T::Carga)->index(0, 1).data(Qt::TextAlignmentRole).toInt(),
             static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter));
  }

  void marcaDeInformeDesfasado() {
    QLabel* marca = ventana_->MarcaDesfasado(T::Carga);
    QVERIFY(marca);
    QCOMPARE(marca->text(), QStringLiteral("Los datos han cambiado desde la última resolución"));
    QTest::keyClicks(ventana_->CajaCarga(kavro::TipoProblema::Carga), "5");
    Rellenar(T::Carga, kavro::prueba::kCargaQt);
    QVERIFY(marca->isHidden());
    Accion("TBResolver")->trigger();
    QVERIFY(marca->isHidden());
    QTest::keyClicks(ventana_->CajaCarga(kavro::TipoProblema::Carga), "0");  // "50"
    QVERIFY(marca->isVisible());
    // An outdated report is marked but not withdrawn, and it can still be copied until the next
    // solve replaces it.
    QVERIFY(Accion("TBCopiar")->isEnabled());
    Accion("TBResolver")->trigger();
    QVERIFY(marca->isHidden());
  }

  void ficherosRecientes() {
    // Two cities, then a row for each. The only distance is the 3 in the first row, second column,
    // which is read back at the end as index(0, 1).
    const QString ruta = Fichero(carpeta_, QStringLiteral("reciente.kvd"), "2\r\n\t3\r\n\t\r\n");
    QMenu* menu = ventana_->MenuRecientes();
    QVERIFY(!menu->isEnabled());
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(ruta);
      return QDialog::Accepted;
    });
    Accion("ArchivoAbrir")->trigger();
    QCOMPARE(ventana_->PageControl()->currentIndex(), static_cast<int>(T::Diligencia));
    QVERIFY(menu->isEnabled());
    QCOMPARE(menu->actions().size(), 1);

    // A later run lists it too, and reopens it.
    auto otra = NuevaVentana();
    QMenu* recientes = otra->MenuRecientes();
    QCOMPARE(recientes->actions().size(), 1);
    // The action carries the full path as its data, whatever its visible text says.
    QCOMPARE(recientes->actions().first()->data().toString(), ruta);
    recientes->actions().first()->trigger();
    QCOMPARE(otra->PageControl()->currentIndex(), static_cast<int>(T::Diligencia));
    QCOMPARE(otra->espacio().Pagina(T::Diligencia).NombreFichero, ruta.toStdString());
    QCOMPARE(otra->Matriz(T::Diligencia)->model()->index(0, 1).data().toString(),
             QStringLiteral("3"));
  }

  void soltarUnFicheroLoAbre() {
    const QString ruta =
        Fichero(carpeta_, QStringLiteral("soltado.kvp"), "1\r\n1\t1\t0\t0\t0\t0\r\n");
    // As a file manager drags it: enter, then drop.
    auto soltar = [&](const QString& fichero) {
      // sendEvent() delivers before it returns, so the data can live on the stack for both events.
      QMimeData datos;
      datos.setUrls({QUrl::fromLocalFile(fichero)});
      QDragEnterEvent entrada(QPoint(50, 50), Qt::CopyAction, &datos, Qt::LeftButton,
                              Qt::NoModifier);
      QApplication::sendEvent(ventana_.get(), &entrada);
      // Checked for the unknown file too: the window accepts any of these files on entry, and the
      // refusal comes only at the drop.
      QVERIFY(entrada.isAccepted());
      QDropEvent suelta(QPointF(50, 50), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(ventana_.get(), &suelta);
    };
    soltar(ruta);
    QCOMPARE(ventana_->PageControl()->currentIndex(), static_cast<int>(T::PlanProd));
    QCOMPARE(espacio().Pagina(T::PlanProd).NombreFichero, ruta.toStdString());
    QVERIFY(cajas_->vistas.isEmpty());

    // Any other file is refused as "Abrir" refuses it.
    const QString otro = Fichero(carpeta_, QStringLiteral("notas.txt"), "hola");
    soltar(otro);
    QCOMPARE(cajas_->vistas.size(), 1);
    QCOMPARE(cajas_->vistas.first().texto,
             QStringLiteral("Tipo de fichero desconocido: ") + otro + u'.');
  }

  void laLineaDeEstadoYLasCeldasMarcadas() {
    ventana_->PageControl()->setCurrentIndex(static_cast<int>(T::Diligencia));
    QLabel* estado = ventana_->LineaEstado(T::Diligencia);
    Rellenar(T::Diligencia, kavro::prueba::kDiligenciaQt);
    QVERIFY(estado->isHidden());
    QCOMPARE(Accion("TBResolver")->toolTip(), QStringLiteral("Resolver problema"));

    // Adds an arc from city 2 to city 3. City 3 is already reached straight from city 1, which
    // puts it in stage 2, and going through city 2 would put it in stage 3.
    Modelo(T::Diligencia)->setData(Modelo(T::Diligencia)->index(1, 2), QStringLiteral("1"));
    QVERIFY(estado->isVisible());
    QVERIFY(estado->text().endsWith(
        QStringLiteral("La ciudad 3 pertenecería a la etapa 2 y a la etapa 3.")));
    // The disabled button gives the reason in its tooltip, with the same words as the status line.
    QCOMPARE(Accion("TBResolver")->toolTip(), estado->text());
    QVERIFY(!Accion("TBResolver")->isEnabled());
    // The two arcs into city 3 are tinted; the others are not.
    const auto fondo = [&](int fila, int columna) {
      // An invalid QVariant means the model sets no background, so the cell is untinted.
      return Modelo(T::Diligencia)->index(fila, columna).data(Qt::BackgroundRole);
    };
    QVERIFY(fondo(0, 2).isValid());
    QVERIFY(fondo(1, 2).isValid());
    QVERIFY(!fondo(0, 1).isValid());

    // An empty cell means no arc, so the conflict and its tints go at once, without solving.
    Modelo(T::Diligencia)->setData(Modelo(T::Diligencia)->index(1, 2), QString());
    QVERIFY(estado->isHidden());
    QVERIFY(!fondo(0, 2).isValid());
  }

  void unErrorSenalaSuCeldaAlCerrarse() {
    QTest::keyClicks(ventana_->CajaCarga(kavro::TipoProblema::Carga), "5");
    Rellenar(T::Carga, kavro::prueba::kCargaQt);
    Modelo(T::Carga)->setData(Modelo(T::Carga)->index(2, 1), QStringLiteral("cinco"));
    QVERIFY(ventana_->LineaEstado(T::Carga)->text().startsWith(
        QStringLiteral("El dato de la fila 3, columna Valor")));
    // A disabled action ignores trigger(), so the box that follows also shows that a wrong number,
    // unlike the stage conflict above, leaves the command enabled.
    Accion("TBResolver")->trigger();
    QCOMPARE(cajas_->vistas.size(), 1);
    QCOMPARE(cajas_->vistas.first().texto,
             QStringLiteral("'cinco' no es un número entero válido\nFila 3, columna Valor."));
    auto* matriz = ventana_->Matriz(T::Carga);
    QCOMPARE(matriz->currentIndex(), Modelo(T::Carga)->index(2, 1));
    // Retried, because the focus may reach the grid only after pending events are handled.
    QTRY_VERIFY(matriz->hasFocus());

    // An error about the maximum load puts the cursor there.
    Modelo(T::Carga)->setData(Modelo(T::Carga)->index(2, 1), QStringLiteral("5"));
    ventana_->CajaCarga(kavro::TipoProblema::Carga)->setText(QStringLiteral("-1"));
    // The value is put in the box and in the page separately, as no keys are typed here to carry
    // it from one to the other.
    espacio().FijarCargaMaxima(kavro::TipoProblema::Carga, "-1");
    Accion("TBResolver")->trigger();
    QCOMPARE(cajas_->vistas.size(), 2);
    QCOMPARE(cajas_->vistas.last().texto,
             QStringLiteral("La carga máxima no puede ser negativa\nCarga máxima."));
    QTRY_VERIFY(ventana_->CajaCarga(kavro::TipoProblema::Carga)->hasFocus());
  }

  void unPlanSinSolucionSeExplicaSobreElInforme() {
    const QString ruta = Fichero(carpeta_, QStringLiteral("sin-capacidad.kvp"),
                                 "2\r\n2\t1\t4\t3\t1\t1\r\n1\t4\t0\t2\t2\t1\r\n");
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(ruta);
      return QDialog::Accepted;
    });
    Accion("ArchivoAbrir")->trigger();
    QLabel* explicacion = ventana_->Explicacion(T::PlanProd);
    QVERIFY(explicacion->isHidden());
    QTest::keyClick(ventana_.get(), Qt::Key_F5);
    // Having no feasible plan is a result, not an error: the page counts as solved, and the report
    // ends with a dash where the optimal cost would stand.
    QVERIFY(espacio().Pagina(T::PlanProd).Resuelto);
    QVERIFY(explicacion->isVisible());
    // The shortfall is counted over the periods so far: 5 demanded against 3 possible leaves 2
    // uncovered by period 2, the first period that fails.
    QCOMPARE(explicacion->text(),
             QStringLiteral("En el período 2 no se puede cubrir la demanda: los períodos 1 a 2 "
                            "piden 5 y solo se pueden producir 3."));
    QVERIFY(ventana_->Memo(T::PlanProd)->Texto().endsWith(QStringLiteral("f*1\t-")));
  }

  void laVentanaSeRecuerda() {
    ventana_->showNormal();
    ventana_->resize(900, 600);
    QSplitter* separador = ventana_->findChild<QSplitter*>(QStringLiteral("Splitter2"));
    QVERIFY(separador);
    // Dragged on its page, in front.
    ventana_->PageControl()->setCurrentIndex(1);
    // Lets the page be laid out before the splitter moves, since a later layout could change its
    // sizes.
    QApplication::processEvents();
    separador->setSizes({250, 500});
    // The splitter fits the requested sizes to the room it has, so the sizes it really took are
    // kept for the comparison, not 250 and 500.
    const QList<int> tamanos = separador->sizes();
    QVERIFY(ventana_->close());

    auto otra = NuevaVentana();
    // Restoring is a step of its own, called before show(), and returns true when there was a
    // saved state to apply.
    QVERIFY(otra->RestaurarVentana());
    otra->show();
    QVERIFY(QTest::qWaitForWindowExposed(otra.get()));
    QCOMPARE(otra->size(), QSize(900, 600));
    // The splitter's page must be in front and laid out again before its sizes can be compared.
    otra->PageControl()->setCurrentIndex(1);
    QApplication::processEvents();
    QCOMPARE(otra->findChild<QSplitter*>(QStringLiteral("Splitter2"))->sizes(), tamanos);
  }
};

QTEST_MAIN(HabitosTest)
#include "habitos_test.moc"
