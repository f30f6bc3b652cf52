// The "Tablas" view of a solve: the stage tables (ModeloTablas) and, under
// them, a line that tells how the selected entry was computed.
//
// Selecting an entry writes its derivation in the problem's own terms,
// tints the row of the next stage whose optimum it adds and brings that row
// into view (the entry stays selected), and tells the grid cells it used
// (CeldasUsadas), for the page's grid to tint them. Selecting a row of the
// policy table tints that policy's decisions in every stage table.
//
// Rows are of one height and columns take their widths from the model's
// measures, so showing a table of a million rows does no work per row; only
// the merged cells in view are set on the table, again whenever it scrolls.
// The view zooms (Ctrl+wheel, Ctrl+plus, Ctrl+minus) the font, the row
// height and the column widths together, remembered as "zoom/tablas"; the
// selected entry stays in view.
//
// While a stage's rows scroll past the top, its title, decisions and labels
// stay drawn over the top of the view (CabeceraFija), until its last row
// pushes them away. A label's tooltip says what its letter stands for.
//
// In a practice (FijarPractica) an entry asked is typed into (any key, or
// F2), checked when committed, and the line tells its verdict or the rung
// of its hint ladder instead of the derivation; no entry of a stage
// practised gives its derivation away. "Pista" (PedirPista) climbs the
// ladder of the selected entry, "Mostrar" (Revelar) reveals it.
#pragma once

#include <QRect>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWidget>
#include <vector>

#include "engine/errores.h"
#include "engine/politicas.h"
#include "engine/tablero.h"
#include "ui/modelo_tablas.h"
#include "ui/pasos.h"

class QLabel;

namespace kavro {

class ControlZoom;

// Draws a cell as the model describes it: its tint, its text and the lines
// of the table it belongs to (the table has no grid of its own, so that the
// rows between tables stay blank).
class DelegadoTablas : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
             const QModelIndex& indice) const override;
  void FijarRelleno(int pixeles) { relleno_ = pixeles; }

 private:
  int relleno_ = 6;
};

class TablaEtapas : public QTableView {
  Q_OBJECT
 public:
  explicit TablaEtapas(ModeloTablas* modelo, QWidget* padre = nullptr);

  // The font and the sizes at `porcentaje` of the design's.
  void AplicarZoom(int porcentaje);
  int Zoom() const { return zoom_; }
  // The widths of the columns, from the model's measures and the font.
  void AjustarColumnas();
  // The merged cells in view, set again after a scroll or a resize.
  void ActualizarTramos();
  const std::vector<QRect>& TramosPuestos() const { return tramos_; }
  // The headings kept over the top ("CabeceraFija"), and the title row of
  // the stage they belong to (-1 while they are not shown).
  QWidget* CabeceraFija() const { return fija_; }
  int FilaCabeceraFija() const { return filaFija_; }

  // Also clear of the headings kept over the top.
  void scrollTo(const QModelIndex& indice, ScrollHint pista = EnsureVisible) override;
  // Brings a row to the top of the view, rows just added included.
  void MostrarArriba(int fila);
  // The entry being typed, if any, committed as Enter would (before the
  // program asks about the answers not saved, on leaving).
  void ConfirmarEdicion();

 protected:
  void scrollContentsBy(int dx, int dy) override;
  void resizeEvent(QResizeEvent* evento) override;
  // A practice's answer committed with Enter or Tab: the next entry still
  // empty (to the right, then the rows below, then from the first stage
  // practised again) becomes the current one, so that the next number typed
  // goes there; with none left the entry stays current.
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint pista) override;
  bool viewportEvent(QEvent* evento) override;
  // A press or a drag on the blank between the tables leaves the selection
  // as it was.
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

 private:
  int Pixeles(int caracteres) const;
  void ActualizarCabeceraFija();
  void PintarCabeceraFija(QPainter& pintor);

  ModeloTablas* modelo_;
  DelegadoTablas* delegado_;
  int zoom_ = 100;
  std::vector<int> ensanchadas_;  // columns given a width of their own
  std::vector<QRect> tramos_;
  QWidget* fija_;
  int filaFija_ = -1;
  // The blank over the kept headings, to the next row's edge when the top
  // row is scrolled part way (at the end of the view).
  int rellenoFija_ = 0;
};

class VistaTablas : public QWidget {
  Q_OBJECT
 public:
  explicit VistaTablas(QWidget* padre = nullptr);

  // The solve to show (nullptr: nothing); see ModeloTablas::Mostrar.
  void Mostrar(const Tablero* tablero, const Politicas* politicas);
  // Only the stages and policies a step has reached; with `alUltimo` the
  // part the step added is brought into view.
  void FijarPasos(EstadoPasos pasos, bool alUltimo = false);
  // The layout of the stage tables; the entry or policy selected stays so.
  void FijarDisposicion(Disposicion disposicion);

  // A practice to show and check (nullptr: none; the solve given to Mostrar
  // is then shown again by the caller).
  void FijarPractica(Practica* practica);
  // The selected entry of the practice climbs its hint ladder one rung, or
  // all of them.
  void PedirPista();
  void Revelar();
  // The stage of the practice's entry selected; 0 when none is.
  int EtapaElegidaPractica() const;

  // Selects an entry (or a policy's row) and brings it into view, as a click
  // would, without telling back EntradaSeleccionada or PoliticaSeleccionada.
  void SeleccionarEntrada(Paso paso);
  void SeleccionarPolitica(int politica);

  ModeloTablas* Modelo() const { return modelo_; }
  TablaEtapas* Tabla() const { return tabla_; }
  QLabel* LineaDerivacion() const { return linea_; }
  ControlZoom* Zoom() const { return zoom_; }

 signals:
  void EntradaSeleccionada(kavro::Paso paso);
  void PoliticaSeleccionada(int politica);
  // The grid cells the selected entry was computed from (none: untint).
  void CeldasUsadas(const std::vector<kavro::Lugar>& celdas);
  // A practice's answer was committed or a hint climbed.
  void PracticaCambiada();
  // Another entry or row was selected.
  void EtapaElegida();

 private:
  void Elegida(const QModelIndex& actual);
  void Olvidar();
  // The line for an entry of a stage practised: its verdict or hint, and
  // whether every entry is filled.
  void LineaPractica(const Casilla& casilla);
  void LineaVeredicto(const Casilla& casilla);

  ModeloTablas* modelo_;
  TablaEtapas* tabla_;
  QLabel* linea_;
  ControlZoom* zoom_;
  bool sincronizando_ = false;
};

}  // namespace kavro
