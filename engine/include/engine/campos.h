// Field lists: strings whose fields are separated by the tab character.
//
// Every string is a field list; t tabs make t + 1 fields, numbered from 1.
#pragma once

#include <string_view>

namespace kavro {

// Field n of lista. A number below 1 is taken as 1; any number beyond the
// last field gives the empty string (a short line of a file reads as empty
// cells).
std::string_view CampoVista(std::string_view lista, int n);

}  // namespace kavro
