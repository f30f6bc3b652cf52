#include "ui/impresora.h"

#include <QFontMetrics>
#include <QPrinter>

#include "engine/errores.h"
#include "ui/texto.h"

namespace kavro {
QFont FuenteParaImprimir(const QFont& pantalla, int puntosPorPulgada) {
  QFont fuente(pantalla);
  if (pantalla.pixelSize() > 0) {
    fuente.setPointSizeF(pantalla.pixelSize() * 72.0 /
                         (puntosPorPulgada > 0 ? puntosPorPulgada : 96));
  }
  return fuente;
}

PaginaImpresoraQt::PaginaImpresoraQt(QPrinter& impresora, const QFont& fuente, const QColor& color)
    : impresora_(impresora) {
  if (!pintor_.begin(&impresora_)) throw ErrorKavro(mensajes::ImpresoraNoDisponible());
  pintor_.setFont(fuente);
  pintor_.setPen(color);
}

PaginaImpresoraQt::~PaginaImpresoraQt() {
  if (pintor_.isActive()) pintor_.end();
}

int PaginaImpresoraQt::AnchoTexto(std::string_view texto) {
  return pintor_.fontMetrics().horizontalAdvance(TextoQt(texto));
}

int PaginaImpresoraQt::AnchoMedioCaracter() { return pintor_.fontMetrics().averageCharWidth(); }

int PaginaImpresoraQt::AltoLinea() { return pintor_.fontMetrics().lineSpacing(); }

int PaginaImpresoraQt::Ancho() { return impresora_.width(); }

int PaginaImpresoraQt::Alto() { return impresora_.height(); }

void PaginaImpresoraQt::Dibujar(int x, int y, std::string_view texto) {
  pintor_.drawText(x, y + pintor_.fontMetrics().ascent(), TextoQt(texto));
}

void PaginaImpresoraQt::NuevaPagina() {
  if (!impresora_.newPage()) throw ErrorKavro(mensajes::ImpresoraNoDisponible());
}

void PaginaImpresoraQt::Cerrar() {
  if (pintor_.isActive()) pintor_.end();
}

}  // namespace kavro
