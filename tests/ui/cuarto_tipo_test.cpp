// A kind of problem defined only in the tests goes through the program end
// to end: its tab, its file read and written, its diagnosis, its solve, its
// tables, report, derivations and network in the window, and its exports.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <string>

#include "comun_ventana.h"
#include "documents/exportar.h"
#include "engine/red.h"
#include "tipo_pasos.h"
#include "ui/modelo_tablas.h"
#include "ui/panel_solucion.h"
#include "ui/principal.h"
#include "ui/rejilla.h"
#include "ui/vista_red.h"
#include "ui/vista_tablas.h"
#include "workspace/pagina.h"

using kavro::PanelSolucion;
using kavro::TipoProblema;
using kavro::TMainForm;

class CuartoTipoTest : public QObject {
  Q_OBJECT

  TipoProblema tipo_{};
  std::unique_ptr<kavro::prueba::Cajas> cajas_;
  std::unique_ptr<TMainForm> ventana_;
  QTemporaryDir carpeta_;

  kavro::Espacio& espacio() { return ventana_->espacio(); }
  const kavro::PaginaProblema& Pagina() { return espacio().Pagina(tipo_); }
  PanelSolucion* Panel() const { return ventana_->Panel(tipo_); }

  std::string Ruta(const char* nombre) const {
    return carpeta_.filePath(QString::fromUtf8(nombre)).toStdString();
  }
  static QByteArray Leer(const std::string& ruta) {
    QFile f(QString::fromStdString(ruta));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

 private slots:
  void initTestCase() {
    // The kind joins the table before any window is made.
    tipo_ = kavro::prueba::RegistrarPasos();
    QCOMPARE(tipo_, static_cast<TipoProblema>(3));
    QApplication::setApplicationName(QStringLiteral("KAVRO"));
    QVERIFY(carpeta_.isValid());
    cajas_ = std::make_unique<kavro::prueba::Cajas>();
    ventana_ = std::make_unique<TMainForm>();
    ventana_->FormCreate({});
    ventana_->show();
    QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
  }

  void cleanupTestCase() {
    ventana_.reset();
    cajas_.reset();
  }

  // The table gives the kind its ending, its filter and a tab of its own,
  // whose widgets are named after it.
  void tieneSuPaginaYSuFichero() {
    QCOMPARE(kavro::TipoDeFichero("camino.KVT"), std::optional<TipoProblema>(tipo_));
    const std::vector<std::string> filtros = kavro::FiltrosAbrir();
    QCOMPARE(filtros.size(), size_t{5});
    QVERIFY(filtros[0].find("*.kvt") != std::string::npos);
    QCOMPARE(filtros[4], std::string("Problema de Pasos (*.kvt)"));

    QTabWidget* pestanas = ventana_->PageControl();
    QCOMPARE(pestanas->count(), 4);
    QCOMPARE(pestanas->tabText(3), QStringLiteral("Pasos"));
    QCOMPARE(pestanas->widget(3)->objectName(), QStringLiteral("TS_Pasos"));
    QCOMPARE(ventana_->Matriz(tipo_)->objectName(), QStringLiteral("MatrizPasos"));
    QVERIFY(ventana_->CajaCarga(tipo_) == nullptr);
    // Its empty page: four steps, the kind's headers.
    QCOMPARE(Pagina().NumDatos(), 4);
    QCOMPARE(Pagina().rejilla.NumColumnas(), 3);
    QCOMPARE(Pagina().rejilla.Celda(1, 0), std::string_view("Izquierda"));
  }

  void deExtremoAExtremo() {
    const std::string ruta = Ruta("camino.kvt");
    {
      QFile f(QString::fromStdString(ruta));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(kavro::prueba::kFicheroPasos.data(),
              static_cast<qint64>(kavro::prueba::kFicheroPasos.size()));
    }
    espacio().AbrirDocumento(ruta);
    QVERIFY(cajas_->vistas.isEmpty());
    QCOMPARE(ventana_->PageControl()->currentIndex(), 3);
    // A kind that draws no exercises offers no random problem.
    QVERIFY(!ventana_->findChild<QAction*>(QStringLiteral("ArchivoNuevoAleatorio"))->isEnabled());
    QCOMPARE(Pagina().NumDatos(), 3);
    QCOMPARE(Pagina().rejilla.Celda(2, 3), std::string_view("-1"));

    // The diagnosis names the kind's column; the solve waits for the cell.
    QLabel* estado = ventana_->LineaEstado(tipo_);
    espacio().FijarCelda(tipo_, 1, 2, "");
    QVERIFY(estado->isVisibleTo(ventana_.get()));
    QCOMPARE(estado->text(), QStringLiteral("Falta el dato de la fila 2, columna Izquierda"));
    QVERIFY(!ventana_->findChild<QAction*>(QStringLiteral("TBResolver"))->isEnabled());
    espacio().FijarCelda(tipo_, 1, 2, "4");
    QVERIFY(!estado->isVisibleTo(ventana_.get()));
    QVERIFY(ventana_->findChild<QAction*>(QStringLiteral("TBResolver"))->isEnabled());

    ventana_->TBResolverClick();
    QVERIFY(cajas_->vistas.isEmpty());
    QVERIFY(Pagina().Resuelto);
    // The report: both lanes tie at the first step.
    const std::string informe(Pagina().informe.Texto());
    QVERIFY2(informe.find("f*1\t6\n") != std::string::npos, informe.c_str());
    QCOMPARE(Pagina().politicas.Num(), size_t{2});

    // The tables, and how an entry was computed, with its grid cell.
    kavro::VistaTablas* tablas = Panel()->Tablas();
    QCOMPARE(Panel()->VistaActual(), PanelSolucion::Vista::Tablas);
    kavro::ModeloTablas* modelo = tablas->Modelo();
    QCOMPARE(modelo->index(modelo->FilaTitulo(1), 0).data().toString(), QStringLiteral("Etapa 1"));
    tablas->SeleccionarEntrada({1, 1, 1});
    QCOMPARE(tablas->LineaDerivacion()->text(),
             QStringLiteral("f1(0, x1 = 1) = c1 + f*2(1) = 2 + 4 = 6"));
    QCOMPARE(ventana_->Matriz(tipo_)->Modelo()->Resaltadas(), QList<QPoint>{QPoint(1, 1)});
    tablas->SeleccionarEntrada({3, 2, 2});
    QCOMPARE(tablas->LineaDerivacion()->text(), QStringLiteral("Paso 3: el carril 2 está cerrado"));

    // The network: the same nodes as the engine's.
    Panel()->MostrarVista(PanelSolucion::Vista::Red);
    QGraphicsView* lienzo = Panel()->Red()->findChild<QGraphicsView*>(QStringLiteral("LienzoRed"));
    QVERIFY(lienzo);
    int nodos = 0;
    for (QGraphicsItem* item : lienzo->scene()->items()) {
      if (item->data(kavro::VistaRed::kClaveRol).toInt() == kavro::VistaRed::kRolNodo &&
          dynamic_cast<QGraphicsPathItem*>(item)) {
        ++nodos;
      }
    }
    const kavro::Red red = kavro::ConstruirRed(Pagina().tablero, Pagina().politicas);
    QCOMPARE(nodos, static_cast<int>(red.Nodos.size()));
    QCOMPARE(nodos, 6);  // the start, two lanes twice, the end
    // The view draws the page's network, built once for the solve, which the
    // export reads too.
    QCOMPARE(&Panel()->Red()->RedMostrada(), &kavro::RedDeLaSolucion(Pagina()));

    // Saved back byte for byte, and exported under the kind's name.
    ventana_->TBGuardarClick();
    QVERIFY(cajas_->vistas.isEmpty());
    QCOMPARE(Leer(ruta), QByteArray(kavro::prueba::kFicheroPasos.data(),
                                    static_cast<qsizetype>(kavro::prueba::kFicheroPasos.size())));
    const std::string html = kavro::Exportar(kavro::Formato::Html, Pagina());
    QVERIFY(html.find("<title>KAVRO: Pasos") != std::string::npos);
    QVERIFY(html.find("<th>Paso</th><th>Izquierda</th><th>Derecha</th>") != std::string::npos);
    QVERIFY(html.find("<td>-1</td>") != std::string::npos);
    QVERIFY(html.find("<svg") != std::string::npos);
    const std::string latex = kavro::Exportar(kavro::Formato::Latex, Pagina());
    QVERIFY(latex.starts_with("% KAVRO: Pasos"));
    const std::string csv = kavro::Exportar(kavro::Formato::Csv, Pagina());
    QVERIFY(csv.ends_with("\r\n1,0,*,,,,6,1 2\r\n"));
  }
};

QTEST_MAIN(CuartoTipoTest)
#include "cuarto_tipo_test.moc"
