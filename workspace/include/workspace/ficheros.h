// What the workspace needs of files: the problem files, the solution file,
// the exports of a solved page and the printed layout of a report. The
// documents library implements it with real files; tests answer with a fake
// that keeps files in memory. Plain std types only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/informe.h"
#include "workspace/exportacion.h"
#include "workspace/impresora.h"
#include "workspace/pagina.h"

namespace kavro {

class Ficheros {
 public:
  virtual ~Ficheros() = default;

  // Reads the problem file `nombre` into `pagina`, a page of the file's kind
  // already reset: sizes its grid (DimensionarPagina), fills its cells and,
  // on the loading page, the maximum load; answers the seal of the version
  // read. Throws ErrorKavro with the user's message when the file cannot be
  // read (not a regular file, too large, unreadable) or its content is
  // refused, leaving the page as far as the reader got.
  virtual SelloFichero LeerProblema(const std::string& nombre, PaginaProblema& pagina) = 0;

  // Writes the page's problem file and answers the seal of what it wrote;
  // throws ErrorKavro "Cannot create file ..." on failure, leaving an
  // existing file as it was.
  virtual SelloFichero EscribirProblema(const std::string& nombre,
                                        const PaginaProblema& pagina) = 0;

  // The seal of the file as it is now; nothing when there is no such file.
  virtual std::optional<SelloFichero> Sello(const std::string& nombre) = 0;

  // Writes the report as the solution file; fails as EscribirProblema does.
  virtual void EscribirSolucion(const std::string& nombre, const Informe& informe) = 0;

  // Writes a solved page in `formato` with `opciones`: the text as the
  // solution file, the others as UTF-8; fails as EscribirProblema does.
  virtual void Exportar(const std::string& nombre, Formato formato, const PaginaProblema& pagina,
                        const OpcionesExportacion& opciones) = 0;

  // Writes a drawing (SVG or PNG bytes, made by the window) as it is; fails
  // as EscribirProblema does.
  virtual void EscribirDibujo(const std::string& nombre, std::string_view bytes) = 0;
  // A practice's answers (CSV), written as every other file is, and read
  // back with the checks of a problem file (a regular file, at most 4 MiB).
  virtual void EscribirRespuestas(const std::string& nombre, std::string_view csv) = 0;
  virtual std::string LeerRespuestas(const std::string& nombre) = 0;

  // Lays the report's lines out on a printer page and ends the job, also
  // when drawing fails.
  virtual void ImprimirInforme(const Informe& informe, PaginaImpresora& pagina) = 0;

  // What the window prints for the stage tables: the document the HTML
  // export writes for print.
  virtual std::string DocumentoTablas(const PaginaProblema& pagina,
                                      const OpcionesExportacion& opciones) = 0;
};

}  // namespace kavro
