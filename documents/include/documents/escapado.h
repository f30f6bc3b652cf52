// Texts made safe for each form a page is exported in (documents/exportar.h):
// HTML text and attribute values (& < > " ' as references, control characters
// and malformed UTF-8 as U+FFFD); LaTeX text (its special characters as
// commands, the Spanish letters and marks as accent commands so that the
// fragment is ASCII, any other character "?"); a CSV field (quoted when it
// must be); a message for a terminal.
#pragma once

#include <string>
#include <string_view>

namespace kavro {

std::string EscaparHtml(std::string_view texto);
std::string EscaparLatex(std::string_view texto);
std::string CampoCsv(std::string_view campo);

// A text for a terminal, with every control character written out, so that
// nothing a file or a name holds reaches the terminal as a command: "\t",
// "\n", "\r", the other C0 controls and DEL as "\x1B", the C1 controls
// (U+0080..U+009F, such as CSI and OSC) as "\u009B", and a byte that is not
// part of valid UTF-8 (which an 8-bit terminal would take as C1) as "\x9B".
std::string EscaparTerminal(std::string_view texto);

}  // namespace kavro
