#include "documents/impresion.h"

#include <algorithm>
#include <cmath>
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

// Lays text out line by line as a printer's text output does, with the tab
// stops the report panel uses, wrapping at the right edge (a field moves
// whole to the next row when it fits there, else it is cut between two
// characters), and a new page when the next line would come within two line
// heights of the bottom. Pages are numbered as they are laid out; only those
// the user chose are drawn, and a sheet is only started when something is
// drawn on it, so the job never holds a blank sheet.
class Trazador {
 public:
  explicit Trazador(PaginaImpresora& pagina)
      : pagina_(pagina),
        ancho_(pagina.Ancho()),
        alto_(pagina.Alto()),
        altoLinea_(pagina.AltoLinea()),
        tabulador_(std::max(1.0, 8 * pagina.AnchoMedioCaracter())),
        separacion_(std::max(0.0, pagina.AnchoTexto(" "))),
        rangos_(pagina.Paginas()) {
    for (const RangoPaginas& r : rangos_) ultimaElegida_ = std::max(ultimaElegida_, r.hasta);
  }

  // Every page the user chose has been laid out: the rest is not needed.
  bool Acabado() const { return !rangos_.empty() && numeroPagina_ > ultimaElegida_; }

  void Linea(std::string_view texto) {
    if (primera_) {
      primera_ = false;
    } else {
      SaltoDeLinea();
    }
    x_ = 0;
    segundoCampo_ = sangria_ = -1;
    size_t inicio = 0;
    while (true) {
      const size_t tab = texto.find('\t', inicio);
      Texto(texto.substr(inicio,
                         tab == std::string_view::npos ? texto.size() - inicio : tab - inicio));
      if (tab == std::string_view::npos) break;
      x_ = Parada(x_);
      if (segundoCampo_ < 0) segundoCampo_ = x_;
      inicio = tab + 1;
    }
  }

 private:
  // The first tab stop at least a space beyond x, so that two fields never
  // touch whatever the font's advances. The slack absorbs the rounding of a
  // sum of fractional advances: a field that ends exactly one space before a
  // stop goes to that stop.
  double Parada(double x) const {
    constexpr double kHolgura = 1e-9;
    const double parada = std::ceil((x + separacion_) / tabulador_ - kHolgura) * tabulador_;
    return parada > x ? parada : parada + tabulador_;
  }

  // Where the continuations of the current line start: under its second
  // field, so that the state column stays clear, unless that leaves less than
  // half the page; then one tab stop in, or, on a page too narrow even for
  // that, the left edge. Fixed at the line's first continuation.
  double Sangria() const {
    if (sangria_ >= 0) return sangria_;
    const double mitad = ancho_ / 2.0;
    if (segundoCampo_ >= 0 && segundoCampo_ <= mitad) return segundoCampo_;
    return tabulador_ <= mitad ? tabulador_ : 0;
  }

  void SaltoDeLinea() {
    y_ += altoLinea_;
    if (y_ + 2 * altoLinea_ > alto_) {
      y_ = 0;
      ++numeroPagina_;
      empezada_ = false;
    }
  }

  void Continuacion() {
    SaltoDeLinea();
    x_ = sangria_ = Sangria();
  }

  bool Elegida() const {
    if (rangos_.empty()) return true;
    return std::any_of(rangos_.begin(), rangos_.end(), [&](const RangoPaginas& r) {
      return r.desde <= numeroPagina_ && numeroPagina_ <= r.hasta;
    });
  }

  void Dibujar(std::string_view texto, double anchura) {
    if (Elegida()) {
      if (!empezada_) {
        if (hojas_ > 0) pagina_.NuevaPagina();
        ++hojas_;
        empezada_ = true;
      }
      pagina_.Dibujar(x_, y_, texto);
    }
    x_ += anchura;
  }

  // Text without tabs, from the current position, wrapped at the right edge.
  void Texto(std::string_view texto) {
    while (!texto.empty()) {
      const double anchura = pagina_.AnchoTexto(texto);
      if (x_ + anchura <= ancho_) {
        Dibujar(texto, anchura);
        return;
      }
      // A field that fits whole on a continuation row goes there whole: a
      // number cut in two would read as two numbers.
      if (x_ > Sangria() && Sangria() + anchura <= ancho_) {
        Continuacion();
        continue;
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
        // Nothing fits here: the next row has more room, unless this is
        // already as far left as a row of this line starts.
        if (x_ > Sangria()) {
          Continuacion();
          continue;
        }
        caben = 1;  // a character wider than the room left still prints, alone
      }
      const std::string_view parte = texto.substr(0, finales_[caben - 1]);
      Dibujar(parte, pagina_.AnchoTexto(parte));
      texto.remove_prefix(parte.size());
      if (!texto.empty()) Continuacion();
    }
  }

  PaginaImpresora& pagina_;
  const int ancho_, alto_, altoLinea_;
  const double tabulador_, separacion_;
  const std::vector<RangoPaginas> rangos_;
  int ultimaElegida_ = 0;
  double x_ = 0;
  int y_ = 0;
  double segundoCampo_ = -1, sangria_ = -1;  // -1 while not known
  int numeroPagina_ = 1;                     // as laid out
  int hojas_ = 0;                            // sheets started
  bool empezada_ = false;                    // the current page has a sheet
  bool primera_ = true;
  std::vector<size_t> finales_;
};

}  // namespace

void ImprimirTexto(PaginaImpresora& pagina, std::string_view texto) {
  CierreImpresora cierre(pagina);
  Trazador trazador(pagina);
  size_t inicio = 0;
  for (size_t fin = texto.find('\n'); fin != std::string_view::npos;
       inicio = fin + 1, fin = texto.find('\n', inicio)) {
    if (trazador.Acabado()) break;
    trazador.Linea(texto.substr(inicio, fin - inicio));
  }
  cierre.Cerrar();
}

}  // namespace kavro
