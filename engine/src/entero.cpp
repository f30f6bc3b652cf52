/*
 * Parses a signed 32-bit integer from text, accepting one optional sign and spaces around the
 * number but not within it. IntentarEntero returns nullopt on failure, which StrToInt turns into
 * an exception.
 */
#include "engine/entero.h"

#include "engine/errores.h"

namespace kavro {

std::optional<int32_t> IntentarEntero(std::string_view texto) {
  size_t i = 0;
  const size_t n = texto.size();
  while (i < n && texto[i] == ' ') ++i;
  bool negativo = false;
  if (i < n && (texto[i] == '+' || texto[i] == '-')) {
    negativo = texto[i] == '-';
    ++i;
  }
  const size_t inicioDigitos = i;
  int64_t valor = 0;
  // The magnitude is kept below 2^31 + 1, so it never overflows 64 bits.
  while (i < n && texto[i] >= '0' && texto[i] <= '9') {
    valor = valor * 10 + (texto[i] - '0');
    if (valor > int64_t{2147483648}) return std::nullopt;
    ++i;
  }
  // Rejects empty text, spaces alone or a sign without digits.
  if (i == inicioDigitos) return std::nullopt;
  while (i < n && texto[i] == ' ') ++i;
  if (i != n) return std::nullopt;
  if (negativo) valor = -valor;
  // Stops +2147483648; the same magnitude with a minus sign is the smallest int32_t and passes.
  if (valor > 2147483647) return std::nullopt;
  return static_cast<int32_t>(valor);
}

int32_t StrToInt(std::string_view texto) {
  if (auto valor = IntentarEntero(texto)) return *valor;
  throw ErrorKavro(mensajes::NoEsEntero(texto));
}

}  // namespace kavro
