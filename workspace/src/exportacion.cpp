/*
 * Ties each export format to a name and a file extension, and reads or builds file names with
 * them. A single table serves the lookups in both directions, so a format missing from it can be
 * neither recognised nor given an extension. The path functions first find where the folder ends,
 * so that a dot in a folder name is not taken for the start of an extension.
 */
#include "workspace/exportacion.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace kavro {
namespace {

struct Nombres {
  Formato formato;
  std::string_view nombre;
  std::string_view extension;
};
constexpr std::array<Nombres, 5> kNombres = {{
    {Formato::Texto, "text", ".txt"},
    {Formato::Html, "html", ".html"},
    {Formato::Csv, "csv", ".csv"},
    {Formato::Latex, "latex", ".tex"},
    {Formato::Xlsx, "xlsx", ".xlsx"},
}};

// Where the file name itself starts, after its folder.
size_t InicioNombre(std::string_view fichero) {
#ifdef _WIN32
  const size_t barra = fichero.find_last_of("/\\");
#else
  const size_t barra = fichero.rfind('/');
#endif
  return barra == std::string_view::npos ? 0 : barra + 1;
}

bool IgualSinMayusculas(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // tolower is undefined for negative values other than EOF, which a signed char holds for
    // non-ASCII bytes, hence the casts.
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::optional<Formato> FormatoDeNombre(std::string_view nombre) {
  for (const Nombres& n : kNombres) {
    if (n.nombre == nombre) return n.formato;
  }
  return std::nullopt;
}

std::string_view ExtensionFormato(Formato formato) {
  for (const Nombres& n : kNombres) {
    if (n.formato == formato) return n.extension;
  }
  return {};
}

std::optional<Formato> FormatoDeFichero(std::string_view fichero) {
  const std::string_view nombre = fichero.substr(InicioNombre(fichero));
  const size_t punto = nombre.rfind('.');
  if (punto == std::string_view::npos) return std::nullopt;
  const std::string_view extension = nombre.substr(punto);
  // The table holds one extension per format, the one written, so this second spelling is accepted
  // only here.
  if (IgualSinMayusculas(extension, ".htm")) return Formato::Html;
  for (const Nombres& n : kNombres) {
    if (IgualSinMayusculas(extension, n.extension)) return n.formato;
  }
  return std::nullopt;
}

std::string NombreExportacionPropuesto(std::string_view fichero, Formato formato) {
  if (fichero.empty()) return {};
  const size_t inicio = InicioNombre(fichero);
  // The search covers the whole path, so the dot may lie in a folder: "a.b/datos" has it at 1,
  // before the name at 4, and the CSV proposal is "a.b/datos.csv".
  const size_t punto = fichero.rfind('.');
  // A dot that starts the name (".kvc") hides the file, it does not end it.
  const size_t fin = punto != std::string_view::npos && punto > inicio ? punto : fichero.size();
  return std::string(fichero.substr(0, fin)) + std::string(ExtensionFormato(formato));
}

}  // namespace kavro
