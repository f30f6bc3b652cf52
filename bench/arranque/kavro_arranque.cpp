// KAVRO as `kavro FILE` starts it, ending at its first painted frame.
#include "primer_fotograma.h"
#include "ui/aplicacion.h"

int main(int argc, char* argv[]) {
  return kavro::EjecutarVentana(argc, argv, kavro::banco::SalirAlPrimerFotograma);
}
