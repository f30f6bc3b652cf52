// Decimal text of a natural number wider than 64 bits: the exact cell count
// of a refused problem (128-bit) and the exact number of optimal policies
// (arbitrary precision).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kavro {

// Works 18 digits at a time, so a wide number costs a handful of divisions;
// cpp_int's own str() also trips a false warning of GCC 12 at high
// optimisation.
template <typename Natural>
std::string Decimal(Natural valor) {
  constexpr uint64_t kGrupo = 1000000000000000000ULL;
  std::vector<uint64_t> grupos;
  do {
    grupos.push_back(static_cast<uint64_t>(valor % kGrupo));
    valor /= kGrupo;
  } while (valor != 0);
  std::string texto = std::to_string(grupos.back());
  for (size_t i = grupos.size() - 1; i-- > 0;) {
    const std::string grupo = std::to_string(grupos[i]);
    texto.append(18 - grupo.size(), '0').append(grupo);
  }
  return texto;
}

}  // namespace kavro
