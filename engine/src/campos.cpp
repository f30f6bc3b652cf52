#include "engine/campos.h"

#include <algorithm>

namespace kavro {

int NumCampos(std::string_view lista) {
  return static_cast<int>(std::count(lista.begin(), lista.end(), '\t')) + 1;
}

std::string_view CampoVista(std::string_view lista, int n) {
  if (n < 1) n = 1;
  size_t inicio = 0;
  for (int k = 1; k < n; ++k) {
    const size_t tab = lista.find('\t', inicio);
    if (tab == std::string_view::npos) return {};
    inicio = tab + 1;
  }
  const size_t fin = lista.find('\t', inicio);
  return lista.substr(inicio, fin == std::string_view::npos ? lista.size() - inicio
                                                            : fin - inicio);
}

std::string Campo(std::string_view lista, int n) { return std::string(CampoVista(lista, n)); }

std::string AnadirCampo(std::string_view lista, std::string_view campo) {
  size_t inicio = 0;
  while (true) {
    const size_t fin = lista.find('\t', inicio);
    const std::string_view actual =
        lista.substr(inicio, fin == std::string_view::npos ? lista.size() - inicio
                                                           : fin - inicio);
    if (actual == campo) return std::string(lista);
    if (fin == std::string_view::npos) break;
    inicio = fin + 1;
  }
  std::string resultado;
  resultado.reserve(lista.size() + 1 + campo.size());
  resultado.append(lista).push_back('\t');
  resultado.append(campo);
  return resultado;
}

}  // namespace kavro
