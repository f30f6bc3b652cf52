#include "engine/errores.h"

namespace kavro {
namespace {

Argumento Numero(int64_t n) { return {std::to_string(n), false}; }
Argumento Texto(std::string_view t) { return {std::string(t), false}; }

std::string TextoDe(const Mensaje& mensaje, const Mensaje& detalle) {
  std::string texto = mensaje.Texto();
  if (!detalle.Vacio()) texto.append("\n").append(detalle.Texto());
  return texto;
}

}  // namespace

std::string Componer(std::string_view plantilla, const std::vector<std::string>& argumentos) {
  std::string texto;
  texto.reserve(plantilla.size() + 16 * argumentos.size());
  for (size_t i = 0; i < plantilla.size(); ++i) {
    const char c = plantilla[i];
    if (c == '%' && i + 1 < plantilla.size() && plantilla[i + 1] >= '1' &&
        plantilla[i + 1] <= '9') {
      const auto n = static_cast<size_t>(plantilla[i + 1] - '1');
      if (n < argumentos.size()) {
        texto += argumentos[n];
        ++i;
        continue;
      }
    }
    texto.push_back(c);
  }
  return texto;
}

std::string Mensaje::Texto() const {
  std::vector<std::string> textos;
  textos.reserve(argumentos_.size());
  for (const Argumento& a : argumentos_) textos.push_back(a.texto);
  return Componer(Plantilla(), textos);
}

ErrorKavro::ErrorKavro(Mensaje mensaje, Mensaje detalle, Lugar lugar)
    : std::runtime_error(TextoDe(mensaje, detalle)),
      mensaje_(std::move(mensaje)),
      detalle_(std::move(detalle)),
      lugar_(lugar) {}

// Every template is marked with QT_TRANSLATE_NOOP, written out in full (Qt
// Linguist does not expand macros), so that the window's translation finds it.
namespace mensajes {

Mensaje Otro(std::string_view texto) { return Mensaje("%1", {Texto(texto)}); }

Mensaje NoEsEntero(std::string_view texto) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "'%1' is not a valid integer value"),
                 {Texto(texto)});
}

Mensaje NoHayDatos() {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "No hay datos que resolver"));
}
Mensaje CargaMaximaNegativa() {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "La carga máxima no puede ser negativa"));
}
Mensaje PesoNegativo(int item) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "El peso del item %1 no puede ser negativo"),
                 {Numero(item)});
}
Mensaje MaxNNegativo(int item) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "MaxN del item %1 no puede ser negativo"),
                 {Numero(item)});
}
Mensaje PnNegativo(int periodo) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "Pn del período %1 no puede ser negativo"),
                 {Numero(periodo)});
}
Mensaje WnNegativo(int periodo) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "Wn del período %1 no puede ser negativo"),
                 {Numero(periodo)});
}
Mensaje DivisionPorCero() {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "Floating point division by zero"));
}
Mensaje OperacionInvalida() {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "Invalid floating point operation"));
}
Mensaje DemasiadoGrande(std::string_view celdas) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes",
                                   "El problema es demasiado grande: %1 celdas (máximo 1000000)"),
                 {Texto(celdas)});
}

Mensaje LugarCelda(int fila, std::string_view columna) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "Fila %1, columna %2"),
                 {Numero(fila), {std::string(columna), true}});
}
Mensaje LugarCargaMaxima() { return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "Carga máxima")); }

Mensaje AvisoGrafo(int ciudades) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes",
                                   "El grafo no está completo desde la ciudad 1 a la ciudad %1 o "
                                   "alguna ciudad pertenece a más de una etapa."),
                 {Numero(ciudades)});
}

Mensaje NoSePuedeAbrir(std::string_view fichero, std::string_view motivo) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "Cannot open file \"%1\". %2"),
                 {Texto(fichero), Texto(motivo)});
}
Mensaje NoSePuedeCrear(std::string_view fichero, std::string_view motivo) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "Cannot create file \"%1\". %2"),
                 {Texto(fichero), Texto(motivo)});
}
Mensaje IndiceFueraDeRango(int indice) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "List index out of bounds (%1)"),
                 {Numero(indice)});
}
Mensaje FilasFueraDeRango(std::string_view numero) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "Número de filas fuera de rango: %1"),
                 {Texto(numero)});
}
Mensaje TipoDesconocido(std::string_view fichero) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "Tipo de fichero desconocido: %1"),
                 {Texto(fichero)});
}

Mensaje ImpresoraNoDisponible() {
  return Mensaje(
      QT_TRANSLATE_NOOP("kavro::mensajes", "No se puede imprimir en la impresora elegida"));
}

Mensaje TamanoFueraDeRango() {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "El número debe estar entre 1 y 100"));
}

Mensaje GuardarCambiosCarga() {
  return Mensaje(
      QT_TRANSLATE_NOOP("kavro::mensajes", "¿Guardar los cambios del problema de Carga?"));
}
Mensaje GuardarCambiosDiligencia() {
  return Mensaje(
      QT_TRANSLATE_NOOP("kavro::mensajes", "¿Guardar los cambios del problema de Diligencia?"));
}
Mensaje GuardarCambiosPlanProd() {
  return Mensaje(
      QT_TRANSLATE_NOOP("kavro::mensajes", "¿Guardar los cambios del problema de Plan. Prod.?"));
}
Mensaje DatosCambiados() {
  return Mensaje(
      QT_TRANSLATE_NOOP("kavro::mensajes", "Los datos han cambiado desde la última resolución"));
}

std::string PoliticasOmitidas(std::string_view total, int mostradas) {
  return "Hay " + std::string(total) + " políticas óptimas; se muestran las primeras " +
         std::to_string(mostradas);
}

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

}  // namespace mensajes
}  // namespace kavro
