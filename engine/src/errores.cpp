#include "engine/errores.h"

#include <cerrno>
#include <cstring>

namespace kavro {
namespace {

Argumento Numero(int64_t n) { return {std::to_string(n), false}; }
Argumento Texto(std::string_view t) { return {std::string(t), false}; }
// A text the user typed or a file held: quoted only in part when long.
Argumento Citado(std::string_view t) { return {Cita(t), false}; }
Argumento Motivo(int codigo) { return {mensajes::MotivoSistema(codigo), false, codigo}; }
// A column's name: a fixed text of the program, or a city's number.
Argumento Columna(std::string_view nombre) { return {std::string(nombre), true}; }

std::string TextoDe(const Mensaje& mensaje, const Mensaje& detalle) {
  std::string texto = mensaje.Texto();
  if (!detalle.Vacio()) texto.append("\n").append(detalle.Texto());
  return texto;
}

}  // namespace

namespace {

// A code point starts at every byte that is not a continuation byte.
bool Continuacion(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

int64_t Caracteres(std::string_view utf8) {
  int64_t n = 0;
  for (char c : utf8) n += Continuacion(c) ? 0 : 1;
  return n;
}

std::string_view HastaCaracteres(std::string_view utf8, size_t maximo) {
  size_t caracteres = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if (!Continuacion(utf8[i]) && caracteres++ == maximo) return utf8.substr(0, i);
  }
  return utf8;
}

std::string Cita(std::string_view texto) {
  const std::string_view cita = HastaCaracteres(texto, kMaximoCita);
  return cita.size() == texto.size() ? std::string(texto) : std::string(cita) + "…";
}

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
Mensaje SinMemoria() { return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "Out of memory")); }

Mensaje NoEsEntero(std::string_view texto) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "'%1' is not a valid integer value"),
                 {Citado(texto)});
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

// Column names.

std::string_view ColumnaCarga(int columna) {
  static constexpr const char* kNombres[] = {QT_TRANSLATE_NOOP("kavro::textos", "Peso"),
                                             QT_TRANSLATE_NOOP("kavro::textos", "Valor"),
                                             QT_TRANSLATE_NOOP("kavro::textos", "MaxN")};
  return columna >= 1 && columna <= 3 ? kNombres[columna - 1] : "";
}
std::string_view ColumnaPlanProd(int columna) {
  static constexpr const char* kNombres[] = {
      QT_TRANSLATE_NOOP("kavro::textos", "Pn"), QT_TRANSLATE_NOOP("kavro::textos", "Dn"),
      QT_TRANSLATE_NOOP("kavro::textos", "Wn"), QT_TRANSLATE_NOOP("kavro::textos", "Mn"),
      QT_TRANSLATE_NOOP("kavro::textos", "Vn"), QT_TRANSLATE_NOOP("kavro::textos", "An")};
  return columna >= 1 && columna <= 6 ? kNombres[columna - 1] : "";
}

// The weight-0 errors.

Mensaje PesaCero(int item) {
  return Mensaje(
      QT_TRANSLATE_NOOP("kavro::mensajes", "El item %1 pesa 0: cada item debe pesar al menos 1."),
      {Numero(item)});
}

// Why a page cannot be solved.

Mensaje FaltaCargaMaxima() {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "Falta la carga máxima"));
}
Mensaje CargaMaximaNoEntera() {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "La carga máxima no es un número entero"));
}
Mensaje FaltaDato(int fila, std::string_view columna) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "Falta el dato de la fila %1, columna %2"),
                 {Numero(fila), Columna(columna)});
}
Mensaje DatoNoEntero(int fila, std::string_view columna) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes",
                                   "El dato de la fila %1, columna %2 no es un número entero"),
                 {Numero(fila), Columna(columna)});
}

// What stops the route stages.

Mensaje CiudadEnDosEtapas(int ciudad, int etapa, int otraEtapa) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes",
                                   "La ciudad %1 pertenecería a la etapa %2 y a la etapa %3."),
                 {Numero(ciudad), Numero(etapa), Numero(otraEtapa)});
}
Mensaje SinLlegadaTrasEtapa(int etapa, std::string_view ciudades, int numero, int ultima) {
  return Mensaje(numero == 1
                     ? QT_TRANSLATE_NOOP("kavro::mensajes",
                                         "Tras la etapa %1 (ciudad %2) no se puede llegar a la "
                                         "ciudad %3.")
                     : QT_TRANSLATE_NOOP("kavro::mensajes",
                                         "Tras la etapa %1 (ciudades %2) no se puede llegar a la "
                                         "ciudad %3."),
                 {Numero(etapa), Texto(ciudades), Numero(ultima)});
}
Mensaje UltimaConOtras(int ultima, int etapa, std::string_view otras, int numero) {
  return Mensaje(numero == 1 ? QT_TRANSLATE_NOOP("kavro::mensajes",
                                                 "La ciudad %1 está en la etapa %2 con otra ciudad "
                                                 "(%3) y la ruta no sigue.")
                             : QT_TRANSLATE_NOOP("kavro::mensajes",
                                                 "La ciudad %1 está en la etapa %2 con otras "
                                                 "ciudades (%3) y la ruta no sigue."),
                 {Numero(ultima), Numero(etapa), Texto(otras)});
}

// Why the start state has no feasible decision.

Mensaje DemandaSinCapacidad(int periodo, int64_t demanda, int64_t capacidad) {
  if (periodo == 1) {
    return Mensaje(
        QT_TRANSLATE_NOOP("kavro::mensajes",
                          "En el período 1 no se puede cubrir la demanda: es %1 y solo se "
                          "pueden producir %2."),
        {Numero(demanda), Numero(capacidad)});
  }
  return Mensaje(
      QT_TRANSLATE_NOOP("kavro::mensajes",
                        "En el período %1 no se puede cubrir la demanda: los períodos 1 a "
                        "%1 piden %2 y solo se pueden producir %3."),
      {Numero(periodo), Numero(demanda), Numero(capacidad)});
}
Mensaje DemandaSinAlmacen(int periodo, int64_t faltan, int periodoAlmacen, int64_t almacen) {
  return Mensaje(
      QT_TRANSLATE_NOOP("kavro::mensajes",
                        "En el período %1 no se puede cubrir la demanda: habría que traer "
                        "%2 del período %3, y su almacén (Wn) solo guarda %4."),
      {Numero(periodo), Numero(faltan), Numero(periodoAlmacen), Numero(almacen)});
}
Mensaje InventarioSobrante(int periodo, int64_t sobra, int64_t almacen) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes",
                                   "En el período %1 sobra inventario: aun sin producir terminaría "
                                   "con %2 y el almacén (Wn) solo guarda %3."),
                 {Numero(periodo), Numero(sobra), Numero(almacen)});
}
Mensaje InventarioFinalSobrante(int periodo, int64_t sobra) {
  return Mensaje(
      QT_TRANSLATE_NOOP("kavro::mensajes",
                        "En el período %1, el último, sobra inventario: aun sin producir "
                        "terminaría con %2, y el plan debe terminar sin inventario."),
      {Numero(periodo), Numero(sobra)});
}
Mensaje EtapaSinDecision(int etapa, std::string_view estados, int numero) {
  return Mensaje(numero == 1 ? QT_TRANSLATE_NOOP("kavro::mensajes",
                                                 "En la etapa %1 el único estado al que se llega, "
                                                 "%2, no tiene ninguna decisión factible.")
                             : QT_TRANSLATE_NOOP("kavro::mensajes",
                                                 "En la etapa %1 ninguno de los estados a los que "
                                                 "se llega (%2) tiene una decisión factible."),
                 {Numero(etapa), Texto(estados)});
}
Mensaje PlanesEnElLimite(int64_t limite) {
  return Mensaje(limite >= 0 ? QT_TRANSLATE_NOOP("kavro::mensajes",
                                                 "Todos los planes completos suman %1 o más, y "
                                                 "ningún total así se toma como óptimo.")
                             : QT_TRANSLATE_NOOP("kavro::mensajes",
                                                 "Todos los planes completos suman %1 o menos, y "
                                                 "ningún total así se toma como óptimo."),
                 {Numero(limite)});
}
Mensaje RutasEnElLimite(int64_t limite) {
  return Mensaje(
      QT_TRANSLATE_NOOP("kavro::mensajes",
                        "Todas las rutas completas suman %1 o más, y ningún total así se "
                        "toma como óptimo."),
      {Numero(limite)});
}

// How an entry was computed.

Mensaje DerivacionCarga(int n, std::string_view estado, std::string_view x,
                        std::string_view contribucion, std::string_view siguiente,
                        std::string_view total, std::string_view valor, std::string_view resto) {
  return Mensaje(
      QT_TRANSLATE_NOOP("kavro::mensajes",
                        "f%1(%2, x%1 = %3) = c%1 + f*%4(e%4) = %5 + %6 = %7,  c%1 = %8,  "
                        "e%4 = %9"),
      {Numero(n), Texto(estado), Texto(x), Numero(n + 1), Texto(contribucion), Texto(siguiente),
       Texto(total), Texto(valor), Texto(resto)});
}
Mensaje DerivacionDiligencia(int n, std::string_view estado, std::string_view x,
                             std::string_view contribucion, std::string_view siguiente,
                             std::string_view total) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes",
                                   "f%1(%2, x%1 = %3) = d(%2, %3) + f*%4(%3) = %5 + %6 = %7"),
                 {Numero(n), Texto(estado), Texto(x), Numero(n + 1), Texto(contribucion),
                  Texto(siguiente), Texto(total)});
}
Mensaje DerivacionPlanProd(int n, std::string_view estado, std::string_view x,
                           std::string_view contribucion, std::string_view siguiente,
                           std::string_view total, std::string_view coste,
                           std::string_view inventario, bool montaje) {
  return Mensaje(montaje ? QT_TRANSLATE_NOOP("kavro::mensajes",
                                             "f%1(%2, x%1 = %3) = c%1 + f*%4(I') = %5 + %6 = %7,  "
                                             "c%1 = M + V·x + A·I' = %8,  I' = I + x − D = %9")
                         : QT_TRANSLATE_NOOP("kavro::mensajes",
                                             "f%1(%2, x%1 = %3) = c%1 + f*%4(I') = %5 + %6 = %7,  "
                                             "c%1 = V·x + A·I' = %8,  I' = I + x − D = %9"),
                 {Numero(n), Texto(estado), Texto(x), Numero(n + 1), Texto(contribucion),
                  Texto(siguiente), Texto(total), Texto(coste), Texto(inventario)});
}
Mensaje CargaNoCabe(int n, std::string_view estado, std::string_view x, std::string_view peso) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes",
                                   "f%1(%2, x%1 = %3) no es factible: el peso %4 supera la "
                                   "capacidad libre, %2"),
                 {Numero(n), Texto(estado), Texto(x), Texto(peso)});
}
Mensaje SinArco(int n, std::string_view estado, std::string_view x) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes",
                                   "f%1(%2, x%1 = %3) no es factible: no hay arco de la ciudad %2 "
                                   "a la ciudad %3"),
                 {Numero(n), Texto(estado), Texto(x)});
}
Mensaje InventarioNegativo(int n, std::string_view estado, std::string_view x,
                           std::string_view inventario) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes",
                                   "f%1(%2, x%1 = %3) no es factible: I' = I + x − D = %4 < 0, "
                                   "la demanda no se cubre"),
                 {Numero(n), Texto(estado), Texto(x), Texto(inventario)});
}
Mensaje InventarioSobreAlmacen(int n, std::string_view estado, std::string_view x,
                               std::string_view inventario, std::string_view almacen) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes",
                                   "f%1(%2, x%1 = %3) no es factible: I' = I + x − D = %4 > %5, "
                                   "más de lo que guarda el almacén (W%1)"),
                 {Numero(n), Texto(estado), Texto(x), Texto(inventario), Texto(almacen)});
}
Mensaje InventarioAlFinal(int n, std::string_view estado, std::string_view x,
                          std::string_view inventario) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes",
                                   "f%1(%2, x%1 = %3) no es factible: I' = I + x − D = %4 > 0, y "
                                   "el plan debe terminar sin inventario"),
                 {Numero(n), Texto(estado), Texto(x), Texto(inventario)});
}
Mensaje DecisionSinPlan(int n, std::string_view estado, std::string_view x,
                        std::string_view siguiente) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes",
                                   "f%1(%2, x%1 = %3) no sigue: el estado %4 de la etapa %5 no "
                                   "tiene ninguna decisión factible"),
                 {Numero(n), Texto(estado), Texto(x), Texto(siguiente), Numero(n + 1)});
}
Mensaje OptimoFila(int n, std::string_view estado, bool maximizar, std::string_view totales,
                   std::string_view optimo, std::string_view decisiones) {
  return Mensaje(maximizar
                     ? QT_TRANSLATE_NOOP("kavro::mensajes", "f*%1(%2) = max(%3) = %4, x*%1 = %5")
                     : QT_TRANSLATE_NOOP("kavro::mensajes", "f*%1(%2) = min(%3) = %4, x*%1 = %5"),
                 {Numero(n), Texto(estado), Texto(totales), Texto(optimo), Texto(decisiones)});
}
Mensaje FilaSinDecision(int n, std::string_view estado) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes",
                                   "f*%1(%2): el estado no tiene ninguna decisión factible"),
                 {Numero(n), Texto(estado)});
}
Mensaje FilaEnElLimite(int n, std::string_view estado, bool maximizar, std::string_view totales,
                       std::string_view limite) {
  return Mensaje(maximizar ? QT_TRANSLATE_NOOP("kavro::mensajes",
                                               "f*%1(%2): ningún total (%3) supera %4, el valor "
                                               "de partida de la búsqueda del máximo")
                           : QT_TRANSLATE_NOOP("kavro::mensajes",
                                               "f*%1(%2): ningún total (%3) queda por debajo de "
                                               "%4, el valor de partida de la búsqueda del mínimo"),
                 {Numero(n), Texto(estado), Texto(totales), Texto(limite)});
}

Mensaje NoSePuedeAbrir(std::string_view fichero, int codigo) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "Cannot open file \"%1\". %2"),
                 {Texto(fichero), Motivo(codigo)});
}
Mensaje NoSePuedeCrear(std::string_view fichero, int codigo) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "Cannot create file \"%1\". %2"),
                 {Texto(fichero), Motivo(codigo)});
}

std::string MotivoSistema(int codigo) {
  // glibc's own description, never translated (strerror follows the locale).
  if (const char* descripcion = strerrordesc_np(codigo)) return descripcion;
  return "Error " + std::to_string(codigo);
}

const char* MotivoSistemaTraducible(int codigo) {
  switch (codigo) {
    case ENOSPC:
      return QT_TRANSLATE_NOOP("kavro::sistema", "No queda espacio en el dispositivo");
    case EDQUOT:
      return QT_TRANSLATE_NOOP("kavro::sistema", "Se ha excedido la cuota de disco");
    case EFBIG:
      return QT_TRANSLATE_NOOP("kavro::sistema", "Fichero demasiado grande");
    case EIO:
      return QT_TRANSLATE_NOOP("kavro::sistema", "Error de entrada/salida");
    case EACCES:
      return QT_TRANSLATE_NOOP("kavro::sistema", "Permiso denegado");
    case EPERM:
      return QT_TRANSLATE_NOOP("kavro::sistema", "Operación no permitida");
    case EROFS:
      return QT_TRANSLATE_NOOP("kavro::sistema", "Sistema de ficheros de sólo lectura");
    case ENOENT:
      return QT_TRANSLATE_NOOP("kavro::sistema", "No existe el fichero o el directorio");
    case ENOTDIR:
      return QT_TRANSLATE_NOOP("kavro::sistema", "No es un directorio");
    case EISDIR:
      return QT_TRANSLATE_NOOP("kavro::sistema", "Es un directorio");
    case ENAMETOOLONG:
      return QT_TRANSLATE_NOOP("kavro::sistema", "Nombre de fichero demasiado largo");
    case ELOOP:
      return QT_TRANSLATE_NOOP("kavro::sistema", "Demasiados niveles de enlaces simbólicos");
    case EMFILE:
    case ENFILE:
      return QT_TRANSLATE_NOOP("kavro::sistema", "Demasiados ficheros abiertos");
    case ENOMEM:
      return QT_TRANSLATE_NOOP("kavro::sistema", "No hay memoria suficiente");
    case EBUSY:
    case ETXTBSY:
      return QT_TRANSLATE_NOOP("kavro::sistema", "El fichero o el dispositivo está ocupado");
    case ENXIO:
    case ENODEV:
      return QT_TRANSLATE_NOOP("kavro::sistema", "No existe el dispositivo");
    case EPIPE:
      return QT_TRANSLATE_NOOP("kavro::sistema", "Nadie lee del otro extremo");
    default:
      return nullptr;
  }
}

Mensaje NoEsFicheroNormal(std::string_view fichero) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "No es un fichero normal: %1"),
                 {Texto(fichero)});
}
Mensaje FicheroDemasiadoGrande(std::string_view fichero, int64_t bytes) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes",
                                   "El fichero es demasiado grande: %1 (%2 bytes; máximo 4 MiB)"),
                 {Texto(fichero), Numero(bytes)});
}
Mensaje TextoDemasiadoLargo(int fila, std::string_view columna, int64_t caracteres) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes",
                                   "Fila %1, columna %2: el texto tiene %3 caracteres (máximo %4)"),
                 {Numero(fila), Columna(columna), Numero(caracteres), Numero(kMaximoCaracteres)});
}
Mensaje CargaMaximaDemasiadoLarga(int64_t caracteres) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes",
                                   "Carga máxima: el texto tiene %1 caracteres (máximo %2)"),
                 {Numero(caracteres), Numero(kMaximoCaracteres)});
}
Mensaje FicheroCambiadoEnDisco(std::string_view fichero) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes",
                                   "El fichero %1 ha cambiado desde que se abrió o se guardó. "
                                   "¿Reemplazarlo?"),
                 {Texto(fichero)});
}
Mensaje IndiceFueraDeRango(int indice) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "List index out of bounds (%1)"),
                 {Numero(indice)});
}
Mensaje FilasFueraDeRango(std::string_view numero) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "Número de filas fuera de rango: %1"),
                 {Citado(numero)});
}
Mensaje TipoDesconocido(std::string_view fichero) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "Tipo de fichero desconocido: %1"),
                 {Texto(fichero)});
}

Mensaje EtapaConDemasiadasFilas(int etapa, int64_t filas, int64_t maximo) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes",
                                   "La etapa %1 tiene %2 filas y una hoja de cálculo admite %3"),
                 {Numero(etapa), Numero(filas), Numero(maximo)});
}
Mensaje EtapaConDemasiadasColumnas(int etapa, int64_t columnas, int64_t maximo) {
  return Mensaje(
      QT_TRANSLATE_NOOP("kavro::mensajes",
                        "La etapa %1 necesita %2 columnas y una hoja de cálculo admite %3"),
      {Numero(etapa), Numero(columnas), Numero(maximo)});
}
Mensaje XlsxNoDisponible(std::string_view biblioteca, std::string_view motivo) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes",
                                   "No se puede cargar la biblioteca de hojas de cálculo %1: %2"),
                 {Texto(biblioteca), Texto(motivo)});
}
Mensaje XlsxSinComprobar() {
  return Mensaje(QT_TRANSLATE_NOOP(
      "kavro::mensajes",
      "La biblioteca de hojas de cálculo no escribió a través del programa: el libro no se guarda "
      "porque no se pudo comprobar"));
}

Mensaje ImpresoraNoDisponible() {
  return Mensaje(
      QT_TRANSLATE_NOOP("kavro::mensajes", "No se puede imprimir en la impresora elegida"));
}

Mensaje TamanoFueraDeRango() {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "El número debe estar entre 1 y 100"));
}

Mensaje SinEjercicio(int intentos) {
  return Mensaje(
      QT_TRANSLATE_NOOP("kavro::mensajes",
                        "No se encontró un problema con esas condiciones en %1 intentos"),
      {Numero(intentos)});
}

Mensaje RespuestasSinCabecera() {
  return Mensaje(
      QT_TRANSLATE_NOOP("kavro::mensajes", "Línea 1: falta la cabecera del fichero de respuestas"));
}

Mensaje RespuestasSinColumnasClave() {
  return Mensaje(QT_TRANSLATE_NOOP(
      "kavro::mensajes", "Línea 1: la cabecera debe tener las columnas etapa, estado y decision"));
}

Mensaje RespuestasColumnaDesconocida(int columna, std::string_view nombre) {
  return Mensaje(
      QT_TRANSLATE_NOOP("kavro::mensajes", "Línea 1, columna %1: columna desconocida '%2'"),
      {Numero(columna), Citado(nombre)});
}

Mensaje RespuestasColumnaRepetida(int columna, std::string_view nombre) {
  return Mensaje(
      QT_TRANSLATE_NOOP("kavro::mensajes", "Línea 1, columna %1: la columna '%2' está repetida"),
      {Numero(columna), Citado(nombre)});
}

Mensaje RespuestasCampos(int64_t linea, int64_t campos, int64_t cabecera) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "Línea %1: tiene %2 campos y la cabecera %3"),
                 {Numero(linea), Numero(campos), Numero(cabecera)});
}

Mensaje RespuestasDemasiadoGrandes(std::string_view fichero, int64_t bytes) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes",
                                   "El fichero de respuestas es demasiado grande: %1 (%2 bytes; "
                                   "máximo 256 MiB)"),
                 {Texto(fichero), Numero(bytes)});
}

Mensaje RespuestasSinColumnasValor() {
  return Mensaje(QT_TRANSLATE_NOOP(
      "kavro::mensajes",
      "Línea 1: la cabecera no nombra ninguna columna de respuestas (siguiente, f_siguiente, "
      "contribucion, f u optima)"));
}

Mensaje RespuestasAyudaMal(int64_t linea, int columna, std::string_view texto) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes",
                                   "Línea %1, columna %2: la ayuda '%3' no se entiende (campo=2 "
                                   "o campo=3, como f=2 x*=3)"),
                 {Numero(linea), Numero(columna), Citado(texto)});
}

Mensaje RespuestasSinEntrada(int64_t linea, int columna, std::string_view etapa,
                             std::string_view estado, std::string_view decision) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes",
                                   "Línea %1, columna %2: la etapa %3, estado %4, decisión %5 "
                                   "no está en las tablas del problema"),
                 {Numero(linea), Numero(columna), Citado(etapa), Citado(estado), Citado(decision)});
}

Mensaje RespuestasRepetida(int64_t linea, int64_t primera) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "Línea %1: repite la entrada de la línea %2"),
                 {Numero(linea), Numero(primera)});
}

Mensaje RespuestasComillaAbierta(int64_t linea) {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "Línea %1: una comilla sin cerrar"),
                 {Numero(linea)});
}

Mensaje GuardarRespuestas() {
  return Mensaje(QT_TRANSLATE_NOOP("kavro::mensajes", "¿Guardar las respuestas de la práctica?"));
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

std::string UsoSolve() {
  return "Uso: kavro-solve FICHERO [--output SALIDA]\n"
         "     kavro-solve FICHERO --format FORMATO [--layout DISPOSICION] [--lang IDIOMA]\n"
         "                 [--output SALIDA]\n"
         "     kavro-solve --random kvc|kvd|kvp --seed N [--size N] [--ties K]\n"
         "                 [--infeasible K] [--dead-ends K] [--entries MIN-MAX] [--plans K]\n"
         "                 [--output SALIDA]\n"
         "     kavro-solve --batch LISTA --random kvc|kvd|kvp --course-key CLAVE --out CARPETA\n"
         "                 [--size N] [--ties K] [--infeasible K] [--dead-ends K]\n"
         "                 [--entries MIN-MAX] [--plans K] [--layout DISPOSICION]\n"
         "                 [--fields CAMPOS] [--lang IDIOMA] [--feedback derivation|verdict]\n"
         "     kavro-solve --grade PROBLEMA RESPUESTAS [--layout DISPOSICION] [--fields CAMPOS]\n"
         "                 [--follow-through] [--one-optimal] [--output SALIDA]\n"
         "     kavro-solve --grade-batch CARPETA RESPUESTAS [--follow-through] [--one-optimal]\n"
         "                 --output SALIDA";
}
std::string FaltaFichero() { return "Falta el fichero del problema"; }
std::string ArgumentoDeMas(std::string_view argumento) {
  return "Argumento de más: " + Cita(argumento);
}
std::string OpcionDesconocida(std::string_view opcion) {
  return "Opción desconocida: " + Cita(opcion);
}
std::string FaltaValorOpcion(std::string_view opcion) {
  return "Falta el valor de la opción " + std::string(opcion);
}
std::string FormatoDesconocido(std::string_view formato) {
  return "Formato desconocido: " + Cita(formato) + " (text, html, csv, latex o xlsx)";
}
std::string ValorDesconocido(std::string_view opcion, std::string_view valor,
                             std::string_view admitidos) {
  return "Valor desconocido de " + std::string(opcion) + ": " + Cita(valor) + " (" +
         std::string(admitidos) + ")";
}
std::string NoSePuedeEscribirSalida() { return "No se puede escribir en la salida estándar"; }
std::string OpcionRepetida(std::string_view opcion) {
  return "Opción repetida: " + std::string(opcion);
}
std::string SalidaEsEntrada(std::string_view fichero) {
  return "La salida es el propio fichero del problema: " + std::string(fichero);
}
std::string XlsxEnTerminal() {
  return "Una hoja de cálculo no se escribe en un terminal: use --output o redirija la salida";
}
std::string FaltaOpcion(std::string_view opcion) {
  return "Falta la opción " + std::string(opcion);
}
std::string SoloConRandom(std::string_view opcion) {
  return std::string(opcion) + " solo va con --random";
}
std::string NoVaConRandom(std::string_view opcion) {
  return std::string(opcion) + " no va con --random";
}
std::string ListaSinCabecera() { return "La lista de alumnos no tiene cabecera"; }
std::string ListaNoUtf8(int64_t linea) {
  return "Línea " + std::to_string(linea) + " de la lista: no es texto UTF-8";
}
std::string ListaComillas(int64_t linea) {
  return "Línea " + std::to_string(linea) + " de la lista: unas comillas sin cerrar";
}
std::string ListaColumnaRepetida(int64_t linea, std::string_view columna) {
  return "Línea " + std::to_string(linea) + " de la lista: la columna '" + Cita(columna) +
         "' está repetida";
}
std::string ListaSinId(int64_t linea) {
  return "Línea " + std::to_string(linea) + " de la lista: la cabecera no tiene la columna id";
}
std::string ListaCampos(int64_t linea, int64_t campos, int64_t cabecera) {
  return "Línea " + std::to_string(linea) + " de la lista: tiene " + std::to_string(campos) +
         " campos y la cabecera " + std::to_string(cabecera);
}
std::string ListaIdVacio(int64_t linea) {
  return "Línea " + std::to_string(linea) + " de la lista: el id está vacío";
}
std::string ListaIdNoSeguro(int64_t linea, std::string_view id) {
  return "Línea " + std::to_string(linea) + " de la lista: el id '" + Cita(id) +
         "' no sirve de nombre de carpeta (de 1 a 64 letras ASCII, cifras y . _ - + @, sin empezar "
         "por . ni -)";
}
std::string ListaIdRepetido(int64_t linea, std::string_view id, int64_t primera) {
  return "Línea " + std::to_string(linea) + " de la lista: el id '" + Cita(id) +
         "' ya está en la línea " + std::to_string(primera);
}
std::string ListaVacia() { return "La lista de alumnos no tiene ningún alumno"; }
std::string SinEjercicioAlumno(std::string_view id, int intentos) {
  return "Alumno " + Cita(id) + ": no se encontró un problema con esas condiciones en " +
         std::to_string(intentos) + " intentos";
}
std::string ClozeCampos(std::string_view id, int64_t leidos, int64_t escritos) {
  return "Pregunta de " + Cita(id) + ": Moodle leería " + std::to_string(leidos) +
         " campos y se escribieron " + std::to_string(escritos);
}
std::string ClozeMal(int campo, std::string_view motivo) {
  return "Campo " + std::to_string(campo) + " de la pregunta Cloze: " + std::string(motivo);
}
std::string VariantesMal(std::string_view fichero, int64_t linea) {
  return "Línea " + std::to_string(linea) + " de " + std::string(fichero) +
         ": no es la lista de variantes (id,semilla,huella con ids válidos)";
}
std::string SinProblemaAlumno(std::string_view carpeta) {
  return "No hay problema.kvc, .kvd ni .kvp en " + std::string(carpeta);
}
std::string ListaIdReservado(int64_t linea, std::string_view id) {
  return "Línea " + std::to_string(linea) + " de la lista: el id '" + std::string(id) +
         "' es el nombre de un fichero de la carpeta de la clase";
}
std::string ListaDemasiados(size_t maximo) {
  return "La lista tiene más de " + std::to_string(maximo) + " alumnos";
}
std::string ClaseNoEsCarpeta(std::string_view carpeta) {
  return "La carpeta de la clase no es una carpeta: " + std::string(carpeta);
}
std::string ClaseNoVaciaNiClase(std::string_view carpeta) {
  return "La carpeta " + std::string(carpeta) +
         " no está vacía ni es una clase de KAVRO (no tiene ficheros.sha256): elija otra";
}
std::string ClaseListaMal(std::string_view fichero, int64_t linea) {
  return "Línea " + std::to_string(linea) + " de " + std::string(fichero) +
         ": no es la lista de ficheros de una clase";
}
std::string ClaseIdOcupado(std::string_view id) {
  return "El id '" + std::string(id) +
         "' es el nombre de algo que ya hay en la carpeta de la clase y no es de un alumno suyo";
}
std::string ClaseFicheroAjeno(std::string_view fichero) {
  return std::string(fichero) +
         " no lo escribió KAVRO: muévalo antes de escribir la clase otra vez";
}
std::string ClaseFicheroCambiado(std::string_view fichero) {
  return std::string(fichero) +
         " ha cambiado desde que KAVRO lo escribió (¿una hoja devuelta?): muévalo antes de "
         "escribir la clase otra vez";
}
std::string ClaseSinRegistro(std::string_view fichero) {
  return "No es una carpeta de clase de KAVRO: falta o no se entiende " + std::string(fichero);
}
std::string HuellaDistinta(std::string_view fichero) {
  return "La huella de " + std::string(fichero) +
         " no es la de variantes.csv: el problema no es el de la clase";
}
std::string RespuestasNoEsCarpeta(std::string_view carpeta) {
  return "No se puede leer la carpeta de respuestas: " + std::string(carpeta);
}
std::string SalidaDentroDeCarpeta(std::string_view fichero, std::string_view carpeta) {
  return "La salida " + std::string(fichero) + " está dentro de la carpeta " +
         std::string(carpeta) + ": elija otra";
}
std::string CamposDesconocidos(std::string_view nombre, std::string_view disposicion) {
  return "Valor desconocido de --fields: '" + std::string(nombre) + "' (en " +
         std::string(disposicion) + ": f, f*, x*" +
         (disposicion == "full" ? std::string(", e, fn+1, c") : std::string()) + ")";
}
std::string EntradasMal(std::string_view valor) {
  return "Valor desconocido de --entries: " + std::string(valor) +
         " (MIN-MAX, dos números de 0 a 1000000, MIN no mayor que MAX)";
}
std::string SoloCon(std::string_view opcion, std::string_view modos) {
  return std::string(opcion) + " solo va con " + std::string(modos);
}
std::string SoloConBatch(std::string_view opcion) {
  return std::string(opcion) + " solo va con --batch";
}
std::string NoVaCon(std::string_view opcion, std::string_view otra) {
  return std::string(opcion) + " no va con " + std::string(otra);
}

}  // namespace mensajes
}  // namespace kavro
