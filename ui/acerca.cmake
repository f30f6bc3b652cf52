# The about box's credits: who made the program, where, and where to reach
# them. Each can be replaced when configuring, e.g.
#   cmake -DKAVRO_CORREO=docencia@example.edu ...
# and the header the box reads is written again when one changes.
# Link `kavro_acerca_textos` into whatever compiles acerca.cpp.

set(KAVRO_AUTORES "el equipo de KAVRO" CACHE STRING
    "Autores del programa (la caja Acerca de antepone \"Autores: \")")
set(KAVRO_CENTRO "Grupo de Programación Dinámica" CACHE STRING "Centro de investigación")
set(KAVRO_UNIVERSIDAD "Departamento de Estadística e Investigación Operativa" CACHE STRING
    "Universidad o departamento")
set(KAVRO_CORREO "kavro@example.org" CACHE STRING "Dirección de correo de contacto")
set(KAVRO_WEB_CENTRO "www.example.org/kavro" CACHE STRING
    "Dirección web del centro, tal como se muestra")
set(KAVRO_WEB_UNIVERSIDAD "www.example.org" CACHE STRING
    "Dirección web de la universidad, tal como se muestra")
set(KAVRO_WEB_LICENCIA "https://www.gnu.org/licenses/gpl-3.0.html" CACHE STRING
    "Página de la licencia")

if(NOT TARGET kavro_acerca_textos)
  # Each value becomes a C++ string literal: backslashes, quotes and line
  # breaks are escaped so that any text compiles and reads back unchanged.
  set(_kavro_acerca_nombres AUTORES CENTRO UNIVERSIDAD CORREO WEB_CENTRO WEB_UNIVERSIDAD
      WEB_LICENCIA)
  foreach(_nombre IN LISTS _kavro_acerca_nombres)
    set(_valor "${KAVRO_${_nombre}}")
    string(REPLACE "\\" "\\\\" _valor "${_valor}")
    string(REPLACE "\"" "\\\"" _valor "${_valor}")
    string(REPLACE "\n" "\\n" _valor "${_valor}")
    string(REPLACE "\r" "\\r" _valor "${_valor}")
    set(_LITERAL_${_nombre} "\"${_valor}\"")
  endforeach()

  set(_kavro_acerca_dir "${PROJECT_BINARY_DIR}/generado/acerca")
  file(CONFIGURE OUTPUT "${_kavro_acerca_dir}/acerca_textos.h" @ONLY CONTENT [=[
// Written by the build from the KAVRO_* cache variables of ui/acerca.cmake.
#pragma once

namespace kavro::textos_acerca {
inline constexpr char kAutores[] = @_LITERAL_AUTORES@;
inline constexpr char kCentro[] = @_LITERAL_CENTRO@;
inline constexpr char kUniversidad[] = @_LITERAL_UNIVERSIDAD@;
inline constexpr char kCorreo[] = @_LITERAL_CORREO@;
inline constexpr char kWebCentro[] = @_LITERAL_WEB_CENTRO@;
inline constexpr char kWebUniversidad[] = @_LITERAL_WEB_UNIVERSIDAD@;
inline constexpr char kWebLicencia[] = @_LITERAL_WEB_LICENCIA@;
}  // namespace kavro::textos_acerca
]=])

  add_library(kavro_acerca_textos INTERFACE)
  target_include_directories(kavro_acerca_textos INTERFACE "${_kavro_acerca_dir}")
endif()
