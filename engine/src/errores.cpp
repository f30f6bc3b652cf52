/*
 * Builds the texts the program shows, in Spanish and English. Most functions in mensajes pair a
 * bilingual template with its arguments in a Mensaje, and the words are put together later, when
 * Texto asks Componer to fill the numbered places. Arguments that depend on the language carry an
 * English text or a system error code, so one Mensaje can be shown in either language. ErrorKavro
 * wraps a message, an optional detail and a place in an exception. The functions that return
 * std::string, apart from the system reasons, give finished Spanish text for the command line.
 */
#include "engine/errores.h"

#include <cerrno>
#include <cstring>

namespace kavro {
namespace {

using P = PlantillaMensaje;
// The English of a message that kavro-solve writes as scripts know it.
constexpr bool kGuionEnIngles = true;

// The initializers here and below are the text, a flag set just for column names, the system error
// code and the English text. An empty English text makes En return the first text for both
// languages, which suits numbers.
Argumento Numero(int64_t n) { return {std::to_string(n), false, 0, {}}; }
Argumento Texto(std::string_view t) { return {std::string(t), false, 0, {}}; }
// A text the user typed or a file held: quoted only in part when long.
Argumento Citado(std::string_view t) { return {Cita(t), false, 0, {}}; }
// A stage as a formula's index: "₂".
Argumento Indice(int64_t n) { return {Subindice(n), false, 0, {}}; }
// The text stored here is the English description. The code is kept beside it so that
// Texto(idioma) can look the reason up again in the language asked for.
Argumento Motivo(int codigo) { return {mensajes::MotivoSistema(codigo), false, codigo, {}}; }
// A column's name: a fixed text of the program, or a city's number.
Argumento Columna(std::string_view nombre) {
  // TextoFijo hands back its input when no table holds it, so a city's number comes back equal to
  // the name. The English text then stays empty and the number is shown as it is in both
  // languages.
  const std::string_view en = mensajes::TextoFijo(nombre, Idioma::En);
  return {std::string(nombre), true, 0, en == nombre ? std::string() : std::string(en)};
}

// The detail goes on a line of its own. Without one no line break is added, so the text does not
// end in an empty line.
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

// Counts code points, not bytes: "año" takes 4 bytes and gives 3. The text is not checked for
// valid UTF-8, and a combining accent counts as one more.
int64_t Caracteres(std::string_view utf8) {
  int64_t n = 0;
  for (char c : utf8) n += Continuacion(c) ? 0 : 1;
  return n;
}

// Cuts just before the lead byte of the character after the limit, so a multibyte character is not
// split. With "año" and a limit of 2, the cut falls at byte 3 and "añ" is left. The result points
// into the caller's text and must not outlive it.
std::string_view HastaCaracteres(std::string_view utf8, size_t maximo) {
  size_t caracteres = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    // The test for continuation bytes must come first: it keeps the counter from moving on them,
    // so the counter holds the characters begun before this byte.
    if (!Continuacion(utf8[i]) && caracteres++ == maximo) return utf8.substr(0, i);
  }
  return utf8;
}

// The ellipsis is added after the cut, so a shortened quotation is one character longer than
// kMaximoCita. A text of exactly that many characters is returned whole.
std::string Cita(std::string_view texto) {
  const std::string_view cita = HastaCaracteres(texto, kMaximoCita);
  return cita.size() == texto.size() ? std::string(texto) : std::string(cita) + "…";
}

// The subscript digits follow one another in Unicode from U+2080 and share their first two UTF-8
// bytes, so the digit goes into the third. For 12 the last bytes are 0x81 and 0x82, which gives
// "₁₂".
std::string Subindice(int64_t n) {
  std::string s;
  for (char c : std::to_string(n)) {
    if (c == '-') {
      s += "\u208B";  // ₋
    } else {
      s += "\xE2\x82";  // U+2080 + d
      s += static_cast<char>(0x80 + (c - '0'));
    }
  }
  return s;
}

// Replaces %1 to %9 with the argument of that number, in whatever order and as often as the
// template names them. A place without an argument, or a lone %, is copied as it stands: "%1 %2"
// with just "a" gives "a %2". Arguments are not scanned again, so a "%1" inside a file name stays
// as typed. One digit is read, so "%10" is argument 1 followed by a 0, and nine arguments are the
// most a template can use.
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
        // This step passes the % and the loop's own increment passes the digit; without it the
        // digit would be copied after the argument.
        ++i;
        continue;
      }
    }
    texto.push_back(c);
  }
  return texto;
}

// Without an English text the stored one is used, so an argument that needs no translation does
// not have to repeat itself. The view points into this Argumento.
std::string_view Argumento::En(Idioma idioma) const {
  if (idioma == Idioma::En && !en.empty()) return en;
  return texto;
}

// With no language given, the arguments go in as stored: column names in Spanish and system
// reasons in English. Plantilla picks the wording around them.
std::string Mensaje::Texto() const {
  std::vector<std::string> textos;
  textos.reserve(argumentos_.size());
  for (const Argumento& a : argumentos_) textos.push_back(a.texto);
  return Componer(Plantilla(), textos);
}

std::string Mensaje::Texto(Idioma idioma) const {
  std::vector<std::string> textos;
  textos.reserve(argumentos_.size());
  for (const Argumento& a : argumentos_) {
    // A nonzero code means the stored description is in English, so the reason is built afresh for
    // this language. The other arguments choose between their two texts through En.
    textos.push_back(a.errorSistema != 0 ? mensajes::MotivoSistema(a.errorSistema, idioma)
                                         : std::string(a.En(idioma)));
  }
  // A template may have no wording for the language asked for. The Spanish one then takes its
  // place, while the arguments stay in the requested language.
  const char* plantilla = PlantillaEn(idioma);
  return Componer(plantilla ? plantilla : PlantillaEn(Idioma::Es), textos);
}

// The base class is built before the members, so TextoDe reads both messages before they are moved
// from. What what() returns is therefore fixed here, in the wording without a language; a caller
// that wants another one has to go through the stored messages.
ErrorKavro::ErrorKavro(Mensaje mensaje, Mensaje detalle, Lugar lugar)
    : std::runtime_error(TextoDe(mensaje, detalle)),
      mensaje_(std::move(mensaje)),
      detalle_(std::move(detalle)),
      lugar_(lugar) {}

// Every template in Spanish and in English, one beside the other.
namespace mensajes {

// The text travels as an argument and not as the template, so a % followed by a digit in it is
// shown and not replaced. It reads the same in both languages.
Mensaje Otro(std::string_view texto) { return Mensaje(P("%1", "%1"), {Texto(texto)}); }
Mensaje SinMemoria() {
  return Mensaje(P("No hay memoria suficiente", "Out of memory", kGuionEnIngles));
}

// The rejected text can be of any length, so it is quoted through Citado, which cuts it at a
// character boundary.
Mensaje NoEsEntero(std::string_view texto) {
  return Mensaje(
      P("'%1' no es un número entero válido", "'%1' is not a valid integer value", kGuionEnIngles),
      {Citado(texto)});
}

Mensaje NoHayDatos() {
  return Mensaje(P("No hay datos que resolver", "There is no data to solve"));
}
Mensaje CargaMaximaNegativa() {
  return Mensaje(P("La carga máxima no puede ser negativa", "The maximum load cannot be negative"));
}
Mensaje PesoNegativo(int item) {
  return Mensaje(
      P("El peso del item %1 no puede ser negativo", "The weight of item %1 cannot be negative"),
      {Numero(item)});
}
Mensaje MaxNNegativo(int item) {
  return Mensaje(P("MaxN del item %1 no puede ser negativo", "MaxN of item %1 cannot be negative"),
                 {Numero(item)});
}
Mensaje PnNegativo(int periodo) {
  return Mensaje(P("Pn del período %1 no puede ser negativo", "Pn of period %1 cannot be negative"),
                 {Numero(periodo)});
}
Mensaje WnNegativo(int periodo) {
  return Mensaje(P("Wn del período %1 no puede ser negativo", "Wn of period %1 cannot be negative"),
                 {Numero(periodo)});
}
Mensaje DivisionPorCero() {
  return Mensaje(P("División por cero", "Floating point division by zero", kGuionEnIngles));
}
Mensaje OperacionInvalida() {
  return Mensaje(P("Operación no válida", "Invalid floating point operation", kGuionEnIngles));
}
// The count arrives already written out, so this function sets no range for it. The limit is part
// of both wordings and has to be changed in each if it changes.
Mensaje DemasiadoGrande(std::string_view celdas) {
  return Mensaje(P("El problema es demasiado grande: %1 celdas (máximo 1000000)",
                   "The problem is too large: %1 cells (at most 1000000)"),
                 {Texto(celdas)});
}

// The column must be given by its Spanish name, since that is what Columna looks up to find the
// English one. A name outside the tables is shown unchanged.
Mensaje LugarCelda(int fila, std::string_view columna) {
  return Mensaje(P("Fila %1, columna %2", "Row %1, column %2"), {Numero(fila), Columna(columna)});
}
Mensaje LugarCargaMaxima() { return Mensaje(P("Carga máxima", "Maximum load")); }

Mensaje AvisoGrafo(int ciudades) {
  return Mensaje(P("El grafo no está completo desde la ciudad 1 a la ciudad %1 o alguna ciudad "
                   "pertenece a más de una etapa.",
                   "The graph does not lead from city 1 to city %1, or some city belongs to more "
                   "than one stage."),
                 {Numero(ciudades)});
}

// Column names.

std::string_view ColumnaCarga(int columna) {
  // Columns are numbered from 1, so column 2 reads entry 1 of the table; a number out of range
  // gives an empty name. The Spanish name is returned because it also serves as the key that
  // TextoFijo searches for.
  return columna >= 1 && columna <= 3 ? kColumnasCarga[columna - 1].es : "";
}
std::string_view ColumnaPlanProd(int columna) {
  return columna >= 1 && columna <= 6 ? kColumnasPlanProd[columna - 1].es : "";
}

// Looks a text up by its Spanish form, first among the column names and then among the two corner
// texts, and stops at the first match. A text found in none of them comes back as it is, which
// Columna relies on to spot names without a translation.
std::string_view TextoFijo(std::string_view texto, Idioma idioma) {
  for (const TextoBilingue& t : kColumnasCarga) {
    if (t.es == texto) return t.En(idioma);
  }
  for (const TextoBilingue& t : kColumnasPlanProd) {
    if (t.es == texto) return t.En(idioma);
  }
  for (const TextoBilingue& t : {kEsquinaCarga, kEsquinaPlanProd}) {
    if (t.es == texto) return t.En(idioma);
  }
  return texto;
}

// The weight-0 errors.

Mensaje PesaCero(int item) {
  return Mensaje(P("El item %1 pesa 0: cada item debe pesar al menos 1.",
                   "Item %1 weighs 0: every item must weigh at least 1."),
                 {Numero(item)});
}

// Why a page cannot be solved.

Mensaje FaltaCargaMaxima() {
  return Mensaje(P("Falta la carga máxima", "The maximum load is missing"));
}
Mensaje CargaMaximaNoEntera() {
  return Mensaje(
      P("La carga máxima no es un número entero", "The maximum load is not a whole number"));
}
// The row goes in as a plain number, while the column name takes the language of the finished
// message.
Mensaje FaltaDato(int fila, std::string_view columna) {
  return Mensaje(
      P("Falta el dato de la fila %1, columna %2", "The value in row %1, column %2 is missing"),
      {Numero(fila), Columna(columna)});
}
Mensaje DatoNoEntero(int fila, std::string_view columna) {
  return Mensaje(P("El dato de la fila %1, columna %2 no es un número entero",
                   "The value in row %1, column %2 is not a whole number"),
                 {Numero(fila), Columna(columna)});
}

// What stops the route stages.

Mensaje CiudadEnDosEtapas(int ciudad, int etapa, int otraEtapa) {
  return Mensaje(P("La ciudad %1 pertenecería a la etapa %2 y a la etapa %3.",
                   "City %1 would belong to stage %2 and to stage %3."),
                 {Numero(ciudad), Numero(etapa), Numero(otraEtapa)});
}
// The caller passes the cities already joined in one text and says in numero how many there are.
// That count is not printed: it just chooses between "city" and "cities", so it must agree with
// the list.
Mensaje SinLlegadaTrasEtapa(int etapa, std::string_view ciudades, int numero, int ultima) {
  return Mensaje(numero == 1
                     ? P("Tras la etapa %1 (ciudad %2) no se puede llegar a la ciudad %3.",
                         "After stage %1 (city %2) city %3 cannot be reached.")
                     : P("Tras la etapa %1 (ciudades %2) no se puede llegar a la ciudad %3.",
                         "After stage %1 (cities %2) city %3 cannot be reached."),
                 {Numero(etapa), Texto(ciudades), Numero(ultima)});
}
// As above, numero picks the singular or the plural, and here it counts the other cities, without
// the one named in %1.
Mensaje UltimaConOtras(int ultima, int etapa, std::string_view otras, int numero) {
  return Mensaje(
      numero == 1
          ? P("La ciudad %1 está en la etapa %2 con otra ciudad (%3) y la ruta no sigue.",
              "City %1 is in stage %2 with another city (%3) and the route goes no further.")
          : P("La ciudad %1 está en la etapa %2 con otras ciudades (%3) y la ruta no sigue.",
              "City %1 is in stage %2 with other cities (%3) and the route goes no further."),
      {Numero(ultima), Numero(etapa), Texto(otras)});
}

// Why the start state has no feasible decision.

Mensaje DemandaSinCapacidad(int periodo, int64_t demanda, int64_t capacidad) {
  // Period 1 has its own wording because "periods 1 to 1" would read badly. The places shift with
  // it: %1 is the demand here and the period in the general text. There, demand and capacity are
  // sums from period 1 on, so period 3 with 120 and 100 reads "periods 1 to 3 ask for 120 and at
  // most 100 can be produced".
  if (periodo == 1) {
    return Mensaje(
        P("En el período 1 no se puede cubrir la demanda: es %1 y solo se pueden producir %2.",
          "In period 1 the demand cannot be met: it is %1 and at most %2 can be produced."),
        {Numero(demanda), Numero(capacidad)});
  }
  return Mensaje(P("En el período %1 no se puede cubrir la demanda: los períodos 1 a %1 piden %2 y "
                   "solo se pueden producir %3.",
                   "In period %1 the demand cannot be met: periods 1 to %1 ask for %2 and at most "
                   "%3 can be produced."),
                 {Numero(periodo), Numero(demanda), Numero(capacidad)});
}
// Two periods take part: %1 is the one left short and %3 the one whose storage would have to hold
// the missing units. Swapping them still compiles, since both are plain integers.
Mensaje DemandaSinAlmacen(int periodo, int64_t faltan, int periodoAlmacen, int64_t almacen) {
  return Mensaje(P("En el período %1 no se puede cubrir la demanda: habría que traer %2 del "
                   "período %3, y su almacén (Wn) solo guarda %4.",
                   "In period %1 the demand cannot be met: %2 would have to come from period %3, "
                   "whose storage (Wn) holds only %4."),
                 {Numero(periodo), Numero(faltan), Numero(periodoAlmacen), Numero(almacen)});
}
Mensaje InventarioSobrante(int periodo, int64_t sobra, int64_t almacen) {
  return Mensaje(P("En el período %1 sobra inventario: aun sin producir terminaría con %2 y el "
                   "almacén (Wn) solo guarda %3.",
                   "In period %1 there is too much stock: even producing nothing it would end with "
                   "%2, and the storage (Wn) holds only %3."),
                 {Numero(periodo), Numero(sobra), Numero(almacen)});
}
// In the last period nothing may be left over, so no storage figure is given, unlike in
// InventarioSobrante.
Mensaje InventarioFinalSobrante(int periodo, int64_t sobra) {
  return Mensaje(P("En el período %1, el último, sobra inventario: aun sin producir terminaría con "
                   "%2, y el plan debe terminar sin inventario.",
                   "In period %1, the last, there is too much stock: even producing nothing it "
                   "would end with %2, and the plan must end with no stock."),
                 {Numero(periodo), Numero(sobra)});
}
// With one state the text names it as the only one reached; with more, the joined list goes in
// brackets. Here too numero chooses the wording and is not shown.
Mensaje EtapaSinDecision(int etapa, std::string_view estados, int numero) {
  return Mensaje(numero == 1
                     ? P("En la etapa %1 el único estado al que se llega, %2, no tiene ninguna "
                         "decisión factible.",
                         "At stage %1 the only state reached, %2, has no feasible decision.")
                     : P("En la etapa %1 ninguno de los estados a los que se llega (%2) tiene una "
                         "decisión factible.",
                         "At stage %1 none of the states reached (%2) has a feasible decision."),
                 {Numero(etapa), Texto(estados)});
}
// The sign of the limit tells which side it bounds. A limit of 0 or above gives "or more", and a
// negative one gives "or less", so -500 reads "adds up to -500 or less". A caller with a negative
// limit for a minimum would get the wrong wording.
Mensaje PlanesEnElLimite(int64_t limite) {
  return Mensaje(
      limite >= 0
          ? P("Todos los planes completos suman %1 o más, y ningún total así se toma como óptimo.",
              "Every complete plan adds up to %1 or more, and no such total is taken as an "
              "optimum.")
          : P("Todos los planes completos suman %1 o menos, y ningún total así se toma como "
              "óptimo.",
              "Every complete plan adds up to %1 or less, and no such total is taken as an "
              "optimum."),
      {Numero(limite)});
}
// The sign is not looked at here: the wording for routes is "or more" in every case.
Mensaje RutasEnElLimite(int64_t limite) {
  return Mensaje(
      P("Todas las rutas completas suman %1 o más, y ningún total así se toma como óptimo.",
        "Every complete route adds up to %1 or more, and no such total is taken as an optimum."),
      {Numero(limite)});
}

// How an entry was computed.

Mensaje DerivacionDecision(int n, std::string_view estado, std::string_view x,
                           std::string_view contribucion, std::string_view siguiente,
                           std::string_view total, std::string_view coste,
                           std::string_view transicion) {
  // Uses all nine places Componer can read, so one more value would not fit. For stage 2, state 5,
  // decision 1 and values 30, 40 and 70 it begins "f₂(5, x₂ = 1) = c₂ + f*₃(e₃) = 30 + 40 = 70".
  // After that come the workings of the cost and of the next state, which the caller passes as
  // text.
  return Mensaje(P("f%1(%2, x%1 = %3) = c%1 + f*%4(e%4) = %5 + %6 = %7,  c%1 = %8,  e%4 = %9",
                   "f%1(%2, x%1 = %3) = c%1 + f*%4(e%4) = %5 + %6 = %7,  c%1 = %8,  e%4 = %9"),
                 {Indice(n), Texto(estado), Texto(x), Indice(n + 1), Texto(contribucion),
                  Texto(siguiente), Texto(total), Texto(coste), Texto(transicion)});
}
Mensaje DerivacionSinPlan(int n, std::string_view estado, std::string_view x,
                          std::string_view contribucion, std::string_view coste,
                          std::string_view transicion, std::string_view siguiente) {
  // Here siguiente is the state reached in the next stage, while in DerivacionDecision the
  // parameter of that name is the value added to the contribution. The dashes stand for a total
  // that does not exist. The next stage appears twice: as a subscript in the formula and as an
  // ordinary number in the sentence.
  return Mensaje(P("f%1(%2, x%1 = %3) = c%1 + f*%4(e%4) = %5 + - = -,  c%1 = %6,  e%4 = %7,  "
                   "f*%4(%8) = -: el estado %8 de la etapa %9 no tiene ninguna decisión factible",
                   "f%1(%2, x%1 = %3) = c%1 + f*%4(e%4) = %5 + - = -,  c%1 = %6,  e%4 = %7,  "
                   "f*%4(%8) = -: state %8 of stage %9 has no feasible decision"),
                 {Indice(n), Texto(estado), Texto(x), Indice(n + 1), Texto(contribucion),
                  Texto(coste), Texto(transicion), Texto(siguiente), Numero(n + 1)});
}
// The short form of the case above: it names the state that leads nowhere, without the workings of
// the cost and the transition.
Mensaje DecisionSinPlan(int n, std::string_view estado, std::string_view x,
                        std::string_view siguiente) {
  return Mensaje(P("f%1(%2, x%1 = %3) = -: el estado %4 de la etapa %5 no tiene ninguna "
                   "decisión factible",
                   "f%1(%2, x%1 = %3) = -: state %4 of stage %5 has no feasible decision"),
                 {Indice(n), Texto(estado), Texto(x), Texto(siguiente), Numero(n + 1)});
}
// The state is itself the free capacity, so the second place serves twice and the capacity needs
// no argument. With state 3 and weight 5 in stage 1 the text ends "e₁ = 3".
Mensaje CargaNoCabe(int n, std::string_view estado, std::string_view x, std::string_view peso) {
  return Mensaje(P("f%1(%2, x%1 = %3) no es factible: el peso %4 supera la capacidad libre, "
                   "e%1 = %2",
                   "f%1(%2, x%1 = %3) is not feasible: the weight %4 exceeds the free capacity, "
                   "e%1 = %2"),
                 {Indice(n), Texto(estado), Texto(x), Texto(peso)});
}
// In this problem the state is the city one leaves and the decision the city one goes to, so the
// closing sentence reuses their places.
Mensaje SinArco(int n, std::string_view estado, std::string_view x) {
  return Mensaje(P("f%1(%2, x%1 = %3) no es factible: no hay camino de la ciudad %2 a la ciudad %3",
                   "f%1(%2, x%1 = %3) is not feasible: there is no road from city %2 to city %3"),
                 {Indice(n), Texto(estado), Texto(x)});
}
Mensaje InventarioNegativo(int n, std::string_view estado, std::string_view x,
                           std::string_view inventario) {
  // The stock left after stage n is the state of stage n + 1, hence the subscript one higher than
  // that of the decision.
  return Mensaje(P("f%1(%2, x%1 = %3) no es factible: e%4 = %5 < 0, la demanda no se cubre",
                   "f%1(%2, x%1 = %3) is not feasible: e%4 = %5 < 0, the demand is not met"),
                 {Indice(n), Texto(estado), Texto(x), Indice(n + 1), Texto(inventario)});
}
Mensaje InventarioSobreAlmacen(int n, std::string_view estado, std::string_view x,
                               std::string_view inventario, std::string_view almacen) {
  // The stock carries the next stage's subscript but the storage limit W carries this one's, since
  // it is this period that has to store what is left.
  return Mensaje(
      P("f%1(%2, x%1 = %3) no es factible: e%4 = %5 > W%1 = %6, más de lo que guarda "
        "el almacén",
        "f%1(%2, x%1 = %3) is not feasible: e%4 = %5 > W%1 = %6, more than the "
        "storage holds"),
      {Indice(n), Texto(estado), Texto(x), Indice(n + 1), Texto(inventario), Texto(almacen)});
}
Mensaje InventarioAlFinal(int n, std::string_view estado, std::string_view x,
                          std::string_view inventario) {
  // This is the case of the last stage, where any stock above 0 rules the decision out, so no
  // storage limit is shown.
  return Mensaje(P("f%1(%2, x%1 = %3) no es factible: e%4 = %5 > 0, y el plan debe terminar sin "
                   "inventario",
                   "f%1(%2, x%1 = %3) is not feasible: e%4 = %5 > 0, and the plan must end with "
                   "no stock"),
                 {Indice(n), Texto(estado), Texto(x), Indice(n + 1), Texto(inventario)});
}
Mensaje OptimoFila(int n, std::string_view estado, bool maximizar, std::string_view totales,
                   std::string_view optimo, std::string_view decisiones) {
  // The two templates differ just in max and min, and the formula reads the same in both
  // languages. Totals and decisions come as joined lists: totals "7, 5" with optimum 7 and
  // decision 0 in stage 1 give "f*₁(4) = max(7, 5) = 7, x*₁ = 0" for state 4.
  return Mensaje(
      maximizar ? P("f*%1(%2) = max(%3) = %4, x*%1 = %5", "f*%1(%2) = max(%3) = %4, x*%1 = %5")
                : P("f*%1(%2) = min(%3) = %4, x*%1 = %5", "f*%1(%2) = min(%3) = %4, x*%1 = %5"),
      {Indice(n), Texto(estado), Texto(totales), Texto(optimo), Texto(decisiones)});
}
Mensaje FilaSinDecision(int n, std::string_view estado) {
  return Mensaje(P("f*%1(%2): el estado no tiene ninguna decisión factible",
                   "f*%1(%2): the state has no feasible decision"),
                 {Indice(n), Texto(estado)});
}
Mensaje FilaEnElLimite(int n, std::string_view estado, bool maximizar, std::string_view totales,
                       std::string_view limite) {
  // Differs from FilaSinDecision in that the row does have totals, but none of them beats the
  // value the search starts from. The direction decides the wording: a maximum has to exceed that
  // value and a minimum to fall below it.
  return Mensaje(maximizar ? P("f*%1(%2): ningún total (%3) supera %4, el valor de partida de la "
                               "búsqueda del máximo",
                               "f*%1(%2): no total (%3) exceeds %4, the starting value of the "
                               "search for the maximum")
                           : P("f*%1(%2): ningún total (%3) queda por debajo de %4, el valor de "
                               "partida de la búsqueda del mínimo",
                               "f*%1(%2): no total (%3) falls below %4, the starting value of the "
                               "search for the minimum"),
                 {Indice(n), Texto(estado), Texto(totales), Texto(limite)});
}

// After the last stage the next optimum is 0 by definition, so that wording has no use for the
// fourth argument and Componer leaves it out. Adding 1 in 64 bits keeps the largest int from
// overflowing. Numero gives the stage inside the sentence and Indice gives it as a subscript.
Mensaje PasoEtapa(int n, bool ultima) {
  return Mensaje(
      ultima ? P("Etapa %1: para cada estado e%2 y cada decisión x%2, el total es f%2(e%2, x%2) = "
                 "c%2 + f*%3(e%3), con f*%3 = 0 tras la última etapa (la condición de contorno).",
                 "Stage %1: for every state e%2 and every decision x%2, the total is f%2(e%2, x%2) "
                 "= c%2 + f*%3(e%3), with f*%3 = 0 after the last stage (the boundary condition).")
             : P("Etapa %1: para cada estado e%2 y cada decisión x%2, el total es f%2(e%2, x%2) = "
                 "c%2 + f*%3(e%3), con f*%3 de la etapa %4, ya calculada.",
                 "Stage %1: for every state e%2 and every decision x%2, the total is f%2(e%2, x%2) "
                 "= c%2 + f*%3(e%3), with f*%3 from stage %4, already computed."),
      {Numero(n), Indice(n), Indice(int64_t{n} + 1), Numero(int64_t{n} + 1)});
}
// The derivation goes in as a finished text with no English form of its own. It must therefore
// already be in the language the whole message will be shown in, or the result mixes both. The
// flag tells whether the example is the table's first row or the first one with a feasible
// decision.
Mensaje PasoEjemplo(int n, bool primera, std::string_view estado, std::string_view derivacion) {
  return Mensaje(primera ? P("En la primera fila, e%1 = %2: %3.", "In the first row, e%1 = %2: %3.")
                         : P("En la primera fila con una decisión factible, e%1 = %2: %3.",
                             "In the first row with a feasible decision, e%1 = %2: %3."),
                 {Indice(n), Texto(estado), Texto(derivacion)});
}
// The direction changes just the word for maximum or minimum; the optimum arrives already written
// out, decisions included.
Mensaje PasoOptimo(int n, bool maximizar, std::string_view optimo) {
  return Mensaje(maximizar
                     ? P("Cada fila se queda con su máximo, f*%1(e%1), y las decisiones que lo "
                         "alcanzan, x*%1: %2.",
                         "Each row keeps its maximum, f*%1(e%1), and the decisions that reach "
                         "it, x*%1: %2.")
                     : P("Cada fila se queda con su mínimo, f*%1(e%1), y las decisiones que lo "
                         "alcanzan, x*%1: %2.",
                         "Each row keeps its minimum, f*%1(e%1), and the decisions that reach "
                         "it, x*%1: %2."),
                 {Indice(n), Texto(optimo)});
}
Mensaje PasoSinFactibles(int n) {
  return Mensaje(P("Ningún estado de la etapa %1 tiene una decisión factible: f*%2 es \"-\" en "
                   "todas las filas.",
                   "No state of stage %1 has a feasible decision: f*%2 is \"-\" in every row."),
                 {Numero(n), Indice(n)});
}
// The problem starts at stage 1, so its subscript is written into the template. The initial state
// is shown twice through the same place, once as e₁ and once as the argument of f*₁.
Mensaje PasoOptimoProblema(std::string_view estado, std::string_view optimo) {
  return Mensaje(P("Desde el estado inicial, e₁ = %1, se siguen las decisiones óptimas etapa a "
                   "etapa: el óptimo del problema es f*₁(%1) = %2.",
                   "From the initial state, e₁ = %1, the optimal decisions are followed stage by "
                   "stage: the problem's optimum is f*₁(%1) = %2."),
                 {Texto(estado), Texto(optimo)});
}
Mensaje PasoPolitica(std::string_view decisiones, std::string_view respuesta) {
  return Mensaje(P("La política óptima es %1. %2", "The optimal policy is %1. %2"),
                 {Texto(decisiones), Texto(respuesta)});
}
// Used when there are several optimal policies, where PasoPolitica speaks of a single one. The
// number of policies is a text, so the caller settles how a large count is written.
Mensaje PasoPoliticas(std::string_view total, std::string_view decisiones,
                      std::string_view respuesta) {
  return Mensaje(P("Hay %1 políticas óptimas; la primera es %2. %3",
                   "There are %1 optimal policies; the first is %2. %3"),
                 {Texto(total), Texto(decisiones), Texto(respuesta)});
}
Mensaje PasoSinPolitica(std::string_view estado) {
  return Mensaje(P("El estado inicial, e₁ = %1, no tiene ninguna decisión factible: no hay "
                   "política óptima.",
                   "The initial state, e₁ = %1, has no feasible decision: there is no optimal "
                   "policy."),
                 {Texto(estado)});
}

// The file name is given whole, without the cut that Citado makes, so the user can see which file
// failed. The code must be the errno value saved right after the failed call, because a later call
// may change it.
Mensaje NoSePuedeAbrir(std::string_view fichero, int codigo) {
  return Mensaje(
      P("No se puede abrir el fichero \"%1\". %2", "Cannot open file \"%1\". %2", kGuionEnIngles),
      {Texto(fichero), Motivo(codigo)});
}
Mensaje NoSePuedeCrear(std::string_view fichero, int codigo) {
  return Mensaje(
      P("No se puede crear el fichero \"%1\". %2", "Cannot create file \"%1\". %2", kGuionEnIngles),
      {Texto(fichero), Motivo(codigo)});
}

std::string MotivoSistema(int codigo) {
  // glibc's own description, never translated (strerror follows the locale).
  if (const char* descripcion = strerrordesc_np(codigo)) return descripcion;
  // The lookup gives null for a code the library does not know, so the number itself is shown:
  // 9999 becomes "Error 9999".
  return "Error " + std::to_string(codigo);
}

// English goes straight to the system's description, while Spanish has its own list below. The
// result is built on every call, so one message can be shown in both languages.
std::string MotivoSistema(int codigo, Idioma idioma) {
  if (idioma == Idioma::En) return MotivoSistema(codigo);
  // The reasons a file operation commonly meets; any other stays as the
  // system gives it, in English.
  switch (codigo) {
    case ENOSPC:
      return "No queda espacio en el dispositivo";
    // Kept apart from a full device: here there may be free space, but not for this user.
    case EDQUOT:
      return "Se ha excedido la cuota de disco";
    case EFBIG:
      return "Fichero demasiado grande";
    case EIO:
      return "Error de entrada/salida";
    case EACCES:
      return "Permiso denegado";
    case EPERM:
      return "Operación no permitida";
    case EROFS:
      return "Sistema de ficheros de sólo lectura";
    case ENOENT:
      return "No existe el fichero o el directorio";
    case ENOTDIR:
      return "No es un directorio";
    case EISDIR:
      return "Es un directorio";
    case ENAMETOOLONG:
      return "Nombre de fichero demasiado largo";
    case ELOOP:
      return "Demasiados niveles de enlaces simbólicos";
    // The first code means that this process has reached its limit of open files and the second
    // that the whole system has; the user gets one text for both.
    case EMFILE:
    case ENFILE:
      return "Demasiados ficheros abiertos";
    case ENOMEM:
      return "No hay memoria suficiente";
    case EBUSY:
    case ETXTBSY:
      return "El fichero o el dispositivo está ocupado";
    case ENXIO:
    case ENODEV:
      return "No existe el dispositivo";
    // Met when writing to a pipe whose reading end has been closed, as happens when the program
    // that receives the output ends early.
    case EPIPE:
      return "Nadie lee del otro extremo";
    default:
      return MotivoSistema(codigo);
  }
}

Mensaje NoEsFicheroNormal(std::string_view fichero) {
  return Mensaje(P("No es un fichero normal: %1", "Not a regular file: %1"), {Texto(fichero)});
}
// The size is shown in bytes so that it can be compared exactly: 4 MiB are 4194304. The limit
// stands in both wordings as text, not as an argument.
Mensaje FicheroDemasiadoGrande(std::string_view fichero, int64_t bytes) {
  return Mensaje(P("El fichero es demasiado grande: %1 (%2 bytes; máximo 4 MiB)",
                   "The file is too large: %1 (%2 bytes; at most 4 MiB)"),
                 {Texto(fichero), Numero(bytes)});
}
Mensaje TextoDemasiadoLargo(int fila, std::string_view columna, int64_t caracteres) {
  // The limit comes from kMaximoCaracteres, so this text follows the constant if it changes. It is
  // the same one that CargaMaximaDemasiadoLarga shows.
  return Mensaje(P("Fila %1, columna %2: el texto tiene %3 caracteres (máximo %4)",
                   "Row %1, column %2: the text has %3 characters (at most %4)"),
                 {Numero(fila), Columna(columna), Numero(caracteres), Numero(kMaximoCaracteres)});
}
Mensaje CargaMaximaDemasiadoLarga(int64_t caracteres) {
  return Mensaje(P("Carga máxima: el texto tiene %1 caracteres (máximo %2)",
                   "Maximum load: the text has %1 characters (at most %2)"),
                 {Numero(caracteres), Numero(kMaximoCaracteres)});
}
Mensaje FicheroCambiadoEnDisco(std::string_view fichero) {
  return Mensaje(P("El fichero %1 ha cambiado desde que se abrió o se guardó. ¿Reemplazarlo?",
                   "The file %1 has changed since it was opened or saved. Replace it?"),
                 {Texto(fichero)});
}
Mensaje IndiceFueraDeRango(int indice) {
  return Mensaje(P("Índice de lista fuera de los límites (%1)", "List index out of bounds (%1)",
                   kGuionEnIngles),
                 {Numero(indice)});
}
// The number comes as text, so one too large for an integer can still be shown, and a very long
// one is cut by Citado.
Mensaje FilasFueraDeRango(std::string_view numero) {
  return Mensaje(P("Número de filas fuera de rango: %1", "Number of rows out of range: %1"),
                 {Citado(numero)});
}
Mensaje TipoDesconocido(std::string_view fichero) {
  return Mensaje(P("Tipo de fichero desconocido: %1", "Unknown file type: %1"), {Texto(fichero)});
}

Mensaje EtapaConDemasiadasFilas(int etapa, int64_t filas, int64_t maximo) {
  return Mensaje(P("La etapa %1 tiene %2 filas y una hoja de cálculo admite %3",
                   "Stage %1 has %2 rows and a spreadsheet takes %3"),
                 {Numero(etapa), Numero(filas), Numero(maximo)});
}
Mensaje EtapaConDemasiadasColumnas(int etapa, int64_t columnas, int64_t maximo) {
  return Mensaje(P("La etapa %1 necesita %2 columnas y una hoja de cálculo admite %3",
                   "Stage %1 needs %2 columns and a spreadsheet takes %3"),
                 {Numero(etapa), Numero(columnas), Numero(maximo)});
}
// The reason is taken as the caller gives it and has no English form of its own, so it reads the
// same whatever the language of the message.
Mensaje XlsxNoDisponible(std::string_view biblioteca, std::string_view motivo) {
  return Mensaje(P("No se puede cargar la biblioteca de hojas de cálculo %1: %2",
                   "Cannot load the spreadsheet library %1: %2"),
                 {Texto(biblioteca), Texto(motivo)});
}
Mensaje XlsxSinComprobar() {
  return Mensaje(
      P("La biblioteca de hojas de cálculo no escribió a través del programa: el libro no se "
        "guarda porque no se pudo comprobar",
        "The spreadsheet library did not write through the program: the workbook is not saved "
        "because it could not be checked"));
}

Mensaje ImpresoraNoDisponible() {
  return Mensaje(
      P("No se puede imprimir en la impresora elegida", "Cannot print on the chosen printer"));
}

// The two bounds are written into the text, so they must be kept in step with the check that leads
// here.
Mensaje TamanoFueraDeRango() {
  return Mensaje(P("El número debe estar entre 1 y 100", "The number must be between 1 and 100"));
}

Mensaje SinEjercicio(int intentos) {
  return Mensaje(P("No se encontró un problema con esas condiciones en %1 intentos",
                   "No problem meeting those conditions was found in %1 tries"),
                 {Numero(intentos)});
}

Mensaje RespuestasSinCabecera() {
  return Mensaje(P("Línea 1: falta la cabecera del fichero de respuestas",
                   "Line 1: the answers file has no header"));
}

// The column names stay in Spanish in the English text too, because they are the literal words the
// header must contain. The line number is fixed, as the header is the first line.
Mensaje RespuestasSinColumnasClave() {
  return Mensaje(P("Línea 1: la cabecera debe tener las columnas etapa, estado y decision",
                   "Line 1: the header must have the columns etapa, estado and decision"));
}

// The name comes from the user's file, so it is quoted through Citado; the column number helps to
// find it when the name is empty or cut.
Mensaje RespuestasColumnaDesconocida(int columna, std::string_view nombre) {
  return Mensaje(
      P("Línea 1, columna %1: columna desconocida '%2'", "Line 1, column %1: unknown column '%2'"),
      {Numero(columna), Citado(nombre)});
}

Mensaje RespuestasColumnaRepetida(int columna, std::string_view nombre) {
  return Mensaje(P("Línea 1, columna %1: la columna '%2' está repetida",
                   "Line 1, column %1: the column '%2' is repeated"),
                 {Numero(columna), Citado(nombre)});
}

Mensaje RespuestasCampos(int64_t linea, int64_t campos, int64_t cabecera) {
  return Mensaje(P("Línea %1: tiene %2 campos y la cabecera %3",
                   "Line %1: it has %2 fields and the header %3"),
                 {Numero(linea), Numero(campos), Numero(cabecera)});
}

// The limit is again fixed text: 256 MiB are 268435456 bytes. It is far above the one for problem
// files.
Mensaje RespuestasDemasiadoGrandes(std::string_view fichero, int64_t bytes) {
  return Mensaje(P("El fichero de respuestas es demasiado grande: %1 (%2 bytes; máximo 256 MiB)",
                   "The answers file is too large: %1 (%2 bytes; at most 256 MiB)"),
                 {Texto(fichero), Numero(bytes)});
}

// The names listed are the ones ColumnaCsv gives for the fields other than the state, with f
// standing for both totals and optima. If a name changes there, both wordings here have to follow.
Mensaje RespuestasSinColumnasValor() {
  return Mensaje(
      P("Línea 1: la cabecera no nombra ninguna columna de respuestas (siguiente, f_siguiente, "
        "contribucion, f u optima)",
        "Line 1: the header names no answers column (siguiente, f_siguiente, contribucion, f or "
        "optima)"));
}

// The examples show the form a hint takes, a field name, an equals sign and 2 or 3. They are the
// same in both languages because the user types them literally.
Mensaje RespuestasAyudaMal(int64_t linea, int columna, std::string_view texto) {
  return Mensaje(P("Línea %1, columna %2: la ayuda '%3' no se entiende (campo=2 o campo=3, como "
                   "f=2 x*=3)",
                   "Line %1, column %2: the hints '%3' cannot be read (field=2 or field=3, as in "
                   "f=2 x*=3)"),
                 {Numero(linea), Numero(columna), Citado(texto)});
}

Mensaje RespuestasSinEntrada(int64_t linea, int columna, std::string_view etapa,
                             std::string_view estado, std::string_view decision) {
  // Stage, state and decision are quoted as the file holds them and not as numbers, so that even a
  // value that is not a number can be shown. Each is cut on its own if it is long.
  return Mensaje(
      P("Línea %1, columna %2: la etapa %3, estado %4, decisión %5 no está en las tablas del "
        "problema",
        "Line %1, column %2: stage %3, state %4, decision %5 is not in the problem's tables"),
      {Numero(linea), Numero(columna), Citado(etapa), Citado(estado), Citado(decision)});
}

// The first number is the line that repeats and the second the one that held the entry before.
// Both are plain integers, so the order of the arguments matters.
Mensaje RespuestasRepetida(int64_t linea, int64_t primera) {
  return Mensaje(
      P("Línea %1: repite la entrada de la línea %2", "Line %1: it repeats the entry of line %2"),
      {Numero(linea), Numero(primera)});
}

Mensaje RespuestasComillaAbierta(int64_t linea) {
  return Mensaje(P("Línea %1: una comilla sin cerrar", "Line %1: a quote left open"),
                 {Numero(linea)});
}

Mensaje GuardarRespuestas() {
  return Mensaje(P("¿Guardar las respuestas de la práctica?", "Save the practice's answers?"));
}

Mensaje GuardarCambiosCarga() {
  return Mensaje(
      P("¿Guardar los cambios del problema de Carga?", "Save the changes to the loading problem?"));
}
Mensaje GuardarCambiosDiligencia() {
  return Mensaje(P("¿Guardar los cambios del problema de Diligencia?",
                   "Save the changes to the stagecoach problem?"));
}
Mensaje GuardarCambiosPlanProd() {
  return Mensaje(P("¿Guardar los cambios del problema de Plan. Prod.?",
                   "Save the changes to the production planning problem?"));
}
Mensaje DatosCambiados() {
  return Mensaje(P("Los datos han cambiado desde la última resolución",
                   "The data have changed since the last solve"));
}

// The total is a text and the number shown an int: the first may be far larger than the second.
Mensaje PoliticasOmitidas(std::string_view total, int mostradas) {
  return Mensaje(P("Hay %1 políticas óptimas; se muestran las primeras %2",
                   "There are %1 optimal policies; the first %2 are shown"),
                 {Texto(total), Numero(mostradas)});
}

// From here on the functions return finished Spanish text instead of a Mensaje, so no other
// language can be asked for later. The last line has no line break, which is left to whoever
// prints it. An option added to the program has to be added here by hand.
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
// What the user typed goes through Cita, so a very long argument does not fill the terminal.
std::string ArgumentoDeMas(std::string_view argumento) {
  return "Argumento de más: " + Cita(argumento);
}
std::string OpcionDesconocida(std::string_view opcion) {
  return "Opción desconocida: " + Cita(opcion);
}
// The option goes in whole here, unlike in OpcionDesconocida, where it can be any text the user
// typed.
std::string FaltaValorOpcion(std::string_view opcion) {
  return "Falta el valor de la opción " + std::string(opcion);
}
// The list of formats is fixed text, so a new format must be added here as well as where it is
// read.
std::string FormatoDesconocido(std::string_view formato) {
  return "Formato desconocido: " + Cita(formato) + " (text, html, csv, latex o xlsx)";
}
// The caller supplies the accepted values, so one function serves several options. Just the
// rejected value is cut when long; the option and the list are shown in full.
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
// The message offers two ways out, a file named with --output or a redirected output, since in
// both the workbook's bytes stay off the screen.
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
// Line numbers in these list messages are those the caller counts, so it must count from 1 to
// match what an editor shows.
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
// The rule in brackets describes what is accepted but does not enforce it; if the check changes,
// this text must change too. The id itself is shortened by Cita, since its length may be the very
// reason it was refused.
std::string ListaIdNoSeguro(int64_t linea, std::string_view id) {
  return "Línea " + std::to_string(linea) + " de la lista: el id '" + Cita(id) +
         "' no sirve de nombre de carpeta (de 1 a 64 letras ASCII, cifras y . _ - + @, sin empezar "
         "por . ni -)";
}
// Both lines are named, the repeated one first, so the user can compare them without searching the
// list.
std::string ListaIdRepetido(int64_t linea, std::string_view id, int64_t primera) {
  return "Línea " + std::to_string(linea) + " de la lista: el id '" + Cita(id) +
         "' ya está en la línea " + std::to_string(primera);
}
std::string ListaVacia() { return "La lista de alumnos no tiene ningún alumno"; }
std::string SinEjercicioAlumno(std::string_view id, int intentos) {
  return "Alumno " + Cita(id) + ": no se encontró un problema con esas condiciones en " +
         std::to_string(intentos) + " intentos";
}
// Compares the number of fields Moodle would find in the question with the number written into it.
// The two counts have the same type, so the order of the arguments is what keeps them apart.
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
// The id is shown whole, without Cita, because it equals the name of a file of the class folder
// and the user needs the exact name.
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
// Two conditions have to fail before this applies: the folder holds something, and it has no
// ficheros.sha256 to mark it as a class. The user is told to choose another folder.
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
// Differs from ClaseFicheroAjeno in that the program did write this file, but its contents are no
// longer the same. It may be a sheet a student handed back, so the user is asked to move it first.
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
// Compact shows three names and full adds three more, which are the decision fields that Admite
// refuses in the compact layout. The names are those of NombreCampo, and "full" must be spelled as
// NombreDisposicion gives it. Asking for "e" in compact ends "'e' (en compact: f, f*, x*)". If
// LeerPedido found no names at all, its emptied error leaves the quotes empty.
std::string CamposDesconocidos(std::string_view nombre, std::string_view disposicion) {
  return "Valor desconocido de --fields: '" + std::string(nombre) + "' (en " +
         std::string(disposicion) + ": f, f*, x*" +
         (disposicion == "full" ? std::string(", e, fn+1, c") : std::string()) + ")";
}
// The bounds in the text are inclusive, and equal ends are accepted, so 40-40 asks for an exact
// number of entries.
std::string EntradasMal(std::string_view valor) {
  return "Valor desconocido de --entries: " + std::string(valor) +
         " (MIN-MAX, dos números de 0 a 1000000, MIN no mayor que MAX)";
}
// The general form of SoloConRandom and SoloConBatch: the caller writes the modes itself, so
// several can be named at once.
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
