// "Nuevo problema aleatorio..." in the window: the real dialog, its seed
// field and its "Otra semilla" button, and the page an accepted dialog
// fills, the same problem kavro-solve --random writes for the seed.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "comun_ventana.h"
#include "documents/ficheros.h"
#include "engine/entradas.h"
#include "ui/dialogo_aleatorio.h"
#include "ui/dialogos.h"
#include "ui/panel_solucion.h"
#include "ui/principal.h"
#include "ui/rejilla.h"
#include "workspace/pagina.h"

using kavro::DialogoProblemaAleatorio;
using kavro::Dialogos;
using kavro::TMainForm;
using T = kavro::TipoProblema;

namespace {

// What the dialog is set to before "Aceptar".
struct Eleccion {
  QString semilla;
  int filas = 0;  // 0: the spin box left at its lowest value, the hand size
  int empates = 0, infactibles = 0, sinSalida = 0;
};

}  // namespace

Q_DECLARE_METATYPE(Eleccion)

class AleatorioTest : public QObject {
  Q_OBJECT

  std::unique_ptr<kavro::prueba::Cajas> cajas_;
  std::unique_ptr<TMainForm> ventana_;
  QTemporaryDir carpeta_;

  kavro::Espacio& espacio() { return ventana_->espacio(); }
  QAction* Accion() const {
    return ventana_->findChild<QAction*>(QStringLiteral("ArchivoNuevoAleatorio"));
  }

  // Answers the next dialog: a random-problem dialog gets `hacer` done to
  // it, then its "Aceptar" or "Cancelar" clicked.
  static void Contestar(std::function<void(DialogoProblemaAleatorio&)> hacer, bool aceptar) {
    Dialogos::FijarSiguienteRespuesta([hacer = std::move(hacer), aceptar](QDialog& d) {
      auto* dialogo = qobject_cast<DialogoProblemaAleatorio*>(&d);
      if (!dialogo) return static_cast<int>(QDialog::Rejected);
      hacer(*dialogo);
      dialogo->findChild<QDialogButtonBox*>()
          ->button(aceptar ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
          ->click();
      return dialogo->result();
    });
  }

  static void Elegir(DialogoProblemaAleatorio& d, const Eleccion& e) {
    d.Semilla()->clear();
    QTest::keyClicks(d.Semilla(), e.semilla);
    d.Filas()->setValue(e.filas == 0 ? d.Filas()->minimum() : e.filas);
    d.Empates()->setValue(e.empates);
    d.Infactibles()->setValue(e.infactibles);
    d.SinSalida()->setValue(e.sinSalida);
  }

  // The data cells as the grid shows them, row by row, and the maximum
  // load's box.
  QStringList Mostrado(T tipo) const {
    QAbstractItemModel* m = ventana_->Matriz(tipo)->model();
    QStringList celdas;
    for (int f = 0; f < m->rowCount(); ++f) {
      for (int c = 0; c < m->columnCount(); ++c) celdas << m->data(m->index(f, c)).toString();
    }
    if (QLineEdit* carga = ventana_->CajaCarga(tipo)) celdas << carga->text();
    return celdas;
  }

  // What kavro-solve --random writes for the choice, read back as the
  // window reads a problem file.
  QStringList DeKavroSolve(T tipo, const Eleccion& e) const {
    const QString fichero = carpeta_.filePath(
        QStringLiteral("sorteo") + QString::fromUtf8(kavro::Descripcion(tipo).extension));
    QStringList argumentos = {
        QStringLiteral("--random"),     QString::fromUtf8(kavro::Descripcion(tipo).sufijo),
        QStringLiteral("--seed"),       e.semilla,
        QStringLiteral("--ties"),       QString::number(e.empates),
        QStringLiteral("--infeasible"), QString::number(e.infactibles),
        QStringLiteral("--dead-ends"),  QString::number(e.sinSalida),
        QStringLiteral("--output"),     fichero};
    if (e.filas != 0) argumentos << QStringLiteral("--size") << QString::number(e.filas);
    QProcess proceso;
    proceso.start(QStringLiteral(KAVRO_SOLVE), argumentos);
    if (!proceso.waitForFinished(60000) || proceso.exitCode() != 0) {
      qWarning() << proceso.readAllStandardError();
      return {};
    }
    kavro::PaginaProblema pagina(tipo);
    kavro::FicherosDisco().LeerProblema(fichero.toStdString(), pagina);
    QStringList celdas;
    for (int f = 1; f < pagina.rejilla.NumFilas(); ++f) {
      for (int c = 1; c < pagina.rejilla.NumColumnas(); ++c) {
        celdas << QString::fromStdString(std::string(pagina.rejilla.Celda(c, f)));
      }
    }
    if (pagina.problema().ConCargaMaxima()) celdas << QString::fromStdString(pagina.cargaMaxima);
    return celdas;
  }

 private slots:
  void initTestCase() {
    QApplication::setApplicationName(QStringLiteral("KAVRO"));
    QVERIFY(carpeta_.isValid());
    cajas_ = std::make_unique<kavro::prueba::Cajas>();
    ventana_ = std::make_unique<TMainForm>();
    ventana_->FormCreate({});
    ventana_->show();
    QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
  }

  void cleanupTestCase() {
    Dialogos::OlvidarRespuestas();
    ventana_.reset();
    cajas_.reset();
  }

  void cleanup() { QCOMPARE(Dialogos::RespuestasPendientes(), 0); }

  // The seed is any unsigned 64-bit number: a digit that would pass
  // 18446744073709551615 is refused as it is typed, and "Aceptar" waits
  // for a number.
  void laSemillaEsDeSesentaYCuatroBits_data() {
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("queda");
    QTest::newRow("la mayor") << "18446744073709551615"
                              << "18446744073709551615";
    QTest::newRow("una más") << "18446744073709551616"
                             << "1844674407370955161";
    QTest::newRow("veinte nueves") << "99999999999999999999"
                                   << "9999999999999999999";
    QTest::newRow("cero") << "0"
                          << "0";
    QTest::newRow("solo cifras") << "1-2 a3"
                                 << "123";
  }

  void laSemillaEsDeSesentaYCuatroBits() {
    QFETCH(QString, tecleado);
    QFETCH(QString, queda);
    DialogoProblemaAleatorio dialogo({"Items", "Estados sin salida", 1, {}});
    QPushButton* aceptar = dialogo.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QVERIFY(dialogo.Semilla()->hasAcceptableInput());  // a seed drawn on opening
    dialogo.Semilla()->clear();
    QVERIFY(!aceptar->isEnabled());
    QVERIFY(!dialogo.Opciones());
    QTest::keyClicks(dialogo.Semilla(), tecleado);
    QCOMPARE(dialogo.Semilla()->text(), queda);
    QVERIFY(aceptar->isEnabled());
    QCOMPARE(dialogo.Opciones()->semilla, queda.toULongLong());
  }

  // "Otra semilla" draws a new number; the rows' lowest value is the hand
  // size, one below the kind's fewest rows.
  void otraSemillaYElTamanoAMano() {
    DialogoProblemaAleatorio dialogo({"Ciudades", "Ciudades sin salida", 2, {}});
    const QString antes = dialogo.Semilla()->text();
    dialogo.OtraSemilla()->click();
    QVERIFY(dialogo.Semilla()->hasAcceptableInput());
    QVERIFY(dialogo.Semilla()->text() != antes);
    QCOMPARE(dialogo.Filas()->minimum(), 1);
    QCOMPARE(dialogo.Filas()->maximum(), 100);
    QCOMPARE(dialogo.Filas()->text(), QStringLiteral("Pequeño, para hacerlo a mano"));
    QCOMPARE(dialogo.Opciones()->filas, 0);
    dialogo.Filas()->setValue(2);
    QCOMPARE(dialogo.Opciones()->filas, 2);
    QStringList etiquetas;
    for (QLabel* l : dialogo.findChildren<QLabel*>()) etiquetas << l->text();
    QVERIFY(etiquetas.contains(QStringLiteral("Ciudades:")));
    QVERIFY(etiquetas.contains(QStringLiteral("Ciudades sin salida:")));
  }

  // Accepted, the dialog fills the page in front with the problem
  // kavro-solve --random writes for the same choices; the same seed again
  // gives the same cells. Cancelled, it changes nothing.
  void llenaLaRejillaComoKavroSolve_data() {
    QTest::addColumn<T>("tipo");
    QTest::addColumn<Eleccion>("eleccion");
    QTest::newRow("carga") << T::Carga << Eleccion{QStringLiteral("42")};
    QTest::newRow("diligencia de diez ciudades con salidas cerradas")
        << T::Diligencia << Eleccion{QStringLiteral("18446744073709551615"), 10, 0, 0, 2};
    QTest::newRow("plan con empates")
        << T::PlanProd << Eleccion{QStringLiteral("2026"), 5, 1, 2, 0};
  }

  void llenaLaRejillaComoKavroSolve() {
    QFETCH(T, tipo);
    QFETCH(Eleccion, eleccion);
    ventana_->PageControl()->setCurrentIndex(static_cast<int>(kavro::Indice(tipo)));
    QVERIFY(Accion()->isEnabled());
    const QStringList esperado = DeKavroSolve(tipo, eleccion);
    QVERIFY(!esperado.isEmpty());

    const QStringList vacia = Mostrado(tipo);
    Contestar([](DialogoProblemaAleatorio&) {}, false);
    Accion()->trigger();
    QCOMPARE(Mostrado(tipo), vacia);

    Contestar([&](DialogoProblemaAleatorio& d) { Elegir(d, eleccion); }, true);
    Accion()->trigger();
    QCOMPARE(Mostrado(tipo), esperado);
    const kavro::PaginaProblema& pagina = espacio().Pagina(tipo);
    QVERIFY(pagina.NombreFichero.empty());
    QVERIFY(pagina.Modificada);

    // Again: the page has changes, which may go.
    espacio().FijarCelda(tipo, 1, 1, "7");
    Contestar([&](DialogoProblemaAleatorio& d) { Elegir(d, eleccion); }, true);
    Dialogos::FijarSiguienteRespuesta([](QDialog&) { return static_cast<int>(QMessageBox::No); });
    Accion()->trigger();
    QCOMPARE(Mostrado(tipo), esperado);
    QVERIFY(cajas_->vistas.isEmpty());
  }

  // A short exercise, practised at once: the length preset's range, the
  // same exercise as kavro-solve --random --entries gives, and a practice
  // of it with nothing of its solution shown.
  void corto_y_a_practicar_ahora() {
    ventana_->PageControl()->setCurrentIndex(static_cast<int>(kavro::Indice(T::Diligencia)));
    int minimo = 0, maximo = 0;
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      auto& dialogo = static_cast<DialogoProblemaAleatorio&>(d);
      Elegir(dialogo, Eleccion{QStringLiteral("77")});
      dialogo.Longitud()->setCurrentIndex(dialogo.Longitud()->findData(QStringLiteral("Corto")));
      minimo = dialogo.EntradasMinimas()->value();
      maximo = dialogo.EntradasMaximas()->value();
      dialogo.BotonPracticar()->click();
      return dialogo.result();
    });
    // The page's changes of an earlier test may go; then the practice's dialog.
    if (espacio().Pagina(T::Diligencia).Modificada) {
      Dialogos::FijarSiguienteRespuesta([](QDialog&) { return static_cast<int>(QMessageBox::No); });
    }
    Dialogos::FijarSiguienteRespuesta([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
    Accion()->trigger();
    QCOMPARE(Dialogos::RespuestasPendientes(), 0);
    QVERIFY(minimo > 0 && minimo <= maximo);
    kavro::Practica* practica = ventana_->Panel(T::Diligencia)->PracticaActual();
    QVERIFY(practica);
    QVERIFY(!espacio().Pagina(T::Diligencia).Resuelto);
    const int64_t entradas = kavro::EntradasDeDecision(practica->Solucion());
    QVERIFY(entradas >= minimo && entradas <= maximo);
    QProcess proceso;
    proceso.start(QStringLiteral(KAVRO_SOLVE),
                  {QStringLiteral("--random"), QStringLiteral("kvd"), QStringLiteral("--seed"),
                   QStringLiteral("77"), QStringLiteral("--entries"),
                   QStringLiteral("%1-%2").arg(minimo).arg(maximo)});
    QVERIFY(proceso.waitForFinished(60000));
    kavro::PaginaProblema pagina(T::Diligencia);
    kavro::LeerProblemaDeBytes(pagina, proceso.readAllStandardOutput().toStdString());
    for (int f = 1; f < pagina.rejilla.NumFilas(); ++f) {
      for (int c = 1; c < pagina.rejilla.NumColumnas(); ++c) {
        QCOMPARE(espacio().Pagina(T::Diligencia).rejilla.Celda(c, f), pagina.rejilla.Celda(c, f));
      }
    }
  }

  // A request no exercise meets shows the error and leaves the page.
  void sinEjercicioSeDiceYLaPaginaQueda() {
    ventana_->PageControl()->setCurrentIndex(0);
    const QStringList antes = Mostrado(T::Carga);
    Contestar([](DialogoProblemaAleatorio& d) { d.SinSalida()->setValue(1); }, true);
    Accion()->trigger();
    QCOMPARE(cajas_->vistas.size(), 1);
    QCOMPARE(cajas_->vistas[0].icono, QMessageBox::Critical);
    QCOMPARE(cajas_->vistas[0].texto,
             QStringLiteral("No se encontró un problema con esas condiciones en 10000 intentos."));
    QCOMPARE(Mostrado(T::Carga), antes);
    cajas_->vistas.clear();
  }
};

QTEST_MAIN(AleatorioTest)
#include "aleatorio_test.moc"
