// kavro-solve: reads a problem file, solves it as the window's "Resolver"
// does and prints the report, or saves it as the window's solution save does;
// or exports the solve as the window's "Exportar..." does.
//
//   kavro-solve FILE [--output OUT]
//   kavro-solve FILE --format text|html|csv|latex [--layout full|compact]
//               [--lang es|en] [--output OUT]
//   kavro-solve --random kvc|kvd|kvp --seed N [--size N] [--ties K]
//               [--infeasible K] [--dead-ends K] [--output OUT]
//
// The last form writes an exercise drawn from the seed (engine/generador.h,
// docs/generador.md) as the program saves a problem file, to standard output
// or OUT: the same seed and options give the same bytes.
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

#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

struct Opciones {
  std::string fichero;
  Sorteo sorteo;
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
            << "  --help            muestra esta ayuda\n"
            << "  --version         muestra la versión\n\n"
            << "Estado de salida: 0 resuelto (o ejercicio escrito); 1 error (o ningún\n"
            << "ejercicio con esas condiciones en 10000 intentos); 2 grafo de diligencia no\n"
            << "válido; 64 uso incorrecto. Si el estado inicial no tiene ninguna decisión\n"
            << "factible, el informe se escribe igual y el motivo va a la salida de errores.\n";
}

// A text with its control characters written out: "\t", "\n", "\r", else
// "\x1B" and so on.
std::string Escapado(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  for (char c : texto) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b != 0x7F) {
      r.push_back(c);
    } else if (c == '\t') {
      r += "\\t";
    } else if (c == '\n') {
      r += "\\n";
    } else if (c == '\r') {
      r += "\\r";
    } else {
      constexpr char kHex[] = "0123456789ABCDEF";
      r += "\\x";
      r.push_back(kHex[b >> 4]);
      r.push_back(kHex[b & 0xF]);
    }
  }
  return r;
}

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

}  // namespace

int main(int argc, char* argv[]) {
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
  Valorada valoradas[] = {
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
    } else if (hayFichero) {
      return UsoIncorrecto(kavro::mensajes::ArgumentoDeMas(arg));
    } else {
      opciones.fichero = arg;
      hayFichero = true;
    }
  }
  const auto Vista = [&](std::string_view nombre) {
    for (const Valorada& o : valoradas) {
      if (o.nombre == nombre) return o.vista;
    }
    return false;
  };
  if (opciones.sorteo.tipo) {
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
         {"--seed", "--size", "--ties", "--infeasible", "--dead-ends"}) {
      if (Vista(opcion)) return UsoIncorrecto(kavro::mensajes::SoloConRandom(opcion));
    }
  }
  if (!opciones.sorteo.tipo && !hayFichero) return UsoIncorrecto(kavro::mensajes::FaltaFichero());
  if (opciones.salida && opciones.salida->empty()) {
    return UsoIncorrecto(kavro::mensajes::FaltaValorOpcion("--output"));
  }
  // A workbook's bytes would only garble a terminal.
  if (opciones.formato == kavro::Formato::Xlsx && (!opciones.salida || *opciones.salida == "-") &&
      ::isatty(STDOUT_FILENO)) {
    return UsoIncorrecto(kavro::mensajes::XlsxEnTerminal());
  }

  try {
    if (opciones.sorteo.tipo) return Sortear(opciones);
    return Resolver(opciones);
  } catch (const kavro::ErrorKavro& e) {
    std::cerr << Texto(e.Principal()) << "\n";
    if (!e.Detalle().Vacio()) std::cerr << Texto(e.Detalle()) << "\n";
  } catch (const std::exception& e) {
    std::cerr << "kavro-solve: " << Escapado(e.what()) << "\n";
  }
  return kError;
}
