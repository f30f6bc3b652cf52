// Helpers of the engine tests: grids built from plain values, solves run the
// way the solve command runs them, and a compact text of a stage's rows that
// a failing test can print.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/carga.h"
#include "engine/diligencia.h"
#include "engine/errores.h"
#include "engine/informe.h"
#include "engine/planprod.h"
#include "engine/politicas.h"
#include "engine/tablero.h"
#include "lineas.h"
#include "rejilla_simple.h"

namespace kavro {

// A place as a failing test prints it.
inline void PrintTo(const Lugar& l, std::ostream* os) {
  switch (l.tipo) {
    case Lugar::Tipo::Ninguno:
      *os << "ningún lugar";
      break;
    case Lugar::Tipo::Celda:
      *os << "celda (columna " << l.columna << ", fila " << l.fila << ")";
      break;
    case Lugar::Tipo::CargaMaxima:
      *os << "carga máxima";
      break;
  }
}

}  // namespace kavro

namespace kavro::prueba {

using Filas = std::vector<std::vector<std::string>>;

// The headers of the data columns as the pages show them.
inline const std::vector<std::string> kCabecerasCarga = {"Peso", "Valor", "MaxN"};
inline const std::vector<std::string> kCabecerasPlanProd = {"Pn", "Dn", "Wn", "Mn", "Vn", "An"};
inline std::vector<std::string> CabecerasDiligencia(int ciudades) {
  std::vector<std::string> cabeceras;
  for (int c = 1; c <= ciudades; ++c) cabeceras.push_back(std::to_string(c));
  return cabeceras;
}

// A grid with its header row and column and the given data rows; a short row
// leaves its last cells empty. `cabeceras` head the data columns (none: the
// headers stay empty).
inline RejillaSimple RejillaDeTextos(int columnasDatos, const Filas& filas,
                                     const std::vector<std::string>& cabeceras = {}) {
  RejillaSimple rejilla(columnasDatos + 1, static_cast<int>(filas.size()) + 1);
  for (size_t j = 0; j < cabeceras.size(); ++j) {
    rejilla.FijarCelda(static_cast<int>(j) + 1, 0, cabeceras[j]);
  }
  for (size_t i = 0; i < filas.size(); ++i) {
    for (size_t j = 0; j < filas[i].size(); ++j) {
      rejilla.FijarCelda(static_cast<int>(j) + 1, static_cast<int>(i) + 1, filas[i][j]);
    }
  }
  return rejilla;
}

inline RejillaSimple RejillaDeNumeros(const std::vector<std::string>& cabeceras,
                                      const std::vector<std::vector<int64_t>>& filas) {
  Filas textos;
  for (const auto& fila : filas) {
    textos.emplace_back();
    for (int64_t v : fila) textos.back().push_back(std::to_string(v));
  }
  return RejillaDeTextos(static_cast<int>(cabeceras.size()), textos, cabeceras);
}

// Items {Peso, Valor, MaxN}.
inline RejillaSimple RejillaCarga(const std::vector<std::vector<int64_t>>& items) {
  return RejillaDeNumeros(kCabecerasCarga, items);
}

// Periods {Pn, Dn, Wn, Mn, Vn, An}.
inline RejillaSimple RejillaPlanProd(const std::vector<std::vector<int64_t>>& periodos) {
  return RejillaDeNumeros(kCabecerasPlanProd, periodos);
}

struct Arco {
  int desde;
  int hasta;
  std::string distancia;
};

inline Arco A(int desde, int hasta, std::string distancia = "1") {
  return {desde, hasta, std::move(distancia)};
}

// A stagecoach grid of `ciudades` cities; every cell not given stays empty.
inline RejillaSimple RejillaDiligencia(int ciudades, const std::vector<Arco>& arcos) {
  RejillaSimple rejilla = RejillaDeTextos(ciudades, Filas(static_cast<size_t>(ciudades)),
                                          CabecerasDiligencia(ciudades));
  for (const Arco& a : arcos) rejilla.FijarCelda(a.hasta, a.desde, a.distancia);
  return rejilla;
}

inline void ResolverPaginaCarga(Tablero& t, const Rejilla& rejilla, std::string_view carga) {
  t.LimpiarTablas();
  LeerDatosCarga(t, rejilla, carga);
  ResolverCarga(t);
}

inline void ResolverPaginaPlanProd(Tablero& t, const Rejilla& rejilla) {
  t.LimpiarTablas();
  LeerDatosPlanProd(t, rejilla);
  ResolverPlanProd(t);
}

inline ResultadoDiligencia ResolverPaginaDiligencia(Tablero& t, const Rejilla& rejilla) {
  t.LimpiarTablas();
  LeerDatosDiligencia(t, rejilla);
  return ResolverDiligencia(t);
}

// The pieces of texto between separators: "a\tb" gives "a" and "b".
inline std::vector<std::string> Partir(std::string_view texto, char separador) {
  std::vector<std::string> piezas;
  size_t inicio = 0;
  while (true) {
    const size_t fin = texto.find(separador, inicio);
    piezas.emplace_back(
        texto.substr(inicio, fin == std::string_view::npos ? texto.size() - inicio : fin - inicio));
    if (fin == std::string_view::npos) return piezas;
    inicio = fin + 1;
  }
}

// The report as a solve writes it: the policies traced, then the report.
inline void Informar(const Tablero& t, Informe& informe) {
  Politicas politicas;
  politicas.Trazar(t);
  GenerarInforme(t, politicas, informe);
}

inline std::vector<std::string> LineasInforme(const Tablero& t) {
  Informe informe;
  Informar(t, informe);
  return Lineas(informe);
}

// The values of the optimal decisions of a state, in column order.
inline std::vector<int32_t> DecisionesOptimas(const Tablero& t, int etapa, int fila) {
  std::vector<int32_t> valores;
  for (uint32_t c : t.ColumnasOptimas(etapa, fila)) {
    valores.push_back(t.DecisionColumna(etapa, static_cast<int>(c)));
  }
  return valores;
}

inline std::string TextoEntrada(Entrada e) { return e.Marca == -1 ? "-" : std::to_string(e.Valor); }

// "Estado,FSiguiente,Contribucion,Total", "-" for an undefined entry.
inline std::string TextoCelda(CeldaTabla c) {
  return TextoEntrada(c.Estado()) + "," + TextoEntrada(c.FSiguiente()) + "," +
         TextoEntrada(c.Contribucion()) + "," + TextoEntrada(c.Total());
}

// One state row: "state | cell | cell | ... | FOptima | decisions", with "-"
// for the optimum and the decisions of a state without a feasible decision.
inline std::string TextoFila(const Tablero& t, int etapa, int fila) {
  std::string texto = std::to_string(t.EstadoFila(etapa, fila));
  for (int c = 1; c <= t.Tamano(etapa).NumDecisiones; ++c) {
    texto += " | " + TextoCelda(t.Celda(etapa, fila, c));
  }
  if (t.NumOptimas(etapa, fila) == -1) return texto + " | - | -";
  texto += " | " + std::to_string(t.FOptima(etapa, fila)) + " | ";
  const std::vector<int32_t> optimas = DecisionesOptimas(t, etapa, fila);
  for (size_t k = 0; k < optimas.size(); ++k) {
    if (k > 0) texto += ",";
    texto += std::to_string(optimas[k]);
  }
  return texto;
}

inline std::vector<std::string> TextoEtapa(const Tablero& t, int etapa) {
  std::vector<std::string> filas;
  for (int r = 1; r <= t.Tamano(etapa).NumEstados; ++r) filas.push_back(TextoFila(t, etapa, r));
  return filas;
}

inline std::vector<int32_t> Decisiones(const Tablero& t, int etapa) {
  std::vector<int32_t> valores;
  for (int c = 1; c <= t.Tamano(etapa).NumDecisiones; ++c) {
    valores.push_back(t.DecisionColumna(etapa, c));
  }
  return valores;
}

}  // namespace kavro::prueba
