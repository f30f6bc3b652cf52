#include "ui/texto.h"

#include <QCoreApplication>
#include <vector>

#include "workspace/rejilla_pagina.h"

namespace kavro {

QString TextoQt(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string TextoUtf8(const QString& texto) { return texto.toStdString(); }

QString TraducirTexto(const char* contexto, std::string_view texto) {
  const std::string fuente(texto);
  return QCoreApplication::translate(contexto, fuente.c_str());
}

QString Traducir(const Mensaje& mensaje) {
  if (mensaje.Vacio()) return {};
  std::vector<std::string> argumentos;
  argumentos.reserve(mensaje.Argumentos().size());
  for (const Argumento& a : mensaje.Argumentos()) {
    if (a.errorSistema != 0) {
      // The system's reason in the window's language where the program knows
      // it, else as the system gives it.
      const char* motivo = mensajes::MotivoSistemaTraducible(a.errorSistema);
      argumentos.push_back(motivo ? TextoUtf8(TraducirTexto("kavro::sistema", motivo)) : a.texto);
    } else {
      argumentos.push_back(a.traducible ? TextoUtf8(TraducirTexto("kavro::textos", a.texto))
                                        : a.texto);
    }
  }
  const QString plantilla = QCoreApplication::translate("kavro::mensajes", mensaje.Plantilla());
  // In one pass, so that an argument's own "%1" (a typed text) stays as it is.
  return TextoQt(Componer(TextoUtf8(plantilla), argumentos));
}

QString Traducir(const Mensaje& mensaje, const Mensaje& detalle) {
  if (detalle.Vacio()) return Traducir(mensaje);
  return Traducir(mensaje) + u'\n' + Traducir(detalle);
}

QString SinControlesQt(const QString& texto) {
  if (!texto.contains(u'\r') && !texto.contains(u'\n')) return texto;
  return TextoQt(SinControles(TextoUtf8(texto)));
}

}  // namespace kavro
