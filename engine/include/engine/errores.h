// Errors and every user-visible message text of KAVRO.
//
// Every command reports a failure by throwing ErrorKavro, whose what() is the
// exact text the user sees. The texts are built here and nowhere else, so this
// file lists every message the program can show.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kavro {

class ErrorKavro : public std::runtime_error {
 public:
  explicit ErrorKavro(const std::string& mensaje) : std::runtime_error(mensaje) {}
};

namespace mensajes {

// Integer conversion: 'TEXT' is not a valid integer value
std::string NoEsEntero(std::string_view texto);

// Refusals before a solve.
std::string NoHayDatos();
std::string CargaMaximaNegativa();
std::string PesoNegativo(int item);
std::string MaxNNegativo(int item);
std::string PnNegativo(int periodo);
std::string WnNegativo(int periodo);
std::string DivisionPorCero();
std::string OperacionInvalida();
std::string DemasiadoGrande(std::string_view celdas);

// The stagecoach warning for a graph that cannot be split into stages.
std::string AvisoGrafo(int ciudades);

// Report lines.
std::string PoliticasOmitidas(std::string_view total, int mostradas);

// Files.
std::string NoSePuedeAbrir(std::string_view fichero, std::string_view motivo);
std::string NoSePuedeCrear(std::string_view fichero, std::string_view motivo);
std::string IndiceFueraDeRango(int indice);
std::string FilasFueraDeRango(std::string_view numero);
std::string TipoDesconocido(std::string_view fichero);

// Printing: the printer refused to start or to go on (Qt gives no reason).
std::string ImpresoraNoDisponible();

// Size dialog.
std::string TamanoFueraDeRango();

// The command-line solver.
std::string UsoSolve();
std::string FaltaFichero();
std::string ArgumentoDeMas(std::string_view argumento);
std::string OpcionDesconocida(std::string_view opcion);
std::string FaltaValorOpcion(std::string_view opcion);
std::string NoSePuedeEscribirSalida();

}  // namespace mensajes
}  // namespace kavro
