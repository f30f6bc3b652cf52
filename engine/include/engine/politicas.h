// The optimal policies of a solved tableau, as the report lists them.
//
// The trace is seeded with the optimal decisions of the initial state (the
// last row of stage 1); each policy is completed by always taking the first
// optimal decision, and every other optimal decision met on the way becomes a
// new policy at the end of the list. At most kMaximoPoliticas are listed;
// when there are more, Truncado() is true and the exact number is counted
// over the tableau without listing them (a decimal text: it may exceed 64
// bits).
//
// A policy is a column per stage; its path (Camino) is the state row it
// visits at every stage, found by following each decision's next state.
//
// Cost: the trace is linear in the policies listed times the stages; the
// count is linear in the tableau's cells. A trace kept between solves
// reuses its memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/tablero.h"

namespace kavro {

inline constexpr int kMaximoPoliticas = 10000;

// One step of a policy: at stage `etapa`, in state row `fila`, decision
// column `columna` (all from 1).
struct Paso {
  int etapa = 0;
  int fila = 0;
  int columna = 0;
  bool operator==(const Paso&) const = default;
};

class Politicas {
 public:
  // Traces the policies of `tablero` (nothing when its initial state has no
  // feasible decision or nothing was solved).
  void Trazar(const Tablero& tablero);
  void Vaciar();

  size_t Num() const;
  int NumEtapas() const { return etapas_; }
  // The decision columns of policy i, stage 1 first.
  std::span<const uint32_t> Columnas(size_t i) const;
  // The steps of policy i, stage 1 first.
  std::vector<Paso> Camino(const Tablero& tablero, size_t i) const;

  // More optimal policies than kMaximoPoliticas: only the first are listed.
  bool Truncado() const { return truncado_; }

  size_t BytesReservados() const;

 private:
  int etapas_ = 0;
  bool truncado_ = false;
  std::vector<uint32_t> columnas_;  // policy i at [i * etapas_, (i + 1) * etapas_)
  std::vector<int> longitud_;       // scratch of the trace
  std::vector<int> fila_;
};

// The exact number of optimal policies from the initial state, in decimal.
std::string ContarPoliticas(const Tablero& tablero);

}  // namespace kavro
