// What the window tells and takes while a problem is typed: the file named
// on the command line in front, Tab and Enter moving as in a spreadsheet so
// no keystroke is lost, availability and the status line judged by the
// page's texts alone, the title with the file and its unsaved mark, and the
// report's font on every page and in the next run.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "comun_ventana.h"
#include "ui/dialogo_fuente.h"
#include "ui/dialogos.h"
#include "ui/memo_informe.h"
#include "ui/principal.h"
#include "ui/rejilla.h"

using kavro::Dialogos;
using kavro::TMainForm;
using T = kavro::TipoProblema;

Q_DECLARE_METATYPE(kavro::TipoProblema)

class SenalesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<kavro::prueba::Cajas> cajas_;
  std::unique_ptr<TMainForm> ventana_;
  QTemporaryDir carpeta_;

  QAction* Accion(const char* nombre) const {
    return ventana_->findChild<QAction*>(QLatin1String(nombre));
  }
  const kavro::PaginaProblema& Pagina(T tipo) { return ventana_->espacio().Pagina(tipo); }
  QString Celda(T tipo, int columna, int fila) {
    return QString::fromStdString(std::string(Pagina(tipo).rejilla.Celda(columna, fila)));
  }

  QString Fichero(const QString& nombre, const QByteArray& bytes) {
    const QString ruta = carpeta_.filePath(nombre);
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return ruta;
  }

  void Abrir(const QString& ruta) {
    ventana_ = std::make_unique<TMainForm>();
    ventana_->FormCreate({ruta.toStdString()});
    ventana_->show();
    QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
  }

  // Keys as a person types them, each to whatever has the focus then: "\t"
  // is Tab, "\b" Shift+Tab, "\n" Enter.
  static void Teclear(const QString& teclas) {
    for (const QChar c : teclas) {
      QWidget* foco = QApplication::focusWidget();
      QVERIFY(foco);
      if (c == u'\t') {
        QTest::keyClick(foco, Qt::Key_Tab);
      } else if (c == u'\b') {
        QTest::keyClick(foco, Qt::Key_Backtab, Qt::ShiftModifier);
      } else if (c == u'\n') {
        QTest::keyClick(foco, Qt::Key_Return);
      } else {
        QTest::keyClick(foco, c.toLatin1());
      }
    }
  }

  // Starts typing at a data cell (column and row from 0) of a page's grid.
  void Empezar(T tipo, int columna, int fila) {
    ventana_->PageControl()->setCurrentIndex(static_cast<int>(kavro::Indice(tipo)));
    kavro::MatrizRejilla* matriz = ventana_->Matriz(tipo);
    matriz->setFocus();
    matriz->setCurrentIndex(matriz->model()->index(fila, columna));
    QVERIFY(matriz->hasFocus());
  }

  bool FocoEnLaRejilla(T tipo) const {
    const QWidget* foco = QApplication::focusWidget();
    return foco && (foco == ventana_->Matriz(tipo) || ventana_->Matriz(tipo)->isAncestorOf(foco));
  }

  // The title as the desktop shows it, the unsaved mark put in place.
  QString Titulo() const { return ventana_->windowHandle()->title(); }

 private slots:
  void initTestCase() { QVERIFY(carpeta_.isValid()); }

  void init() {
    QSettings(QStringLiteral("kavro"), QStringLiteral("kavro")).clear();
    cajas_ = std::make_unique<kavro::prueba::Cajas>();
    Abrir({});
  }

  void cleanup() {
    ventana_.reset();
    cajas_.reset();
    const int pendientes = Dialogos::RespuestasPendientes();
    Dialogos::OlvidarRespuestas();
    QCOMPARE(pendientes, 0);  // every answered dialog was really asked
  }

  void elFicheroDeLaLineaDeOrdenesQuedaDelante() {
    Abrir(
        Fichero(QStringLiteral("produccion.kvp"), "2\r\n2\t1\t1\t3\t1\t1\r\n1\t1\t0\t2\t2\t1\r\n"));
    QCOMPARE(ventana_->PageControl()->currentIndex(), static_cast<int>(kavro::Indice(T::PlanProd)));
    QCOMPARE(ventana_->espacio().TipoActivo(), T::PlanProd);
    QCOMPARE(Celda(T::PlanProd, 6, 2), QStringLiteral("1"));
    // The page in front says nothing is missing, and can be solved.
    QVERIFY(ventana_->LineaEstado(T::PlanProd)->isHidden());
    QVERIFY(Accion("TBResolver")->isEnabled());
    QCOMPARE(Titulo(), QStringLiteral("produccion.kvp — KAVRO"));
    QVERIFY(cajas_->vistas.isEmpty());
  }

  // "2<Tab>3<Tab>1<Tab>..." fills a row and goes on in the next; Enter goes
  // down a column. No key is lost or lands in the cell before.
  void tabYEnterLlevanCadaNumeroASuCelda() {
    Empezar(T::Carga, 0, 0);
    Teclear(QStringLiteral("2\t3\t1\t3\t4\t1\t4\t5\t1\t5\t6\t12"));
    const QStringList esperado = {"2", "3", "1", "3", "4", "1", "4", "5", "1", "5", "6", "12"};
    for (int i = 0; i < esperado.size(); ++i) {
      QCOMPARE(Celda(T::Carga, i % 3 + 1, i / 3 + 1), esperado[i]);
    }
    // Shift+Tab goes back, from a row's first cell to the row before's last.
    Teclear(QStringLiteral("\b\b\b7\b8"));
    QCOMPARE(Celda(T::Carga, 3, 3), QStringLiteral("7"));
    QCOMPARE(Celda(T::Carga, 2, 3), QStringLiteral("8"));
    QCOMPARE(Celda(T::Carga, 1, 4), QStringLiteral("5"));
    // Shift+Tab at the first cell stays there too.
    Empezar(T::Carga, 0, 0);
    Teclear(QStringLiteral("\b9"));
    QCOMPARE(Celda(T::Carga, 1, 1), QStringLiteral("9"));
    QVERIFY(FocoEnLaRejilla(T::Carga));

    // Enter, with or without a cell being edited, moves one row down.
    Empezar(T::PlanProd, 2, 0);
    Teclear(QStringLiteral("1\n2\n\n4\n5"));
    QCOMPARE(Celda(T::PlanProd, 3, 1), QStringLiteral("1"));
    QCOMPARE(Celda(T::PlanProd, 3, 2), QStringLiteral("2"));
    QCOMPARE(Celda(T::PlanProd, 3, 3), QString());
    // The last row: Enter stays, and the next key types over the cell.
    QCOMPARE(Celda(T::PlanProd, 3, 4), QStringLiteral("5"));
    QVERIFY(FocoEnLaRejilla(T::PlanProd));
  }

  void tabEnLaUltimaCeldaSigueAdelante_data() {
    QTest::addColumn<T>("tipo");
    QTest::addColumn<QString>("carga");
    QTest::addColumn<bool>("completa");
    QTest::addColumn<QString>("destino");
    QTest::newRow("sin carga máxima: a la carga") << T::Carga << "" << true << "Carga";
    QTest::newRow("con carga máxima: a Resolver") << T::Carga << "5" << true << "TBResolver";
    QTest::newRow("sin carga en la página: a Resolver")
        << T::PlanProd << "" << true << "TBResolver";
    QTest::newRow("con un dato que falta: se queda") << T::PlanProd << "" << false << "";
  }

  // Tab in the grid's last cell goes on to what comes next: the maximum load
  // while it is blank, else "Resolver", which Enter then presses; while a
  // value is missing it stays where the status line is read.
  void tabEnLaUltimaCeldaSigueAdelante() {
    QFETCH(T, tipo);
    QFETCH(QString, carga);
    QFETCH(bool, completa);
    QFETCH(QString, destino);
    const int columnas = ventana_->Matriz(tipo)->model()->columnCount();
    const int filas = ventana_->Matriz(tipo)->model()->rowCount();
    for (int f = 1; f <= filas; ++f) {
      for (int c = 1; c <= columnas; ++c) {
        if (completa || f < filas) ventana_->espacio().FijarCelda(tipo, c, f, "1");
      }
    }
    if (QLineEdit* caja = ventana_->CajaCarga(tipo)) {
      caja->setText(carga);
      ventana_->espacio().FijarCargaMaxima(tipo, carga.toStdString());
    }
    Empezar(tipo, columnas - 1, filas - 1);
    Teclear(QStringLiteral("\t"));
    if (destino.isEmpty()) {
      QVERIFY(FocoEnLaRejilla(tipo));
      QCOMPARE(ventana_->Matriz(tipo)->currentIndex(),
               ventana_->Matriz(tipo)->model()->index(filas - 1, columnas - 1));
      return;
    }
    QWidget* foco = QApplication::focusWidget();
    const auto* boton = qobject_cast<QToolButton*>(foco);
    QCOMPARE(boton ? boton->defaultAction()->objectName() : foco->objectName(), destino);
    if (destino == u"Carga") {
      Teclear(QStringLiteral("7"));
      QCOMPARE(ventana_->espacio().Pagina(tipo).cargaMaxima, std::string("7"));
    } else {
      Teclear(QStringLiteral("\n"));
      QVERIFY(ventana_->espacio().Pagina(tipo).Resuelto);
    }
  }

  // A word or blanks in a cell: typed or read from a file, the same
  // availability and the same status line. Blanks are a missing value; a
  // word leaves the solve offered, which then names its cell.
  void lasCeldasSeJuzganPorSuTexto_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("tecleado");
    QTest::addColumn<bool>("resoluble");
    QTest::addColumn<QString>("estado");
    const QString palabra =
        QStringLiteral("El dato de la fila 2, columna Valor no es un número entero");
    const QString falta = QStringLiteral("Falta el dato de la fila 2, columna Valor");
    QTest::newRow("palabra tecleada") << "cuatro" << true << true << palabra;
    QTest::newRow("palabra leída") << "cuatro" << false << true << palabra;
    QTest::newRow("blancos tecleados") << "   " << true << false << falta;
    QTest::newRow("blancos leídos") << "   " << false << false << falta;
  }

  void lasCeldasSeJuzganPorSuTexto() {
    QFETCH(QString, texto);
    QFETCH(bool, tecleado);
    QFETCH(bool, resoluble);
    QFETCH(QString, estado);
    if (tecleado) {
      QTest::keyClicks(ventana_->CajaCarga(T::Carga), "5");
      Empezar(T::Carga, 0, 0);
      Teclear(QStringLiteral("2\t3\t1\t3\t") + texto + QStringLiteral("\t1\t4\t5\t1\t5\t6\t1"));
    } else {
      Abrir(Fichero(QStringLiteral("celda.kvc"), "5\r\n4\r\n2\t3\t1\r\n3\t" + texto.toLatin1() +
                                                     "\t1\r\n4\t5\t1\r\n5\t6\t1\r\n"));
    }
    QCOMPARE(Celda(T::Carga, 2, 2), texto);
    QCOMPARE(Celda(T::Carga, 3, 4), QStringLiteral("1"));
    QCOMPARE(Accion("TBResolver")->isEnabled(), resoluble);
    QCOMPARE(Accion("ResolverProblema")->isEnabled(), resoluble);
    QCOMPARE(ventana_->LineaEstado(T::Carga)->text(), estado);
    QVERIFY(ventana_->LineaEstado(T::Carga)->isVisible());
  }

  void elTituloDiceElFicheroYSiCambio() {
    QCOMPARE(Titulo(), QStringLiteral("Sin título — KAVRO"));
    QVERIFY(!ventana_->isWindowModified());
    QTest::keyClicks(ventana_->CajaCarga(T::Carga), "5");
    QVERIFY(ventana_->isWindowModified());
    QCOMPARE(Titulo(), QStringLiteral("Sin título* — KAVRO"));

    const QString ruta = carpeta_.filePath(QStringLiteral("mochila.kvc"));
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(ruta);
      return QDialog::Accepted;
    });
    Accion("ArchivoGrabarProblemaComo")->trigger();
    QCOMPARE(Titulo(), QStringLiteral("mochila.kvc — KAVRO"));

    // Another page in front: its own name and mark; back, the first's.
    ventana_->PageControl()->setCurrentIndex(static_cast<int>(kavro::Indice(T::Diligencia)));
    QCOMPARE(Titulo(), QStringLiteral("Sin título — KAVRO"));
    ventana_->PageControl()->setCurrentIndex(static_cast<int>(kavro::Indice(T::Carga)));
    Empezar(T::Carga, 0, 0);
    Teclear(QStringLiteral("2"));
    QCOMPARE(Titulo(), QStringLiteral("mochila.kvc* — KAVRO"));
    Teclear(QStringLiteral("\n"));
    QKeySequence guardar(QKeySequence::Save);
    QTest::keySequence(ventana_.get(), guardar);
    QCOMPARE(Titulo(), QStringLiteral("mochila.kvc — KAVRO"));

    // A file whose name holds Qt's mark keeps it as it is.
    const QString raro = Fichero(QStringLiteral("a[*]b.kvd"), "2\r\n\t1\r\n\t\r\n");
    ventana_->espacio().AbrirDocumento(raro.toStdString());
    QCOMPARE(Titulo(), QStringLiteral("a[*]b.kvd — KAVRO"));
    Accion("TBNuevo")->trigger();
    QCOMPARE(Titulo(), QStringLiteral("Sin título — KAVRO"));
    QVERIFY(cajas_->vistas.isEmpty());
  }

  void laFuenteValeParaTodasLasPaginasYSeRecuerda() {
    const QFont elegida(QStringLiteral("DejaVu Serif"), 14);
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      auto& dialogo = static_cast<kavro::DialogoFuente&>(d);
      dialogo.FijarFuente(elegida);
      dialogo.FijarColor(Qt::darkRed);
      return QDialog::Accepted;
    });
    ventana_->PageControl()->setCurrentIndex(static_cast<int>(kavro::Indice(T::Diligencia)));
    Accion("Fuente1")->trigger();
    for (int vez = 0; vez < 2; ++vez) {
      for (T tipo : kavro::TodosLosTipos()) {
        const kavro::MemoInforme* memo = ventana_->Memo(tipo);
        QCOMPARE(memo->font().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(memo->font().pointSize(), 14);
        QCOMPARE(memo->Color(), QColor(Qt::darkRed));
      }
      Abrir({});  // the next run
    }
  }
};

QTEST_MAIN(SenalesTest)
#include "senales_test.moc"
