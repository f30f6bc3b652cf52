// Text of problem and solution files: Windows-1252, converted by the
// program's own table so that every byte survives a round trip (the five
// unassigned bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D map to U+0081 ... U+009D and
// back). A character the code page cannot hold is written as "?".
#pragma once

#include <string>
#include <string_view>

namespace kavro {

std::string DecodificarWindows1252(std::string_view bytes);  // -> UTF-8
std::string CodificarWindows1252(std::string_view utf8);     // UTF-8 ->

}  // namespace kavro
