// The network view: what it draws for the worked examples, the reduced
// drawing, hover and click on arcs, step by step, the chosen policy, saving
// the drawing and the zoom.
#include "ui/vista_red.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "comun_ventana.h"
#include "documents/exportar.h"
#include "documents/ficheros.h"
#include "engine/geometria_red.h"
#include "engine/red.h"
#include "ui/dialogos.h"
#include "ui/modelo_tablas.h"
#include "workspace/pagina.h"

using kavro::EstadoPasos;
using kavro::Paso;
using kavro::TipoProblema;
using kavro::VistaRed;

namespace {

using Pagina = std::unique_ptr<kavro::PaginaProblema>;

// A page solved from the text of its file, or one of the worked examples.
Pagina Resolver(TipoProblema tipo, const std::string& contenido) {
  auto pagina = std::make_unique<kavro::PaginaProblema>(tipo);
  kavro::LeerProblemaDeBytes(*pagina, contenido);
  if (!kavro::ResolverPagina(*pagina)) return nullptr;
  return pagina;
}

Pagina ResolverEjemplo(const QString& fichero) {
  const std::string ruta = (QStringLiteral(KAVRO_EJEMPLOS "/") + fichero).toStdString();
  const auto tipo = kavro::TipoDeFichero(ruta);
  if (!tipo) return nullptr;
  auto pagina = std::make_unique<kavro::PaginaProblema>(*tipo);
  kavro::FicherosDisco().LeerProblema(ruta, *pagina);
  if (!kavro::ResolverPagina(*pagina)) return nullptr;
  return pagina;
}

// The colours the view gives policies and the chosen policy, optimal arcs
// and the highlight of an arc.
const QColor kAzul(0x00, 0x72, 0xB2);
const QColor kNaranja(0xE6, 0x9F, 0x00);
const QColor kOscuro(0x30, 0x30, 0x30);
const QColor kRosa(0xCC, 0x79, 0xA7);
const QColor kBermellon(0xD5, 0x5E, 0x00);

// The 20-city stagecoach in layers 1 | 2..7 | 8..13 | 14..19 | 20, every
// road between neighbouring layers, as the file holds it.
std::string Diligencia20Ciudades() {
  const int capas[][2] = {{1, 1}, {2, 7}, {8, 13}, {14, 19}, {20, 20}};
  std::vector<std::vector<std::string>> d(20, std::vector<std::string>(20));
  for (int k = 0; k + 1 < 5; ++k) {
    for (int i = capas[k][0]; i <= capas[k][1]; ++i) {
      for (int j = capas[k + 1][0]; j <= capas[k + 1][1]; ++j) {
        d[i - 1][j - 1] = std::to_string((i * 7 + j * 3) % 10 + 1);
      }
    }
  }
  std::string texto = "20\r\n";
  for (const auto& fila : d) {
    for (size_t j = 0; j < fila.size(); ++j) texto += (j ? "\t" : "") + fila[j];
    texto += "\r\n";
  }
  return texto;
}

// `kavro-solve --random kvd --seed 12602420112383113660 --ties 1
// --dead-ends 1`: city 6 reaches only city 8, which reaches nothing.
const std::string kSinSalida =
    "9\r\n\t2\t3\t\t\t\t\t\t\r\n\t\t\t6\t4\t4\t\t\t\r\n\t\t\t1\t8\t1\t\t\t\r\n"
    "\t\t\t\t\t\t2\t9\t\r\n\t\t\t\t\t\t4\t8\t\r\n\t\t\t\t\t\t\t6\t\r\n"
    "\t\t\t\t\t\t\t\t5\r\n\t\t\t\t\t\t\t\t\r\n\t\t\t\t\t\t\t\t\r\n";

// Pixels of an image near a colour.
int PixelesDeColor(const QImage& imagen, const QColor& color, int tolerancia = 12) {
  int n = 0;
  for (int y = 0; y < imagen.height(); ++y) {
    for (int x = 0; x < imagen.width(); ++x) {
      const QColor p = imagen.pixelColor(x, y);
      n += std::abs(p.red() - color.red()) <= tolerancia &&
           std::abs(p.green() - color.green()) <= tolerancia &&
           std::abs(p.blue() - color.blue()) <= tolerancia;
    }
  }
  return n;
}

// A pen's dashes in scene pixels, butt-ended as the SVG export draws them
// (stroke-dasharray): the policies' 16 and 6, the stages not computed yet
// 4.8 and 2.4; nothing for a solid line.
QList<qreal> Guiones(const QPen& pluma) {
  if (pluma.style() == Qt::SolidLine) return {};
  if (pluma.style() != Qt::CustomDashLine || pluma.capStyle() != Qt::FlatCap) return {-1};
  QList<qreal> guiones;
  for (qreal g : pluma.dashPattern()) guiones << std::round(g * pluma.widthF() * 100) / 100;
  return guiones;
}
const QList<qreal> kGuionesPolitica{16, 6};
const QList<qreal> kGuionesPendiente{4.8, 2.4};

}  // namespace

class VistaRedTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<VistaRed> vista_;
  Pagina pagina_;

  QGraphicsView* Lienzo() const { return vista_->findChild<QGraphicsView*>("LienzoRed"); }

  template <typename T>
  QList<T*> Items(VistaRed::Rol rol) const {
    QList<T*> lista;
    for (QGraphicsItem* item : Lienzo()->scene()->items()) {
      if (item->data(VistaRed::kClaveRol).toInt() != rol) continue;
      if (auto* t = dynamic_cast<T*>(item)) lista.append(t);
    }
    std::sort(lista.begin(), lista.end(), [](T* a, T* b) {
      return a->data(VistaRed::kClaveIndice).toInt() < b->data(VistaRed::kClaveIndice).toInt();
    });
    return lista;
  }
  // The outlines of the nodes and the lines of the arcs, in the network's order.
  QList<QGraphicsPathItem*> Nodos() const {
    QList<QGraphicsPathItem*> nodos;
    for (auto* n : Items<QGraphicsPathItem>(VistaRed::kRolNodo)) nodos.append(n);
    return nodos;
  }
  QList<QGraphicsLineItem*> Arcos() const { return Items<QGraphicsLineItem>(VistaRed::kRolArco); }
  QList<QGraphicsSimpleTextItem*> Etiquetas() const {
    return Items<QGraphicsSimpleTextItem>(VistaRed::kRolEtiqueta);
  }
  QGraphicsLineItem* Halo(VistaRed::Rol rol) const {
    const auto halos = Items<QGraphicsLineItem>(rol);
    return halos.size() == 1 ? halos.first() : nullptr;
  }
  // The optimum a node shows: the text under its state.
  QString Optimo(const QGraphicsPathItem* nodo) const {
    const QList<QGraphicsItem*> hijos = nodo->childItems();
    auto* abajo = static_cast<QGraphicsSimpleTextItem*>(*std::max_element(
        hijos.begin(), hijos.end(),
        [](QGraphicsItem* a, QGraphicsItem* b) { return a->pos().y() < b->pos().y(); }));
    return abajo->text();
  }
  int ArcosDeColor(const QColor& color) const {
    const auto arcos = Arcos();
    return static_cast<int>(std::count_if(arcos.begin(), arcos.end(),
                                          [&](auto* a) { return a->pen().color() == color; }));
  }

  void Mostrar(Pagina pagina) {
    QVERIFY(pagina);
    pagina_ = std::move(pagina);
    vista_->MostrarRed(&pagina_->tablero, &pagina_->politicas, &kavro::RedDeLaSolucion(*pagina_));
    QApplication::processEvents();
  }

  // A point of the viewport where the arc (its line or its label) is the
  // topmost thing that reacts to the mouse.
  QPoint PuntoDeArco(int arco) const {
    const QLineF linea = Arcos()[arco]->line();
    for (double t = 0.15; t < 0.9; t += 0.05) {
      const QPoint punto = Lienzo()->mapFromScene(linea.pointAt(t));
      for (QGraphicsItem* item : Lienzo()->items(punto)) {
        const int rol = item->data(VistaRed::kClaveRol).toInt();
        if (rol == VistaRed::kRolArco || rol == VistaRed::kRolEtiqueta) {
          if (item->data(VistaRed::kClaveIndice).toInt() == arco) return punto;
          break;
        }
        if (rol == VistaRed::kRolNodo) break;
      }
    }
    return {-1, -1};
  }
  static Paso EntradaDeArco(const kavro::ArcoRed& a) { return {a.etapa, a.fila, a.columna}; }
  int ArcoDeEntrada(const Paso& p) const {
    const auto& arcos = vista_->RedMostrada().Arcos;
    for (size_t i = 0; i < arcos.size(); ++i) {
      if (EntradaDeArco(arcos[i]) == p) return static_cast<int>(i);
    }
    return -1;
  }

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("KAVRO")); }

  void init() {
    QSettings(QStringLiteral("kavro"), QStringLiteral("kavro")).remove(QStringLiteral("zoom/red"));
    vista_ = std::make_unique<VistaRed>();
    vista_->resize(900, 520);
    vista_->show();
    QVERIFY(QTest::qWaitForWindowExposed(vista_.get()));
  }

  void cleanup() {
    vista_.reset();
    pagina_.reset();
    kavro::Dialogos::OlvidarRespuestas();
  }

  void dibujaLosEjemplos_data() {
    QTest::addColumn<QString>("fichero");
    QTest::addColumn<int>("nodos");
    QTest::addColumn<int>("arcos");
    QTest::addColumn<int>("optimos");  // optimal arcs, policies among them
    QTest::addColumn<int>("enPolitica");
    QTest::addColumn<QStringList>("cabeceras");
    const QStringList tres = {"Etapa 1", "Etapa 2", "Final"};
    // 1 -> {2, 3} -> {4, 5} -> 6; the route 1, 3, 4, 6 of length 8.
    QTest::newRow("the stagecoach of 6 cities")
        << "diligencia.kvd" << 6 << 8 << 6 << 3
        << QStringList{"Etapa 1", "Etapa 2", "Etapa 3", "Final"};
    // Load 5 -> {5, 3, 1} -> {5, 2, 3, 0, 1}; one copy of each item.
    QTest::newRow("the loading example") << "mochila.kvc" << 9 << 8 << 4 << 2 << tres;
    // Inventory 0 -> {0, 1} -> 0; produce 2, then nothing.
    QTest::newRow("the production example") << "produccion.kvp" << 4 << 4 << 3 << 2 << tres;
  }

  // Every node and arc is drawn once, in its place, styled by what it is.
  void dibujaLosEjemplos() {
    QFETCH(QString, fichero);
    QFETCH(int, nodos);
    QFETCH(int, arcos);
    QFETCH(int, optimos);
    QFETCH(int, enPolitica);
    QFETCH(QStringList, cabeceras);
    Mostrar(ResolverEjemplo(fichero));
    const kavro::Red& red = vista_->RedMostrada();
    QCOMPARE(static_cast<int>(red.Nodos.size()), nodos);
    QCOMPARE(static_cast<int>(red.Arcos.size()), arcos);
    QVERIFY(!red.Reducida);
    QVERIFY(!vista_->findChild<QLabel*>("NotaRed")->isVisible());

    const auto figuras = Nodos();
    const auto lineas = Arcos();
    const auto etiquetas = Etiquetas();
    QCOMPARE(figuras.size(), nodos);
    QCOMPARE(lineas.size(), arcos);
    QCOMPARE(etiquetas.size(), arcos);
    QStringList titulos;
    for (auto* c : Items<QGraphicsSimpleTextItem>(VistaRed::kRolCabecera)) titulos << c->text();
    QCOMPARE(titulos, cabeceras);

    int fuertes = 0, azules = 0;
    for (int i = 0; i < arcos; ++i) {
      const kavro::ArcoRed& a = red.Arcos[static_cast<size_t>(i)];
      const QPen pluma = lineas[i]->pen();
      // From the right side of its node to the left side of the next.
      const QRectF origen = figuras[static_cast<int>(a.origen)]->sceneBoundingRect();
      const QRectF destino = figuras[static_cast<int>(a.destino)]->sceneBoundingRect();
      const QLineF l = lineas[i]->line();
      QVERIFY(origen.contains(l.p1()) && l.x1() > origen.center().x());
      QVERIFY(destino.contains(l.p2()) && l.x2() < destino.center().x());
      // Policies blue, widest and dashed (told apart in black and white),
      // optimal arcs dark and wider than the rest, both solid.
      QCOMPARE(Guiones(pluma), a.enPolitica ? kGuionesPolitica : QList<qreal>{});
      if (a.enPolitica) {
        QCOMPARE(pluma.color(), kAzul);
        QVERIFY(pluma.widthF() >= 4);
        ++azules;
      } else if (a.optimo) {
        QVERIFY(pluma.color().lightness() < 80);
        QVERIFY(pluma.widthF() >= 2.5);
      } else {
        QVERIFY(pluma.color().lightness() > 120);
        QVERIFY(pluma.widthF() <= 2);
      }
      fuertes += a.optimo;
      // The label is its contribution, on its own arc, clear of the nodes.
      QCOMPARE(etiquetas[i]->text(), QString::number(a.contribucion));
      const QRectF caja = etiquetas[i]->sceneBoundingRect();
      const double y =
          l.y1() + (l.y2() - l.y1()) * (caja.center().x() - l.x1()) / (l.x2() - l.x1());
      QVERIFY2(std::abs(y - caja.center().y()) < 1, qPrintable(etiquetas[i]->text()));
      for (auto* n : figuras) QVERIFY(!caja.intersects(n->sceneBoundingRect()));
      for (int j = 0; j < i; ++j) {
        QVERIFY2(!caja.intersects(etiquetas[j]->sceneBoundingRect()), "labels overlap");
      }
    }
    QCOMPARE(fuertes, optimos);
    QCOMPARE(azules, enPolitica);

    for (int i = 0; i < nodos; ++i) {
      const kavro::NodoRed& n = red.Nodos[static_cast<size_t>(i)];
      QCOMPARE(Optimo(figuras[i]), QString::number(n.optimo));
      QCOMPARE(figuras[i]->pen().color() == kAzul, n.enPolitica);
      // Columns left to right, each top to bottom in its order.
      for (int j = 0; j < nodos; ++j) {
        const kavro::NodoRed& m = red.Nodos[static_cast<size_t>(j)];
        if (m.columna > n.columna) QVERIFY(figuras[j]->x() > figuras[i]->x());
        if (m.columna == n.columna && m.orden > n.orden) QVERIFY(figuras[j]->y() > figuras[i]->y());
      }
    }

    // At zoom 1 the whole drawing is in view.
    QCOMPARE(vista_->Zoom(), 1.0);
    const QRect visible = Lienzo()->mapFromScene(Lienzo()->sceneRect()).boundingRect();
    QVERIFY(Lienzo()->viewport()->rect().adjusted(-1, -1, 1, 1).contains(visible));
  }

  // Pointing at an arc or a node says what it is in the tables' notation.
  void lasAyudasEnLaNotacionDeLasTablas() {
    Mostrar(ResolverEjemplo(QStringLiteral("diligencia.kvd")));
    QStringList arcos, nodos;
    for (auto* a : Arcos()) arcos << a->toolTip();
    for (auto* n : Nodos()) nodos << n->toolTip();
    QVERIFY2(arcos.contains(QStringLiteral("Etapa 2: de 3 a 4, x₂ = 4, c₂ = 3")),
             qPrintable(arcos.join(u'|')));
    QVERIFY2(nodos.contains(QStringLiteral("Etapa 2, estado e₂ = 3: f*₂(3) = 4")),
             qPrintable(nodos.join(u'|')));
    QVERIFY(nodos.contains(QStringLiteral("Estado final 6")));
  }

  void redVaciaSinNadaQueGuardar() {
    Mostrar(ResolverEjemplo("diligencia.kvd"));
    vista_->MostrarRed(nullptr, nullptr, nullptr);
    QVERIFY(vista_->RedMostrada().Nodos.empty());
    QVERIFY(Lienzo()->scene()->items().isEmpty());
    QVERIFY(!vista_->findChild<QAction*>("GuardarDibujo")->isEnabled());
    QTemporaryDir carpeta;
    const QString fichero = carpeta.filePath("vacia.svg");
    QVERIFY(!vista_->GuardarDibujo(fichero));
    QVERIFY(!vista_->ErrorGuardar().isEmpty());
    QVERIFY(!QFile::exists(fichero));
  }

  // Above the bound only the policy is drawn, and the view says why.
  void redReducidaConNota() {
    // Up to 60 copies of three items of weight 1 in a load of 60: thousands
    // of arcs, one optimal policy (60 copies of the first).
    Mostrar(Resolver(TipoProblema::Carga, "60\n3\n1\t3\t60\n1\t2\t60\n1\t1\t60\n"));
    const kavro::Red& red = vista_->RedMostrada();
    QVERIFY(red.Reducida);
    QVERIFY(red.ArcosFactibles > kavro::kMaximoArcosRed);
    QCOMPARE(Arcos().size(), static_cast<qsizetype>(red.Arcos.size()));
    QCOMPARE(Nodos().size(), static_cast<qsizetype>(red.Nodos.size()));
    QCOMPARE(ArcosDeColor(kAzul), static_cast<int>(red.Arcos.size()));
    auto* nota = vista_->findChild<QLabel*>("NotaRed");
    QVERIFY(nota->isVisible());
    QCOMPARE(nota->text(), QStringLiteral("Red demasiado grande (%1 arcos): solo se dibujan las "
                                          "políticas óptimas.")
                               .arg(red.ArcosFactibles));

    Mostrar(ResolverEjemplo("mochila.kvc"));
    QVERIFY(!nota->isVisible());
  }

  void ratonYSeleccion() {
    Mostrar(ResolverEjemplo("diligencia.kvd"));
    QSignalSpy emitidas(vista_.get(), &VistaRed::EntradaSeleccionada);
    QWidget* area = Lienzo()->viewport();
    QGraphicsLineItem* raton = Halo(VistaRed::kRolRaton);
    QGraphicsLineItem* seleccion = Halo(VistaRed::kRolSeleccion);
    QVERIFY(raton && seleccion);
    QVERIFY(!raton->isVisible() && !seleccion->isVisible());

    // 1 -> 3, then 2 -> 5 (x2 = 5 is the second decision of city 2's row).
    const int primero = ArcoDeEntrada({1, 1, 2});
    const int segundo = ArcoDeEntrada({2, 1, 2});
    const int tercero = ArcoDeEntrada({3, 1, 1});
    QVERIFY(primero >= 0 && segundo >= 0 && tercero >= 0);
    const QPoint sobrePrimero = PuntoDeArco(primero);
    const QPoint sobreSegundo = PuntoDeArco(segundo);
    QVERIFY(sobrePrimero.x() >= 0 && sobreSegundo.x() >= 0);

    QTest::mouseMove(area, sobrePrimero);
    QCOMPARE(emitidas.size(), 1);
    QCOMPARE(emitidas.takeFirst().at(0).value<Paso>(), (Paso{1, 1, 2}));
    QVERIFY(raton->isVisible());
    QCOMPARE(raton->line(), Arcos()[primero]->line());
    QTest::mouseMove(area, sobrePrimero + QPoint(1, 0));
    QCOMPARE(emitidas.size(), 0);  // still the same arc

    // Empty space: the highlight goes, nothing is told.
    QTest::mouseMove(area, QPoint(2, 2));
    QVERIFY(!raton->isVisible());
    QCOMPARE(emitidas.size(), 0);

    // A click keeps its arc highlighted after the mouse leaves it.
    QTest::mouseClick(area, Qt::LeftButton, {}, sobreSegundo);
    QVERIFY(!emitidas.isEmpty());
    QCOMPARE(emitidas.last().at(0).value<Paso>(), (Paso{2, 1, 2}));
    emitidas.clear();
    QTest::mouseMove(area, QPoint(2, 2));
    QVERIFY(seleccion->isVisible());
    QCOMPARE(seleccion->line(), Arcos()[segundo]->line());

    // Selected from outside: highlighted, and nothing emitted.
    vista_->SeleccionarEntrada({3, 1, 1});
    QCOMPARE(seleccion->line(), Arcos()[tercero]->line());
    QVERIFY(seleccion->isVisible());
    vista_->SeleccionarEntrada({1, 1, 9});  // no such arc
    QVERIFY(!seleccion->isVisible());
    QCOMPARE(emitidas.size(), 0);
  }

  void pasoAPaso_data() {
    QTest::addColumn<int>("paso");
    QTest::addColumn<QStringList>("optimos");  // per city, 1 to 6
    QTest::addColumn<int>("tenues");           // arcs of stages not computed
    QTest::addColumn<int>("azules");
    QTest::newRow("nothing computed") << 0 << QStringList{"?", "?", "?", "?", "?", "0"} << 8 << 0;
    QTest::newRow("stage 3 computed") << 1 << QStringList{"?", "?", "?", "1", "4", "0"} << 6 << 0;
    QTest::newRow("stages 2 and 3") << 2 << QStringList{"?", "8", "4", "1", "4", "0"} << 2 << 0;
    QTest::newRow("all stages, no policy yet")
        << 3 << QStringList{"8", "8", "4", "1", "4", "0"} << 0 << 0;
    QTest::newRow("policies traced") << 4 << QStringList{"8", "8", "4", "1", "4", "0"} << 0 << 3;
  }

  // Step k of the 6-city stagecoach (3 stages): optima and strong arcs only
  // where computed, the policy only at the end.
  void pasoAPaso() {
    QFETCH(int, paso);
    QFETCH(QStringList, optimos);
    QFETCH(int, tenues);
    QFETCH(int, azules);
    Mostrar(ResolverEjemplo("diligencia.kvd"));
    const kavro::Red& red = vista_->RedMostrada();
    vista_->FijarPasos(paso == 0 ? EstadoPasos{4, false} : EstadoPasos::Paso(paso, 3));
    QStringList vistos;
    for (auto* n : Nodos()) vistos << Optimo(n);
    QStringList esperados;
    for (const kavro::NodoRed& n : red.Nodos) esperados << optimos[n.estado - 1];
    QCOMPARE(vistos, esperados);
    const auto lineas = Arcos();
    int dibujadasTenues = 0;
    for (int i = 0; i < lineas.size(); ++i) {
      const QPen pluma = lineas[i]->pen();
      const kavro::ArcoRed& a = red.Arcos[static_cast<size_t>(i)];
      if (Guiones(pluma) == kGuionesPendiente) {
        ++dibujadasTenues;
        QVERIFY(pluma.widthF() < 2);
      } else if (a.optimo) {
        QVERIFY(pluma.widthF() >= 2.5);  // strong from a computed stage
      }
    }
    QCOMPARE(dibujadasTenues, tenues);
    QCOMPARE(ArcosDeColor(kAzul), azules);
  }

  void politicaElegida() {
    // 1 -> 2 -> 4 and 1 -> 3 -> 4, both of length 2: two policies.
    Mostrar(Resolver(TipoProblema::Diligencia, "4\n\t1\t1\t\n\t\t\t1\n\t\t\t1\n\t\t\t\n"));
    QCOMPARE(pagina_->politicas.Num(), size_t{2});
    QCOMPARE(ArcosDeColor(kAzul), 4);
    for (int p : {0, 1}) {
      vista_->SeleccionarPolitica(p);
      QCOMPARE(ArcosDeColor(kNaranja), 2);
      QCOMPARE(ArcosDeColor(kAzul), 2);
      for (const Paso& paso : pagina_->politicas.Camino(pagina_->tablero, size_t(p))) {
        const int arco = ArcoDeEntrada(paso);
        QVERIFY(arco >= 0);
        QCOMPARE(Arcos()[arco]->pen().color(), kNaranja);
        QCOMPARE(Guiones(Arcos()[arco]->pen()), kGuionesPolitica);  // on a policy too
      }
    }
    // Not while the policies are not traced yet.
    vista_->FijarPasos(EstadoPasos::Paso(2, 2));
    QCOMPARE(ArcosDeColor(kNaranja), 0);
    vista_->FijarPasos({});
    QCOMPARE(ArcosDeColor(kNaranja), 2);
    for (int p : {-1, 2}) {  // none, and one past the last
      vista_->SeleccionarPolitica(p);
      QCOMPARE(ArcosDeColor(kNaranja), 0);
      QCOMPARE(ArcosDeColor(kAzul), 4);
    }
  }

  void guardaSvgYPng() {
    Mostrar(ResolverEjemplo("diligencia.kvd"));
    QTemporaryDir carpeta;
    const QString svg = carpeta.filePath("red.svg");
    QVERIFY2(vista_->GuardarDibujo(svg), qPrintable(vista_->ErrorGuardar()));
    QFile fichero(svg);
    QVERIFY(fichero.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&fichero);
    int elementos = 0;
    QStringList textos, guiones;
    QString raiz;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (raiz.isEmpty()) raiz = xml.name().toString();
      ++elementos;
      if (xml.name() == u"g" && xml.attributes().hasAttribute(QStringLiteral("stroke-dasharray"))) {
        guiones << xml.attributes().value(QStringLiteral("stroke-dasharray")).toString();
      }
      if (xml.name() == u"text") textos << xml.readElementText().trimmed();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(raiz, QStringLiteral("svg"));
    QVERIFY(elementos > 6 + 8);
    // Every heading, state, optimum and contribution is text in the file.
    for (const QString t : {"Etapa 1", "Etapa 3", "Final", "6", "8", "7"}) {
      QVERIFY2(textos.contains(t), qPrintable(t));
    }
    const int esperados = 4 + 2 * 6 + 8;
    QVERIFY(textos.size() >= esperados);
    // Dashed where the export is, as long: the policies' three arcs.
    QCOMPARE(guiones, QStringList(3, QStringLiteral("16,6")));
    const std::string exportado = kavro::SvgRed(vista_->RedMostrada());
    QStringList guionesExportados;
    for (size_t i = exportado.find("<line class=\"arco"); i != std::string::npos;
         i = exportado.find("<line class=\"arco", i + 1)) {
      const std::string linea = exportado.substr(i, exportado.find('>', i) - i);
      const size_t g = linea.find("stroke-dasharray=\"");
      if (g == std::string::npos) continue;
      const size_t desde = g + 18;
      guionesExportados << QString::fromStdString(
                               linea.substr(desde, linea.find('"', desde) - desde))
                               .replace(' ', ',');
    }
    QCOMPARE(guiones, guionesExportados);

    const QString png = carpeta.filePath("Red.PNG");  // the ending in any case
    QVERIFY2(vista_->GuardarDibujo(png), qPrintable(vista_->ErrorGuardar()));
    QImage imagen(png);
    QVERIFY(!imagen.isNull());
    QVERIFY(imagen.width() > 400 && imagen.height() > 200);
    int oscuros = 0;
    for (int y = 0; y < imagen.height(); y += 2) {
      for (int x = 0; x < imagen.width(); x += 2) oscuros += qGray(imagen.pixel(x, y)) < 128;
    }
    QVERIFY(oscuros > 100);

    // Another ending, or a folder that is not there: false, nothing written.
    QVERIFY(!vista_->GuardarDibujo(carpeta.filePath("red.txt")));
    QVERIFY(!QFile::exists(carpeta.filePath("red.txt")));
    QVERIFY(!vista_->GuardarDibujo(carpeta.filePath("no/red.svg")));
    QVERIFY(!vista_->ErrorGuardar().isEmpty());
  }

  // "Guardar dibujo..." asks for the name; a name without the ending takes
  // the chosen kind's, and a failed write is shown in an error box.
  void guardarDesdeElMenu() {
    Mostrar(ResolverEjemplo("mochila.kvc"));
    QTemporaryDir carpeta;
    QAction* guardar = vista_->findChild<QAction*>("GuardarDibujo");
    QVERIFY(guardar && guardar->isEnabled());
    QVERIFY(Lienzo()->actions().contains(guardar));
    QStringList filtros;
    kavro::Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      auto& dialogo = static_cast<QFileDialog&>(d);
      filtros = dialogo.nameFilters();
      dialogo.selectNameFilter(QStringLiteral("PNG (*.png)"));
      dialogo.selectFile(carpeta.filePath("dibujo"));
      return QDialog::Accepted;
    });
    guardar->trigger();
    QCOMPARE(filtros, (QStringList{"SVG (*.svg)", "PNG (*.png)"}));
    QVERIFY(!QImage(carpeta.filePath("dibujo.png")).isNull());

    kavro::prueba::Cajas cajas;
    kavro::Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(carpeta.filePath("no/dibujo.svg"));
      return QDialog::Accepted;
    });
    guardar->trigger();
    QCOMPARE(cajas.vistas.size(), 1);
    QCOMPARE(cajas.vistas[0].icono, QMessageBox::Critical);
    QVERIFY(cajas.vistas[0].texto.contains(QStringLiteral("dibujo.svg")));
  }

  // Under the drawing, the key says what each colour stands for: the
  // export's entries and the window's own (orange, pink), a sample of each.
  void laLeyendaDiceLosColores() {
    QWidget* leyenda = vista_->ClaveColores();
    QVERIFY(leyenda && !leyenda->isVisible());
    Mostrar(ResolverEjemplo("diligencia.kvd"));
    QVERIFY(leyenda->isVisible());
    QCOMPARE(leyenda->objectName(), QStringLiteral("LeyendaRed"));
    QStringList textos;
    for (auto* texto : leyenda->findChildren<QLabel*>("TextoLeyenda")) textos << texto->text();
    QStringList esperados;
    for (const kavro::EntradaClaveRed& e : kavro::ClaveDibujoRed(true)) {
      esperados << QString::fromUtf8(e.texto.es.data(), static_cast<qsizetype>(e.texto.es.size()));
    }
    QCOMPARE(textos, esperados);
    QCOMPARE(kavro::ClaveDibujoRed(false).size() + 2, kavro::ClaveDibujoRed(true).size());
    // Its samples, in the drawing's colours.
    const QImage imagen = leyenda->grab().toImage();
    for (const QColor& color : {kAzul, kNaranja, kOscuro, kRosa}) {
      QVERIFY2(PixelesDeColor(imagen, color, 2) > 20, qPrintable(color.name()));
    }
    QVERIFY(leyenda->y() >= Lienzo()->geometry().bottom());
    vista_->MostrarRed(nullptr, nullptr, nullptr);
    QVERIFY(!leyenda->isVisible());
  }

  // Every state the stage tables show is a node of the drawing (and of the
  // exported SVG), the dead ends too: dotted in vermillion, with the arcs
  // into them labelled with their distance, and their two entries in the
  // key. A network without a dead end leaves those entries out.
  void losEstadosSinSalidaSeDibujan() {
    Mostrar(Resolver(TipoProblema::Diligencia, kSinSalida));
    kavro::ModeloTablas tablas;
    tablas.Mostrar(&pagina_->tablero, &pagina_->politicas);
    int estados = 0;
    for (int fila = 0; fila < tablas.rowCount(); ++fila) {
      estados += tablas.Tipo(fila) == kavro::ModeloTablas::TipoFila::Estado;
    }
    QCOMPARE(estados, 8);
    const kavro::Red& red = vista_->RedMostrada();
    const auto finales = red.Columna(red.NumEtapas + 1).size();
    QCOMPARE(Nodos().size(), estados + static_cast<int>(finales));
    const std::string svg = kavro::SvgRed(red);
    int enSvg = 0;
    for (size_t i = svg.find(" class=\"estado"); i != std::string::npos;
         i = svg.find(" class=\"estado", i + 1)) {
      ++enSvg;
    }
    QCOMPARE(enSvg, Nodos().size());

    QStringList sinSalida;
    for (const auto* nodo : Nodos()) {
      const auto& v = red.Nodos[static_cast<size_t>(nodo->data(VistaRed::kClaveIndice).toInt())];
      QCOMPARE(nodo->pen().color() == kBermellon, v.sinSalida);
      if (v.sinSalida) {
        sinSalida << QString::number(v.estado);
        QCOMPARE(Optimo(nodo), QStringLiteral("\u2014"));
        QCOMPARE(nodo->pen().style(), Qt::CustomDashLine);
      }
    }
    QCOMPARE(sinSalida, (QStringList{"6", "8"}));
    QStringList haciaSinSalida;
    for (int i = 0; i < Arcos().size(); ++i) {
      const kavro::ArcoRed& a = red.Arcos[static_cast<size_t>(i)];
      QCOMPARE(Arcos()[i]->pen().color() == kBermellon, a.sinSalida);
      if (a.sinSalida) {
        haciaSinSalida << QStringLiteral("%1-%2:%3")
                              .arg(red.Nodos[a.origen].estado)
                              .arg(red.Nodos[a.destino].estado)
                              .arg(Etiquetas()[i]->text());
        QVERIFY(Arcos()[i]->toolTip().endsWith(QStringLiteral("hacia un estado sin salida")));
      }
    }
    haciaSinSalida.sort();
    QCOMPARE(haciaSinSalida, (QStringList{"2-6:4", "3-6:1", "4-8:9", "5-8:8", "6-8:6"}));

    QWidget* leyenda = vista_->ClaveColores();
    auto textosVisibles = [leyenda] {
      QStringList textos;
      for (auto* t : leyenda->findChildren<QLabel*>("TextoLeyenda")) {
        if (t->isVisibleTo(leyenda)) textos << t->text();
      }
      return textos;
    };
    QVERIFY(textosVisibles().contains(QStringLiteral("Arco hacia un estado sin salida")));
    QCOMPARE(textosVisibles().size(), static_cast<int>(kavro::ClaveDibujoRed(true).size()));
    QVERIFY(PixelesDeColor(leyenda->grab().toImage(), kBermellon, 2) > 10);
    Mostrar(ResolverEjemplo("diligencia.kvd"));
    QCOMPARE(textosVisibles().size(), static_cast<int>(kavro::ClaveDibujoRed(true).size()) - 2);
    QVERIFY(!textosVisibles().contains(QStringLiteral("Arco hacia un estado sin salida")));
  }

  // A drawing wider than the view opens at its start, stage 1 in sight, and
  // its scroll bar goes the usual way: at its end, the final column.
  void seAbreConLaEtapaUnoALaVista() {
    vista_->resize(520, 420);
    Mostrar(Resolver(TipoProblema::Diligencia, Diligencia20Ciudades()));
    QApplication::processEvents();
    QScrollBar* barra = Lienzo()->horizontalScrollBar();
    QVERIFY(barra->maximum() > barra->minimum());
    const kavro::Red& red = vista_->RedMostrada();
    auto aLaVista = [this, &red](int columna) {
      for (const auto* nodo : Nodos()) {
        const auto& v = red.Nodos[static_cast<size_t>(nodo->data(VistaRed::kClaveIndice).toInt())];
        if (v.columna != columna) continue;
        const QRect r = Lienzo()->mapFromScene(nodo->sceneBoundingRect()).boundingRect();
        if (!Lienzo()->viewport()->rect().contains(r)) return false;
      }
      return true;
    };
    QCOMPARE(barra->value(), barra->minimum());
    QVERIFY(aLaVista(1));
    QVERIFY(!aLaVista(red.NumEtapas + 1));
    // Shown again after a resize, it still opens so; once scrolled, it stays.
    vista_->resize(560, 420);
    QApplication::processEvents();
    QVERIFY(aLaVista(1));
    barra->triggerAction(QAbstractSlider::SliderToMaximum);
    QVERIFY(aLaVista(red.NumEtapas + 1));
    QVERIFY(!aLaVista(1));
    vista_->resize(580, 420);
    QApplication::processEvents();
    QVERIFY(!aLaVista(1));
  }

  // A drawing saved with the pointer over an arc shows neither its halo nor
  // its label's tint; a selected arc keeps its highlight.
  void elDibujoGuardadoSinElPuntero() {
    Mostrar(ResolverEjemplo("diligencia.kvd"));
    const int arco = ArcoDeEntrada({2, 1, 2});
    const QPoint sobre = PuntoDeArco(arco);
    QVERIFY(sobre.x() >= 0);
    QTest::mouseMove(Lienzo()->viewport(), sobre);
    QVERIFY(Halo(VistaRed::kRolRaton)->isVisible());
    QTemporaryDir carpeta;
    for (const char* nombre : {"red.svg", "red.png"}) {
      const QString fichero = carpeta.filePath(QLatin1String(nombre));
      QVERIFY2(vista_->GuardarDibujo(fichero), qPrintable(vista_->ErrorGuardar()));
      if (fichero.endsWith(QStringLiteral(".svg"))) {
        QFile svg(fichero);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(!svg.readAll().toLower().contains("#cc79a7"));
      } else {
        const QImage imagen(fichero);
        QVERIFY(!imagen.isNull());
        QCOMPARE(PixelesDeColor(imagen, kRosa), 0);
        QCOMPARE(PixelesDeColor(imagen, QColor(0xF7, 0xE4, 0xEE), 3), 0);
      }
    }
    // The window still shows where the pointer is.
    QVERIFY(Halo(VistaRed::kRolRaton)->isVisible());
    QCOMPARE(Etiquetas()[arco]->zValue(), kavro::kCapaEtiquetaResaltadaRed);

    QTest::mouseClick(Lienzo()->viewport(), Qt::LeftButton, {}, sobre);
    const QString svg = carpeta.filePath("elegido.svg");
    QVERIFY(vista_->GuardarDibujo(svg));
    QFile fichero(svg);
    QVERIFY(fichero.open(QIODevice::ReadOnly));
    QVERIFY(fichero.readAll().toLower().contains("#cc79a7"));
  }

  // What "Imprimir" puts on a sheet is the saved drawing: no mark of the
  // pointer, a selected arc's highlight kept, the key under the drawing.
  void laRedImpresaSinElPuntero() {
    Mostrar(ResolverEjemplo("diligencia.kvd"));
    const QPoint sobre = PuntoDeArco(ArcoDeEntrada({2, 1, 2}));
    QVERIFY(sobre.x() >= 0);
    QTest::mouseMove(Lienzo()->viewport(), QPoint(2, 2));
    QTest::mouseMove(Lienzo()->viewport(), sobre);
    QVERIFY(Halo(VistaRed::kRolRaton)->isVisible());
    const auto imprimir = [&] {
      QImage hoja(1200, 1600, QImage::Format_RGB32);
      hoja.fill(Qt::white);
      QPainter pintor(&hoja);
      vista_->Imprimir(pintor, QRectF(0, 0, hoja.width(), hoja.height()));
      return hoja;
    };
    const QImage hoja = imprimir();
    QCOMPARE(PixelesDeColor(hoja, kRosa, 2), 0);
    QVERIFY(PixelesDeColor(hoja, kAzul, 2) > 20);
    QVERIFY(Halo(VistaRed::kRolRaton)->isVisible());  // the window keeps it
    QTest::mouseClick(Lienzo()->viewport(), Qt::LeftButton, {}, sobre);
    QVERIFY(PixelesDeColor(imprimir(), kRosa, 2) > 20);
  }

  // Fitted in the report area of a 1280x800 window, the 20-city network's
  // labels are still readable: the drawing scrolls rather than shrink them.
  void lasEtiquetasSeLeenEnLaRedDe20Ciudades() {
    vista_->resize(880, 540);
    Mostrar(Resolver(TipoProblema::Diligencia, Diligencia20Ciudades()));
    QCOMPARE(vista_->RedMostrada().Nodos.size(), size_t{20});
    QApplication::processEvents();
    const QGraphicsSimpleTextItem* etiqueta = Etiquetas().first();
    const double alto = Lienzo()->transform().m11() * QFontInfo(etiqueta->font()).pixelSize();
    QVERIFY2(alto >= VistaRed::kPixelesEtiquetaLegibles - 1e-9, qPrintable(QString::number(alto)));
    // A small network is still fitted whole.
    Mostrar(ResolverEjemplo("diligencia.kvd"));
    const QRectF escena = Lienzo()->scene()->sceneRect();
    const QRect visto = Lienzo()->mapFromScene(escena).boundingRect();
    QVERIFY(visto.width() <= Lienzo()->viewport()->width() + 1);
    QVERIFY(visto.height() <= Lienzo()->viewport()->height() + 1);
  }

  void zoom_data() {
    QTest::addColumn<int>("tecla");
    QTest::addColumn<double>("factor");
    QTest::newRow("Ctrl+plus") << int(Qt::Key_Plus) << 1.1;
    QTest::newRow("Ctrl+= (plus without shift)") << int(Qt::Key_Equal) << 1.1;
    QTest::newRow("Ctrl+minus") << int(Qt::Key_Minus) << 0.9;
    QTest::newRow("Ctrl+wheel forward") << 0 << 1.1;
  }

  // The zoom keys and the wheel scale the drawing from its fitted size, and
  // the zoom is remembered, and shared by every network view at once.
  void zoom() {
    QFETCH(int, tecla);
    QFETCH(double, factor);
    Mostrar(ResolverEjemplo("diligencia.kvd"));
    VistaRed otra;
    const double antes = Lienzo()->transform().m11();
    if (tecla != 0) {
      QTest::keyClick(Lienzo(), static_cast<Qt::Key>(tecla), Qt::ControlModifier);
    } else {
      QWidget* area = Lienzo()->viewport();
      const QPoint centro = area->rect().center();
      QWheelEvent rueda(centro, area->mapToGlobal(centro), {}, {0, 120}, Qt::NoButton,
                        Qt::ControlModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(area, &rueda);
    }
    QCOMPARE(vista_->Zoom(), factor);
    QCOMPARE(Lienzo()->transform().m11(), antes * factor);
    QCOMPARE(otra.Zoom(), factor);
    QCOMPARE(QSettings(QStringLiteral("kavro"), QStringLiteral("kavro"))
                 .value(QStringLiteral("zoom/red"))
                 .toInt(),
             qRound(factor * 100));
    QCOMPARE(VistaRed().Zoom(), factor);

    QTest::keyClick(Lienzo(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(vista_->Zoom(), 1.0);
    QCOMPARE(Lienzo()->transform().m11(), antes);
  }

  void zoomAcotado() {
    for (int i = 0; i < 20; ++i) vista_->FijarZoom(vista_->Zoom() * 2);
    const double maximo = vista_->Zoom();
    QVERIFY(maximo > 1 && maximo <= 5);
    vista_->FijarZoom(0);
    QVERIFY(vista_->Zoom() > 0 && vista_->Zoom() < 1);
    // What the settings hold out of range is brought within it.
    QSettings(QStringLiteral("kavro"), QStringLiteral("kavro"))
        .setValue(QStringLiteral("zoom/red"), 100000);
    QCOMPARE(VistaRed().Zoom(), maximo);
  }
};

QTEST_MAIN(VistaRedTest)
#include "vista_red_test.moc"
