#include "documents/ficheros.h"

#include <optional>

#include "documents/codificacion.h"
#include "documents/disco.h"
#include "documents/exportar.h"
#include "documents/impresion.h"
#include "documents/utf.h"
#include "engine/campos.h"
#include "engine/entero.h"
#include "engine/errores.h"

namespace kavro {
namespace {

// A file may hold 0 to 100 rows, the range the size dialog allows (a count of
// 0 gives a page without data rows).
constexpr int kMaximoFilas = 100;

// The lines of a loading or stagecoach file: a line ends at LF, CR is never
// part of a line (before LF it belongs to the line end, elsewhere it is
// dropped), byte 26 ends the file, and a line asked for after the end of the
// file reads as empty. A byte-order mark is not recognised.
class LineasTexto {
 public:
  explicit LineasTexto(std::string_view bytes) : resto_(bytes.substr(0, bytes.find('\x1A'))) {}

  std::string Siguiente() {
    const size_t lf = resto_.find('\n');
    const std::string_view linea = resto_.substr(0, lf);
    resto_ = lf == std::string_view::npos ? std::string_view{} : resto_.substr(lf + 1);
    std::string sinCR;
    sinCR.reserve(linea.size());
    for (char c : linea) {
      if (c != '\r') sinCR.push_back(c);
    }
    return DecodificarWindows1252(sinCR);
  }

 private:
  std::string_view resto_;
};

// The lines of a file read by its byte-order mark, loaded whole: decoded as
// UTF-8, UTF-16 LE or UTF-16 BE by the mark (tried in that order) or else as
// Windows-1252, and split at CR LF, LF and CR. A line end at the very end
// adds no line; an empty file has no line at all and is refused. A line asked
// for after the end of the file reads as empty.
class LineasConMarca {
 public:
  explicit LineasConMarca(std::string_view bytes) {
    std::string texto;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
      texto = utf::DesdeUtf8(bytes.substr(3));
    } else if (bytes.starts_with("\xFF\xFE")) {
      texto = utf::DesdeUtf16(bytes.substr(2), false);
    } else if (bytes.starts_with("\xFE\xFF")) {
      texto = utf::DesdeUtf16(bytes.substr(2), true);
    } else {
      texto = DecodificarWindows1252(bytes);
    }
    size_t inicio = 0;
    for (size_t i = 0; i < texto.size(); ++i) {
      if (texto[i] != '\r' && texto[i] != '\n') continue;
      lineas_.emplace_back(texto, inicio, i - inicio);
      if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
      inicio = i + 1;
    }
    if (inicio < texto.size()) lineas_.emplace_back(texto, inicio);
    if (lineas_.empty()) throw ErrorKavro(mensajes::IndiceFueraDeRango(0));
  }

  std::string Siguiente() { return siguiente_ < lineas_.size() ? lineas_[siguiente_++] : ""; }

 private:
  std::vector<std::string> lineas_;
  size_t siguiente_ = 0;
};

int LeerCuenta(const std::string& linea) {
  const std::optional<int32_t> n = IntentarEntero(linea);
  if (!n) throw ErrorKavro(mensajes::NoEsEntero(linea));
  if (*n < 0 || *n > kMaximoFilas) throw ErrorKavro(mensajes::FilasFueraDeRango(linea));
  return *n;
}

void FijarCampos(PaginaProblema& pagina, int fila, std::string_view linea, int campos) {
  for (int c = 1; c <= campos; ++c) {
    const std::string_view campo = CampoVista(linea, c);
    if (const int64_t n = Caracteres(campo); n > kMaximoCaracteres) {
      throw ErrorKavro(mensajes::TextoDemasiadoLargo(fila, pagina.problema().Cabecera(c), n));
    }
    pagina.rejilla.FijarCelda(c, fila, campo);
  }
}

// A problem file: the maximum load on the first line (for a kind with
// one), the count of data rows, then a line per row with its cells separated
// by tabs. Lines beyond the count are ignored; a missing line reads as a row
// of empty cells, as a short line's missing fields do.
template <class Lineas>
void LeerLineas(PaginaProblema& pagina, Lineas lineas) {
  if (pagina.problema().ConCargaMaxima()) {
    const std::string carga = lineas.Siguiente();
    if (const int64_t n = Caracteres(carga); n > kMaximoCaracteres) {
      throw ErrorKavro(mensajes::CargaMaximaDemasiadoLarga(n));
    }
    FijarCargaMaxima(pagina, carga);
  }
  const int n = LeerCuenta(lineas.Siguiente());
  DimensionarPagina(pagina, n);
  const int campos = pagina.rejilla.NumColumnas() - 1;
  for (int i = 1; i <= n; ++i) FijarCampos(pagina, i, lineas.Siguiente(), campos);
}

}  // namespace

void LeerProblemaDeBytes(PaginaProblema& pagina, std::string_view contenido) {
  switch (Descripcion(pagina.tipo).lineas) {
    case LineasFichero::Windows1252:
      LeerLineas(pagina, LineasTexto(contenido));
      break;
    case LineasFichero::ConMarca:
      LeerLineas(pagina, LineasConMarca(contenido));
      break;
  }
}

std::string TextoProblema(const PaginaProblema& pagina) {
  std::string texto;
  if (pagina.problema().ConCargaMaxima()) texto.append(pagina.cargaMaxima).push_back('\n');
  const int n = pagina.NumDatos();
  texto.append(std::to_string(n)).push_back('\n');
  const int columnas = pagina.rejilla.NumColumnas() - 1;
  for (int i = 1; i <= n; ++i) {
    for (int c = 1; c <= columnas; ++c) {
      if (c > 1) texto.push_back('\t');
      texto.append(pagina.rejilla.Celda(c, i));
    }
    texto.push_back('\n');
  }
  return texto;
}

SelloFichero EscribirFicheroTexto(const std::string& fichero, std::string_view texto,
                                  bool esperarLector) {
  return GuardarFichero(
      fichero, [&](const Escritor& escribir) { CodificarFicheroTexto(texto, escribir); },
      esperarLector);
}

SelloFichero EscribirFicheroBytes(const std::string& fichero, std::string_view bytes,
                                  bool esperarLector) {
  return GuardarFichero(
      fichero,
      [&](const Escritor& escribir) {
        for (size_t i = 0; i < bytes.size(); i += kTrozo) escribir(bytes.substr(i, kTrozo));
      },
      esperarLector);
}

SelloFichero FicherosDisco::LeerProblema(const std::string& nombre, PaginaProblema& pagina) {
  SelloFichero sello;
  LeerProblemaDeBytes(pagina, LeerFicheroProblema(nombre, &sello));
  return sello;
}

SelloFichero FicherosDisco::EscribirProblema(const std::string& nombre,
                                             const PaginaProblema& pagina) {
  return EscribirFicheroTexto(nombre, TextoProblema(pagina), esperarLector_);
}

std::optional<SelloFichero> FicherosDisco::Sello(const std::string& nombre) {
  return SelloDe(nombre);
}

void FicherosDisco::EscribirSolucion(const std::string& nombre, const Informe& informe) {
  EscribirFicheroTexto(nombre, informe.Texto(), esperarLector_);
}

void FicherosDisco::Exportar(const std::string& nombre, Formato formato,
                             const PaginaProblema& pagina, const OpcionesExportacion& opciones) {
  if (formato == Formato::Texto) {
    EscribirSolucion(nombre, pagina.informe);
  } else if (formato == Formato::Xlsx) {
    EscribirFicheroBytes(nombre, ExportarXlsx(pagina, opciones, nombre), esperarLector_);
  } else {
    EscribirFicheroBytes(nombre, kavro::Exportar(formato, pagina, opciones), esperarLector_);
  }
}

void FicherosDisco::EscribirDibujo(const std::string& nombre, std::string_view bytes) {
  EscribirFicheroBytes(nombre, bytes, esperarLector_);
}

void FicherosDisco::EscribirRespuestas(const std::string& nombre, std::string_view csv) {
  EscribirFicheroBytes(nombre, csv, esperarLector_);
}

std::string FicherosDisco::LeerRespuestas(const std::string& nombre) {
  return LeerFicheroRegular(nombre, mensajes::kMaximoBytesRespuestas, false, [&](int64_t bytes) {
    return ErrorKavro(mensajes::RespuestasDemasiadoGrandes(nombre, bytes));
  });
}

void FicherosDisco::ImprimirInforme(const Informe& informe, PaginaImpresora& pagina) {
  ImprimirTexto(pagina, informe.Texto());
}

std::string FicherosDisco::DocumentoTablas(const PaginaProblema& pagina,
                                           const OpcionesExportacion& opciones) {
  return ExportarHtml(pagina, opciones);
}

}  // namespace kavro
