// The report area's views of a solve: the stage tables against the text
// report of the three worked examples, their tints, the derivation of an
// entry with the grid cells it used, a policy's path, step by step, the zoom
// of each view, the compact layout, and what the views show when a solve
// fails.
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <map>
#include <memory>
#include <tuple>

#include "comun_ventana.h"
#include "engine/errores.h"
#include "lineas.h"
#include "ui/memo_informe.h"
#include "ui/modelo_tablas.h"
#include "ui/panel_solucion.h"
#include "ui/principal.h"
#include "ui/rejilla.h"
#include "ui/vista_red.h"
#include "ui/vista_tablas.h"
#include "ui/zoom.h"

using kavro::ModeloTablas;
using kavro::PanelSolucion;
using kavro::Paso;
using kavro::TMainForm;
using T = kavro::TipoProblema;
using Fondo = ModeloTablas::Fondo;

Q_DECLARE_METATYPE(kavro::TipoProblema)
Q_DECLARE_METATYPE(ModeloTablas::Fondo)

namespace {

QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString Ejemplo(T tipo) {
  const char* nombres[] = {"mochila.kvc", "diligencia.kvd", "produccion.kvp"};
  return QStringLiteral(KAVRO_EJEMPLOS "/") + QLatin1String(nombres[static_cast<int>(tipo)]);
}

using kavro::prueba::Cajas;

}  // namespace

class TablasTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TMainForm> ventana_;
  std::unique_ptr<Cajas> cajas_;

  kavro::Espacio& espacio() { return ventana_->espacio(); }
  PanelSolucion* Panel(T tipo) const { return ventana_->Panel(tipo); }
  kavro::VistaTablas* Tablas(T tipo) const { return Panel(tipo)->Tablas(); }
  ModeloTablas* Modelo(T tipo) const { return Tablas(tipo)->Modelo(); }
  QString Texto(T tipo, int fila, int columna) const {
    return Modelo(tipo)->index(fila, columna).data().toString();
  }

  // Opens a worked example on its page and solves it.
  void Resolver(T tipo) {
    espacio().AbrirDocumento(Ejemplo(tipo).toStdString());
    QCOMPARE(ventana_->PageControl()->currentIndex(), static_cast<int>(tipo));
    ventana_->TBResolverClick();
    QVERIFY(espacio().Pagina(tipo).Resuelto);
  }

  // Selects a cell as a click does.
  void Elegir(T tipo, int fila, int columna) {
    kavro::TablaEtapas* tabla = Tablas(tipo)->Tabla();
    const QModelIndex indice = Modelo(tipo)->index(fila, columna);
    tabla->scrollTo(indice);
    QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, tabla->visualRect(indice).center());
    QCOMPARE(tabla->currentIndex(), indice);
  }

 private slots:
  void initTestCase() {
    QApplication::setApplicationName(QStringLiteral("KAVRO"));
    qRegisterMetaType<kavro::Paso>();
  }

  void init() {
    QSettings ajustes(QStringLiteral("kavro"), QStringLiteral("kavro"));
    ajustes.remove(QStringLiteral("zoom"));
    ajustes.remove(QStringLiteral("tablas"));
    cajas_ = std::make_unique<Cajas>();
    ventana_ = std::make_unique<TMainForm>();
    ventana_->FormCreate({});
    ventana_->show();
    QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
  }

  void cleanup() {
    ventana_.reset();
    cajas_.reset();
  }

  // Every stage table, the optimum and every policy hold the report's
  // numbers, field for field, in the report's order.
  void lasTablasDicenLoQueElInforme_data() {
    QTest::addColumn<T>("tipo");
    QTest::newRow("carga") << T::Carga;
    QTest::newRow("diligencia") << T::Diligencia;
    QTest::newRow("producción") << T::PlanProd;
  }

  void lasTablasDicenLoQueElInforme() {
    QFETCH(T, tipo);
    Resolver(tipo);
    QCOMPARE(Panel(tipo)->VistaActual(), PanelSolucion::Vista::Tablas);
    const kavro::Tablero& tablero = espacio().Pagina(tipo).tablero;
    ModeloTablas* modelo = Modelo(tipo);
    int etapa = 0, fila = 0, politica = 0, estados = 0;
    bool politicas = false;
    for (const std::string& linea : kavro::prueba::Lineas(espacio().Pagina(tipo).informe)) {
      const QStringList campos = Q(linea).split(u'\t');
      if (campos[0].startsWith(QStringLiteral("N = "))) {
        etapa = campos[0].mid(4).toInt();
        fila = etapa == 1 ? tablero.Tamano(1).NumEstados : 1;
        QCOMPARE(Texto(tipo, modelo->FilaTitulo(etapa), 0), QStringLiteral("Etapa %1").arg(etapa));
      } else if (campos[0].startsWith(u'x') && !politicas && campos[0] != QStringLiteral("x*1")) {
        // The decisions' header: "x<n> = v" over each decision's columns.
        const int titulo = modelo->FilaTitulo(etapa);
        for (int c = 1; 4 * (c - 1) + 1 < campos.size(); ++c) {
          QCOMPARE(Texto(tipo, titulo + 1, 4 * (c - 1) + 1),
                   QStringLiteral("x") + kavro::Subindice(etapa) + QStringLiteral(" = ") +
                       campos[4 * (c - 1) + 1]);
        }
      } else if (campos[0].startsWith(u'e') || campos[0].isEmpty()) {
        continue;  // the labels, checked by their own cases; the empty line
      } else if (campos[0] == QStringLiteral("f*1")) {
        politicas = true;
        QCOMPARE(Texto(tipo, modelo->FilaOptimo(), 0),
                 QStringLiteral("f*") + kavro::Subindice(1) + QStringLiteral(" = ") + campos[1]);
      } else if (campos[0] == QStringLiteral("x*1")) {
        const int f = modelo->FilaPolitica(politica++);
        QVERIFY(f >= 0);
        for (int k = 1; k < campos.size(); ++k) QCOMPARE(Texto(tipo, f, k), campos[k]);
      } else {
        const int f = modelo->FilaDe(etapa, fila++);
        QVERIFY2(f >= 0, qPrintable(Q(linea)));
        ++estados;
        // The optimal decisions as the window writes a set, "4 5".
        for (int k = 0; k < campos.size(); ++k) {
          QString campo = campos[k];
          if (k == campos.size() - 1) campo.replace(u',', u' ');
          QCOMPARE(Texto(tipo, f, k), campo);
        }
        // Past the stage's own columns the row is empty.
        for (int k = static_cast<int>(campos.size()); k < modelo->columnCount(); ++k) {
          QCOMPARE(Texto(tipo, f, k), QString());
        }
      }
    }
    QVERIFY(estados > 0);
    QCOMPARE(static_cast<size_t>(politica), espacio().Pagina(tipo).politicas.Num());
    // Under the policies, after an empty row, policy 1's answer in the
    // problem's terms, without a click.
    const int vacia = modelo->FilaPolitica(politica - 1) + 1;
    QCOMPARE(modelo->Tipo(vacia), ModeloTablas::TipoFila::Vacia);
    QVERIFY(modelo->rowCount() > vacia + 2);
    for (int f = vacia + 1; f < modelo->rowCount(); ++f) {
      QCOMPARE(modelo->Tipo(f), ModeloTablas::TipoFila::Respuesta);
    }
    const kavro::TablaRespuesta respuesta = kavro::RespuestaPolitica(
        espacio().Pagina(tipo).tablero, espacio().Pagina(tipo).politicas, 0, kavro::Idioma::Es);
    QStringList lineas;
    for (int f = vacia + 2; f < modelo->rowCount(); ++f) lineas << Texto(tipo, f, 0);
    QCOMPARE(lineas, kavro::LineasRespuesta(respuesta));
    QCOMPARE(Texto(tipo, vacia + 1, 0),
             QStringLiteral("Respuesta en los términos del problema (política 1):"));
  }

  // Past the limit of policies listed, the table ends with the report's
  // count of them all.
  void politicasDeMasDelLimite() {
    // 14 items of value 0 that fit all at once: 2^14 optimal policies.
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("empates.kvc"));
    QFile fichero(ruta);
    QVERIFY(fichero.open(QIODevice::WriteOnly));
    fichero.write("14\r\n14\r\n");
    for (int i = 0; i < 14; ++i) fichero.write("1\t0\t1\r\n");
    fichero.close();
    espacio().AbrirDocumento(ruta.toStdString());
    ventana_->TBResolverClick();
    QVERIFY(espacio().Pagina(T::Carga).politicas.Truncado());
    ModeloTablas* modelo = Modelo(T::Carga);
    QVERIFY(modelo->FilaPolitica(kavro::kMaximoPoliticas - 1) >= 0);
    QCOMPARE(modelo->FilaPolitica(kavro::kMaximoPoliticas), -1);
    const int ultima = modelo->FilaPolitica(kavro::kMaximoPoliticas - 1) + 1;
    QCOMPARE(modelo->Tipo(ultima), ModeloTablas::TipoFila::Omitidas);
    QCOMPARE(modelo->Tipo(modelo->rowCount() - 1), ModeloTablas::TipoFila::Respuesta);
    const std::vector<std::string> informe =
        kavro::prueba::Lineas(espacio().Pagina(T::Carga).informe);
    QCOMPARE(Texto(T::Carga, ultima, 0), Q(informe.back()));
    QCOMPARE(Texto(T::Carga, ultima, 0),
             Q(kavro::mensajes::PoliticasOmitidas("16384", kavro::kMaximoPoliticas).Texto()));
  }

  void aspectoDeLasCeldas_data() {
    QTest::addColumn<T>("tipo");
    QTest::addColumn<int>("fila");
    QTest::addColumn<int>("columna");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<Fondo>("fondo");
    QTest::addColumn<bool>("gris");
    QTest::addColumn<bool>("negrita");
    // Loading: stage 2 in rows 0..9 (title, decisions, labels, states 0..5,
    // a blank), stage 1 in rows 10..14, then f*, the policies' header, one
    // policy.
    const T c = T::Carga;
    QTest::newRow("título de la etapa")
        << c << 0 << 0 << "Etapa 2" << Fondo::Ninguno << false << true;
    QTest::newRow("una decisión sobre sus cuatro columnas")
        << c << 1 << 5 << "x₂ = 1" << Fondo::Cabecera << false << true;
    QTest::newRow("rótulo del estado") << c << 2 << 0 << "e₂" << Fondo::Cabecera << false << false;
    QTest::newRow("rótulo del estado siguiente")
        << c << 2 << 1 << "e₃" << Fondo::Cabecera << false << false;
    QTest::newRow("rótulo del óptimo siguiente")
        << c << 2 << 2 << "f*₃" << Fondo::Cabecera << false << false;
    QTest::newRow("rótulo de la contribución")
        << c << 2 << 3 << "c₂" << Fondo::Cabecera << false << false;
    QTest::newRow("rótulo del total") << c << 2 << 8 << "f₂" << Fondo::Cabecera << false << false;
    QTest::newRow("rótulo del óptimo") << c << 2 << 9 << "f*₂" << Fondo::Cabecera << false << false;
    QTest::newRow("rótulo de las decisiones óptimas")
        << c << 2 << 10 << "x*₂" << Fondo::Cabecera << false << false;
    QTest::newRow("decisión infactible en gris")
        << c << 3 << 5 << "-" << Fondo::Ninguno << true << false;
    QTest::newRow("total que alcanza el óptimo")
        << c << 6 << 8 << "4" << Fondo::Optimo << false << true;
    QTest::newRow("total por debajo del óptimo")
        << c << 6 << 4 << "0" << Fondo::Ninguno << false << false;
    QTest::newRow("fila vacía entre tablas")
        << c << 9 << 0 << "" << Fondo::Ninguno << false << false;
    QTest::newRow("la etapa 1 solo muestra el estado inicial")
        << c << 13 << 0 << "5" << Fondo::Ninguno << false << false;
    QTest::newRow("total óptimo del estado inicial")
        << c << 13 << 8 << "7" << Fondo::Optimo << false << true;
    QTest::newRow("óptimo del problema")
        << c << 15 << 0 << "f*₁ = 7" << Fondo::Ninguno << false << true;
    QTest::newRow("cabecera de las políticas")
        << c << 16 << 2 << "x₂" << Fondo::Cabecera << false << false;
    QTest::newRow("nombre de la política")
        << c << 17 << 0 << "Política 1" << Fondo::Cabecera << false << false;
    QTest::newRow("decisión de la política")
        << c << 17 << 1 << "1" << Fondo::Ninguno << false << false;
    // Stagecoach: stages 3 (rows 0..5), 2 (6..11) and 1 (12..16).
    const T d = T::Diligencia;
    QTest::newRow("empate: el primer total óptimo")
        << d << 9 << 4 << "8" << Fondo::Optimo << false << true;
    QTest::newRow("empate: el segundo total óptimo")
        << d << 9 << 8 << "8" << Fondo::Optimo << false << true;
    QTest::newRow("empate: las dos decisiones óptimas")
        << d << 9 << 10 << "4 5" << Fondo::Ninguno << false << false;
    QTest::newRow("un óptimo que no empata")
        << d << 10 << 8 << "6" << Fondo::Ninguno << false << false;
    // Production: stages 2 (rows 0..5) and 1 (6..10).
    const T p = T::PlanProd;
    QTest::newRow("producción infactible") << p << 3 << 1 << "-" << Fondo::Ninguno << true << false;
    QTest::newRow("producción: infactible en la etapa 1")
        << p << 9 << 4 << "-" << Fondo::Ninguno << true << false;
    QTest::newRow("producción: el óptimo en la última decisión")
        << p << 9 << 12 << "6" << Fondo::Optimo << false << true;
    QTest::newRow("producción: un total mayor")
        << p << 9 << 8 << "8" << Fondo::Ninguno << false << false;
  }

  void aspectoDeLasCeldas() {
    QFETCH(T, tipo);
    QFETCH(int, fila);
    QFETCH(int, columna);
    QFETCH(QString, texto);
    QFETCH(Fondo, fondo);
    QFETCH(bool, gris);
    QFETCH(bool, negrita);
    Resolver(tipo);
    const QModelIndex indice = Modelo(tipo)->index(fila, columna);
    QCOMPARE(indice.data().toString(), texto);
    QCOMPARE(indice.data(Qt::BackgroundRole).value<QColor>(), ModeloTablas::ColorFondo(fondo));
    QCOMPARE(indice.data(Qt::ForegroundRole).isValid(), gris);
    QCOMPARE(indice.data(Qt::FontRole).value<QFont>().bold(), negrita);
    if (negrita) {
      // A bold cell keeps the tables' font and zoom.
      QCOMPARE(indice.data(Qt::FontRole).value<QFont>().pixelSize(),
               Tablas(tipo)->Tabla()->font().pixelSize());
    }
  }

  // Selecting an entry writes how it was computed, tints the row of the
  // next stage it reads (in view) and the grid cells it used.
  void derivacionDeUnaEntrada_data() {
    QTest::addColumn<T>("tipo");
    QTest::addColumn<int>("fila");
    QTest::addColumn<int>("columna");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("siguiente");  // the model row tinted, -1 none
    QTest::addColumn<QList<QPoint>>("celdas");
    QTest::newRow("carga: una copia del ítem 1 con capacidad 5")
        << T::Carga << 13 << 8
        << "f₁(5, x₁ = 1) = c₁ + f*₂(e₂) = 3 + 4 = 7,  c₁ = 3·1 = 3,  e₂ = 5 − 2·1 = 3" << 6
        << QList<QPoint>{{2, 1}, {1, 1}, {3, 1}};
    QTest::newRow("carga: un ítem que no cabe")
        << T::Carga << 3 << 6
        << "f₂(0, x₂ = 1) no es factible: el peso 3·1 = 3 supera la capacidad libre, e₂ = 0" << -1
        << QList<QPoint>{{1, 2}};
    QTest::newRow("diligencia: de la ciudad 1 a la 3")
        << T::Diligencia << 15 << 8
        << "f₁(1, x₁ = 3) = c₁ + f*₂(e₂) = 4 + 4 = 8,  c₁ = d(1, 3) = 4,  e₂ = x₁ = 3" << 10
        << QList<QPoint>{{3, 1}};
    QTest::newRow("diligencia: el óptimo de un empate")
        << T::Diligencia << 9 << 9 << "f*₂(2) = min(8, 8) = 8, x*₂ = 4, 5" << 3 << QList<QPoint>{};
    QTest::newRow("producción: el óptimo del problema")
        << T::PlanProd << 11 << 0 << "f*₁(0) = min(8, 6) = 6, x*₁ = 2" << 4 << QList<QPoint>{};
    QTest::newRow("producción: dos unidades con montaje")
        << T::PlanProd << 9 << 12
        << "f₁(0, x₁ = 2) = c₁ + f*₂(e₂) = 6 + 0 = 6,  c₁ = M₁ + V₁·x₁ + A₁·e₂ = 3 + 1·2 + 1·1 "
           "= 6,  e₂ = e₁ + x₁ − D₁ = 0 + 2 − 1 = 1"
        << 4 << QList<QPoint>{{4, 1}, {5, 1}, {6, 1}, {2, 1}, {1, 1}};
  }

  void derivacionDeUnaEntrada() {
    QFETCH(T, tipo);
    QFETCH(int, fila);
    QFETCH(int, columna);
    QFETCH(QString, texto);
    QFETCH(int, siguiente);
    QFETCH(QList<QPoint>, celdas);
    Resolver(tipo);
    kavro::VistaTablas* vista = Tablas(tipo);
    QSignalSpy entradas(vista, &kavro::VistaTablas::EntradaSeleccionada);
    Elegir(tipo, fila, columna);
    QCOMPARE(entradas.size(), 1);
    QCOMPARE(vista->LineaDerivacion()->text(), texto);
    QCOMPARE(vista->Modelo()->FilaResaltada(), siguiente);
    if (siguiente >= 0) {
      const QModelIndex estado = vista->Modelo()->index(siguiente, 0);
      QCOMPARE(estado.data(Qt::BackgroundRole).value<QColor>(),
               ModeloTablas::ColorFondo(Fondo::Siguiente));
      QVERIFY(vista->Tabla()->viewport()->rect().intersects(vista->Tabla()->visualRect(estado)));
    }
    // The entry stays selected.
    QCOMPARE(vista->Tabla()->currentIndex(), vista->Modelo()->index(fila, columna));
    kavro::ModeloRejilla* rejilla = ventana_->Matriz(tipo)->Modelo();
    QCOMPARE(rejilla->Resaltadas(), celdas);
    for (const QPoint& celda : celdas) {
      QCOMPARE(
          rejilla->index(celda.y() - 1, celda.x() - 1).data(Qt::BackgroundRole).value<QColor>(),
          kavro::ModeloRejilla::ColorResaltada());
    }
    // A cell that is no entry clears all three.
    Elegir(tipo, 0, 0);
    QCOMPARE(vista->LineaDerivacion()->text(),
             QStringLiteral("Elija una entrada de una tabla para ver cómo se calculó."));
    QCOMPARE(vista->Modelo()->FilaResaltada(), -1);
    QVERIFY(rejilla->Resaltadas().isEmpty());
  }

  // A click on the blank between and beside the tables selects nothing
  // there: the entry chosen stays chosen, its line as it was.
  void unClicJuntoALasTablasNoEligeNada() {
    Resolver(T::Diligencia);
    ModeloTablas* modelo = Modelo(T::Diligencia);
    Elegir(T::Diligencia, 9, 9);
    kavro::TablaEtapas* tabla = Tablas(T::Diligencia)->Tabla();
    const QString linea = Tablas(T::Diligencia)->LineaDerivacion()->text();
    const int vacia = modelo->FilaTitulo(2) - 1;
    QCOMPARE(modelo->Tipo(vacia), ModeloTablas::TipoFila::Vacia);
    const int optimo = modelo->FilaOptimo();
    QVERIFY(modelo->columnCount() > 3);
    for (const QModelIndex& blanco : {modelo->index(vacia, 0), modelo->index(vacia, 3),
                                      modelo->index(optimo + 2, modelo->columnCount() - 1)}) {
      QVERIFY(!(modelo->flags(blanco) & Qt::ItemIsSelectable));
      tabla->scrollTo(blanco);
      // As a hand does it: pressed, moved a little, released.
      const QPoint punto = tabla->visualRect(blanco).center();
      QTest::mousePress(tabla->viewport(), Qt::LeftButton, {}, punto);
      QMouseEvent movido(QEvent::MouseMove, punto + QPoint(2, 1),
                         tabla->viewport()->mapToGlobal(punto + QPoint(2, 1)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(tabla->viewport(), &movido);
      QTest::mouseRelease(tabla->viewport(), Qt::LeftButton, {}, punto + QPoint(2, 1));
      QCOMPARE(tabla->currentIndex(), modelo->index(9, 9));
      QCOMPARE(tabla->selectionModel()->selectedIndexes(), QModelIndexList{modelo->index(9, 9)});
      QCOMPARE(Tablas(T::Diligencia)->LineaDerivacion()->text(), linea);
    }
    // The arrow keys pass the blank by.
    Elegir(T::Diligencia, vacia - 1, 1);
    QTest::keyClick(tabla, Qt::Key_Down);
    QVERIFY(modelo->flags(tabla->currentIndex()) & Qt::ItemIsSelectable);
    QVERIFY(tabla->currentIndex().row() > vacia);
  }

  void entradaDeCadaCelda() {
    Resolver(T::Carga);
    ModeloTablas* modelo = Modelo(T::Carga);
    struct Caso {
      int fila, columna;
      Paso paso;
    };
    // The four cells of a decision name it, the optimum's two columns
    // name the row (column 0); headers name nothing.
    for (const Caso& c : {Caso{6, 5, {2, 4, 2}}, Caso{6, 8, {2, 4, 2}}, Caso{6, 9, {2, 4, 0}},
                          Caso{6, 10, {2, 4, 0}}, Caso{13, 1, {1, 6, 1}}, Caso{13, 12, {1, 6, 3}},
                          Caso{13, 13, {1, 6, 0}}}) {
      const QVariant paso = modelo->index(c.fila, c.columna).data(ModeloTablas::RolPaso);
      QVERIFY(paso.isValid());
      QCOMPARE(paso.value<Paso>(), c.paso);
      QCOMPARE(modelo->IndiceDe(c.paso).row(), c.fila);
    }
    for (const auto& [fila, columna] :
         {std::pair(6, 0), std::pair(2, 3), std::pair(0, 0), std::pair(14, 0), std::pair(17, 1)}) {
      QVERIFY(!modelo->index(fila, columna).data(ModeloTablas::RolPaso).isValid());
    }
    // The problem's optimum names the initial state's.
    QCOMPARE(modelo->index(15, 0).data(ModeloTablas::RolPaso).value<Paso>(), (Paso{1, 6, 0}));
    QCOMPARE(modelo->index(17, 1).data(ModeloTablas::RolPolitica).toInt(), 0);
    // Stage 1's other rows are not shown.
    QCOMPARE(modelo->FilaDe(1, 1), -1);
    QVERIFY(!modelo->IndiceDe({1, 1, 1}).isValid());
  }

  // The table has no grid of its own: the titles, the decisions and the
  // optimum are cells merged across their columns, set for the rows in view.
  void celdasUnidas() {
    Resolver(T::Carga);
    const std::vector<QRect>& tramos = Tablas(T::Carga)->Tabla()->TramosPuestos();
    // The optimum's line spans every column: the stage tables' and the blank
    // ones past them that the answer's lines need.
    const int todas = Modelo(T::Carga)->columnCount();
    QVERIFY(todas >= 15);
    for (const QRect& esperado :
         {QRect(0, 0, 11, 1), QRect(1, 1, 4, 1), QRect(5, 1, 4, 1), QRect(0, 10, 15, 1),
          QRect(9, 11, 4, 1), QRect(0, 15, todas, 1)}) {
      QVERIFY2(std::find(tramos.begin(), tramos.end(), esperado) != tramos.end(),
               qPrintable(QStringLiteral("%1,%2 %3")
                              .arg(esperado.x())
                              .arg(esperado.y())
                              .arg(esperado.width())));
      QCOMPARE(Tablas(T::Carga)->Tabla()->columnSpan(esperado.y(), esperado.x()), esperado.width());
    }
  }

  // A production plan chosen reads as the plan, period by period.
  void politicaElegidaEnSusTerminos() {
    Resolver(T::PlanProd);
    kavro::VistaTablas* vista = Tablas(T::PlanProd);
    Elegir(T::PlanProd, vista->Modelo()->FilaPolitica(0), 1);
    QCOMPARE(vista->LineaDerivacion()->text(),
             QStringLiteral("Política 1: x₁ = 2, x₂ = 0 — Producir 2 en el periodo 1 y 0 en el "
                            "periodo 2; coste total 6."));
  }

  void politicaElegidaMarcaSuCamino() {
    Resolver(T::Diligencia);
    kavro::VistaTablas* vista = Tablas(T::Diligencia);
    ModeloTablas* modelo = vista->Modelo();
    QSignalSpy elegidas(vista, &kavro::VistaTablas::PoliticaSeleccionada);
    const int fila = modelo->FilaPolitica(0);
    Elegir(T::Diligencia, fila, 1);
    QCOMPARE(elegidas.size(), 1);
    QCOMPARE(elegidas.first().first().toInt(), 0);
    QCOMPARE(
        vista->LineaDerivacion()->text(),
        QStringLiteral("Política 1: x₁ = 3, x₂ = 4, x₃ = 6 — Ruta: 1 → 3 → 4 → 6; longitud 8."));
    // The path 1 -> 3 -> 4 -> 6: at stage 1 decision 3 (its second column),
    // at stage 2 from city 3 decision 4 (its first), at stage 3 from city 4.
    auto fondo = [&](int f, int c) {
      return modelo->index(f, c).data(Qt::BackgroundRole).value<QColor>();
    };
    const QColor camino = ModeloTablas::ColorFondo(Fondo::Camino);
    for (const auto& [f, desde] : {std::pair(15, 5), std::pair(10, 1), std::pair(3, 1)}) {
      for (int c = desde; c < desde + 4; ++c) QCOMPARE(fondo(f, c), camino);
      QVERIFY(fondo(f, 0) != camino);
    }
    QVERIFY(fondo(15, 1) != camino);
    QVERIFY(fondo(9, 1) != camino);  // city 2 is not on the path
    QCOMPARE(fondo(fila, 1), camino);

    // From the network: the same path, nothing told back.
    vista->SeleccionarPolitica(-1);
    QVERIFY(fondo(15, 5) != camino);
    vista->SeleccionarPolitica(0);
    QCOMPARE(fondo(15, 5), camino);
    QCOMPARE(elegidas.size(), 1);
  }

  void seleccionarDesdeFueraNoAvisa() {
    Resolver(T::Carga);
    kavro::VistaTablas* vista = Tablas(T::Carga);
    QSignalSpy entradas(vista, &kavro::VistaTablas::EntradaSeleccionada);
    vista->SeleccionarEntrada({2, 4, 2});
    QCOMPARE(vista->Tabla()->currentIndex(), vista->Modelo()->index(6, 8));
    QCOMPARE(entradas.size(), 0);
    Elegir(T::Carga, 13, 8);
    QCOMPARE(entradas.size(), 1);
    QCOMPARE(entradas.first().first().value<Paso>(), (Paso{1, 6, 2}));
    // An entry that is not shown selects nothing.
    vista->SeleccionarEntrada({1, 2, 1});
    QCOMPARE(vista->Tabla()->currentIndex(), vista->Modelo()->index(13, 8));
  }

  // Step k of N shows stages N..N-k+1, then the policies; PageDown and
  // PageUp move through the steps while the panel has the focus, and the
  // arrow keys keep moving between the cells.
  void pasoAPaso() {
    Resolver(T::Diligencia);
    PanelSolucion* panel = Panel(T::Diligencia);
    ModeloTablas* modelo = Modelo(T::Diligencia);
    const int filasTodas = modelo->rowCount();
    QVERIFY(!panel->BotonAnterior()->isEnabled());
    panel->BotonPasoAPaso()->click();
    QVERIFY(panel->PasoAPaso());
    kavro::TablaEtapas* tabla = Tablas(T::Diligencia)->Tabla();
    tabla->setFocus();
    QTRY_VERIFY(tabla->hasFocus());
    struct Esperado {
      QString etiqueta;
      int desde;
      bool optimo, politicas;
    };
    const Esperado pasos[] = {{"Etapa 3", 3, false, false},
                              {"Etapa 2", 2, false, false},
                              {"Etapa 1", 1, true, false},
                              {"Políticas", 1, true, true}};
    auto comprobar = [&](const Esperado& e) {
      QCOMPARE(panel->EtiquetaPaso()->text(), e.etiqueta);
      for (int n = 1; n <= 3; ++n) QCOMPARE(modelo->FilaTitulo(n) >= 0, n >= e.desde);
      QCOMPARE(modelo->FilaOptimo() >= 0, e.optimo);
      QCOMPARE(modelo->FilaPolitica(0) >= 0, e.politicas);
    };
    comprobar(pasos[0]);
    QVERIFY(!panel->BotonAnterior()->isEnabled());
    tabla->setCurrentIndex(modelo->index(3, 1));
    QTest::keyClick(tabla, Qt::Key_Right);
    comprobar(pasos[0]);
    QCOMPARE(tabla->currentIndex(), modelo->index(3, 2));
    QTest::keyClick(tabla, Qt::Key_PageDown);
    comprobar(pasos[1]);
    QTest::keyClick(tabla, Qt::Key_PageDown);
    comprobar(pasos[2]);
    panel->BotonSiguiente()->click();
    comprobar(pasos[3]);
    QVERIFY(!panel->BotonSiguiente()->isEnabled());
    QTest::keyClick(tabla, Qt::Key_PageDown);  // nothing past the last step
    comprobar(pasos[3]);
    QTest::keyClick(tabla, Qt::Key_PageUp);
    comprobar(pasos[2]);
    QTest::keyClick(tabla, Qt::Key_PageUp);
    comprobar(pasos[1]);
    panel->BotonAnterior()->click();
    comprobar(pasos[0]);

    // Leaving shows everything; a new solve starts outside step by step.
    panel->BotonPasoAPaso()->click();
    QVERIFY(!panel->PasoAPaso());
    QCOMPARE(panel->EtiquetaPaso()->text(), QString());
    QCOMPARE(modelo->rowCount(), filasTodas);
    panel->FijarPasoAPaso(true);
    panel->Siguiente();
    panel->MostrarVista(PanelSolucion::Vista::Texto);
    QVERIFY(!panel->BotonSiguiente()->isEnabled());
    ventana_->TBResolverClick();
    QVERIFY(!panel->PasoAPaso());
    QCOMPARE(panel->VistaActual(), PanelSolucion::Vista::Tablas);
    QCOMPARE(modelo->rowCount(), filasTodas);
    // Outside step by step the arrows move through the cells.
    Elegir(T::Diligencia, 15, 1);
    QTest::keyClick(tabla, Qt::Key_Right);
    QCOMPARE(tabla->currentIndex(), modelo->index(15, 2));
  }

  // The compact layout: per decision only its total, under "fₙ"; the rows
  // stay where they were.
  void tablasCompactas_data() {
    QTest::addColumn<T>("tipo");
    QTest::addColumn<int>("etapa");
    QTest::addColumn<QStringList>("decisiones");  // the values over the totals
    QTest::addColumn<QStringList>("celdas");      // the initial or a tied row
    QTest::addColumn<QList<int>>("optimos");      // the columns of the bold totals
    QTest::newRow("carga, etapa 1") << T::Carga << 1 << QStringList{"0", "1", "2"}
                                    << QStringList{"5", "4", "7", "6", "7", "1"} << QList<int>{2};
    QTest::newRow("diligencia, etapa 2: un empate")
        << T::Diligencia << 2 << QStringList{"4", "5"} << QStringList{"2", "8", "8", "8", "4 5"}
        << QList<int>{1, 2};
    QTest::newRow("producción, etapa 1: una decisión infactible")
        << T::PlanProd << 1 << QStringList{"0", "1", "2"}
        << QStringList{"0", "-", "8", "6", "6", "2"} << QList<int>{3};
  }

  void tablasCompactas() {
    QFETCH(T, tipo);
    QFETCH(int, etapa);
    QFETCH(QStringList, decisiones);
    QFETCH(QStringList, celdas);
    QFETCH(QList<int>, optimos);
    Resolver(tipo);
    ModeloTablas* modelo = Modelo(tipo);
    const int filas = modelo->rowCount();
    const int titulo = modelo->FilaTitulo(etapa);
    const int fila = titulo + 3;
    ventana_->FijarDisposicionTablas(kavro::Disposicion::Compacta);
    QCOMPARE(modelo->rowCount(), filas);
    QCOMPARE(modelo->FilaTitulo(etapa), titulo);
    const QString n = kavro::Subindice(etapa);
    const int d = static_cast<int>(decisiones.size());
    for (int c = 0; c < d; ++c) {
      QCOMPARE(Texto(tipo, titulo + 1, c + 1), QStringLiteral("x") + n + " = " + decisiones[c]);
      QCOMPARE(Texto(tipo, titulo + 2, c + 1), QStringLiteral("f") + n);
    }
    QCOMPARE(Texto(tipo, titulo + 2, 0), QStringLiteral("e") + n);
    QCOMPARE(Texto(tipo, titulo + 2, d + 1), QStringLiteral("f*") + n);
    QCOMPARE(Texto(tipo, titulo + 2, d + 2), QStringLiteral("x*") + n);
    for (int k = 0; k < modelo->columnCount(); ++k) {
      QCOMPARE(Texto(tipo, fila, k), celdas.value(k));
      const QModelIndex indice = modelo->index(fila, k);
      QCOMPARE(indice.data(Qt::FontRole).value<QFont>().bold(), optimos.contains(k));
      QCOMPARE(indice.data(Qt::ForegroundRole).isValid(), celdas.value(k) == "-");
    }
    const int optimo = optimos.first();
    QCOMPARE(modelo->index(fila, optimo).data(Qt::BackgroundRole).value<QColor>(),
             ModeloTablas::ColorFondo(Fondo::Optimo));
    // One column per decision: the header spans nothing, the title the table.
    const std::vector<QRect>& tramos = Tablas(tipo)->Tabla()->TramosPuestos();
    QVERIFY(std::find(tramos.begin(), tramos.end(), QRect(0, titulo, d + 3, 1)) != tramos.end());
    QCOMPARE(Tablas(tipo)->Tabla()->columnSpan(titulo + 1, 1), 1);
    // A decision's one column names it; the optimum's, the row.
    const Paso paso = modelo->index(fila, optimo).data(ModeloTablas::RolPaso).value<Paso>();
    QCOMPARE(paso.etapa, etapa);
    QCOMPARE(paso.columna, optimo);
    QCOMPARE(modelo->IndiceDe(paso), modelo->index(fila, optimo));
    QCOMPARE(modelo->index(fila, d + 1).data(ModeloTablas::RolPaso).value<Paso>(),
             (Paso{etapa, paso.fila, 0}));
  }

  // Every entry, selected in the compact layout, is derived as the same
  // entry is in the full one, with the same row of the next stage tinted.
  void derivacionCompactaComoLaCompleta_data() {
    QTest::addColumn<T>("tipo");
    QTest::newRow("carga") << T::Carga;
    QTest::newRow("diligencia") << T::Diligencia;
    QTest::newRow("producción") << T::PlanProd;
  }

  void derivacionCompactaComoLaCompleta() {
    QFETCH(T, tipo);
    Resolver(tipo);
    kavro::VistaTablas* vista = Tablas(tipo);
    ModeloTablas* modelo = vista->Modelo();
    using Clave = std::tuple<int, int, int>;
    auto derivaciones = [&] {
      std::map<Clave, std::pair<QString, int>> leidas;
      for (int f = 0; f < modelo->rowCount(); ++f) {
        if (modelo->Tipo(f) != ModeloTablas::TipoFila::Estado) continue;
        for (int c = 0; c < modelo->columnCount(); ++c) {
          const QVariant paso = modelo->index(f, c).data(ModeloTablas::RolPaso);
          if (!paso.isValid()) continue;
          vista->Tabla()->setCurrentIndex(modelo->index(f, c));
          const Paso p = paso.value<Paso>();
          leidas[{p.etapa, p.fila, p.columna}] = {vista->LineaDerivacion()->text(),
                                                  modelo->FilaResaltada()};
        }
      }
      return leidas;
    };
    const auto completas = derivaciones();
    ventana_->FijarDisposicionTablas(kavro::Disposicion::Compacta);
    const auto compactas = derivaciones();
    QVERIFY(completas.size() > 3);
    QVERIFY(compactas == completas);
  }

  // "Compacta" lays out every page's tables, the selection staying on its
  // entry, and the next window starts with it.
  void compactaEnTodasLasPaginas() {
    Resolver(T::Carga);
    Resolver(T::Diligencia);
    const int columnasCompleta = Modelo(T::Carga)->columnCount();
    PanelSolucion* panel = Panel(T::Carga);
    QToolButton* boton = panel->BotonCompacta();
    QCOMPARE(boton->objectName(), QStringLiteral("CompactaCarga"));
    QVERIFY(!boton->isChecked());
    QCOMPARE(ventana_->DisposicionTablas(), kavro::Disposicion::Completa);
    ventana_->PageControl()->setCurrentIndex(static_cast<int>(T::Carga));
    Elegir(T::Carga, 13, 8);
    const QString linea = Tablas(T::Carga)->LineaDerivacion()->text();
    const int siguiente = Modelo(T::Carga)->FilaResaltada();
    QVERIFY(siguiente >= 0);

    boton->click();
    QCOMPARE(ventana_->DisposicionTablas(), kavro::Disposicion::Compacta);
    for (T tipo : kavro::TodosLosTipos()) {
      QVERIFY(Panel(tipo)->BotonCompacta()->isChecked());
      QCOMPARE(Modelo(tipo)->DisposicionMostrada(), kavro::Disposicion::Compacta);
    }
    // A stage's table is its states, one total per decision, f* and x*.
    const int etiquetas = Modelo(T::Diligencia)->FilaTitulo(2) + 2;
    QVERIFY(Modelo(T::Diligencia)->Describir(etiquetas, 1 + 2 + 2 - 1).enTabla);
    QVERIFY(!Modelo(T::Diligencia)->Describir(etiquetas, 1 + 2 + 2).enTabla);
    QCOMPARE(Tablas(T::Carga)->Tabla()->currentIndex(), Modelo(T::Carga)->index(13, 2));
    QCOMPARE(Tablas(T::Carga)->LineaDerivacion()->text(), linea);
    QCOMPARE(Modelo(T::Carga)->FilaResaltada(), siguiente);
    QCOMPARE(QSettings(QStringLiteral("kavro"), QStringLiteral("kavro"))
                 .value(QStringLiteral("tablas/compacta"))
                 .toBool(),
             true);
    {
      TMainForm otra;
      for (T tipo : kavro::TodosLosTipos()) {
        QVERIFY(otra.Panel(tipo)->BotonCompacta()->isChecked());
        QCOMPARE(otra.Panel(tipo)->Tablas()->Modelo()->DisposicionMostrada(),
                 kavro::Disposicion::Compacta);
      }
      QCOMPARE(otra.DisposicionTablas(), kavro::Disposicion::Compacta);
    }

    // Only beside the tables.
    panel->MostrarVista(PanelSolucion::Vista::Texto);
    QVERIFY(boton->isHidden());
    panel->MostrarVista(PanelSolucion::Vista::Tablas);
    QVERIFY(!boton->isHidden());

    // Back from another page, a policy's row staying selected.
    Elegir(T::Carga, Modelo(T::Carga)->FilaPolitica(0), 1);
    Panel(T::Diligencia)->BotonCompacta()->click();
    QCOMPARE(ventana_->DisposicionTablas(), kavro::Disposicion::Completa);
    QVERIFY(!boton->isChecked());
    QCOMPARE(Modelo(T::Carga)->columnCount(), columnasCompleta);
    QCOMPARE(Modelo(T::Carga)->Camino(), 0);
    QCOMPARE(Tablas(T::Carga)->Tabla()->currentIndex().data(ModeloTablas::RolPolitica), 0);
    QCOMPARE(QSettings(QStringLiteral("kavro"), QStringLiteral("kavro"))
                 .value(QStringLiteral("tablas/compacta"))
                 .toBool(),
             false);
  }

  // Step by step in the compact layout shows the stages reached, compact,
  // and changing the layout keeps the step.
  void pasoAPasoCompacto() {
    Resolver(T::Diligencia);
    ventana_->FijarDisposicionTablas(kavro::Disposicion::Compacta);
    PanelSolucion* panel = Panel(T::Diligencia);
    ModeloTablas* modelo = Modelo(T::Diligencia);
    panel->FijarPasoAPaso(true);
    panel->Siguiente();
    QCOMPARE(panel->EtiquetaPaso()->text(), QStringLiteral("Etapa 2"));
    QVERIFY(modelo->FilaTitulo(3) >= 0 && modelo->FilaTitulo(2) >= 0);
    QCOMPARE(modelo->FilaTitulo(1), -1);
    QCOMPARE(modelo->FilaOptimo(), -1);
    const int fila = modelo->FilaTitulo(2) + 3;
    QStringList leidas;
    for (int k = 0; k < 5; ++k) leidas << Texto(T::Diligencia, fila, k);
    QCOMPARE(leidas, (QStringList{"2", "8", "8", "8", "4 5"}));
    ventana_->FijarDisposicionTablas(kavro::Disposicion::Completa);
    QVERIFY(panel->PasoAPaso());
    QCOMPARE(modelo->FilaTitulo(1), -1);
    QCOMPARE(Texto(T::Diligencia, fila, 10), QStringLiteral("4 5"));
    ventana_->FijarDisposicionTablas(kavro::Disposicion::Compacta);
    panel->Siguiente();
    panel->Siguiente();
    QCOMPARE(panel->EtiquetaPaso()->text(), QStringLiteral("Políticas"));
    QVERIFY(modelo->FilaTitulo(1) >= 0 && modelo->FilaPolitica(0) >= 0);
    QCOMPARE(Texto(T::Diligencia, modelo->FilaTitulo(1) + 3, 1 + 2 + 1), QStringLiteral("3"));
  }

  void zoomDeLasTablas() {
    Resolver(T::Carga);
    kavro::TablaEtapas* tabla = Tablas(T::Carga)->Tabla();
    tabla->setFocus();
    QTRY_VERIFY(tabla->hasFocus());
    const int alto = tabla->rowHeight(3), ancho = tabla->columnWidth(1);
    const int pixeles = tabla->font().pixelSize();
    struct Tecla {
      Qt::Key tecla;
      Qt::KeyboardModifiers mods;
      int porcentaje;
    };
    for (const Tecla& t : {Tecla{Qt::Key_Plus, Qt::ControlModifier, 110},
                           Tecla{Qt::Key_Equal, Qt::ControlModifier, 125},
                           Tecla{Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 150},
                           Tecla{Qt::Key_Minus, Qt::ControlModifier, 125}}) {
      QTest::keyClick(tabla, t.tecla, t.mods);
      QCOMPARE(Tablas(T::Carga)->Zoom()->Porcentaje(), t.porcentaje);
    }
    QVERIFY(tabla->rowHeight(3) > alto);
    QVERIFY(tabla->columnWidth(1) > ancho);
    QCOMPARE(tabla->font().pixelSize(), qRound(pixeles * 1.25));
    QCOMPARE(Tablas(T::Carga)->LineaDerivacion()->font().pixelSize(), tabla->font().pixelSize());
    // Ctrl+wheel, a notch towards the screen: one step closer.
    QWheelEvent rueda(QPointF(10, 10), tabla->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(tabla->viewport(), &rueda);
    QCOMPARE(Tablas(T::Carga)->Zoom()->Porcentaje(), 150);
    // Every page's tables share the zoom, and the next window has it too.
    QCOMPARE(Tablas(T::PlanProd)->Zoom()->Porcentaje(), 150);
    QCOMPARE(Tablas(T::PlanProd)->Tabla()->font().pixelSize(), tabla->font().pixelSize());
    QCOMPARE(QSettings(QStringLiteral("kavro"), QStringLiteral("kavro"))
                 .value(QStringLiteral("zoom/tablas"))
                 .toInt(),
             150);
    TMainForm otra;
    QCOMPARE(otra.Panel(T::Carga)->Tablas()->Zoom()->Porcentaje(), 150);
    QCOMPARE(otra.Panel(T::Carga)->ZoomTexto()->Porcentaje(), 100);
  }

  // The report's zoom draws it larger; its font, which the printout and the
  // font dialog take, stays.
  void zoomDelTexto() {
    Resolver(T::Carga);
    PanelSolucion* panel = Panel(T::Carga);
    panel->MostrarVista(PanelSolucion::Vista::Texto);
    kavro::MemoInforme* memo = panel->Memo();
    memo->setFocus();
    QTRY_VERIFY(memo->hasFocus());
    const QFont fuente = memo->font();
    QTest::keyClick(memo, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(memo->Zoom(), 125);
    QCOMPARE(memo->font(), fuente);
    QCOMPARE(memo->FuenteVista().pixelSize(), qRound(fuente.pixelSize() * 1.25));
    QTest::keyClick(memo, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(memo->Zoom(), 110);
    QCOMPARE(QSettings(QStringLiteral("kavro"), QStringLiteral("kavro"))
                 .value(QStringLiteral("zoom/texto"))
                 .toInt(),
             110);
    QCOMPARE(Tablas(T::Carga)->Zoom()->Porcentaje(), 100);
    // The zoom keys are the report's own: copying still works beside them.
    QTest::keySequence(memo, QKeySequence::SelectAll);
    QVERIFY(memo->TodoSeleccionado());
  }

  // A solve that fails leaves the page's solve as it was: the tables, the
  // network and the report go on showing it, under the stale mark, and are
  // drawn from it, with nothing to do before the solve.
  void resolucionFallidaDejaLaAnterior_data() {
    QTest::addColumn<T>("tipo");
    QTest::addColumn<int>("columna");
    QTest::addColumn<int>("fila");
    QTest::addColumn<QString>("texto");
    QTest::newRow("una celda que no es un número") << T::Carga << 1 << 1 << "dos";
    QTest::newRow("un grafo sin etapas") << T::Diligencia << 1 << 2 << "3";
  }

  void resolucionFallidaDejaLaAnterior() {
    QFETCH(T, tipo);
    QFETCH(int, columna);
    QFETCH(int, fila);
    QFETCH(QString, texto);
    Resolver(tipo);
    const QString informe = ventana_->Memo(tipo)->Texto();
    const int filas = Modelo(tipo)->rowCount();
    const size_t arcos = Panel(tipo)->Red()->RedMostrada().Arcos.size();
    QVERIFY(filas > 0 && arcos > 0);
    Elegir(tipo, 3, 1);
    espacio().FijarCelda(tipo, columna, fila, texto.toStdString());
    ventana_->TBResolverClick();
    QCOMPARE(cajas_->vistas.size(), 1);
    QVERIFY(!espacio().Pagina(tipo).Resuelto);
    QCOMPARE(Modelo(tipo)->rowCount(), filas);
    QCOMPARE(Panel(tipo)->Red()->RedMostrada().Arcos.size(), arcos);
    QVERIFY(!Panel(tipo)->Desfasado()->isHidden());
    Tablas(tipo)->Tabla()->viewport()->repaint();
    Panel(tipo)->Red()->repaint();
    QCOMPARE(ventana_->Memo(tipo)->Texto(), informe);
    // Copying and printing go on working on the report shown.
    for (const char* accion : {"TBCopiar", "TBImprimir", "ArchivoGrabarSolucion"}) {
      QVERIFY2(ventana_->findChild<QAction*>(QLatin1String(accion))->isEnabled(), accion);
    }
  }

  void paginaSinResolverNoMuestraNada() {
    for (T tipo : kavro::TodosLosTipos()) {
      QCOMPARE(Modelo(tipo)->rowCount(), 0);
      QCOMPARE(Modelo(tipo)->columnCount(), 0);
      QVERIFY(Tablas(tipo)->LineaDerivacion()->text().isEmpty());
    }
    Resolver(T::PlanProd);
    QVERIFY(Modelo(T::PlanProd)->rowCount() > 0);
    ventana_->TBNuevoClick();
    QCOMPARE(Modelo(T::PlanProd)->rowCount(), 0);
  }

  // A decision into a dead end shows its real contribution, and "-" for
  // the next stage's optimum and its total, as the checker expects them.
  void callejonConSuContribucion() {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("callejon.kvd"));
    QFile fichero(ruta);
    QVERIFY(fichero.open(QIODevice::WriteOnly));
    // City 8 has no road on: 4 → 8 (9) and 5 → 8 (8) lead nowhere.
    fichero.write(
        "9\r\n\t2\t3\t\t\t\t\t\t\r\n\t\t\t6\t4\t4\t\t\t\r\n\t\t\t1\t8\t1\t\t\t\r\n"
        "\t\t\t\t\t\t2\t9\t\r\n\t\t\t\t\t\t4\t8\t\r\n\t\t\t\t\t\t\t6\t\r\n"
        "\t\t\t\t\t\t\t\t5\r\n\t\t\t\t\t\t\t\t\r\n\t\t\t\t\t\t\t\t\r\n");
    fichero.close();
    espacio().AbrirDocumento(ruta.toStdString());
    ventana_->TBResolverClick();
    QVERIFY(espacio().Pagina(T::Diligencia).Resuelto);
    const int fila = Modelo(T::Diligencia)->FilaDe(3, 1);  // city 4 at stage 3
    QCOMPARE(Texto(T::Diligencia, fila, 0), QStringLiteral("4"));
    // Decision 8, the second: e₄, f*₄, c₃, f₃ in columns 5 to 8.
    QCOMPARE(Texto(T::Diligencia, fila, 5), QStringLiteral("8"));
    QCOMPARE(Texto(T::Diligencia, fila, 6), QStringLiteral("-"));
    QCOMPARE(Texto(T::Diligencia, fila, 7), QStringLiteral("9"));
    QCOMPARE(Texto(T::Diligencia, fila, 8), QStringLiteral("-"));
  }

  void copiarMuestraElTexto() {
    Resolver(T::Carga);
    ventana_->TBCopiarClick();
    QCOMPARE(Panel(T::Carga)->VistaActual(), PanelSolucion::Vista::Texto);
    QVERIFY(ventana_->Memo(T::Carga)->TodoSeleccionado());
  }
};

QTEST_MAIN(TablasTest)
#include "tablas_test.moc"
