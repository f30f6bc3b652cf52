// Practice in the window: the tables to fill in typed into, each entry
// checked with its mark, the hint ladder on the line under the tables, the
// score, the solution hidden from every view and command while it lasts and
// back afterwards, and the answers saved and read back by "Corregir
// respuestas...".
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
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

using kavro::Casilla;
using kavro::Dialogos;
using kavro::ModeloTablas;
using kavro::PanelSolucion;
using kavro::TipoColumna;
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
    // A key at a time to the widget with the focus: the first opens the
    // entry's editor, which takes the rest.
    for (const QChar c : texto) {
      QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : tabla, c);
    }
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
    QCOMPARE(p.VeredictoDe({2, 0, 1, TipoColumna::Total}), Veredicto::Correcto);
    QCOMPARE(p.VeredictoDe({2, 0, 2, TipoColumna::Total}), Veredicto::Correcto);
    QCOMPARE(p.VeredictoDe({2, 0, 0, TipoColumna::Optimo}), Veredicto::Incorrecto);
    QCOMPARE(p.VeredictoDe({2, 0, 0, TipoColumna::Decisiones}), Veredicto::Correcto);
    QCOMPARE(p.VeredictoDe({2, 1, 1, TipoColumna::Total}), Veredicto::Guion);
    // Marks that read in black and white.
    const auto texto = [&](const Casilla& c) {
      return Modelo()->IndiceDeCasilla(c).data().toString();
    };
    QCOMPARE(texto({2, 0, 1, TipoColumna::Total}), QStringLiteral("0 \u2713"));
    QCOMPARE(texto({2, 0, 0, TipoColumna::Optimo}), QStringLiteral("1 \u2717"));
    QCOMPARE(texto({2, 1, 1, TipoColumna::Total}), QStringLiteral("- \u2298"));
    QCOMPARE(texto({2, 1, 2, TipoColumna::Total}), QString());
    // 3 right of 24 entries at stage 2, 5 at stage 1: one line, the total
    // and the stage in hand; every stage in its tooltip.
    QCOMPARE(Panel()->Puntos()->text(),
             QStringLiteral("Total: 3/29 \u00B7 Etapa 2: 3/24  \u2014  5 de 29 rellenas"));
    QCOMPARE(Panel()->Puntos()->toolTip(), QStringLiteral("Etapa 2: 3/24\nEtapa 1: 0/5"));
  }

  // Selecting an entry asked: the line says what to do, then its verdict,
  // then, rung by rung, the entry marked, its derivation with the student's
  // operands and blanks, its value; right after the hint it earns ½.
  void laEscaleraDePistas() {
    Practicar(1);
    const QModelIndex f1 = Modelo()->IndiceDeCasilla({1, 0, 2, TipoColumna::Total});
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
    QCOMPARE(Panel()->Puntos()->text(),
             QStringLiteral("Etapa 1: \u00BD/5  \u2014  1 de 5 rellenas"));
    // "Mostrar" reveals another entry: 0 points, no longer editable.
    const QModelIndex optimo = Modelo()->IndiceDeCasilla({1, 0, 0, TipoColumna::Optimo});
    Tablas()->Tabla()->setCurrentIndex(optimo);
    Boton(QStringLiteral("Mostrar"))->click();
    QCOMPARE(Linea(), QStringLiteral("Revelada: 7. No puntúa."));
    QCOMPARE(optimo.data().toString(), QStringLiteral("7 \u25C6"));
    QVERIFY(!(Modelo()->flags(optimo) & Qt::ItemIsEditable));
    QCOMPARE(Panel()->Puntos()->text(),
             QStringLiteral("Etapa 1: \u00BD/5  \u2014  2 de 5 rellenas"));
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
    const QModelIndex f1 = Modelo()->IndiceDeCasilla({1, 0, 2, TipoColumna::Total});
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
    Tablas()->Tabla()->setCurrentIndex(Modelo()->IndiceDeCasilla({1, 0, 1, TipoColumna::Total}));
    Escribir(QStringLiteral("4"));
    Escribir(QStringLiteral("8"));
    // The dialog proposes a name beside the problem's.
    QString propuesto;
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      auto& dialogo = static_cast<QFileDialog&>(d);
      propuesto = dialogo.selectedFiles().value(0);
      dialogo.selectFile(fichero);
      return QDialog::Accepted;
    });
    Boton(QStringLiteral("GuardarRespuestas"))->click();
    QVERIFY2(propuesto.endsWith(QStringLiteral("/mochila-respuestas.csv")), qPrintable(propuesto));
    QFile csv(fichero);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll(), QByteArray("etapa,estado,decision,f,optima\r\n"
                                       "1,5,0,4,\r\n1,5,1,8,\r\n1,5,2,,\r\n1,5,*,,\r\n"));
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
      return o.etapa == 1 && o.pedido.Nombres() == "f" ? QDialog::Accepted : QDialog::Rejected;
    });
    Accion("ArchivoCorregirRespuestas")->trigger();
    QVERIFY(Practica());
    QCOMPARE(Practica()->VeredictoDe({1, 0, 1, TipoColumna::Total}), Veredicto::Correcto);
    QCOMPARE(Practica()->VeredictoDe({1, 0, 2, TipoColumna::Total}), Veredicto::Incorrecto);
    QCOMPARE(Panel()->Puntos()->text(), QStringLiteral("Etapa 1: 1/3  \u2014  2 de 3 rellenas"));

    // An answer changed and not saved: ending asks (Cancelar keeps it).
    Tablas()->Tabla()->setCurrentIndex(Modelo()->IndiceDeCasilla({1, 0, 2, TipoColumna::Total}));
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
    QVERIFY(Practica()->Respuesta({2, 0, 1, TipoColumna::Total}));
  }

  // A commit moves on to the next entry still empty, past those filled;
  // once none is left the entry stays and the line says so.
  void trasConfirmarSeVaALaSiguienteVacia() {
    Practicar(1);
    const auto indice = [&](int decision, TipoColumna campo) {
      return Modelo()->IndiceDeCasilla({1, 0, decision, campo});
    };
    Tablas()->Tabla()->setCurrentIndex(indice(2, TipoColumna::Total));
    Escribir(QStringLiteral("7"));
    QCOMPARE(Tablas()->Tabla()->currentIndex(), indice(3, TipoColumna::Total));
    Tablas()->Tabla()->setCurrentIndex(indice(1, TipoColumna::Total));
    Escribir(QStringLiteral("4"));  // x = 1 is filled: on to x = 2
    QCOMPARE(Tablas()->Tabla()->currentIndex(), indice(3, TipoColumna::Total));
    Escribir(QStringLiteral("6"));
    Escribir(QStringLiteral("7"));
    QCOMPARE(Tablas()->Tabla()->currentIndex(), indice(0, TipoColumna::Decisiones));
    Escribir(QStringLiteral("1"));
    QCOMPARE(Tablas()->Tabla()->currentIndex(), indice(0, TipoColumna::Decisiones));
    QVERIFY2(Linea().endsWith(QStringLiteral("Todas las entradas están rellenas.")),
             qPrintable(Linea()));
    QVERIFY(Panel()->Puntos()->text().endsWith(QStringLiteral("todas las entradas rellenas")));
  }

  // What a wrong answer says beyond "Incorrecta": a text that is no number,
  // and a tie given in part.
  void unEmpateAMediasLoDice() {
    Practicar(1);
    Tablas()->Tabla()->setCurrentIndex(Modelo()->IndiceDeCasilla({1, 0, 1, TipoColumna::Total}));
    Escribir(QStringLiteral("4a"));
    Tablas()->Tabla()->setCurrentIndex(Modelo()->IndiceDeCasilla({1, 0, 1, TipoColumna::Total}));
    QCOMPARE(Linea(), QStringLiteral("Incorrecta: no es un número ni \"-\"."));
    kavro::Espacio& espacio = ventana_->espacio();
    espacio.AbrirDocumento(KAVRO_EJEMPLOS "/diligencia.kvd");
    ventana_->TBResolverClick();
    Dialogos::FijarSiguienteRespuesta([](QDialog&) { return QDialog::Accepted; });
    ventana_->Panel(T::Diligencia)->BotonPracticar()->click();
    kavro::VistaTablas* tablas = ventana_->Panel(T::Diligencia)->Tablas();
    // City 2 of stage 2 ties on 4 and 5.
    tablas->Tabla()->setCurrentIndex(
        tablas->Modelo()->IndiceDeCasilla({2, 0, 0, TipoColumna::Decisiones}));
    tablas->Tabla()->setFocus();
    Escribir(QStringLiteral("4"));
    tablas->Tabla()->setCurrentIndex(
        tablas->Modelo()->IndiceDeCasilla({2, 0, 0, TipoColumna::Decisiones}));
    QVERIFY2(tablas->LineaDerivacion()->text().startsWith(
                 QStringLiteral("Incorrecta: es óptima, pero no es la única")),
             qPrintable(tablas->LineaDerivacion()->text()));
  }

  // The dialog proposes the choices last accepted, in this run and the next.
  void elDialogoRecuerdaLoElegido() {
    Dialogos::FijarSiguienteRespuesta([](QDialog& d) {
      d.findChild<QRadioButton*>(QStringLiteral("PracticaCompleta"))->setChecked(true);
      d.findChild<QCheckBox*>(QStringLiteral("PideSiguiente"))->setChecked(false);
      return QDialog::Accepted;
    });
    Boton(QStringLiteral("Practicar"))->click();
    QVERIFY(Practica());
    QCOMPARE(Practica()->Opciones().pedido.Nombres(), std::string("fn+1 c f f* x*"));
    Boton(QStringLiteral("Practicar"))->click();
    QVERIFY(!Practica());
    kavro::OpcionesPractica propuesta;
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      propuesta = static_cast<kavro::DialogoPractica&>(d).Opciones();
      return QDialog::Rejected;
    });
    Boton(QStringLiteral("Practicar"))->click();
    QCOMPARE(propuesta.pedido.Nombres(), std::string("fn+1 c f f* x*"));
  }

  // A page that is not solved can be practised: the solve stays out of
  // sight, before and after.
  void sePracticaSinResolverAntes() {
    kavro::Espacio& espacio = ventana_->espacio();
    espacio.AbrirDocumento(KAVRO_EJEMPLOS "/produccion.kvp");
    PanelSolucion* panel = ventana_->Panel(T::PlanProd);
    QVERIFY(!espacio.Pagina(T::PlanProd).Resuelto);
    QVERIFY(panel->BotonPracticar()->isEnabled());
    Dialogos::FijarSiguienteRespuesta([](QDialog&) { return QDialog::Accepted; });
    panel->BotonPracticar()->click();
    QVERIFY(panel->PracticaActual());
    QVERIFY(!espacio.Pagina(T::PlanProd).Resuelto);
    QCOMPARE(panel->Tablas()->Modelo()->FilaOptimo(), -1);
    panel->BotonPracticar()->click();  // nothing answered: ends at once
    QVERIFY(!panel->PracticaActual());
    QCOMPARE(panel->Tablas()->Modelo()->rowCount(), 0);
  }

  // Step by step in a practice: each step adds the stage it asks.
  void pasoAPasoPreguntaCadaEtapa() {
    Practicar();
    Panel()->FijarPasoAPaso(true);
    QVERIFY(Modelo()->FilaTitulo(2) >= 0);
    QCOMPARE(Modelo()->FilaTitulo(1), -1);
    Panel()->Siguiente();
    QVERIFY(Modelo()->FilaTitulo(1) >= 0);
    QVERIFY(Modelo()->flags(Modelo()->IndiceDeCasilla({1, 0, 2, TipoColumna::Total})) &
            Qt::ItemIsEditable);
  }
};

QTEST_MAIN(PracticaTest)
#include "practica_test.moc"
