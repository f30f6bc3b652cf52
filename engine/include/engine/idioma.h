// The language of what the program writes for people to read besides the
// report: the exports (HTML, LaTeX, spreadsheets) and the printed documents.
// The text report, the problem files and the solution files are always in
// Spanish, whatever the language.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kavro {

enum class Idioma : uint8_t { Es, En };

// "es" or "en", exactly; nothing for any other word.
inline std::optional<Idioma> IdiomaDeNombre(std::string_view nombre) {
  if (nombre == "es") return Idioma::Es;
  if (nombre == "en") return Idioma::En;
  return std::nullopt;
}

// A text of the program in both languages.
struct TextoBilingue {
  std::string_view es;
  std::string_view en;
  std::string_view En(Idioma idioma) const { return idioma == Idioma::En ? en : es; }
};

}  // namespace kavro
