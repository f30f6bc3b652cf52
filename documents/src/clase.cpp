/*
 * Makes a class: for each student on the roster, a problem of their own with its sheets and key,
 * and a quiz with one Cloze question per student. EscribirClase drives it, taking a seed from the
 * course key and the id, then generating, solving and exporting the page, while CarpetaClase holds
 * the files back until the final Confirmar. Grading later depends on clase.csv and variantes.csv,
 * so the written formats and their readers must change together. PreguntaCloze builds each
 * question and reads its own text back with LeerCloze before returning it.
 */
#include "documents/clase.h"

#include <sha2.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "carpeta_clase.h"
#include "documents/calificacion.h"
#include "documents/codificacion.h"
#include "documents/disco.h"
#include "documents/exportar.h"
#include "documents/ficheros.h"
#include "documents/utf.h"
#include "engine/derivacion.h"
#include "engine/errores.h"
#include "engine/idioma.h"
#include "engine/tabla_etapa.h"
#include "exportar_modelo.h"
#include "exportar_tablas.h"

namespace kavro {
namespace {

constexpr std::string_view kHex = "0123456789abcdef";
constexpr std::string_view kRegistro = "clase.csv";
constexpr std::string_view kCabeceraRegistro =
    "tipo,disposicion,campos,idioma,retroalimentacion,categoria";
// A retry after a wrong answer costs a third of the field, as Moodle's
// own default for a question: the feedback of a wrong answer may show the
// value, so that a second try is worth less than a first.
constexpr std::string_view kPenalizacion = "0.3333333";

ErrorKavro Error(const std::string& texto) { return ErrorKavro(mensajes::Otro(texto)); }

std::string_view Recortar(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string Ruta(const std::string& carpeta, std::string_view nombre) {
  std::string r = carpeta;
  if (!r.empty() && r.back() != '/') r += '/';
  r += nombre;
  return r;
}

std::string NombreProblema(TipoProblema tipo) {
  return "problema" + std::string(Descripcion(tipo).extension);
}

// The kind whose file ending, without its dot, is `nombre` ("kvc").
std::optional<TipoProblema> TipoDeNombre(std::string_view nombre) {
  for (const TipoProblema t : TodosLosTipos()) {
    if (Descripcion(t).extension.substr(1) == nombre) return t;
  }
  return std::nullopt;
}

// Outside a Cloze field, a brace is written as a reference, so that no
// text of the page (a student's name) opens a field.
std::string SinLlaves(std::string_view html) {
  std::string s;
  s.reserve(html.size());
  for (char c : html) {
    if (c == '{') {
      // The reference itself holds a "#", which inside a field would begin the feedback; this is
      // why text inside fields goes through TextoCloze instead.
      s += "&#123;";
    } else if (c == '}') {
      s += "&#125;";
    } else {
      s += c;
    }
  }
  return s;
}

// A derivation or answer as Cloze text: HTML's < > & as references (none
// holding a "#"), then Moodle's escapes.
std::string TextoCloze(std::string_view texto) {
  std::string html;
  for (size_t i = 0; i < texto.size();) {
    // Decoding gives U+FFFD for broken bytes, and control characters other than the tab are turned
    // into it below, because XML does not admit most of them.
    const char32_t c = utf::Siguiente(texto, i);
    if (c == '<') {
      html += "&lt;";
    } else if (c == '>') {
      html += "&gt;";
    } else if (c == '&') {
      html += "&amp;";
    } else if ((c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F)) {
      utf::Anadir(html, utf::kReemplazo);
    } else {
      utf::Anadir(html, c);
    }
  }
  // "x<3}" is "x&lt;3}" at this point and leaves as "x&lt;3\}"; the backslash keeps the brace from
  // closing the field.
  return EscaparCloze(html);
}

constexpr TextoBilingue kAlumno{"Alumno", "Student"};
constexpr TextoBilingue kId{"Identificador", "Id"};
constexpr TextoBilingue kSemilla{"Semilla", "Seed"};
constexpr TextoBilingue kSemillaNombre{" (semilla ", " (seed "};
constexpr TextoBilingue kIncorrecto{"Incorrecto.", "Incorrect."};
constexpr TextoBilingue kRellene{
    "Rellene las casillas de las tablas de etapas: un número, o \"-\" donde la entrada no "
    "existe; en x* las decisiones óptimas separadas por espacios, en cualquier orden.",
    "Fill in the boxes of the stage tables: a number, or \"-\" where the entry does not exist; "
    "under x* the optimal decisions apart by spaces, in any order."};

// The kind's short name in the quiz's language, as a category and a
// question's name read it.
std::string NombreTipoQuiz(TipoProblema tipo, Idioma idioma) {
  if (idioma == Idioma::Es) return std::string(Descripcion(tipo).nombre);
  switch (tipo) {
    case TipoProblema::Carga:
      return "Loading";
    case TipoProblema::Diligencia:
      return "Stagecoach";
    case TipoProblema::PlanProd:
      break;
  }
  return "Production";
}

// The category of a class's questions: the kind and a fingerprint of the
// course key and what is asked, so that two quizzes (another kind, other
// fields, another key) never share a category or a question's id number.
std::string Categoria(const OpcionesClase& opciones) {
  // Line feeds part the pieces so that two different sets do not run together into the same text.
  // The feedback mode is left out: a class that differs only in it keeps its category.
  std::string semilla = "KAVRO\n" + opciones.clave + '\n';
  semilla += Descripcion(opciones.tipo).extension;
  semilla += '\n';
  semilla += NombreDisposicion(opciones.pedido.DisposicionTablas());
  semilla += '\n' + opciones.pedido.Nombres();
  return "$course$/top/KAVRO/" + NombreTipoQuiz(opciones.tipo, opciones.exportacion.idioma) + ' ' +
         Huella(semilla).substr(0, 8);
}

// The Cloze types Moodle knows, long and short names.
constexpr std::string_view kTiposCloze[] = {"NUMERICAL",
                                            "NM",
                                            "SHORTANSWER",
                                            "SA",
                                            "MW",
                                            "SHORTANSWER_C",
                                            "SAC",
                                            "MWC",
                                            "MULTICHOICE",
                                            "MC",
                                            "MULTICHOICE_V",
                                            "MCV",
                                            "MULTICHOICE_H",
                                            "MCH",
                                            "MULTIRESPONSE",
                                            "MR",
                                            "MULTIRESPONSE_H",
                                            "MRH",
                                            "MULTICHOICE_S",
                                            "MCS",
                                            "MULTICHOICE_VS",
                                            "MCVS",
                                            "MULTICHOICE_HS",
                                            "MCHS",
                                            "MULTIRESPONSE_S",
                                            "MRS",
                                            "MULTIRESPONSE_HS",
                                            "MRHS"};

bool Numerico(std::string_view t) { return t == "NUMERICAL" || t == "NM"; }
// A prefix is enough: LeerCloze has already found the name in kTiposCloze, where no other kind of
// field begins this way.
bool MultiRespuesta(std::string_view t) {
  return t.starts_with("MULTIRESPONSE") || t.starts_with("MR");
}

// A number as Moodle's numerical answers take it: -?(d+[.,]?d*|[.,]d+)([eE][-+]?d+)?
bool NumeroMoodle(std::string_view s) {
  // "-3,5e2" passes: sign, one digit, comma, one digit, exponent with one digit, end at 6. "5."
  // and ".5" pass too, but "." has no digit and "+5" fails at its sign.
  size_t i = 0;
  if (i < s.size() && s[i] == '-') ++i;
  const auto digitos = [&] {
    const size_t desde = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i - desde;
  };
  const size_t enteros = digitos();
  size_t decimales = 0;
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
    ++i;
    decimales = digitos();
  }
  if (enteros == 0 && decimales == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    if (digitos() == 0) return false;
  }
  return i == s.size();
}

// A numerical answer: a number, maybe ":tolerance" a number too, or "*".
bool RespuestaNumerica(std::string_view r) {
  if (r == "*") return true;
  const size_t dos = r.find(':');
  if (dos == std::string_view::npos) return NumeroMoodle(r);
  // "12:0" is 12 with tolerance 0. With a second colon, "1:2:3", the tolerance would be "2:3",
  // which is no number.
  return NumeroMoodle(r.substr(0, dos)) && NumeroMoodle(r.substr(dos + 1));
}

// Takes back EscaparCloze: "a\}b" becomes "a}b". A backslash before any other character, or at the
// very end, is kept as text.
std::string Desescapar(std::string_view s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() &&
        std::string_view("}#~/\"\\").find(s[i + 1]) != std::string_view::npos) {
      ++i;
    }
    r += s[i];
  }
  return r;
}

// One student's Cloze question: the stage tables with an answer field per
// entry asked, each wrong answer's feedback the entry's derivation (or only
// that it is wrong); the other cells filled in; the general feedback the
// solved tables and the answer. Checked before it is returned.
std::string PreguntaCloze(const Alumno& alumno, uint64_t semilla, const PaginaProblema& p,
                          const OpcionesClase& clase) {
  const Tablero& t = p.tablero;
  const OpcionesExportacion& opciones = clase.exportacion;
  const Idioma idioma = opciones.idioma;
  const Correccion clave(t);
  int64_t campos = 0;
  // Called for the cells of a stage table; a true result means the cell was written here, false
  // leaves it to TablaEtapaHtml.
  const CeldaHtmlPropia campo = [&](std::string& s, const TablaEtapa& tabla, int fila,
                                    int columna) {
    const ColumnaEtapa col = tabla.Columna(columna);
    if (!clase.pedido.Pide(col.tipo)) return false;
    const Casilla c{tabla.Etapa(), fila, DeDecision(col.tipo) ? col.decision : 0, col.tipo};
    const ValorLeido esperado = clave.Clave(c);
    const std::string comentario =
        clase.retroalimentacion == Retroalimentacion::Veredicto
            ? TextoCloze(kIncorrecto.En(idioma))
            : TextoCloze(Derivar(t, tabla.Etapa(), tabla.FilaTablero(fila), c.decision)
                             .Texto.Texto(idioma));
    s += "<td>{1:";
    if (esperado.guion) {
      // An entry that does not exist is answered with "-", which is no number, so the field has to
      // be a text one.
      s += "SHORTANSWER:=-";
    } else if (c.campo == TipoColumna::Decisiones && esperado.numeros.size() > kMaximoEmpateCloze) {
      // A tie too large to list its orders: a box per decision of the stage.
      s += "MULTIRESPONSE:";
      char parte[32];
      // The shares are rounded to five decimals: seven of them would be 14.28571 each and 99.99997
      // together, which LeerCloze accepts because it asks for more than 99.9.
      std::snprintf(parte, sizeof parte, "%.5f",
                    100.0 / static_cast<double>(esperado.numeros.size()));
      for (int d = 1; d <= tabla.NumDecisiones(); ++d) {
        const int64_t x = tabla.Decision(d);
        const bool optima = std::binary_search(esperado.numeros.begin(), esperado.numeros.end(), x);
        if (d > 1) s += '~';
        // A wrong decision takes away 100 %, so ticking every box earns nothing: the right ones
        // add up to 100 and one wrong one cancels them.
        s += optima ? "%" + std::string(parte) + "%" : std::string("%-100%");
        s += std::to_string(x);
        if (!optima) s += "#" + comentario;
      }
      s += "}</td>";
      ++campos;
      // Returns here because the "*" alternative below catches typed answers, and this field has
      // only boxes to tick.
      return true;
    } else if (c.campo == TipoColumna::Decisiones) {
      const std::vector<std::string> ordenes = OrdenesDeEmpate(esperado.numeros);
      // Each way of writing the tie is worth full marks: for 2 and 3, "=2 3~%100%2,3~%100%2, 3"
      // and the same with 3 first.
      s += "SHORTANSWER:=" + ordenes.front();
      for (size_t i = 1; i < ordenes.size(); ++i) s += "~%100%" + ordenes[i];
    } else {
      // The 0 after the colon is the tolerance: 12 is written "{1:NUMERICAL:=12:0" and only 12
      // itself is right.
      s += "NUMERICAL:=" + std::to_string(esperado.numeros.front()) + ":0";
    }
    s += "~%0%*#" + comentario + "}</td>";
    ++campos;
    return true;
  };

  std::string texto = "<p><strong>" + EscaparHtml(alumno.id) + "</strong>";
  if (!alumno.nombre.empty()) texto += " — " + EscaparHtml(alumno.nombre);
  texto += std::string(kSemillaNombre.En(idioma)) + std::to_string(semilla) + ")</p>\n";
  // The quiz shows the tables to fill in, never the network: its legend
  // says only that.
  SeccionModeloHtml(texto, p, idioma,
                    {opciones.disposicion == Disposicion::Completa, false, false});
  SeccionDatosHtml(texto, p, idioma);
  // Done before the tables are added, since their fields need their braces; the student's name and
  // the problem's data are already in by now.
  texto = SinLlaves(texto);
  texto += "<p>" + EscaparHtml(kRellene.En(idioma)) + "</p>\n";
  std::string solucion;
  // Each table is written twice: filled in for the general feedback, with nullptr, and with the
  // fields for the question.
  for (int n = t.NumEtapas(); n >= 1; --n) {
    const TablaEtapa tabla(t, n, opciones.disposicion);
    std::string tablaHtml;
    TablaEtapaHtml(tablaHtml, tabla, opciones, nullptr);
    solucion += tablaHtml;
    // The tables' own texts are the program's, so the braces to neutralise
    // are only outside the fields written here.
    TablaEtapaHtml(texto, tabla, opciones, &campo);
  }
  SeccionRespuestaHtml(solucion, p, idioma);

  // The finished text is read back by the rules of a field: a stray brace that opens one, or an
  // entry skipped or repeated, makes the three counts differ, and the class is not written.
  const std::vector<CampoCloze> leidos = LeerCloze(texto);
  if (static_cast<int64_t>(leidos.size()) != campos || campos != ContarEntradas(t, clase.pedido)) {
    throw Error(mensajes::ClozeCampos(alumno.id, static_cast<int64_t>(leidos.size()), campos));
  }
  const std::string nombre = alumno.id + " · " + NombreTipoQuiz(clase.tipo, idioma) +
                             std::string(kSemillaNombre.En(idioma)) + std::to_string(semilla) + ")";
  // The question is HTML inside XML, so it is escaped once more: "<td>" goes in as "&lt;td&gt;".
  // The student's id serves as the question's id number.
  return "<question type=\"cloze\">\n<name><text>" + EscaparXml(nombre) +
         "</text></name>\n<questiontext format=\"html\"><text>" + EscaparXml(texto) +
         "</text></questiontext>\n<generalfeedback format=\"html\"><text>" +
         EscaparXml(SinLlaves(solucion)) + "</text></generalfeedback>\n<penalty>" +
         std::string(kPenalizacion) + "</penalty>\n<hidden>0</hidden>\n<idnumber>" +
         EscaparXml(alumno.id) + "</idnumber>\n</question>\n";
}

// The files of a student's folder, in the order written.
constexpr std::string_view kFicherosAlumno[] = {"enunciado.html", "enunciado.tex", "clave.html",
                                                "clave.tex", "respuestas.csv"};

}  // namespace

bool IdSeguro(std::string_view id) {
  // The id becomes a folder name and an unquoted CSV field, so neither a slash nor a comma may
  // pass. A first dot would allow ".." and hidden names; a first dash could be read as an option
  // by command-line tools.
  if (id.empty() || id.size() > kMaximoId || id.front() == '.' || id.front() == '-') return false;
  return std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-' || c == '+' || c == '@';
  });
}

// The name is lowered before the comparison, so that a student's folder cannot differ from a class
// file by case alone; entries of kFicherosClase must be lower case to match.
bool ClaseReservado(std::string_view nombre) {
  std::string minusculas(nombre);
  for (char& c : minusculas) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return std::find(std::begin(kFicherosClase), std::end(kFicherosClase), minusculas) !=
         std::end(kFicherosClase);
}

std::vector<Alumno> LeerLista(std::string_view texto) {
  const std::vector<std::pair<int64_t, std::string_view>> lineas = LineasCsv(texto);
  if (lineas.empty()) throw Error(mensajes::ListaSinCabecera());
  for (const auto& [numero, linea] : lineas) {
    // DesdeUtf8 changes only malformed sequences, so a difference means the line was not UTF-8.
    // All lines are checked before the header is parsed.
    if (utf::DesdeUtf8(linea) != linea) throw Error(mensajes::ListaNoUtf8(numero));
  }
  const char separador = SeparadorCsv(lineas.front().second);
  const std::optional<std::vector<std::string>> cabecera =
      CamposCsv(lineas.front().second, separador);
  if (!cabecera) throw Error(mensajes::ListaComillas(lineas.front().first));
  // -1 marks a column not found. Only id is required; nombre and email may be missing, and other
  // columns are passed over.
  int colId = -1, colNombre = -1, colEmail = -1;
  for (size_t i = 0; i < cabecera->size(); ++i) {
    const std::string_view nombre = Recortar((*cabecera)[i]);
    int* col = nombre == "id"       ? &colId
               : nombre == "nombre" ? &colNombre
               : nombre == "email"  ? &colEmail
                                    : nullptr;
    if (!col) continue;
    if (*col >= 0) throw Error(mensajes::ListaColumnaRepetida(lineas.front().first, nombre));
    *col = static_cast<int>(i);
  }
  if (colId < 0) throw Error(mensajes::ListaSinId(lineas.front().first));

  std::vector<Alumno> alumnos;
  std::unordered_map<std::string, int64_t> vistos;
  for (size_t l = 1; l < lineas.size(); ++l) {
    const auto [numero, linea] = lineas[l];
    const std::optional<std::vector<std::string>> campos = CamposCsv(linea, separador);
    if (!campos) throw Error(mensajes::ListaComillas(numero));
    // A row with a field too many or too few, from an unquoted separator for instance, would shift
    // values into the wrong columns.
    if (campos->size() != cabecera->size()) {
      throw Error(mensajes::ListaCampos(numero, static_cast<int64_t>(campos->size()),
                                        static_cast<int64_t>(cabecera->size())));
    }
    const auto campo = [&](int col) {
      return col < 0 ? std::string() : std::string(Recortar((*campos)[static_cast<size_t>(col)]));
    };
    Alumno a{campo(colId), campo(colNombre), campo(colEmail), numero};
    if (a.id.empty()) throw Error(mensajes::ListaIdVacio(numero));
    if (!IdSeguro(a.id)) throw Error(mensajes::ListaIdNoSeguro(numero, a.id));
    if (ClaseReservado(a.id)) throw Error(mensajes::ListaIdReservado(numero, a.id));
    // The map keeps the line where an id was first seen, so that the message can name both lines.
    if (const auto [i, nuevo] = vistos.emplace(a.id, numero); !nuevo) {
      throw Error(mensajes::ListaIdRepetido(numero, a.id, i->second));
    }
    // Tested before adding, so exactly kMaximoAlumnos students are accepted and the next one is
    // refused.
    if (alumnos.size() == kMaximoAlumnos) throw Error(mensajes::ListaDemasiados(kMaximoAlumnos));
    alumnos.push_back(std::move(a));
  }
  if (alumnos.empty()) throw Error(mensajes::ListaVacia());
  return alumnos;
}

// Returns the 32 raw bytes, not digits; they may include zeros, so the result must be used with
// its length.
std::string Sha256(std::string_view bytes) {
  SHA2_CTX contexto;
  SHA256Init(&contexto);
  SHA256Update(&contexto, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  uint8_t resumen[SHA256_DIGEST_LENGTH];
  SHA256Final(resumen, &contexto);
  return std::string(reinterpret_cast<const char*>(resumen), sizeof resumen);
}

uint64_t SemillaAlumno(std::string_view clave, std::string_view id) {
  std::string texto(clave);
  // The line feed parts key and id: without it, "ab" with "c" and "a" with "bc" would give the
  // same seed.
  texto += '\n';
  texto += id;
  const std::string resumen = Sha256(texto);
  uint64_t semilla = 0;
  // The first 8 bytes, highest first. The cast keeps a byte of hexadecimal 80 or more from being
  // extended with its sign and overwriting the bits already gathered.
  for (size_t i = 0; i < 8; ++i) semilla = semilla << 8 | static_cast<unsigned char>(resumen[i]);
  return semilla;
}

// Bytes 0A and F3 give "0af3"; eight bytes make the 16 digits that variantes.csv holds and
// CalificarClase compares.
std::string Huella(std::string_view bytes) {
  const std::string resumen = Sha256(bytes);
  std::string s;
  for (size_t i = 0; i < 8; ++i) {
    const auto b = static_cast<unsigned char>(resumen[i]);
    s += kHex[b >> 4];
    s += kHex[b & 0xF];
  }
  return s;
}

std::vector<std::string> OrdenesDeEmpate(const std::vector<int64_t>& decisiones) {
  std::vector<int64_t> orden = decisiones;
  // next_permutation goes on to the last order only, so starting from the sorted one is what makes
  // it visit them all.
  std::sort(orden.begin(), orden.end());
  std::vector<std::string> ordenes;
  // Permutations grow as a factorial. The empty result is why PreguntaCloze tests the size before
  // it asks for front().
  if (orden.size() > kMaximoEmpateCloze) return ordenes;
  do {
    for (std::string_view separador : {" ", ",", ", "}) {
      std::string s;
      for (size_t i = 0; i < orden.size(); ++i) {
        if (i > 0) s += separador;
        s += std::to_string(orden[i]);
      }
      // A single decision reads the same with each separator, so 4 gives just "4"; 2 and 3 give
      // six texts, three per order.
      if (std::find(ordenes.begin(), ordenes.end(), s) == ordenes.end()) ordenes.push_back(s);
    }
  } while (std::next_permutation(orden.begin(), orden.end()));
  return ordenes;
}

RegistroClase LeerRegistroClase(const std::string& carpeta) {
  const std::string ruta = Ruta(carpeta, kRegistro);
  std::string texto;
  try {
    texto = LeerFicheroProblema(ruta);
  } catch (const ErrorKavro&) {
    throw Error(mensajes::ClaseSinRegistro(ruta));
  }
  const std::vector<std::pair<int64_t, std::string_view>> lineas = LineasCsv(texto);
  const auto cabecera = lineas.size() == 2 ? CamposCsv(lineas[0].second) : std::nullopt;
  const auto valores = lineas.size() == 2 ? CamposCsv(lineas[1].second) : std::nullopt;
  if (!cabecera || !valores || cabecera->size() != valores->size()) {
    throw Error(mensajes::ClaseSinRegistro(ruta));
  }
  // Looked up by column name, so the order of the columns does not matter; a missing one reads as
  // empty.
  const auto valor = [&](std::string_view nombre) -> std::string {
    for (size_t i = 0; i < cabecera->size(); ++i) {
      if ((*cabecera)[i] == nombre) return (*valores)[i];
    }
    return {};
  };
  const std::optional<TipoProblema> tipo = TipoDeNombre(valor("tipo"));
  const std::optional<Disposicion> disposicion = DisposicionDeNombre(valor("disposicion"));
  const std::optional<Pedido> pedido =
      disposicion ? LeerPedido(*disposicion, valor("campos")) : std::nullopt;
  if (!tipo || !pedido) throw Error(mensajes::ClaseSinRegistro(ruta));
  return {*tipo, *pedido};
}

void EscribirClase(const std::string& carpeta, const std::vector<Alumno>& alumnos,
                   const OpcionesClase& opciones) {
  const Idioma idioma = opciones.exportacion.idioma;
  OpcionesExportacion exportacion = opciones.exportacion;
  exportacion.disposicion = opciones.pedido.DisposicionTablas();
  // Variants of about the same length: with no bound asked, the class's.
  OpcionesGenerador generador = opciones.generador;
  // Two zeros mean that no bound was asked. The range is then sampled once, before the loop, so
  // all students share it.
  if (generador.entradasMinimas == 0 && generador.entradasMaximas == 0) {
    PaginaProblema muestra(opciones.tipo);
    const RangoEntradas rango = RangoDeClase(MuestraEntradas(
        muestra.problema(), generador, kMuestrasEntradas, muestra.tableroSiguiente));
    generador.entradasMinimas = rango.minimo;
    generador.entradasMaximas = rango.maximo;
  }

  // What the class writes, checked against what the folder holds before
  // anything is written.
  CarpetaClase escritura(carpeta);
  std::vector<std::string> ids, ficheros;
  for (const Alumno& alumno : alumnos) {
    // Ids were checked when the roster was read; checked again here, since
    // an id becomes a folder.
    if (!IdSeguro(alumno.id) || ClaseReservado(alumno.id)) {
      throw Error(mensajes::ListaIdNoSeguro(alumno.linea, alumno.id));
    }
    ids.push_back(alumno.id);
    // These paths must match those given to Guardar and Abrir below, or a file would be written
    // without having been checked.
    ficheros.push_back(alumno.id + '/' + NombreProblema(opciones.tipo));
    for (std::string_view f : kFicherosAlumno) ficheros.push_back(alumno.id + '/' + std::string(f));
  }
  for (std::string_view f : kFicherosClase) ficheros.emplace_back(f);
  escritura.Comprobar(ids, ficheros);

  const std::string categoria = Categoria(opciones);
  std::string variantes = "id,nombre,semilla,huella,entradas\r\n";
  // Stays open across the loop, with one question added per student, while Guardar writes the
  // other files in between.
  escritura.Abrir("moodle.xml");
  escritura.Anadir(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"
      "<question type=\"category\">\n<category><text>" +
      EscaparXml(categoria) + "</text></category>\n</question>\n");
  for (const Alumno& alumno : alumnos) {
    const uint64_t semilla = SemillaAlumno(opciones.clave, alumno.id);
    // The seed depends on key and id alone, so reordering the roster or adding a student does not
    // change anyone's seed.
    generador.semilla = semilla;
    PaginaProblema pagina(opciones.tipo);
    const std::optional<Ejercicio> ejercicio =
        Generar(pagina.problema(), generador, pagina.tableroSiguiente);
    if (!ejercicio) throw Error(mensajes::SinEjercicioAlumno(alumno.id, kIntentosGenerador));
    PonerEjercicio(pagina, *ejercicio);
    std::string bytes;
    // The bytes saved are also the ones fingerprinted for variantes.csv below; hashing the text
    // before encoding could make CalificarClase refuse an unchanged problem.
    CodificarFicheroTexto(TextoProblema(pagina), [&](std::string_view trozo) { bytes += trozo; });
    const std::string problema = alumno.id + '/' + NombreProblema(opciones.tipo);
    escritura.Guardar(problema, bytes);
    pagina.NombreFichero = Ruta(carpeta, problema);
    // The key, the answers and the quiz all read the solved board, so this comes before them.
    if (!ResolverPagina(pagina)) throw Error(mensajes::SinEjercicioAlumno(alumno.id, 1));

    Hoja hoja;
    if (!alumno.nombre.empty()) hoja.ficha.emplace_back(kAlumno.En(idioma), alumno.nombre);
    hoja.ficha.emplace_back(kId.En(idioma), alumno.id);
    hoja.ficha.emplace_back(kSemilla.En(idioma), std::to_string(semilla));
    hoja.enBlanco = true;
    hoja.pedido = opciones.pedido;
    const std::string suya = alumno.id + '/';
    escritura.Guardar(suya + "enunciado.html", ExportarHtml(pagina, exportacion, hoja));
    escritura.Guardar(suya + "enunciado.tex", DocumentoLatex(pagina, exportacion, hoja));
    hoja.enBlanco = false;
    escritura.Guardar(suya + "clave.html", ExportarHtml(pagina, exportacion, hoja));
    escritura.Guardar(suya + "clave.tex", DocumentoLatex(pagina, exportacion, hoja));
    std::vector<int> etapas;
    for (int n = pagina.tablero.NumEtapas(); n >= 1; --n) etapas.push_back(n);
    escritura.Guardar(suya + "respuestas.csv",
                      RespuestasCsv(Correccion(pagina.tablero), etapas, opciones.pedido));

    // The columns follow the header above, and LeerVariantes takes the id, the name and the
    // fingerprint by position.
    variantes += alumno.id + ',' + CeldaTextoCsv(alumno.nombre) + ',' + std::to_string(semilla) +
                 ',' + Huella(bytes) + ',' + std::to_string(ejercicio->rasgos.entradas) + "\r\n";
    // The quiz is written as it is made: memory holds one student.
    escritura.Anadir(PreguntaCloze(alumno, semilla, pagina, opciones));
  }
  escritura.Anadir("</quiz>\n");
  escritura.Cerrar();
  escritura.Guardar("variantes.csv", variantes);
  // The values line up with kCabeceraRegistro by position. Only tipo, disposicion and campos are
  // read back by LeerRegistroClase; the category goes through CampoCsv because a language's kind
  // name is free text.
  escritura.Guardar(
      std::string(kRegistro),
      std::string(kCabeceraRegistro) + "\r\n" +
          std::string(Descripcion(opciones.tipo).extension.substr(1)) + ',' +
          std::string(NombreDisposicion(opciones.pedido.DisposicionTablas())) + ',' +
          opciones.pedido.Nombres() + ',' + (idioma == Idioma::En ? "en" : "es") + ',' +
          (opciones.retroalimentacion == Retroalimentacion::Veredicto ? "verdict" : "derivation") +
          ',' + CampoCsv(categoria) + "\r\n");
  // Until this call the class folder's own files are untouched; an exception earlier only makes
  // the destructor drop the temporary folder.
  escritura.Confirmar();
}

std::string EscaparCloze(std::string_view texto) {
  std::string s;
  s.reserve(texto.size());
  for (char c : texto) {
    // These characters are single bytes below hexadecimal 80, so they never occur inside a longer
    // UTF-8 character.
    if (std::string_view("}#~/\"\\").find(c) != std::string_view::npos) s += '\\';
    s += c;
  }
  return s;
}

std::string EscaparXml(std::string_view texto) { return EscaparHtml(texto); }

// For "{1:NUMERICAL:=12:0~%0%*#no}" this gives weight 1 and two alternatives: "12:0" worth 1, then
// "*" worth 0 with the feedback "no".
std::vector<CampoCloze> LeerCloze(std::string_view texto) {
  std::vector<CampoCloze> campos;
  size_t i = 0;
  while ((i = texto.find('{', i)) != std::string_view::npos) {
    // "{weight:TYPE:": anything else is no field, and Moodle leaves it as text.
    size_t j = i + 1;
    while (j < texto.size() && texto[j] >= '0' && texto[j] <= '9') ++j;
    const size_t dos = texto.find(':', j);
    if (j >= texto.size() || texto[j] != ':' || dos != j) {
      // Moves on by one character only, so that a field starting inside the rejected text is still
      // found.
      ++i;
      continue;
    }
    const size_t dos2 = texto.find(':', j + 1);
    const std::string_view tipo =
        dos2 == std::string_view::npos ? std::string_view() : texto.substr(j + 1, dos2 - j - 1);
    if (std::find(std::begin(kTiposCloze), std::end(kTiposCloze), tipo) == std::end(kTiposCloze)) {
      ++i;
      continue;
    }
    const int numero = static_cast<int>(campos.size()) + 1;
    CampoCloze campo;
    campo.tipo = std::string(tipo);
    campo.peso = j == i + 1 ? 1 : std::stoi(std::string(texto.substr(i + 1, j - i - 1)));
    size_t k = dos2 + 1;
    bool cerrado = false;
    while (!cerrado) {
      CampoCloze::Alternativa a;
      if (k < texto.size() && texto[k] == '=') {
        a.fraccion = 1;
        ++k;
      } else if (k < texto.size() && texto[k] == '%') {
        const size_t fin = texto.find('%', k + 1);
        const std::string_view p =
            fin == std::string_view::npos ? std::string_view() : texto.substr(k + 1, fin - k - 1);
        // A percent sign with no partner leaves p empty, which is no number, so it fails here too.
        if (!NumeroMoodle(p)) throw Error(mensajes::ClozeMal(numero, "porcentaje"));
        std::string punto(p);
        std::replace(punto.begin(), punto.end(), ',', '.');
        a.fraccion = std::stod(punto) / 100;
        k = fin + 1;
      }
      // The answer runs to an unescaped ~ # or }; the feedback to ~ or }.
      const auto hasta = [&](std::string_view fines) {
        const size_t desde = k;
        while (k < texto.size() && fines.find(texto[k]) == std::string_view::npos) {
          // A backslash takes the next character with it, so an escaped "}" does not end the
          // answer. One at the end carries k past the text, which counts as unclosed.
          k += texto[k] == '\\' ? 2 : 1;
        }
        if (k >= texto.size()) throw Error(mensajes::ClozeMal(numero, "sin cerrar"));
        return texto.substr(desde, k - desde);
      };
      a.respuesta = Desescapar(hasta("~#}"));
      if (a.respuesta.empty()) throw Error(mensajes::ClozeMal(numero, "respuesta vacía"));
      if (Numerico(campo.tipo) && !RespuestaNumerica(a.respuesta)) {
        throw Error(mensajes::ClozeMal(numero, "respuesta no numérica"));
      }
      if (texto[k] == '#') {
        ++k;
        a.comentario = Desescapar(hasta("~}"));
      }
      cerrado = texto[k] == '}';
      ++k;
      campo.alternativas.push_back(std::move(a));
    }
    // A multiple-response field earns 100 % with its right answers together.
    double positivas = 0;
    for (const CampoCloze::Alternativa& a : campo.alternativas) {
      positivas += a.fraccion > 0 ? a.fraccion : 0;
    }
    // The 0.999 leaves room for rounded shares; other types need one alternative that is worth
    // everything alone.
    const bool completa =
        MultiRespuesta(campo.tipo)
            ? positivas > 0.999
            : std::any_of(campo.alternativas.begin(), campo.alternativas.end(),
                          [](const CampoCloze::Alternativa& a) { return a.fraccion >= 1; });
    if (!completa) throw Error(mensajes::ClozeMal(numero, "sin respuesta del 100 %"));
    campos.push_back(std::move(campo));
    // Goes on after the closing brace, so braces inside answers or feedback are not taken for new
    // fields.
    i = k;
  }
  return campos;
}

}  // namespace kavro
