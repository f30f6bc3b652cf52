// UTF-8 and UTF-16 helpers of the file readers, the printer layout and the report panel.
//
// A malformed sequence decodes to one U+FFFD per maximal ill-formed subpart,
// the practice the Unicode standard recommends (and the one Qt and the web
// follow), so a broken byte never swallows the valid text after it.
#pragma once

#include <string>
#include <string_view>

namespace kavro::utf {

inline constexpr char32_t kReemplazo = 0xFFFD;

// Appends code point c (at most U+10FFFF, not a surrogate) as UTF-8.
void Anadir(std::string& destino, char32_t c);

// The code point starting at byte i of texto, advancing i past it; U+FFFD for
// a malformed sequence. i must be below texto.size().
char32_t Siguiente(std::string_view texto, size_t& i);

// Bytes of UTF-8 or UTF-16 text (without byte-order mark) as valid UTF-8.
std::string DesdeUtf8(std::string_view bytes);
std::string DesdeUtf16(std::string_view bytes, bool bigEndian);

}  // namespace kavro::utf
