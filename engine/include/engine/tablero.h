// The stage tableau: the work area of every backward recursion.
//
// A solve fills stages N, N-1, ..., 1. Stage s is a table of states (rows
// 1..NumEstados) against decisions (columns 1..NumDecisiones). Row 0 holds the
// decision values, column 0 the state values. Each cell (r, c) describes
// taking decision c in state r:
//
//   Estado        e(s+1)  the state the decision leads to at stage s+1
//   FSiguiente    f(s+1)  the optimum of stage s+1 in that state (0 at the last)
//   Contribucion  c(s)    the immediate contribution of the decision
//   Total         f(s)    Contribucion + FSiguiente
//
// each a Valor with a Marca (0 defined, -1 undefined: the decision is
// infeasible). Per state the optimum selection keeps FOptima, the best total,
// and every decision that reaches it (DecisionesOptimas, in column order);
// NumOptimas is -1 when the state has no feasible decision. The initial state
// of every problem is the last row of stage 1.
//
// The tableau is sized for each solve (DimensionarEtapas) and keeps its
// buffers between solves, so a repeated solve allocates nothing. Memory is
// 32 bytes per cell plus a few bytes per state; a solve of C cells costs O(C)
// time. Values are 64-bit, so totals of 32-bit inputs never wrap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace kavro {

inline constexpr int64_t kCentinela = 999999999;  // starting value of the optimum search
inline constexpr uint64_t kMaximoCeldas = 1000000;

enum class Elemento { FOptima, NumOptimas };
enum class Modo { PorPosicion, PorBusqueda };
enum class Sentido { Maximizar, Minimizar };

struct Entrada {
  int64_t Valor;
  int Marca;  // 0 defined, -1 undefined
};

// One cell of a stage table. The four Marcas are kept as bits of
// `indefinidas`; Estado's value always fits 32 bits (a state of the next
// stage), the others are 64-bit.
struct CeldaTabla {
  static constexpr uint8_t kEstado = 1, kFSiguiente = 2, kContribucion = 4, kTotal = 8;
  static constexpr uint8_t kTodas = 15;

  int64_t fsiguiente;
  int64_t contribucion;
  int64_t total;
  int32_t estado;
  uint8_t indefinidas;

  Entrada Estado() const { return {estado, Marca(kEstado)}; }
  Entrada FSiguiente() const { return {fsiguiente, Marca(kFSiguiente)}; }
  Entrada Contribucion() const { return {contribucion, Marca(kContribucion)}; }
  Entrada Total() const { return {total, Marca(kTotal)}; }
  // The optimum selection counts a cell whose Estado and Total are defined.
  bool Factible() const { return (indefinidas & (kEstado | kTotal)) == 0; }

  int Marca(uint8_t bit) const { return (indefinidas & bit) ? -1 : 0; }
};

struct TamanoEtapa {
  int NumEstados = 0;
  int NumDecisiones = 0;
};

// The integer input of the latest reading step: rows and columns from 1.
class MatrizDatos {
public:
  void Dimensionar(int filas, int columnas);
  int Filas() const { return filas_; }
  int Columnas() const { return columnas_; }
  int32_t& operator()(int i, int j) { return datos_[Indice(i, j)]; }
  int32_t operator()(int i, int j) const { return datos_[Indice(i, j)]; }

private:
  size_t Indice(int i, int j) const {
    return static_cast<size_t>(i - 1) * static_cast<size_t>(columnas_) +
           static_cast<size_t>(j - 1);
  }
  int filas_ = 0;
  int columnas_ = 0;
  std::vector<int32_t> datos_;
};

class Tablero {
public:
  Tablero() = default;
  Tablero(const Tablero&) = delete;
  Tablero& operator=(const Tablero&) = delete;

  MatrizDatos DatosProblema;
  int32_t CargaMaxima = 0;

  // Forgets every stage; buffers are kept for the next solve. DatosProblema
  // and CargaMaxima stay as they are.
  void LimpiarTablas();

  // Lays out stages 1..tamanos.size(). Every cell of every stage must then be
  // written by the solver (EscribirCelda or the fields directly); headers and
  // optima start at 0.
  void DimensionarEtapas(std::span<const TamanoEtapa> tamanos);

  // Stages laid out by the latest DimensionarEtapas (0 after LimpiarTablas).
  int NumEtapas() const { return static_cast<int>(etapas_.size()); }
  // Size of a stage; 0 and 0 for a stage that is not laid out.
  TamanoEtapa Tamano(int etapa) const;

  // Headers: the state value of row r, the decision value of column c.
  int32_t EstadoFila(int etapa, int fila) const { return estados_[Base(etapa).estados + fila - 1]; }
  int32_t DecisionColumna(int etapa, int columna) const {
    return decisiones_[Base(etapa).decisiones + columna - 1];
  }
  void FijarEstadoFila(int etapa, int fila, int32_t valor) {
    Info& e = Base(etapa);
    estados_[e.estados + fila - 1] = valor;
    e.consecutivos = false;
  }
  void FijarDecisionColumna(int etapa, int columna, int32_t valor) {
    decisiones_[Base(etapa).decisiones + columna - 1] = valor;
  }
  // Writes the states 0, 1, 2, ... into rows 1, 2, 3, ..., the layout that
  // OptimoSiguiente's PorPosicion mode relies on.
  void EstadosConsecutivos(int etapa);

  CeldaTabla& Celda(int etapa, int fila, int columna) { return Fila(etapa, fila)[columna - 1]; }
  const CeldaTabla& Celda(int etapa, int fila, int columna) const {
    return Fila(etapa, fila)[columna - 1];
  }
  // The cells of row r, columns 1..NumDecisiones, as [0, NumDecisiones).
  CeldaTabla* Fila(int etapa, int fila) {
    const Info& e = Base(etapa);
    return celdas_.get() + e.celdas + static_cast<size_t>(fila - 1) * e.tamano.NumDecisiones;
  }
  const CeldaTabla* Fila(int etapa, int fila) const {
    const Info& e = Base(etapa);
    return celdas_.get() + e.celdas + static_cast<size_t>(fila - 1) * e.tamano.NumDecisiones;
  }

  // Optimum of state row r.
  int64_t FOptima(int etapa, int fila) const { return fOptima_[Base(etapa).estados + fila - 1]; }
  int NumOptimas(int etapa, int fila) const { return numOptimas_[Base(etapa).estados + fila - 1]; }
  // FOptima of rows 1..NumEstados of a stage, as [0, NumEstados).
  const int64_t* FOptimas(int etapa) const { return fOptima_.data() + Base(etapa).estados; }
  const int32_t* NumOptimasEtapa(int etapa) const { return numOptimas_.data() + Base(etapa).estados; }
  // The columns of the optimal decisions, in column order (empty unless
  // NumOptimas >= 1).
  std::span<const uint32_t> ColumnasOptimas(int etapa, int fila) const;
  // The optimal decision values, in column order.
  std::vector<int32_t> DecisionesOptimas(int etapa, int fila) const;
  // The flag of a state without a feasible decision: -1, else 0.
  int MarcaCabecera(int etapa, int fila) const { return NumOptimas(etapa, fila) == -1 ? -1 : 0; }

  // The optimum selection that ends every stage. For each state row: the best
  // Total among the cells whose Estado and Total are defined, taking only
  // totals strictly better than the starting value (-999999999 when
  // maximising, 999999999 when minimising); a state left at the starting value
  // has no feasible decision (NumOptimas -1, FOptima 0). Otherwise every
  // column reaching the best is listed, in column order.
  void SeleccionarOptimos(int etapa, Sentido sentido);

  // FOptima or NumOptimas of the row of `etapa` holding state `valor`: row
  // valor + 1 (PorPosicion) or the first row with that header (PorBusqueda).
  // A stage not laid out, or a state no row holds, gives 0.
  int64_t OptimoSiguiente(int etapa, int64_t valor, Elemento elemento, Modo modo) const;

  // The first row of `etapa` whose state is `valor`; 0 when none.
  int FilaEstado(int etapa, int64_t valor) const;

  // Total cells laid out (the sum over stages of states times decisions).
  size_t NumCeldas() const { return numCeldas_; }

private:
  struct Info {
    TamanoEtapa tamano;
    size_t celdas = 0;      // first cell
    size_t estados = 0;     // first state row
    size_t decisiones = 0;  // first decision column
    bool consecutivos = false;
  };
  const Info& Base(int etapa) const { return etapas_[static_cast<size_t>(etapa - 1)]; }
  Info& Base(int etapa) { return etapas_[static_cast<size_t>(etapa - 1)]; }
  bool Existe(int etapa) const { return etapa >= 1 && etapa <= NumEtapas(); }

  std::vector<Info> etapas_;
  std::unique_ptr<CeldaTabla[]> celdas_;
  size_t capacidadCeldas_ = 0;
  size_t numCeldas_ = 0;
  std::vector<int32_t> estados_;
  std::vector<int32_t> decisiones_;
  std::vector<int64_t> fOptima_;
  std::vector<int32_t> numOptimas_;
  std::vector<uint32_t> inicioOptimas_;    // per state: first entry in columnasOptimas_
  std::vector<uint32_t> columnasOptimas_;  // the optimal columns of all states
};

}  // namespace kavro
