// Texts made safe for each form a page is exported in (documents/exportar.h):
// HTML text and attribute values (& < > " ' as references, control characters
// and malformed UTF-8 as U+FFFD); LaTeX text (its special characters as
// commands, the Spanish letters and marks as accent commands so that the
// fragment is ASCII, any other character "?"); a CSV field (quoted when it
// must be).
#pragma once

#include <string>
#include <string_view>

namespace kavro {

std::string EscaparHtml(std::string_view texto);
std::string EscaparLatex(std::string_view texto);
std::string CampoCsv(std::string_view campo);

}  // namespace kavro
