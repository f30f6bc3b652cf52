// Text at the window's edge: the workspace and the documents speak UTF-8
// (std::string), Qt speaks QString.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "engine/errores.h"

namespace kavro {

QString TextoQt(std::string_view utf8);
std::string TextoUtf8(const QString& texto);

// A message of the workspace or the engine in the window's language: its
// template (context "kavro::mensajes") and its translatable arguments
// (context "kavro::textos") through the installed translations. Without a
// translation it is the Spanish text.
QString Traducir(const Mensaje& mensaje);
// A message and its second line, one under the other.
QString Traducir(const Mensaje& mensaje, const Mensaje& detalle);
// A fixed text of the workspace (a page's captions: context
// "kavro::DescripcionTipo"; a column's name: "kavro::textos").
QString TraducirTexto(const char* contexto, std::string_view texto);

// A typed or pasted text without line breaks, as the workspace keeps cell
// texts and the maximum load.
QString SinControlesQt(const QString& texto);

}  // namespace kavro
