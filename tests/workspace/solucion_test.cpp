/*
 * Checks the name proposed for a solution file: the folder is kept and the ending becomes ".sol".
 */
#include "workspace/solucion.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace kavro {
namespace {

// Everything after the first dot goes, so "mochila.v2.kvc" gives "mochila.sol". Dots in folders,
// "./" included, don't count, and an empty name gives "sol".
TEST(NombreSolucionPropuesto, CortaEnElPrimerPuntoDelNombreDelFichero) {
  const std::pair<const char*, const char*> casos[] = {
      {"/home/ana/curso.2024/mochila.kvc", "/home/ana/curso.2024/mochila.sol"},
      {"mochila.v2.kvc", "mochila.sol"},
      {"/home/ana/mochila", "/home/ana/mochila.sol"},
      {"", "sol"},
      {"/prob/mochila.kvc", "/prob/mochila.sol"},
      {"/curso.dos/mochila", "/curso.dos/mochila.sol"},
      {"./mochila.kvd", "./mochila.sol"},
      {"período.kvp", "período.sol"},
  };
  for (const auto& [fichero, propuesta] : casos) {
    EXPECT_EQ(NombreSolucionPropuesto(fichero), propuesta) << fichero;
  }
}

}  // namespace
}  // namespace kavro
