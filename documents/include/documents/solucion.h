// The solution output: the active page's report saved as a text file,
// printed, or copied to the clipboard.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/informe.h"
#include "workspace/espacio.h"
#include "workspace/vista.h"

namespace kavro {

// The solution file proposed for a problem file: its name cut at the first
// "." of the file name itself (never of a folder) followed by "sol"; a name
// without "." gets ".sol"; an empty name gives "sol".
std::string NombreSolucionPropuesto(std::string_view fichero);

// Saves the active page's report under the proposed name, without a dialog;
// when the proposal is the page's own problem file, shows the solution dialog
// instead. NombreSolucion takes the name before the file is written.
void GuardarSolucion(Espacio& espacio);
// The solution dialog on the proposed name; a cancel changes nothing.
void GuardarSolucionComo(Espacio& espacio);
// Writes the active page's report to NombreSolucion (CR LF, Windows-1252,
// atomically).
void EscribirSolucion(Espacio& espacio);
// The print dialog, then the report on the chosen printer.
void ImprimirSolucion(Espacio& espacio);
void FilePrintSetup(Espacio& espacio);
// The report, each line ended by CR LF, to the clipboard.
void CopiarSolucion(Espacio& espacio);

// The report as the clipboard and the solution file hold it: each line
// followed by CR LF (UTF-8 here).
std::string TextoConCRLF(const Informe& informe);

// Prints lines on a printer page: from the top left of the printable area,
// tab stops every eight average character widths, wrapping at the right edge,
// a new page when the next line would come within two line heights of the
// bottom. The page is closed also when drawing fails.
void ImprimirLineas(PaginaImpresora& pagina, const std::vector<std::string>& lineas);

}  // namespace kavro
