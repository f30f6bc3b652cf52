/*
 * Derives the name of a solution file from a problem file's name, and turns a report's text into
 * one with CRLF line ends.
 */
#include "workspace/solucion.h"

namespace kavro {

std::string NombreSolucionPropuesto(std::string_view fichero) {
  if (fichero.empty()) return "sol";
#ifdef _WIN32
  const size_t barra = fichero.find_last_of("/\\");
#else
  const size_t barra = fichero.rfind('/');
#endif
  const size_t inicioNombre = barra == std::string_view::npos ? 0 : barra + 1;
  // The first dot after the folder counts, not the last: "v1.0/caja.b.kvc" gives "v1.0/caja.sol".
  const size_t punto = fichero.find('.', inicioNombre);
  if (punto == std::string_view::npos) return std::string(fichero) + ".sol";
  return std::string(fichero.substr(0, punto + 1)) + "sol";
}

std::string TextoConCRLF(const Informe& informe) {
  const std::string_view texto = informe.Texto();
  std::string conCRLF;
  // Each '\n' grows to two characters, hence one extra per line.
  conCRLF.reserve(texto.size() + informe.NumLineas());
  size_t inicio = 0;
  for (size_t fin = texto.find('\n'); fin != std::string_view::npos;
       inicio = fin + 1, fin = texto.find('\n', inicio)) {
    conCRLF.append(texto.substr(inicio, fin - inicio)).append("\r\n");
  }
  return conCRLF;
}

}  // namespace kavro
