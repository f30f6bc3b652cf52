// Text at the window's edge: the workspace and the documents speak UTF-8
// (std::string), Qt speaks QString.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace kavro {

QString TextoQt(std::string_view utf8);
std::string TextoUtf8(const QString& texto);

// A typed or pasted text without line breaks, as the workspace keeps cell
// texts and the maximum load.
QString SinSaltosQt(const QString& texto);

}  // namespace kavro
