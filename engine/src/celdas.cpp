#include "engine/celdas.h"

#include <boost/multiprecision/cpp_int.hpp>

#include "engine/errores.h"
#include "engine/tablero.h"

namespace kavro {

void ContadorCeldas::Sumar(uint64_t estados, uint64_t decisiones) {
  const uint64_t termino = estados * decisiones;  // both below 2^32
  if (__builtin_add_overflow(lo_, termino, &lo_)) ++hi_;
}

bool ContadorCeldas::Excede(uint64_t maximo) const { return hi_ != 0 || lo_ > maximo; }

std::string ContadorCeldas::Decimal() const {
  boost::multiprecision::cpp_int total = hi_;
  total <<= 64;
  total += lo_;
  return total.str();
}

void ComprobarCeldas(const ContadorCeldas& contador) {
  if (contador.Excede(kMaximoCeldas)) throw ErrorKavro(mensajes::DemasiadoGrande(contador.Decimal()));
}

}  // namespace kavro
