// A printer page over QPainter: the report is printed with the font and
// colour of the page's report panel, in the printer's device pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include "workspace/vista.h"

class QPrinter;
class QTextDocument;

namespace kavro {

// The report panel's font as the printer must be given it: a size set in
// screen pixels becomes the same size in points, so that the printout does
// not shrink to the printer's far smaller pixels.
QFont FuenteParaImprimir(const QFont& pantalla, int puntosPorPulgada);

// `html` laid out as "Imprimir" prints it: a page of the document is the
// printer's paintable area, in its device pixels.
void MaquetarDocumento(QTextDocument& documento, QPrinter& impresora, const QString& html);

// The print job starts with the first text drawn, so that a page range that
// holds nothing sends nothing to the printer; it throws ErrorKavro when the
// printer cannot start. The pages are those of the printer's page range.
class PaginaImpresoraQt : public PaginaImpresora {
 public:
  PaginaImpresoraQt(QPrinter& impresora, const QFont& fuente, const QColor& color);
  ~PaginaImpresoraQt() override;

  double AnchoTexto(std::string_view texto) override;
  double AnchoMedioCaracter() override;
  int AltoLinea() override;
  int Ancho() override;
  int Alto() override;
  std::vector<RangoPaginas> Paginas() override;
  void Dibujar(double x, int y, std::string_view texto) override;
  void NuevaPagina() override;
  void Cerrar() override;

 private:
  QPrinter& impresora_;
  QFont fuente_;
  QColor color_;
  // The font as the printer lays it out, in its device units.
  QFontMetricsF medidas_;
  QPainter pintor_;
};

}  // namespace kavro
