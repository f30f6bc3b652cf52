// Texts made safe for each form a page is exported in (documents/exportar.h):
// HTML text and attribute values (& < > " ' as references, control characters
// and malformed UTF-8 as U+FFFD); LaTeX text (its special characters as
// commands, the Spanish letters and marks as accent commands, any other
// letter as it is, for PrepararLatex); a CSV field (quoted when it must be);
// a message for a terminal.
#pragma once

#include <string>
#include <string_view>

namespace kavro {

std::string EscaparHtml(std::string_view texto);
std::string EscaparLatex(std::string_view texto);

// A LaTeX text whose letters are written as they are (EscaparLatex) made
// ready for the engine it needs, so that no letter of a name in any script
// is lost:
//   - pdflatex when every letter is one it sets from UTF-8 input: Latin in
//     T1 (with TS1), each run of Cyrillic in T2A and of Greek in LGR
//     ({\fontencoding{T2A}\selectfont ...}); `cirilico` and `griego` say
//     which encodings the preamble loads besides T1;
//   - LuaLaTeX (`lualatex`) when a letter is Chinese or Japanese, which
//     pdflatex cannot set: each run of them in {\kavroasia ...} (Droid Sans
//     Fallback), Cyrillic and Greek in {\kavroletras ...} (DejaVu Serif),
//     Latin in the document's own font;
//   - a character neither sets (an emoji, Korean, a combining mark) is
//     written visibly as "[U+1F600]", never dropped.
struct TextoLatex {
  std::string texto;
  bool lualatex = false;
  bool cirilico = false;
  bool griego = false;
};
TextoLatex PrepararLatex(std::string_view latex);
std::string CampoCsv(std::string_view campo);

// A text for a terminal, with every control character written out, so that
// nothing a file or a name holds reaches the terminal as a command: "\t",
// "\n", "\r", the other C0 controls and DEL as "\x1B", the C1 controls
// (U+0080..U+009F, such as CSI and OSC) as "\u009B", and a byte that is not
// part of valid UTF-8 (which an 8-bit terminal would take as C1) as "\x9B".
std::string EscaparTerminal(std::string_view texto);

}  // namespace kavro
