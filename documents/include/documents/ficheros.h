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
#include <string_view>
#include <vector>

#include "workspace/espacio.h"
#include "workspace/pagina.h"

class QIODevice;

namespace kavro {

// The readers: each reads the file named by the page's NombreFichero into the
// page (sizes its grid, writes its headers). Failures throw ErrorKavro with
// the user's message and leave the page as far as it got, with NombreFichero
// emptied when the file could not be opened, its count was refused (not an
// integer, below 0 or above 100) or a production file holds no line.
void LeerProblemaCarga(PaginaProblema& pagina);
void LeerProblemaDiligencia(PaginaProblema& pagina);
void LeerProblemaPlanProd(PaginaProblema& pagina);
// The reader of the page's kind.
void LeerProblema(PaginaProblema& pagina);
// The same reader on a file's bytes already in memory (the readers above load
// the file and call it); `contenido` is the whole file.
void LeerProblemaDeBytes(PaginaProblema& pagina, std::string_view contenido);

// The lines of a page's problem file (without line ends), and the writer.
std::vector<std::string> LineasProblema(const PaginaProblema& pagina);
void EscribirProblema(const PaginaProblema& pagina);

// The bytes of a text file of these lines: each line in Windows-1252 followed
// by CR LF.
std::string BytesDeLineas(const std::vector<std::string>& lineas);

// Writes lines, each followed by CR LF, in Windows-1252, atomically, to
// `fichero`; throws "Cannot create file ..." on failure, leaving an existing
// file as it was.
void EscribirLineas(const std::string& fichero, const std::vector<std::string>& lineas);

// Commands on the active page. Opening asks for a file, resets the page and
// reads it; the window is told that the page's grid changed also when the
// read fails. Saving writes to the page's file, or asks for a name first when
// the page has none; saving as always asks.
void AbrirProblema(Espacio& espacio);
void GuardarProblema(Espacio& espacio);
void GuardarProblemaComo(Espacio& espacio);

// Tests inject a failing device here; nullptr restores the real file. The
// writer opens the device for writing, writes, and commits it when it is a
// QSaveFile (cancelling it on a failed write), else closes it.
using FabricaSalida = std::function<std::unique_ptr<QIODevice>(const std::string& fichero)>;
void FijarFabricaSalidaParaPruebas(FabricaSalida fabrica);

}  // namespace kavro
