#include "documents/clase.h"

#include <openssl/evp.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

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

// Makes a folder, or takes the one there; anything else there (a link, a
// file) is refused.
void CrearCarpeta(const std::string& ruta, bool seguirEnlace) {
  if (::mkdir(ruta.c_str(), 0777) == 0) return;
  const int codigo = errno;
  struct stat estado {};
  const int r = seguirEnlace ? ::stat(ruta.c_str(), &estado) : ::lstat(ruta.c_str(), &estado);
  if (codigo == EEXIST && r == 0 && S_ISDIR(estado.st_mode)) return;
  throw ErrorKavro(mensajes::NoSePuedeCrear(ruta, codigo == EEXIST ? ENOTDIR : codigo));
}

bool Existe(const std::string& ruta) {
  struct stat estado {};
  return ::lstat(ruta.c_str(), &estado) == 0;
}

std::string ProblemaDeAlumno(const std::string& carpeta, TipoProblema tipo) {
  return Ruta(carpeta, "problema" + std::string(Descripcion(tipo).extension));
}

// Outside a Cloze field, a brace is written as a reference, so that no
// text of the page (a student's name) opens a field.
std::string SinLlaves(std::string_view html) {
  std::string s;
  s.reserve(html.size());
  for (char c : html) {
    if (c == '{') {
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
  return EscaparCloze(html);
}

Campo CampoDeColumna(TipoColumna tipo) {
  switch (tipo) {
    case TipoColumna::Siguiente:
      return Campo::Siguiente;
    case TipoColumna::FSiguiente:
      return Campo::FSiguiente;
    case TipoColumna::Contribucion:
      return Campo::Contribucion;
    case TipoColumna::Optimo:
      return Campo::Optimo;
    case TipoColumna::Decisiones:
      return Campo::Decisiones;
    case TipoColumna::Total:
    case TipoColumna::Estado:  // never a value cell
      break;
  }
  return Campo::Total;
}

constexpr TextoBilingue kAlumno{"Alumno", "Student"};
constexpr TextoBilingue kId{"Identificador", "Id"};
constexpr TextoBilingue kSemilla{"Semilla", "Seed"};
constexpr TextoBilingue kSemillaNombre{" (semilla ", " (seed "};
constexpr TextoBilingue kRellene{
    "Rellene las tablas de etapas: un número, o \"-\" donde la entrada no existe; en x* las "
    "decisiones óptimas separadas por espacios.",
    "Fill in the stage tables: a number, or \"-\" where the entry does not exist; under x* the "
    "optimal decisions apart by spaces."};

// One student's Cloze question: the stage tables with an answer field per
// value cell, each wrong answer's feedback the entry's derivation; the
// general feedback the solved tables and the answer. Checked before it is
// returned.
std::string PreguntaCloze(const Alumno& alumno, uint64_t semilla, const PaginaProblema& p,
                          const OpcionesExportacion& opciones) {
  const Tablero& t = p.tablero;
  const Idioma idioma = opciones.idioma;
  const Correccion clave(t);
  size_t campos = 0;
  const CeldaHtmlPropia campo = [&](std::string& s, const TablaEtapa& tabla, int fila,
                                    int columna) {
    const ColumnaEtapa col = tabla.Columna(columna);
    const Campo c = CampoDeColumna(col.tipo);
    const std::string esperado = clave.Esperado({tabla.Etapa(), fila, col.decision, c});
    const Derivacion derivacion =
        Derivar(t, tabla.Etapa(), tabla.FilaTablero(fila), DeDecision(c) ? col.decision : 0);
    s += "<td>{1:";
    if (esperado == kSinValor) {
      s += "SHORTANSWER:=-";
    } else if (c == Campo::Decisiones) {
      s += "SHORTANSWER:=" + esperado;
      if (esperado.find(' ') != std::string::npos) {
        std::string comas = esperado, comasEspacio;
        std::replace(comas.begin(), comas.end(), ' ', ',');
        for (char ch : comas) comasEspacio += ch == ',' ? std::string(", ") : std::string(1, ch);
        s += "~%100%" + comas + "~%100%" + comasEspacio;
      }
    } else {
      s += "NUMERICAL:=" + esperado + ":0";
    }
    s += "~%0%*#" + TextoCloze(derivacion.Texto.Texto(idioma)) + "}</td>";
    ++campos;
  };

  std::string texto = "<p><strong>" + EscaparHtml(alumno.id) + "</strong>";
  if (!alumno.nombre.empty()) texto += " — " + EscaparHtml(alumno.nombre);
  texto += std::string(kSemillaNombre.En(idioma)) + std::to_string(semilla) + ")</p>\n";
  SeccionModeloHtml(texto, p, idioma);
  SeccionDatosHtml(texto, p, idioma);
  texto = SinLlaves(texto);
  texto += "<p>" + EscaparHtml(kRellene.En(idioma)) + "</p>\n";
  std::string solucion;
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

  const std::vector<CampoCloze> leidos = LeerCloze(texto);
  if (leidos.size() != campos) {
    throw Error(mensajes::ClozeCampos(alumno.id, static_cast<int64_t>(leidos.size()),
                                      static_cast<int64_t>(campos)));
  }
  std::string nombre =
      alumno.id + std::string(kSemillaNombre.En(idioma)) + std::to_string(semilla) + ")";
  std::string s = "<question type=\"cloze\">\n<name><text>" + EscaparXml(nombre) +
                  "</text></name>\n<questiontext format=\"html\"><text>" + EscaparXml(texto) +
                  "</text></questiontext>\n<generalfeedback format=\"html\"><text>" +
                  EscaparXml(SinLlaves(solucion)) +
                  "</text></generalfeedback>\n<penalty>0</penalty>\n<hidden>0</hidden>\n"
                  "<idnumber>" +
                  EscaparXml(alumno.id) + "</idnumber>\n</question>\n";
  return s;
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

// A number as Moodle's numerical answers take it: -?(d+[.,]?d*|[.,]d+)([eE][-+]?d+)?
bool NumeroMoodle(std::string_view s) {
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
  return NumeroMoodle(r.substr(0, dos)) && NumeroMoodle(r.substr(dos + 1));
}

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

// The grade out of 10 with two decimals and a point: "7.50".
std::string NotaSobreDiez(int64_t aciertos, int64_t total) {
  if (total <= 0) return "0.00";
  // Hundredths of the grade out of 10, rounded half up, in integers.
  const int64_t centesimas = (2000 * aciertos + total) / (2 * total);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%lld.%02lld", static_cast<long long>(centesimas / 100),
                static_cast<long long>(centesimas % 100));
  return buffer;
}

}  // namespace

bool IdSeguro(std::string_view id) {
  if (id.empty() || id.size() > kMaximoId || id.front() == '.' || id.front() == '-') return false;
  return std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-' || c == '+' || c == '@';
  });
}

std::vector<Alumno> LeerLista(std::string_view texto) {
  const std::vector<std::pair<int64_t, std::string_view>> lineas = LineasCsv(texto);
  if (lineas.empty()) throw Error(mensajes::ListaSinCabecera());
  for (const auto& [numero, linea] : lineas) {
    if (utf::DesdeUtf8(linea) != linea) throw Error(mensajes::ListaNoUtf8(numero));
  }
  const std::optional<std::vector<std::string>> cabecera = CamposCsv(lineas.front().second);
  if (!cabecera) throw Error(mensajes::ListaComillas(lineas.front().first));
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
    const std::optional<std::vector<std::string>> campos = CamposCsv(linea);
    if (!campos) throw Error(mensajes::ListaComillas(numero));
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
    if (const auto [i, nuevo] = vistos.emplace(a.id, numero); !nuevo) {
      throw Error(mensajes::ListaIdRepetido(numero, a.id, i->second));
    }
    alumnos.push_back(std::move(a));
  }
  if (alumnos.empty()) throw Error(mensajes::ListaVacia());
  return alumnos;
}

std::string Sha256(std::string_view bytes) {
  unsigned char resumen[EVP_MAX_MD_SIZE];
  unsigned int largo = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), resumen, &largo, EVP_sha256(), nullptr) != 1) {
    throw Error("SHA-256");
  }
  return std::string(reinterpret_cast<const char*>(resumen), largo);
}

uint64_t SemillaAlumno(std::string_view clave, std::string_view id) {
  std::string texto(clave);
  texto += '\n';
  texto += id;
  const std::string resumen = Sha256(texto);
  uint64_t semilla = 0;
  for (size_t i = 0; i < 8; ++i) semilla = semilla << 8 | static_cast<unsigned char>(resumen[i]);
  return semilla;
}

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

void EscribirClase(const std::string& carpeta, const std::vector<Alumno>& alumnos,
                   const OpcionesClase& opciones) {
  const Idioma idioma = opciones.exportacion.idioma;
  CrearCarpeta(carpeta, /*seguirEnlace=*/true);
  // Every file is written to its temporary first: an error before the end
  // (a student without an exercise, a full disk) replaces no file.
  GuardadoEnLote lote;
  std::string variantes = "id,semilla,huella\r\n";
  std::string moodle =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"
      "<question type=\"category\">\n<category><text>$course$/top/KAVRO</text></category>\n"
      "</question>\n";
  for (const Alumno& alumno : alumnos) {
    // Ids were checked when the roster was read; checked again here, since
    // an id becomes a folder.
    if (!IdSeguro(alumno.id)) throw Error(mensajes::ListaIdNoSeguro(alumno.linea, alumno.id));
    const uint64_t semilla = SemillaAlumno(opciones.clave, alumno.id);
    OpcionesGenerador generador = opciones.generador;
    generador.semilla = semilla;
    PaginaProblema pagina(opciones.tipo);
    const std::optional<Ejercicio> ejercicio =
        Generar(pagina.problema(), generador, pagina.tableroSiguiente);
    if (!ejercicio) throw Error(mensajes::SinEjercicioAlumno(alumno.id, kIntentosGenerador));
    PonerEjercicio(pagina, *ejercicio);
    std::string bytes;
    CodificarFicheroTexto(TextoProblema(pagina), [&](std::string_view trozo) { bytes += trozo; });

    const std::string suya = Ruta(carpeta, alumno.id);
    CrearCarpeta(suya, /*seguirEnlace=*/false);
    const std::string problema = ProblemaDeAlumno(suya, opciones.tipo);
    lote.Guardar(problema, bytes);
    pagina.NombreFichero = problema;
    if (!ResolverPagina(pagina)) throw Error(mensajes::SinEjercicioAlumno(alumno.id, 1));

    Hoja hoja;
    if (!alumno.nombre.empty()) hoja.ficha.emplace_back(kAlumno.En(idioma), alumno.nombre);
    hoja.ficha.emplace_back(kId.En(idioma), alumno.id);
    hoja.ficha.emplace_back(kSemilla.En(idioma), std::to_string(semilla));
    hoja.enBlanco = true;
    lote.Guardar(Ruta(suya, "enunciado.html"), ExportarHtml(pagina, opciones.exportacion, hoja));
    lote.Guardar(Ruta(suya, "enunciado.tex"), ExportarLatex(pagina, opciones.exportacion, hoja));
    hoja.enBlanco = false;
    lote.Guardar(Ruta(suya, "clave.html"), ExportarHtml(pagina, opciones.exportacion, hoja));
    lote.Guardar(Ruta(suya, "clave.tex"), ExportarLatex(pagina, opciones.exportacion, hoja));
    std::vector<int> etapas;
    for (int n = pagina.tablero.NumEtapas(); n >= 1; --n) etapas.push_back(n);
    lote.Guardar(Ruta(suya, "respuestas.csv"),
                 RespuestasCsv(Correccion(pagina.tablero), etapas, {}));

    variantes += alumno.id + ',' + std::to_string(semilla) + ',' + Huella(bytes) + "\r\n";
    moodle += PreguntaCloze(alumno, semilla, pagina, opciones.exportacion);
  }
  moodle += "</quiz>\n";
  lote.Guardar(Ruta(carpeta, "variantes.csv"), variantes);
  lote.Guardar(Ruta(carpeta, "moodle.xml"), moodle);
  lote.Confirmar();
}

std::string EscaparCloze(std::string_view texto) {
  std::string s;
  s.reserve(texto.size());
  for (char c : texto) {
    if (std::string_view("}#~/\"\\").find(c) != std::string_view::npos) s += '\\';
    s += c;
  }
  return s;
}

std::string EscaparXml(std::string_view texto) { return EscaparHtml(texto); }

std::vector<CampoCloze> LeerCloze(std::string_view texto) {
  std::vector<CampoCloze> campos;
  size_t i = 0;
  while ((i = texto.find('{', i)) != std::string_view::npos) {
    // "{weight:TYPE:": anything else is no field, and Moodle leaves it as text.
    size_t j = i + 1;
    while (j < texto.size() && texto[j] >= '0' && texto[j] <= '9') ++j;
    const size_t dos = texto.find(':', j);
    if (j >= texto.size() || texto[j] != ':' || dos != j) {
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
    if (std::none_of(campo.alternativas.begin(), campo.alternativas.end(),
                     [](const CampoCloze::Alternativa& a) { return a.fraccion >= 1; })) {
      throw Error(mensajes::ClozeMal(numero, "sin respuesta del 100 %"));
    }
    campos.push_back(std::move(campo));
    i = k;
  }
  return campos;
}

const std::vector<std::string>& ColumnasRespuestas() {
  static const std::vector<std::string> columnas = {"siguiente", "f_siguiente", "contribucion", "f",
                                                    "optima"};
  return columnas;
}

Calificacion Calificar(const Correccion& correccion, const std::vector<std::string>& columnas,
                       bool arrastre) {
  const Tablero& t = correccion.Solucion();
  const auto pedida = [&](std::string_view c) {
    return std::find(columnas.begin(), columnas.end(), c) != columnas.end();
  };
  Calificacion r;
  const auto calificar = [&](const TablaEtapa& tabla, int fila, int decision, Campo campo) {
    const Casilla c{tabla.Etapa(), fila, decision, campo};
    EntradaCalificada e;
    e.etapa = tabla.Etapa();
    e.estado = tabla.Estado(fila);
    e.decision = decision == 0 ? std::string("*") : std::to_string(tabla.Decision(decision));
    e.campo = ColumnaCsv(campo);
    e.esperado = correccion.Esperado(c);
    if (const std::string* respuesta = correccion.Respuesta(c)) e.respuesta = *respuesta;
    switch (correccion.Corregir(c)) {
      case Veredicto::Correcto:
        e.veredicto = "correcto";
        e.acierto = true;
        break;
      case Veredicto::Arrastre:
        e.veredicto = arrastre ? "arrastre" : "incorrecto";
        e.acierto = arrastre;
        break;
      case Veredicto::Guion:
      case Veredicto::Incorrecto:
        e.veredicto = "incorrecto";
        break;
      case Veredicto::Falta:
        e.veredicto = "falta";
        break;
    }
    r.aciertos += e.acierto ? 1 : 0;
    ++r.total;
    r.entradas.push_back(std::move(e));
  };
  for (int n = t.NumEtapas(); n >= 1; --n) {
    const TablaEtapa tabla(t, n);
    for (int f = 0; f < tabla.NumFilas(); ++f) {
      for (int d = 1; d <= tabla.NumDecisiones(); ++d) {
        for (const Campo campo : {Campo::Siguiente, Campo::FSiguiente, Campo::Contribucion,
                                  Campo::Total, Campo::MarcaOptima}) {
          if (pedida(ColumnaCsv(campo))) calificar(tabla, f, d, campo);
        }
      }
      for (const Campo campo : {Campo::Optimo, Campo::Decisiones}) {
        if (pedida(ColumnaCsv(campo))) calificar(tabla, f, 0, campo);
      }
    }
  }
  return r;
}

std::string VeredictosCsv(const Calificacion& calificacion) {
  std::string s = "etapa,estado,decision,campo,esperado,respuesta,veredicto\r\n";
  for (const EntradaCalificada& e : calificacion.entradas) {
    s += std::to_string(e.etapa) + ',' + std::to_string(e.estado) + ',' + e.decision + ',';
    s += e.campo;
    s += ',' + CampoCsv(e.esperado) + ',' + CampoCsv(e.respuesta) + ',';
    s += e.veredicto;
    s += "\r\n";
  }
  return s;
}

std::string CalificarClase(const std::string& carpeta, const std::string& carpetaRespuestas,
                           bool arrastre, std::vector<std::string>& errores) {
  const std::string variantes = LeerFicheroProblema(Ruta(carpeta, "variantes.csv"));
  const std::vector<std::pair<int64_t, std::string_view>> lineas = LineasCsv(variantes);
  if (lineas.empty() || lineas.front().second != "id,semilla,huella") {
    throw Error(mensajes::VariantesMal(Ruta(carpeta, "variantes.csv"), 1));
  }
  std::string notas = "id,nota,aciertos,total\r\n";
  FicherosDisco ficheros;
  for (size_t l = 1; l < lineas.size(); ++l) {
    const std::string_view linea = lineas[l].second;
    const std::string id(linea.substr(0, linea.find(',')));
    if (!IdSeguro(id))
      throw Error(mensajes::VariantesMal(Ruta(carpeta, "variantes.csv"), lineas[l].first));
    notas += id + ',';
    try {
      const std::string suya = Ruta(carpeta, id);
      std::optional<TipoProblema> tipo;
      for (const TipoProblema t : TodosLosTipos()) {
        if (!tipo && Existe(ProblemaDeAlumno(suya, t))) tipo = t;
      }
      if (!tipo) throw Error(mensajes::SinProblemaAlumno(suya));
      PaginaProblema pagina(*tipo);
      ficheros.LeerProblema(ProblemaDeAlumno(suya, *tipo), pagina);
      if (!ResolverPagina(pagina)) throw ErrorKavro(pagina.Rechazado.Aviso);
      Correccion correccion(pagina.tablero);
      const std::string respuestas = Ruta(carpetaRespuestas, id + ".csv");
      if (!Existe(respuestas)) {
        const Calificacion vacia = Calificar(correccion, ColumnasRespuestas(), arrastre);
        notas += "falta,0," + std::to_string(vacia.total) + "\r\n";
        continue;
      }
      const RespuestasLeidas leidas =
          LeerRespuestasCsv(LeerFicheroProblema(respuestas), correccion);
      const Calificacion c = Calificar(correccion, leidas.columnas, arrastre);
      notas += NotaSobreDiez(c.aciertos, c.total) + ',' + std::to_string(c.aciertos) + ',' +
               std::to_string(c.total) + "\r\n";
    } catch (const ErrorKavro& e) {
      errores.push_back(id + ": " + e.Principal().Texto());
      notas += CampoCsv("error: " + e.Principal().Texto()) + ",,\r\n";
    }
  }
  return notas;
}

}  // namespace kavro
