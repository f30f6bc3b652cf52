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
// count is linear in the tableau's cells. The columns take room for 256
// policies first and, past those, for kMaximoPoliticas at once (a
// BloqueGrande, whose pages are touched only as policies are written), so a
// small trace touches little fresh memory and a large one is copied once; a
// trace kept between solves reuses its memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/memoria.h"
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
  // feasible decision or nothing was solved), replacing the previous trace.
  void Trazar(const Tablero& tablero);
  void Vaciar();

  // The policies listed (complete ones only).
  size_t Num() const { return num_; }
  int NumEtapas() const { return etapas_; }
  // The decision columns of policy i, stage 1 first.
  std::span<const uint32_t> Columnas(size_t i) const {
    const size_t n = static_cast<size_t>(etapas_);
    return {columnas_.Datos() + i * n, n};
  }
  // The steps of policy i, stage 1 first, on the tableau it was traced from.
  std::vector<Paso> Camino(const Tablero& tablero, size_t i) const;

  // More optimal policies than kMaximoPoliticas: only the first are listed.
  bool Truncado() const { return truncado_; }
  // When truncated: the exact number of optimal policies, in decimal
  // (ContarPoliticas), counted by the trace.
  const std::string& Total() const { return total_; }

  // Whether the trace can be the one of `tablero`: as many stages, and every
  // column listed inside its stage (checked in time linear in the stages).
  // A trace of another tableau, or one left from before a new solve, would
  // read headers out of bounds.
  bool Corresponde(const Tablero& tablero) const;

  size_t BytesReservados() const;

 private:
  int etapas_ = 0;
  size_t num_ = 0;
  bool truncado_ = false;
  std::string total_;
  ArregloGrande<uint32_t> columnas_;  // policy i at [i * etapas_, (i + 1) * etapas_)
  // Scratch of the trace: the stages each policy has so far (0: it cannot be
  // completed) and the state row it is in.
  std::vector<int> longitud_;
  std::vector<int> fila_;
  std::vector<uint32_t> maximo_;  // per stage, the largest column listed
};

// The exact number of optimal policies from the initial state, in decimal.
std::string ContarPoliticas(const Tablero& tablero);

}  // namespace kavro
