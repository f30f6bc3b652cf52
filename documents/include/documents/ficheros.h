// Problem files: one text format per kind of problem.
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
#include <vector>

#include "workspace/espacio.h"
#include "workspace/pagina.h"

class QIODevice;

namespace kavro {

// The readers: each reads the file named by the page's NombreFichero into the
// page (sizes its grid, writes its headers). Failures throw ErrorKavro with
// the user's message and leave the page as far as it got, with NombreFichero
// emptied when the file could not be opened or its count was refused.
void LeerProblemaCarga(PaginaProblema& pagina);
void LeerProblemaDiligencia(PaginaProblema& pagina);
void LeerProblemaPlanProd(PaginaProblema& pagina);
// The reader of the page's kind.
void LeerProblema(PaginaProblema& pagina);

// The lines of a page's problem file (without line ends), and the writer.
std::vector<std::string> LineasProblema(const PaginaProblema& pagina);
void EscribirProblema(const PaginaProblema& pagina);

// Writes lines, each followed by CR LF, in Windows-1252, atomically, to
// `fichero`; throws "Cannot create file ..." on failure, leaving an existing
// file as it was.
void EscribirLineas(const std::string& fichero, const std::vector<std::string>& lineas);

// Commands on the active page.
void AbrirProblema(Espacio& espacio);
void GuardarProblema(Espacio& espacio);
void GuardarProblemaComo(Espacio& espacio);

// Tests inject a failing device here; nullptr restores the real file.
using FabricaSalida = std::function<std::unique_ptr<QIODevice>(const std::string& fichero)>;
void FijarFabricaSalidaParaPruebas(FabricaSalida fabrica);

}  // namespace kavro
