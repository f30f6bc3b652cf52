// The report area of a page: the marks above it (the data changed since the
// solve; why the start has no feasible decision) and four views, chosen by a
// row of buttons:
//   "Tablas"  the stage tables (VistaTablas), shown after every solve;
//   "Texto"   the report panel (MemoInforme), the text that is copied,
//             printed and saved;
//   "Red"     the stage network;
//   "Modelo"  the page's model with its own numbers and its data, the same
//             text as the exports' (documents/exportar.h, ModeloHtml), read
//             from the grid as it is now (DatosCambiados), solved or not;
//             zoomed as the other views are ("zoom/modelo").
// Beside them the step-by-step control: "Paso a paso" shows the backward
// recursion a stage at a time in the tables and the network, "Anterior" and
// "Siguiente" (or their keys, PageUp and PageDown, while the focus is in the
// panel; the arrow keys keep moving between cells) move through the steps,
// named beside them ("Etapa n", then "Políticas"), and under them a few
// sentences say, with the stage's own numbers, how its totals were formed
// and which of each row was kept (engine/paso_a_paso.h); the last step gives
// the optimum and the answer in the problem's terms and brings the policies
// into view. Leaving it shows the whole solve again. While the tables are
// in front, "Compacta" asks for their layout (DisposicionPedida): the
// window's one layout, which it sets on every panel (FijarDisposicion).
//
// The views read the page's tableau and policy trace where the page keeps
// them; a page that is not solved shows nothing in them.
//
// "Practicar" asks for a practice (PracticaPedida); while one goes on
// (FijarPractica) the tables are the practice's, "Texto" and "Red" show only
// that the solution is hidden, and a bar under the buttons holds the score,
// the legend of the marks, "Pista", "Mostrar", and the answers' "Guardar
// respuestas..." and "Abrir respuestas...". Step by step runs in a practice
// too: each step asks its stage before the next one is shown.
#pragma once

#include <QWidget>
#include <vector>

#include "engine/errores.h"
#include "engine/practica.h"
#include "engine/tabla_etapa.h"
#include "ui/pasos.h"
#include "workspace/pagina.h"

class QAbstractButton;
class QLabel;
class QShortcut;
class QStackedWidget;
class QTextBrowser;
class QToolButton;

namespace kavro {

class ControlZoom;
class MemoInforme;
class VistaRed;
class VistaTablas;

class PanelSolucion : public QWidget {
  Q_OBJECT
 public:
  enum class Vista { Tablas = 0, Texto = 1, Red = 2, Modelo = 3 };

  // `sufijo` names the widgets of the page ("Carga": "MemoCarga",
  // "DesfasadoCarga", ...).
  PanelSolucion(const PaginaProblema& pagina, const QString& sufijo, QWidget* padre = nullptr);

  MemoInforme* Memo() const { return memo_; }
  VistaTablas* Tablas() const { return tablas_; }
  VistaRed* Red() const { return red_; }
  QTextBrowser* Modelo() const { return modelo_; }
  QLabel* Desfasado() const { return desfasado_; }
  QLabel* Explicacion() const { return explicacion_; }
  QAbstractButton* Boton(Vista vista) const;
  QToolButton* BotonPasoAPaso() const { return pasoAPaso_; }
  QToolButton* BotonAnterior() const { return anterior_; }
  QToolButton* BotonSiguiente() const { return siguiente_; }
  QLabel* EtiquetaPaso() const { return etiquetaPaso_; }
  // What the step shown computed, in a sentence; hidden outside step by step.
  QLabel* FrasePaso() const { return frasePaso_; }
  QToolButton* BotonCompacta() const { return compacta_; }
  QToolButton* BotonPracticar() const { return practicar_; }
  QLabel* Puntos() const { return puntos_; }
  ControlZoom* ZoomTexto() const { return zoomTexto_; }
  ControlZoom* ZoomModelo() const { return zoomModelo_; }

  void MostrarVista(Vista vista);
  Vista VistaActual() const;

  // The page's solve changed (solved, emptied, read from a file): every view
  // reads it again, the tables come to the front and step by step ends.
  void InformeCambiado();
  // The page's grid or maximum load changed: the model reads them again.
  void DatosCambiados();

  // Step by step: steps 1..N compute stages N..1, step N + 1 traces the
  // policies.
  void FijarPasoAPaso(bool activo);
  bool PasoAPaso() const { return enPasos_; }
  int NumPasos() const { return etapas_ > 0 ? etapas_ + 1 : 0; }
  void Siguiente();
  void Anterior();
  // What the views show: the step reached, or everything.
  EstadoPasos Pasos() const;

  // The tables' layout, and the button that shows it; nothing is asked back.
  void FijarDisposicion(Disposicion disposicion);

  // The text of the tables, the report and the step's sentence `factor`
  // times its size (the presentation mode), over the views' own zoom.
  void FijarAumento(double factor);

  // The page's practice (nullptr: none, the page's solve shown again).
  void FijarPractica(Practica* practica);
  Practica* PracticaActual() const { return practica_; }
  // Whether "Practicar" is offered: the workspace's answer (a page that is
  // solved or can be solved out of sight).
  void HabilitarPracticar(bool habilitado);

 signals:
  // "Compacta" was toggled: the layout asked for the window's tables.
  void DisposicionPedida(kavro::Disposicion disposicion);
  // The grid cells the entry selected in a view was computed from.
  void CeldasUsadas(const std::vector<kavro::Lugar>& celdas);
  // "Practicar" pressed (true) or released (false): the window asks the
  // workspace, which answers with FijarPractica.
  void PracticaPedida(bool practicar);
  void RespuestasCambiadas();
  void GuardarRespuestasPedido();
  void AbrirRespuestasPedido();

 private:
  VistaRed* CrearRed();
  void MostrarSolucion(const Tablero* tablero, const Politicas* politicas);
  void AplicarPasos();
  void ActualizarControles();
  void ActualizarPuntos();
  void ActualizarFrase();
  void ActualizarModelo();

  const PaginaProblema& pagina_;
  QLabel* desfasado_;
  QLabel* explicacion_;
  MemoInforme* memo_;
  VistaTablas* tablas_;
  VistaRed* red_;
  QTextBrowser* modelo_;
  bool modeloAlDia_ = false;
  QStackedWidget* vistas_;
  std::vector<QAbstractButton*> botones_;
  QToolButton* pasoAPaso_;
  QToolButton* anterior_;
  QToolButton* siguiente_;
  QLabel* etiquetaPaso_;
  QLabel* frasePaso_;
  QToolButton* compacta_;
  std::vector<QShortcut*> teclasPaso_;
  ControlZoom* zoomTexto_ = nullptr;
  ControlZoom* zoomModelo_ = nullptr;
  QToolButton* practicar_;
  QWidget* barraPractica_;
  QLabel* puntos_;
  QLabel* oculta_;  // "Texto" and "Red" while practising
  Practica* practica_ = nullptr;
  bool practicable_ = false;
  Vista vista_ = Vista::Tablas;

  int etapas_ = 0;  // of the solve shown; 0: nothing shown
  bool enPasos_ = false;
  int paso_ = 0;
};

}  // namespace kavro
