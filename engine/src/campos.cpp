/*
 * Picks the n-th tab-separated field, from 1, as a view into the caller's text, which must outlive
 * it.
 */
#include "engine/campos.h"

namespace kavro {

std::string_view CampoVista(std::string_view lista, int n) {
  if (n < 1) n = 1;
  size_t inicio = 0;
  for (int k = 1; k < n; ++k) {
    const size_t tab = lista.find('\t', inicio);
    // Too few fields read the same as an empty field.
    if (tab == std::string_view::npos) return {};
    inicio = tab + 1;
  }
  const size_t fin = lista.find('\t', inicio);
  return lista.substr(inicio, fin == std::string_view::npos ? lista.size() - inicio : fin - inicio);
}

}  // namespace kavro
