#include <cstddef>
#include <string>
#include <string_view>

#include "documents/escapado.h"
#include "documents/exportar.h"
#include "engine/informe.h"

namespace kavro {

std::string ExportarCsv(const Informe& informe) {
  const std::string_view texto = informe.Texto();
  std::string s;
  s.reserve(texto.size() + texto.size() / 8 + informe.NumLineas());
  size_t inicio = 0;
  for (size_t fin = texto.find('\n'); fin != std::string_view::npos;
       inicio = fin + 1, fin = texto.find('\n', inicio)) {
    const std::string_view linea = texto.substr(inicio, fin - inicio);
    size_t campo = 0;
    for (size_t tab = linea.find('\t');; tab = linea.find('\t', campo)) {
      s += CampoCsv(linea.substr(campo, tab == std::string_view::npos ? tab : tab - campo));
      if (tab == std::string_view::npos) break;
      s += ',';
      campo = tab + 1;
    }
    s += "\r\n";
  }
  return s;
}

}  // namespace kavro
