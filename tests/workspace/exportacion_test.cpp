/*
 * Table-driven checks of how an export format is recognised and how the exported file is named. A
 * format is read from an exact word or from a file name's ending; the proposed name goes the other
 * way, from format to ending. Each table row prints its input when it fails.
 */
#include "workspace/exportacion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kavro {
namespace {

// The whole word must match, case and blanks included: "csv" is a format, " csv" is not. File
// endings such as "tex" are not accepted as names.
TEST(Formato, NombresDeLaLineaDeOrdenesExactos) {
  const struct {
    const char* nombre;
    std::optional<Formato> formato;
  } casos[] = {
      {"text", Formato::Texto},  {"html", Formato::Html},  {"csv", Formato::Csv},
      {"latex", Formato::Latex}, {"HTML", std::nullopt},   {"tex", std::nullopt},
      {"txt", std::nullopt},     {" csv", std::nullopt},   {"", std::nullopt},
      {"htm", std::nullopt},     {"latex ", std::nullopt},
  };
  for (const auto& c : casos) EXPECT_EQ(FormatoDeNombre(c.nombre), c.formato) << c.nombre;
}

TEST(Formato, TerminacionDeUnFicheroEnCualquierCaja) {
  const struct {
    const char* fichero;
    std::optional<Formato> formato;
  } casos[] = {
      {"/clase/mochila.html", Formato::Html},
      {"mochila.HTM", Formato::Html},
      {"mochila.Csv", Formato::Csv},
      {"apuntes.tex", Formato::Latex},
      {"informe.txt", Formato::Texto},
      {"mochila.kvc", std::nullopt},
      {"mochila", std::nullopt},
      {"/curso.tex/mochila", std::nullopt},  // a folder's ending names nothing
      {"mochila.html.bak", std::nullopt},
  };
  for (const auto& c : casos) EXPECT_EQ(FormatoDeFichero(c.fichero), c.formato) << c.fichero;
  // Round trip: the ending written for a format must be read back as that format. A new format has
  // to be added to this list by hand.
  for (Formato f : {Formato::Texto, Formato::Html, Formato::Csv, Formato::Latex}) {
    EXPECT_EQ(FormatoDeFichero("x" + std::string(ExtensionFormato(f))), f);
  }
}

// Only the last ending is replaced, so "mochila.v2.kvc" gives "mochila.v2.csv". A name whose only
// dot comes first, "/p/.kvd", has no ending to replace and gains ".html".
TEST(NombreExportacionPropuesto, CambiaLaTerminacionDelNombreDelFichero) {
  const struct {
    const char* fichero;
    Formato formato;
    const char* propuesta;
  } casos[] = {
      {"/home/ana/curso.2024/mochila.kvc", Formato::Html, "/home/ana/curso.2024/mochila.html"},
      {"mochila.v2.kvc", Formato::Csv, "mochila.v2.csv"},
      {"/home/ana/mochila", Formato::Latex, "/home/ana/mochila.tex"},
      {"/curso.dos/viaje", Formato::Texto, "/curso.dos/viaje.txt"},
      {"/p/.kvd", Formato::Html, "/p/.kvd.html"},
      {"período.kvp", Formato::Latex, "período.tex"},
      {"", Formato::Html, ""},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(NombreExportacionPropuesto(c.fichero, c.formato), c.propuesta) << c.fichero;
  }
}

}  // namespace
}  // namespace kavro
