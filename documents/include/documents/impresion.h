// The printed layout of a report, as a printer's text output lays it out.
#pragma once

#include <string_view>

#include "workspace/impresora.h"

namespace kavro {

// Prints `texto` (lines, each ended by '\n') on a printer page: from the top
// left of the printable area, tab stops every eight average character
// widths, wrapping at the right edge, a new page when the next line would
// come within two line heights of the bottom. The page is closed also when
// drawing fails.
void ImprimirTexto(PaginaImpresora& pagina, std::string_view texto);

}  // namespace kavro
