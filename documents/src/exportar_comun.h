// What more than one writer of documents/exportar.h uses: numbers as text
// and the page's name. Defined in exportar.cpp. How a stage table is laid
// out is engine/tabla_etapa.h's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "workspace/pagina.h"

namespace kavro::exportar_comun {

// v in decimal, appended to s or as a text of its own.
void Numero(std::string& s, int64_t v);
std::string Texto(int64_t v);

// The page's name as the window's tab shows it.
std::string_view NombreTipo(TipoProblema tipo);

}  // namespace kavro::exportar_comun
