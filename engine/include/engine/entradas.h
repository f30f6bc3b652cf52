// The entries of a solve's stage tables, and which of them a sheet asks.
//
// An entry is one value cell of a stage table: per decision of a state, the
// state it leads to e(n+1), the next stage's optimum there f*(n+1), the
// contribution c(n) and the total f(n); per state, its optimum f*(n) and its
// optimal decisions x*(n). Its field is the table's column type
// (TipoColumna), the one set of column names that the tables, the answers'
// CSV, the checker, practice, grading and the quiz share.
//
// What a sheet asks (Pedido) is a layout and a choice of fields:
//   compact  f, f*, x*                 (TablaEtapa's Compacta)
//   full     e, fn+1, c, f, f*, x*     (Completa)
// By default every field of the layout. The entries asked are then every
// entry of the tables whose field is chosen, the "-" entries included
// (finding which entries do not exist is part of the exercise), walked in
// one order: stages from the last, rows in the table's order, per row each
// decision's fields in column order, then f* and x*. Every count of what is
// asked (a sheet's blanks, the quiz's fields, the answers form's cells, a
// practice's entries, the grade's total) is this walk.
//
// Cost: the walk is linear in the entries of the stages walked and reads
// nothing of the tableau but its sizes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tabla_etapa.h"

namespace kavro {

// An entry: stage, the row of the stage table (from 0, as TablaEtapa counts
// them: stage 1 has only the initial state), the decision's column of the
// tableau (from 1; 0 for a state's own fields f* and x*) and the field.
struct Casilla {
  int etapa = 0;
  int fila = 0;
  int decision = 0;
  TipoColumna campo = TipoColumna::Total;

  bool operator==(const Casilla&) const = default;
};

struct HashCasilla {
  size_t operator()(const Casilla& c) const {
    uint64_t h = static_cast<uint64_t>(c.etapa) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<uint64_t>(c.fila) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
    h ^= static_cast<uint64_t>(c.decision) * 0xBF58476D1CE4E5B9ull + (h << 6) + (h >> 2);
    return static_cast<size_t>(h ^ static_cast<uint64_t>(c.campo));
  }
};

// Whether a field belongs to a decision (e, fn+1, c, f), else to the state
// (f*, x*). The state column itself is never an entry.
inline constexpr bool DeDecision(TipoColumna c) {
  return c == TipoColumna::Siguiente || c == TipoColumna::FSiguiente ||
         c == TipoColumna::Contribucion || c == TipoColumna::Total;
}

// The fields of a decision and of a state, in column order.
inline constexpr TipoColumna kCamposDecision[] = {TipoColumna::Siguiente, TipoColumna::FSiguiente,
                                                  TipoColumna::Contribucion, TipoColumna::Total};
inline constexpr TipoColumna kCamposEstado[] = {TipoColumna::Optimo, TipoColumna::Decisiones};

// The answers' CSV column a field is written in: "siguiente", "f_siguiente",
// "contribucion", "f" (f and f* share it: a decision's record and the
// state's closing one), "optima" (x*).
std::string_view ColumnaCsv(TipoColumna campo);
// A field's short name, as --fields and a class's record name them: "e",
// "fn+1", "c", "f", "f*", "x*".
std::string_view NombreCampo(TipoColumna campo);

class Pedido {
 public:
  // Every field of the layout (compact: f, f*, x*).
  Pedido() : Pedido(Disposicion::Compacta) {}
  explicit Pedido(Disposicion disposicion);

  Disposicion DisposicionTablas() const { return disposicion_; }
  // Whether the field is asked (a field the layout lacks never is).
  bool Pide(TipoColumna campo) const;
  // Asks the field or not; a field the layout lacks stays out.
  void Fijar(TipoColumna campo, bool pedido);
  // Whether the layout has the field at all.
  bool Admite(TipoColumna campo) const;
  bool Vacio() const { return bits_ == 0; }
  // The fields asked, in column order.
  std::vector<TipoColumna> Campos() const;
  // "f f* x*": the fields asked by their short names, in column order.
  std::string Nombres() const;

  bool operator==(const Pedido&) const = default;

 private:
  Disposicion disposicion_;
  uint8_t bits_ = 0;
};

// "full" or "compact" (as DisposicionDeNombre reads them), back.
std::string_view NombreDisposicion(Disposicion disposicion);

// The fields named in `texto` (short names apart by spaces or commas; the
// answers' column names siguiente, f_siguiente and contribucion too) for a
// layout; nothing when a name is unknown, names a field the layout lacks, or
// no field is named. `error` receives the offending name.
std::optional<Pedido> LeerPedido(Disposicion disposicion, std::string_view texto,
                                 std::string* error = nullptr);

// Calls `visitar(const Casilla&)` for each entry asked at stage `etapa`, in
// the order above.
template <class Visitar>
void RecorrerEntradas(const Tablero& tablero, int etapa, const Pedido& pedido, Visitar&& visitar) {
  if (etapa < 1 || etapa > tablero.NumEtapas()) return;
  const TablaEtapa tabla(tablero, etapa);
  TipoColumna decision[4];
  int numDecision = 0;
  for (TipoColumna c : kCamposDecision) {
    if (pedido.Pide(c)) decision[numDecision++] = c;
  }
  const bool optimo = pedido.Pide(TipoColumna::Optimo);
  const bool decisiones = pedido.Pide(TipoColumna::Decisiones);
  for (int f = 0; f < tabla.NumFilas(); ++f) {
    if (numDecision > 0) {
      for (int d = 1; d <= tabla.NumDecisiones(); ++d) {
        for (int k = 0; k < numDecision; ++k) visitar(Casilla{etapa, f, d, decision[k]});
      }
    }
    if (optimo) visitar(Casilla{etapa, f, 0, TipoColumna::Optimo});
    if (decisiones) visitar(Casilla{etapa, f, 0, TipoColumna::Decisiones});
  }
}

// The number of entries asked at a stage, without walking them.
int64_t ContarEntradas(const Tablero& tablero, int etapa, const Pedido& pedido);
// Every entry asked, stages from the last.
std::vector<Casilla> EntradasPedidas(const Tablero& tablero, const Pedido& pedido);
int64_t ContarEntradas(const Tablero& tablero, const Pedido& pedido);
// The decision entries of the tables: one per state shown and decision
// (what makes an exercise long; every layout has a total per decision).
int64_t EntradasDeDecision(const Tablero& tablero);

}  // namespace kavro
