// The lines of a report, for comparisons in tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/informe.h"

namespace kavro::prueba {

inline std::vector<std::string> Lineas(const Informe& informe) {
  std::vector<std::string> lineas;
  const std::string_view texto = informe.Texto();
  size_t inicio = 0;
  for (size_t fin = texto.find('\n'); fin != std::string_view::npos;
       inicio = fin + 1, fin = texto.find('\n', inicio)) {
    lineas.emplace_back(texto.substr(inicio, fin - inicio));
  }
  return lineas;
}

}  // namespace kavro::prueba
