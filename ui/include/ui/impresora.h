// A printer page over QPainter: the report is printed with the font and
// colour of the page's report panel, in the printer's device pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>

#include "workspace/vista.h"

class QPrinter;

namespace kavro {

// The report panel's font as the printer must be given it: a size set in
// screen pixels becomes the same size in points, so that the printout does
// not shrink to the printer's far smaller pixels.
QFont FuenteParaImprimir(const QFont& pantalla, int puntosPorPulgada);

class PaginaImpresoraQt : public PaginaImpresora {
 public:
  // Starts the print job; throws ErrorKavro when the printer cannot start.
  PaginaImpresoraQt(QPrinter& impresora, const QFont& fuente, const QColor& color);
  ~PaginaImpresoraQt() override;

  int AnchoTexto(std::string_view texto) override;
  int AnchoMedioCaracter() override;
  int AltoLinea() override;
  int Ancho() override;
  int Alto() override;
  void Dibujar(int x, int y, std::string_view texto) override;
  void NuevaPagina() override;
  void Cerrar() override;

 private:
  QPrinter& impresora_;
  QPainter pintor_;
};

}  // namespace kavro
