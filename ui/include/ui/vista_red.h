// The "Red" view of a solved page: the stage network drawn as columns, stage 1
// on the left and the final states on the right.
//
// Every node is a state, showing its value above and its optimum f* below;
// every arc a feasible decision, labelled with its contribution. Optimal
// decisions are drawn dark and thick, the others thin and light; the optimal
// policies from the start are blue and thicker still, their nodes outlined in
// blue, and one chosen policy orange. A dead end (a state without a feasible
// decision) is outlined dotted in vermillion, and so are the arcs into it,
// labelled with their contribution all the same. Hovering over an arc or its label
// highlights it (a purple halo) and tells which tableau entry it is; a click
// keeps the highlight. Step by step, the stages not yet computed show "?" instead of
// their optima and faint arcs, and the policies appear only once traced.
//
// The network is laid out by ConstruirRed (engine/red.h); above its bound it
// holds only the policies, and the view says so above the drawing. Where
// each node, arc, label and heading goes, and the colours, are the network's
// geometry (engine/geometria_red.h), measured with the view's fonts: the HTML
// export draws the same picture. The
// drawing zooms as every view does (ControlZoom: Ctrl+wheel, Ctrl+plus or
// Ctrl+=, Ctrl+minus, Ctrl+0; remembered as "zoom/red"), 100 % being the
// drawing fitted in the view, but never so small that the arcs' labels are
// under kPixelesEtiquetaLegibles on screen: a larger drawing scrolls. Under
// the drawing a key (Leyenda) says what each colour and line stands for. A
// drawing wider than the view opens with stage 1 in sight. The
// drawing can be saved as SVG or PNG from its context menu, without the
// highlight of the arc under the pointer.
//
// Cost: a few plain graphics items per node and two per arc (no shadows, no
// caches), at most about kMaximoArcosRed arcs; each label is placed against
// the labels and arcs between the same two columns. The 20-city layered
// stagecoach is laid out, drawn and first painted in a few milliseconds, a
// network just under the bound in about fifteen. Hovering repaints only the
// arcs whose style changes.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/politicas.h"
#include "engine/red.h"
#include "engine/tablero.h"
#include "ui/pasos.h"

class QAction;
class QGraphicsLineItem;
class QGraphicsScene;
class QLabel;
class QPainter;

namespace kavro {

class ControlZoom;

class VistaRed : public QWidget {
  Q_OBJECT
 public:
  explicit VistaRed(QWidget* padre = nullptr);
  ~VistaRed() override;

  // Draws the network of a solve, built by the page that holds it
  // (RedDeLaSolucion), or an empty view when any is nullptr. The tableau, the
  // policies and the network must stay as they are until the next call:
  // SeleccionarPolitica follows a policy through them.
  void MostrarRed(const Tablero* tablero, const Politicas* politicas, const Red* red);
  void FijarPasos(EstadoPasos pasos);
  // Highlights the arc of a tableau entry and brings it into view; an entry
  // without an arc clears the highlight. Emits nothing.
  void SeleccionarEntrada(const Paso& entrada);
  // Marks the path of one listed policy (-1: none).
  void SeleccionarPolitica(int politica);

  // Zoom 1 fits the drawing in the view; the steps and the bounds are
  // ControlZoom's, and the zoom is shared with the other pages' networks.
  double Zoom() const;
  void FijarZoom(double factor);

  // Where a drawing's bytes are written: by default the program's save
  // routine; the window sends them through its workspace, as every save.
  // Throws ErrorKavro when the write fails.
  using Escritura = std::function<void(const std::string& fichero, std::string_view bytes)>;
  void FijarEscritura(Escritura escritura) { escritura_ = std::move(escritura); }

  // Writes the drawing as SVG or PNG, by the file's ending; false (and
  // nothing written) on another ending, an empty network or a failed write.
  bool GuardarDibujo(const QString& fichero);
  // Why the latest GuardarDibujo failed.
  QString ErrorGuardar() const { return errorGuardar_; }
  // The drawing as it is saved (without the pointer's marks), fitted into
  // `area` above its key: the entries the drawing shows, each a sample and
  // its text in the window's language. What "Imprimir" puts on a sheet.
  void Imprimir(QPainter& pintor, const QRectF& area);

  const Red& RedMostrada() const { return *red_; }
  // The key under the drawing ("LeyendaRed"), shown with a network.
  QWidget* ClaveColores() const;

  // The smallest on-screen size of an arc's label when the drawing is
  // fitted: the stage tables' text, sized to be read from the back of a room.
  static constexpr int kPixelesEtiquetaLegibles = 14;

  // What an item of the scene stands for: data(kClaveRol) is its Rol,
  // data(kClaveIndice) the index of its node or arc in RedMostrada() (of its
  // column, for a heading). A node's texts are its own children.
  enum Rol {
    kRolNinguno = 0,
    kRolNodo,       // the outline (a QGraphicsPathItem) and its two texts
    kRolArco,       // a QGraphicsLineItem
    kRolEtiqueta,   // the contribution, a QGraphicsSimpleTextItem
    kRolCabecera,   // "Etapa n", "Final"
    kRolRaton,      // the halo of the arc under the mouse
    kRolSeleccion,  // the halo of the selected arc
  };
  static constexpr int kClaveRol = 0;
  static constexpr int kClaveIndice = 1;

 signals:
  // The user hovered over or clicked an arc.
  void EntradaSeleccionada(kavro::Paso entrada);

 private:
  // The canvas and the items of the drawing (ui/src/red_*.h).
  class Lienzo;
  class FiguraNodo;
  class LineaArco;
  class EtiquetaArco;
  class HaloArco;
  class Leyenda;

  static constexpr int kNinguno = -1;

  void Dibujar();
  void Estilizar();
  void EstilizarArco(size_t i);
  void Resaltar(int arco, QGraphicsLineItem* halo);
  void Ajustar();
  double EscalaAjustada() const;
  void PasarRaton(int arco);
  void Pulsar(int arco);
  double AltoNota() const;
  void Pintar(QPainter& pintor, const QRectF& destino);
  void PedirFicheroDibujo();
  Paso EntradaDe(size_t arco) const;

  Lienzo* lienzo_;
  QGraphicsScene* escena_;
  QLabel* nota_;
  Leyenda* leyenda_;
  QAction* guardar_;

  const Tablero* tablero_ = nullptr;
  const Politicas* politicas_ = nullptr;
  const Red* red_;  // never null: an empty network when no solve is shown
  EstadoPasos pasos_;
  ControlZoom* zoom_;
  double factorZoom_ = 1;  // the zoom's percentage over 100
  // The drawing is shown from its start (stage 1 at the left) whenever the
  // view is fitted, until the user scrolls, drags or zooms it.
  bool alInicio_ = false;

  // The items of the drawing, indexed as the network's nodes and arcs.
  std::vector<FiguraNodo*> nodos_;
  std::vector<QGraphicsLineItem*> arcos_;
  std::vector<EtiquetaArco*> etiquetas_;
  std::vector<char> enElegida_;  // per arc: on the chosen policy
  QGraphicsLineItem* haloRaton_ = nullptr;
  QGraphicsLineItem* haloSeleccion_ = nullptr;
  int arcoRaton_ = kNinguno;
  int arcoSeleccionado_ = kNinguno;
  QString errorGuardar_;
  Escritura escritura_;
};

}  // namespace kavro
