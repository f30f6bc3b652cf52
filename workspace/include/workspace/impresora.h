// A printer page that the report is laid out on, in device units. The window
// opens one on the chosen printer with the report's font; the file layer lays
// the report's lines out on it.
#pragma once

#include <string_view>

namespace kavro {

class PaginaImpresora {
 public:
  virtual ~PaginaImpresora() = default;
  virtual int AnchoTexto(std::string_view texto) = 0;
  virtual int AnchoMedioCaracter() = 0;
  virtual int AltoLinea() = 0;
  // The printable area: (0, 0) is its top left corner.
  virtual int Ancho() = 0;
  virtual int Alto() = 0;
  // Draws texto with its top left corner at (x, y).
  virtual void Dibujar(int x, int y, std::string_view texto) = 0;
  virtual void NuevaPagina() = 0;
  // Ends the print job.
  virtual void Cerrar() = 0;
};

}  // namespace kavro
