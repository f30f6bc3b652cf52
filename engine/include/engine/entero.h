// The integer conversion used for every number typed or read.
//
// Accepted: optional blanks (U+0020 only) before and after, an optional sign
// and one or more decimal digits, within the 32-bit signed range. Anything
// else is not an integer.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kavro {

// The value of texto, or nothing when it is not an integer.
std::optional<int32_t> IntentarEntero(std::string_view texto);

// The value of texto; throws ErrorKavro "'texto' is not a valid integer value".
int32_t StrToInt(std::string_view texto);

}  // namespace kavro
