// The yardstick of the start-up benchmark: a bare Qt Widgets window, a main
// window with a title and nothing in it, shown as KAVRO's first run shows
// its own (maximised), ending at its first painted frame.
#include <QApplication>
#include <QMainWindow>

#include "primer_fotograma.h"

int main(int argc, char* argv[]) {
  QApplication aplicacion(argc, argv);
  QMainWindow ventana;
  ventana.setWindowTitle(QStringLiteral("Ventana"));
  ventana.resize(1109, 741);
  ventana.showMaximized();
  kavro::banco::SalirAlPrimerFotograma(ventana);
  return QApplication::exec();
}
