/*
 * Adds up states times decisions in a 128-bit total and throws an error quoting that total in
 * decimal when it exceeds kMaximoCeldas.
 */
#include "engine/celdas.h"

#include "decimal.h"
#include "engine/errores.h"
#include "engine/tablero.h"

namespace kavro {

void ContadorCeldas::Sumar(uint64_t estados, uint64_t decisiones) {
  total_ += static_cast<Natural128>(estados * decisiones);  // both below 2^32
}

std::string ContadorCeldas::Decimal() const { return kavro::Decimal(total_); }

void ComprobarCeldas(const ContadorCeldas& contador) {
  if (contador.Excede(kMaximoCeldas))
    throw ErrorKavro(mensajes::DemasiadoGrande(contador.Decimal()));
}

}  // namespace kavro
