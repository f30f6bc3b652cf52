// The stage tables of a solve as one long table, read straight from the
// page's tableau and its policy trace: nothing of the report is copied and
// nothing is kept per cell.
//
// Rows, from the top, for every stage shown (stage N first, as the report
// writes them):
//   a title           "Etapa n", across the stage's table
//   the decisions     "xₙ = v" across each decision's columns
//   the labels        eₙ | eₙ₊₁ f*ₙ₊₁ cₙ fₙ per decision | f*ₙ x*ₙ
//   one row per state (at stage 1 only the initial state, its last row): the
//                     state; per decision the state it leads to, the next
//                     stage's optimum there, the contribution and the total;
//                     the optimum and the optimal decisions joined by ","
//   an empty row.
// That is the full layout; the compact one (FijarDisposicion) keeps the rows
// and shows only the total of each decision, under one column "fₙ" per
// decision, as a textbook writes the tables.
// Then "f*₁ = value" and the policy table: x₁ … x_N over a row per listed
// policy ("Política k"), with the report's count line when the trace lists
// only the first; under it, after an empty row, the answer of policy 1 in
// the problem's terms (the route, the load, the plan), a line each.
//
// What each row and column of a stage holds comes from the engine's reader
// of the stage tables (engine/tabla_etapa.h); this model adds the rows
// between the tables and how a cell looks. An entry that is not defined
// shows "-" in grey; a total that reaches its row's optimum is tinted and
// bold. A row is found by a binary search over the first rows of the stages
// shown, and a cell reads a few entries of the tableau, so a table of a
// million rows costs what a small one does. The widest number of each kind
// is measured once per solve, stage by stage, as the report measures it, and
// gives the columns' widths in characters.
//
// Step by step (FijarPasos) only the stages computed so far are shown, and
// the policies once traced.
//
// In a practice (FijarPractica) the tables are the practice's solve, in its
// layout, and only the stages practised and those given after them are
// shown, without the optimum line and the policies. In a stage practised,
// every entry asked shows the student's answer, editable until revealed,
// with its verdict as a mark and a tint (so that it reads in black and white
// too): "✓" right, "✓*" right by follow-through, "½" after a hint, "✗"
// wrong, "⊘" a "-" where a value goes or the other way round, "◆" revealed;
// an entry still to fill is tinted. Nothing there tells the optimum apart.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QRect>
#include <QStringList>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/modelo.h"
#include "engine/politicas.h"
#include "engine/practica.h"
#include "engine/tabla_etapa.h"
#include "engine/tablero.h"
#include "ui/pasos.h"

namespace kavro {

// n in subscript digits, as a textbook writes a stage under its letter.
QString Subindice(int n);

// A policy's answer in the problem's terms as lines of text: its summary,
// then each row of its table as "Etapa 1: Tramo 1 → 3, Distancia 4" and the
// total as "Total: Distancia 8".
QStringList LineasRespuesta(const TablaRespuesta& respuesta);

class ModeloTablas : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Rol {
    // The tableau entry of a cell (kavro::Paso): the stage, the state row
    // and the decision column, 0 for the row's optimum and its decisions;
    // "f*₁ = value" is the initial state's optimum.
    RolPaso = Qt::UserRole + 1,
    // The policy of a row of the policy table (int, from 0).
    RolPolitica,
  };

  enum class TipoFila : uint8_t {
    Vacia,
    Titulo,
    Decisiones,
    Etiquetas,
    Estado,
    Optimo,             // "f*₁ = value"
    CabeceraPoliticas,  // x₁ … x_N
    Politica,
    Omitidas,   // the count of every optimal policy
    Respuesta,  // a line of policy 1's answer in the problem's terms
  };

  enum class Fondo : uint8_t {
    Ninguno,
    Cabecera,
    Optimo,
    Camino,
    Siguiente,
    // A practice's entries: to fill, right, right by follow-through, wrong,
    // revealed.
    Pedida,
    Acierto,
    Arrastre,
    Fallo,
    Revelada,
  };

  // How one cell is shown; data() answers every role from it, and the view's
  // delegate draws it.
  struct Aspecto {
    QString texto;
    Fondo fondo = Fondo::Ninguno;
    bool gris = false;       // an undefined entry
    bool negrita = false;    // a total at its row's optimum, a title
    bool izquierda = false;  // left-aligned (titles), else centred
    // Lines: a cell inside a table draws its right and bottom edges, the
    // first row of a table its top edge too, the first column its left one;
    // `corte` thickens the right edge between a table's column groups.
    bool enTabla = false;
    bool arriba = false;
    bool izquierdaBorde = false;
    bool corte = false;
  };

  explicit ModeloTablas(QObject* padre = nullptr);

  // The solve to show; nullptr (or a tableau without stages) shows nothing.
  // Both must stay as they are until the next call: the model reads them
  // whenever a cell is drawn.
  void Mostrar(const Tablero* tablero, const Politicas* politicas);
  const Tablero* TableroMostrado() const { return tablero_; }
  const Politicas* PoliticasMostradas() const { return politicas_; }
  void FijarPasos(EstadoPasos pasos);
  EstadoPasos Pasos() const { return pasos_; }
  // The layout of the stage tables; the rows stay as they are.
  void FijarDisposicion(Disposicion disposicion);
  Disposicion DisposicionMostrada() const { return disposicion_; }

  int rowCount(const QModelIndex& padre = {}) const override;
  int columnCount(const QModelIndex& padre = {}) const override;
  QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;
  // A practice's answer typed into an entry asked: checked at once.
  bool setData(const QModelIndex& indice, const QVariant& valor, int rol = Qt::EditRole) override;

  // The practice to show (nullptr: the solve given to Mostrar again). It
  // must stay as it is until the next call.
  void FijarPractica(Practica* practica);
  Practica* PracticaMostrada() const { return practica_; }
  // The practice's entry a cell shows: a value of a state row of a stage
  // practised (asked or given); nothing elsewhere.
  std::optional<Casilla> CasillaDe(int fila, int columna) const;
  // Where an entry of the practice is shown.
  QModelIndex IndiceDeCasilla(const Casilla& casilla) const;
  // Every cell shows its answer and verdict again (after a hint).
  void RefrescarPractica();

  Aspecto Describir(int fila, int columna) const;
  TipoFila Tipo(int fila) const { return Tipo(fila, BloqueDe(fila)); }
  static QColor ColorFondo(Fondo fondo);

 signals:
  // An answer of the practice was committed.
  void RespuestaConfirmada();

 public:
  // The bold cells take the view's font, made bold.
  void FijarFuente(const QFont& fuente) { fuente_ = fuente; }

  // Where a tableau entry is shown: its state row (etapa, fila) and, for a
  // decision, its total's column (in either layout), for columna 0 the optimum's. Invalid when
  // the stage or the row is not shown.
  int FilaDe(int etapa, int fila) const;
  QModelIndex IndiceDe(const Paso& paso) const;
  // The row of policy i; -1 when not shown.
  int FilaPolitica(int politica) const;
  // The title row of a stage; -1 when not shown.
  int FilaTitulo(int etapa) const;
  int FilaOptimo() const { return filaOptimo_; }
  // The title row and the last state row of the stage shown at `fila`;
  // (-1, -1) for a row outside the stages.
  std::pair<int, int> FilasEtapa(int fila) const;

  // The merged cells (titles, decisions, the optimum and the count line) of
  // rows [fila0, fila1] that reach into columns [columna0, columna1], as
  // (column, row, width, 1) rectangles.
  std::vector<QRect> Tramos(int fila0, int fila1, int columna0, int columna1) const;

  // Column widths in characters of the digits' width: every column of a
  // decision takes AnchoGrupo() (wide enough for "xₙ = v" over the group); the columns listed by
  // Especiales() (the states', the optima's and the optimal decisions') their own.
  int AnchoGrupo() const { return anchoGrupo_; }
  const std::vector<std::pair<int, int>>& Especiales() const { return especiales_; }

  // Tints: the path of policy i (its decisions at every stage, and its row
  // of the policy table), and one row (the row of the next stage whose
  // optimum an entry adds). -1 clears them.
  void FijarCamino(int politica);
  int Camino() const { return politica_; }
  void FijarFilaResaltada(int fila);
  int FilaResaltada() const { return filaResaltada_; }

 private:
  // The widest text of each kind of number of a stage's table, in
  // characters.
  struct Medida {
    int estado = 1;
    int decision = 1;
    int siguiente = 1;
    int fsiguiente = 1;
    int contribucion = 1;
    int total = 1;
    int optima = 1;
    int optimas = 1;  // the longest list of optimal decisions
  };
  // A stage shown: its title at `inicio`, its first state row (tableau row
  // `primera`) at inicio + 3.
  struct Bloque {
    int etapa = 0;
    int inicio = 0;
    int primera = 1;
    int estados = 0;
    int decisiones = 0;
    int grupo = kColumnasGrupo;  // the columns of a decision in the layout
    int Ancho() const { return 1 + grupo * decisiones + 2; }
  };

  void Medir();
  void Disponer();
  // The width of a text in the font's digits, rounded up.
  int EnDigitos(const QString& texto) const;
  const Bloque* BloqueDe(int fila) const;
  TipoFila Tipo(int fila, const Bloque* bloque) const;
  void AspectoEstado(const Bloque& b, int fila, int columna, Aspecto& a) const;
  TablaEtapa Tabla(int etapa) const { return {*tablero_, etapa, disposicion_}; }
  void CambioEnFilas(int fila0, int fila1, int columna0, int columna1);
  void AspectoPractica(int etapa, int fila, int columna, Aspecto& a) const;
  // The first stage shown: step by step's, and a single stage practised's.
  int EtapaMinima() const;

  const Tablero* tablero_ = nullptr;
  const Politicas* politicas_ = nullptr;
  Practica* practica_ = nullptr;
  Disposicion disposicionFuera_ = Disposicion::Completa;  // the layout outside the practice
  EstadoPasos pasos_;
  Disposicion disposicion_ = Disposicion::Completa;
  QFont fuente_;

  std::vector<Medida> medidas_;  // per stage, from 1
  std::string omitidas_;         // the count line, when the trace is cut short
  int anchoPolitica_ = 1;        // the widest decision of the policies

  std::vector<Bloque> bloques_;  // top to bottom
  int filas_ = 0;
  int columnas_ = 0;
  int finEtapas_ = 0;
  int filaOptimo_ = -1;
  int filaCabecera_ = -1;
  int numPoliticas_ = 0;
  int filaOmitidas_ = -1;
  int filaRespuesta_ = -1;
  QStringList respuesta_;  // policy 1's answer, its title first
  int anchoGrupo_ = 1;
  std::vector<std::pair<int, int>> especiales_;

  int politica_ = -1;
  std::vector<std::pair<int, int>> camino_;  // per stage from 1: (fila, columna)
  int filaResaltada_ = -1;
};

}  // namespace kavro

Q_DECLARE_METATYPE(kavro::Paso)
