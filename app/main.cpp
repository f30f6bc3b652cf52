// KAVRO: dynamic programming step by step, for the classroom.
#include <QApplication>
#include <QIcon>
#include <string>
#include <vector>

#include "ui/principal.h"

int main(int argc, char* argv[]) {
  QApplication aplicacion(argc, argv);
  QApplication::setApplicationName(QStringLiteral("KAVRO"));
  QApplication::setApplicationDisplayName(QStringLiteral("KAVRO"));

  kavro::TMainForm ventana;
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/kavro.svg")));

  // Only the first argument counts: a problem file for the page of its kind.
  std::vector<std::string> argumentos;
  const QStringList lista = QApplication::arguments();
  if (lista.size() > 1) argumentos.push_back(lista.at(1).toStdString());
  ventana.FormCreate(argumentos);
  ventana.showMaximized();
  return QApplication::exec();
}
