// Field lists: strings whose fields are separated by the tab character.
//
// Every string is a field list; t tabs make t + 1 fields, numbered from 1.
// Fields are compared as text, exactly. None of the functions changes its
// arguments.
#pragma once

#include <string>
#include <string_view>

namespace kavro {

// The number of tabs in lista plus one.
int NumCampos(std::string_view lista);

// Field n of lista. A number below 1 is taken as 1; any number beyond the
// last field gives the empty string (a short line of a file reads as empty
// cells).
std::string Campo(std::string_view lista, int n);
std::string_view CampoVista(std::string_view lista, int n);

// lista with a tab and campo appended, or lista unchanged when one of its
// fields already equals campo. Appending to the empty string leaves a leading
// tab, since the empty string already holds one empty field.
std::string AnadirCampo(std::string_view lista, std::string_view campo);

}  // namespace kavro
