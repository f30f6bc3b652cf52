// Text of problem and solution files: Windows-1252, converted by the
// program's own table so that every byte survives a round trip (the five
// unassigned bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D map to U+0081 ... U+009D and
// back). A character the code page cannot hold is written as "?".
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kavro {

std::string DecodificarWindows1252(std::string_view bytes);  // -> UTF-8
std::string CodificarWindows1252(std::string_view utf8);     // UTF-8 ->

// The bytes of a text file holding `texto` (UTF-8 lines, each ended by
// '\n'): Windows-1252, each line end written as CR LF. They are handed to
// `escribir` in pieces of at most kTrozo bytes, so that a report of many
// megabytes is written without a second whole copy.
inline constexpr size_t kTrozo = 64 * 1024;
void CodificarFicheroTexto(std::string_view texto,
                           const std::function<void(std::string_view bytes)>& escribir);

}  // namespace kavro
