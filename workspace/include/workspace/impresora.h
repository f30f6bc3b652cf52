// A printer page that the report is laid out on, in device units. The window
// opens one on the chosen printer with the report's font; the file layer lays
// the report's lines out on it.
#pragma once

#include <string_view>
#include <vector>

namespace kavro {

// Pages desde..hasta, both included, counted from 1.
struct RangoPaginas {
  int desde = 1;
  int hasta = 1;
};

class PaginaImpresora {
 public:
  virtual ~PaginaImpresora() = default;
  // Advances are fractional: a printer's font is measured in fractions of a
  // device unit, and a width rounded to whole units can put the end of one
  // field past the start of the next.
  virtual double AnchoTexto(std::string_view texto) = 0;
  virtual double AnchoMedioCaracter() = 0;
  virtual int AltoLinea() = 0;
  // The printable area: (0, 0) is its top left corner.
  virtual int Ancho() = 0;
  virtual int Alto() = 0;
  // The pages the user asked for, counted as the layout breaks them, in
  // increasing order and not overlapping; empty for every page.
  virtual std::vector<RangoPaginas> Paginas() = 0;
  // Draws texto with its top left corner at (x, y).
  virtual void Dibujar(double x, int y, std::string_view texto) = 0;
  // Starts another sheet; only called between two pages that are drawn on.
  virtual void NuevaPagina() = 0;
  // Ends the print job.
  virtual void Cerrar() = 0;
};

}  // namespace kavro
