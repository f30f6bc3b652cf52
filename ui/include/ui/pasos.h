// How far the step-by-step view has gone through a solve. The backward
// recursion fills stage N first, then each earlier one; the forward trace of
// the policies comes last. Every view of a solve (the stage tables and the
// network) shows the stages Desde..N as computed and the policies only once
// they are traced. Outside step-by-step the whole solve is shown.
#pragma once

namespace kavro {

struct EstadoPasos {
  int Desde = 1;          // first stage computed (N + 1: none yet)
  bool Politicas = true;  // the forward trace is shown

  bool operator==(const EstadoPasos&) const = default;

  // Step k of a solve of N stages: 1..N compute stages N..1, N + 1 traces
  // the policies.
  static EstadoPasos Paso(int k, int etapas) {
    if (k > etapas) return {1, true};
    return {etapas - k + 1, false};
  }
  bool Calculada(int etapa) const { return etapa >= Desde; }
};

}  // namespace kavro
