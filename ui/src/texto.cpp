#include "ui/texto.h"

#include "workspace/rejilla_pagina.h"

namespace kavro {

QString TextoQt(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string TextoUtf8(const QString& texto) { return texto.toStdString(); }

QString SinSaltosQt(const QString& texto) {
  if (!texto.contains(u'\r') && !texto.contains(u'\n')) return texto;
  return TextoQt(SinSaltos(TextoUtf8(texto)));
}

}  // namespace kavro
