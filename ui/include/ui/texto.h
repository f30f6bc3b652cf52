// Text at the window's edge: the workspace and the documents speak UTF-8
// (std::string), Qt speaks QString.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "engine/errores.h"
#include "engine/idioma.h"

namespace kavro {

QString TextoQt(std::string_view utf8);
std::string TextoUtf8(const QString& texto);

// The window's language: English where the program installed its English
// translation (an English desktop), else Spanish.
Idioma IdiomaVentana();

// A message of the workspace or the engine in the window's language, as the
// engine writes it in both; a template written only in Spanish is
// translated by the installed translations (context "kavro::mensajes").
QString Traducir(const Mensaje& mensaje);
// A message and its second line, one under the other.
QString Traducir(const Mensaje& mensaje, const Mensaje& detalle);
// A fixed text of the workspace (a page's captions: context
// "kavro::DescripcionTipo").
QString TraducirTexto(const char* contexto, std::string_view texto);
// A text a grid's header holds: a column's name in the window's language, a
// city's number as it is.
QString TextoCabecera(std::string_view texto);

// A typed or pasted text without line breaks, as the workspace keeps cell
// texts and the maximum load.
QString SinControlesQt(const QString& texto);

}  // namespace kavro
