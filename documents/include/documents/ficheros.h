// Problem files, one text format per kind of problem, and the files of the
// program on disk.
//
//   .kvc  maximum load; n; n lines Peso<TAB>Valor<TAB>MaxN
//   .kvd  n; n lines of n distances (empty: no arc)
//   .kvp  n; n lines Pn<TAB>Dn<TAB>Wn<TAB>Mn<TAB>Vn<TAB>An
//
// Lines end with CR LF, text is Windows-1252, fields are cell texts as typed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "workspace/ficheros.h"
#include "workspace/pagina.h"

class QIODevice;

namespace kavro {

// Reads a problem file's bytes (the whole file) into a page of its kind:
// sizes its grid and fills it. A count that is not an integer, below 0 or
// above 100, or a production file without lines throws ErrorKavro, leaving
// the page as far as the reader got.
void LeerProblemaDeBytes(PaginaProblema& pagina, std::string_view contenido);

// The text of a page's problem file: UTF-8 lines, each ended by '\n'.
std::string TextoProblema(const PaginaProblema& pagina);

// Where a written file goes: by default a QSaveFile on the named file. Tests
// give a device that fails on demand. The writer opens the device for
// writing, writes, and commits it when it is a QSaveFile (cancelling it on a
// failed write), else closes it.
using FabricaSalida = std::function<std::unique_ptr<QIODevice>(const std::string& fichero)>;

// Writes `texto` (UTF-8 lines, each ended by '\n') to `fichero` as a text
// file (Windows-1252, CR LF), atomically; throws "Cannot create file ..." on
// failure, leaving an existing file as it was.
void EscribirFicheroTexto(const std::string& fichero, std::string_view texto,
                          const FabricaSalida& fabrica = {});

// Writes `bytes` to `fichero` as they are, atomically; fails as
// EscribirFicheroTexto does.
void EscribirFicheroBytes(const std::string& fichero, std::string_view bytes,
                          const FabricaSalida& fabrica = {});

// The files of the program on disk.
class FicherosQt : public Ficheros {
 public:
  explicit FicherosQt(FabricaSalida fabrica = {}) : fabrica_(std::move(fabrica)) {}

  void LeerProblema(const std::string& nombre, PaginaProblema& pagina) override;
  void EscribirProblema(const std::string& nombre, const PaginaProblema& pagina) override;
  void EscribirSolucion(const std::string& nombre, const Informe& informe) override;
  // The text as the solution file; HTML, CSV and LaTeX as UTF-8
  // (documents/exportar.h).
  void Exportar(const std::string& nombre, Formato formato, const PaginaProblema& pagina) override;
  void ImprimirInforme(const Informe& informe, PaginaImpresora& pagina) override;

 private:
  FabricaSalida fabrica_;
};

}  // namespace kavro
