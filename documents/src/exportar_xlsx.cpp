#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "documents/exportar.h"
#include "engine/errores.h"
#include "engine/idioma.h"
#include "engine/modelo.h"
#include "engine/problema.h"
#include "engine/tabla_etapa.h"
#include "exportar_comun.h"
#include "exportar_modelo.h"
#include "xlsx_biblioteca.h"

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
// with more feasible totals finds its optimum over the row's range, and its
// optimal decisions in parts beside it.
constexpr size_t kArgumentosFuncion = 255;
constexpr size_t kLongitudFormula = 8192;
// The decisions one part of x* looks at: TEXTJOIN takes 252 texts, and 200
// terms of "IF(ABC123=$XYZ123,12345,"")" stay within a formula's length.
constexpr size_t kDecisionesPorParte = 200;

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

// "E5": the cell at row r and column c, both from 0; "$E$5" fixed.
void Referencia(std::string& s, int r, int c) {
  Letras(s, c);
  Numero(s, r + 1);
}
std::string Fija(int r, int c) {
  std::string s = "$";
  Letras(s, c);
  s += '$';
  Numero(s, r + 1);
  return s;
}

std::string NombreEtapa(int n, Idioma idioma) { return std::string(kEtapa.En(idioma)) + Texto(n); }
std::string Hoja(std::string_view nombre) { return "'" + std::string(nombre) + "'!"; }

// "e(3)": a column's label as the sheets write it.
std::string TextoRotulo(const Rotulo& r) {
  return std::string(r.letra) + "(" + Texto(r.etapa) + ")";
}

// A whole number written as the answers' tables write it ("12", "-3"), or
// nothing.
std::optional<int64_t> Entero(std::string_view texto) {
  int64_t v = 0;
  const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  if (texto.empty() || r.ec != std::errc() || r.ptr != texto.data() + texto.size()) return {};
  return v;
}

// A kind's formula of an entry (Problema::FormulasHoja) with the stage's
// data put in: the pieces between the cells that change from entry to entry.
class Plantilla {
 public:
  enum class Pieza : uint8_t { Texto, Estado, Decision, Siguiente };

  // Empty when the kind gives no formula.
  Plantilla(std::string_view formula, const std::string& hojaDatos, int filaDatos,
            const std::string& rangoDatos) {
    for (size_t i = 0; i < formula.size();) {
      const size_t abre = formula.find('{', i);
      if (abre == std::string_view::npos) {
        Anadir(formula.substr(i));
        break;
      }
      Anadir(formula.substr(i, abre - i));
      const size_t cierra = formula.find('}', abre);
      const std::string_view nombre = formula.substr(abre + 1, cierra - abre - 1);
      if (nombre == "e") {
        piezas_.push_back({Pieza::Estado, {}});
      } else if (nombre == "x") {
        piezas_.push_back({Pieza::Decision, {}});
      } else if (nombre == "e1") {
        piezas_.push_back({Pieza::Siguiente, {}});
      } else if (nombre == "datos") {
        Anadir(rangoDatos);
      } else if (nombre.starts_with("d:")) {
        int columna = 0;
        std::from_chars(nombre.data() + 2, nombre.data() + nombre.size(), columna);
        Anadir(hojaDatos + Fija(filaDatos, columna));
      }
      i = cierra + 1;
    }
  }

  bool Vacia() const { return piezas_.empty(); }

  // The formula of one entry, after "=".
  void Escribir(std::string& s, std::string_view estado, std::string_view decision,
                std::string_view siguiente) const {
    for (const auto& [pieza, texto] : piezas_) {
      switch (pieza) {
        case Pieza::Texto:
          s += texto;
          break;
        case Pieza::Estado:
          s += estado;
          break;
        case Pieza::Decision:
          s += decision;
          break;
        case Pieza::Siguiente:
          s += siguiente;
          break;
      }
    }
  }

 private:
  void Anadir(std::string_view texto) {
    if (texto.empty()) return;
    if (!piezas_.empty() && piezas_.back().first == Pieza::Texto) {
      piezas_.back().second += texto;
    } else {
      piezas_.push_back({Pieza::Texto, std::string(texto)});
    }
  }
  std::vector<std::pair<Pieza, std::string>> piezas_;
};

struct Formatos {
  lxw_format* titulo;
  lxw_format* cabecera;
  lxw_format* optimo;      // a total that reaches its row's optimum
  lxw_format* indefinido;  // "-"
  lxw_format* decisiones;  // x*, text set to the right as the numbers are
  lxw_format* auxiliar;    // a part of a wide row's optimal decisions
};

// Where the next stage's sheet holds each state's optimum, for a decision's
// f*(n+1): a row of its own per state. When its states run consecutive from
// the first row (loading, production), the row is the state itself,
// INDEX(column, e − first + 1); else it is looked up, INDEX(column,
// MATCH(e, states, 0)).
struct Siguiente {
  std::string columna;  // 'Etapa 3'!$F$4:$F$104
  std::string estados;  // 'Etapa 3'!$A$4:$A$104
  bool consecutivos = false;
  int64_t primero = 0;

  void Escribir(std::string& s, std::string_view estado) const {
    s += "INDEX(";
    s += columna;
    s += ',';
    if (consecutivos) {
      s += estado;
      if (primero != 1) {
        s += primero > 1 ? '-' : '+';
        Numero(s, primero > 1 ? primero - 1 : 1 - primero);
      }
    } else {
      s += "MATCH(";
      s += estado;
      s += ',';
      s += estados;
      s += ",0)";
    }
    s += ')';
  }
};

class Libro {
 public:
  Libro(const PaginaProblema& pagina, const OpcionesExportacion& opciones)
      : x_(Xlsx()), p_(pagina), idioma_(opciones.idioma) {
    lxw_workbook_options opcionesLibro{};
    // Every sheet is written row after row, so each row goes to a working
    // file as soon as it is done instead of staying in memory: a
    // 200,000-cell solve then takes 20 MB rather than 100.
    opcionesLibro.constant_memory = LXW_TRUE;
    libro_ = x_.workbook_new_opt("kavro.xlsx", &opcionesLibro);
    if (!libro_) Fallar(LXW_ERROR_MEMORY_MALLOC_FAILED);
    f_.titulo = x_.workbook_add_format(libro_);
    x_.format_set_bold(f_.titulo);
    x_.format_set_font_size(f_.titulo, 13);
    f_.cabecera = x_.workbook_add_format(libro_);
    x_.format_set_bold(f_.cabecera);
    x_.format_set_align(f_.cabecera, LXW_ALIGN_CENTER);
    f_.optimo = x_.workbook_add_format(libro_);
    x_.format_set_bold(f_.optimo);
    x_.format_set_pattern(f_.optimo, LXW_PATTERN_SOLID);
    x_.format_set_bg_color(f_.optimo, 0xCDEBCD);
    f_.indefinido = x_.workbook_add_format(libro_);
    x_.format_set_font_color(f_.indefinido, 0x808080);
    x_.format_set_align(f_.indefinido, LXW_ALIGN_RIGHT);
    f_.decisiones = x_.workbook_add_format(libro_);
    x_.format_set_align(f_.decisiones, LXW_ALIGN_RIGHT);
    f_.auxiliar = x_.workbook_add_format(libro_);
    x_.format_set_font_color(f_.auxiliar, 0x808080);
    x_.format_set_align(f_.auxiliar, LXW_ALIGN_RIGHT);
  }
  Libro(const Libro&) = delete;
  Libro& operator=(const Libro&) = delete;
  ~Libro() {
    if (libro_) x_.lxw_workbook_free(libro_);
  }

  // Every sheet, then the archive; the library's answer.
  lxw_error Escribir() {
    Modelo();
    Datos();
    for (int n = p_.tablero.NumEtapas(); n >= 1; --n) Etapa(TablaEtapa(p_.tablero, n));
    Politicas();
    return x_.workbook_close(std::exchange(libro_, nullptr));  // frees it whatever it answers
  }

 private:
  [[noreturn]] void Fallar(lxw_error error) const {
    throw ErrorKavro(mensajes::Otro(x_.lxw_strerror(error)));
  }
  void Comprobar(lxw_error error) const {
    if (error != LXW_NO_ERROR) Fallar(error);
  }

  lxw_worksheet* NuevaHoja(const std::string& nombre) {
    lxw_worksheet* hoja = x_.workbook_add_worksheet(libro_, nombre.c_str());
    if (!hoja) Fallar(LXW_ERROR_MEMORY_MALLOC_FAILED);
    return hoja;
  }

  void Cadena(lxw_worksheet* h, int r, int c, std::string_view texto, lxw_format* f) {
    const std::string copia(texto);
    Comprobar(x_.worksheet_write_string(h, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                        copia.c_str(), f));
  }
  void Valor(lxw_worksheet* h, int r, int c, int64_t v, lxw_format* f = nullptr) {
    Comprobar(x_.worksheet_write_number(h, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                        static_cast<double>(v), f));
  }
  // A text cell holding a whole number is written as the number.
  void Dato(lxw_worksheet* h, int r, int c, std::string_view texto, lxw_format* f) {
    if (const std::optional<int64_t> v = Entero(texto)) {
      Valor(h, r, c, *v, f);
    } else {
      Cadena(h, r, c, texto, f);
    }
  }
  // `formula` after its "=", with the value it gives.
  void Formula(lxw_worksheet* h, int r, int c, const std::string& formula, int64_t v,
               lxw_format* f = nullptr) {
    igual_.assign(1, '=');
    igual_ += formula;
    Comprobar(x_.worksheet_write_formula_num(h, static_cast<lxw_row_t>(r),
                                             static_cast<lxw_col_t>(c), igual_.c_str(), f,
                                             static_cast<double>(v)));
  }
  void FormulaTexto(lxw_worksheet* h, int r, int c, const std::string& formula,
                    const std::string& valor, lxw_format* f = nullptr) {
    igual_.assign(1, '=');
    igual_ += formula;
    Comprobar(x_.worksheet_write_formula_str(
        h, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), igual_.c_str(), f, valor.c_str()));
  }
  void SinValor(lxw_worksheet* h, int r, int c) { Cadena(h, r, c, kSinValor, f_.indefinido); }

  void Modelo() {
    lxw_worksheet* h = NuevaHoja(std::string(kModelo.En(idioma_)));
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
    // The stage sheets show the full layout's values and no network.
    Cadena(h, r++, 0, kLeyenda.En(idioma_), f_.titulo);
    for (const EntradaLeyenda& e : Leyenda(idioma_, {true, true, false})) {
      Cadena(h, r, 0, e.simbolo, f_.cabecera);
      Cadena(h, r++, 1, e.significado, nullptr);
    }
    Comprobar(x_.worksheet_set_column(h, 0, 0, 18, nullptr));
    Comprobar(x_.worksheet_set_column(h, 1, 1, 16, nullptr));
  }

  // The data as solved; the stage sheets' formulas read them.
  void Datos() {
    hojaDatos_ = Hoja(kDatos.En(idioma_));
    lxw_worksheet* h = NuevaHoja(std::string(kDatos.En(idioma_)));
    const MatrizDatos& datos = p_.tablero.DatosProblema;
    int r = 0;
    if (p_.problema().ConCargaMaxima()) {
      Cadena(h, r, 0, kCargaMaxima.En(idioma_), f_.cabecera);
      Valor(h, r, 1, p_.tablero.CargaMaxima);
      r += 2;
    }
    filaDatos_ = r;
    for (int c = 0; c <= datos.Columnas(); ++c) {
      Cadena(h, r, c, p_.problema().Cabecera(c), f_.cabecera);
    }
    for (int f = 1; f <= datos.Filas(); ++f) {
      Valor(h, r + f, 0, f, f_.cabecera);
      for (int c = 1; c <= datos.Columnas(); ++c) {
        // A value the data table leaves blank (a missing arc) stays blank.
        if (!p_.problema().TextoDato(datos(f, c)).empty()) Valor(h, r + f, c, datos(f, c));
      }
    }
    rangoDatos_ = hojaDatos_ + Fija(r + 1, 1) + ":" +
                  Fija(r + std::max(datos.Filas(), 1), std::max(datos.Columnas(), 1));
  }

  // Where stage n + 1's sheet holds its optima, for stage n's f*(n+1).
  Siguiente OptimosDe(int n) const {
    const TablaEtapa tabla(p_.tablero, n);
    const std::string hoja = Hoja(NombreEtapa(n, idioma_));
    const int ultima = kFilasCabecera + std::max(tabla.NumFilas(), 1) - 1;
    Siguiente s;
    s.columna = hoja + Fija(kFilasCabecera, tabla.ColumnaOptimo()) + ":" +
                Fija(ultima, tabla.ColumnaOptimo());
    s.estados = hoja + Fija(kFilasCabecera, 0) + ":" + Fija(ultima, 0);
    s.primero = tabla.NumFilas() > 0 ? tabla.Estado(0) : 0;
    s.consecutivos = true;
    for (int f = 1; f < tabla.NumFilas() && s.consecutivos; ++f) {
      s.consecutivos = tabla.Estado(f) == s.primero + f;
    }
    return s;
  }

  // Stage n's sheet, every entry a formula with its value: the state it
  // leads to and the contribution by the kind's formulas over the data
  // sheet, f*(n+1) read from the next stage's sheet at that state (0 after
  // the last stage), the total f(n) = c(n) + f*(n+1), the row's optimum MAX
  // or MIN of its feasible totals, and x* the decisions whose total reaches
  // it, "4 5".
  void Etapa(const TablaEtapa& tabla) {
    const int n = tabla.Etapa();
    lxw_worksheet* h = NuevaHoja(NombreEtapa(n, idioma_));
    Cadena(h, 0, 0, NombreEtapa(n, idioma_), f_.titulo);
    Cadena(h, 1, 0, TextoRotulo(tabla.RotuloDecision()), f_.cabecera);
    std::vector<std::string> decisiones(static_cast<size_t>(tabla.NumDecisiones()) + 1);
    for (int d = 1; d <= tabla.NumDecisiones(); ++d) {
      const TablaEtapa::Tramo g = tabla.Grupo(d);
      Comprobar(x_.worksheet_merge_range(h, 1, static_cast<lxw_col_t>(g.primera), 1,
                                         static_cast<lxw_col_t>(g.primera + g.ancho - 1), "",
                                         f_.cabecera));
      Valor(h, 1, g.primera, tabla.Decision(d), f_.cabecera);
      Letras(decisiones[static_cast<size_t>(d)], g.primera);
      decisiones[static_cast<size_t>(d)] += "$2";
    }
    for (int c = 0; c < tabla.NumColumnas(); ++c) {
      Cadena(h, 2, c, TextoRotulo(tabla.RotuloColumna(c)), f_.cabecera);
    }
    x_.worksheet_freeze_panes(h, kFilasCabecera, 1);

    const Tablero& t = p_.tablero;
    const bool ultima = n == t.NumEtapas();
    const Siguiente siguiente = ultima ? Siguiente{} : OptimosDe(n + 1);
    const Problema::FormulasEntrada formulas = p_.problema().FormulasHoja(n);
    const Plantilla estadoSiguiente(formulas.siguiente, hojaDatos_, filaDatos_ + n, rangoDatos_);
    const Plantilla contribucion(formulas.contribucion, hojaDatos_, filaDatos_ + n, rangoDatos_);
    const bool maximo = p_.problema().Objetivo() == Sentido::Maximizar;
    const char* funcion = maximo ? "MAX(" : "MIN(";
    const int columnaOptimo = tabla.ColumnaOptimo();

    std::string estado, celdaSiguiente, celdaFSiguiente, celdaC;
    std::vector<int> totales;  // the columns of the row's feasible totals
    for (int f = 0; f < tabla.NumFilas(); ++f) {
      const int r = kFilasCabecera + f;
      const TablaEtapa::LectorFila fila = tabla.Leer(f);
      Valor(h, r, 0, tabla.Estado(f));
      estado.assign(1, '$');
      Referencia(estado, r, 0);
      totales.clear();
      for (int d = 1; d <= tabla.NumDecisiones(); ++d) {
        const TablaEtapa::GrupoCeldas grupo = fila.Grupo(d);
        const int c0 = tabla.Grupo(d).primera;
        celdaSiguiente.clear();
        Referencia(celdaSiguiente, r, c0);
        celdaFSiguiente.clear();
        Referencia(celdaFSiguiente, r, c0 + 1);
        celdaC.clear();
        Referencia(celdaC, r, c0 + 2);
        const std::string& decision = decisiones[static_cast<size_t>(d)];
        // A dead end has e and its real c, and "-" for f* and f.
        for (int k = 0; k < kColumnasGrupo; ++k) {
          if (!grupo.Definida(k)) {
            SinValor(h, r, c0 + k);
            continue;
          }
          const int64_t v = grupo.Valor(k);
          formula_.clear();
          switch (k) {
            case 0:
              if (estadoSiguiente.Vacia()) break;
              estadoSiguiente.Escribir(formula_, estado, decision, celdaSiguiente);
              break;
            case 1:
              if (!ultima) siguiente.Escribir(formula_, celdaSiguiente);
              break;
            case 2:
              if (contribucion.Vacia()) break;
              contribucion.Escribir(formula_, estado, decision, celdaSiguiente);
              break;
            default:
              formula_ = celdaC + "+" + celdaFSiguiente;
              totales.push_back(c0 + k);
              break;
          }
          lxw_format* formato = k == 3 && grupo.Optima() ? f_.optimo : nullptr;
          if (formula_.empty()) {
            Valor(h, r, c0 + k, v, formato);
          } else {
            Formula(h, r, c0 + k, formula_, v, formato);
          }
        }
      }
      const std::optional<int64_t> valor = tabla.Optimo(f);
      if (!valor || totales.empty()) {
        SinValor(h, r, columnaOptimo);
        SinValor(h, r, columnaOptimo + 1);
        continue;
      }
      EscribirOptimo(h, r, tabla, totales, funcion, *valor);
      std::string optimas;
      tabla.DecisionesOptimas(f, optimas);
      EscribirDecisiones(h, r, tabla, totales, optimas);
    }
  }

  // The row's optimum: MAX or MIN of its feasible totals, or over its range
  // when they are more than a function takes (MAX and MIN skip the "-"
  // texts; the totals are every fourth column from the first group's).
  void EscribirOptimo(lxw_worksheet* h, int r, const TablaEtapa& tabla,
                      const std::vector<int>& totales, const char* funcion, int64_t valor) {
    std::string optimo = funcion;
    for (size_t i = 0; i < totales.size(); ++i) {
      if (i > 0) optimo += ',';
      Referencia(optimo, r, totales[i]);
    }
    optimo += ')';
    const int columna = tabla.ColumnaOptimo();
    if (totales.size() <= kArgumentosFuncion && optimo.size() < kLongitudFormula) {
      Formula(h, r, columna, optimo, valor);
      return;
    }
    std::string rango;
    Referencia(rango, r, tabla.Grupo(1).primera);
    rango += ':';
    Referencia(rango, r, columna - 1);
    const std::string matriz =
        std::string("{=") + funcion + "IF(MOD(COLUMN(" + rango + "),4)=1," + rango + "))}";
    Comprobar(x_.worksheet_write_array_formula_num(
        h, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(columna), static_cast<lxw_row_t>(r),
        static_cast<lxw_col_t>(columna), matriz.c_str(), nullptr, static_cast<double>(valor)));
  }

  // x*: the decisions whose total equals the row's optimum, joined by
  // spaces: TEXTJOIN of IF(total = optimum, decision, ""). A row with more
  // feasible decisions than one formula holds joins them in parts, each a
  // formula of its own to the right of x*, and x* joins the parts.
  void EscribirDecisiones(lxw_worksheet* h, int r, const TablaEtapa& tabla,
                          const std::vector<int>& totales, const std::string& optimas) {
    const int columna = tabla.ColumnaDecisiones();
    std::string optimo = "$";
    Referencia(optimo, r, tabla.ColumnaOptimo());
    std::vector<std::string> partes;
    for (size_t desde = 0; desde < totales.size(); desde += kDecisionesPorParte) {
      const size_t hasta = std::min(totales.size(), desde + kDecisionesPorParte);
      std::string s = "_xlfn.TEXTJOIN(\" \",TRUE";
      for (size_t i = desde; i < hasta; ++i) {
        const int c = totales[i];
        const int d = (c - tabla.Grupo(1).primera) / kColumnasGrupo + 1;
        s += ",IF(";
        Referencia(s, r, c);
        s += '=' + optimo + ',';
        Numero(s, tabla.Decision(d));
        s += ",\"\")";
      }
      s += ')';
      partes.push_back(std::move(s));
    }
    if (partes.size() == 1) {
      FormulaTexto(h, r, columna, partes.front(), optimas, f_.decisiones);
      return;
    }
    // Each part's own value: the optimal decisions among its totals.
    std::string todas = "_xlfn.TEXTJOIN(\" \",TRUE,";
    const std::span<const uint32_t> columnasOptimas = tabla.ColumnasOptimas(r - kFilasCabecera);
    for (size_t k = 0; k < partes.size(); ++k) {
      std::string valor;
      for (size_t i = k * kDecisionesPorParte;
           i < std::min(totales.size(), (k + 1) * kDecisionesPorParte); ++i) {
        const int d = (totales[i] - tabla.Grupo(1).primera) / kColumnasGrupo + 1;
        if (std::binary_search(columnasOptimas.begin(), columnasOptimas.end(),
                               static_cast<uint32_t>(d))) {
          if (!valor.empty()) valor += ' ';
          Numero(valor, tabla.Decision(d));
        }
      }
      const int c = columna + 1 + static_cast<int>(k);
      FormulaTexto(h, r, c, partes[k], valor, f_.auxiliar);
    }
    Referencia(todas, r, columna + 1);
    todas += ':';
    Referencia(todas, r, columna + static_cast<int>(partes.size()));
    todas += ')';
    FormulaTexto(h, r, columna, todas, optimas, f_.decisiones);
  }

  void Politicas() {
    lxw_worksheet* h = NuevaHoja(std::string(kPoliticas.En(idioma_)));
    const TablasSolucion tablas(p_.tablero, &p_.politicas);
    Cadena(h, 0, 0, kOptimo.En(idioma_), f_.titulo);
    Cadena(h, 1, 0, "f*(1)", f_.cabecera);
    // f*(1), read from stage 1's sheet: its one row is the initial state.
    if (const std::optional<int64_t> optimo = tablas.Optimo()) {
      const TablaEtapa primera(p_.tablero, 1);
      Formula(h, 1, 1,
              Hoja(NombreEtapa(1, idioma_)) + Fija(kFilasCabecera, primera.ColumnaOptimo()),
              *optimo, f_.optimo);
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
      ++r;
      for (size_t c = 0; c < respuesta.Cabeceras.size(); ++c) {
        Cadena(h, r, static_cast<int>(c) + 1, respuesta.Cabeceras[c], f_.cabecera);
      }
      const int primera = r + 1;
      for (const std::vector<std::string>& textos : respuesta.Filas) {
        ++r;
        for (size_t c = 0; c < textos.size(); ++c) {
          Dato(h, r, static_cast<int>(c) + 1, textos[c], nullptr);
        }
      }
      if (!respuesta.Total.empty()) Total(h, ++r, primera, respuesta);
      ++r;
    }
    Comprobar(x_.worksheet_set_column(h, 0, 0, 14, nullptr));
  }

  // An answer's total row: a column whose total is the sum of its numbers
  // is the formula SUM over them.
  void Total(lxw_worksheet* h, int r, int primera, const TablaRespuesta& respuesta) {
    for (size_t c = 0; c < respuesta.Total.size(); ++c) {
      const std::optional<int64_t> total = Entero(respuesta.Total[c]);
      int64_t suma = 0;
      bool numeros = !respuesta.Filas.empty();
      for (const std::vector<std::string>& fila : respuesta.Filas) {
        const std::optional<int64_t> v = c < fila.size() ? Entero(fila[c]) : std::nullopt;
        numeros = numeros && v.has_value();
        suma += v.value_or(0);
      }
      const int columna = static_cast<int>(c) + 1;
      if (total && numeros && suma == *total) {
        std::string s = "SUM(";
        Referencia(s, primera, columna);
        s += ':';
        Referencia(s, r - 1, columna);
        s += ')';
        Formula(h, r, columna, s, *total, f_.cabecera);
      } else {
        Dato(h, r, columna, respuesta.Total[c], f_.cabecera);
      }
    }
  }

  const BibliotecaXlsx& x_;
  const PaginaProblema& p_;
  Idioma idioma_;
  lxw_workbook* libro_ = nullptr;
  Formatos f_{};
  std::string hojaDatos_;   // 'Datos'!
  int filaDatos_ = 0;       // the data's header row; row f of the data is filaDatos_ + f
  std::string rangoDatos_;  // the data's cells, for INDEX
  std::string formula_;     // an entry's formula, after its "="
  std::string igual_;       // the formula written, with its "="
};

// Refuses a stage that does not fit in one sheet, before anything is written.
void ComprobarTamano(const Tablero& t) {
  for (int n = t.NumEtapas(); n >= 1; --n) {
    const TablaEtapa tabla(t, n);
    const int64_t filas = tabla.NumFilas();
    if (filas > kFilasHoja - kFilasCabecera) {
      throw ErrorKavro(mensajes::EtapaConDemasiadasFilas(n, filas, kFilasHoja - kFilasCabecera));
    }
    // A row's optimal decisions take a part beside x* for every
    // kDecisionesPorParte of its feasible decisions when they are more.
    int64_t partes = 0;
    if (tabla.NumDecisiones() > static_cast<int>(kDecisionesPorParte)) {
      for (int f = 0; f < tabla.NumFilas(); ++f) {
        const TablaEtapa::LectorFila fila = tabla.Leer(f);
        int64_t totales = 0;
        for (int d = 1; d <= tabla.NumDecisiones(); ++d) {
          totales += fila.Grupo(d).Tipo() == CeldaTabla::Tipo::Completa ? 1 : 0;
        }
        if (totales > static_cast<int64_t>(kDecisionesPorParte)) {
          partes = std::max<int64_t>(partes, (totales + kDecisionesPorParte - 1) /
                                                 static_cast<int64_t>(kDecisionesPorParte));
        }
      }
    }
    const int64_t columnas = tabla.NumColumnas() + partes;
    if (columnas > kColumnasHoja) {
      throw ErrorKavro(mensajes::EtapaConDemasiadasColumnas(n, columnas, kColumnasHoja));
    }
  }
}

// The folder a workbook's working files go to: the file's own when it is a
// regular file or is to be made; none (memory) for a device or a FIFO.
std::string CarpetaTrabajo(std::string_view fichero) {
  if (fichero.empty()) return {};
  const std::string nombre(fichero);
  struct stat estado;
  if (::stat(nombre.c_str(), &estado) == 0 && !S_ISREG(estado.st_mode)) return {};
  const size_t barra = nombre.rfind('/');
  if (barra == std::string::npos) return ".";
  return barra == 0 ? "/" : nombre.substr(0, barra);
}

}  // namespace

std::string ExportarXlsx(const PaginaProblema& pagina, const OpcionesExportacion& opciones,
                         std::string_view fichero) {
  ComprobarTamano(pagina.tablero);
  EscrituraXlsx escritura(CarpetaTrabajo(fichero));
  const std::string nombre = fichero.empty() ? "-" : std::string(fichero);
  const lxw_error error = Libro(pagina, opciones).Escribir();
  if (escritura.Error() != 0) throw ErrorKavro(mensajes::NoSePuedeCrear(nombre, escritura.Error()));
  if (error != LXW_NO_ERROR) throw ErrorKavro(mensajes::Otro(Xlsx().lxw_strerror(error)));
  if (!escritura.PorLosGanchos()) throw ErrorKavro(mensajes::XlsxSinComprobar());
  return std::move(escritura.Archivo());
}

}  // namespace kavro
