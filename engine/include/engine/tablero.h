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
// each a Valor with a Marca (0 defined, -1 undefined). A cell stores only its
// Estado and its Contribucion; FSiguiente, Total and the marks follow from
// stage s+1 when the cell is read. An infeasible decision (Estado
// kInfactible) has all four undefined; a decision leading to a state of stage
// s+1 without a feasible decision (a dead end) has its Estado and its real
// Contribucion, and FSiguiente and Total undefined, since f(s+1) is. Per state the optimum
// selection keeps FOptima, the best total, and every decision that reaches it
// (ColumnasOptimas, in column order); NumOptimas is -1 when the state has no
// feasible decision. The initial state of every problem is the last row of
// stage 1.
//
// Memory: 12 bytes per cell (the next state, 4, and the contribution, 8) and
// 12 per state (FOptima, 8, and its optimal column, 4, with 4 more per column
// when several tie); headers cost nothing when they are 0, 1, 2, ... (loading,
// production) and 4 bytes per value when written one by one (the stagecoach's
// cities). The large arrays are BloqueGrande, kept between solves, so a
// repeated solve allocates nothing and a first one takes its memory in a few
// huge pages. Time: writing a cell is O(1); reading one is O(1) when the next
// stage's states are 0, 1, 2, ..., else a search of that stage's states (at
// most 100 cities). Values are 64-bit, so totals of 32-bit inputs never wrap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/memoria.h"

namespace kavro {

inline constexpr int64_t kCentinela = 999999999;  // starting value of the optimum search
inline constexpr uint64_t kMaximoCeldas = 1000000;

enum class Sentido { Maximizar, Minimizar };
class Problema;  // the kind of problem whose recursion fills a tableau (engine/problema.h)

struct Entrada {
  int64_t Valor;
  int Marca;  // 0 defined, -1 undefined
};

// A cell as read. Undefined entries read as 0.
struct CeldaTabla {
  enum class Tipo : uint8_t {
    Infactible,  // no entry defined
    SinPlan,     // Estado and Contribucion: no plan goes on from the state it reaches
    Completa,
  };

  Tipo tipo;
  int32_t estado;
  int64_t fsiguiente;
  int64_t contribucion;

  Entrada Estado() const { return {estado, tipo == Tipo::Infactible ? -1 : 0}; }
  Entrada FSiguiente() const { return {fsiguiente, Marca()}; }
  Entrada Contribucion() const { return {contribucion, tipo == Tipo::Infactible ? -1 : 0}; }
  Entrada Total() const { return {fsiguiente + contribucion, Marca()}; }
  // The optimum selection counts a cell whose Estado and Total are defined.
  bool Factible() const { return tipo == Tipo::Completa; }
  int Marca() const { return tipo == Tipo::Completa ? 0 : -1; }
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
  size_t BytesReservados() const { return datos_.capacity() * sizeof(int32_t); }

 private:
  size_t Indice(int i, int j) const {
    return static_cast<size_t>(i - 1) * static_cast<size_t>(columnas_) + static_cast<size_t>(j - 1);
  }
  int filas_ = 0;
  int columnas_ = 0;
  std::vector<int32_t> datos_;
};

class Tablero {
  // How a header (the states or the decisions of a stage) holds its values.
  struct Cabecera {
    enum class Modo : uint8_t { Ceros, Consecutivos, Guardados };
    Modo modo = Modo::Ceros;
    uint32_t inicio = 0;  // first value in valoresCabecera_ (Guardados)
  };
  // The stage after one, as its cells read it: the row of a state value and
  // that row's optimum. A stage not laid out holds no row.
  struct Siguiente {
    const int64_t* fOptima = nullptr;
    const uint32_t* optimas = nullptr;
    const int32_t* valores = nullptr;  // Guardados
    int32_t num = 0;
    Cabecera::Modo modo = Cabecera::Modo::Ceros;

    // The row index from 0; -1 when no row holds the value.
    int Fila(int64_t valor) const {
      switch (modo) {
        case Cabecera::Modo::Consecutivos:
          return valor >= 0 && valor < num ? static_cast<int>(valor) : -1;
        case Cabecera::Modo::Ceros:
          return valor == 0 && num > 0 ? 0 : -1;
        case Cabecera::Modo::Guardados:
          for (int r = 0; r < num; ++r) {
            if (valores[r] == valor) return r;
          }
          return -1;
      }
      return -1;
    }
  };

 public:
  // The Estado of an infeasible decision's cell.
  static constexpr int32_t kInfactible = std::numeric_limits<int32_t>::min();

  Tablero() = default;
  Tablero(Tablero&&) noexcept = default;
  Tablero& operator=(Tablero&&) noexcept = default;
  Tablero(const Tablero&) = delete;
  Tablero& operator=(const Tablero&) = delete;

  MatrizDatos DatosProblema;
  int32_t CargaMaxima = 0;

  // Makes this tableau a copy of `otro`, solve and data (a practice keeps
  // its own key while the page solves again). Throws std::bad_alloc.
  void Copiar(const Tablero& otro);

  // Forgets every stage and the model; buffers are kept for the next solve.
  // DatosProblema and CargaMaxima stay as they are.
  void LimpiarTablas();

  // The kind of problem whose solver laid out the stages (none after
  // LimpiarTablas): the derivations, the explanation and the network read
  // the solve through it.
  const Problema* ModeloResuelto() const { return modelo_; }
  void FijarModelo(const Problema* modelo) { modelo_ = modelo; }

  // Lays out stages 1..tamanos.size(). Every cell of every stage must then be
  // written by the solver (Fila or FijarCelda); headers and optima start at 0.
  void DimensionarEtapas(std::span<const TamanoEtapa> tamanos);

  // Stages laid out by the latest DimensionarEtapas (0 after LimpiarTablas).
  int NumEtapas() const { return static_cast<int>(etapas_.size()); }
  // Size of a stage; 0 and 0 for a stage that is not laid out.
  TamanoEtapa Tamano(int etapa) const;

  // Headers: the state value of row r, the decision value of column c.
  int32_t EstadoFila(int etapa, int fila) const;
  int32_t DecisionColumna(int etapa, int columna) const;
  void FijarEstadoFila(int etapa, int fila, int32_t valor);
  void FijarDecisionColumna(int etapa, int columna, int32_t valor);
  // The values 0, 1, 2, ... in rows (columns) 1, 2, 3, ...: nothing is
  // stored, and a state is found by position.
  void EstadosConsecutivos(int etapa);
  void DecisionesConsecutivas(int etapa);

  // The stored cells of row r: column c + 1 leads to state estado[c]
  // (kInfactible: the decision is infeasible) with contribution
  // contribucion[c], for c in [0, NumDecisiones). A solver writes them here.
  // The rows of a stage follow one another: row r + 1 starts where row r
  // ends.
  struct FilaCeldas {
    int32_t* estado;
    int64_t* contribucion;
  };
  struct FilaCeldasLectura {
    const int32_t* estado;
    const int64_t* contribucion;
  };
  FilaCeldas Fila(int etapa, int fila) {
    const size_t i = PrimeraCelda(etapa, fila);
    return {Siguientes() + i, Contribuciones() + i};
  }
  FilaCeldasLectura Fila(int etapa, int fila) const {
    const size_t i = PrimeraCelda(etapa, fila);
    return {Siguientes() + i, Contribuciones() + i};
  }
  void FijarCelda(int etapa, int fila, int columna, int32_t estado, int64_t contribucion) {
    const FilaCeldas f = Fila(etapa, fila);
    f.estado[columna - 1] = estado;
    f.contribucion[columna - 1] = contribucion;
  }

  // Reads the cells of one row, the lookup of the next stage prepared once.
  class LectorFila {
   public:
    CeldaTabla operator[](int columna) const;  // columna from 1

   private:
    friend class Tablero;
    LectorFila(FilaCeldasLectura fila, const Siguiente& siguiente)
        : fila_(fila), siguiente_(siguiente) {}
    FilaCeldasLectura fila_;
    Siguiente siguiente_;
  };
  LectorFila LeerFila(int etapa, int fila) const {
    return {Fila(etapa, fila), LeerSiguiente(etapa)};
  }
  CeldaTabla Celda(int etapa, int fila, int columna) const {
    return LeerFila(etapa, fila)[columna];
  }

  // Optimum of state row r.
  int64_t FOptima(int etapa, int fila) const { return FOptimas()[Indice(etapa, fila)]; }
  int NumOptimas(int etapa, int fila) const;
  // The columns of the optimal decisions, in column order (empty unless
  // NumOptimas >= 1).
  std::span<const uint32_t> ColumnasOptimas(int etapa, int fila) const;

  // The optimum selection that ends every stage. For each state row: the best
  // Total among the cells whose Estado and Total are defined, taking only
  // totals strictly better than the starting value (-999999999 when
  // maximising, 999999999 when minimising); a state left at the starting value
  // has no feasible decision (NumOptimas -1, FOptima 0). Otherwise every
  // column reaching the best is listed, in column order.
  void SeleccionarOptimos(int etapa, Sentido sentido);

  // The first row of `etapa` whose state is `valor`; 0 when none.
  int FilaEstado(int etapa, int64_t valor) const;

  // Total cells laid out (the sum over stages of states times decisions).
  size_t NumCeldas() const;

  // The memory the tableau holds, reserved for its largest solve so far.
  size_t BytesReservados() const;

 private:
  struct Info {
    TamanoEtapa tamano;
    size_t celdas = 0;   // first cell
    size_t estados = 0;  // first state row
    Cabecera cabeceraEstados;
    Cabecera cabeceraDecisiones;
  };

  // Per state, the optimal columns: none yet (0), a single column, a tie
  // (kEmpate | where its count and columns start in empates_), or no
  // feasible decision (kSinOptima).
  static constexpr uint32_t kSinOptima = 0xFFFFFFFFu;
  static constexpr uint32_t kEmpate = 0x80000000u;

  const Info& Base(int etapa) const { return etapas_[static_cast<size_t>(etapa - 1)]; }
  Info& Base(int etapa) { return etapas_[static_cast<size_t>(etapa - 1)]; }
  bool Existe(int etapa) const { return etapa >= 1 && etapa <= NumEtapas(); }
  size_t Indice(int etapa, int fila) const { return Base(etapa).estados + fila - 1; }
  Siguiente LeerSiguiente(int etapa) const;
  size_t PrimeraCelda(int etapa, int fila) const {
    const Info& e = Base(etapa);
    return e.celdas + static_cast<size_t>(fila - 1) * static_cast<size_t>(e.tamano.NumDecisiones);
  }
  int32_t Valor(const Cabecera& c, int posicion) const;
  void Guardar(Cabecera& c, int numero);

  std::vector<Info> etapas_;
  const Problema* modelo_ = nullptr;
  // One block holds the four arrays, so that a first solve maps it once:
  // Contribucion per cell, FOptima per state, Estado per cell, then the
  // optimal columns per state, at these byte offsets.
  BloqueGrande memoria_;
  size_t inicioFOptima_ = 0;
  size_t inicioSiguientes_ = 0;
  size_t inicioOptimas_ = 0;
  int64_t* Contribuciones() const { return reinterpret_cast<int64_t*>(memoria_.Datos()); }
  int64_t* FOptimas() const {
    return reinterpret_cast<int64_t*>(memoria_.Datos() + inicioFOptima_);
  }
  int32_t* Siguientes() const {
    return reinterpret_cast<int32_t*>(memoria_.Datos() + inicioSiguientes_);
  }
  uint32_t* Optimas() const {
    return reinterpret_cast<uint32_t*>(memoria_.Datos() + inicioOptimas_);
  }
  std::vector<uint32_t> empates_;
  std::vector<int32_t> valoresCabecera_;
};

inline int32_t Tablero::Valor(const Cabecera& c, int posicion) const {
  switch (c.modo) {
    case Cabecera::Modo::Ceros:
      return 0;
    case Cabecera::Modo::Consecutivos:
      return posicion - 1;
    case Cabecera::Modo::Guardados:
      return valoresCabecera_[c.inicio + static_cast<size_t>(posicion) - 1];
  }
  return 0;
}
inline int32_t Tablero::EstadoFila(int etapa, int fila) const {
  return Valor(Base(etapa).cabeceraEstados, fila);
}
inline int32_t Tablero::DecisionColumna(int etapa, int columna) const {
  return Valor(Base(etapa).cabeceraDecisiones, columna);
}
inline int Tablero::NumOptimas(int etapa, int fila) const {
  const uint32_t o = Optimas()[Indice(etapa, fila)];
  if (o == kSinOptima) return -1;
  if (o & kEmpate) return static_cast<int>(empates_[o & ~kEmpate]);
  return o == 0 ? 0 : 1;
}

inline CeldaTabla Tablero::LectorFila::operator[](int columna) const {
  const int32_t estado = fila_.estado[columna - 1];
  if (estado == kInfactible) return {CeldaTabla::Tipo::Infactible, 0, 0, 0};
  const int r = siguiente_.Fila(estado);
  if (r < 0) return {CeldaTabla::Tipo::Completa, estado, 0, fila_.contribucion[columna - 1]};
  if (siguiente_.optimas[r] == kSinOptima) {
    return {CeldaTabla::Tipo::SinPlan, estado, 0, fila_.contribucion[columna - 1]};
  }
  return {CeldaTabla::Tipo::Completa, estado, siguiente_.fOptima[r],
          fila_.contribucion[columna - 1]};
}

}  // namespace kavro
