#include "ui/vista_red.h"

#include <QAction>
#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "red_arco.h"
#include "red_estilo.h"
#include "red_etiqueta.h"
#include "red_halo.h"
#include "red_lienzo.h"
#include "red_nodo.h"
#include "ui/zoom.h"

namespace kavro {
namespace {

// The fitted scale stays readable: a larger drawing scrolls instead.
constexpr double kAjusteMinimo = 0.5;
constexpr double kAjusteMaximo = 1.6;

// The segment from a to b crosses the rectangle.
bool Cruza(QPointF a, QPointF b, const QRectF& r) {
  // Liang and Barsky's clipping: the part of the segment inside r.
  double t0 = 0, t1 = 1;
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const std::array<double, 4> p = {-dx, dx, -dy, dy};
  const std::array<double, 4> q = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(),
                                   r.bottom() - a.y()};
  for (size_t i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
    } else {
      const double t = q[i] / p[i];
      if (p[i] < 0) {
        t0 = std::max(t0, t);
      } else {
        t1 = std::min(t1, t);
      }
      if (t0 > t1) return false;
    }
  }
  return true;
}

// Where the ray from the centre of a node of width `ancho` towards `hacia`
// leaves its outline: a stadium, two half circles joined by straight sides.
QPointF Borde(QPointF centro, double ancho, QPointF hacia) {
  const double r = kAltoNodo / 2;
  QPointF u = hacia - centro;
  const double largo = std::hypot(u.x(), u.y());
  if (largo == 0) return centro;
  u /= largo;
  const QPointF tapa = centro + QPointF(std::copysign(ancho / 2 - r, u.x()), 0);
  const QPointF d = centro - tapa;
  const double b = QPointF::dotProduct(d, u);
  const double c = QPointF::dotProduct(d, d) - r * r;
  const QPointF p = centro + (-b + std::sqrt(std::max(0.0, b * b - c))) * u;
  if ((p.x() - tapa.x()) * u.x() >= 0) return p;
  return centro + (r / std::abs(u.y())) * u;  // through a straight side
}

double Solape(const QRectF& a, const QRectF& b) {
  const double ancho = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
  const double alto = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
  return ancho > 0 && alto > 0 ? ancho * alto : 0;
}

}  // namespace

VistaRed::VistaRed(QWidget* padre) : QWidget(padre) {
  escena_ = new QGraphicsScene(this);
  lienzo_ = new Lienzo(escena_, this);
  lienzo_->setObjectName(QStringLiteral("LienzoRed"));
  nota_ = new QLabel(this);
  nota_->setObjectName(QStringLiteral("NotaRed"));
  nota_->setWordWrap(true);
  nota_->setStyleSheet(QStringLiteral(
      "QLabel { background: #FFF4CE; color: #4A3800; border: 1px solid #D8B848; padding: 4px; }"));
  nota_->hide();
  auto* capas = new QVBoxLayout(this);
  capas->setContentsMargins(0, 0, 0, 0);
  capas->setSpacing(0);
  capas->addWidget(nota_);
  capas->addWidget(lienzo_, 1);

  guardar_ = new QAction(tr("Guardar dibujo..."), this);
  guardar_->setObjectName(QStringLiteral("GuardarDibujo"));
  guardar_->setEnabled(false);
  connect(guardar_, &QAction::triggered, this, &VistaRed::PedirFicheroDibujo);
  zoom_ = new ControlZoom(lienzo_, lienzo_->viewport(), QStringLiteral("zoom/red"),
                          [this](int porcentaje) {
                            factorZoom_ = porcentaje / 100.0;
                            Ajustar();
                          });
  auto* ampliar =
      new QAction(tr("Ampliar") + u'\t' +
                      QKeySequence(Qt::CTRL | Qt::Key_Plus).toString(QKeySequence::NativeText),
                  this);
  connect(ampliar, &QAction::triggered, zoom_, &ControlZoom::Acercar);
  auto* reducir =
      new QAction(tr("Reducir") + u'\t' +
                      QKeySequence(Qt::CTRL | Qt::Key_Minus).toString(QKeySequence::NativeText),
                  this);
  connect(reducir, &QAction::triggered, zoom_, &ControlZoom::Alejar);
  auto* ajustar =
      new QAction(tr("Ajustar a la vista") + u'\t' +
                      QKeySequence(Qt::CTRL | Qt::Key_0).toString(QKeySequence::NativeText),
                  this);
  connect(ajustar, &QAction::triggered, this, [this] { zoom_->FijarPorcentaje(100); });
  auto* separador = new QAction(this);
  separador->setSeparator(true);
  lienzo_->addActions({guardar_, separador, ampliar, reducir, ajustar});
  lienzo_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

VistaRed::~VistaRed() = default;

void VistaRed::MostrarRed(const Tablero* tablero, const Politicas* politicas) {
  tablero_ = tablero;
  politicas_ = politicas;
  if (tablero && politicas) {
    red_ = ConstruirRed(*tablero, *politicas);
  } else {
    red_ = Red{};
  }
  Dibujar();
}

void VistaRed::Dibujar() {
  escena_->clear();
  haloRaton_ = haloSeleccion_ = nullptr;
  nodos_.clear();
  arcos_.clear();
  etiquetas_.clear();
  enElegida_.assign(red_.Arcos.size(), 0);
  arcoRaton_ = arcoSeleccionado_ = kNinguno;
  nota_->setText(tr("Red demasiado grande (%1 arcos): solo se dibujan las políticas óptimas.")
                     .arg(red_.ArcosFactibles));
  nota_->setVisible(red_.Reducida);
  guardar_->setEnabled(!red_.Nodos.empty());
  lienzo_->viewport()->unsetCursor();
  if (red_.Nodos.empty()) {
    escena_->setSceneRect(QRectF());
    Ajustar();
    return;
  }

  const QFont fuenteEstado = Fuente(18, true);
  const QFont fuenteOptimo = Fuente(15);
  const QFont fuenteEtiqueta = Fuente(15);
  const QFontMetricsF medidaEstado(fuenteEstado), medidaOptimo(fuenteOptimo);

  // Node widths first: the widest sets the distance between columns.
  const size_t numNodos = red_.Nodos.size();
  std::vector<double> anchos(numNodos);
  std::vector<int> porColumna(static_cast<size_t>(red_.NumEtapas) + 2, 0);
  double anchoMaximo = kAltoNodo;
  for (size_t i = 0; i < numNodos; ++i) {
    const NodoRed& nodo = red_.Nodos[i];
    const double texto = std::max({medidaEstado.horizontalAdvance(QString::number(nodo.estado)),
                                   medidaOptimo.horizontalAdvance(QString::number(nodo.optimo)),
                                   medidaOptimo.horizontalAdvance(QStringLiteral("?"))});
    anchos[i] = std::max(kAltoNodo, texto + 2 * kRellenoNodo);
    anchoMaximo = std::max(anchoMaximo, anchos[i]);
    ++porColumna[static_cast<size_t>(nodo.columna)];
  }
  const double separacion = anchoMaximo + kHuecoColumnas;
  const int filasMaximas = *std::max_element(porColumna.begin(), porColumna.end());
  const double arriba = -(filasMaximas - 1) / 2.0 * kSeparacionFilas - kAltoNodo / 2;

  // Nodes: a stadium split across, the state above and the optimum below.
  std::vector<QPointF> centros(numNodos);
  nodos_.reserve(numNodos);
  for (size_t i = 0; i < numNodos; ++i) {
    const NodoRed& nodo = red_.Nodos[i];
    const double n = porColumna[static_cast<size_t>(nodo.columna)];
    centros[i] =
        QPointF((nodo.columna - 1) * separacion, (nodo.orden - (n - 1) / 2) * kSeparacionFilas);
    auto* figura =
        new FiguraNodo(i, QString::number(nodo.estado), anchos[i], fuenteEstado, fuenteOptimo);
    figura->setPos(centros[i]);
    escena_->addItem(figura);
    nodos_.push_back(figura);
  }

  // Headings over the columns.
  const QFont fuenteCabecera = Fuente(16, true);
  for (int c = 1; c <= red_.NumEtapas + 1; ++c) {
    auto* cabecera =
        new QGraphicsSimpleTextItem(c <= red_.NumEtapas ? tr("Etapa %1").arg(c) : tr("Final"));
    cabecera->setFont(fuenteCabecera);
    cabecera->setBrush(kColorContorno);
    const QRectF r = cabecera->boundingRect();
    cabecera->setPos((c - 1) * separacion - r.width() / 2, arriba - kAltoCabecera);
    Marcar(cabecera, kRolCabecera, static_cast<size_t>(c));
    escena_->addItem(cabecera);
  }

  // Arcs from node to node, each end on the outline facing the other.
  const size_t numArcos = red_.Arcos.size();
  arcos_.reserve(numArcos);
  etiquetas_.reserve(numArcos);
  for (size_t i = 0; i < numArcos; ++i) {
    const ArcoRed& arco = red_.Arcos[i];
    const QPointF desde = Borde(centros[arco.origen], anchos[arco.origen], centros[arco.destino]);
    const QPointF hasta = Borde(centros[arco.destino], anchos[arco.destino], centros[arco.origen]);
    auto* linea = new LineaArco(QLineF(desde, hasta));
    linea->setToolTip(tr("Etapa %1: de %2 a %3, x%1 = %4, contribución %5")
                          .arg(arco.etapa)
                          .arg(red_.Nodos[arco.origen].estado)
                          .arg(red_.Nodos[arco.destino].estado)
                          .arg(arco.decision)
                          .arg(arco.contribucion));
    Marcar(linea, kRolArco, i);
    escena_->addItem(linea);
    arcos_.push_back(linea);
    auto* etiqueta = new EtiquetaArco(QString::number(arco.contribucion));
    etiqueta->setFont(fuenteEtiqueta);
    etiqueta->setToolTip(linea->toolTip());
    Marcar(etiqueta, kRolEtiqueta, i);
    escena_->addItem(etiqueta);
    etiquetas_.push_back(etiqueta);
  }
  ColocarEtiquetas(centros, anchos);

  haloRaton_ = new HaloArco(kRolRaton, 110);
  haloSeleccion_ = new HaloArco(kRolSeleccion, 190);
  for (QGraphicsLineItem* halo : {haloRaton_, haloSeleccion_}) escena_->addItem(halo);

  Estilizar();

  const double derecha = red_.NumEtapas * separacion + anchoMaximo / 2;
  const double abajo = (filasMaximas - 1) / 2.0 * kSeparacionFilas + kAltoNodo / 2;
  escena_->setSceneRect(
      QRectF(QPointF(-anchoMaximo / 2, arriba - kAltoCabecera), QPointF(derecha, abajo))
          .adjusted(-kMargen, -kMargen, kMargen, kMargen));
  Ajustar();
  lienzo_->centerOn(escena_->sceneRect().center());
}

// Each label goes on its arc where it covers no node and no other label and,
// if it can, no other arc: the first free place of a few fractions along the
// arc, tried in order, policies first, then optimal arcs, then the rest.
// Where every place is taken, the one overlapping least.
void VistaRed::ColocarEtiquetas(const std::vector<QPointF>& centros,
                                const std::vector<double>& anchos) {
  static constexpr std::array<double, 9> kFracciones = {0.5,  0.35, 0.65, 0.27, 0.73,
                                                        0.42, 0.58, 0.2,  0.8};
  // Arcs crossing a label cost less than labels overlapping, and are not
  // looked at between columns so full that every place crosses some.
  static constexpr size_t kMaximoArcosCruce = 150;
  const size_t numArcos = red_.Arcos.size();
  std::vector<size_t> orden(numArcos);
  for (size_t i = 0; i < numArcos; ++i) orden[i] = i;
  auto prioridad = [this](size_t i) {
    const ArcoRed& a = red_.Arcos[i];
    return a.enPolitica ? 0 : a.optimo ? 1 : 2;
  };
  std::stable_sort(orden.begin(), orden.end(),
                   [&](size_t a, size_t b) { return prioridad(a) < prioridad(b); });

  // Labels and arcs only meet between the same two columns.
  std::vector<std::vector<size_t>> arcosHueco(static_cast<size_t>(red_.NumEtapas) + 1);
  for (size_t i = 0; i < numArcos; ++i) {
    arcosHueco[static_cast<size_t>(red_.Arcos[i].etapa)].push_back(i);
  }
  std::vector<std::vector<QRectF>> colocadas(arcosHueco.size());
  std::vector<QLineF> lineas(numArcos);
  for (size_t i = 0; i < numArcos; ++i) lineas[i] = arcos_[i]->line();

  for (size_t i : orden) {
    const size_t hueco = static_cast<size_t>(red_.Arcos[i].etapa);
    const QLineF& linea = lineas[i];
    const QSizeF tamano = etiquetas_[i]->boundingRect().size();
    const bool mirarArcos = arcosHueco[hueco].size() <= kMaximoArcosCruce;
    double mejorCoste = std::numeric_limits<double>::infinity();
    QRectF mejor;
    for (double t : kFracciones) {
      const QPointF centro = linea.pointAt(t);
      const QRectF r(centro - QPointF(tamano.width() / 2, tamano.height() / 2), tamano);
      double coste = 0;
      for (const QRectF& otra : colocadas[hueco]) coste += Solape(r, otra);
      for (size_t nodo : {red_.Arcos[i].origen, red_.Arcos[i].destino}) {
        coste += Solape(r, QRectF(centros[nodo] - QPointF(anchos[nodo] / 2, kAltoNodo / 2),
                                  QSizeF(anchos[nodo], kAltoNodo)));
      }
      if (coste > 0) coste += 1e6;  // any overlap is worse than any crossing
      if (mirarArcos && coste < mejorCoste) {
        for (size_t j : arcosHueco[hueco]) {
          if (j != i && Cruza(lineas[j].p1(), lineas[j].p2(), r)) coste += 1;
        }
      }
      if (coste < mejorCoste) {
        mejorCoste = coste;
        mejor = r;
        if (coste == 0) break;
      }
    }
    colocadas[hueco].push_back(mejor);
    etiquetas_[i]->setPos(mejor.topLeft() + QPointF(kRellenoEtiqueta, kRellenoEtiqueta));
  }
}

void VistaRed::Estilizar() {
  // The nodes of the chosen policy are the ends of its arcs.
  std::vector<char> nodoElegido(red_.Nodos.size(), 0);
  for (size_t i = 0; i < red_.Arcos.size(); ++i) {
    if (enElegida_[i]) {
      nodoElegido[red_.Arcos[i].origen] = 1;
      nodoElegido[red_.Arcos[i].destino] = 1;
    }
  }
  for (size_t i = 0; i < nodos_.size(); ++i) {
    const NodoRed& nodo = red_.Nodos[i];
    const bool esFinal = nodo.columna > red_.NumEtapas;
    const bool calculado = esFinal || pasos_.Calculada(nodo.columna);
    QString optimo;
    if (!calculado) {
      optimo = QStringLiteral("?");
    } else if (esFinal || nodo.conOptimo) {
      optimo = QString::number(nodo.optimo);
    } else {
      optimo = QStringLiteral("\u2014");  // no feasible decision
    }
    nodos_[i]->FijarOptimo(optimo, calculado ? QColor(Qt::black) : kColorTextoPendiente);

    QPen contorno(kColorContorno, 1.5);
    if (pasos_.Politicas && nodoElegido[i]) {
      contorno = QPen(kColorElegida, 4);
    } else if (pasos_.Politicas && nodo.enPolitica) {
      contorno = QPen(kColorPolitica, 3.5);
    }
    nodos_[i]->setPen(contorno);
    nodos_[i]->setToolTip(esFinal ? tr("Estado final %1").arg(nodo.estado)
                                  : tr("Etapa %1, estado %2: f*%1(%2) = %3")
                                        .arg(nodo.columna)
                                        .arg(nodo.estado)
                                        .arg(optimo));
  }
  for (size_t i = 0; i < arcos_.size(); ++i) EstilizarArco(i);
  Resaltar(arcoRaton_, haloRaton_);
  Resaltar(arcoSeleccionado_, haloSeleccion_);
}

void VistaRed::EstilizarArco(size_t i) {
  const ArcoRed& arco = red_.Arcos[i];
  QPen pluma;
  double z = kZArco;
  const bool calculado = pasos_.Calculada(arco.etapa);
  if (!calculado) {
    pluma = QPen(kColorPendiente, 1.2, Qt::DashLine);
  } else if (pasos_.Politicas && enElegida_[i]) {
    pluma = QPen(kColorElegida, 6);
    z = kZElegida;
  } else if (pasos_.Politicas && arco.enPolitica) {
    pluma = QPen(kColorPolitica, 5);
    z = kZPolitica;
  } else if (arco.optimo) {
    pluma = QPen(kColorOptimo, 3);
    z = kZOptimo;
  } else {
    pluma = QPen(kColorArco, 1.5);
  }
  pluma.setCapStyle(Qt::FlatCap);
  const int indice = static_cast<int>(i);
  const bool resaltado = indice == arcoRaton_ || indice == arcoSeleccionado_;
  arcos_[i]->setPen(pluma);
  arcos_[i]->setZValue(resaltado ? kZResaltado : z);
  etiquetas_[i]->FijarEstilo(pluma.color(), calculado ? QColor(Qt::black) : kColorTextoPendiente,
                             resaltado);
  etiquetas_[i]->setZValue(resaltado ? kZEtiquetaResaltada : kZEtiqueta);
}

void VistaRed::Resaltar(int arco, QGraphicsLineItem* halo) {
  if (!halo) return;
  if (arco == kNinguno) {
    halo->hide();
    return;
  }
  halo->setLine(arcos_[static_cast<size_t>(arco)]->line());
  halo->show();
}

Paso VistaRed::EntradaDe(size_t arco) const {
  const ArcoRed& a = red_.Arcos[arco];
  return {a.etapa, a.fila, a.columna};
}

void VistaRed::PasarRaton(int arco) {
  if (arco == arcoRaton_ || arcos_.empty()) return;
  const int antes = arcoRaton_;
  arcoRaton_ = arco;
  if (antes != kNinguno) EstilizarArco(static_cast<size_t>(antes));
  Resaltar(arco, haloRaton_);
  if (arco == kNinguno) {
    lienzo_->viewport()->unsetCursor();
    return;
  }
  EstilizarArco(static_cast<size_t>(arco));
  lienzo_->viewport()->setCursor(Qt::PointingHandCursor);
  emit EntradaSeleccionada(EntradaDe(static_cast<size_t>(arco)));
}

void VistaRed::Pulsar(int arco) {
  if (arcos_.empty()) return;
  const int antes = arcoSeleccionado_;
  arcoSeleccionado_ = arco;
  if (antes != kNinguno) EstilizarArco(static_cast<size_t>(antes));
  Resaltar(arco, haloSeleccion_);
  if (arco == kNinguno) return;
  EstilizarArco(static_cast<size_t>(arco));
  emit EntradaSeleccionada(EntradaDe(static_cast<size_t>(arco)));
}

void VistaRed::SeleccionarEntrada(const Paso& entrada) {
  int elegido = kNinguno;
  for (size_t i = 0; i < red_.Arcos.size(); ++i) {
    if (EntradaDe(i) == entrada) {
      elegido = static_cast<int>(i);
      break;
    }
  }
  const int antes = arcoSeleccionado_;
  arcoSeleccionado_ = elegido;
  if (antes != kNinguno) EstilizarArco(static_cast<size_t>(antes));
  Resaltar(elegido, haloSeleccion_);
  if (elegido == kNinguno) return;
  EstilizarArco(static_cast<size_t>(elegido));
  lienzo_->centerOn(arcos_[static_cast<size_t>(elegido)]->line().center());
}

void VistaRed::SeleccionarPolitica(int politica) {
  std::fill(enElegida_.begin(), enElegida_.end(), 0);
  if (politica >= 0 && tablero_ && politicas_ &&
      static_cast<size_t>(politica) < politicas_->Num() && politicas_->Corresponde(*tablero_)) {
    for (const Paso& paso : politicas_->Camino(*tablero_, static_cast<size_t>(politica))) {
      for (size_t i = 0; i < red_.Arcos.size(); ++i) {
        if (EntradaDe(i) == paso) {
          enElegida_[i] = 1;
          break;
        }
      }
    }
  }
  Estilizar();
}

void VistaRed::FijarPasos(EstadoPasos pasos) {
  if (pasos == pasos_) return;
  pasos_ = pasos;
  Estilizar();
}

double VistaRed::EscalaAjustada() const {
  const QRectF escena = escena_->sceneRect();
  if (escena.isEmpty()) return 1;
  const QSize vista = lienzo_->maximumViewportSize();
  const double escala = std::min(vista.width() / escena.width(), vista.height() / escena.height());
  return std::clamp(escala, kAjusteMinimo, kAjusteMaximo);
}

void VistaRed::Ajustar() {
  const double escala = EscalaAjustada() * factorZoom_;
  lienzo_->setTransform(QTransform::fromScale(escala, escala));
}

double VistaRed::Zoom() const { return zoom_->Porcentaje() / 100.0; }

void VistaRed::FijarZoom(double factor) {
  zoom_->FijarPorcentaje(static_cast<int>(std::lround(factor * 100)));
}

}  // namespace kavro
