#include "documents/impresion.h"

#include <algorithm>
#include <vector>

#include "documents/utf.h"

namespace kavro {

namespace {

// Ends the print job however printing ends. A failure while closing after an
// earlier failure is dropped: the first one is the one the user sees.
class CierreImpresora {
 public:
  explicit CierreImpresora(PaginaImpresora& pagina) : pagina_(pagina) {}
  CierreImpresora(const CierreImpresora&) = delete;
  CierreImpresora& operator=(const CierreImpresora&) = delete;
  ~CierreImpresora() {
    if (cerrada_) return;
    try {
      pagina_.Cerrar();
    } catch (...) {
    }
  }
  void Cerrar() {
    cerrada_ = true;
    pagina_.Cerrar();
  }

 private:
  PaginaImpresora& pagina_;
  bool cerrada_ = false;
};

// Lays text out line by line as a printer's text output does: tab stops every
// eight average character widths, wrapping at the right edge between two
// characters, and a new page when the next line would come within two line
// heights of the bottom. A page is only started when something is drawn on
// it, so the job never ends with a blank page.
class Trazador {
 public:
  explicit Trazador(PaginaImpresora& pagina)
      : pagina_(pagina),
        ancho_(pagina.Ancho()),
        alto_(pagina.Alto()),
        altoLinea_(pagina.AltoLinea()),
        tabulador_(std::max(1, 8 * pagina.AnchoMedioCaracter())) {}

  void Linea(std::string_view texto) {
    if (primera_) {
      primera_ = false;
    } else {
      SaltoDeLinea();
    }
    size_t inicio = 0;
    while (true) {
      const size_t tab = texto.find('\t', inicio);
      Texto(texto.substr(inicio,
                         tab == std::string_view::npos ? texto.size() - inicio : tab - inicio));
      if (tab == std::string_view::npos) break;
      x_ = (x_ / tabulador_ + 1) * tabulador_;
      inicio = tab + 1;
    }
  }

 private:
  void SaltoDeLinea() {
    x_ = 0;
    y_ += altoLinea_;
    if (y_ + 2 * altoLinea_ > alto_) {
      y_ = 0;
      paginaPendiente_ = true;
    }
  }

  void Dibujar(std::string_view texto, int anchura) {
    if (paginaPendiente_) {
      paginaPendiente_ = false;
      pagina_.NuevaPagina();
    }
    pagina_.Dibujar(x_, y_, texto);
    x_ += anchura;
  }

  // Text without tabs, from the current position, wrapped at the right edge.
  void Texto(std::string_view texto) {
    while (!texto.empty()) {
      const int anchura = pagina_.AnchoTexto(texto);
      if (x_ + anchura <= ancho_) {
        Dibujar(texto, anchura);
        return;
      }
      // Code point ends of texto; the longest prefix that fits is searched
      // among them, so a character is never split.
      finales_.clear();
      for (size_t i = 0; i < texto.size();) {
        utf::Siguiente(texto, i);
        finales_.push_back(i);
      }
      size_t caben = 0, noCaben = finales_.size();
      while (noCaben - caben > 1) {
        const size_t medio = caben + (noCaben - caben) / 2;
        if (x_ + pagina_.AnchoTexto(texto.substr(0, finales_[medio - 1])) <= ancho_) {
          caben = medio;
        } else {
          noCaben = medio;
        }
      }
      if (caben == 0) {
        if (x_ > 0) {
          SaltoDeLinea();
          continue;
        }
        caben = 1;  // a character wider than the page still prints, alone
      }
      const std::string_view parte = texto.substr(0, finales_[caben - 1]);
      Dibujar(parte, pagina_.AnchoTexto(parte));
      texto.remove_prefix(parte.size());
      SaltoDeLinea();
    }
  }

  PaginaImpresora& pagina_;
  const int ancho_, alto_, altoLinea_, tabulador_;
  int x_ = 0, y_ = 0;
  bool primera_ = true;
  bool paginaPendiente_ = false;
  std::vector<size_t> finales_;
};

}  // namespace

void ImprimirTexto(PaginaImpresora& pagina, std::string_view texto) {
  CierreImpresora cierre(pagina);
  Trazador trazador(pagina);
  size_t inicio = 0;
  for (size_t fin = texto.find('\n'); fin != std::string_view::npos;
       inicio = fin + 1, fin = texto.find('\n', inicio)) {
    trazador.Linea(texto.substr(inicio, fin - inicio));
  }
  cierre.Cerrar();
}

}  // namespace kavro
