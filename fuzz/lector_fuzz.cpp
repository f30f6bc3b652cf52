// Fuzz target of one problem reader (KAVRO_FUZZ_TIPO: Carga, Diligencia or
// PlanProd). Each input is taken as the whole content of a problem file:
//
//   - a refusal is an ErrorKavro;
//   - a file that was read must come back the same after being saved and read
//     again (every cell and the maximum load, up to what Windows-1252 holds);
//   - the page that was read is diagnosed as the window does before a solve;
//   - it is solved, any refusal being an ErrorKavro; a solved page had
//     nothing to diagnose, and a stagecoach page the diagnosis passed is not
//     refused as a graph. The page is reused from input to input, as the
//     window reuses its pages.
//
// A solved page whose tableau is small enough (kCeldasVistas) then goes
// through every view of a solve:
//
//   - the explanation of an infeasible start, present exactly when the
//     initial state has no feasible decision;
//   - the derivation of its entries (at most kMaximoDerivaciones, spread over
//     the tableau), each with a text, its next row and input cells in range;
//   - the stage network, whole and reduced, its nodes and arcs matching the
//     tableau;
//   - the four exports, the CSV a record of 8 fields per decision and one
//     per state under its header, the HTML well nested and the LaTeX
//     balanced.
//
// Crashes, sanitizer reports and failed checks (a message, then abort) are
// findings.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "documents/codificacion.h"
#include "documents/exportar.h"
#include "documents/ficheros.h"
#include "engine/derivacion.h"
#include "engine/diagnostico.h"
#include "engine/entero.h"
#include "engine/errores.h"
#include "engine/etapas.h"
#include "engine/explicacion.h"
#include "engine/paso_a_paso.h"
#include "engine/red.h"
#include "engine/tabla_etapa.h"
#include "marcado.h"
#include "workspace/exportacion.h"
#include "workspace/pagina.h"

namespace {

using kavro::PaginaProblema;
using kavro::Tablero;
using kavro::TipoProblema;

constexpr TipoProblema kTipo = TipoProblema::KAVRO_FUZZ_TIPO;

// Above this many cells a solved page skips the views: exporting and
// deriving a large tableau takes milliseconds and would slow the search.
constexpr size_t kCeldasVistas = 4000;
// Entries derived per input at most.
constexpr size_t kMaximoDerivaciones = 200;

void Comprobar(bool condicion, const char* que) {
  if (condicion) return;
  std::fprintf(stderr, "comprobación fallida: %s\n", que);
  std::abort();
}

std::string Representable(std::string_view texto) {
  return kavro::DecodificarWindows1252(kavro::CodificarWindows1252(texto));
}

void ComprobarIdaYVuelta(const PaginaProblema& pagina) {
  std::string bytes;
  kavro::CodificarFicheroTexto(kavro::TextoProblema(pagina),
                               [&](std::string_view trozo) { bytes += trozo; });
  PaginaProblema copia(kTipo);
  kavro::LeerProblemaDeBytes(copia, bytes);
  Comprobar(copia.NumDatos() == pagina.NumDatos(), "ida y vuelta: filas");
  Comprobar(copia.rejilla.NumColumnas() == pagina.rejilla.NumColumnas(), "ida y vuelta: columnas");
  Comprobar(copia.cargaMaxima == Representable(pagina.cargaMaxima), "ida y vuelta: carga máxima");
  for (int f = 0; f < pagina.rejilla.NumFilas(); ++f) {
    for (int c = 0; c < pagina.rejilla.NumColumnas(); ++c) {
      Comprobar(copia.rejilla.Celda(c, f) == Representable(pagina.rejilla.Celda(c, f)),
                "ida y vuelta: celda");
    }
  }
}

std::optional<double> Numero(std::string_view texto) {
  const std::optional<int32_t> n = kavro::IntentarEntero(texto);
  if (!n) return std::nullopt;
  return static_cast<double>(*n);
}

// Whether a solve stays quick. The engine refuses more than a million cells
// before it builds anything, but a problem just below that limit takes long
// to solve and report, and would only slow the search down; those are
// skipped. A text that is not an integer or a negative size stops the solve
// at once, so it counts as quick.
bool Rapido(const PaginaProblema& p) {
  constexpr double kMaximo = 20000, kLimiteMotor = 1000000;
  double celdas = 0;
  const auto celda = [&](int c, int f) { return Numero(p.rejilla.Celda(c, f)); };
  switch (kTipo) {
    case TipoProblema::Diligencia:
      return true;  // at most 100 x 100 cells
    case TipoProblema::Carga: {
      const std::optional<double> carga = Numero(p.cargaMaxima);
      if (!carga || *carga < 0) return true;
      for (int i = 1; i <= p.NumDatos(); ++i) {
        const std::optional<double> peso = celda(1, i), maximo = celda(3, i);
        if (!peso || !maximo || !celda(2, i) || *peso <= 0 || *maximo < 0) return true;
        celdas += (*carga + 1) * (std::min(*carga / *peso, *maximo) + 1);
      }
      break;
    }
    case TipoProblema::PlanProd: {
      double almacen = 0;
      for (int n = 1; n <= p.NumDatos(); ++n) {
        for (int c = 1; c <= 6; ++c) {
          if (!celda(c, n)) return true;
        }
        const double produccion = *celda(1, n);
        if (produccion < 0 || *celda(3, n) < 0) return true;
        celdas += (almacen + 1) * (produccion + 1);
        almacen = *celda(3, n);
      }
      break;
    }
  }
  return celdas <= kMaximo || celdas > kLimiteMotor;
}

// A place a message marks: a data cell of the page's grid, or the maximum
// load on the loading page.
bool LugarDeLaPagina(const kavro::Lugar& l, const PaginaProblema& p) {
  switch (l.tipo) {
    case kavro::Lugar::Tipo::Celda:
      return l.fila >= 1 && l.fila <= p.NumDatos() && l.columna >= 1 &&
             l.columna < p.rejilla.NumColumnas();
    case kavro::Lugar::Tipo::CargaMaxima:
      return p.problema().ConCargaMaxima();
    case kavro::Lugar::Tipo::Ninguno:
      break;
  }
  return false;
}

kavro::Diagnostico Diagnosticar(const PaginaProblema& p) {
  // Kept from one input to the next, as the window keeps them.
  static kavro::BorradorDiagnostico borrador;
  return p.problema().Diagnosticar(p.rejilla, p.cargaMaxima, borrador);
}

void ComprobarDiagnostico(const kavro::Diagnostico& d, const PaginaProblema& p) {
  if (d.Vacio()) {
    Comprobar(d.detalle.Vacio() && d.lugares.empty(), "diagnóstico vacío con detalle o lugares");
    return;
  }
  Comprobar(!d.mensaje.Texto().empty(), "diagnóstico sin texto");
  for (const kavro::Lugar& l : d.lugares) {
    Comprobar(LugarDeLaPagina(l, p), "diagnóstico: lugar fuera de la rejilla");
  }
}

int FilaInicial(const Tablero& t) { return t.Tamano(1).NumEstados; }

void ComprobarExplicacion(const PaginaProblema& p) {
  const Tablero& t = p.tablero;
  const kavro::Mensaje explicacion = kavro::ExplicarInicioInfactible(t);
  Comprobar(explicacion.Texto() == p.Explicacion.Texto(), "explicación distinta de la del solve");
  const bool factible =
      t.NumEtapas() >= 1 && FilaInicial(t) >= 1 && t.NumOptimas(1, FilaInicial(t)) >= 1;
  Comprobar(explicacion.Vacio() == factible,
            "explicación presente con inicio factible, o ausente sin él");
}

void ComprobarDerivacion(const PaginaProblema& p, int n, int r, int c) {
  const Tablero& t = p.tablero;
  const kavro::Derivacion d = kavro::Derivar(t, n, r, c);
  Comprobar(!d.Texto.Vacio() && !d.Texto.Texto().empty(), "derivación sin texto");
  const bool ultima = n == t.NumEtapas();
  Comprobar(d.FilaSiguiente >= 0 && d.FilaSiguiente <= (ultima ? 0 : t.Tamano(n + 1).NumEstados),
            "derivación: fila siguiente fuera de la etapa siguiente");
  if (c == 0) {
    Comprobar(d.Celdas.empty(), "derivación del óptimo con celdas");
    return;
  }
  for (const kavro::Lugar& l : d.Celdas) {
    Comprobar(l.tipo == kavro::Lugar::Tipo::Celda && LugarDeLaPagina(l, p),
              "derivación: celda fuera de la rejilla");
  }
  const kavro::CeldaTabla celda = t.Celda(n, r, c);
  if (!ultima && celda.Factible()) {
    Comprobar(d.FilaSiguiente >= 1 && t.EstadoFila(n + 1, d.FilaSiguiente) == celda.estado,
              "derivación: la fila siguiente no es el estado al que lleva");
  }
}

// Derives the corners of every stage table (first and last row, optimum,
// first and last decision) and at most kMaximoDerivaciones entries more:
// every one of a small tableau, else one in `paso`, from an offset that
// changes with the input.
void ComprobarDerivaciones(const PaginaProblema& p, size_t semilla) {
  const Tablero& t = p.tablero;
  size_t entradas = 0;
  for (int n = 1; n <= t.NumEtapas(); ++n) {
    const kavro::TamanoEtapa tamano = t.Tamano(n);
    entradas +=
        static_cast<size_t>(tamano.NumEstados) * (static_cast<size_t>(tamano.NumDecisiones) + 1);
    for (int r : {1, tamano.NumEstados}) {
      for (int c : {0, 1, tamano.NumDecisiones}) {
        if (r >= 1 && c <= tamano.NumDecisiones) ComprobarDerivacion(p, n, r, c);
      }
    }
  }
  const size_t paso =
      std::max<size_t>(1, (entradas + kMaximoDerivaciones - 1) / kMaximoDerivaciones);
  const size_t elegida = semilla % paso;
  size_t k = 0;
  for (int n = 1; n <= t.NumEtapas(); ++n) {
    const kavro::TamanoEtapa tamano = t.Tamano(n);
    for (int r = 1; r <= tamano.NumEstados; ++r) {
      for (int c = 0; c <= tamano.NumDecisiones; ++c, ++k) {
        if (k % paso == elegida) ComprobarDerivacion(p, n, r, c);
      }
    }
  }

  // Out of range: nothing.
  const int n = t.NumEtapas();
  const kavro::TamanoEtapa primera = t.Tamano(1);
  for (const auto& [e, f, c] : {std::array{0, 1, 0}, std::array{n + 1, 1, 0}, std::array{1, 0, 0},
                                std::array{1, primera.NumEstados + 1, 0}, std::array{1, 1, -1},
                                std::array{1, 1, primera.NumDecisiones + 1}}) {
    Comprobar(kavro::Derivar(t, e, f, c).Texto.Vacio(), "derivación fuera de rango con texto");
  }
}

// Every step of "Paso a paso" says something in both languages: each stage
// its recurrence first, the last step the optimum or that there is none.
void ComprobarPasos(const PaginaProblema& p) {
  const Tablero& t = p.tablero;
  for (const kavro::Idioma idioma : {kavro::Idioma::Es, kavro::Idioma::En}) {
    for (int paso = 1; paso <= t.NumEtapas() + 1; ++paso) {
      const std::vector<std::string> frases = kavro::FrasesPaso(t, p.politicas, paso, idioma);
      Comprobar(!frases.empty() && !frases.front().empty(), "paso sin frases");
      Comprobar(paso > t.NumEtapas() || frases.size() >= 2, "etapa sin ejemplo ni razón");
    }
    Comprobar(kavro::FrasesPaso(t, p.politicas, t.NumEtapas() + 2, idioma).empty(),
              "paso fuera de rango con frases");
  }
}

void ComprobarRed(const PaginaProblema& p, size_t maximoArcos) {
  const Tablero& t = p.tablero;
  const kavro::Red red = kavro::ConstruirRed(t, p.politicas, maximoArcos);
  const int etapas = t.NumEtapas();
  if (etapas < 1 || FilaInicial(t) < 1) return;
  Comprobar(red.NumEtapas == etapas, "red: etapas");

  int columna = 1, orden = 0;
  for (const kavro::NodoRed& v : red.Nodos) {
    Comprobar(v.columna >= columna && v.columna <= etapas + 1, "red: nodos fuera de orden");
    if (v.columna != columna) orden = 0;
    columna = v.columna;
    Comprobar(v.orden == orden++, "red: orden en la columna");
    if (v.columna > etapas) {
      Comprobar(v.fila == 0 && !v.conOptimo, "red: nodo final con fila u óptimo");
      continue;
    }
    Comprobar(v.fila >= 1 && v.fila <= t.Tamano(v.columna).NumEstados, "red: fila del nodo");
    Comprobar(v.estado == t.EstadoFila(v.columna, v.fila), "red: estado del nodo");
    Comprobar(v.conOptimo == (t.NumOptimas(v.columna, v.fila) >= 1) && v.sinSalida == !v.conOptimo,
              "red: óptimo del nodo");
  }
  bool inicial = false;
  for (size_t v : red.Columna(1)) inicial = inicial || red.Nodos[v].fila == FilaInicial(t);
  Comprobar(inicial, "red: sin el estado inicial");

  for (const kavro::ArcoRed& a : red.Arcos) {
    Comprobar(a.origen < red.Nodos.size() && a.destino < red.Nodos.size(), "red: arco sin nodos");
    const kavro::NodoRed& o = red.Nodos[a.origen];
    const kavro::NodoRed& d = red.Nodos[a.destino];
    Comprobar(o.columna == a.etapa && d.columna == a.etapa + 1 && o.fila == a.fila,
              "red: arco entre columnas que no son las suyas");
    Comprobar(a.columna >= 1 && a.columna <= t.Tamano(a.etapa).NumDecisiones,
              "red: columna del arco");
    const kavro::CeldaTabla celda = t.Celda(a.etapa, a.fila, a.columna);
    Comprobar(celda.tipo != kavro::CeldaTabla::Tipo::Infactible && celda.estado == d.estado &&
                  t.Fila(a.etapa, a.fila).contribucion[a.columna - 1] == a.contribucion &&
                  a.decision == t.DecisionColumna(a.etapa, a.columna),
              "red: el arco no es su celda");
    Comprobar(a.sinSalida == !celda.Factible() && a.sinSalida == d.sinSalida &&
                  !(a.sinSalida && (a.optimo || a.enPolitica)),
              "red: arco hacia un estado sin salida mal marcado");
    Comprobar(!red.Reducida || (a.optimo && a.enPolitica),
              "red reducida: arco fuera de las políticas");
  }
  Comprobar(red.Reducida
                ? red.ArcosFactibles > maximoArcos
                : red.Arcos.size() == red.ArcosFactibles && red.ArcosFactibles <= maximoArcos,
            "red: reducida sin pasar del máximo, o arcos perdidos");
  kavro::Cruces(red);
}

// The header, then per state shown a record per decision and its "*"
// record, each of 8 fields ended by CR LF; the last the initial state's.
void ComprobarCsv(const Tablero& t, std::string_view csv) {
  constexpr std::string_view kCabecera =
      "etapa,estado,decision,siguiente,f_siguiente,contribucion,f,optima\r\n";
  Comprobar(csv.starts_with(kCabecera), "CSV sin su cabecera");
  size_t registros = 0;
  std::string_view ultimo;
  for (size_t inicio = 0; inicio < csv.size();) {
    const size_t fin = csv.find("\r\n", inicio);
    Comprobar(fin != std::string_view::npos, "CSV sin CR LF al final");
    const std::string_view registro = csv.substr(inicio, fin - inicio);
    Comprobar(registro.find_first_of("\r\n\"") == std::string_view::npos &&
                  std::count(registro.begin(), registro.end(), ',') == 7,
              "CSV: un registro sin sus 8 campos");
    ++registros;
    ultimo = registro;
    inicio = fin + 2;
  }
  size_t esperados = 1;
  for (int n = 1; n <= t.NumEtapas(); ++n) {
    const kavro::TablaEtapa tabla(t, n);
    esperados += static_cast<size_t>(tabla.NumFilas()) * (tabla.NumDecisiones() + 1);
  }
  Comprobar(registros == esperados, "CSV: no es un registro por decisión y estado");
  if (t.NumEtapas() >= 1 && kavro::TablaEtapa(t, 1).NumFilas() >= 1) {
    const std::string inicial = "1," + std::to_string(kavro::TablaEtapa(t, 1).Estado(0)) + ",*,";
    Comprobar(ultimo.starts_with(inicial), "CSV: el último registro no es el óptimo");
  }
}

void ComprobarExportaciones(const PaginaProblema& p) {
  Comprobar(kavro::Exportar(kavro::Formato::Texto, p) == p.informe.Texto(), "texto exportado");
  ComprobarCsv(p.tablero, kavro::Exportar(kavro::Formato::Csv, p));
  const std::string html = kavro::Exportar(kavro::Formato::Html, p);
  if (const std::string e = kavro::fuzz::HtmlMalFormado(html); !e.empty()) {
    std::fprintf(stderr, "HTML mal formado, %s\n", e.c_str());
    Comprobar(false, "HTML bien anidado");
  }
  const std::string latex = kavro::Exportar(kavro::Formato::Latex, p);
  if (const std::string e = kavro::fuzz::LatexMalFormado(latex); !e.empty()) {
    std::fprintf(stderr, "LaTeX mal formado, %s\n", e.c_str());
    Comprobar(false, "LaTeX equilibrado");
  }
  // A sheet for a student whose name is the file's own first bytes, of any
  // script or none, as a whole document.
  kavro::Hoja hoja;
  hoja.ficha = {{"Alumno", p.NombreFichero}};
  hoja.enBlanco = true;
  const std::string documento = kavro::DocumentoLatex(p, {}, hoja);
  if (const std::string e = kavro::fuzz::LatexMalFormado(documento); !e.empty()) {
    std::fprintf(stderr, "Hoja LaTeX mal formada, %s\n", e.c_str());
    Comprobar(false, "hoja LaTeX equilibrada");
  }
}

// The checkers must refuse what they are there to refuse; a checker that
// takes everything would let every export pass.
void ComprobarComprobadores() {
  using kavro::fuzz::HtmlMalFormado;
  using kavro::fuzz::LatexMalFormado;
  Comprobar(HtmlMalFormado("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><style>a>b{}"
                           "</style></head><body><p>a &amp; b<br></p><svg><line x1=\"1\"/>"
                           "</svg></body></html>")
                .empty(),
            "HTML válido rechazado");
  for (const char* malo : {"<p><b></p></b>", "<p>", "</p>", "<p>a < b</p>", "<p>a > b</p>",
                           "<p>a & b</p>", "<div/>", "<p class=\"x\"", "<td></tr>"}) {
    Comprobar(!HtmlMalFormado(malo).empty(), "HTML mal formado aceptado");
  }
  Comprobar(LatexMalFormado("% a {\n\\begingroup\\begin{tabular}{rr}\n$x^*_{1}$ & \\{ \\% \\\\\n"
                            "\\multicolumn{2}{c}{b} \\\\\n\\end{tabular}\\endgroup\n"
                            "\\textbf{\\'{\\i}}\\par\n")
                .empty(),
            "LaTeX válido rechazado");
  Comprobar(LatexMalFormado("% KAVRO\n% Necesita \\usepackage[LGR,T2A,T1]{fontenc}\n"
                            "\xc3\xa0 {\\fontencoding{T2A}\\selectfont \xd0\x9e} "
                            "{\\fontencoding{LGR}\\selectfont \xce\xb1}\n")
                .empty(),
            "LaTeX con nombres en cirílico y griego rechazado");
  Comprobar(
      LatexMalFormado("% KAVRO. Compílese con lualatex.\n{\\kavroasia \xe7\x8e\x8b}\n").empty(),
      "LaTeX con nombres en chino rechazado");
  for (const char* malo :
       {"{", "}", "\\{}", "\\begin{tabular}{r}\\end{longtable}", "\\begingroup{", "a & b", "$x\n$",
        "a_b", "\\#{#}", "\\begin{a}{\\end{a}}", "\xc3", "\xd0\x9e", "% T2A\n\xe7\x8e\x8b",
        "% KAVRO\n{\\fontencoding{T2A}\\selectfont \xd0\x9e}",
        "% KAVRO\n{\\kavroasia \xe7\x8e\x8b}", "% T2A\n{\\fontencoding{T2A}\\selectfont \xce\xb1}",
        "\\begin{tabular}{rr}a & b & c\\end{tabular}",
        "\\begin{tabular}{rr}\\multicolumn{2}{c}{a} & b\\end{tabular}"}) {
    Comprobar(!LatexMalFormado(malo).empty(), "LaTeX mal formado aceptado");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ComprobarComprobadores();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  const std::string_view bytes(reinterpret_cast<const char*>(datos), tamano);
  static PaginaProblema pagina(kTipo);
  kavro::Vaciar(pagina);
  try {
    kavro::LeerProblemaDeBytes(pagina, bytes);
  } catch (const kavro::ErrorKavro&) {
    return 0;
  }
  ComprobarIdaYVuelta(pagina);

  const kavro::Diagnostico diagnostico = Diagnosticar(pagina);
  ComprobarDiagnostico(diagnostico, pagina);

  if (!Rapido(pagina)) return 0;
  try {
    const bool resuelto = kavro::ResolverPagina(pagina);
    Comprobar(resuelto || !pagina.Rechazado.Vacio(), "solve sin resultado");
    Comprobar(resuelto || !diagnostico.Vacio(), "grafo rechazado que el diagnóstico aceptó");
    if (resuelto) Comprobar(pagina.Resuelto && !pagina.informe.Vacio(), "solve sin informe");
  } catch (const kavro::ErrorKavro&) {
    Comprobar(!pagina.Resuelto, "solve rechazado que queda resuelto");
  }
  if (!pagina.Resuelto) return 0;
  Comprobar(diagnostico.Vacio(), "página resuelta con algo diagnosticado");
  // The exports' titles carry the file's name: here the input's first bytes.
  pagina.NombreFichero = std::string(bytes.substr(0, std::min<size_t>(bytes.size(), 24)));
  if (pagina.tablero.NumCeldas() > kCeldasVistas) return 0;

  ComprobarExplicacion(pagina);
  ComprobarDerivaciones(pagina, std::hash<std::string_view>{}(bytes));
  ComprobarPasos(pagina);
  ComprobarRed(pagina, kavro::kMaximoArcosRed);
  ComprobarRed(pagina, 3);
  ComprobarExportaciones(pagina);
  return 0;
}
