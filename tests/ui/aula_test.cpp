// The window as a room reads it: the grid headers say what each column holds,
// the grid can be hidden (remembered) and zoomed, a long stage keeps its
// headings in view and the selected entry stays in view through a zoom. The
// "Modelo" view and step by step have tests of their own
// (modelo_pasos_test.cpp).
#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>
#include <memory>
#include <string_view>

#include "comun_ventana.h"
#include "engine/modelo.h"
#include "ui/ayuda_modelo.h"
#include "ui/memo_informe.h"
#include "ui/modelo_tablas.h"
#include "ui/panel_solucion.h"
#include "ui/principal.h"
#include "ui/rejilla.h"
#include "ui/vista_tablas.h"
#include "ui/zoom.h"

using kavro::ModeloTablas;
using kavro::PanelSolucion;
using kavro::TMainForm;
using T = kavro::TipoProblema;

Q_DECLARE_METATYPE(kavro::TipoProblema)

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Ejemplo(T tipo) {
  const char* nombres[] = {"mochila.kvc", "diligencia.kvd", "produccion.kvp"};
  return QStringLiteral(KAVRO_EJEMPLOS "/") + QLatin1String(nombres[static_cast<int>(tipo)]);
}

// Whether a row of the table lies wholly in its viewport, below `arriba`.
bool FilaALaVista(const QTableView& tabla, int fila, int arriba = 0) {
  const int y = tabla.rowViewportPosition(fila);
  return y >= arriba && y + tabla.rowHeight(fila) <= tabla.viewport()->height();
}

}  // namespace

class AulaTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TMainForm> ventana_;
  std::unique_ptr<kavro::prueba::Cajas> cajas_;

  kavro::Espacio& espacio() { return ventana_->espacio(); }
  PanelSolucion* Panel(T tipo) const { return ventana_->Panel(tipo); }
  kavro::TablaEtapas* Tabla(T tipo) const { return Panel(tipo)->Tablas()->Tabla(); }
  ModeloTablas* Modelo(T tipo) const { return Panel(tipo)->Tablas()->Modelo(); }
  QAction* Accion(const char* nombre) const {
    return ventana_->findChild<QAction*>(QLatin1String(nombre));
  }

  void Abrir(T tipo) {
    espacio().AbrirDocumento(Ejemplo(tipo).toStdString());
    QCOMPARE(ventana_->PageControl()->currentIndex(), static_cast<int>(tipo));
  }
  void Resolver(T tipo) {
    Abrir(tipo);
    ventana_->TBResolverClick();
    QVERIFY(espacio().Pagina(tipo).Resuelto);
  }
  // Four items and room for 60: stages 4, 3 and 2 have 61 states each,
  // many more rows than the view shows.
  void ResolverLargo() {
    QTemporaryDir carpeta;
    const QString fichero = carpeta.filePath(QStringLiteral("largo.kvc"));
    QFile salida(fichero);
    QVERIFY(salida.open(QIODevice::WriteOnly));
    salida.write("60\r\n4\r\n2\t3\t9\r\n3\t4\t9\r\n4\t5\t9\r\n5\t7\t9\r\n");
    salida.close();
    espacio().AbrirDocumento(fichero.toStdString());
    ventana_->TBResolverClick();
    QVERIFY(espacio().Pagina(T::Carga).Resuelto);
    QVERIFY(Modelo(T::Carga)->rowCount() * Tabla(T::Carga)->rowHeight(0) >
            2 * Tabla(T::Carga)->viewport()->height());
  }
  void Nueva() {
    ventana_ = std::make_unique<TMainForm>();
    ventana_->FormCreate({});
    ventana_->resize(1280, 800);
    ventana_->show();
    QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
  }

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("KAVRO")); }

  void init() {
    QSettings ajustes(QStringLiteral("kavro"), QStringLiteral("kavro"));
    for (const char* clave : {"zoom", "tablas", "ventana"}) ajustes.remove(QLatin1String(clave));
    cajas_ = std::make_unique<kavro::prueba::Cajas>();
    Nueva();
  }

  void cleanup() {
    ventana_.reset();
    cajas_.reset();
  }

  void lasCabecerasExplicanSusColumnas_data() {
    QTest::addColumn<T>("tipo");
    QTest::newRow("carga") << T::Carga;
    QTest::newRow("diligencia") << T::Diligencia;
    QTest::newRow("producción") << T::PlanProd;
  }

  // Every data column's header says what the kind's model says of it, and
  // every row's names its stage or its city.
  void lasCabecerasExplicanSusColumnas() {
    QFETCH(T, tipo);
    Abrir(tipo);
    const kavro::TextoModelo modelo =
        espacio().Pagina(tipo).problema().Modelo(ventana_->IdiomaDocumentos(), nullptr);
    kavro::ModeloRejilla* rejilla = ventana_->Matriz(tipo)->Modelo();
    QVERIFY(rejilla->columnCount() >= 3);
    for (int c = 0; c < rejilla->columnCount(); ++c) {
      const QString ayuda = rejilla->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString();
      const kavro::ColumnaModelo& columna =
          modelo.Columnas[modelo.PorColumna ? static_cast<size_t>(c) : 0];
      QVERIFY2(ayuda.contains(Q(columna.significado)), qPrintable(ayuda));
      QVERIFY2(ayuda.startsWith(rejilla->headerData(c, Qt::Horizontal).toString()) ||
                   ayuda.contains(QStringLiteral("j = %1").arg(c + 1)),
               qPrintable(ayuda));
    }
    for (int f = 0; f < rejilla->rowCount(); ++f) {
      const QString ayuda = rejilla->headerData(f, Qt::Vertical, Qt::ToolTipRole).toString();
      QVERIFY2(ayuda.startsWith(Q(modelo.Fila) + QStringLiteral(" %1:").arg(f + 1)),
               qPrintable(ayuda));
    }
    // The production page's headers, one by one, as the student sees them.
    if (tipo == T::PlanProd) {
      QCOMPARE(rejilla->headerData(5, Qt::Horizontal, Qt::ToolTipRole).toString(),
               QStringLiteral("An: coste unitario de almacenamiento al final del periodo"));
    }
  }

  // F9 hides the grids of every page, and the next window remembers it.
  void losDatosSeOcultanYSeRecuerdan() {
    QAction* datos = Accion("VerDatos");
    QVERIFY(datos && datos->isCheckable() && datos->isChecked());
    auto panelDatos = [this](T tipo) { return ventana_->Matriz(tipo)->parentWidget(); };
    const int anchoTablas = Panel(T::Carga)->width();
    QTest::keyClick(ventana_.get(), Qt::Key_F9);
    QVERIFY(!datos->isChecked());
    for (T tipo : {T::Carga, T::Diligencia, T::PlanProd}) QVERIFY(panelDatos(tipo)->isHidden());
    QTRY_VERIFY(Panel(T::Carga)->width() > anchoTablas);

    Nueva();
    QVERIFY(!Accion("VerDatos")->isChecked());
    QVERIFY(panelDatos(T::Diligencia)->isHidden());
    Accion("VerDatos")->trigger();
    QVERIFY(!panelDatos(T::Diligencia)->isHidden());
    Nueva();
    QVERIFY(Accion("VerDatos")->isChecked());
    QVERIFY(!panelDatos(T::PlanProd)->isHidden());
  }

  // Started with a file, left and started again (as `kavro produccion.kvp`
  // twice, then once more): every page's grid and report come back at least
  // their usable width, the pages never shown included.
  void losSeparadoresSobrevivenAlReinicio() {
    ventana_.reset();
    const QString fichero = Ejemplo(T::PlanProd);
    QList<int> anchosPlan;
    for (int vez = 0; vez < 3; ++vez) {
      ventana_ = std::make_unique<TMainForm>();
      ventana_->FormCreate({fichero.toStdString()});
      if (ventana_->RestaurarVentana()) {
        ventana_->show();
      } else {
        ventana_->resize(1280, 800);
        ventana_->show();
      }
      QVERIFY(QTest::qWaitForWindowExposed(ventana_.get()));
      QApplication::processEvents();
      anchosPlan << ventana_->Matriz(T::PlanProd)->parentWidget()->width();
      if (vez < 2) {
        // Left with only the file's page ever shown.
        QVERIFY(ventana_->close());
        ventana_.reset();
      }
    }
    for (T tipo : {T::Carga, T::Diligencia, T::PlanProd}) {
      ventana_->PageControl()->setCurrentIndex(static_cast<int>(tipo));
      QApplication::processEvents();
      const QString pagina = QString::number(static_cast<int>(tipo));
      QVERIFY2(ventana_->Matriz(tipo)->parentWidget()->width() >= TMainForm::kAnchoMinimoDatos,
               qPrintable(pagina));
      QVERIFY2(Panel(tipo)->width() >= TMainForm::kAnchoMinimoInforme, qPrintable(pagina));
    }
    // The page laid out keeps its width from run to run.
    QCOMPARE(anchosPlan[1], anchosPlan[0]);
    QCOMPARE(anchosPlan[2], anchosPlan[0]);
  }

  void unSeparadorGuardadoInservibleSeIgnora_data() {
    QTest::addColumn<QList<int>>("anchos");
    QTest::newRow("nunca dispuesto") << QList<int>{-1, -1};
    QTest::newRow("la tabla de datos, una tira") << QList<int>{20, 1200};
    QTest::newRow("el informe, una tira") << QList<int>{1200, 30};
  }

  // A splitter state remembered from an earlier version, which saved those
  // of the pages never shown, is not restored when it would leave the grid
  // or the report narrower than usable: the page is laid out as at first.
  void unSeparadorGuardadoInservibleSeIgnora() {
    QFETCH(QList<int>, anchos);
    // As QSplitter::saveState writes it.
    QByteArray estado;
    {
      QDataStream flujo(&estado, QIODevice::WriteOnly);
      flujo.setVersion(QDataStream::Qt_5_0);
      flujo << qint32(0xff) << qint32(1) << anchos << false << qint32(3) << true << qint32(1)
            << false;
    }
    QVariantList estados;
    for (int i = 0; i < 3; ++i) estados << estado;
    QSettings(QStringLiteral("kavro"), QStringLiteral("kavro"))
        .setValue(QStringLiteral("ventana/separadores"), estados);
    ventana_ = std::make_unique<TMainForm>();
    ventana_->FormCreate({});
    ventana_->RestaurarVentana();
    ventana_->resize(1280, 800);
    ventana_->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana_.get()));
    for (T tipo : {T::Carga, T::Diligencia, T::PlanProd}) {
      ventana_->PageControl()->setCurrentIndex(static_cast<int>(tipo));
      QApplication::processEvents();
      QCOMPARE(ventana_->Matriz(tipo)->parentWidget()->width(), 360);
    }
  }

  void elModoPresentacion_data() {
    QTest::addColumn<bool>("datos");   // the grids shown before
    QTest::addColumn<bool>("escape");  // left with Escape, else with F11 again
    QTest::newRow("F11 y F11") << true << false;
    QTest::newRow("F11 y Escape") << true << true;
    QTest::newRow("sin los datos, F11 y Escape") << false << true;
  }

  // F11 leaves the screen to the report area in larger text: the grids, the
  // maximum load, the status lines and the toolbar hidden; F11 again or an
  // Escape no view takes gives everything back as it was, the grids'
  // choice included; nothing of it is remembered as the views' zoom.
  void elModoPresentacion() {
    QFETCH(bool, datos);
    QFETCH(bool, escape);
    Resolver(T::PlanProd);
    ventana_->PageControl()->setCurrentIndex(static_cast<int>(T::Carga));
    if (!datos) Accion("VerDatos")->trigger();
    auto* barra = ventana_->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
    QLabel* estado = ventana_->LineaEstado(T::Carga);  // "Falta la carga máxima"
    QWidget* cargaMaxima = ventana_->CajaCarga(T::Carga)->parentWidget();
    QVERIFY(barra->isVisible() && cargaMaxima->isVisible());
    QCOMPARE(estado->isVisible(), datos);
    const int letraTablas = Tabla(T::PlanProd)->font().pixelSize();
    const int letraTexto = ventana_->Memo(T::PlanProd)->font().pixelSize();
    const int zoomGuardado = QSettings(QStringLiteral("kavro"), QStringLiteral("kavro"))
                                 .value(QStringLiteral("zoom/tablas"), 100)
                                 .toInt();

    QTest::keyClick(ventana_.get(), Qt::Key_F11);
    QVERIFY(ventana_->EnPresentacion());
    QVERIFY(Accion("VerPresentacion")->isChecked());
    QVERIFY(ventana_->windowState() & Qt::WindowFullScreen);
    QVERIFY(!barra->isVisible());
    QVERIFY(!cargaMaxima->isVisible() && !estado->isVisible());
    for (T tipo : {T::Carga, T::Diligencia, T::PlanProd}) {
      QVERIFY(!ventana_->Matriz(tipo)->isVisible());
      QVERIFY(!ventana_->LineaEstado(tipo)->isVisible());
    }
    ventana_->PageControl()->setCurrentIndex(static_cast<int>(T::PlanProd));
    QCOMPARE(Tabla(T::PlanProd)->font().pixelSize(), letraTablas * 3 / 2);
    QVERIFY(ventana_->Memo(T::PlanProd)->font().pixelSize() > letraTexto ||
            ventana_->Memo(T::PlanProd)->Zoom() > 100);
    QCOMPARE(Panel(T::PlanProd)->Tablas()->LineaDerivacion()->font().pixelSize(),
             letraTablas * 3 / 2);

    if (escape) {
      Tabla(T::PlanProd)->setFocus();
      QTest::keyClick(Tabla(T::PlanProd), Qt::Key_Escape);
    } else {
      QTest::keyClick(ventana_.get(), Qt::Key_F11);
    }
    QVERIFY(!ventana_->EnPresentacion());
    QVERIFY(!Accion("VerPresentacion")->isChecked());
    QVERIFY(!(ventana_->windowState() & Qt::WindowFullScreen));
    QVERIFY(barra->isVisible());
    QCOMPARE(Accion("VerDatos")->isChecked(), datos);
    for (T tipo : {T::Carga, T::Diligencia, T::PlanProd}) {
      QCOMPARE(ventana_->Matriz(tipo)->isVisible(), datos && tipo == T::PlanProd);
    }
    QCOMPARE(Tabla(T::PlanProd)->font().pixelSize(), letraTablas);
    QCOMPARE(QSettings(QStringLiteral("kavro"), QStringLiteral("kavro"))
                 .value(QStringLiteral("zoom/tablas"), 100)
                 .toInt(),
             zoomGuardado);
    ventana_->PageControl()->setCurrentIndex(static_cast<int>(T::Carga));
    QVERIFY(cargaMaxima->isVisible());
    QCOMPARE(estado->isVisible(), datos);
    // Escape outside it is nobody's.
    QTest::keyClick(ventana_.get(), Qt::Key_Escape);
    QVERIFY(!ventana_->EnPresentacion() && barra->isVisible());
  }

  // An error that names a cell shows the grid again, with the cell
  // selected; hiding it stays the choice remembered.
  void unErrorEnUnaCeldaMuestraLosDatos() {
    Abrir(T::Carga);
    Accion("VerDatos")->trigger();
    kavro::MatrizRejilla* matriz = ventana_->Matriz(T::Carga);
    QVERIFY(matriz->parentWidget()->isHidden());
    espacio().FijarCelda(T::Carga, 2, 1, "x");
    ventana_->TBResolverClick();
    QCOMPARE(cajas_->vistas.size(), 1);
    QVERIFY(!matriz->parentWidget()->isHidden());
    QVERIFY(Accion("VerDatos")->isChecked());
    QCOMPARE(matriz->currentIndex(), matriz->model()->index(0, 1));
    QVERIFY(!QSettings(QStringLiteral("kavro"), QStringLiteral("kavro"))
                 .value(QStringLiteral("ventana/datos"))
                 .toBool());
  }

  // Ctrl+plus on a grid enlarges its font and rows, on every page's grid,
  // and Ctrl+0 gives the design's sizes back.
  void losDatosSeAmplian() {
    Abrir(T::Carga);
    kavro::MatrizRejilla* carga = ventana_->Matriz(T::Carga);
    kavro::MatrizRejilla* diligencia = ventana_->Matriz(T::Diligencia);
    const int fuente = QFontInfo(carga->font()).pixelSize();
    const int fila = carga->rowHeight(0), columna = carga->columnWidth(0);
    carga->setFocus();
    QTest::keyClick(carga, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(carga, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(carga->Zoom(), 125);
    QCOMPARE(diligencia->Zoom(), 125);
    QVERIFY(QFontInfo(carga->font()).pixelSize() > fuente);
    QVERIFY(carga->rowHeight(0) > fila);
    QVERIFY(carga->columnWidth(0) >= columna);
    QVERIFY(carga->horizontalHeader()->height() > fila);
    // No cell was edited by the keys.
    QCOMPARE(carga->Modelo()->index(0, 0).data().toString(), QStringLiteral("2"));
    QTest::keyClick(carga, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(QFontInfo(carga->font()).pixelSize(), fuente);
    QCOMPARE(carga->rowHeight(0), fila);
  }

  // Scrolled into a long stage, its title, decisions and labels stay over
  // the top of the view; at the top of the table there is nothing over it.
  void laCabeceraDeLaEtapaQuedaALaVista() {
    ResolverLargo();
    kavro::TablaEtapas* tabla = Tabla(T::Carga);
    ModeloTablas* modelo = Modelo(T::Carga);
    QWidget* fija = tabla->CabeceraFija();
    QVERIFY(fija && !fija->isVisible());
    const int titulo = modelo->FilaTitulo(3);
    const auto [desde, ultima] = modelo->FilasEtapa(titulo + 30);
    QCOMPARE(desde, titulo);
    tabla->scrollTo(modelo->index(titulo + 20, 0), QAbstractItemView::PositionAtTop);
    QVERIFY(fija->isVisible());
    QCOMPARE(tabla->FilaCabeceraFija(), titulo);
    const int alto = tabla->rowHeight(0);
    QCOMPARE(fija->geometry(), QRect(0, 0, tabla->viewport()->width(), 3 * alto));
    // It shows the stage's headings: the title's text is drawn in it.
    const QImage imagen = fija->grab().toImage();
    int oscuros = 0;
    for (int y = 0; y < alto; ++y) {
      for (int x = 0; x < std::min(imagen.width(), 120); ++x)
        oscuros += qGray(imagen.pixel(x, y)) < 100;
    }
    QVERIFY(oscuros > 10);
    // No row shows a strip under it, however far the wheel turned: the rows
    // scroll whole, and the first one under the headings starts where they
    // end.
    QScrollBar* barra = tabla->verticalScrollBar();
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
      QWheelEvent rueda(QPointF(100, 200), tabla->viewport()->mapToGlobal(QPointF(100, 200)), {},
                        {0, -40}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(tabla->viewport(), &rueda);
      QVERIFY(fija->isVisible());
      const int debajo = tabla->rowAt(fija->geometry().bottom() + 1);
      QCOMPARE(tabla->rowViewportPosition(debajo), fija->geometry().bottom() + 1);
    }
    // At the very end the view shows the last row whole and cuts the top
    // one: the headings still reach down to where a row starts.
    tabla->scrollToBottom();
    QVERIFY(fija->isVisible());
    QVERIFY(tabla->rowViewportPosition(tabla->rowAt(0)) < 0);
    const int debajo = tabla->rowAt(fija->geometry().bottom() + 1);
    QCOMPARE(tabla->rowViewportPosition(debajo), fija->geometry().bottom() + 1);
    // The line under the headings ends with the table, not across the view
    // (the compact tables are narrower than it, with the grid hidden).
    ventana_->FijarDisposicionTablas(kavro::Disposicion::Compacta);
    Accion("VerDatos")->trigger();
    QTRY_VERIFY(tabla->viewport()->width() > 1000);
    tabla->scrollTo(modelo->index(titulo + 20, 0), QAbstractItemView::PositionAtTop);
    QVERIFY(fija->isVisible());
    int ultimaColumna = 0;
    while (modelo->Describir(titulo + 2, ultimaColumna + 1).enTabla) ++ultimaColumna;
    const int finTabla =
        tabla->columnViewportPosition(ultimaColumna) + tabla->columnWidth(ultimaColumna);
    const QImage conLinea = fija->grab().toImage();
    QVERIFY(finTabla + 20 < conLinea.width());
    const int y = conLinea.height() - 1;
    QVERIFY(qGray(conLinea.pixel(10, y)) < 140);
    for (int x = finTabla + 2; x < conLinea.width(); ++x)
      QVERIFY(qGray(conLinea.pixel(x, y)) > 200);
    ventana_->FijarDisposicionTablas(kavro::Disposicion::Completa);
    Accion("VerDatos")->trigger();
    // The stage's last rows push it up, and past them it goes.
    barra->setValue(barra->value() + tabla->rowViewportPosition(ultima - 1) / alto);
    QVERIFY(fija->isVisible());
    QCOMPARE(fija->geometry().bottom() + 1, 2 * alto);
    barra->setValue(barra->value() + tabla->rowViewportPosition(ultima + 2) / alto);
    QVERIFY(!fija->isVisible());
    // An entry brought into view is never left under it.
    tabla->scrollTo(modelo->index(titulo + 12, 2));
    QVERIFY(fija->isVisible());
    QVERIFY(FilaALaVista(*tabla, titulo + 12, fija->geometry().bottom() + 1));
    barra->setValue(barra->value() + tabla->rowViewportPosition(ultima - 1) / alto);
    tabla->scrollTo(modelo->index(ultima - 1, 2));
    QVERIFY(FilaALaVista(*tabla, ultima - 1, fija->geometry().bottom() + 1));
    tabla->scrollToTop();
    QVERIFY(!fija->isVisible());
    QCOMPARE(tabla->FilaCabeceraFija(), -1);
  }

  // A label of a stage table says what its letter stands for, in the table
  // and in the headings kept over it; other cells have no tooltip.
  void lasEtiquetasDeLasTablasSeExplican() {
    ResolverLargo();
    kavro::TablaEtapas* tabla = Tabla(T::Carga);
    ModeloTablas* modelo = Modelo(T::Carga);
    auto ayuda = [tabla](QPoint punto) {
      QToolTip::hideText();
      if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return QStringLiteral("?");
      QHelpEvent evento(QEvent::ToolTip, punto, tabla->viewport()->mapToGlobal(punto));
      QApplication::sendEvent(tabla->viewport(), &evento);
      return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // The legend's meaning of a letter, "cₙ" or "f*ₙ".
    const auto significado = [](std::string_view simbolo) {
      for (const kavro::EntradaLeyenda& e : kavro::Leyenda(kavro::Idioma::Es)) {
        if (e.simbolo == simbolo) return Q(e.significado);
      }
      return QStringLiteral("?");
    };
    const int etiquetas = modelo->FilaTitulo(4) + 2;
    const QModelIndex contribucion = modelo->index(etiquetas, 3);
    QCOMPARE(contribucion.data().toString(), QStringLiteral("c₄"));
    QCOMPARE(ayuda(tabla->visualRect(contribucion).center()),
             QStringLiteral("c₄: ") + significado("cₙ"));
    QCOMPARE(ayuda(tabla->visualRect(modelo->index(etiquetas + 5, 3)).center()), QString());
    // Scrolled into stage 3: its labels, drawn over the top, explain themselves.
    tabla->scrollTo(modelo->index(modelo->FilaTitulo(3) + 20, 0), QAbstractItemView::PositionAtTop);
    QVERIFY(tabla->CabeceraFija()->isVisible());
    const QPoint sobreLaFija(tabla->columnViewportPosition(2) + 5, 2 * tabla->rowHeight(0) + 5);
    QCOMPARE(ayuda(sobreLaFija), QStringLiteral("f*₄: ") + significado("f*ₙ"));
    QToolTip::hideText();
  }

  void laEntradaElegidaSigueALaVistaAlAmpliar_data() {
    QTest::addColumn<int>("porcentaje");
    QTest::newRow("al doble") << 200;
    QTest::newRow("al máximo") << kavro::ControlZoom::kMaximo;
    QTest::newRow("a la mitad") << 50;
  }

  // The entry selected stays in view (and clear of the headings over the
  // top) whatever the zoom.
  void laEntradaElegidaSigueALaVistaAlAmpliar() {
    QFETCH(int, porcentaje);
    ResolverLargo();
    kavro::TablaEtapas* tabla = Tabla(T::Carga);
    ModeloTablas* modelo = Modelo(T::Carga);
    const int fila = modelo->FilaTitulo(3) + 3 + 40;
    const QModelIndex entrada = modelo->index(fila, 2);
    QVERIFY(entrada.data(ModeloTablas::RolPaso).isValid());
    tabla->scrollTo(entrada);
    QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, tabla->visualRect(entrada).center());
    QCOMPARE(tabla->currentIndex(), entrada);
    Panel(T::Carga)->Tablas()->Zoom()->FijarPorcentaje(porcentaje);
    QCOMPARE(tabla->Zoom(), porcentaje);
    const QWidget* fija = tabla->CabeceraFija();
    QVERIFY(FilaALaVista(*tabla, fila, fija->isVisible() ? fija->geometry().bottom() + 1 : 0));
    const QRect celda = tabla->visualRect(entrada);
    QVERIFY(celda.right() > 0 && celda.left() < tabla->viewport()->width());
  }
};

QTEST_MAIN(AulaTest)
#include "aula_test.moc"
