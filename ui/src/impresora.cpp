/*
 * Puts text on paper through Qt, either as an HTML document laid out for a printer or line by line
 * through PaginaImpresoraQt. That class measures with the printer's own metrics, so its sizes are
 * in the units it draws in. The first Dibujar opens the painter and with it the print job;
 * NuevaPagina needs it open, and Cerrar or the destructor ends it.
 */
#include "ui/impresora.h"

#include <QAbstractTextDocumentLayout>
#include <QPageRanges>
#include <QPrinter>
#include <QTextDocument>

#include "engine/errores.h"
#include "ui/texto.h"

namespace kavro {
QFont FuenteParaImprimir(const QFont& pantalla, int puntosPorPulgada) {
  QFont fuente(pantalla);
  if (pantalla.pixelSize() > 0) {
    // 16 pixels at 96 per inch become 12 points; a resolution of 0 or less counts as 96.
    fuente.setPointSizeF(pantalla.pixelSize() * 72.0 /
                         (puntosPorPulgada > 0 ? puntosPorPulgada : 96));
  }
  return fuente;
}

void MaquetarDocumento(QTextDocument& documento, QPrinter& impresora, const QString& html) {
  // Set before the text arrives, so that the layout measures fonts at the printer's resolution, in
  // the same units as the page size.
  documento.documentLayout()->setPaintDevice(&impresora);
  documento.setHtml(html);
  documento.setPageSize(QSizeF(impresora.width(), impresora.height()));
}

PaginaImpresoraQt::PaginaImpresoraQt(QPrinter& impresora, const QFont& fuente, const QColor& color)
    : impresora_(impresora), fuente_(fuente), color_(color), medidas_(fuente, &impresora) {}

PaginaImpresoraQt::~PaginaImpresoraQt() {
  if (pintor_.isActive()) pintor_.end();
}

double PaginaImpresoraQt::AnchoTexto(std::string_view texto) {
  return medidas_.horizontalAdvance(TextoQt(texto));
}

double PaginaImpresoraQt::AnchoMedioCaracter() { return medidas_.averageCharWidth(); }

int PaginaImpresoraQt::AltoLinea() { return qRound(medidas_.lineSpacing()); }

int PaginaImpresoraQt::Ancho() { return impresora_.width(); }

int PaginaImpresoraQt::Alto() { return impresora_.height(); }

std::vector<RangoPaginas> PaginaImpresoraQt::Paginas() {
  std::vector<RangoPaginas> paginas;
  // An empty list means that no page range was asked for.
  if (impresora_.printRange() != QPrinter::PageRange) return paginas;
  for (const QPageRanges::Range& rango : impresora_.pageRanges().toRangeList()) {
    paginas.push_back({rango.from, rango.to});
  }
  return paginas;
}

void PaginaImpresoraQt::Dibujar(double x, int y, std::string_view texto) {
  if (!pintor_.isActive()) {
    if (!pintor_.begin(&impresora_)) throw ErrorKavro(mensajes::ImpresoraNoDisponible());
    pintor_.setFont(fuente_);
    pintor_.setPen(color_);
  }
  // drawText takes the baseline, while y is the top of the line.
  pintor_.drawText(QPointF(x, y + medidas_.ascent()), TextoQt(texto));
}

void PaginaImpresoraQt::NuevaPagina() {
  if (!impresora_.newPage()) throw ErrorKavro(mensajes::ImpresoraNoDisponible());
}

void PaginaImpresoraQt::Cerrar() {
  if (pintor_.isActive()) pintor_.end();
}

}  // namespace kavro
