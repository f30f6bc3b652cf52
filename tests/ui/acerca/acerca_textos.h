// The about box's texts for its test: the program's own credits, fixed here
// so that the test checks the same box whatever texts a build configures.
#pragma once

namespace kavro::textos_acerca {
inline constexpr char kAutores[] = "el equipo de KAVRO";
inline constexpr char kCentro[] = "Grupo de Programación Dinámica";
inline constexpr char kUniversidad[] = "Departamento de Estadística e Investigación Operativa";
inline constexpr char kCorreo[] = "kavro@example.org";
inline constexpr char kWebCentro[] = "www.example.org/kavro";
inline constexpr char kWebUniversidad[] = "www.example.org";
inline constexpr char kWebLicencia[] = "https://www.gnu.org/licenses/gpl-3.0.html";
inline constexpr char kAutoresEn[] = "the KAVRO team";
inline constexpr char kCentroEn[] = "Dynamic Programming Group";
inline constexpr char kUniversidadEn[] = "Department of Statistics and Operations Research";
}  // namespace kavro::textos_acerca
