// The printed layout of a report, as a printer's text output lays it out.
#pragma once

#include <string_view>

#include "workspace/impresora.h"

namespace kavro {

// Prints `texto` (lines, each ended by '\n') on a printer page: from the top
// left of the printable area; tab stops every eight average character widths,
// a tab going to the first stop at least a space beyond the text before it;
// lines wider than the page continue on the next row, indented under their
// second field (or one tab stop in when that leaves less than half the
// page), a field moving there whole when it fits; a new page when the next
// line would come within two line heights of the bottom. Only the pages the
// printer page asks for are drawn, each on a sheet of its own. The page is
// closed also when drawing fails.
void ImprimirTexto(PaginaImpresora& pagina, std::string_view texto);

}  // namespace kavro
