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

# The English window's form of the texts in words. Left empty, it is the
# English of the text above when that is the program's own, and the text
# above as it is when a build replaced it (a name reads the same in both).
set(KAVRO_AUTORES_EN "" CACHE STRING "Authors, for the English window (empty: see acerca.cmake)")
set(KAVRO_CENTRO_EN "" CACHE STRING
    "Research centre, for the English window (empty: see acerca.cmake)")
set(KAVRO_UNIVERSIDAD_EN "" CACHE STRING
    "University or department, for the English window (empty: see acerca.cmake)")
foreach(_par "AUTORES;el equipo de KAVRO;the KAVRO team"
             "CENTRO;Grupo de Programación Dinámica;Dynamic Programming Group"
             "UNIVERSIDAD;Departamento de Estadística e Investigación Operativa;Department of Statistics and Operations Research")
  list(GET _par 0 _nombre)
  list(GET _par 1 _propio)
  list(GET _par 2 _ingles)
  if(NOT KAVRO_${_nombre}_EN STREQUAL "")
    set(_kavro_acerca_${_nombre}_EN "${KAVRO_${_nombre}_EN}")
  elseif(KAVRO_${_nombre} STREQUAL _propio)
    set(_kavro_acerca_${_nombre}_EN "${_ingles}")
  else()
    set(_kavro_acerca_${_nombre}_EN "${KAVRO_${_nombre}}")
  endif()
endforeach()

if(NOT TARGET kavro_acerca_textos)
  # Each value becomes a C++ string literal: backslashes, quotes and line
  # breaks are escaped so that any text compiles and reads back unchanged.
  set(_kavro_acerca_nombres AUTORES CENTRO UNIVERSIDAD CORREO WEB_CENTRO WEB_UNIVERSIDAD
      WEB_LICENCIA AUTORES_EN CENTRO_EN UNIVERSIDAD_EN)
  foreach(_nombre IN LISTS _kavro_acerca_nombres)
    if(_nombre MATCHES "_EN$")
      set(_valor "${_kavro_acerca_${_nombre}}")
    else()
      set(_valor "${KAVRO_${_nombre}}")
    endif()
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
// The English window's.
inline constexpr char kAutoresEn[] = @_LITERAL_AUTORES_EN@;
inline constexpr char kCentroEn[] = @_LITERAL_CENTRO_EN@;
inline constexpr char kUniversidadEn[] = @_LITERAL_UNIVERSIDAD_EN@;
}  // namespace kavro::textos_acerca
]=])

  add_library(kavro_acerca_textos INTERFACE)
  target_include_directories(kavro_acerca_textos INTERFACE "${_kavro_acerca_dir}")
endif()
