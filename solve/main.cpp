// kavro-solve: reads a problem file, solves it as the window's "Resolver"
// does and prints the report, or saves it as the window's solution save does;
// or exports the solve as the window's "Exportar..." does.
//
//   kavro-solve FILE [--output OUT]
//   kavro-solve FILE --format text|html|csv|latex [--layout full|compact]
//               [--lang es|en] [--output OUT]
//   kavro-solve --random kvc|kvd|kvp --seed N [--size N] [--ties K]
//               [--infeasible K] [--dead-ends K] [--output OUT]
//   kavro-solve --batch ROSTER.csv --random kvc|kvd|kvp --course-key KEY
//               --out DIR [--size N] [--ties K] [--infeasible K]
//               [--dead-ends K] [--entries MIN-MAX] [--plans K]
//               [--layout full|compact] [--fields LIST] [--lang es|en]
//               [--feedback derivation|verdict]
//   kavro-solve --grade PROBLEM ANSWERS.csv [--layout full|compact]
//               [--fields LIST] [--follow-through] [--one-optimal] [--output OUT]
//   kavro-solve --grade-batch DIR ANSWERS_DIR [--follow-through] [--one-optimal]
//               --output OUT
//
// The last form writes an exercise drawn from the seed (engine/generador.h,
// docs/generador.md) as the program saves a problem file, to standard output
// or OUT: the same seed and options give the same bytes.
//
// --batch writes a class set into DIR, a folder per student of the roster
// with the exercise of the seed that KEY and the student's id give, its
// sheet, key and answers' form, and the class's variantes.csv and moodle.xml
// (documents/clase.h, docs/clase.md). --grade grades a student's answers'
// CSV against the problem's solve, the entries --layout and --fields ask
// (a class's problem: what its class asks): the verdict of each entry to
// OUT (etapa,estado,decision,campo,esperado,respuesta,veredicto,detalle),
// the counts and "Nota: A/T" to standard output, exit 0 whatever the grade.
// --grade-batch grades DIR's students from ANSWERS_DIR/<id>.csv into OUT
// (id,nombre,nota,aciertos,total,estado); an answers file that cannot be
// graded gives its student a row "error: ..." and the run goes on, ending
// with status 1. OUT is never inside DIR or ANSWERS_DIR.
//
// The text format is the report itself: on standard output as UTF-8 lines
// ended by LF, in OUT as the solution file (CR LF, Windows-1252). The other
// formats are UTF-8 wherever they go (documents/exportar.h); html and latex
// lay out their stage tables as --layout names and write their texts in the
// language --lang names; csv is one table for scripts, a record per stage,
// state and decision under a fixed header, that neither option changes (nor
// does the report). OUT "-" is
// standard output; an OUT that is not a regular file (a device, a FIFO,
// /dev/stdout) is written in place; OUT is never FILE itself. Each option
// may be given once.
//
// Messages quote texts from files and from the command line with their
// control characters written out (\t, \x1B), so that nothing a file holds
// reaches the terminal as a command.
//
// Exit status: 0 solved (or an exercise written); 1 an error, no exercise
// meeting the conditions among the tries included (its message on standard
// error, with the place on a second line when it names one); 2 a stagecoach graph that cannot
// be split into stages (the warning, then what stops the stages); 64 wrong
// usage. A solve whose start state has no feasible decision is solved: its
// report is written, and why on standard error. Nothing is translated: the
// output is the same whatever the locale.

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "documents/calificacion.h"
#include "documents/clase.h"
#include "documents/codificacion.h"
#include "documents/disco.h"
#include "documents/exportar.h"
#include "documents/ficheros.h"
#include "engine/errores.h"
#include "engine/generador.h"
#include "workspace/pagina.h"
#include "workspace/tipos.h"

namespace {

constexpr int kResuelto = 0;
constexpr int kError = 1;
constexpr int kGrafoRechazado = 2;
constexpr int kUsoIncorrecto = 64;  // EX_USAGE
// The largest minimum --ties, --infeasible and --dead-ends take.
constexpr uint64_t kMinimoMaximo = 1000000;

// An exercise to draw (--random).
struct Sorteo {
  std::optional<kavro::TipoProblema> tipo;
  std::optional<uint64_t> semilla;
  kavro::OpcionesGenerador generador;
};

enum class Modo { Resolver, Sortear, Clase, Calificar, CalificarClase };

struct Opciones {
  std::string fichero;
  std::vector<std::string> argumentos;  // every positional argument
  Modo modo = Modo::Resolver;
  Sorteo sorteo;
  std::optional<std::string> lista;  // --batch
  std::optional<std::string> claveCurso;
  std::optional<std::string> carpeta;  // --out
  bool arrastre = false;
  bool unaOptima = false;             // --one-optimal
  std::optional<std::string> campos;  // --fields
  bool layoutDado = false;            // --layout given
  kavro::Retroalimentacion retroalimentacion = kavro::Retroalimentacion::Derivacion;
  std::optional<std::string> salida;
  kavro::Formato formato = kavro::Formato::Texto;
  kavro::OpcionesExportacion exportacion;
};

void Ayuda() {
  std::cout << kavro::mensajes::UsoSolve() << "\n\n"
            << "Resuelve un problema de programación dinámica (.kvc carga, .kvd diligencia,\n"
            << ".kvp plan de producción) y escribe su informe en la salida estándar.\n\n"
            << "  --format FORMATO  text (el informe, por omisión), html (una página web con\n"
            << "                    los datos, las tablas, la red y las políticas), csv (una\n"
            << "                    tabla para programas: una fila por etapa, estado y\n"
            << "                    decisión, y tras cada estado su óptimo con decisión *),\n"
            << "                    latex (las tablas para incluir con \\input) o xlsx (una\n"
            << "                    hoja de cálculo: el modelo, los datos, una hoja por etapa\n"
            << "                    con fórmulas y las políticas; nunca a un terminal); html,\n"
            << "                    csv y latex van en UTF-8\n"
            << "  --layout DISPOSICION  las tablas de html y latex: full (por omisión: por cada\n"
            << "                    decisión e, f*, c y f) o compact (la del libro: f por\n"
            << "                    decisión, luego f* y x*)\n"
            << "  --lang IDIOMA     el idioma de html, latex y xlsx: es (por omisión) o en; el\n"
            << "                    informe no cambia nunca\n"
            << "  --output SALIDA   guarda el resultado en SALIDA; el informe, como lo guarda\n"
            << "                    el programa (CR LF, Windows-1252)\n"
            << "  --random TIPO     escribe un ejercicio al azar (kvc, kvd o kvp) como lo\n"
            << "                    guarda el programa, sin FICHERO; docs/generador.md\n"
            << "  --seed N          la semilla del ejercicio, de 0 a 18446744073709551615: la\n"
            << "                    misma semilla da el mismo fichero\n"
            << "  --size N          las filas (artículos, ciudades o períodos), de 1 a 100\n"
            << "                    (de 2 en kvd); por omisión, un tamaño para hacer a mano\n"
            << "  --ties K          al menos K estados con más de una decisión óptima\n"
            << "  --infeasible K    al menos K decisiones infactibles en las tablas\n"
            << "  --dead-ends K     al menos K callejones: ciudades de las que no sale ningún\n"
            << "                    camino (kvd) o estados sin decisión factible\n"
            << "  --entries MIN-MAX  entre MIN y MAX entradas de decisión en las tablas (un\n"
            << "                    total por estado y decisión); con --batch, por omisión la\n"
            << "                    mediana de la clase menos y más un 15 %\n"
            << "  --plans K         al menos K planes factibles (por omisión 2 en kvp, 1 en\n"
            << "                    los demás)\n"
            << "  --batch LISTA     con --random, --course-key y --out: un ejercicio por\n"
            << "                    alumno de LISTA (CSV con columnas id, nombre, email), con\n"
            << "                    su enunciado, su clave, su hoja de respuestas y el\n"
            << "                    cuestionario de Moodle; docs/clase.md\n"
            << "  --course-key CLAVE  la clave del curso: la semilla de cada alumno sale de\n"
            << "                    SHA-256 de CLAVE, salto de línea e id\n"
            << "  --out CARPETA     la carpeta de la clase (nueva, vacía o una clase de KAVRO)\n"
            << "  --fields CAMPOS   con --batch y --grade: las entradas que se piden, f, f*,\n"
            << "                    x* (y en full e, fn+1, c), separadas por espacios o\n"
            << "                    comas; por omisión todas las de la disposición\n"
            << "  --feedback CLASE  con --batch: la respuesta mal contestada del\n"
            << "                    cuestionario explica su cálculo (derivation, por omisión)\n"
            << "                    o solo dice que es incorrecta (verdict)\n"
            << "  --grade PROBLEMA RESPUESTAS  corrige unas respuestas (CSV) y escribe\n"
            << "                    \"Nota: A/T\"; --output guarda el veredicto de cada entrada;\n"
            << "                    corrige lo que piden --layout y --fields (por omisión\n"
            << "                    compact f f* x*, o lo que pide la clase del problema)\n"
            << "  --grade-batch CARPETA RESPUESTAS  corrige RESPUESTAS/<id>.csv de cada\n"
            << "                    alumno de CARPETA; --output guarda\n"
            << "                    id,nombre,nota,aciertos,total,estado\n"
            << "  --follow-through  con --grade: acepta un valor equivocado que es correcto\n"
            << "                    con las propias entradas anteriores del alumno\n"
            << "  --one-optimal     con --grade: en un empate basta una decisión óptima en x*\n"
            << "  --help            muestra esta ayuda\n"
            << "  --version         muestra la versión\n\n"
            << "Estado de salida: 0 resuelto (o ejercicio escrito); 1 error (o ningún\n"
            << "ejercicio con esas condiciones en 10000 intentos); 2 grafo de diligencia no\n"
            << "válido; 64 uso incorrecto. Si el estado inicial no tiene ninguna decisión\n"
            << "factible, el informe se escribe igual y el motivo va a la salida de errores.\n";
}

// A text with its control characters written out, C0 and C1 alike
// (documents/escapado.h).
std::string Escapado(std::string_view texto) { return kavro::EscaparTerminal(texto); }

// A message as the report's language gives it, its arguments escaped.
std::string Texto(const kavro::Mensaje& mensaje) {
  std::vector<std::string> argumentos;
  for (const kavro::Argumento& a : mensaje.Argumentos()) argumentos.push_back(Escapado(a.texto));
  return kavro::Componer(mensaje.Plantilla(), argumentos);
}

int UsoIncorrecto(const std::string& mensaje) {
  std::cerr << "kavro-solve: " << Escapado(mensaje) << "\n" << kavro::mensajes::UsoSolve() << "\n";
  return kUsoIncorrecto;
}

void EscribirSalidaEstandar(std::string_view texto) {
  if (std::fwrite(texto.data(), 1, texto.size(), stdout) != texto.size() ||
      std::fflush(stdout) != 0) {
    throw kavro::ErrorKavro(kavro::mensajes::Otro(kavro::mensajes::NoSePuedeEscribirSalida()));
  }
}

// A decimal number of 0..maximo, digits only.
std::optional<uint64_t> Decimal(std::string_view texto, uint64_t maximo) {
  if (texto.empty()) return std::nullopt;
  uint64_t n = 0;
  for (char c : texto) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto cifra = static_cast<uint64_t>(c - '0');
    if (n > (maximo - cifra) / 10) return std::nullopt;
    n = n * 10 + cifra;
  }
  return n;
}

// Writes the exercise the options ask for; none among the tries is an error.
int Sortear(const Opciones& opciones) {
  const Sorteo& sorteo = opciones.sorteo;
  kavro::PaginaProblema pagina(*sorteo.tipo);
  const std::optional<kavro::Ejercicio> ejercicio =
      kavro::Generar(pagina.problema(), sorteo.generador, pagina.tableroSiguiente);
  if (!ejercicio) throw kavro::ErrorKavro(kavro::mensajes::SinEjercicio(kavro::kIntentosGenerador));
  kavro::PonerEjercicio(pagina, *ejercicio);
  if (opciones.salida && *opciones.salida != "-") {
    kavro::FicherosDisco(/*esperarLector=*/true).EscribirProblema(*opciones.salida, pagina);
  } else {
    std::string bytes;
    kavro::CodificarFicheroTexto(kavro::TextoProblema(pagina),
                                 [&](std::string_view trozo) { bytes += trozo; });
    EscribirSalidaEstandar(bytes);
  }
  return kResuelto;
}

int Resolver(Opciones opciones) {
  const std::optional<kavro::TipoProblema> tipo = kavro::TipoDeFichero(opciones.fichero);
  if (!tipo) throw kavro::ErrorKavro(kavro::mensajes::TipoDesconocido(opciones.fichero));
  if (opciones.salida == "-") opciones.salida.reset();
  if (opciones.salida && kavro::MismoFichero(opciones.fichero, *opciones.salida)) {
    throw kavro::ErrorKavro(
        kavro::mensajes::Otro(kavro::mensajes::SalidaEsEntrada(*opciones.salida)));
  }

  kavro::FicherosDisco ficheros(/*esperarLector=*/true);
  kavro::PaginaProblema pagina(*tipo);
  ficheros.LeerProblema(opciones.fichero, pagina);
  pagina.NombreFichero = opciones.fichero;  // the name the exports show
  if (!kavro::ResolverPagina(pagina)) {
    std::cerr << Texto(pagina.Rechazado.Aviso) << "\n";
    if (!pagina.Rechazado.Detalle.Vacio()) std::cerr << Texto(pagina.Rechazado.Detalle) << "\n";
    return kGrafoRechazado;
  }

  if (opciones.formato != kavro::Formato::Texto) {
    if (opciones.salida) {
      ficheros.Exportar(*opciones.salida, opciones.formato, pagina, opciones.exportacion);
    } else {
      EscribirSalidaEstandar(kavro::Exportar(opciones.formato, pagina, opciones.exportacion));
    }
  } else if (opciones.salida) {
    ficheros.EscribirSolucion(*opciones.salida, pagina.informe);
  } else {
    EscribirSalidaEstandar(pagina.informe.Texto());  // each line ends with "\n"
  }
  if (!pagina.Explicacion.Vacio()) std::cerr << Texto(pagina.Explicacion) << "\n";
  return kResuelto;
}

// The layout asked: --layout's, else the class's default (full) or the
// grading's (compact, the textbook's).
kavro::Disposicion DisposicionPedida(const Opciones& opciones) {
  if (opciones.layoutDado || opciones.modo != Modo::Calificar) {
    return opciones.exportacion.disposicion;
  }
  return kavro::Disposicion::Compacta;
}

// The entries --layout and --fields ask; every field of the layout by
// default. The fields were checked when the options were read.
kavro::Pedido PedidoPedido(const Opciones& opciones) {
  const kavro::Disposicion disposicion = DisposicionPedida(opciones);
  if (!opciones.campos) return kavro::Pedido(disposicion);
  return *kavro::LeerPedido(disposicion, *opciones.campos);
}

// Writes the class set the options ask for.
int Clase(const Opciones& opciones) {
  kavro::OpcionesClase clase;
  clase.tipo = *opciones.sorteo.tipo;
  clase.clave = *opciones.claveCurso;
  clase.generador = opciones.sorteo.generador;
  clase.exportacion = opciones.exportacion;
  clase.pedido = PedidoPedido(opciones);
  clase.retroalimentacion = opciones.retroalimentacion;
  const std::vector<kavro::Alumno> alumnos =
      kavro::LeerLista(kavro::LeerFicheroProblema(*opciones.lista));
  kavro::EscribirClase(*opciones.carpeta, alumnos, clase);
  std::cout << alumnos.size() << " alumnos en " << Escapado(*opciones.carpeta) << "\n";
  return kResuelto;
}

// Refuses an output that is one of the inputs.
void SalidaDistinta(const Opciones& opciones) {
  if (!opciones.salida) return;
  for (const std::string& entrada : opciones.argumentos) {
    if (kavro::MismoFichero(entrada, *opciones.salida)) {
      throw kavro::ErrorKavro(
          kavro::mensajes::Otro(kavro::mensajes::SalidaEsEntrada(*opciones.salida)));
    }
  }
}

// Grades one student's answers against the problem's solve.
int Calificar(const Opciones& opciones) {
  const std::string& fichero = opciones.argumentos[0];
  const std::optional<kavro::TipoProblema> tipo = kavro::TipoDeFichero(fichero);
  if (!tipo) throw kavro::ErrorKavro(kavro::mensajes::TipoDesconocido(fichero));
  SalidaDistinta(opciones);
  kavro::PaginaProblema pagina(*tipo);
  kavro::FicherosDisco(/*esperarLector=*/true).LeerProblema(fichero, pagina);
  if (!kavro::ResolverPagina(pagina)) {
    std::cerr << Texto(pagina.Rechazado.Aviso) << "\n";
    if (!pagina.Rechazado.Detalle.Vacio()) std::cerr << Texto(pagina.Rechazado.Detalle) << "\n";
    return kGrafoRechazado;
  }
  // What is graded: what the command line asks, else what the problem's
  // class asks, else the compact layout's f, f* and x*.
  kavro::Pedido pedido = PedidoPedido(opciones);
  if (!opciones.campos && !opciones.layoutDado) {
    if (const std::optional<kavro::Pedido> deClase =
            kavro::PedidoDeClase(fichero, kavro::LeerFicheroProblema(fichero))) {
      pedido = *deClase;
    }
  }
  kavro::Correccion correccion(pagina.tablero, opciones.unaOptima);
  kavro::LeerRespuestasCsv(kavro::LeerFicheroRespuestas(opciones.argumentos[1], false), correccion);
  const kavro::Calificacion c = kavro::Calificar(correccion, pedido, opciones.arrastre);
  if (opciones.salida && *opciones.salida != "-") {
    kavro::EscribirFicheroBytes(*opciones.salida, kavro::VeredictosCsv(c), /*esperarLector=*/true);
  } else if (opciones.salida) {
    EscribirSalidaEstandar(kavro::VeredictosCsv(c));
  }
  int64_t cuentas[4] = {};
  constexpr std::string_view kNombres[] = {"correcto", "arrastre", "incorrecto", "falta"};
  for (const kavro::EntradaCalificada& e : c.entradas) {
    for (size_t i = 0; i < 4; ++i) cuentas[i] += e.veredicto == kNombres[i] ? 1 : 0;
  }
  std::string resumen;
  for (size_t i = 0; i < 4; ++i) {
    if (i == 1 && !opciones.arrastre) continue;
    resumen += std::string(kNombres[i]) + ": " + std::to_string(cuentas[i]) + "\n";
  }
  resumen += "Nota: " + kavro::TextoPuntos(c.medios) + "/" + std::to_string(c.total) + "\n";
  EscribirSalidaEstandar(resumen);
  return kResuelto;
}

// Grades a class: a row per student, answers that cannot be graded reported
// and counted. The output may be no file of either folder (it would replace
// a student's answers or the class's own files).
int CalificarClase(const Opciones& opciones) {
  SalidaDistinta(opciones);
  if (*opciones.salida != "-") {
    for (const std::string& carpeta : opciones.argumentos) {
      if (kavro::DentroDeCarpeta(*opciones.salida, carpeta)) {
        throw kavro::ErrorKavro(kavro::mensajes::Otro(
            kavro::mensajes::SalidaDentroDeCarpeta(*opciones.salida, carpeta)));
      }
    }
  }
  std::vector<std::string> errores;
  const std::string notas = kavro::CalificarClase(opciones.argumentos[0], opciones.argumentos[1],
                                                  {opciones.arrastre, opciones.unaOptima}, errores);
  if (*opciones.salida == "-") {
    EscribirSalidaEstandar(notas);
  } else {
    kavro::EscribirFicheroBytes(*opciones.salida, notas, /*esperarLector=*/true);
  }
  for (const std::string& e : errores) std::cerr << Escapado(e) << "\n";
  return errores.empty() ? kResuelto : kError;
}

}  // namespace

int main(int argc, char* argv[]) {
  // A file over the process's size limit fails its write (EFBIG), reported
  // as every other failed save, instead of killing the program halfway.
  std::signal(SIGXFSZ, SIG_IGN);
  Opciones opciones;
  bool hayFichero = false;
  bool soloFicheros = false;
  // The options that take a value ("--layout compact" or "--layout=compact"),
  // each given at most once. `fijar` answers the usage error of a value it
  // does not know, else nothing.
  struct Valorada {
    std::string_view nombre;
    std::function<std::string(std::string_view)> fijar;
    bool vista = false;
  };
  const auto Minimo = [](std::string_view opcion, int& destino) {
    return [opcion, &destino](std::string_view v) -> std::string {
      const std::optional<uint64_t> k = Decimal(v, kMinimoMaximo);
      if (!k) return kavro::mensajes::ValorDesconocido(opcion, v, "un número de 0 a 1000000");
      destino = static_cast<int>(*k);
      return {};
    };
  };
  kavro::OpcionesGenerador& generador = opciones.sorteo.generador;
  const auto Cadena = [](std::optional<std::string>& destino) {
    return [&destino](std::string_view v) -> std::string {
      destino = std::string(v);
      return {};
    };
  };
  Valorada valoradas[] = {
      {"--batch", Cadena(opciones.lista)},
      {"--course-key", Cadena(opciones.claveCurso)},
      {"--out", Cadena(opciones.carpeta)},
      {"--random",
       [&](std::string_view v) -> std::string {
         for (const kavro::TipoProblema tipo : kavro::TodosLosTipos()) {
           const std::string_view extension = kavro::Descripcion(tipo).extension;
           if (extension.substr(1) == v) opciones.sorteo.tipo = tipo;
         }
         if (!opciones.sorteo.tipo)
           return kavro::mensajes::ValorDesconocido("--random", v, "kvc, kvd o kvp");
         return {};
       }},
      {"--seed",
       [&](std::string_view v) -> std::string {
         opciones.sorteo.semilla = Decimal(v, UINT64_MAX);
         if (!opciones.sorteo.semilla)
           return kavro::mensajes::ValorDesconocido("--seed", v,
                                                    "un número de 0 a 18446744073709551615");
         generador.semilla = *opciones.sorteo.semilla;
         return {};
       }},
      {"--size",
       [&](std::string_view v) -> std::string {
         const std::optional<uint64_t> filas = Decimal(v, kavro::kFilasMaximasGenerador);
         if (!filas || *filas == 0)
           return kavro::mensajes::ValorDesconocido("--size", v, "de 1 a 100; de 2 en kvd");
         generador.filas = static_cast<int>(*filas);
         return {};
       }},
      {"--entries",
       [&](std::string_view v) -> std::string {
         const size_t guion = v.find('-');
         const std::optional<uint64_t> minimo = guion == std::string_view::npos
                                                    ? std::nullopt
                                                    : Decimal(v.substr(0, guion), kMinimoMaximo);
         const std::optional<uint64_t> maximo = guion == std::string_view::npos
                                                    ? std::nullopt
                                                    : Decimal(v.substr(guion + 1), kMinimoMaximo);
         if (!minimo || !maximo || *minimo > *maximo || *maximo == 0) {
           return kavro::mensajes::EntradasMal(v);
         }
         generador.entradasMinimas = static_cast<int>(*minimo);
         generador.entradasMaximas = static_cast<int>(*maximo);
         return {};
       }},
      {"--plans",
       [&](std::string_view v) -> std::string {
         const std::optional<uint64_t> k = Decimal(v, kMinimoMaximo);
         if (!k || *k == 0)
           return kavro::mensajes::ValorDesconocido("--plans", v, "de 1 a 1000000");
         generador.planes = static_cast<int>(*k);
         return {};
       }},
      {"--fields", Cadena(opciones.campos)},
      {"--feedback",
       [&](std::string_view v) -> std::string {
         if (v == "derivation") {
           opciones.retroalimentacion = kavro::Retroalimentacion::Derivacion;
         } else if (v == "verdict") {
           opciones.retroalimentacion = kavro::Retroalimentacion::Veredicto;
         } else {
           return kavro::mensajes::ValorDesconocido("--feedback", v, "derivation o verdict");
         }
         return {};
       }},
      {"--ties", Minimo("--ties", generador.empates)},
      {"--infeasible", Minimo("--infeasible", generador.infactibles)},
      {"--dead-ends", Minimo("--dead-ends", generador.sinSalida)},
      {"--format",
       [&](std::string_view v) -> std::string {
         const std::optional<kavro::Formato> formato = kavro::FormatoDeNombre(v);
         if (!formato) return kavro::mensajes::FormatoDesconocido(v);
         opciones.formato = *formato;
         return {};
       }},
      {"--layout",
       [&](std::string_view v) -> std::string {
         const std::optional<kavro::Disposicion> disposicion = kavro::DisposicionDeNombre(v);
         if (!disposicion)
           return kavro::mensajes::ValorDesconocido("--layout", v, "full o compact");
         opciones.exportacion.disposicion = *disposicion;
         return {};
       }},
      {"--lang",
       [&](std::string_view v) -> std::string {
         const std::optional<kavro::Idioma> idioma = kavro::IdiomaDeNombre(v);
         if (!idioma) return kavro::mensajes::ValorDesconocido("--lang", v, "es o en");
         opciones.exportacion.idioma = *idioma;
         return {};
       }},
  };
  const auto OpcionConValor = [&](std::string_view arg) -> Valorada* {
    for (Valorada& o : valoradas) {
      if (arg == o.nombre || (arg.starts_with(o.nombre) && arg.size() > o.nombre.size() &&
                              arg[o.nombre.size()] == '=')) {
        return &o;
      }
    }
    return nullptr;
  };
  // The options that take no value, each given at most once.
  struct Bandera {
    std::string_view nombre;
    bool vista = false;
  };
  Bandera banderas[] = {{"--grade"}, {"--grade-batch"}, {"--follow-through"}, {"--one-optimal"}};
  const auto Marcada = [&](std::string_view nombre) {
    for (const Bandera& b : banderas) {
      if (b.nombre == nombre) return b.vista;
    }
    return false;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!soloFicheros && arg.starts_with("-") && arg != "-") {
      if (arg == "--") {
        soloFicheros = true;
      } else if (arg == "--help" || arg == "-h") {
        Ayuda();
        return kResuelto;
      } else if (arg == "--version") {
        std::cout << "kavro-solve " << KAVRO_VERSION << "\n";
        return kResuelto;
      } else if (arg == "--output" || arg == "-o" || arg.starts_with("--output=")) {
        if (opciones.salida) return UsoIncorrecto(kavro::mensajes::OpcionRepetida("--output"));
        if (arg.starts_with("--output=")) {
          opciones.salida = std::string(arg.substr(9));
        } else {
          if (i + 1 >= argc) return UsoIncorrecto(kavro::mensajes::FaltaValorOpcion(arg));
          opciones.salida = argv[++i];
        }
      } else if (Bandera* b = std::find_if(std::begin(banderas), std::end(banderas),
                                           [&](const Bandera& b) { return b.nombre == arg; });
                 b != std::end(banderas)) {
        if (b->vista) return UsoIncorrecto(kavro::mensajes::OpcionRepetida(b->nombre));
        b->vista = true;
      } else if (Valorada* o = OpcionConValor(arg)) {
        if (o->vista) return UsoIncorrecto(kavro::mensajes::OpcionRepetida(o->nombre));
        std::string_view valor;
        if (arg == o->nombre) {
          if (i + 1 >= argc) return UsoIncorrecto(kavro::mensajes::FaltaValorOpcion(arg));
          valor = argv[++i];
        } else {
          valor = arg.substr(o->nombre.size() + 1);
        }
        if (valor.empty()) return UsoIncorrecto(kavro::mensajes::FaltaValorOpcion(o->nombre));
        if (std::string error = o->fijar(valor); !error.empty()) return UsoIncorrecto(error);
        o->vista = true;
      } else {
        return UsoIncorrecto(kavro::mensajes::OpcionDesconocida(arg));
      }
    } else {
      opciones.argumentos.emplace_back(arg);
    }
  }
  const auto Vista = [&](std::string_view nombre) {
    for (const Valorada& o : valoradas) {
      if (o.nombre == nombre) return o.vista;
    }
    return false;
  };
  opciones.arrastre = Marcada("--follow-through");
  opciones.unaOptima = Marcada("--one-optimal");
  opciones.layoutDado = Vista("--layout");
  // The mode: which options go together and how many arguments they take.
  if (Marcada("--grade") && Marcada("--grade-batch")) {
    return UsoIncorrecto(kavro::mensajes::NoVaCon("--grade", "--grade-batch"));
  }
  if (Marcada("--grade") || Marcada("--grade-batch")) {
    const std::string_view modo = Marcada("--grade") ? "--grade" : "--grade-batch";
    opciones.modo = Marcada("--grade") ? Modo::Calificar : Modo::CalificarClase;
    for (const std::string_view opcion :
         {"--random", "--seed", "--size", "--ties", "--infeasible", "--dead-ends", "--entries",
          "--plans", "--format", "--lang", "--batch", "--course-key", "--out", "--feedback"}) {
      if (Vista(opcion)) return UsoIncorrecto(kavro::mensajes::NoVaCon(opcion, modo));
    }
    // A class's grading asks what the class recorded.
    if (opciones.modo == Modo::CalificarClase) {
      for (const std::string_view opcion : {"--layout", "--fields"}) {
        if (Vista(opcion)) return UsoIncorrecto(kavro::mensajes::NoVaCon(opcion, modo));
      }
    }
    if (opciones.argumentos.size() < 2) {
      return UsoIncorrecto(opciones.modo == Modo::Calificar
                               ? kavro::mensajes::FaltaFichero()
                               : kavro::mensajes::FaltaOpcion("CARPETA RESPUESTAS"));
    }
    if (opciones.argumentos.size() > 2) {
      return UsoIncorrecto(kavro::mensajes::ArgumentoDeMas(opciones.argumentos[2]));
    }
    if (opciones.modo == Modo::CalificarClase && !opciones.salida) {
      return UsoIncorrecto(kavro::mensajes::FaltaOpcion("--output"));
    }
  } else if (Marcada("--follow-through") || Marcada("--one-optimal")) {
    return UsoIncorrecto(kavro::mensajes::FaltaOpcion("--grade"));
  }
  if (Vista("--fields")) {
    if (!opciones.lista && opciones.modo != Modo::Calificar) {
      return UsoIncorrecto(kavro::mensajes::SoloCon("--fields", "--batch o --grade"));
    }
    std::string nombre;
    const kavro::Disposicion disposicion = DisposicionPedida(opciones);
    if (!kavro::LeerPedido(disposicion, *opciones.campos, &nombre)) {
      return UsoIncorrecto(
          kavro::mensajes::CamposDesconocidos(nombre, kavro::NombreDisposicion(disposicion)));
    }
  }
  if (Vista("--feedback") && !opciones.lista) {
    return UsoIncorrecto(kavro::mensajes::SoloConBatch("--feedback"));
  }
  if (opciones.lista) {
    opciones.modo = Modo::Clase;
    for (const std::string_view opcion : {"--seed", "--format", "--output"}) {
      if (Vista(opcion) || (opcion == "--output" && opciones.salida)) {
        return UsoIncorrecto(kavro::mensajes::NoVaCon(opcion, "--batch"));
      }
    }
    if (!opciones.argumentos.empty()) {
      return UsoIncorrecto(kavro::mensajes::ArgumentoDeMas(opciones.argumentos.front()));
    }
    for (const std::string_view opcion : {"--random", "--course-key", "--out"}) {
      if (!Vista(opcion)) return UsoIncorrecto(kavro::mensajes::FaltaOpcion(opcion));
    }
    const kavro::Problema& problema = *kavro::Descripcion(*opciones.sorteo.tipo).problema;
    if (!kavro::FilasGenerables(problema, generador.filas)) {
      return UsoIncorrecto(kavro::mensajes::ValorDesconocido(
          "--size", std::to_string(generador.filas), "de 1 a 100; de 2 en kvd"));
    }
  } else {
    for (const std::string_view opcion : {"--course-key", "--out"}) {
      if (Vista(opcion)) return UsoIncorrecto(kavro::mensajes::SoloConBatch(opcion));
    }
  }
  if (opciones.modo == Modo::Resolver) {
    if (opciones.argumentos.size() > 1) {
      return UsoIncorrecto(kavro::mensajes::ArgumentoDeMas(opciones.argumentos[1]));
    }
    hayFichero = !opciones.argumentos.empty();
    if (hayFichero) opciones.fichero = opciones.argumentos.front();
  }
  if (opciones.modo == Modo::Clase || opciones.modo == Modo::Calificar ||
      opciones.modo == Modo::CalificarClase) {
    // checked above
  } else if (opciones.sorteo.tipo) {
    opciones.modo = Modo::Sortear;
    if (hayFichero) return UsoIncorrecto(kavro::mensajes::ArgumentoDeMas(opciones.fichero));
    for (const std::string_view opcion : {"--format", "--layout", "--lang"}) {
      if (Vista(opcion)) return UsoIncorrecto(kavro::mensajes::NoVaConRandom(opcion));
    }
    if (!opciones.sorteo.semilla) return UsoIncorrecto(kavro::mensajes::FaltaOpcion("--seed"));
    const kavro::Problema& problema = *kavro::Descripcion(*opciones.sorteo.tipo).problema;
    if (!kavro::FilasGenerables(problema, generador.filas)) {
      return UsoIncorrecto(kavro::mensajes::ValorDesconocido(
          "--size", std::to_string(generador.filas), "de 1 a 100; de 2 en kvd"));
    }
    if (opciones.salida && opciones.salida->empty()) {
      return UsoIncorrecto(kavro::mensajes::FaltaValorOpcion("--output"));
    }
  } else {
    for (const std::string_view opcion :
         {"--seed", "--size", "--ties", "--infeasible", "--dead-ends", "--entries", "--plans"}) {
      if (Vista(opcion)) return UsoIncorrecto(kavro::mensajes::SoloConRandom(opcion));
    }
  }
  if (opciones.modo == Modo::Resolver && !hayFichero) {
    return UsoIncorrecto(kavro::mensajes::FaltaFichero());
  }
  if (opciones.salida && opciones.salida->empty()) {
    return UsoIncorrecto(kavro::mensajes::FaltaValorOpcion("--output"));
  }
  // A workbook's bytes would only garble a terminal.
  if (opciones.formato == kavro::Formato::Xlsx && (!opciones.salida || *opciones.salida == "-") &&
      ::isatty(STDOUT_FILENO)) {
    return UsoIncorrecto(kavro::mensajes::XlsxEnTerminal());
  }

  try {
    switch (opciones.modo) {
      case Modo::Sortear:
        return Sortear(opciones);
      case Modo::Clase:
        return Clase(opciones);
      case Modo::Calificar:
        return Calificar(opciones);
      case Modo::CalificarClase:
        return CalificarClase(opciones);
      case Modo::Resolver:
        break;
    }
    return Resolver(opciones);
  } catch (const kavro::ErrorKavro& e) {
    std::cerr << Texto(e.Principal()) << "\n";
    if (!e.Detalle().Vacio()) std::cerr << Texto(e.Detalle()) << "\n";
  } catch (const std::exception& e) {
    std::cerr << "kavro-solve: " << Escapado(e.what()) << "\n";
  }
  return kError;
}
