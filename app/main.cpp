// KAVRO: dynamic programming step by step, for the classroom.
#include <QApplication>
#include <csignal>
#include <string>
#include <vector>

#include "ui/aplicacion.h"
#include "ui/principal.h"

int main(int argc, char* argv[]) {
  // A save over the process's file size limit fails (EFBIG) and says so,
  // instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication aplicacion(argc, argv);
  kavro::PrepararAplicacion();
  kavro::TMainForm ventana;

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
  return QApplication::exec();
}
