// Errors and every user-visible message text of KAVRO.
//
// Every command reports a failure by throwing ErrorKavro. Its first line is
// the message (scripts and tests rely on it); an error about a place adds a
// second line that names the place, and carries the place itself so that
// the window can select it. The texts are built here and nowhere else, so
// this file lists every message the program can show.
//
// A message is a template with %1..%9 for its arguments, written once in
// both languages, Spanish and then English, side by side (PlantillaMensaje):
// the window shows it in its own language, the exports in theirs
// (Texto(Idioma)), and the headless solver, the report and the files read
// Texto(), which is the Spanish, or the English for the few first lines of
// errors that kavro-solve keeps in English for the scripts that read them.
// A template given only in Spanish (Mensaje(const char*), marked
// QT_TRANSLATE_NOOP("kavro::mensajes", ...)) still works: the window finds
// its English in its own translation, and every other output writes it in
// Spanish until its English is written here (a test lists such templates).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/idioma.h"

// Marks a text that the window translates; here it is the text itself. Qt
// defines the same macro the same way.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace kavro {

struct Argumento {
  std::string texto;
  // A fixed text of the program, such as a column's name: `en` is then its
  // English (empty when it reads the same in both languages).
  bool traducible = false;
  // The system's reason for a failed file operation, by its errno; `texto`
  // is then its English description, the same under every locale.
  int errorSistema = 0;
  std::string en = {};

  // The argument in a language.
  std::string_view En(Idioma idioma) const;
};

// A message's template in both languages, %1..%9 standing for the same
// arguments in each.
struct PlantillaMensaje {
  // `guionEnIngles`: kavro-solve, the report and the scripts read the
  // English (the first lines of errors kept as scripts know them); the
  // Spanish is then the window's and the documents' alone.
  constexpr PlantillaMensaje(const char* espanol, const char* ingles, bool guionEnIngles = false)
      : es(espanol), en(ingles), ingles(guionEnIngles) {}
  const char* es;
  const char* en;
  bool ingles;
};

class Mensaje {
 public:
  Mensaje() = default;
  // A template written only in Spanish, for the window to translate.
  explicit Mensaje(const char* plantilla, std::vector<Argumento> argumentos = {})
      : es_(plantilla), argumentos_(std::move(argumentos)) {}
  explicit Mensaje(PlantillaMensaje plantilla, std::vector<Argumento> argumentos = {})
      : es_(plantilla.es),
        en_(plantilla.en),
        guionEnIngles_(plantilla.ingles),
        argumentos_(std::move(argumentos)) {}

  bool Vacio() const { return es_ == nullptr; }
  // The template Texto() composes, with %1..%9; "" for an empty message.
  const char* Plantilla() const { return guionEnIngles_ ? en_ : es_ ? es_ : ""; }
  // The template in a language: nullptr for English when only the Spanish
  // was written.
  const char* PlantillaEn(Idioma idioma) const { return idioma == Idioma::En ? en_ : es_; }
  const std::vector<Argumento>& Argumentos() const { return argumentos_; }
  // The message as scripts, the report and the files read it.
  std::string Texto() const;
  // The message in a language (a template without its English: the
  // Spanish).
  std::string Texto(Idioma idioma) const;

 private:
  const char* es_ = nullptr;
  const char* en_ = nullptr;
  bool guionEnIngles_ = false;
  std::vector<Argumento> argumentos_;
};

// Puts the arguments into a template in one pass: %1 is the first argument,
// ..., %9 the ninth; an argument's own "%" signs are never replaced. A %n
// without its argument stays as it is.
std::string Componer(std::string_view plantilla, const std::vector<std::string>& argumentos);

// Where an error is: a cell (as the grid addresses it, headers at row and
// column 0) or the maximum-load box.
struct Lugar {
  enum class Tipo { Ninguno, Celda, CargaMaxima };
  Tipo tipo = Tipo::Ninguno;
  int columna = 0;
  int fila = 0;

  static Lugar Celda(int columna, int fila) { return {Tipo::Celda, columna, fila}; }
  static Lugar CargaMaxima() { return {Tipo::CargaMaxima, 0, 0}; }
  bool operator==(const Lugar&) const = default;
};

class ErrorKavro : public std::runtime_error {
 public:
  explicit ErrorKavro(Mensaje mensaje, Mensaje detalle = {}, Lugar lugar = {});

  const Mensaje& Principal() const { return mensaje_; }
  // The second line (empty when the error names no place), and the place.
  const Mensaje& Detalle() const { return detalle_; }
  const Lugar& Donde() const { return lugar_; }

 private:
  Mensaje mensaje_;
  Mensaje detalle_;
  Lugar lugar_;
};

// A cell text and the maximum-load text hold at most this many characters.
inline constexpr int kMaximoCaracteres = 64;
// A message quotes at most this many characters of a text, then "…".
inline constexpr size_t kMaximoCita = 40;

// Characters are UTF-8 code points: the length of a text in characters, and
// the text cut after `maximo` of them.
int64_t Caracteres(std::string_view utf8);
std::string_view HastaCaracteres(std::string_view utf8, size_t maximo);
// `texto` cut to kMaximoCita characters, "…" marking the cut.
std::string Cita(std::string_view texto);
// An index as a formula writes it, in subscript digits: 12 gives "₁₂".
std::string Subindice(int64_t n);

namespace mensajes {

// An error that is not the program's own (the system ran out of memory, ...),
// by its text.
Mensaje Otro(std::string_view texto);
// The system could not give the memory a command needed.
Mensaje SinMemoria();

// Integer conversion: 'TEXT' is not a valid integer value
Mensaje NoEsEntero(std::string_view texto);

// Refusals before a solve.
Mensaje NoHayDatos();
Mensaje CargaMaximaNegativa();
Mensaje PesoNegativo(int item);
Mensaje MaxNNegativo(int item);
Mensaje PnNegativo(int periodo);
Mensaje WnNegativo(int periodo);
Mensaje DivisionPorCero();
Mensaje OperacionInvalida();
Mensaje DemasiadoGrande(std::string_view celdas);

// The second line of an error about a place: a cell, by its row and the
// name its column's header shows ("Peso", or a city's number), or the
// maximum load.
Mensaje LugarCelda(int fila, std::string_view columna);
Mensaje LugarCargaMaxima();

// The stagecoach warning for a graph that cannot be split into stages.
Mensaje AvisoGrafo(int ciudades);

// The names of the data columns as the grids head them, for a place named
// away from the grid (a refusal checks the numbers) or under an empty header,
// in both languages.
inline constexpr TextoBilingue kColumnasCarga[] = {
    {"Peso", "Weight"}, {"Valor", "Value"}, {"MaxN", "MaxN"}};
inline constexpr TextoBilingue kColumnasPlanProd[] = {{"Pn", "Pn"}, {"Dn", "Dn"}, {"Wn", "Wn"},
                                                      {"Mn", "Mn"}, {"Vn", "Vn"}, {"An", "An"}};
// The corners of the grids: what a data row is.
inline constexpr TextoBilingue kEsquinaCarga{"Item", "Item"};
inline constexpr TextoBilingue kEsquinaPlanProd{"n", "n"};
// The Spanish names, as the grids hold them.
std::string_view ColumnaCarga(int columna);     // 1 Peso, 2 Valor, 3 MaxN
std::string_view ColumnaPlanProd(int columna);  // 1 Pn, 2 Dn, 3 Wn, 4 Mn, 5 Vn, 6 An
// A fixed text of the program that a grid holds (a column's name, a
// corner) in a language; any other text (a city's number) as it is.
std::string_view TextoFijo(std::string_view texto, Idioma idioma);

// The second line of the weight-0 errors.
Mensaje PesaCero(int item);

// Why a page cannot be solved, seen before solving: the status line.
Mensaje FaltaCargaMaxima();
Mensaje CargaMaximaNoEntera();
Mensaje FaltaDato(int fila, std::string_view columna);
Mensaje DatoNoEntero(int fila, std::string_view columna);

// What stops the route stages, after the graph warning. Stages are counted
// as the student sees them (stage 1 is city 1 alone); `ciudades` and `otras`
// are lists of city numbers ("2, 3") of `numero` cities.
Mensaje CiudadEnDosEtapas(int ciudad, int etapa, int otraEtapa);
Mensaje SinLlegadaTrasEtapa(int etapa, std::string_view ciudades, int numero, int ultima);
Mensaje UltimaConOtras(int ultima, int etapa, std::string_view otras, int numero);

// Why the start state of a solved problem has no feasible decision.
// Production: the first period that cannot be met, by its cause.
Mensaje DemandaSinCapacidad(int periodo, int64_t demanda, int64_t capacidad);
Mensaje DemandaSinAlmacen(int periodo, int64_t faltan, int periodoAlmacen, int64_t almacen);
Mensaje InventarioSobrante(int periodo, int64_t sobra, int64_t almacen);
Mensaje InventarioFinalSobrante(int periodo, int64_t sobra);
// Any problem: the stage whose reachable states (`estados`, a list of
// `numero` values) all lack a feasible decision.
Mensaje EtapaSinDecision(int etapa, std::string_view estados, int numero);
// Every complete plan (route) reaches the starting value of the optimum
// search, `limite` (999999999 when minimising, -999999999 when maximising).
Mensaje PlanesEnElLimite(int64_t limite);
Mensaje RutasEnElLimite(int64_t limite);

// How an entry of a stage table was computed (engine/derivacion.h), in the
// one notation of every kind: "fₙ(e, xₙ = x) = cₙ + f*ₙ₊₁(eₙ₊₁) = c + f =
// total,  cₙ = <cost> = c,  eₙ₊₁ = <transition> = e'", indices as
// subscripts. The arguments are numbers and formulas of numbers, written as
// the derivation shows them; `n` is the stage, `estado` and `x` the row's
// state and the column's decision; `coste` and `transicion` are the kind's
// clauses after "cₙ = " and "eₙ₊₁ = " ("3·1 = 3" and "5 − 2·1 = 3";
// "d(1, 3) = 4" and "x₁ = 3"; "M₁ + V₁·x₁ + A₁·e₂ = 3 + 1·2 + 1·1 = 6" and
// "e₁ + x₁ − D₁ = 0 + 2 − 1 = 1").
Mensaje DerivacionDecision(int n, std::string_view estado, std::string_view x,
                           std::string_view contribucion, std::string_view siguiente,
                           std::string_view total, std::string_view coste,
                           std::string_view transicion);
// A decision into `siguiente`, a state of stage n + 1 without a feasible
// decision (a dead end): its contribution is real, and f*ₙ₊₁, so fₙ, is "-".
Mensaje DerivacionSinPlan(int n, std::string_view estado, std::string_view x,
                          std::string_view contribucion, std::string_view coste,
                          std::string_view transicion, std::string_view siguiente);
// The same reason alone, for a kind that gives no clauses.
Mensaje DecisionSinPlan(int n, std::string_view estado, std::string_view x,
                        std::string_view siguiente);
// An infeasible decision: the weight ("2·3 = 6") over the free capacity;
// no road between two cities; the next inventory (`inventario`, "e₁ + x₁ −
// D₁ = 0 + 0 − 1 = −1") below 0, over the period's storage `almacen`, or
// above 0 after the last period.
Mensaje CargaNoCabe(int n, std::string_view estado, std::string_view x, std::string_view peso);
Mensaje SinArco(int n, std::string_view estado, std::string_view x);
Mensaje InventarioNegativo(int n, std::string_view estado, std::string_view x,
                           std::string_view inventario);
Mensaje InventarioSobreAlmacen(int n, std::string_view estado, std::string_view x,
                               std::string_view inventario, std::string_view almacen);
Mensaje InventarioAlFinal(int n, std::string_view estado, std::string_view x,
                          std::string_view inventario);
// The optimum of a row: the feasible totals ("7, 6, 5"), the best and the
// decisions reaching it ("1, 2"); a row without a feasible decision; a row
// whose totals (`totales`) all stay at the optimum search's starting value
// `limite` or beyond.
Mensaje OptimoFila(int n, std::string_view estado, bool maximizar, std::string_view totales,
                   std::string_view optimo, std::string_view decisiones);
Mensaje FilaSinDecision(int n, std::string_view estado);
Mensaje FilaEnElLimite(int n, std::string_view estado, bool maximizar, std::string_view totales,
                       std::string_view limite);

// What a step of "Paso a paso" computed (engine/paso_a_paso.h). Stage `n`:
// the recurrence it applies (`ultima`: from the boundary condition, else
// from stage n + 1); an entry of its first row with its numbers
// (`derivacion`, the derivation's line of state `estado`); the optimum of
// that row kept (`optimo`, its line "f*₂(3) = max(11, 9) = 11, x*₂ = 1");
// no state of the stage with a feasible decision.
Mensaje PasoEtapa(int n, bool ultima);
// `primera`: the table's first row; else the first with a feasible decision.
Mensaje PasoEjemplo(int n, bool primera, std::string_view estado, std::string_view derivacion);
Mensaje PasoOptimo(int n, bool maximizar, std::string_view optimo);
Mensaje PasoSinFactibles(int n);
// The last step: the optimum from the initial state `estado`; the policies
// and the first's answer in the problem's terms (`respuesta`); or none.
Mensaje PasoOptimoProblema(std::string_view estado, std::string_view optimo);
Mensaje PasoPolitica(std::string_view decisiones, std::string_view respuesta);
Mensaje PasoPoliticas(std::string_view total, std::string_view decisiones,
                      std::string_view respuesta);
Mensaje PasoSinPolitica(std::string_view estado);

// Files. `codigo` is the errno of the system's reason.
Mensaje NoSePuedeAbrir(std::string_view fichero, int codigo);
Mensaje NoSePuedeCrear(std::string_view fichero, int codigo);
// The system's reason for errno `codigo` in English, the same under every
// locale (what the headless solver writes).
std::string MotivoSistema(int codigo);
// The same reason in a language: in Spanish for the reasons a file
// operation commonly meets, else the English one.
std::string MotivoSistema(int codigo, Idioma idioma);
// Only regular files are read as problems, and only up to a size.
inline constexpr int64_t kMaximoBytesProblema = 4 * 1024 * 1024;
Mensaje NoEsFicheroNormal(std::string_view fichero);
Mensaje FicheroDemasiadoGrande(std::string_view fichero, int64_t bytes);
// A cell or the maximum load read from a file beyond kMaximoCaracteres.
Mensaje TextoDemasiadoLargo(int fila, std::string_view columna, int64_t caracteres);
Mensaje CargaMaximaDemasiadoLarga(int64_t caracteres);
// "Guardar" over a file that someone else changed since it was opened or saved.
Mensaje FicheroCambiadoEnDisco(std::string_view fichero);
Mensaje IndiceFueraDeRango(int indice);
Mensaje FilasFueraDeRango(std::string_view numero);
Mensaje TipoDesconocido(std::string_view fichero);

// A stage that does not fit in one sheet of a spreadsheet: its rows or its
// columns, and the most a sheet takes.
Mensaje EtapaConDemasiadasFilas(int etapa, int64_t filas, int64_t maximo);
Mensaje EtapaConDemasiadasColumnas(int etapa, int64_t columnas, int64_t maximo);
// The spreadsheet library could not be loaded (its file, the loader's
// reason), or wrote a workbook without the program's checked files.
Mensaje XlsxNoDisponible(std::string_view biblioteca, std::string_view motivo);
Mensaje XlsxSinComprobar();

// Printing: the printer refused to start or to go on (Qt gives no reason).
Mensaje ImpresoraNoDisponible();

// Size dialog.
Mensaje TamanoFueraDeRango();

// Exercises drawn at random: none met the conditions in `intentos` tries.
Mensaje SinEjercicio(int intentos);

// An answers file (a student's stage tables as CSV): what is wrong and where,
// lines and columns counted from 1.
Mensaje RespuestasSinCabecera();
Mensaje RespuestasSinColumnasClave();
Mensaje RespuestasColumnaDesconocida(int columna, std::string_view nombre);
Mensaje RespuestasColumnaRepetida(int columna, std::string_view nombre);
Mensaje RespuestasCampos(int64_t linea, int64_t campos, int64_t cabecera);
// An answers file is read whole up to a bound that the largest problem's
// answers fit in.
inline constexpr int64_t kMaximoBytesRespuestas = int64_t{256} * 1024 * 1024;
Mensaje RespuestasDemasiadoGrandes(std::string_view fichero, int64_t bytes);
Mensaje RespuestasSinColumnasValor();
Mensaje RespuestasAyudaMal(int64_t linea, int columna, std::string_view texto);
Mensaje RespuestasSinEntrada(int64_t linea, int columna, std::string_view etapa,
                             std::string_view estado, std::string_view decision);
Mensaje RespuestasRepetida(int64_t linea, int64_t primera);
Mensaje RespuestasComillaAbierta(int64_t linea);

// The window's questions and marks.
Mensaje GuardarCambiosCarga();
Mensaje GuardarCambiosDiligencia();
Mensaje GuardarCambiosPlanProd();
Mensaje DatosCambiados();
Mensaje GuardarRespuestas();

// The line under the policies when only the first are listed: the report
// writes its Spanish (Texto()), a view or a document its language's.
Mensaje PoliticasOmitidas(std::string_view total, int mostradas);

// The command-line solver: for scripts, never translated.
std::string UsoSolve();
std::string FaltaFichero();
std::string ArgumentoDeMas(std::string_view argumento);
std::string OpcionDesconocida(std::string_view opcion);
std::string FaltaValorOpcion(std::string_view opcion);
std::string FormatoDesconocido(std::string_view formato);
// "Valor desconocido de --layout: X (full o compact)".
std::string ValorDesconocido(std::string_view opcion, std::string_view valor,
                             std::string_view admitidos);
std::string NoSePuedeEscribirSalida();
std::string OpcionRepetida(std::string_view opcion);
std::string SalidaEsEntrada(std::string_view fichero);
std::string XlsxEnTerminal();
std::string FaltaOpcion(std::string_view opcion);
std::string SoloConRandom(std::string_view opcion);
std::string NoVaConRandom(std::string_view opcion);
// A class set (kavro-solve --batch): the roster, the quiz, the grading.
std::string ListaSinCabecera();
std::string ListaNoUtf8(int64_t linea);
std::string ListaComillas(int64_t linea);
std::string ListaColumnaRepetida(int64_t linea, std::string_view columna);
std::string ListaSinId(int64_t linea);
std::string ListaCampos(int64_t linea, int64_t campos, int64_t cabecera);
std::string ListaIdVacio(int64_t linea);
std::string ListaIdNoSeguro(int64_t linea, std::string_view id);
std::string ListaIdRepetido(int64_t linea, std::string_view id, int64_t primera);
std::string ListaVacia();
std::string SinEjercicioAlumno(std::string_view id, int intentos);
std::string ClozeCampos(std::string_view id, int64_t leidos, int64_t escritos);
std::string ClozeMal(int campo, std::string_view motivo);
std::string VariantesMal(std::string_view fichero, int64_t linea);
std::string SinProblemaAlumno(std::string_view carpeta);
std::string ListaIdReservado(int64_t linea, std::string_view id);
std::string ListaDemasiados(size_t maximo);
std::string ClaseNoEsCarpeta(std::string_view carpeta);
std::string ClaseNoVaciaNiClase(std::string_view carpeta);
std::string ClaseListaMal(std::string_view fichero, int64_t linea);
std::string ClaseIdOcupado(std::string_view id);
std::string ClaseFicheroAjeno(std::string_view fichero);
std::string ClaseFicheroCambiado(std::string_view fichero);
std::string ClaseSinRegistro(std::string_view fichero);
std::string HuellaDistinta(std::string_view fichero);
std::string RespuestasNoEsCarpeta(std::string_view carpeta);
std::string SalidaDentroDeCarpeta(std::string_view fichero, std::string_view carpeta);
std::string CamposDesconocidos(std::string_view nombre, std::string_view disposicion);
std::string EntradasMal(std::string_view valor);
std::string SoloConBatch(std::string_view opcion);
std::string SoloCon(std::string_view opcion, std::string_view modos);
std::string NoVaCon(std::string_view opcion, std::string_view otra);

}  // namespace mensajes
}  // namespace kavro
