/*
 * Keeps one table of problem kinds, in which a kind's enum value is its row position. Lookup,
 * listing, recognition by file ending and the open dialog's filters all read that table, so a kind
 * appended at run time shows up in each of them without further changes.
 */
#include "workspace/tipos.h"

#include <algorithm>
#include <stdexcept>

namespace kavro {
namespace {

// The texts the window shows (it translates them; Qt Linguist finds them by
// their mark), the ending and the default suffix.
std::vector<DescripcionTipo>& Tabla() {
  // Built on the first call. Row order must follow the enum values, because Descripcion picks a
  // row by index.
  static std::vector<DescripcionTipo> tabla{
      {&ProblemaCarga(), "Carga", QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Carga"), ".kvc",
       QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Problema de Carga"),
       QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Número de Items"),
       QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Items"),
       QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Abrir un problema de carga"),
       QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Problema de Carga (*.kvc)"), "kvc",
       LineasFichero::Windows1252, "Panel1", "Splitter1",
       QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Estados sin salida")},
      {&ProblemaDiligencia(), "Diligencia",
       QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Diligencia"), ".kvd",
       QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Problema de Diligencia"),
       QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Número de Ciudades"),
       QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Ciudades"),
       QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Abrir un problema de diligencia"),
       QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Problema de Diligencia (*.kvd)"), "kvd",
       LineasFichero::Windows1252, "Panel4", "Splitter2",
       QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Ciudades sin salida")},
      {&ProblemaPlanProd(), "PlanProd", QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Plan. Prod."),
       ".kvp", QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Problema de Plan. Prod."),
       QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Número de Períodos"),
       QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Períodos"),
       QT_TRANSLATE_NOOP("kavro::DescripcionTipo",
                         "Abrir un problema de planificación de producción"),
       QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Problema de Plan. Prod. (*.kvp)"), "kvp",
       LineasFichero::ConMarca, "Panel5", "Splitter3",
       QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Estados sin salida")},
  };
  return tabla;
}

// The first filter of the open dialog, every kind's ending in one; the
// program's own text, translated, while no kind was added.
std::string FiltroTodos() {
  constexpr std::string_view kFiltroTodos =
      QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Problemas de KAVRO (*.kvc *.kvd *.kvp)");
  const std::vector<DescripcionTipo>& tabla = Tabla();
  // Three is the number of built-in rows above; adding one there means changing this number and
  // the fixed text too.
  if (tabla.size() == 3) return std::string(kFiltroTodos);
  // Keeps the text up to and including the bracket, then lists the endings again from the table: a
  // fourth kind ".abc" gives "(*.kvc *.kvd *.kvp *.abc)".
  std::string filtro(kFiltroTodos.substr(0, kFiltroTodos.find('(') + 1));
  for (size_t i = 0; i < tabla.size(); ++i) {
    if (i > 0) filtro += ' ';
    filtro.append("*").append(tabla[i].extension);
  }
  return filtro + ")";
}

}  // namespace

// An index beyond the table makes at() throw std::out_of_range. The reference points into the
// vector, so don't hold it across a call to RegistrarTipo, which may reallocate the rows.
const DescripcionTipo& Descripcion(TipoProblema tipo) { return Tabla().at(Indice(tipo)); }

std::vector<TipoProblema> TodosLosTipos() {
  std::vector<TipoProblema> tipos(Tabla().size());
  // Works because the values run from 0 without gaps, added kinds included.
  for (size_t i = 0; i < tipos.size(); ++i) tipos[i] = static_cast<TipoProblema>(i);
  return tipos;
}

// The new kind's value is the position of its row: the first one added after the three built-in
// rows gets 3.
TipoProblema RegistrarTipo(const DescripcionTipo& descripcion) {
  Tabla().push_back(descripcion);
  return static_cast<TipoProblema>(Tabla().size() - 1);
}

std::optional<TipoProblema> TipoDeFichero(std::string_view fichero) {
  for (TipoProblema t : TodosLosTipos()) {
    const std::string_view extension = Descripcion(t).extension;
    // Without this check the subtraction below would wrap around for a short name and substr would
    // throw.
    if (fichero.size() < extension.size()) continue;
    const std::string_view final = fichero.substr(fichero.size() - extension.size());
    const bool igual =
        std::equal(final.begin(), final.end(), extension.begin(), [](char a, char b) {
          // Only the file's side is lowered, and only A to Z, so "CAJA.KVC" matches ".kvc" but an
          // extension registered with capitals would never match.
          return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
        });
    // If two kinds share an ending, the earlier row wins.
    if (igual) return t;
  }
  return std::nullopt;
}

// The combined filter comes first, so the filter of the kind with value i stands at position i +
// 1.
std::vector<std::string> FiltrosAbrir() {
  std::vector<std::string> filtros{FiltroTodos()};
  for (const DescripcionTipo& d : Tabla()) filtros.emplace_back(d.filtro);
  return filtros;
}

}  // namespace kavro
