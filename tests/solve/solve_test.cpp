// kavro-solve run as a separate process on the example files and on files
// that end in each of its exit statuses.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What one run left behind. The status stays at -1 when the program did not start, ran out of time
// or crashed. The cases below expect 0, 1, 2 or 64, so such a run fails their check of the status.
struct Resultado {
  int estado = -1;
  std::string salida, errores;
};

// Runs kavro-solve; `lang`, when given, replaces the locale of the
// environment.
Resultado Ejecutar(const std::vector<std::string>& argumentos, const char* lang = nullptr) {
  QStringList lista;
  // Each argument is passed on its own with no shell in between, so a path with spaces arrives
  // whole.
  for (const std::string& a : argumentos) lista << QString::fromStdString(a);
  QProcess proceso;
  if (lang) {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // These three outrank LANG when the language of messages is chosen. Left in place, a value
    // from the tester's own environment would win, and the run would not be in the language asked
    // for.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
      entorno.remove(QString::fromLatin1(variable));
    }
    entorno.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
    proceso.setProcessEnvironment(entorno);
  }
  // The start is asynchronous. A program that cannot be started shows up only as a false return
  // from waitForFinished below.
  proceso.start(QStringLiteral(KAVRO_SOLVE), lista);
  Resultado r;
  // The exit code means something only after a normal exit, so a crash returns the defaults just
  // as a run of more than 60 seconds does. A process still running is killed when proceso is
  // destroyed on return.
  if (!proceso.waitForFinished(60000) || proceso.exitStatus() != QProcess::NormalExit) return r;
  r.estado = proceso.exitCode();
  // The output is kept byte for byte, with no conversion of line ends, because the tests tell "\n"
  // from "\r\n".
  r.salida = proceso.readAllStandardOutput().toStdString();
  r.errores = proceso.readAllStandardError().toStdString();
  return r;
}

// Opens without the Text flag so that carriage returns survive. An unreadable file gives a text
// with its path instead of an empty string, so the comparison that fails says which file was
// missing.
std::string LeerBytes(const std::string& ruta) {
  QFile f(QString::fromStdString(ruta));
  if (!f.open(QIODevice::ReadOnly)) return "<no se puede leer " + ruta + ">";
  return f.readAll().toStdString();
}

// Turns the line ends of the report on standard output into those of the saved file: "a\nb\n"
// becomes "a\r\nb\r\n". The input must have bare "\n" only, since an existing "\r\n" would come
// out as "\r\r\n".
std::string ConCRLF(const std::string& texto) {
  std::string r;
  for (char c : texto) {
    if (c == '\n') r += '\r';
    r += c;
  }
  return r;
}

// The build supplies the three folders as macros. These strings must stay above kCasosError: its
// rows join them to file names while it is initialised, and objects of one source file are
// initialised in the order they are defined.
const std::string kEjemplos = KAVRO_EJEMPLOS;
const std::string kEsperado = KAVRO_ESPERADO;
const std::string kDatos = KAVRO_DATOS;

// An example's name under kEjemplos and the name of its report under kEsperado.
struct Ejemplo {
  const char* fichero;
  const char* esperado;
};

// GoogleTest finds this overload through the namespace of the type, so it has to stay beside
// Ejemplo. Failures then show the file name instead of the bytes of the struct.
void PrintTo(const Ejemplo& c, std::ostream* os) { *os << c.fichero; }

class Ejemplos : public ::testing::TestWithParam<Ejemplo> {};

TEST_P(Ejemplos, ImprimeElInformeEsperado) {
  const Resultado r = Ejecutar({kEjemplos + "/" + GetParam().fichero});
  EXPECT_EQ(r.estado, 0);
  // A solved example must leave standard error empty too, so a stray warning fails the test even
  // when the report is right.
  EXPECT_EQ(r.errores, "");
  EXPECT_EQ(r.salida, LeerBytes(kEsperado + "/" + GetParam().esperado));
}

TEST_P(Ejemplos, OutputGuardaElInformeComoElPrograma) {
  // The folder and its contents go when dir leaves scope, so the saved file has to be read before
  // the test ends.
  QTemporaryDir dir;
  const std::string salida = QDir(dir.path()).filePath("s.sol").toStdString();
  const Resultado r = Ejecutar({kEjemplos + "/" + GetParam().fichero, "--output", salida});
  EXPECT_EQ(r.estado, 0);
  EXPECT_EQ(r.salida, "");
  // The expected file is the one the test above compares with standard output. Only the line ends
  // differ, so one reference serves both ways of writing the report.
  EXPECT_EQ(LeerBytes(salida), ConCRLF(LeerBytes(kEsperado + "/" + GetParam().esperado)));
}

INSTANTIATE_TEST_SUITE_P(Solve, Ejemplos,
                         ::testing::Values(Ejemplo{"mochila.kvc", "mochila.txt"},
                                           Ejemplo{"diligencia.kvd", "diligencia.txt"},
                                           Ejemplo{"produccion.kvp", "produccion.txt"}),
                         [](const auto& info) {
                           const std::string f = info.param.fichero;
                           // Test names may hold only letters, digits and underscores, so the name
                           // is cut at the dot: "mochila.kvc" gives "mochila". The results must
                           // also differ from each other, so two examples cannot share a stem.
                           return f.substr(0, f.find('.'));
                         });

TEST(Solve, ElInformeDeProduccionEsElDelEjemploResuelto) {
  // The two-period production plan solved by hand: produce 2 in period 1
  // and nothing in period 2, at a cost of 6.
  const Resultado r = Ejecutar({kEjemplos + "/produccion.kvp"});
  // The last period comes first: f*2 is 4 from state 0 and 0 from state 1. In period 1, producing
  // 1 costs 4 and leads to state 0, 4 + 4 = 8; producing 2 costs 6 and leads to state 1, 6 + 0 =
  // 6. So f*1 is 6 with x*1 = 2, and state 1 then gives x*2 = 0, which makes the last line "2, 0".
  // A dash fills the cells of a decision that a state does not have.
  EXPECT_EQ(r.salida,
            "N = 2\n"
            "x2\t0\t\t\t\t1\t\t\t\n"
            "e2\te3\tf3\tc2\tf2\te3\tf3\tc2\tf2\tf*2\tx*2\n"
            "0\t-\t-\t-\t-\t0\t0\t4\t4\t4\t1\n"
            "1\t0\t0\t0\t0\t-\t-\t-\t-\t0\t0\n"
            "N = 1\n"
            "x1\t0\t\t\t\t1\t\t\t\t2\t\t\t\n"
            "e1\te2\tf2\tc1\tf1\te2\tf2\tc1\tf1\te2\tf2\tc1\tf1\tf*1\tx*1\n"
            "0\t-\t-\t-\t-\t0\t4\t4\t8\t1\t0\t6\t6\t6\t2\n"
            "\n"
            "f*1\t6\n"
            "x*1\t2\t0\n");
}

struct CasoError {
  // Also becomes the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* nombre;
  std::vector<std::string> argumentos;
  // In the table, 64 goes with a wrong command line, 2 with the graph that has no complete route,
  // and 1 with the other failures, such as a file that cannot be read or written.
  int estado;
  std::string errores;  // the start of standard error
};

void PrintTo(const CasoError& c, std::ostream* os) { *os << c.nombre; }

// A text ending in "\n" fixes whole lines, while one ending in a space leaves the rest of its line
// open, as for the system's reason after "Cannot create file". Several rows sit just past a limit:
// 18446744073709551616 is one more than the largest 64-bit seed, 101 one more than the largest
// size, and size 1 is too small only for kvd.
const CasoError kCasosError[] = {
    {"sin_argumentos", {}, 64, "kavro-solve: Falta el fichero del problema\n"},
    {"opcion_desconocida",
     {"--rapido", "a.kvc"},
     64,
     "kavro-solve: Opción desconocida: --rapido\n"},
    {"dos_ficheros", {"a.kvc", "b.kvc"}, 64, "kavro-solve: Argumento de más: b.kvc\n"},
    {"output_sin_valor",
     {"a.kvc", "--output"},
     64,
     "kavro-solve: Falta el valor de la opción --output\n"},
    {"disposicion_desconocida",
     {"a.kvc", "--format", "html", "--layout=ancha"},
     64,
     "kavro-solve: Valor desconocido de --layout: ancha (full o compact)\n"},
    {"idioma_desconocido",
     {"a.kvc", "--lang", "fr"},
     64,
     "kavro-solve: Valor desconocido de --lang: fr (es o en)\n"},
    {"idioma_repetido",
     {"a.kvc", "--lang", "en", "--lang=es"},
     64,
     "kavro-solve: Opción repetida: --lang\n"},
    {"disposicion_sin_valor",
     {"a.kvc", "--layout"},
     64,
     "kavro-solve: Falta el valor de la opción --layout\n"},
    {"terminacion_desconocida", {"problema.txt"}, 1, "Tipo de fichero desconocido: problema.txt\n"},
    {"terminacion_en_mayusculas_es_de_carga",
     {"MOCHILA.KVC"},
     1,
     "Cannot open file \"MOCHILA.KVC\". No such file or directory\n"},
    {"fichero_que_no_existe",
     {kDatos + "/no-existe.kvc"},
     1,
     "Cannot open file \"" + kDatos + "/no-existe.kvc\". No such file or directory\n"},
    {"celda_no_numerica",
     {kDatos + "/celda-no-numerica.kvc"},
     1,
     "'x' is not a valid integer value\nFila 1, columna Peso\n"},
    {"item_de_peso_cero",
     {kDatos + "/peso-cero.kvc"},
     1,
     "Floating point division by zero\nEl item 1 pesa 0: cada item debe pesar al menos 1.\n"},
    {"problema_sin_datos", {kDatos + "/sin-datos.kvp"}, 1, "No hay datos que resolver\n"},
    {"grafo_sin_etapas",
     {kDatos + "/grafo-sin-salida.kvd"},
     2,
     "El grafo no está completo desde la ciudad 1 a la ciudad 3 o alguna ciudad pertenece a más "
     "de una etapa.\nTras la etapa 2 (ciudad 2) no se puede llegar a la ciudad 3.\n"},
    {"random_de_tipo_desconocido",
     {"--random", "kvx", "--seed", "1"},
     64,
     "kavro-solve: Valor desconocido de --random: kvx (kvc, kvd o kvp)\n"},
    {"random_sin_semilla", {"--random", "kvc"}, 64, "kavro-solve: Falta la opción --seed\n"},
    {"random_con_fichero",
     {"--random", "kvc", "--seed", "1", "a.kvc"},
     64,
     "kavro-solve: Argumento de más: a.kvc\n"},
    {"random_con_formato",
     {"--random", "kvc", "--seed", "1", "--format", "html"},
     64,
     "kavro-solve: --format no va con --random\n"},
    {"semilla_sin_random",
     {"a.kvc", "--seed", "1"},
     64,
     "kavro-solve: --seed solo va con --random\n"},
    {"semilla_negativa",
     {"--random", "kvc", "--seed", "-1"},
     64,
     "kavro-solve: Valor desconocido de --seed: -1 (un número de 0 a 18446744073709551615)\n"},
    {"semilla_de_mas_de_64_bits",
     {"--random", "kvc", "--seed", "18446744073709551616"},
     64,
     "kavro-solve: Valor desconocido de --seed: 18446744073709551616 "},
    {"semilla_con_signo",
     {"--random", "kvc", "--seed=+5"},
     64,
     "kavro-solve: Valor desconocido de --seed: +5 "},
    {"tamano_cero",
     {"--random", "kvp", "--seed", "1", "--size", "0"},
     64,
     "kavro-solve: Valor desconocido de --size: 0 (de 1 a 100; de 2 en kvd)\n"},
    {"tamano_de_mas",
     {"--random", "kvp", "--seed", "1", "--size", "101"},
     64,
     "kavro-solve: Valor desconocido de --size: 101 "},
    {"diligencia_de_una_ciudad",
     {"--random", "kvd", "--seed", "1", "--size", "1"},
     64,
     "kavro-solve: Valor desconocido de --size: 1 (de 1 a 100; de 2 en kvd)\n"},
    {"empates_no_numericos",
     {"--random", "kvc", "--seed", "1", "--ties", "x"},
     64,
     "kavro-solve: Valor desconocido de --ties: x (un número de 0 a 1000000)\n"},
    {"empates_repetidos",
     {"--random", "kvc", "--seed", "1", "--ties", "1", "--ties=2"},
     64,
     "kavro-solve: Opción repetida: --ties\n"},
    {"callejones_sin_valor",
     {"--random", "kvd", "--seed", "1", "--dead-ends"},
     64,
     "kavro-solve: Falta el valor de la opción --dead-ends\n"},
    {"random_imposible",
     {"--random", "kvc", "--seed", "1", "--size", "1", "--ties", "50"},
     1,
     "No se encontró un problema con esas condiciones en 10000 intentos\n"},
    {"output_en_carpeta_que_no_existe",
     {kEjemplos + "/mochila.kvc", "--output", "/no-existe/kavro/s.sol"},
     1,
     "Cannot create file \"/no-existe/kavro/s.sol\". "},
};

class Errores : public ::testing::TestWithParam<CasoError> {};

TEST_P(Errores, EstadoYMensaje) {
  const CasoError& caso = GetParam();
  const Resultado r = Ejecutar(caso.argumentos);
  EXPECT_EQ(r.estado, caso.estado);
  // EXPECT_TRUE alone would report just "false", so the real text is added to the failure.
  EXPECT_TRUE(r.errores.starts_with(caso.errores)) << r.errores;
  // A failed run writes nothing to standard output, so a script that reads it never takes part of
  // a report for a whole one.
  EXPECT_EQ(r.salida, "");
}

// kavro-solve is a tool for scripts: nothing it writes follows the locale.
TEST_P(Errores, IgualEnCualquierIdioma) {
  const CasoError& caso = GetParam();
  // The run under "C" is the reference for the other two. Standard error is compared whole here,
  // so this also covers whatever follows the prefix that EstadoYMensaje checks.
  const Resultado c = Ejecutar(caso.argumentos, "C");
  for (const char* lang : {"en_US.UTF-8", "es_ES.UTF-8"}) {
    SCOPED_TRACE(lang);
    const Resultado otro = Ejecutar(caso.argumentos, lang);
    EXPECT_EQ(otro.estado, c.estado);
    EXPECT_EQ(otro.errores, c.errores);
    EXPECT_EQ(otro.salida, c.salida);
  }
}

INSTANTIATE_TEST_SUITE_P(Solve, Errores, ::testing::ValuesIn(kCasosError),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A plan whose period 2 asks for more than periods 1 and 2 can make: the
// report ends with "f*1 -", and why goes to standard error.
TEST(Solve, UnInicioInfactibleSeResuelveYSeExplica) {
  const std::string fichero = kDatos + "/produccion-demanda-sin-capacidad.kvp";
  const std::string porque =
      "En el período 2 no se puede cubrir la demanda: los períodos 1 a 2 piden 4 y solo se "
      "pueden producir 3.\n";
  for (const char* lang : {"C", "en_US.UTF-8"}) {
    SCOPED_TRACE(lang);
    const Resultado r = Ejecutar({fichero}, lang);
    // An infeasible start counts as a solved problem: the status is 0, and only the dash and the
    // explanation tell it from a plan that can be met.
    EXPECT_EQ(r.estado, 0);
    // Checking the end of the text also proves that no "x*1" line follows, as one does in a
    // feasible report.
    EXPECT_TRUE(r.salida.ends_with("\n\nf*1\t-\n")) << r.salida;
    EXPECT_EQ(r.errores, porque);
  }

  QTemporaryDir dir;
  const std::string salida = QDir(dir.path()).filePath("s.sol").toStdString();
  const Resultado r = Ejecutar({fichero, "--output", salida});
  EXPECT_EQ(r.estado, 0);
  EXPECT_EQ(r.salida, "");
  // The explanation still goes to standard error when the report goes to a file, and the file's
  // ending below shows that it is not added there.
  EXPECT_EQ(r.errores, porque);
  EXPECT_TRUE(LeerBytes(salida).ends_with("\r\n\r\nf*1\t-\r\n"));
}

// An exercise drawn from a seed: the same bytes every time, a problem file
// as the program saves it, which kavro-solve then reads and solves; the
// file written with --output holds those bytes.
TEST(Solve, UnEjercicioAlAzarSeRepiteYSeResuelve) {
  const std::vector<std::string> argumentos = {"--random", "kvd", "--seed", "42"};
  const Resultado a = Ejecutar(argumentos);
  const Resultado b = Ejecutar(argumentos, "en_US.UTF-8");
  // Later checks compare against this run, so the test stops here if it failed.
  ASSERT_EQ(a.estado, 0) << a.errores;
  EXPECT_EQ(a.errores, "");
  EXPECT_EQ(b.salida, a.salida);
  // Pins the start of what seed 42 draws. A change to the generator that alters the draw fails
  // here even if it still repeats itself.
  EXPECT_TRUE(a.salida.starts_with("8\r\n\t8\t2\t")) << a.salida;
  EXPECT_NE(Ejecutar({"--random", "kvd", "--seed", "43"}).salida, a.salida);

  QTemporaryDir dir;
  const std::string fichero = QDir(dir.path()).filePath("ejercicio.kvd").toStdString();
  // The "--option=value" form must give the same exercise as the separate arguments above.
  Resultado r = Ejecutar({"--random=kvd", "--seed=42", "--output", fichero});
  EXPECT_EQ(r.estado, 0);
  EXPECT_EQ(r.salida, "");
  // No ConCRLF here: unlike a report, a problem file has "\r\n" on standard output already.
  EXPECT_EQ(LeerBytes(fichero), a.salida);
  r = Ejecutar({fichero});
  EXPECT_EQ(r.estado, 0) << r.errores;
  EXPECT_EQ(r.errores, "");
  EXPECT_TRUE(r.salida.find("f*1\t") != std::string::npos) << r.salida;

  // Every kind with every option, at the largest seed.
  for (const char* tipo : {"kvc", "kvd", "kvp"}) {
    // The ending has to match the kind, because kavro-solve tells the type of a problem by it when
    // the file is read back.
    const std::string salida = QDir(dir.path()).filePath(QString("e.") + tipo).toStdString();
    // The seed is 2^64 - 1, the highest accepted. The kind is compared as a std::string because
    // comparing two char pointers would compare addresses, not letters.
    r = Ejecutar({"--random", tipo, "--seed", "18446744073709551615", "--size", "5", "--ties", "1",
                  "--infeasible", "1", "--dead-ends", tipo == std::string("kvc") ? "0" : "1", "-o",
                  salida});
    EXPECT_EQ(r.estado, 0) << tipo << r.errores;
    r = Ejecutar({salida});
    EXPECT_EQ(r.estado, 0) << tipo << r.errores;
  }
}

TEST(Solve, VersionYAyuda) {
  Resultado r = Ejecutar({"--version"});
  EXPECT_EQ(r.estado, 0);
  // An exact match, so the version line must be the whole output.
  EXPECT_EQ(r.salida, std::string("kavro-solve ") + KAVRO_VERSION + "\n");

  r = Ejecutar({"--help"});
  EXPECT_EQ(r.estado, 0);
  EXPECT_TRUE(r.salida.starts_with("Uso: kavro-solve FICHERO [--output SALIDA]\n")) << r.salida;
  EXPECT_EQ(r.errores, "");
}

}  // namespace
