// KAVRO: dynamic programming step by step, for the classroom.
#include "ui/aplicacion.h"

int main(int argc, char* argv[]) { return kavro::EjecutarVentana(argc, argv); }
