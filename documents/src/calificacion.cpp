/*
 * Grades a class's answer files against its problems and writes the results as CSV. CalificarClase
 * reads the class record and the variants once, then takes each student through the same path:
 * problem bytes, fingerprint, solved board, answers, mark. A failure in one student's files
 * becomes that student's error row, while a failure in the class's own files ends the run.
 * PedidoDeClase reaches the same record from a single problem file, and CeldaTextoCsv prepares
 * text that came from people before it enters a table.
 */
#include "documents/calificacion.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

#include "documents/clase.h"
#include "documents/disco.h"
#include "documents/escapado.h"
#include "documents/ficheros.h"
#include "documents/utf.h"
#include "engine/errores.h"

namespace kavro {
namespace {

// Compared whole with the first line of variantes.csv, so it must stay equal to the header
// EscribirClase writes.
constexpr std::string_view kCabeceraVariantes = "id,nombre,semilla,huella,entradas";

ErrorKavro Error(const std::string& texto) { return ErrorKavro(mensajes::Otro(texto)); }

std::string Ruta(const std::string& carpeta, std::string_view nombre) {
  std::string r = carpeta;
  if (!r.empty() && r.back() != '/') r += '/';
  r += nombre;
  return r;
}

// A folder's real path, or nothing.
std::optional<std::string> Real(const std::string& ruta) {
  char* real = ::realpath(ruta.c_str(), nullptr);
  if (!real) return std::nullopt;
  std::string r = real;
  std::free(real);
  return r;
}

void Escapar(std::string& s, char32_t c) {
  char buffer[16];
  if (c <= 0xFF) {
    std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned>(c));
  } else {
    std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
  }
  s += buffer;
}

// variantes.csv's students: id, name and fingerprint, in order.
struct Variante {
  std::string id;
  std::string nombre;
  std::string huella;
};
std::vector<Variante> LeerVariantes(const std::string& carpeta) {
  const std::string ruta = Ruta(carpeta, "variantes.csv");
  const std::string texto = LeerFicheroProblema(ruta);
  const std::vector<std::pair<int64_t, std::string_view>> lineas = LineasCsv(texto);
  if (lineas.empty() || lineas.front().second != kCabeceraVariantes) {
    throw Error(mensajes::VariantesMal(ruta, 1));
  }
  std::vector<Variante> variantes;
  for (size_t l = 1; l < lineas.size(); ++l) {
    const std::optional<std::vector<std::string>> campos = CamposCsv(lineas[l].second);
    // The id is checked again because CalificarClase builds paths from it: an id such as "../x"
    // would lead out of the class folder.
    if (!campos || campos->size() != 5 || !IdSeguro((*campos)[0])) {
      throw Error(mensajes::VariantesMal(ruta, lineas[l].first));
    }
    variantes.push_back({(*campos)[0], (*campos)[1], (*campos)[3]});
  }
  return variantes;
}

}  // namespace

std::string LeerFicheroRespuestas(const std::string& nombre, bool sinEnlace) {
  return LeerFicheroRegular(
      nombre, mensajes::kMaximoBytesRespuestas, sinEnlace, [&nombre](int64_t bytes) {
        return ErrorKavro(mensajes::RespuestasDemasiadoGrandes(nombre, bytes));
      });
}

// Gives the class's request only when the folder is named after a listed student and the bytes
// have that student's fingerprint, so an edited copy is not taken for the class's problem.
std::optional<Pedido> PedidoDeClase(const std::string& problema, std::string_view bytes) {
  // DIR/<id>/problema.kvX: the class is two folders up.
  const std::optional<std::string> real = Real(problema);
  if (!real) return std::nullopt;
  // For "/c/ana/problema.kvc" this gives suya "/c/ana", id "ana" and carpeta "/c"; for
  // "/ana/problema.kvc" the second slash is at 0 and carpeta is "/".
  const size_t barra = real->rfind('/');
  if (barra == std::string::npos || barra == 0) return std::nullopt;
  const std::string suya = real->substr(0, barra);
  const size_t otra = suya.rfind('/');
  if (otra == std::string::npos) return std::nullopt;
  const std::string id = suya.substr(otra + 1);
  const std::string carpeta = otra == 0 ? "/" : suya.substr(0, otra);
  try {
    const RegistroClase registro = LeerRegistroClase(carpeta);
    for (const Variante& v : LeerVariantes(carpeta)) {
      if (v.id == id && v.huella == Huella(bytes)) return registro.pedido;
    }
  } catch (const ErrorKavro&) {
    // Not a class's problem: graded as asked on the command line.
  }
  return std::nullopt;
}

std::string CeldaTextoCsv(std::string_view texto) {
  std::string limpio;
  for (size_t i = 0; i < texto.size();) {
    const size_t inicio = i;
    const char32_t c = utf::Siguiente(texto, i);
    // Siguiente gives U+FFFD both for broken bytes and for a real U+FFFD in the text; comparing
    // the bytes read tells them apart, so a lone byte E9 becomes \xE9 and a real U+FFFD is kept.
    if (c == utf::kReemplazo && texto.substr(inicio, i - inicio) != "\xEF\xBF\xBD") {
      // Bytes that are not UTF-8: each written out.
      for (size_t k = inicio; k < i; ++k) Escapar(limpio, static_cast<unsigned char>(texto[k]));
    } else if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) {
      Escapar(limpio, c);
    } else {
      limpio.append(texto.substr(inicio, i - inicio));
    }
  }
  // A spreadsheet would take a cell starting so for a formula.
  if (!limpio.empty() && std::string_view("=+-@").find(limpio.front()) != std::string_view::npos) {
    limpio.insert(limpio.begin(), '\'');
  }
  return CampoCsv(limpio);
}

std::string VeredictosCsv(const Calificacion& calificacion) {
  std::string s = "etapa,estado,decision,campo,esperado,respuesta,veredicto,detalle\r\n";
  for (const EntradaCalificada& e : calificacion.entradas) {
    s += std::to_string(e.casilla.etapa) + ',' + std::to_string(e.estado) + ',' + e.decision + ',';
    s += NombreCampo(e.casilla.campo);
    s += ',' + CampoCsv(e.esperado) + ',';
    // The student's text as it is when it reads as a value ("-5", "-").
    const bool valor =
        LeerValor(e.respuesta, e.casilla.campo == TipoColumna::Decisiones).has_value();
    // Only a text that is not a value gets the apostrophe and the escapes: "-5" stays "-5", while
    // a text such as "=abc" becomes "'=abc".
    s += valor ? CampoCsv(e.respuesta) : CeldaTextoCsv(e.respuesta);
    s += ',';
    s += e.veredicto;
    s += ',';
    s += CampoCsv(e.detalle);
    s += "\r\n";
  }
  return s;
}

bool DentroDeCarpeta(const std::string& fichero, const std::string& carpeta) {
  const std::optional<std::string> dentro = Real(carpeta);
  if (!dentro) return false;
  // The file may not exist yet: its folder's real path, and its name.
  std::optional<std::string> real = Real(fichero);
  if (!real) {
    const size_t barra = fichero.rfind('/');
    const std::string padre = barra == std::string::npos ? std::string(".")
                              : barra == 0               ? "/"
                                                         : fichero.substr(0, barra);
    const std::optional<std::string> realPadre = Real(padre);
    if (!realPadre) return false;
    real = Ruta(*realPadre, barra == std::string::npos ? fichero : fichero.substr(barra + 1));
  }
  // The slash keeps "/a/bc" from passing as inside "/a/b"; the root is taken alone, since "//"
  // would begin no real path.
  const std::string prefijo = *dentro == "/" ? "/" : *dentro + '/';
  return *real == *dentro || real->starts_with(prefijo);
}

std::string CalificarClase(const std::string& carpeta, const std::string& carpetaRespuestas,
                           const OpcionesCalificacion& opciones,
                           std::vector<std::string>& errores) {
  const RegistroClase registro = LeerRegistroClase(carpeta);
  const std::vector<Variante> variantes = LeerVariantes(carpeta);
  // A folder of answers mistyped would grade everyone "falta".
  struct stat estado;
  if (::stat(carpetaRespuestas.c_str(), &estado) != 0 || !S_ISDIR(estado.st_mode)) {
    throw Error(mensajes::RespuestasNoEsCarpeta(carpetaRespuestas));
  }
  if (DIR* d = ::opendir(carpetaRespuestas.c_str())) {
    ::closedir(d);
  } else {
    throw Error(mensajes::RespuestasNoEsCarpeta(carpetaRespuestas));
  }

  std::string notas = "id,nombre,nota,aciertos,total,estado\r\n";
  const std::string nombreProblema = "problema" + std::string(Descripcion(registro.tipo).extension);
  for (const Variante& v : variantes) {
    notas += v.id + ',' + CeldaTextoCsv(v.nombre) + ',';
    // Declared outside the try so that the error row can still show the total when the failure
    // comes after ContarEntradas.
    std::optional<int64_t> total;
    try {
      const std::string problema = Ruta(Ruta(carpeta, v.id), nombreProblema);
      const std::string bytes = LeerFicheroProblema(problema);
      // A problem changed since the class was made could have other right answers, so it is
      // refused before it is solved.
      if (Huella(bytes) != v.huella) throw Error(mensajes::HuellaDistinta(problema));
      PaginaProblema pagina(registro.tipo);
      Vaciar(pagina);
      LeerProblemaDeBytes(pagina, bytes);
      if (!ResolverPagina(pagina)) throw ErrorKavro(pagina.Rechazado.Aviso);
      Correccion correccion(pagina.tablero, opciones.unaOptima);
      total = ContarEntradas(pagina.tablero, registro.pedido);
      const std::string respuestas = Ruta(carpetaRespuestas, v.id + ".csv");
      struct stat suyo;
      // lstat sees a link even when its target is gone, so only a name that does not exist counts
      // as "falta"; other failures are left to the reading below.
      if (::lstat(respuestas.c_str(), &suyo) != 0 && errno == ENOENT) {
        // The row already ends in a comma after the name, so "ana,Ana," grows to
        // "ana,Ana,,,12,falta": mark and points empty, total 12.
        notas += ",," + std::to_string(*total) + ",falta\r\n";
        continue;
      }
      LeerRespuestasCsv(LeerFicheroRespuestas(respuestas, /*sinEnlace=*/true), correccion);
      const Calificacion c = Calificar(correccion, registro.pedido, opciones.arrastre);
      notas += NotaSobreDiez(c.medios, c.total) + ',' + TextoPuntos(c.medios) + ',' +
               std::to_string(c.total) + ",entregado\r\n";
    } catch (const ErrorKavro& e) {
      const std::string mensaje = e.Principal().Texto();
      errores.push_back(v.id + ": " + mensaje);
      notas += ",," + (total ? std::to_string(*total) : std::string()) + ',' +
               CeldaTextoCsv("error: " + mensaje) + "\r\n";
    }
  }
  return notas;
}

}  // namespace kavro
