// The stage network of a solved tableau: the stages as columns 1..N+1, the
// states as nodes, every feasible decision as an arc.
//
// Column n (1..N) holds the states of stage n reachable from the initial
// state (the last row of stage 1) along the decisions that lead somewhere;
// column N + 1 the distinct states the last stage's decisions reach (row 0,
// no optimum). An arc is a decision whose Estado is defined, labelled with
// its contribution (the one stored in the tableau, also where the entry
// shows none): its cell is complete (Estado and Total defined), or it leads
// into a dead end, a state of the next stage without a feasible decision
// (sinSalida), which is a node too, so that the network holds every state
// the stage tables show. An arc is optimal when it is among its state's
// optimal decisions, and on a policy when one of the optimal policies
// Politicas lists takes it; so is a node (the final column's included).
// Policies traced from another tableau (Politicas::Corresponde) mark
// nothing. Arcs come stage by stage, row by row, in column order.
//
// Layout: every column is ordered so that arcs cross as little as possible.
// Loading and production keep the states in their natural order (ascending
// value); the stagecoach's cities start in the order of their numbers and
// are ordered by barycentre sweeps (each column by the mean position of its
// neighbours, down then up, at most 8 times, until a sweep moves nothing or
// nothing crosses), keeping the order with the fewest crossings.
//
// Above `maximoArcos` arcs the network is too large to read: it is reduced
// to the initial state and the nodes and arcs on the listed optimal policies
// (each once, however many policies share it), and Reducida says so;
// ArcosFactibles still counts the whole network.
//
// Cost: one pass per stage over the cells of the reachable states (a mark
// per row, no node or arc made until the size is known, so the largest
// problem accepted costs a fraction of a millisecond), plus the steps of the
// listed policies (at most 10,000 times N); crossings are counted in
// O(A log A) per sweep, A the arcs drawn. A 20-city stagecoach is laid out
// in about 10 microseconds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/politicas.h"
#include "engine/tablero.h"

namespace kavro {

inline constexpr size_t kMaximoArcosRed = 400;

struct NodoRed {
  int columna = 0;         // 1..N+1
  int fila = 0;            // the state's row in stage `columna` (0 in column N+1)
  int orden = 0;           // position in its column from the top, from 0
  int32_t estado = 0;      // the state's value (the city on the stagecoach)
  int64_t optimo = 0;      // f*(columna, estado); 0 in column N+1
  bool conOptimo = false;  // the state has a feasible decision (never in N+1)
  bool sinSalida = false;  // a state of columns 1..N without a feasible decision
  bool enPolitica = false;
};

struct ArcoRed {
  int etapa = 0;                   // the decision's stage
  int fila = 0;                    // its state row
  int columna = 0;                 // its decision column
  size_t origen = 0, destino = 0;  // indices into Red::Nodos
  int32_t decision = 0;            // the decision's value
  int64_t contribucion = 0;
  bool optimo = false;
  bool enPolitica = false;
  bool sinSalida = false;  // into a dead end: its total is undefined
};

struct Red {
  int NumEtapas = 0;
  std::vector<NodoRed> Nodos;  // column by column, each in its drawing order
  std::vector<ArcoRed> Arcos;
  size_t ArcosFactibles = 0;  // arcs of the whole network, drawn or not
  bool Reducida = false;      // only the policies' nodes and arcs are drawn

  // Nodes of column n (1..N+1), in drawing order.
  std::vector<size_t> Columna(int n) const;
  // Some state of the network is a dead end.
  bool ConSinSalida() const;
};

// Builds the network of a solved tableau and its listed policies; empty
// when nothing was solved.
Red ConstruirRed(const Tablero& tablero, const Politicas& politicas,
                 size_t maximoArcos = kMaximoArcosRed);

// The number of crossings of a network as laid out: pairs of arcs between
// the same two columns whose ends are in opposite orders.
size_t Cruces(const Red& red);

}  // namespace kavro
