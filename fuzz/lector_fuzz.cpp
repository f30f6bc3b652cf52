// Fuzz target of one problem reader (KAVRO_FUZZ_TIPO: Carga, Diligencia or
// PlanProd). Each input is taken as the whole content of a problem file:
//
//   - a refusal is an ErrorKavro;
//   - a file that was read must come back the same after being saved and read
//     again (every cell and the maximum load, up to what Windows-1252 holds);
//   - a page that was read is solved, any refusal being an ErrorKavro. The
//     page is reused from input to input, as the window reuses its pages.
//
// Crashes, sanitizer reports and failed checks (abort) are findings.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "documents/codificacion.h"
#include "documents/ficheros.h"
#include "engine/entero.h"
#include "engine/errores.h"
#include "workspace/pagina.h"

namespace {

using kavro::PaginaProblema;
using kavro::TipoProblema;

constexpr TipoProblema kTipo = TipoProblema::KAVRO_FUZZ_TIPO;

void Comprobar(bool condicion) {
  if (!condicion) std::abort();
}

std::string Representable(std::string_view texto) {
  return kavro::DecodificarWindows1252(kavro::CodificarWindows1252(texto));
}

void ComprobarIdaYVuelta(const PaginaProblema& pagina) {
  std::string bytes;
  kavro::CodificarFicheroTexto(kavro::TextoProblema(pagina),
                               [&](std::string_view trozo) { bytes += trozo; });
  PaginaProblema copia(kTipo);
  kavro::LeerProblemaDeBytes(copia, bytes);
  Comprobar(copia.NumDatos() == pagina.NumDatos());
  Comprobar(copia.rejilla.NumColumnas() == pagina.rejilla.NumColumnas());
  Comprobar(copia.cargaMaxima == Representable(pagina.cargaMaxima));
  for (int f = 0; f < pagina.rejilla.NumFilas(); ++f) {
    for (int c = 0; c < pagina.rejilla.NumColumnas(); ++c) {
      Comprobar(copia.rejilla.Celda(c, f) == Representable(pagina.rejilla.Celda(c, f)));
    }
  }
}

std::optional<double> Numero(std::string_view texto) {
  const std::optional<int32_t> n = kavro::IntentarEntero(texto);
  if (!n) return std::nullopt;
  return static_cast<double>(*n);
}

// Whether a solve stays quick. The engine refuses more than a million cells
// before it builds anything, but a problem just below that limit takes long
// to solve and report, and would only slow the search down; those are
// skipped. A text that is not an integer or a negative size stops the solve
// at once, so it counts as quick.
bool Rapido(const PaginaProblema& p) {
  constexpr double kMaximo = 20000, kLimiteMotor = 1000000;
  double celdas = 0;
  const auto celda = [&](int c, int f) { return Numero(p.rejilla.Celda(c, f)); };
  switch (kTipo) {
    case TipoProblema::Diligencia:
      return true;  // at most 100 x 100 cells
    case TipoProblema::Carga: {
      const std::optional<double> carga = Numero(p.cargaMaxima);
      if (!carga || *carga < 0) return true;
      for (int i = 1; i <= p.NumDatos(); ++i) {
        const std::optional<double> peso = celda(1, i), maximo = celda(3, i);
        if (!peso || !maximo || !celda(2, i) || *peso <= 0 || *maximo < 0) return true;
        celdas += (*carga + 1) * (std::min(*carga / *peso, *maximo) + 1);
      }
      break;
    }
    case TipoProblema::PlanProd: {
      double almacen = 0;
      for (int n = 1; n <= p.NumDatos(); ++n) {
        for (int c = 1; c <= 6; ++c) {
          if (!celda(c, n)) return true;
        }
        const double produccion = *celda(1, n);
        if (produccion < 0 || *celda(3, n) < 0) return true;
        celdas += (almacen + 1) * (produccion + 1);
        almacen = *celda(3, n);
      }
      break;
    }
  }
  return celdas <= kMaximo || celdas > kLimiteMotor;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  const std::string_view bytes(reinterpret_cast<const char*>(datos), tamano);
  static PaginaProblema pagina(kTipo);
  kavro::Vaciar(pagina);
  try {
    kavro::LeerProblemaDeBytes(pagina, bytes);
  } catch (const kavro::ErrorKavro&) {
    return 0;
  }
  ComprobarIdaYVuelta(pagina);

  if (!Rapido(pagina)) return 0;
  try {
    if (kavro::ResolverPagina(pagina)) Comprobar(pagina.Resuelto && !pagina.informe.Vacio());
  } catch (const kavro::ErrorKavro&) {
    Comprobar(!pagina.Resuelto);
  }
  return 0;
}
