// The forms a report takes outside the program: the name of its solution
// file and the text the clipboard receives.
#pragma once

#include <string>
#include <string_view>

#include "engine/informe.h"

namespace kavro {

// The solution file proposed for a problem file: its name cut at the first
// "." of the file name itself (never of a folder) followed by "sol"; a name
// without "." gets ".sol"; an empty name gives "sol".
std::string NombreSolucionPropuesto(std::string_view fichero);

// The report as the clipboard and the solution file hold it: each line
// followed by CR LF (UTF-8 here).
std::string TextoConCRLF(const Informe& informe);

}  // namespace kavro
