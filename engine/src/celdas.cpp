#include "engine/celdas.h"

#include <algorithm>

#include "engine/errores.h"
#include "engine/tablero.h"

namespace kavro {

void ContadorCeldas::Sumar(uint64_t estados, uint64_t decisiones) {
  const uint64_t termino = estados * decisiones;  // both below 2^32
  if (__builtin_add_overflow(lo_, termino, &lo_)) ++hi_;
}

bool ContadorCeldas::Excede(uint64_t maximo) const { return hi_ != 0 || lo_ > maximo; }

std::string ContadorCeldas::Decimal() const {
  __extension__ using U128 = unsigned __int128;
  U128 total = (static_cast<U128>(hi_) << 64) | lo_;
  std::string digitos;
  do {
    digitos.push_back(static_cast<char>('0' + static_cast<int>(total % 10)));
    total /= 10;
  } while (total != 0);
  std::reverse(digitos.begin(), digitos.end());
  return digitos;
}

void ComprobarCeldas(const ContadorCeldas& contador) {
  if (contador.Excede(kMaximoCeldas)) throw ErrorKavro(mensajes::DemasiadoGrande(contador.Decimal()));
}

}  // namespace kavro
