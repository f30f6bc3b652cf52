// Counting the cells of a tableau before it is built, so that a problem too
// large to solve is refused before any memory is taken.
#pragma once

#include <cstdint>
#include <string>

namespace kavro {

// Adds states x decisions of one stage to a running total, exactly.
class ContadorCeldas {
 public:
  void Sumar(uint64_t estados, uint64_t decisiones);
  bool Excede(uint64_t maximo) const { return total_ > maximo; }
  std::string Decimal() const;

 private:
  // Each term fits 64 bits (both factors < 2^32); their sum may not.
  __extension__ using Natural128 = unsigned __int128;
  Natural128 total_ = 0;
};

// Throws the "too large" refusal when the total exceeds the limit.
void ComprobarCeldas(const ContadorCeldas& contador);

}  // namespace kavro
