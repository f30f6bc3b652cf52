// How a solve is laid out as stage tables: the one reader every writer of
// the tables (the text report, the HTML and LaTeX exports, the window's
// tables) asks what goes where. Each writer only chooses how a number, a "-"
// or a bold total looks in its format. The reader reads the tableau as it is
// asked and copies nothing, so a million-cell stage costs nothing until its
// rows are read.
//
// A stage table, for stage n, comes in two layouts. The full one
// (Disposicion::Completa, two decisions, 0 and 1):
//
//            |        x = 0          |        x = 1          |
//     e(n)   | e(n+1) f*(n+1) c  f   | e(n+1) f*(n+1) c  f   | f*(n)  x*(n)
//     -------+-----------------------+-----------------------+-------------
//     state  |  four entries of the  |  four entries of the  | the    the
//     ...    |  decision 0           |  decision 1           | optimum, its
//                                                              decisions
//
// and the compact one (Disposicion::Compacta), only the total of each
// decision, as a textbook writes f(n) for every state and decision:
//
//            | x = 0 | x = 1 |
//     e(n)   | f(n)  | f(n)  | f*(n)  x*(n)
//
// - Rows: one per state of the stage, in the tableau's order. Stage 1 shows
//   only the initial state of the problem, the last row of stage 1: the other
//   states of stage 1 are never reached.
// - Columns, counted from 0: the state column; then, per decision, its group
//   of AnchoGrupo() sub-columns (full: the state it leads to, the next
//   stage's optimum there, its contribution and the total of the two;
//   compact: the total alone); then the row's optimum and the optimal
//   decisions. Grupo(d) gives where the group of decision d starts and how
//   wide it is, which is what a header spanning the group needs.
// - A cell has a value (a 64-bit number) or none: an entry that is not
//   defined shows "-" (kSinValor). An infeasible decision has none of its
//   four entries; a decision that leads to a state with no plan from there
//   has only the state it leads to (so its compact total is "-" too); a row
//   without a feasible decision has no optimum and no optimal decisions. The
//   optimal decisions are a list, not one number: DecisionesOptimas() writes
//   them joined by spaces, "4 5" (a comma would read as a decimal point in
//   Spanish); only the text report keeps kSeparadorDecisiones.
// - Marks: Indefinida for the "-" cells; TotalOptimo for the total of a
//   decision that reaches the row's optimum (the writers make it bold);
//   DecisionOptima on every entry of such a decision's group.
// - Parts: a stage too wide for a page is written as several tables of
//   consecutive decisions (Partes), each repeating the state column, the
//   last one ending with the optimum and the decisions.
//
// Below the tables, for the whole problem: the optimum line "f*1 = value",
// or "-" when the initial state has no feasible decision; the optimal
// policies listed (the same first kMaximoPoliticas the report lists, from
// the policy trace), and when there are more, the line that counts them.
//
// For example, the loading example's stage 1 (examples/mochila.kvc) has a
// single row, the initial state 5; its decision 1 group reads 3 4 3 7 in
// full and 7 in compact, and 7 being the row's optimum, that total carries
// TotalOptimo.
//
// Cost: a stage table holds a reference and a few numbers; reading a cell is
// O(1) plus a search of the row's optimal decisions. A row read with Leer
// prepares the lookup of the next stage once for all its cells, and
// LectorFila::Grupo reads a decision's four entries from the tableau at once.
// Partes is linear in the decisions.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/idioma.h"
#include "engine/politicas.h"
#include "engine/tablero.h"

namespace kavro {

// How a stage table is laid out: Completa, the four entries of every
// decision (the state it leads to, the next optimum there, the contribution
// and the total); Compacta, the textbook's, only the total f(n) per decision.
// Both end with the row's optimum and its decisions.
enum class Disposicion : uint8_t { Completa, Compacta };

// "full" or "compact", exactly; nothing for any other word.
inline std::optional<Disposicion> DisposicionDeNombre(std::string_view nombre) {
  if (nombre == "full") return Disposicion::Completa;
  if (nombre == "compact") return Disposicion::Compacta;
  return std::nullopt;
}

// What a column of a stage table holds.
enum class TipoColumna : uint8_t {
  Estado,        // e(n): the state of the row
  Siguiente,     // e(n+1): the state the decision leads to
  FSiguiente,    // f*(n+1): the next stage's optimum in that state
  Contribucion,  // c(n): the decision's own contribution
  Total,         // f(n): contribution plus the next optimum
  Optimo,        // f*(n): the best total of the row
  Decisiones,    // x*(n): the decisions that reach it
};

// The sub-columns of one decision in the full layout, the four entries of the
// tableau's cell (the text report always writes them).
inline constexpr int kColumnasGrupo = 4;
// The sub-columns of one decision in a layout: the last ones of the four.
inline constexpr int ColumnasGrupo(Disposicion disposicion) {
  return disposicion == Disposicion::Compacta ? 1 : kColumnasGrupo;
}
// What a cell without a value shows.
inline constexpr std::string_view kSinValor = "-";
// Between the optimal decisions of a row in the text report (the solution
// file scripts read): "4,5". Every other output writes "4 5".
inline constexpr char kSeparadorDecisiones = ',';

// A column's label: its letter and the stage it is written under, as a
// textbook writes f*(n+1). The letters are "e", "f*", "c", "f" and "x*"; the
// decisions' header uses "x" over each group.
struct Rotulo {
  std::string_view letra;
  int etapa = 0;
};

struct ColumnaEtapa {
  TipoColumna tipo = TipoColumna::Estado;
  int decision = 0;  // the tableau column of a group's sub-column, else 0
};

struct CeldaEtapa {
  enum Marca : uint8_t {
    Indefinida = 1,      // no value: shown "-"
    TotalOptimo = 2,     // a total that reaches the row's optimum
    DecisionOptima = 4,  // an entry of an optimal decision's group
  };

  TipoColumna tipo = TipoColumna::Estado;
  std::optional<int64_t> valor;  // none for "-" and for the optimal decisions
  uint8_t marcas = 0;

  bool Tiene(Marca m) const { return (marcas & m) != 0; }
};

class TablaEtapa {
 public:
  TablaEtapa(const Tablero& tablero, int etapa, Disposicion disposicion = Disposicion::Completa);

  // The first tableau row a stage table shows: the initial state at stage 1.
  static int PrimeraFila(const Tablero& tablero, int etapa) {
    return etapa == 1 ? std::max(tablero.Tamano(1).NumEstados, 1) : 1;
  }

  int Etapa() const { return etapa_; }

  // Rows: the states shown, from 0.
  int NumFilas() const { return filas_; }
  int FilaTablero(int fila) const { return primera_ + fila; }
  int32_t Estado(int fila) const { return t_.EstadoFila(etapa_, FilaTablero(fila)); }
  // Whether the row has a feasible decision, and so an optimum.
  bool Factible(int fila) const { return t_.NumOptimas(etapa_, FilaTablero(fila)) >= 1; }
  std::optional<int64_t> Optimo(int fila) const {
    if (!Factible(fila)) return std::nullopt;
    return t_.FOptima(etapa_, FilaTablero(fila));
  }
  // The optimal decisions of the row, appended to s as "4 5" (nothing when
  // the row has none).
  void DecisionesOptimas(int fila, std::string& s) const;
  std::span<const uint32_t> ColumnasOptimas(int fila) const {
    return t_.ColumnasOptimas(etapa_, FilaTablero(fila));
  }

  // Columns: the state, a group per decision, the optimum and the decisions.
  int NumDecisiones() const { return decisiones_; }
  int32_t Decision(int decision) const { return t_.DecisionColumna(etapa_, decision); }
  // The sub-columns of each decision: 4 in full, 1 in compact.
  int AnchoGrupo() const { return ancho_; }
  int NumColumnas() const { return 1 + ancho_ * decisiones_ + 2; }
  ColumnaEtapa Columna(int columna) const;
  struct Tramo {
    int primera = 0;
    int ancho = 0;
  };
  // The columns of decision d's group (d from 1).
  Tramo Grupo(int decision) const { return {1 + ancho_ * (decision - 1), ancho_}; }
  int ColumnaOptimo() const { return 1 + ancho_ * decisiones_; }
  int ColumnaDecisiones() const { return ColumnaOptimo() + 1; }
  Rotulo RotuloColumna(int columna) const;
  Rotulo RotuloDecision() const { return {"x", etapa_}; }

  // One cell; the row read as a whole by Leer is cheaper for many cells.
  CeldaEtapa Celda(int fila, int columna) const;

  // A part of the stage written as a table of its own: the state column,
  // the groups of decisions desde..hasta, and when it is the last part the
  // optimum and the decisions.
  struct Parte {
    int desde = 1;
    int hasta = 0;
    bool ultima = true;
  };
  // The columns a part takes.
  int ColumnasParte(const Parte& parte) const {
    return 1 + ancho_ * (parte.hasta - parte.desde + 1) + (parte.ultima ? 2 : 0);
  }
  // The stage's decisions split, in order, into as few parts as keep each
  // within `maximo` columns. A part holds at least one decision, so a single
  // decision wider than `maximo` still makes a part (and a stage without
  // decisions makes one part of the state, the optimum and the decisions).
  std::vector<Parte> Partes(int maximo) const;

  // The most characters a cell of the table shows, as the writers write
  // them: a number with its sign, a decision over its group, "-" (celdas);
  // and apart, the optimal decisions joined by "," (decisiones). What a
  // writer sizes its columns by before choosing its parts; linear in the
  // cells shown.
  struct Caracteres {
    int celdas = 1;
    int decisiones = 1;
  };
  Caracteres MedirCaracteres() const;

  // The four entries of one decision, read from the tableau at once: those
  // Definida() have a value, the rest show "-". Its cells are those of the
  // table's layout: [k] is the k-th of AnchoGrupo().
  class GrupoCeldas {
   public:
    // Whether entry k (from 0, of the four: e, f*, c, f) has a value: all
    // four of a feasible decision, none of an infeasible one, and e and c of
    // a decision into a state without a feasible decision (a dead end),
    // whose f*, and so f, is "-".
    bool Definida(int k) const {
      switch (celda_.tipo) {
        case CeldaTabla::Tipo::Completa:
          return true;
        case CeldaTabla::Tipo::SinPlan:
          return k == 0 || k == 2;
        case CeldaTabla::Tipo::Infactible:
          break;
      }
      return false;
    }
    CeldaTabla::Tipo Tipo() const { return celda_.tipo; }
    // The value of entry k (from 0, of the four) when Definida(k).
    int64_t Valor(int k) const {
      switch (k) {
        case 0:
          return celda_.estado;
        case 1:
          return celda_.fsiguiente;
        case 2:
          return celda_.contribucion;
        default:
          return celda_.fsiguiente + celda_.contribucion;
      }
    }
    // Whether the decision is among the row's optimal ones.
    bool Optima() const {
      return std::binary_search(optimas_.begin(), optimas_.end(), static_cast<uint32_t>(decision_));
    }
    // The k-th cell the table shows of the decision (from 0).
    CeldaEtapa operator[](int k) const;

   private:
    friend class TablaEtapa;
    GrupoCeldas(CeldaTabla celda, int decision, std::span<const uint32_t> optimas, int omitidas)
        : celda_(celda), decision_(decision), optimas_(optimas), omitidas_(omitidas) {}
    CeldaTabla celda_;
    int decision_;
    std::span<const uint32_t> optimas_;
    int omitidas_;  // the leading entries the layout leaves out: 0 or 3
  };

  class LectorFila {
   public:
    CeldaEtapa operator[](int columna) const;
    // The group of decision d (from 1); cheaper than its cells one by one.
    GrupoCeldas Grupo(int decision) const;
    // The row's optimal decisions (tableau columns, in column order).
    std::span<const uint32_t> ColumnasOptimas() const { return optimas_; }

   private:
    friend class TablaEtapa;
    LectorFila(const TablaEtapa& tabla, int fila)
        : tabla_(tabla),
          fila_(fila),
          celdas_(tabla.t_.LeerFila(tabla.etapa_, tabla.FilaTablero(fila))),
          optimas_(tabla.ColumnasOptimas(fila)) {}
    const TablaEtapa& tabla_;
    int fila_;
    Tablero::LectorFila celdas_;
    std::span<const uint32_t> optimas_;
  };
  LectorFila Leer(int fila) const { return {*this, fila}; }

 private:
  const Tablero& t_;
  int etapa_;
  int primera_;
  int filas_;
  int decisiones_;
  int ancho_;
};

inline TablaEtapa::GrupoCeldas TablaEtapa::LectorFila::Grupo(int decision) const {
  return {celdas_[decision], decision, optimas_, kColumnasGrupo - tabla_.ancho_};
}

// The whole solve: its stage tables, the optimum and the policies.
class TablasSolucion {
 public:
  // `politicas` is the trace of `tablero`, or nullptr for none.
  TablasSolucion(const Tablero& tablero, const Politicas* politicas)
      : t_(tablero), pol_(politicas) {}

  int NumEtapas() const { return t_.NumEtapas(); }
  // The tables are shown from the last stage to the first.
  TablaEtapa Etapa(int etapa, Disposicion disposicion = Disposicion::Completa) const {
    return {t_, etapa, disposicion};
  }

  // f*1: the optimum of the initial state; none when it has no feasible
  // decision or nothing was solved.
  std::optional<int64_t> Optimo() const;
  // "7", or kSinValor.
  std::string TextoOptimo() const;

  // The policies listed: the decision value of policy i at each stage.
  size_t NumPoliticas() const { return pol_ ? pol_->Num() : 0; }
  int32_t DecisionPolitica(size_t politica, int etapa) const {
    return t_.DecisionColumna(etapa, static_cast<int>(pol_->Columnas(politica)[etapa - 1]));
  }
  // More policies than kMaximoPoliticas: only the first are listed.
  bool Truncado() const { return pol_ && pol_->Truncado(); }
  // "Hay N políticas óptimas; se muestran las primeras 10000" (the
  // report's line, in Spanish), or the same in a language, counted over the
  // tableau (linear in its cells); empty when every policy is listed.
  std::string LineaOmitidas(Idioma idioma = Idioma::Es) const;

 private:
  const Tablero& t_;
  const Politicas* pol_;
};

}  // namespace kavro
