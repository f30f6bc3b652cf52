#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "documents/exportar.h"
#include "engine/errores.h"
#include "engine/idioma.h"
#include "engine/modelo.h"
#include "engine/problema.h"
#include "engine/tabla_etapa.h"
#include "exportar_comun.h"
#include "exportar_modelo.h"

namespace kavro {

using exportar_comun::Numero;
using exportar_comun::Texto;

namespace {

// A stage sheet: its title, the decisions over their groups, the columns'
// labels, then one row per state.
constexpr int kFilasCabecera = 3;
// What one sheet holds.
constexpr int64_t kFilasHoja = 1048576;
constexpr int64_t kColumnasHoja = 16384;
// What one function of a formula takes, and the length of a formula; a row
// with more feasible totals finds its optimum over the row's range instead.
constexpr size_t kArgumentosFuncion = 255;
constexpr size_t kLongitudFormula = 8192;

constexpr TextoBilingue kModelo{"Modelo", "Model"};
constexpr TextoBilingue kDatos{"Datos", "Data"};
constexpr TextoBilingue kEtapa{"Etapa ", "Stage "};
constexpr TextoBilingue kPoliticas{"Políticas", "Policies"};
constexpr TextoBilingue kPolitica{"Política ", "Policy "};
constexpr TextoBilingue kFichero{"Fichero", "File"};
constexpr TextoBilingue kObjetivo{"Objetivo", "Objective"};
constexpr TextoBilingue kMaximizar{"maximizar", "maximise"};
constexpr TextoBilingue kMinimizar{"minimizar", "minimise"};
constexpr TextoBilingue kCargaMaxima{"Carga máxima", "Maximum load"};
constexpr TextoBilingue kOptimo{"Óptimo", "Optimum"};
constexpr TextoBilingue kColumnas{"Datos", "Data"};
constexpr TextoBilingue kLeyenda{"Leyenda", "Legend"};
constexpr TextoBilingue kRespuesta{"Respuesta", "Answer"};

// "A", ..., "Z", "AA", ...: the letters of column c, from 0.
void Letras(std::string& s, int c) {
  char letras[4];
  int n = 0;
  for (int k = c + 1; k > 0; k = (k - 1) / 26) letras[n++] = static_cast<char>('A' + (k - 1) % 26);
  while (n > 0) s += letras[--n];
}

// "E5": the cell at row r and column c, both from 0.
void Referencia(std::string& s, int r, int c) {
  Letras(s, c);
  Numero(s, r + 1);
}

std::string NombreEtapa(int n, Idioma idioma) { return std::string(kEtapa.En(idioma)) + Texto(n); }

// "e(3)": a column's label as the sheets write it.
std::string TextoRotulo(const Rotulo& r) {
  return std::string(r.letra) + "(" + Texto(r.etapa) + ")";
}

// Where the temporary files go: $TMPDIR, else /tmp.
std::string CarpetaTemporal() {
  const char* carpeta = std::getenv("TMPDIR");
  return carpeta && *carpeta ? carpeta : "/tmp";
}

// A libxlsxwriter failure as the program's error.
void Comprobar(lxw_error error) {
  if (error != LXW_NO_ERROR) throw ErrorKavro(mensajes::Otro(lxw_strerror(error)));
}

// The private file libxlsxwriter writes the workbook to, removed when done.
class FicheroTemporal {
 public:
  FicheroTemporal() {
    nombre_ = CarpetaTemporal() + "/kavro-xlsx-XXXXXX";
    fd_ = ::mkstemp(nombre_.data());
    if (fd_ < 0) throw ErrorKavro(mensajes::NoSePuedeCrear(nombre_, errno));
  }
  FicheroTemporal(const FicheroTemporal&) = delete;
  FicheroTemporal& operator=(const FicheroTemporal&) = delete;
  ~FicheroTemporal() {
    ::close(fd_);
    ::unlink(nombre_.c_str());
  }

  const std::string& Nombre() const { return nombre_; }

  // What the file holds, read through the descriptor that created it.
  std::string Leer() const {
    std::string bytes;
    if (::lseek(fd_, 0, SEEK_SET) < 0) throw ErrorKavro(mensajes::NoSePuedeAbrir(nombre_, errno));
    char bloque[65536];
    for (;;) {
      const ssize_t leidos = ::read(fd_, bloque, sizeof bloque);
      if (leidos < 0) {
        if (errno == EINTR) continue;
        throw ErrorKavro(mensajes::NoSePuedeAbrir(nombre_, errno));
      }
      if (leidos == 0) break;
      bytes.append(bloque, static_cast<size_t>(leidos));
    }
    return bytes;
  }

 private:
  std::string nombre_;
  int fd_ = -1;
};

struct LiberarLibro {
  void operator()(lxw_workbook* libro) const { lxw_workbook_free(libro); }
};

struct Formatos {
  lxw_format* titulo;
  lxw_format* cabecera;
  lxw_format* optimo;      // a total that reaches its row's optimum
  lxw_format* indefinido;  // "-"
};

class Libro {
 public:
  Libro(const PaginaProblema& pagina, const OpcionesExportacion& opciones, const char* fichero)
      : p_(pagina), idioma_(opciones.idioma) {
    lxw_workbook_options opcionesLibro{};
    opcionesLibro.tmpdir = carpetaTemporal_.data();
    // Every sheet is written row after row, so each row goes to a temporary
    // file as soon as it is done instead of staying in memory: a
    // 200,000-cell solve then takes 20 MB rather than 100.
    opcionesLibro.constant_memory = LXW_TRUE;
    libro_.reset(workbook_new_opt(fichero, &opcionesLibro));
    if (!libro_) throw ErrorKavro(mensajes::Otro(lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED)));
    f_.titulo = workbook_add_format(libro_.get());
    format_set_bold(f_.titulo);
    format_set_font_size(f_.titulo, 13);
    f_.cabecera = workbook_add_format(libro_.get());
    format_set_bold(f_.cabecera);
    format_set_align(f_.cabecera, LXW_ALIGN_CENTER);
    f_.optimo = workbook_add_format(libro_.get());
    format_set_bold(f_.optimo);
    format_set_pattern(f_.optimo, LXW_PATTERN_SOLID);
    format_set_bg_color(f_.optimo, 0xCDEBCD);
    f_.indefinido = workbook_add_format(libro_.get());
    format_set_font_color(f_.indefinido, 0x808080);
    format_set_align(f_.indefinido, LXW_ALIGN_RIGHT);
  }

  void Escribir() {
    Modelo();
    Datos();
    for (int n = p_.tablero.NumEtapas(); n >= 1; --n) Etapa(TablaEtapa(p_.tablero, n));
    Politicas();
    lxw_workbook* libro = libro_.release();
    Comprobar(workbook_close(libro));  // frees the workbook whatever it answers
  }

 private:
  lxw_worksheet* Hoja(const std::string& nombre) {
    lxw_worksheet* hoja = workbook_add_worksheet(libro_.get(), nombre.c_str());
    if (!hoja) throw ErrorKavro(mensajes::Otro(lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED)));
    return hoja;
  }

  static void Cadena(lxw_worksheet* h, int r, int c, std::string_view texto, lxw_format* f) {
    const std::string copia(texto);
    Comprobar(worksheet_write_string(h, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                     copia.c_str(), f));
  }
  static void Valor(lxw_worksheet* h, int r, int c, int64_t v, lxw_format* f = nullptr) {
    Comprobar(worksheet_write_number(h, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                     static_cast<double>(v), f));
  }
  static void Formula(lxw_worksheet* h, int r, int c, const std::string& formula, int64_t v,
                      lxw_format* f = nullptr) {
    Comprobar(worksheet_write_formula_num(h, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                          formula.c_str(), f, static_cast<double>(v)));
  }
  void SinValor(lxw_worksheet* h, int r, int c) { Cadena(h, r, c, kSinValor, f_.indefinido); }

  void Modelo() {
    lxw_worksheet* h = Hoja(std::string(kModelo.En(idioma_)));
    const std::string& fichero = p_.NombreFichero;
    const size_t barra = fichero.rfind('/');
    const TextoModelo modelo = p_.problema().Modelo(idioma_, &p_.tablero);
    Cadena(h, 0, 0, modelo.Titulo, f_.titulo);
    Cadena(h, 1, 0, kFichero.En(idioma_), f_.cabecera);
    Cadena(h, 1, 1, barra == std::string::npos ? fichero : fichero.substr(barra + 1), nullptr);
    Cadena(h, 2, 0, kObjetivo.En(idioma_), f_.cabecera);
    Cadena(h, 2, 1,
           (p_.problema().Objetivo() == Sentido::Maximizar ? kMaximizar : kMinimizar).En(idioma_),
           nullptr);
    Cadena(h, 2, 2, modelo.Objetivo, nullptr);
    // What was solved, in words and formulas, then the data's meanings and
    // the legend of the stage sheets.
    int r = 4;
    const auto linea = [&](ParteModelo parte, const std::string& texto) {
      if (texto.empty()) return;
      Cadena(h, r, 0, NombreParte(parte, idioma_), f_.cabecera);
      Cadena(h, r++, 1, texto, nullptr);
    };
    linea(ParteModelo::Etapas, modelo.Etapas);
    linea(ParteModelo::Estados, modelo.Estados);
    linea(ParteModelo::Decisiones, modelo.Decisiones);
    linea(ParteModelo::Contribucion, modelo.Contribucion.texto);
    linea(ParteModelo::Transicion, modelo.Transicion.texto);
    linea(ParteModelo::Recurrencia, modelo.Recurrencia.texto);
    linea(ParteModelo::Frontera, modelo.Frontera.texto);
    for (const std::string& etapa : modelo.PorEtapa) linea(ParteModelo::PorEtapa, etapa);
    ++r;
    Cadena(h, r++, 0, kColumnas.En(idioma_), f_.titulo);
    for (const ColumnaModelo& c : modelo.Columnas) {
      Cadena(h, r, 0, c.nombre, f_.cabecera);
      Cadena(h, r++, 1, c.significado, nullptr);
    }
    if (!modelo.CargaMaxima.empty()) {
      Cadena(h, r, 0, kCargaMaxima.En(idioma_), f_.cabecera);
      Cadena(h, r++, 1, modelo.CargaMaxima, nullptr);
    }
    ++r;
    Cadena(h, r++, 0, kLeyenda.En(idioma_), f_.titulo);
    for (const EntradaLeyenda& e : Leyenda(idioma_)) {
      Cadena(h, r, 0, e.simbolo, f_.cabecera);
      Cadena(h, r++, 1, e.significado, nullptr);
    }
    worksheet_set_column(h, 0, 0, 18, nullptr);
    worksheet_set_column(h, 1, 1, 16, nullptr);
  }

  void Datos() {
    lxw_worksheet* h = Hoja(std::string(kDatos.En(idioma_)));
    const MatrizDatos& datos = p_.tablero.DatosProblema;
    int r = 0;
    if (p_.problema().ConCargaMaxima()) {
      Cadena(h, r, 0, kCargaMaxima.En(idioma_), f_.cabecera);
      Valor(h, r, 1, p_.tablero.CargaMaxima);
      r += 2;
    }
    for (int c = 0; c <= datos.Columnas(); ++c)
      Cadena(h, r, c, p_.problema().Cabecera(c), f_.cabecera);
    for (int f = 1; f <= datos.Filas(); ++f) {
      Valor(h, r + f, 0, f, f_.cabecera);
      for (int c = 1; c <= datos.Columnas(); ++c) {
        // A value the data table leaves blank (a missing arc) stays blank.
        if (!p_.problema().TextoDato(datos(f, c)).empty()) Valor(h, r + f, c, datos(f, c));
      }
    }
  }

  // Stage n's sheet. Each total is the formula c + f*(n+1), the second term
  // taken from the next stage's sheet (0 at the last stage), and each optimum
  // the formula MAX or MIN of the row's feasible totals; both carry their
  // value, so a reader that does not recompute shows the numbers.
  void Etapa(const TablaEtapa& tabla) {
    const int n = tabla.Etapa();
    lxw_worksheet* h = Hoja(NombreEtapa(n, idioma_));
    Cadena(h, 0, 0, NombreEtapa(n, idioma_), f_.titulo);
    Cadena(h, 1, 0, TextoRotulo(tabla.RotuloDecision()), f_.cabecera);
    for (int d = 1; d <= tabla.NumDecisiones(); ++d) {
      const TablaEtapa::Tramo g = tabla.Grupo(d);
      Comprobar(worksheet_merge_range(h, 1, static_cast<lxw_col_t>(g.primera), 1,
                                      static_cast<lxw_col_t>(g.primera + g.ancho - 1), "",
                                      f_.cabecera));
      Valor(h, 1, g.primera, tabla.Decision(d), f_.cabecera);
    }
    for (int c = 0; c < tabla.NumColumnas(); ++c) {
      Cadena(h, 2, c, TextoRotulo(tabla.RotuloColumna(c)), f_.cabecera);
    }
    worksheet_freeze_panes(h, kFilasCabecera, 1);

    const Tablero& t = p_.tablero;
    const bool ultima = n == t.NumEtapas();
    // Where the next stage's sheet holds f*(n+1): "'Etapa 3'!", its column
    // and the row of its first state.
    std::string hojaSiguiente;
    int columnaSiguiente = 0;
    int primeraSiguiente = 0;
    if (!ultima) {
      hojaSiguiente = "'" + NombreEtapa(n + 1, idioma_) + "'!";
      columnaSiguiente = TablaEtapa(t, n + 1).ColumnaOptimo();
      primeraSiguiente = TablaEtapa::PrimeraFila(t, n + 1);
    }
    const char* funcion = p_.problema().Objetivo() == Sentido::Maximizar ? "MAX(" : "MIN(";
    const int columnaOptimo = tabla.ColumnaOptimo();

    std::string siguiente;
    std::string formula;
    std::string optimo;
    std::string decisiones;
    for (int f = 0; f < tabla.NumFilas(); ++f) {
      const int r = kFilasCabecera + f;
      const TablaEtapa::LectorFila fila = tabla.Leer(f);
      Valor(h, r, 0, tabla.Estado(f));
      optimo = funcion;
      size_t totales = 0;
      for (int d = 1; d <= tabla.NumDecisiones(); ++d) {
        const TablaEtapa::GrupoCeldas grupo = fila.Grupo(d);
        const int c0 = tabla.Grupo(d).primera;
        for (int k = 0; k < kColumnasGrupo; ++k) {
          if (!grupo.Definida(k)) SinValor(h, r, c0 + k);
        }
        if (grupo.Tipo() == CeldaTabla::Tipo::Infactible) continue;
        Valor(h, r, c0, grupo.Valor(0));
        // A dead end: its contribution, and "-" for f* and f.
        if (grupo.Tipo() == CeldaTabla::Tipo::SinPlan) {
          Valor(h, r, c0 + 2, grupo.Valor(2));
          continue;
        }
        siguiente.clear();
        if (ultima) {
          siguiente += '0';
          Valor(h, r, c0 + 1, 0);
        } else {
          siguiente = hojaSiguiente;
          Referencia(siguiente,
                     kFilasCabecera + t.FilaEstado(n + 1, grupo.Valor(0)) - primeraSiguiente,
                     columnaSiguiente);
          Formula(h, r, c0 + 1, "=" + siguiente, grupo.Valor(1));
        }
        Valor(h, r, c0 + 2, grupo.Valor(2));
        formula = "=";
        Referencia(formula, r, c0 + 2);
        formula += '+';
        formula += siguiente;
        Formula(h, r, c0 + 3, formula, grupo.Valor(3), grupo.Optima() ? f_.optimo : nullptr);
        if (totales++ > 0) optimo += ',';
        Referencia(optimo, r, c0 + 3);
      }
      const std::optional<int64_t> valor = tabla.Optimo(f);
      if (!valor) {
        SinValor(h, r, columnaOptimo);
        SinValor(h, r, columnaOptimo + 1);
        continue;
      }
      optimo += ')';
      if (totales <= kArgumentosFuncion && optimo.size() < kLongitudFormula) {
        Formula(h, r, columnaOptimo, "=" + optimo, *valor);
      } else {
        // The totals are every fourth column from the first group's: an array
        // formula over the row picks them, and MAX and MIN skip the "-" texts.
        std::string rango;
        Referencia(rango, r, tabla.Grupo(1).primera);
        rango += ':';
        Referencia(rango, r, columnaOptimo - 1);
        const std::string matriz =
            std::string("{=") + funcion + "IF(MOD(COLUMN(" + rango + "),4)=1," + rango + "))}";
        Comprobar(worksheet_write_array_formula_num(
            h, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(columnaOptimo),
            static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(columnaOptimo), matriz.c_str(),
            nullptr, static_cast<double>(*valor)));
      }
      const std::span<const uint32_t> optimas = fila.ColumnasOptimas();
      if (optimas.size() == 1) {
        Valor(h, r, columnaOptimo + 1, tabla.Decision(static_cast<int>(optimas[0])));
      } else {
        decisiones.clear();
        for (const uint32_t c : optimas) {
          if (!decisiones.empty()) decisiones += ' ';
          Numero(decisiones, tabla.Decision(static_cast<int>(c)));
        }
        Cadena(h, r, columnaOptimo + 1, decisiones, nullptr);
      }
    }
  }

  void Politicas() {
    lxw_worksheet* h = Hoja(std::string(kPoliticas.En(idioma_)));
    const TablasSolucion tablas(p_.tablero, &p_.politicas);
    Cadena(h, 0, 0, kOptimo.En(idioma_), f_.titulo);
    Cadena(h, 1, 0, "f*(1)", f_.cabecera);
    if (const std::optional<int64_t> optimo = tablas.Optimo()) {
      Valor(h, 1, 1, *optimo, f_.optimo);
    } else {
      SinValor(h, 1, 1);
    }
    int r = 2;
    if (!p_.Explicacion.Vacio()) Cadena(h, r++, 0, p_.Explicacion.Texto(idioma_), nullptr);
    if (tablas.NumPoliticas() == 0) return;
    ++r;
    const int etapas = p_.politicas.NumEtapas();
    for (int n = 1; n <= etapas; ++n) Cadena(h, r, n, "x*(" + Texto(n) + ")", f_.cabecera);
    for (size_t i = 0; i < tablas.NumPoliticas(); ++i) {
      ++r;
      Cadena(h, r, 0, std::string(kPolitica.En(idioma_)) + Texto(static_cast<int64_t>(i) + 1),
             f_.cabecera);
      for (int n = 1; n <= etapas; ++n) Valor(h, r, n, tablas.DecisionPolitica(i, n));
    }
    if (tablas.Truncado()) Cadena(h, ++r, 0, tablas.LineaOmitidas(idioma_), nullptr);
    // After a blank row, the answer of the first policies in the problem's
    // terms: each its title, its summary, its table and its total.
    r += 2;
    Cadena(h, r++, 0, kRespuesta.En(idioma_), f_.titulo);
    const size_t escritas = std::min(tablas.NumPoliticas(), kPoliticasRespuesta);
    for (size_t i = 0; i < escritas; ++i) {
      const TablaRespuesta respuesta = RespuestaPolitica(p_.tablero, p_.politicas, i, idioma_);
      if (respuesta.Cabeceras.empty()) break;
      Cadena(h, ++r, 0, respuesta.Titulo, f_.cabecera);
      if (!respuesta.Resumen.empty()) Cadena(h, r, 1, respuesta.Resumen, nullptr);
      const auto fila = [&](const std::vector<std::string>& textos, lxw_format* formato) {
        ++r;
        for (size_t c = 0; c < textos.size(); ++c) {
          Cadena(h, r, static_cast<int>(c) + 1, textos[c], formato);
        }
      };
      fila(respuesta.Cabeceras, f_.cabecera);
      for (const std::vector<std::string>& textos : respuesta.Filas) fila(textos, nullptr);
      if (!respuesta.Total.empty()) fila(respuesta.Total, f_.cabecera);
      ++r;
    }
    worksheet_set_column(h, 0, 0, 14, nullptr);
  }

  const PaginaProblema& p_;
  Idioma idioma_;
  std::string carpetaTemporal_ = CarpetaTemporal();
  std::unique_ptr<lxw_workbook, LiberarLibro> libro_;
  Formatos f_{};
};

// Refuses a stage that does not fit in one sheet, before anything is written.
void ComprobarTamano(const Tablero& t) {
  for (int n = t.NumEtapas(); n >= 1; --n) {
    const TablaEtapa tabla(t, n);
    const int64_t filas = tabla.NumFilas();
    if (filas > kFilasHoja - kFilasCabecera) {
      throw ErrorKavro(mensajes::EtapaConDemasiadasFilas(n, filas, kFilasHoja - kFilasCabecera));
    }
    const int64_t columnas = tabla.NumColumnas();
    if (columnas > kColumnasHoja) {
      throw ErrorKavro(mensajes::EtapaConDemasiadasColumnas(n, columnas, kColumnasHoja));
    }
  }
}

}  // namespace

std::string ExportarXlsx(const PaginaProblema& pagina, const OpcionesExportacion& opciones) {
  ComprobarTamano(pagina.tablero);
  const FicheroTemporal fichero;
  Libro libro(pagina, opciones, fichero.Nombre().c_str());
  libro.Escribir();
  return fichero.Leer();
}

}  // namespace kavro
