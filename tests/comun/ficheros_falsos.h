// A file layer for tests: problem files are texts in memory, every write and
// print is recorded, and any operation can be made to fail.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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
  // The files that exist, by the seal of their current version; a read or a
  // write makes its file exist. A test changes a seal to play another
  // program writing the file, or erases it to play a deleted file.
  std::map<std::string, SelloFichero> sellos;

  std::vector<std::string> leidos;
  // Each write: the file name and what was written (a problem as its page
  // kind, maximum load and cells, one row per line; a solution as the
  // report's text).
  std::vector<std::pair<std::string, std::string>> escritos;
  std::vector<std::pair<std::string, std::string>> dibujos;  // each drawing written
  std::vector<std::string> impresos;                         // the report text of each print job
  // Each export: the file, the format, and the kind and report of the page.
  struct Exportacion {
    std::string nombre;
    Formato formato;
    TipoProblema tipo;
    std::string informe;
    OpcionesExportacion opciones;
  };
  std::vector<Exportacion> exportados;

  SelloFichero LeerProblema(const std::string& nombre, PaginaProblema& pagina) override;
  SelloFichero EscribirProblema(const std::string& nombre, const PaginaProblema& pagina) override;
  std::optional<SelloFichero> Sello(const std::string& nombre) override;
  void EscribirSolucion(const std::string& nombre, const Informe& informe) override;
  void Exportar(const std::string& nombre, Formato formato, const PaginaProblema& pagina,
                const OpcionesExportacion& opciones) override;
  void EscribirDibujo(const std::string& nombre, std::string_view bytes) override;
  void ImprimirInforme(const Informe& informe, PaginaImpresora& pagina) override;
  // Answers' files: what each write left, read back by name.
  std::map<std::string, std::string> respuestas;
  void EscribirRespuestas(const std::string& nombre, std::string_view csv) override;
  std::string LeerRespuestas(const std::string& nombre) override;
  // The documents printed, as the page's kind and the options asked for.
  std::string DocumentoTablas(const PaginaProblema& pagina,
                              const OpcionesExportacion& opciones) override {
    documentos.push_back({"tablas", pagina.tipo, opciones});
    return "<html>tablas</html>";
  }
  struct Documento {
    std::string que;
    TipoProblema tipo;
    OpcionesExportacion opciones;
  };
  std::vector<Documento> documentos;

  // The text EscribirProblema records for a page.
  static std::string Problema(const PaginaProblema& pagina);

 private:
  SelloFichero NuevaVersion(const std::string& nombre);
  uint64_t versiones_ = 0;
};

}  // namespace kavro::prueba
