// Problem files, one text format per kind of problem, and the files of the
// program on disk.
//
//   .kvc  maximum load; n; n lines Peso<TAB>Valor<TAB>MaxN
//   .kvd  n; n lines of n distances (empty: no arc)
//   .kvp  n; n lines Pn<TAB>Dn<TAB>Wn<TAB>Mn<TAB>Vn<TAB>An
//
// Lines end with CR LF, text is Windows-1252, fields are cell texts as typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "workspace/ficheros.h"
#include "workspace/pagina.h"

namespace kavro {

// Reads a problem file's bytes (the whole file) into a page of its kind:
// sizes its grid and fills it. A count that is not an integer, below 0 or
// above 100, a production file without lines, or a cell or maximum load of
// more than kMaximoCaracteres characters throws ErrorKavro, leaving the page
// as far as the reader got.
void LeerProblemaDeBytes(PaginaProblema& pagina, std::string_view contenido);

// The text of a page's problem file: UTF-8 lines, each ended by '\n'.
std::string TextoProblema(const PaginaProblema& pagina);

// Writes `texto` (UTF-8 lines, each ended by '\n') to `fichero` as a text
// file (Windows-1252, CR LF) through the program's save routine
// (documents/disco.h); throws "Cannot create file ..." on failure, leaving
// an existing file as it was.
// `esperarLector` as GuardarFichero's.
SelloFichero EscribirFicheroTexto(const std::string& fichero, std::string_view texto,
                                  bool esperarLector = false);

// Writes `bytes` to `fichero` as they are; fails as EscribirFicheroTexto does.
SelloFichero EscribirFicheroBytes(const std::string& fichero, std::string_view bytes,
                                  bool esperarLector = false);

// The files of the program on disk. The window never waits for a FIFO's
// reader; kavro-solve does, as a shell's redirection does.
class FicherosDisco : public Ficheros {
 public:
  explicit FicherosDisco(bool esperarLector = false) : esperarLector_(esperarLector) {}

  SelloFichero LeerProblema(const std::string& nombre, PaginaProblema& pagina) override;
  SelloFichero EscribirProblema(const std::string& nombre, const PaginaProblema& pagina) override;
  std::optional<SelloFichero> Sello(const std::string& nombre) override;
  void EscribirSolucion(const std::string& nombre, const Informe& informe) override;
  // The text as the solution file; HTML, CSV and LaTeX as UTF-8
  // (documents/exportar.h).
  void Exportar(const std::string& nombre, Formato formato, const PaginaProblema& pagina,
                const OpcionesExportacion& opciones) override;
  void EscribirDibujo(const std::string& nombre, std::string_view bytes) override;
  void EscribirRespuestas(const std::string& nombre, std::string_view csv) override;
  std::string LeerRespuestas(const std::string& nombre) override;
  void ImprimirInforme(const Informe& informe, PaginaImpresora& pagina) override;
  std::string DocumentoTablas(const PaginaProblema& pagina,
                              const OpcionesExportacion& opciones) override;

 private:
  bool esperarLector_;
};

}  // namespace kavro
