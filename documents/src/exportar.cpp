/*
 * Turns a problem page into the text or file bytes of the chosen format by handing it to that
 * format's writer, and holds the number formatting the writers share.
 */
#include "documents/exportar.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "exportar_comun.h"

namespace kavro {

std::string Exportar(Formato formato, const PaginaProblema& pagina,
                     const OpcionesExportacion& opciones) {
  switch (formato) {
    case Formato::Texto:
      return std::string(pagina.informe.Texto());
    case Formato::Html:
      return ExportarHtml(pagina, opciones);
    case Formato::Csv:
      return ExportarCsv(pagina);
    case Formato::Latex:
      return ExportarLatex(pagina, opciones);
    case Formato::Xlsx:
      return ExportarXlsx(pagina, opciones);
  }
  // Reached only by a value outside the enumerators listed above.
  return {};
}

// ---- Shared by the writers ------------------------------------------------------

namespace exportar_comun {

void Numero(std::string& s, int64_t v) {
  // The longest int64_t, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
  // room. It writes no terminator, hence the append up to r.ptr.
  char buffer[24];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  s.append(buffer, r.ptr);
}

std::string Texto(int64_t v) {
  std::string s;
  Numero(s, v);
  return s;
}

std::string_view NombreTipo(TipoProblema tipo) { return Descripcion(tipo).problema->Nombre(); }

}  // namespace exportar_comun
}  // namespace kavro
