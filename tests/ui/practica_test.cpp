// Practice in the window: the tables to fill in typed into, each entry
// checked with its mark, the hint ladder on the line under the tables, the
// score, the solution hidden from every view and command while it lasts and
// back afterwards, and the answers saved and read back by "Corregir
// respuestas...".
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "comun_ventana.h"
#include "ui/dialogo_practica.h"
#include "ui/memo_informe.h"
#include "ui/modelo_tablas.h"
#include "ui/panel_solucion.h"
#include "ui/principal.h"
#include "ui/vista_red.h"
#include "ui/vista_tablas.h"

using kavro::Campo;
using kavro::Casilla;
using kavro::Dialogos;
using kavro::ModeloTablas;
using kavro::PanelSolucion;
using kavro::TMainForm;
using kavro::Veredicto;
using T = kavro::TipoProblema;

class PracticaTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TMainForm> ventana_;
  std::unique_ptr<kavro::prueba::Cajas> cajas_;

  PanelSolucion* Panel() const { return ventana_->Panel(T::Carga); }
  kavro::VistaTablas* Tablas() const { return Panel()->Tablas(); }
  ModeloTablas* Modelo() const { return Tablas()->Modelo(); }
  kavro::Practica* Practica() const { return Panel()->PracticaActual(); }
  QAction* Accion(const char* nombre) const {
    return ventana_->findChild<QAction*>(QLatin1String(nombre));
  }
  QToolButton* Boton(const QString& nombre) const {
    return ventana_->findChild<QToolButton*>(nombre + QStringLiteral("Carga"));
  }

  // "Practicar" pressed, its dialog answered: the stage (0: all), compact,
  // and the fields f, f*, x*.
  void Practicar(int etapa = 0, bool aceptar = true) {
    Dialogos::FijarSiguienteRespuesta([=](QDialog& d) {
      auto* etapas = d.findChild<QComboBox*>(QStringLiteral("EtapaPractica"));
      etapas->setCurrentIndex(etapas->findData(etapa));
      return aceptar ? QDialog::Accepted : QDialog::Rejected;
    });
    Boton(QStringLiteral("Practicar"))->click();
    QCOMPARE(Dialogos::RespuestasPendientes(), 0);
  }

  // Types a text into the entry selected and presses Enter, as a student does.
  void Escribir(const QString& texto) {
    QTableView* tabla = Tablas()->Tabla();
    QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : tabla, texto);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor commits on the next turn
  }

  QString Linea() const { return Tablas()->LineaDerivacion()->text(); }

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("KAVRO")); }

  void init() {
    QSettings().remove(QStringLiteral("practica"));
    cajas_ = std::make_unique<kavro::prueba::Cajas>();
    ventana_ = std::make_unique<TMainForm>();
    ventana_->FormCreate({KAVRO_EJEMPLOS "/mochila.kvc"});
    ventana_->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana_.get()));
    ventana_->TBResolverClick();
  }

  void cleanup() {
    Dialogos::OlvidarRespuestas();
    ventana_.reset();
    cajas_.reset();
  }

  // The entries are typed one after another: Enter commits and moves to the
  // next entry to fill, the focus stays in the table, and each entry shows
  // its verdict; the score follows.
  void seEscribeEntradaTrasEntradaYCadaUnaSeCorrige() {
    Practicar();
    QVERIFY(Practica());
    QCOMPARE(QApplication::focusWidget(), Tablas()->Tabla());
    // Stage 2 (compact): f2 for x = 0 and x = 1, f*2, x*2, state by state.
    Escribir(QStringLiteral("0"));  // f2(0, 0): right
    Escribir(QStringLiteral("-"));  // f2(0, 1): right, x = 1 does not fit
    Escribir(QStringLiteral("1"));  // f*2(0): wrong
    Escribir(QStringLiteral("0"));  // x*2(0): right
    Escribir(QStringLiteral("-"));  // f2(1, 0): "-" where 0 goes
    QCOMPARE(QApplication::focusWidget(), Tablas()->Tabla());
    const kavro::Practica& p = *Practica();
    QCOMPARE(p.VeredictoDe({2, 0, 1, Campo::Total}), Veredicto::Correcto);
    QCOMPARE(p.VeredictoDe({2, 0, 2, Campo::Total}), Veredicto::Correcto);
    QCOMPARE(p.VeredictoDe({2, 0, 0, Campo::Optimo}), Veredicto::Incorrecto);
    QCOMPARE(p.VeredictoDe({2, 0, 0, Campo::Decisiones}), Veredicto::Correcto);
    QCOMPARE(p.VeredictoDe({2, 1, 1, Campo::Total}), Veredicto::Guion);
    // Marks that read in black and white.
    const auto texto = [&](const Casilla& c) {
      return Modelo()->IndiceDeCasilla(c).data().toString();
    };
    QCOMPARE(texto({2, 0, 1, Campo::Total}), QStringLiteral("0 \u2713"));
    QCOMPARE(texto({2, 0, 0, Campo::Optimo}), QStringLiteral("1 \u2717"));
    QCOMPARE(texto({2, 1, 1, Campo::Total}), QStringLiteral("- \u2298"));
    QCOMPARE(texto({2, 1, 2, Campo::Total}), QString());
    // 3 right of 24 entries at stage 2, 5 at stage 1.
    QCOMPARE(Panel()->Puntos()->text(),
             QStringLiteral("Etapa 2: 3/24 \u00B7 Etapa 1: 0/5  \u2014  Total: 3/29"));
  }

  // Selecting an entry asked: the line says what to do, then its verdict,
  // then, rung by rung, the entry marked, its derivation with the student's
  // operands and blanks, its value; right after the hint it earns ½.
  void laEscaleraDePistas() {
    Practicar(1);
    const QModelIndex f1 = Modelo()->IndiceDeCasilla({1, 0, 2, Campo::Total});
    QVERIFY(f1.isValid());
    Tablas()->Tabla()->setCurrentIndex(f1);
    QVERIFY(Linea().startsWith(QStringLiteral("Escriba el valor")));
    QToolButton* pista = Boton(QStringLiteral("Pista"));
    pista->click();
    QCOMPARE(Linea(),
             QStringLiteral("Incorrecta: falta el valor. «Pista» muestra cómo se calcula."));
    QCOMPARE(f1.data().toString(), QStringLiteral("\u2717"));
    pista->click();
    QCOMPARE(Linea(), QStringLiteral("Pista: f₁(5, x₁ = 1) = c₁ + f*₂(e₂) = 3 + 4 = ?"));
    Tablas()->Tabla()->setFocus();
    Escribir(QStringLiteral("7"));
    QCOMPARE(Modelo()->data(f1).toString(), QStringLiteral("7 \u2713\u00BD"));
    QCOMPARE(Panel()->Puntos()->text(), QStringLiteral("Etapa 1: \u00BD/5"));
    // "Mostrar" reveals another entry: 0 points, no longer editable.
    const QModelIndex optimo = Modelo()->IndiceDeCasilla({1, 0, 0, Campo::Optimo});
    Tablas()->Tabla()->setCurrentIndex(optimo);
    Boton(QStringLiteral("Mostrar"))->click();
    QCOMPARE(Linea(), QStringLiteral("Revelada: 7. No puntúa."));
    QCOMPARE(optimo.data().toString(), QStringLiteral("7 \u25C6"));
    QVERIFY(!(Modelo()->flags(optimo) & Qt::ItemIsEditable));
    QCOMPARE(Panel()->Puntos()->text(), QStringLiteral("Etapa 1: \u00BD/5"));
  }

  // While practising, no view, copy, save, print or export shows the
  // solution; it is all back once the practice ends.
  void laSolucionQuedaOcultaMientrasSePractica() {
    const char* salidas[] = {"TBImprimir",
                             "TBCopiar",
                             "ArchivoGrabarSolucion",
                             "ArchivoGrabarSolucionComo",
                             "ArchivoImprimir",
                             "ArchivoCopiarSolucion",
                             "ArchivoExportar"};
    Practicar(1);
    for (const char* nombre : salidas) QVERIFY2(!Accion(nombre)->isEnabled(), nombre);
    // Stage 2 is given, stage 1 asked: no optimum line, no policies, no
    // entry of stage 1 shown, no derivation of it.
    QCOMPARE(Modelo()->FilaOptimo(), -1);
    const QModelIndex f1 = Modelo()->IndiceDeCasilla({1, 0, 2, Campo::Total});
    QCOMPARE(f1.data().toString(), QString());
    Tablas()->Tabla()->setCurrentIndex(f1);
    QVERIFY(!Linea().contains(QStringLiteral("= 7")));
    auto* vistas = Panel()->findChild<QStackedWidget*>();
    for (auto vista : {PanelSolucion::Vista::Texto, PanelSolucion::Vista::Red}) {
      Panel()->Boton(vista)->click();
      QCOMPARE(vistas->currentWidget()->objectName(), QStringLiteral("SolucionOcultaCarga"));
    }
    // Solving again keeps the practice's own tables.
    ventana_->TBResolverClick();
    QVERIFY(Practica());
    QCOMPARE(Modelo()->FilaOptimo(), -1);

    Boton(QStringLiteral("Practicar"))->click();  // nothing answered: ends at once
    QVERIFY(!Practica());
    for (const char* nombre : salidas) QVERIFY2(Accion(nombre)->isEnabled(), nombre);
    QCOMPARE(vistas->currentWidget(), Panel()->Red());
    Panel()->Boton(PanelSolucion::Vista::Tablas)->click();
    QVERIFY(Modelo()->FilaOptimo() >= 0);
    const int inicial = kavro::TablaEtapa::PrimeraFila(*Modelo()->TableroMostrado(), 1);
    QCOMPARE(Modelo()->IndiceDe(kavro::Paso{1, inicial, 2}).data().toString(), QStringLiteral("7"));
  }

  // The answers saved as CSV, then read back on a page not practising
  // ("Corregir respuestas..."): the practice the file proposes, with its
  // verdicts; ending asks about answers not saved.
  void lasRespuestasSeGuardanYSeCorrigen() {
    QTemporaryDir carpeta;
    const QString fichero = carpeta.filePath(QStringLiteral("ana.csv"));
    Practicar(1);
    Tablas()->Tabla()->setCurrentIndex(Modelo()->IndiceDeCasilla({1, 0, 1, Campo::Total}));
    Escribir(QStringLiteral("4"));
    Escribir(QStringLiteral("8"));
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(fichero);
      return QDialog::Accepted;
    });
    Boton(QStringLiteral("GuardarRespuestas"))->click();
    QFile csv(fichero);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll(),
             QByteArray("etapa,estado,decision,siguiente,f_siguiente,contribucion,f,optima\r\n"
                        "1,5,0,,,,4,\r\n1,5,1,,,,8,\r\n1,5,2,,,,,\r\n1,5,*,,,,,\r\n"));
    Boton(QStringLiteral("Practicar"))->click();  // saved: ends without asking
    QVERIFY(!Practica());

    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(fichero);
      return QDialog::Accepted;
    });
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      auto& dialogo = static_cast<kavro::DialogoPractica&>(d);
      // Proposed from the file: stage 1, compact, f only.
      const kavro::OpcionesPractica o = dialogo.Opciones();
      return o.etapa == 1 && o.total && !o.optimo && !o.decisiones ? QDialog::Accepted
                                                                   : QDialog::Rejected;
    });
    Accion("ArchivoCorregirRespuestas")->trigger();
    QVERIFY(Practica());
    QCOMPARE(Practica()->VeredictoDe({1, 0, 1, Campo::Total}), Veredicto::Correcto);
    QCOMPARE(Practica()->VeredictoDe({1, 0, 2, Campo::Total}), Veredicto::Incorrecto);
    QCOMPARE(Panel()->Puntos()->text(), QStringLiteral("Etapa 1: 1/3"));

    // An answer changed and not saved: ending asks (Cancelar keeps it).
    Tablas()->Tabla()->setCurrentIndex(Modelo()->IndiceDeCasilla({1, 0, 2, Campo::Total}));
    Tablas()->Tabla()->setFocus();
    Escribir(QStringLiteral("7"));
    Dialogos::FijarSiguienteRespuesta([](QDialog&) { return QMessageBox::Cancel; });
    Boton(QStringLiteral("Practicar"))->click();
    QVERIFY(Practica());
    QVERIFY(Boton(QStringLiteral("Practicar"))->isChecked());
  }

  // Ctrl+Q with an entry still being typed leaves as usual: the entry is
  // taken, and the question about the answers not saved is asked (Cancelar
  // stays, the practice and the text typed as they were).
  void salirMientrasSeEscribeUnaEntrada() {
    Practicar();
    QTest::keyClicks(Tablas()->Tabla(), QStringLiteral("4"));
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit*>(editor));
    bool preguntado = false;
    Dialogos::FijarSiguienteRespuesta([&](QDialog&) {
      preguntado = true;
      return QMessageBox::Cancel;
    });
    QTest::keyClick(editor, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(preguntado);
    QVERIFY(ventana_->isVisible());
    QVERIFY(Practica());
    QVERIFY(Practica()->Respuesta({2, 0, 1, Campo::Total}));
  }

  // Step by step in a practice: each step adds the stage it asks.
  void pasoAPasoPreguntaCadaEtapa() {
    Practicar();
    Panel()->FijarPasoAPaso(true);
    QVERIFY(Modelo()->FilaTitulo(2) >= 0);
    QCOMPARE(Modelo()->FilaTitulo(1), -1);
    Panel()->Siguiente();
    QVERIFY(Modelo()->FilaTitulo(1) >= 0);
    QVERIFY(Modelo()->flags(Modelo()->IndiceDeCasilla({1, 0, 2, Campo::Total})) &
            Qt::ItemIsEditable);
  }
};

QTEST_MAIN(PracticaTest)
#include "practica_test.moc"
