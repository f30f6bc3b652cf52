// A file layer for tests: problem files are texts in memory, every write and
// print is recorded, and any operation can be made to fail.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "workspace/ficheros.h"

namespace kavro::prueba {

class FicherosFalsos : public Ficheros {
 public:
  // What a read does to the page: by default nothing (an empty file of a
  // count of 4 would leave the page as reset).
  std::function<void(const std::string& nombre, PaginaProblema& pagina)> leer;
  // Throws ErrorKavro with this message from the next write, if set.
  std::optional<std::string> fallarAlEscribir;

  std::vector<std::string> leidos;
  // Each write: the file name and what was written (a problem as its page
  // kind, maximum load and cells, one row per line; a solution as the
  // report's text).
  std::vector<std::pair<std::string, std::string>> escritos;
  std::vector<std::string> impresos;  // the report text of each print job
  // Each export: the file, the format, and the kind and report of the page.
  struct Exportacion {
    std::string nombre;
    Formato formato;
    TipoProblema tipo;
    std::string informe;
  };
  std::vector<Exportacion> exportados;

  void LeerProblema(const std::string& nombre, PaginaProblema& pagina) override;
  void EscribirProblema(const std::string& nombre, const PaginaProblema& pagina) override;
  void EscribirSolucion(const std::string& nombre, const Informe& informe) override;
  void Exportar(const std::string& nombre, Formato formato, const PaginaProblema& pagina) override;
  void ImprimirInforme(const Informe& informe, PaginaImpresora& pagina) override;

  // The text EscribirProblema records for a page.
  static std::string Problema(const PaginaProblema& pagina);
};

}  // namespace kavro::prueba
