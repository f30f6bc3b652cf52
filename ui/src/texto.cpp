/*
 * Converts text between UTF-8 and QString, and words messages in the window's language: English
 * under an English locale, Spanish under any other. Traducir takes the message's own text when it
 * covers that language, and otherwise goes through Qt's translator with the Spanish template as
 * the key.
 */
#include "ui/texto.h"

#include <QCoreApplication>
#include <QLocale>
#include <vector>

#include "workspace/rejilla_pagina.h"

namespace kavro {

QString TextoQt(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string TextoUtf8(const QString& texto) { return texto.toStdString(); }

QString TraducirTexto(const char* contexto, std::string_view texto) {
  // translate needs a null-terminated string, which a string_view does not promise, hence the
  // copy.
  const std::string fuente(texto);
  return QCoreApplication::translate(contexto, fuente.c_str());
}

Idioma IdiomaVentana() {
  return QLocale().language() == QLocale::English ? Idioma::En : Idioma::Es;
}

QString TextoCabecera(std::string_view texto) {
  return TextoQt(mensajes::TextoFijo(texto, IdiomaVentana()));
}

QString Traducir(const Mensaje& mensaje) {
  if (mensaje.Vacio()) return {};
  const Idioma idioma = IdiomaVentana();
  if (idioma == Idioma::Es || mensaje.PlantillaEn(Idioma::En) != nullptr) {
    return TextoQt(mensaje.Texto(idioma));
  }
  // A template not yet written in English beside its Spanish: the window's
  // own translation, if it has one.
  std::vector<std::string> argumentos;
  argumentos.reserve(mensaje.Argumentos().size());
  for (const Argumento& a : mensaje.Argumentos()) {
    argumentos.push_back(a.errorSistema != 0 ? mensajes::MotivoSistema(a.errorSistema, idioma)
                                             : std::string(a.En(idioma)));
  }
  // Without a matching translation Qt returns its source text, so the Spanish template is shown.
  const QString plantilla =
      QCoreApplication::translate("kavro::mensajes", mensaje.PlantillaEn(Idioma::Es));
  // In one pass, so that an argument's own "%1" (a typed text) stays as it is.
  return TextoQt(Componer(TextoUtf8(plantilla), argumentos));
}

QString Traducir(const Mensaje& mensaje, const Mensaje& detalle) {
  // An empty detail leaves no trailing line break.
  if (detalle.Vacio()) return Traducir(mensaje);
  return Traducir(mensaje) + u'\n' + Traducir(detalle);
}

QString SinControlesQt(const QString& texto) {
  // Just a carriage return or line feed triggers the round trip through UTF-8; other texts return
  // unchanged.
  if (!texto.contains(u'\r') && !texto.contains(u'\n')) return texto;
  return TextoQt(SinControles(TextoUtf8(texto)));
}

}  // namespace kavro
