/*
 * Draws a decision network as a Qt graphics scene, nodes in columns joined by labelled arcs, and
 * keeps its highlighting in step with the mouse, the selected entry, the chosen policy and the
 * steps computed so far. Dibujar rebuilds all the items from the network that MostrarRed stores,
 * while Estilizar recolours the existing ones when just the policy or the steps change. The arc
 * lines, their labels and the policy marks share the index of red_->Arcos, so one number finds an
 * arc in all of them. Hovering and clicking emit EntradaSeleccionada, whereas a selection made
 * from outside emits nothing.
 */
#include "ui/vista_red.h"

#include <QAction>
#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/geometria_red.h"
#include "red_arco.h"
#include "red_estilo.h"
#include "red_etiqueta.h"
#include "red_halo.h"
#include "red_leyenda.h"
#include "red_lienzo.h"
#include "red_nodo.h"
#include "ui/modelo_tablas.h"
#include "ui/zoom.h"

namespace kavro {
namespace {

// The fitted scale stays readable: a larger drawing scrolls instead.
constexpr double kAjusteMinimo = static_cast<double>(VistaRed::kPixelesEtiquetaLegibles) /
                                 FuenteTextoRed(TextoRed::kEtiqueta).pixeles;
// Keeps a small network from being blown up to fill a large view.
constexpr double kAjusteMaximo = 1.6;

// The window measures the network's texts with its own fonts, as its items
// will draw them: a node's texts by their advance, a label by the size of its
// item (made before the layout, told with Conocer), any other text by a
// scratch item of the same kind.
class MedidaVentana {
 public:
  // State and optimum texts are measured afresh on each call; labels and headings are remembered
  // by their text, so a repeated one costs a lookup.
  TamanoTexto operator()(TextoRed tipo, std::string_view texto) {
    if (tipo == TextoRed::kEstado || tipo == TextoRed::kOptimo) {
      const QFontMetricsF& m = tipo == TextoRed::kEstado ? estado_ : optimo_;
      return {m.horizontalAdvance(QString::fromUtf8(texto.data(), std::ssize(texto))), m.height()};
    }
    auto& vistos = tipo == TextoRed::kEtiqueta ? etiquetas_ : cabeceras_;
    // Labels and headings have separate maps because the same text measures differently in another
    // font. The new entry starts empty and is filled just below, once.
    auto [sitio, nuevo] = vistos.try_emplace(std::string(texto));
    if (nuevo) {
      if (!muestra_) muestra_ = std::make_unique<QGraphicsSimpleTextItem>();
      muestra_->setFont(Fuente(tipo));
      muestra_->setText(QString::fromUtf8(texto.data(), std::ssize(texto)));
      const QSizeF t = muestra_->boundingRect().size();
      sitio->second = {t.width(), t.height()};
    }
    return sitio->second;
  }

  void Conocer(const QGraphicsSimpleTextItem& etiqueta, std::string texto) {
    // The qualified call skips any override of boundingRect, so this is the bare text's size,
    // measured the same way as the scratch item's.
    const QSizeF t = etiqueta.QGraphicsSimpleTextItem::boundingRect().size();
    etiquetas_.try_emplace(std::move(texto), TamanoTexto{t.width(), t.height()});
  }

 private:
  QFontMetricsF estado_{Fuente(TextoRed::kEstado)};
  QFontMetricsF optimo_{Fuente(TextoRed::kOptimo)};
  std::unordered_map<std::string, TamanoTexto> etiquetas_, cabeceras_;
  std::unique_ptr<QGraphicsSimpleTextItem> muestra_;
};

QPointF Punto(PuntoRed p) { return {p.x, p.y}; }

}  // namespace

namespace {
// Stands in when there is nothing to show, so red_ is never null and the methods read it without
// checking.
const Red kRedVacia;  // the network of no solve
}  // namespace

VistaRed::VistaRed(QWidget* padre) : QWidget(padre), red_(&kRedVacia) {
  // Scene, canvas and the other widgets are children of this one, and Qt deletes them with it.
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
  leyenda_ = new Leyenda(this);
  leyenda_->hide();
  capas->addWidget(leyenda_);

  guardar_ = new QAction(tr("Guardar dibujo..."), this);
  guardar_->setObjectName(QStringLiteral("GuardarDibujo"));
  guardar_->setEnabled(false);
  connect(guardar_, &QAction::triggered, this, &VistaRed::PedirFicheroDibujo);
  zoom_ = new ControlZoom(lienzo_, lienzo_->viewport(), QStringLiteral("zoom/red"),
                          [this](int porcentaje) {
                            // The percentage is relative to the fitted scale, not to the drawing's
                            // own size: 150 gives a factor of 1.5 over the fit.
                            factorZoom_ = porcentaje / 100.0;
                            // Cleared before Ajustar, which would otherwise send the view back to
                            // the start on each zoom.
                            alInicio_ = false;
                            Ajustar();
                          });
  // Once the user scrolls, the drawing stays where they put it.
  for (QScrollBar* barra : {lienzo_->horizontalScrollBar(), lienzo_->verticalScrollBar()}) {
    // actionTriggered comes from user actions and not from setValue, so the scrolling done by
    // Ajustar does not clear the flag.
    connect(barra, &QAbstractSlider::actionTriggered, this, [this] { alInicio_ = false; });
  }
  // The text after the tab shows in the menu's shortcut column; it registers no shortcut on the
  // action.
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
  // 100 percent is a factor of 1, the fitted scale itself.
  connect(ajustar, &QAction::triggered, this, [this] { zoom_->FijarPorcentaje(100); });
  auto* separador = new QAction(this);
  separador->setSeparator(true);
  lienzo_->addActions({guardar_, separador, ampliar, reducir, ajustar});
  lienzo_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

VistaRed::~VistaRed() = default;

// Takes all three or none: one null pointer shows the empty network. The pointers are kept without
// copying, so the objects must outlive their use here, until the next call replaces them.
void VistaRed::MostrarRed(const Tablero* tablero, const Politicas* politicas, const Red* red) {
  const bool hay = tablero && politicas && red;
  tablero_ = hay ? tablero : nullptr;
  politicas_ = hay ? politicas : nullptr;
  red_ = hay ? red : &kRedVacia;
  Dibujar();
}

void VistaRed::Dibujar() {
  // This deletes every item in the scene, so the pointers held here dangle until the lines below
  // reset them.
  escena_->clear();
  haloRaton_ = haloSeleccion_ = nullptr;
  nodos_.clear();
  arcos_.clear();
  etiquetas_.clear();
  // A redraw forgets the chosen policy, the hovered arc and the selected one, since their indices
  // belong to the previous network. The steps in pasos_ survive it.
  enElegida_.assign(red_->Arcos.size(), 0);
  arcoRaton_ = arcoSeleccionado_ = kNinguno;
  nota_->setText(tr("Red demasiado grande (%1 arcos): solo se dibujan las políticas óptimas.")
                     .arg(red_->ArcosFactibles));
  nota_->setVisible(red_->Reducida);
  guardar_->setEnabled(!red_->Nodos.empty());
  leyenda_->setVisible(!red_->Nodos.empty());
  lienzo_->viewport()->unsetCursor();
  if (red_->Nodos.empty()) {
    escena_->setSceneRect(QRectF());
    Ajustar();
    return;
  }

  leyenda_->FijarSinSalida(red_->ConSinSalida());

  // Where everything goes is the network's geometry, the HTML export's too.
  // The labels' items come first: they measure their texts for it.
  const QFont fuenteEtiqueta = Fuente(TextoRed::kEtiqueta);
  const size_t numArcos = red_->Arcos.size();
  MedidaVentana medida;
  etiquetas_.reserve(numArcos);
  for (const ArcoRed& arco : red_->Arcos) {
    // The label joins the scene further down, with its arc; until then etiquetas_ holds the only
    // pointer to it.
    auto* etiqueta = new EtiquetaArco(QString::number(arco.contribucion));
    etiqueta->setFont(fuenteEtiqueta);
    medida.Conocer(*etiqueta, std::to_string(arco.contribucion));
    etiquetas_.push_back(etiqueta);
  }
  const GeometriaRed geometria = CalcularGeometriaRed(
      *red_, [&medida](TextoRed tipo, std::string_view texto) { return medida(tipo, texto); });
  const QFont fuenteEstado = Fuente(TextoRed::kEstado);
  const QFont fuenteOptimo = Fuente(TextoRed::kOptimo);

  // Nodes: a stadium split across, the state above and the optimum below.
  const size_t numNodos = red_->Nodos.size();
  nodos_.reserve(numNodos);
  for (size_t i = 0; i < numNodos; ++i) {
    const NodoRed& nodo = red_->Nodos[i];
    auto* figura = new FiguraNodo(i, QString::number(nodo.estado), geometria.nodos[i].ancho,
                                  fuenteEstado, fuenteOptimo);
    figura->setPos(Punto(geometria.nodos[i].centro));
    escena_->addItem(figura);
    nodos_.push_back(figura);
  }

  // Headings over the columns.
  const QFont fuenteCabecera = Fuente(TextoRed::kCabecera);
  // Columns count from 1, with one more than the stages for the final states: 3 stages give
  // headings 1 to 4, the fourth being the final one, read from cabeceras[3].
  for (int c = 1; c <= red_->NumEtapas + 1; ++c) {
    auto* cabecera =
        new QGraphicsSimpleTextItem(c <= red_->NumEtapas ? tr("Etapa %1").arg(c) : tr("Final"));
    cabecera->setFont(fuenteCabecera);
    cabecera->setBrush(kColorContorno);
    const QRectF r = cabecera->boundingRect();
    const PuntoRed ancla = geometria.cabeceras[static_cast<size_t>(c - 1)].ancla;
    // The anchor is the middle of the heading's top edge: at x 100, a heading 40 wide starts at
    // 80.
    cabecera->setPos(ancla.x - r.width() / 2, ancla.y);
    Marcar(cabecera, kRolCabecera, static_cast<size_t>(c));
    escena_->addItem(cabecera);
  }

  // Arcs from node to node, each labelled where the geometry placed it.
  arcos_.reserve(numArcos);
  for (size_t i = 0; i < numArcos; ++i) {
    const ArcoRed& arco = red_->Arcos[i];
    const GeometriaArco& g = geometria.arcos[i];
    auto* linea = new LineaArco(QLineF(Punto(g.desde), Punto(g.hasta)));
    // The fourth argument fills both places marked %4, so six arguments cover seven gaps.
    linea->setToolTip(tr("Etapa %1: de %2 a %3, x%4 = %5, c%4 = %6")
                          .arg(arco.etapa)
                          .arg(red_->Nodos[arco.origen].estado)
                          .arg(red_->Nodos[arco.destino].estado)
                          .arg(Subindice(arco.etapa))
                          .arg(arco.decision)
                          .arg(arco.contribucion));
    // Estilizar leaves arc tooltips alone, so this text must be complete here. The label copies it
    // below.
    if (arco.sinSalida) linea->setToolTip(linea->toolTip() + tr(", hacia un estado sin salida"));
    Marcar(linea, kRolArco, i);
    escena_->addItem(linea);
    arcos_.push_back(linea);
    EtiquetaArco* etiqueta = etiquetas_[i];
    etiqueta->setToolTip(linea->toolTip());
    // Shifted right and down by the padding, so the text leaves that margin from the corner the
    // geometry gives.
    etiqueta->setPos(g.etiqueta.x + kRellenoEtiqueta, g.etiqueta.y + kRellenoEtiqueta);
    Marcar(etiqueta, kRolEtiqueta, i);
    escena_->addItem(etiqueta);
  }

  // One halo for the mouse and one for the selection are reused for whichever arc needs them. They
  // must exist before Estilizar, which hides them while no arc is marked.
  haloRaton_ = new HaloArco(kRolRaton, 110);
  haloSeleccion_ = new HaloArco(kRolSeleccion, 190);
  for (QGraphicsLineItem* halo : {haloRaton_, haloSeleccion_}) escena_->addItem(halo);

  Estilizar();

  const RectRed& marco = geometria.marco;
  // Set before Ajustar, which derives the scale from this rectangle.
  escena_->setSceneRect(QRectF(marco.x, marco.y, marco.ancho, marco.alto));
  // A new network opens at its start even if the user had scrolled the previous one.
  alInicio_ = true;
  Ajustar();
}

// Recomputes every node and arc style from pasos_, enElegida_ and the two highlighted arcs. It
// creates no items, so the item lists must already match red_.
void VistaRed::Estilizar() {
  // The nodes of the chosen policy are the ends of its arcs.
  std::vector<char> nodoElegido(red_->Nodos.size(), 0);
  for (size_t i = 0; i < red_->Arcos.size(); ++i) {
    if (enElegida_[i]) {
      nodoElegido[red_->Arcos[i].origen] = 1;
      nodoElegido[red_->Arcos[i].destino] = 1;
    }
  }
  for (size_t i = 0; i < nodos_.size(); ++i) {
    const NodoRed& nodo = red_->Nodos[i];
    // With 3 stages, column 4 holds the final states, which wait for no stage and so count as
    // computed from the beginning.
    const bool esFinal = nodo.columna > red_->NumEtapas;
    const bool calculado = esFinal || pasos_.Calculada(nodo.columna);
    const QString optimo =
        calculado ? QString::fromStdString(TextoOptimoRed(*red_, nodo)) : QStringLiteral("?");
    nodos_[i]->FijarOptimo(optimo, ColorQt(calculado ? kColorRedTexto : kColorRedTextoPendiente));
    const TrazoRed trazo =
        TrazoNodoRed(RolNodoRed(nodo, pasos_.Politicas, nodoElegido[i] != 0, calculado));
    nodos_[i]->setPen(PlumaQt(trazo));
    QString ayuda = esFinal ? tr("Estado final %1").arg(nodo.estado)
                            : tr("Etapa %1, estado e%2 = %3: f*%2(%3) = %4")
                                  .arg(nodo.columna)
                                  .arg(Subindice(nodo.columna))
                                  .arg(nodo.estado)
                                  .arg(optimo);
    // Held back until the stage is computed, so the tooltip does not reveal the result while the
    // optimum still reads "?".
    if (calculado && nodo.sinSalida) ayuda += tr(": sin salida, ninguna decisión es factible");
    nodos_[i]->setToolTip(ayuda);
  }
  for (size_t i = 0; i < arcos_.size(); ++i) EstilizarArco(i);
  Resaltar(arcoRaton_, haloRaton_);
  Resaltar(arcoSeleccionado_, haloSeleccion_);
}

// Reads arcoRaton_ and arcoSeleccionado_, so callers update those first; an arc restyled too early
// would keep its old highlight.
void VistaRed::EstilizarArco(size_t i) {
  const ArcoRed& arco = red_->Arcos[i];
  const bool calculado = pasos_.Calculada(arco.etapa);
  const TrazoRed trazo =
      TrazoArcoRed(RolArcoRed(arco, calculado, pasos_.Politicas, enElegida_[i] != 0));
  const QPen pluma = PlumaQt(trazo);
  const double z = trazo.capa;
  const int indice = static_cast<int>(i);
  const bool resaltado = indice == arcoRaton_ || indice == arcoSeleccionado_;
  arcos_[i]->setPen(pluma);
  // A highlighted arc rises above its neighbours and drops back to its style's own layer
  // afterwards.
  arcos_[i]->setZValue(resaltado ? kZResaltado : z);
  etiquetas_[i]->FijarEstilo(
      pluma.color(), ColorQt(calculado ? kColorRedTexto : kColorRedTextoPendiente), resaltado);
  etiquetas_[i]->setZValue(resaltado ? kZEtiquetaResaltada : kZEtiqueta);
}

void VistaRed::Resaltar(int arco, QGraphicsLineItem* halo) {
  // The halos are null while the network has no nodes.
  if (!halo) return;
  if (arco == kNinguno) {
    halo->hide();
    return;
  }
  // Lines and halos both keep position zero in the scene, so the arc's coordinates can be copied
  // as they are.
  halo->setLine(arcos_[static_cast<size_t>(arco)]->line());
  halo->show();
}

// An arc is identified by its stage, row and column; this is how table entries and policy steps
// are matched to arcs.
Paso VistaRed::EntradaDe(size_t arco) const {
  const ArcoRed& a = red_->Arcos[arco];
  return {a.etapa, a.fila, a.columna};
}

void VistaRed::PasarRaton(int arco) {
  // Moving along the same arc does nothing, so the entry is announced once per arrival.
  if (arco == arcoRaton_ || arcos_.empty()) return;
  const int antes = arcoRaton_;
  arcoRaton_ = arco;
  // The previous arc is restyled after the index changes; it stays highlighted if it is also the
  // selected one.
  if (antes != kNinguno) EstilizarArco(static_cast<size_t>(antes));
  Resaltar(arco, haloRaton_);
  // Leaving an arc restores the cursor and emits nothing.
  if (arco == kNinguno) {
    lienzo_->viewport()->unsetCursor();
    return;
  }
  EstilizarArco(static_cast<size_t>(arco));
  lienzo_->viewport()->setCursor(Qt::PointingHandCursor);
  emit EntradaSeleccionada(EntradaDe(static_cast<size_t>(arco)));
}

// Unlike hovering, clicking the same arc again announces its entry again. kNinguno clears the
// selection without a signal.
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

// Selects from outside without emitting, so a listener that answers EntradaSeleccionada by calling
// this starts no loop. An entry with no drawn arc, as can happen in a reduced network, clears the
// selection.
void VistaRed::SeleccionarEntrada(const Paso& entrada) {
  int elegido = kNinguno;
  for (size_t i = 0; i < red_->Arcos.size(); ++i) {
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
  // The view now rests on this arc, so a later Ajustar must not return it to the start.
  alInicio_ = false;
  lienzo_->centerOn(arcos_[static_cast<size_t>(elegido)]->line().center());
}

// Marks the arcs along one policy's path. A negative or too large index, or policies that do not
// correspond to the board, leaves no arc marked.
void VistaRed::SeleccionarPolitica(int politica) {
  std::fill(enElegida_.begin(), enElegida_.end(), 0);
  if (politica >= 0 && tablero_ && politicas_ &&
      static_cast<size_t>(politica) < politicas_->Num() && politicas_->Corresponde(*tablero_)) {
    for (const Paso& paso : politicas_->Camino(*tablero_, static_cast<size_t>(politica))) {
      for (size_t i = 0; i < red_->Arcos.size(); ++i) {
        // Each step marks its first matching arc, and a step without a drawn arc is passed over.
        if (EntradaDe(i) == paso) {
          enElegida_[i] = 1;
          break;
        }
      }
    }
  }
  // Runs even when nothing was marked, to wipe the previous policy's colours.
  Estilizar();
}

void VistaRed::FijarPasos(EstadoPasos pasos) {
  // Unchanged steps skip the restyling of the whole network.
  if (pasos == pasos_) return;
  pasos_ = pasos;
  Estilizar();
}

double VistaRed::EscalaAjustada() const {
  const QRectF escena = escena_->sceneRect();
  // Avoids dividing by a zero width or height.
  if (escena.isEmpty()) return 1;
  // This is the size without scroll bars, so the scale does not change as they appear or vanish.
  const QSize vista = lienzo_->maximumViewportSize();
  // The tighter direction decides: a 400 by 200 scene in an 800 by 600 view gives min(2, 3) = 2,
  // which the clamp lowers to 1.6.
  const double escala = std::min(vista.width() / escena.width(), vista.height() / escena.height());
  return std::clamp(escala, kAjusteMinimo, kAjusteMaximo);
}

void VistaRed::Ajustar() {
  // The user's zoom applies after the clamp and may pass its limits: 1.6 at a factor of 2 gives
  // 3.2.
  const double escala = EscalaAjustada() * factorZoom_;
  lienzo_->setTransform(QTransform::fromScale(escala, escala));
  if (!alInicio_) return;
  // A drawing wider than the view opens at its start: stage 1 at the left,
  // the columns' middle across.
  lienzo_->centerOn(escena_->sceneRect().center());
  QScrollBar* barra = lienzo_->horizontalScrollBar();
  // centerOn moved both directions; this takes back the horizontal one and keeps the vertical
  // centring.
  barra->setValue(barra->minimum());
}

QWidget* VistaRed::ClaveColores() const { return leyenda_; }

double VistaRed::Zoom() const { return zoom_->Porcentaje() / 100.0; }

void VistaRed::FijarZoom(double factor) {
  // Rounds because a product can fall just short: 1.15 * 100 is slightly under 115, and truncating
  // would give 114.
  zoom_->FijarPorcentaje(static_cast<int>(std::lround(factor * 100)));
}

}  // namespace kavro
