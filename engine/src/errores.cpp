#include "engine/errores.h"

namespace kavro::mensajes {

std::string NoEsEntero(std::string_view texto) {
  std::string mensaje;
  mensaje.reserve(texto.size() + 32);
  mensaje.append("'").append(texto).append("' is not a valid integer value");
  return mensaje;
}

std::string NoHayDatos() { return "No hay datos que resolver"; }
std::string CargaMaximaNegativa() { return "La carga máxima no puede ser negativa"; }
std::string PesoNegativo(int item) {
  return "El peso del item " + std::to_string(item) + " no puede ser negativo";
}
std::string MaxNNegativo(int item) {
  return "MaxN del item " + std::to_string(item) + " no puede ser negativo";
}
std::string PnNegativo(int periodo) {
  return "Pn del período " + std::to_string(periodo) + " no puede ser negativo";
}
std::string WnNegativo(int periodo) {
  return "Wn del período " + std::to_string(periodo) + " no puede ser negativo";
}
std::string DivisionPorCero() { return "Floating point division by zero"; }
std::string OperacionInvalida() { return "Invalid floating point operation"; }
std::string DemasiadoGrande(std::string_view celdas) {
  return "El problema es demasiado grande: " + std::string(celdas) + " celdas (máximo 1000000)";
}

std::string AvisoGrafo(int ciudades) {
  return "El grafo no está completo desde la ciudad 1 a la ciudad " + std::to_string(ciudades) +
         " o alguna ciudad pertenece a más de una etapa.";
}

std::string PoliticasOmitidas(std::string_view total, int mostradas) {
  return "Hay " + std::string(total) + " políticas óptimas; se muestran las primeras " +
         std::to_string(mostradas);
}

std::string NoSePuedeAbrir(std::string_view fichero, std::string_view motivo) {
  return "Cannot open file \"" + std::string(fichero) + "\". " + std::string(motivo);
}
std::string NoSePuedeCrear(std::string_view fichero, std::string_view motivo) {
  return "Cannot create file \"" + std::string(fichero) + "\". " + std::string(motivo);
}
std::string IndiceFueraDeRango(int indice) {
  return "List index out of bounds (" + std::to_string(indice) + ")";
}
std::string FilasFueraDeRango(std::string_view numero) {
  return "Número de filas fuera de rango: " + std::string(numero);
}
std::string TipoDesconocido(std::string_view fichero) {
  return "Tipo de fichero desconocido: " + std::string(fichero);
}

std::string ImpresoraNoDisponible() { return "No se puede imprimir en la impresora elegida"; }

std::string TamanoFueraDeRango() { return "El número debe estar entre 1 y 100"; }

std::string UsoSolve() { return "Uso: kavro-solve FICHERO [--output SALIDA]"; }
std::string FaltaFichero() { return "Falta el fichero del problema"; }
std::string ArgumentoDeMas(std::string_view argumento) {
  return "Argumento de más: " + std::string(argumento);
}
std::string OpcionDesconocida(std::string_view opcion) {
  return "Opción desconocida: " + std::string(opcion);
}
std::string FaltaValorOpcion(std::string_view opcion) {
  return "Falta el valor de la opción " + std::string(opcion);
}
std::string NoSePuedeEscribirSalida() { return "No se puede escribir en la salida estándar"; }

}  // namespace kavro::mensajes
