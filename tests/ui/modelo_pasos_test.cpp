// The "Modelo" view and the sentences of step by step, as a student reads
// them in the window: the model of each kind with the page's own numbers,
// following the grid as it is edited; and the steps of the three worked
// examples, each with the numbers of its stage and the last with the answer
// in the problem's terms.
#include <QAction>
#include <QLabel>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "ui/panel_solucion.h"
#include "ui/principal.h"
#include "ui/rejilla.h"

using kavro::PanelSolucion;
using kavro::TMainForm;
using T = kavro::TipoProblema;

Q_DECLARE_METATYPE(kavro::TipoProblema)

namespace {

QString Ejemplo(T tipo) {
  const char* nombres[] = {"mochila.kvc", "diligencia.kvd", "produccion.kvp"};
  return QStringLiteral(KAVRO_EJEMPLOS "/") + QLatin1String(nombres[static_cast<int>(tipo)]);
}

}  // namespace

class ModeloPasosTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TMainForm> ventana_;

  kavro::Espacio& espacio() { return ventana_->espacio(); }
  PanelSolucion* Panel(T tipo) const { return ventana_->Panel(tipo); }
  // The model as the view shows it: subscripts are the page's <sub>, which
  // the plain text reads as plain digits and letters ("c₁" is "c1").
  QString TextoModelo(T tipo) const { return Panel(tipo)->Modelo()->toPlainText(); }

  void Abrir(T tipo) {
    espacio().AbrirDocumento(Ejemplo(tipo).toStdString());
    QCOMPARE(ventana_->PageControl()->currentIndex(), static_cast<int>(tipo));
  }

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("KAVRO")); }

  void init() {
    ventana_ = std::make_unique<TMainForm>();
    ventana_->FormCreate({});
    ventana_->resize(1280, 800);
    ventana_->show();
    QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
  }

  void cleanup() { ventana_.reset(); }

  void elModeloConLosNumerosDeLaPagina_data() {
    QTest::addColumn<T>("tipo");
    QTest::addColumn<QStringList>("esperados");  // in this order
    QTest::newRow("carga") << T::Carga
                           << QStringList{
                                  "Problema de carga",
                                  "en: la carga que queda libre al decidir el artículo n, de 0 a "
                                  "W = 5; al empezar, e1 = 5.",
                                  "cn = Valorn·xn",
                                  "en+1 = en − Peson·xn",
                                  "fn(en, xn) = cn + f*n+1(en+1); f*n(en) = max sobre xn de "
                                  "fn(en, xn)",
                                  "f*3(e3) = 0 tras el último artículo (N = 2)",
                                  "n = 1: c1 = 3·x1, e2 = e1 − 2·x1, 0 ≤ x1 ≤ 2",
                                  "n = 2: c2 = 4·x2, e3 = e2 − 3·x2, 0 ≤ x2 ≤ 1",
                                  "W = 5. Carga máxima W",
                                  "MaxN\nnúmero máximo de unidades del artículo",
                              };
    QTest::newRow("diligencia")
        << T::Diligencia
        << QStringList{"Etapa n = 1, …, S", "S = 3 etapas",
                       "n = 1: e1 = 1, x1 ∈ {2, 3}, c1 = d(e1, x1): d(1, 2) = 2, "
                       "d(1, 3) = 4",
                       "n = 3: e3 ∈ {4, 5}, x3 ∈ {6}, c3 = d(e3, x3): d(4, 6) = 1, d(5, 6) = 4"};
    QTest::newRow("producción")
        << T::PlanProd
        << QStringList{"Problema de planificación",
                       "en: el inventario al empezar el periodo n; e1 = 0, y después de 0 a Wn-1.",
                       "cn = Mn·[xn > 0] + Vn·xn + An·en+1",
                       "en+1 = en + xn − Dn",
                       "fn(en, xn) = cn + f*n+1(en+1); f*n(en) = min sobre xn de fn(en, xn)",
                       "n = 1: c1 = 3·[x1 > 0] + 1·x1 + 1·e2, e2 = e1 + x1 − 1, 0 ≤ x1 ≤ 2, 0 ≤ e2 "
                       "≤ 1",
                       "n = 2: c2 = 2·[x2 > 0] + 2·x2 + 1·e3, e3 = e2 + x2 − 1 = 0, 0 ≤ x2 ≤ 1"};
  }

  // Ayuda › Modelo del problema (F1) brings the page's "Modelo" view to the
  // front, with the page's numbers before any solve.
  void elModeloConLosNumerosDeLaPagina() {
    QFETCH(T, tipo);
    QFETCH(QStringList, esperados);
    Abrir(tipo);
    QAction* accion = ventana_->findChild<QAction*>(QStringLiteral("AyudaModelo"));
    QVERIFY(accion);
    QCOMPARE(accion->shortcut(), QKeySequence(QKeySequence::HelpContents));
    accion->trigger();
    PanelSolucion* panel = Panel(tipo);
    QCOMPARE(panel->VistaActual(), PanelSolucion::Vista::Modelo);
    QVERIFY(panel->Modelo()->isVisible());
    const QString texto = TextoModelo(tipo);
    qsizetype desde = 0;
    for (const QString& esperado : esperados) {
      const qsizetype i = texto.indexOf(esperado, desde);
      QVERIFY2(i >= 0, qPrintable(esperado));
      desde = i + esperado.size();
    }
  }

  // The model follows the grid as it is edited, and says when it cannot
  // read it.
  void elModeloSigueALaRejilla() {
    Abrir(T::Carga);
    Panel(T::Carga)->MostrarVista(PanelSolucion::Vista::Modelo);
    QVERIFY(TextoModelo(T::Carga).contains(QStringLiteral("n = 1: c1 = 3·x1")));
    QAbstractItemModel* rejilla = ventana_->Matriz(T::Carga)->model();
    // Item 1's value, 3, becomes 8.
    QVERIFY(rejilla->setData(rejilla->index(0, 1), QStringLiteral("8")));
    QVERIFY(TextoModelo(T::Carga).contains(QStringLiteral("n = 1: c1 = 8·x1")));
    QVERIFY(rejilla->setData(rejilla->index(0, 1), QStringLiteral("ocho")));
    const QString sinNumeros = TextoModelo(T::Carga);
    QVERIFY(!sinNumeros.contains(QStringLiteral("n = 1:")));
    QVERIFY(sinNumeros.contains(QStringLiteral("aún no se pueden leer")));
    QVERIFY(sinNumeros.contains(QStringLiteral("cn = Valorn·xn")));
  }

  void losPasosDeLosEjemplos_data() {
    QTest::addColumn<T>("tipo");
    QTest::addColumn<QStringList>("primero");  // the first step's sentences
    QTest::addColumn<QString>("ultimo");       // the last step's
    const QString cabecera = QStringLiteral(
        "Etapa %1: para cada estado e%2 y cada decisión x%2, el total es f%2(e%2, x%2) = c%2 + "
        "f*%3(e%3), con f*%3 = 0 tras la última etapa (la condición de contorno).");
    const QString inicial = QStringLiteral(
        "Desde el estado inicial, e₁ = %1, se siguen las decisiones óptimas etapa a etapa: el "
        "óptimo del problema es f*₁(%1) = %2.");
    QTest::newRow("carga")
        << T::Carga
        << QStringList{cabecera.arg(QStringLiteral("2"), QStringLiteral("₂"), QStringLiteral("₃")),
                       "En la primera fila, e₂ = 0: f₂(0, x₂ = 0) = c₂ + f*₃(e₃) = 0 + 0 = 0,  "
                       "c₂ = 4·0 = 0,  e₃ = 0 − 3·0 = 0.",
                       "Cada fila se queda con su máximo, f*₂(e₂), y las decisiones que lo "
                       "alcanzan, x*₂: f*₂(0) = max(0) = 0, x*₂ = 0."}
        << inicial.arg(5).arg(7) +
               "\nLa política óptima es x₁ = 1, x₂ = 1. Se carga el artículo 1 × 1 y el "
               "artículo 2 × 1: peso total 5 de una carga máxima de 5; valor total 7.";
    QTest::newRow("diligencia")
        << T::Diligencia
        << QStringList{cabecera.arg(QStringLiteral("3"), QStringLiteral("₃"), QStringLiteral("₄")),
                       "En la primera fila, e₃ = 4: f₃(4, x₃ = 6) = c₃ + f*₄(e₄) = 1 + 0 = 1,  "
                       "c₃ = d(4, 6) = 1,  e₄ = x₃ = 6.",
                       "Cada fila se queda con su mínimo, f*₃(e₃), y las decisiones que lo "
                       "alcanzan, x*₃: f*₃(4) = min(1) = 1, x*₃ = 6."}
        << inicial.arg(1).arg(8) +
               "\nLa política óptima es x₁ = 3, x₂ = 4, x₃ = 6. Ruta: 1 → 3 → 4 → 6; "
               "longitud 8.";
    QTest::newRow("producción")
        << T::PlanProd
        << QStringList{cabecera.arg(QStringLiteral("2"), QStringLiteral("₂"), QStringLiteral("₃")),
                       "En la primera fila, e₂ = 0: f₂(0, x₂ = 1) = c₂ + f*₃(e₃) = 4 + 0 = 4,  "
                       "c₂ = M₂ + V₂·x₂ + A₂·e₃ = 2 + 2·1 + 1·0 = 4,  e₃ = e₂ + x₂ − D₂ = 0 + "
                       "1 − 1 = 0.",
                       "Cada fila se queda con su mínimo, f*₂(e₂), y las decisiones que lo "
                       "alcanzan, x*₂: f*₂(0) = min(4) = 4, x*₂ = 1."}
        << inicial.arg(0).arg(6) +
               "\nLa política óptima es x₁ = 2, x₂ = 0. Producir 2 en el periodo 1 y 0 en el "
               "periodo 2; coste total 6.";
  }

  // Each step names its stage and forms a total of its first row with its
  // numbers, then keeps the row's best; the last gives the optimum and the
  // answer in the problem's terms.
  void losPasosDeLosEjemplos() {
    QFETCH(T, tipo);
    QFETCH(QStringList, primero);
    QFETCH(QString, ultimo);
    Abrir(tipo);
    ventana_->TBResolverClick();
    PanelSolucion* panel = Panel(tipo);
    panel->FijarPasoAPaso(true);
    QVERIFY(panel->FrasePaso()->isVisible());
    const QStringList frases = panel->FrasePaso()->text().split(u'\n');
    while (panel->BotonSiguiente()->isEnabled()) panel->Siguiente();
    QCOMPARE(frases, primero);
    QCOMPARE(panel->FrasePaso()->text(), ultimo);
  }
};

QTEST_MAIN(ModeloPasosTest)
#include "modelo_pasos_test.moc"
