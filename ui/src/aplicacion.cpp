#include "ui/aplicacion.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <csignal>
#include <string>
#include <vector>

#include "ui/principal.h"

// Resources compiled into a static library must be registered by name, from
// the global namespace.
static void IniciarRecursos() { Q_INIT_RESOURCE(recursos); }

namespace kavro {

QString IdiomaPara(const QStringList& idiomas) {
  if (idiomas.isEmpty()) return QStringLiteral("es");
  const QString primero = idiomas.first();
  const bool ingles = primero == u"en" || primero.startsWith(u"en-") || primero.startsWith(u"en_");
  return ingles ? QStringLiteral("en") : QStringLiteral("es");
}

void InstalarIdioma(const QString& idioma) {
  static QTranslator propia, deQt;
  QCoreApplication::removeTranslator(&propia);
  QCoreApplication::removeTranslator(&deQt);
  if (idioma == u"en") {
    // Qt's own texts are English already.
    if (propia.load(QStringLiteral(":/i18n/kavro_en.qm")))
      QCoreApplication::installTranslator(&propia);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  } else {
    // Spanish is the program's own language (its messages carry their
    // Spanish whatever kavro-solve writes).
    if (deQt.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(&deQt);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  }
}

void PrepararAplicacion() {
  IniciarRecursos();
  InstalarIdioma(IdiomaPara(QLocale::system().uiLanguages()));
  QApplication::setApplicationName(QStringLiteral("kavro"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/kavro.svg")));
}

int EjecutarVentana(int argc, char* argv[], const std::function<void(QWidget&)>& mostrada) {
  // A save over the process's file size limit fails (EFBIG) and says so,
  // instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication aplicacion(argc, argv);
  PrepararAplicacion();
  TMainForm ventana;

  // Only the first argument counts: a problem file for the page of its kind.
  std::vector<std::string> argumentos;
  const QStringList lista = QApplication::arguments();
  if (lista.size() > 1) argumentos.push_back(lista.at(1).toStdString());
  ventana.FormCreate(argumentos);
  if (ventana.RestaurarVentana()) {
    ventana.show();
  } else {
    ventana.showMaximized();
  }
  if (mostrada) mostrada(ventana);
  return QApplication::exec();
}

}  // namespace kavro
