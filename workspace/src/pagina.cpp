#include "workspace/pagina.h"

#include <string>

#include "engine/carga.h"
#include "engine/diligencia.h"
#include "engine/errores.h"
#include "engine/planprod.h"

namespace kavro {
namespace {

// The texts the window shows (it translates them; Qt Linguist finds them by
// their mark), the ending and the default suffix.
#define KAVRO_TEXTO(texto) QT_TRANSLATE_NOOP("kavro::DescripcionTipo", texto)
// The grids' header texts: the window shows them translated, as it does a
// column's name in a message (context "kavro::textos").
#define KAVRO_COLUMNA(texto) QT_TRANSLATE_NOOP("kavro::textos", texto)

constexpr DescripcionTipo kDescripciones[] = {
    {".kvc", KAVRO_TEXTO("Problema de Carga"), KAVRO_TEXTO("Número de Items"), KAVRO_TEXTO("Items"),
     KAVRO_TEXTO("Abrir un problema de carga"), KAVRO_TEXTO("Problema de Carga (*.kvc)"), "kvc"},
    {".kvd", KAVRO_TEXTO("Problema de Diligencia"), KAVRO_TEXTO("Número de Ciudades"),
     KAVRO_TEXTO("Ciudades"), KAVRO_TEXTO("Abrir un problema de diligencia"),
     KAVRO_TEXTO("Problema de Diligencia (*.kvd)"), "kvd"},
    {".kvp", KAVRO_TEXTO("Problema de Plan. Prod."), KAVRO_TEXTO("Número de Períodos"),
     KAVRO_TEXTO("Períodos"), KAVRO_TEXTO("Abrir un problema de planificación de producción"),
     KAVRO_TEXTO("Problema de Plan. Prod. (*.kvp)"), "kvp"},
};

constexpr std::string_view kFiltroTodos = KAVRO_TEXTO("Problemas de KAVRO (*.kvc *.kvd *.kvp)");

int ColumnasFijas(TipoProblema tipo) {
  switch (tipo) {
    case TipoProblema::Carga:
      return 4;
    case TipoProblema::Diligencia:
      return 5;
    case TipoProblema::PlanProd:
      return 7;
  }
  return 0;
}

void NumerarFilas(AlmacenRejilla& rejilla) {
  for (int i = 1; i < rejilla.NumFilas(); ++i) rejilla.FijarCelda(0, i, std::to_string(i));
}

}  // namespace

const DescripcionTipo& Descripcion(TipoProblema tipo) {
  return kDescripciones[static_cast<int>(tipo)];
}

std::optional<TipoProblema> TipoDeFichero(std::string_view fichero) {
  for (TipoProblema t : kTipos) {
    if (fichero.ends_with(Descripcion(t).extension)) return t;
  }
  return std::nullopt;
}

std::vector<std::string> FiltrosAbrir() {
  std::vector<std::string> filtros{std::string(kFiltroTodos)};
  for (TipoProblema t : kTipos) filtros.emplace_back(Descripcion(t).filtro);
  return filtros;
}

PaginaProblema::PaginaProblema(TipoProblema t) : tipo(t), rejilla(ColumnasFijas(t), 5) {
  Cabeceras(*this);
}

void Cabeceras(PaginaProblema& pagina) {
  AlmacenRejilla& r = pagina.rejilla;
  switch (pagina.tipo) {
    case TipoProblema::Carga: {
      const char* titulos[] = {KAVRO_COLUMNA("Item"), KAVRO_COLUMNA("Peso"), KAVRO_COLUMNA("Valor"),
                               KAVRO_COLUMNA("MaxN")};
      for (int c = 0; c < 4; ++c) r.FijarCelda(c, 0, titulos[c]);
      break;
    }
    case TipoProblema::Diligencia:
      r.FijarCelda(0, 0, "");
      for (int c = 1; c < r.NumColumnas(); ++c) r.FijarCelda(c, 0, std::to_string(c));
      break;
    case TipoProblema::PlanProd: {
      const char* titulos[] = {KAVRO_COLUMNA("n"),  KAVRO_COLUMNA("Pn"), KAVRO_COLUMNA("Dn"),
                               KAVRO_COLUMNA("Wn"), KAVRO_COLUMNA("Mn"), KAVRO_COLUMNA("Vn"),
                               KAVRO_COLUMNA("An")};
      for (int c = 0; c < 7; ++c) r.FijarCelda(c, 0, titulos[c]);
      break;
    }
  }
  NumerarFilas(r);
}

void DimensionarPagina(PaginaProblema& pagina, int datos) {
  pagina.rejilla.FijarNumFilas(datos + 1);
  if (pagina.tipo == TipoProblema::Diligencia) pagina.rejilla.FijarNumColumnas(datos + 1);
  Cabeceras(pagina);
}

void Vaciar(PaginaProblema& pagina) {
  pagina.informe.Vaciar();
  DimensionarPagina(pagina, 4);
  AlmacenRejilla& r = pagina.rejilla;
  for (int f = 1; f <= 4; ++f) {
    for (int c = 1; c < r.NumColumnas(); ++c) r.FijarCelda(c, f, "");
  }
  pagina.cargaMaxima.clear();
  pagina.NombreFichero.clear();
  pagina.Resuelto = false;
  pagina.Modificada = false;
  pagina.InformeDesfasado = false;
}

void FijarCargaMaxima(PaginaProblema& pagina, std::string_view texto) {
  pagina.cargaMaxima = SinSaltos(texto);
}

namespace {

bool DatosCompletos(const PaginaProblema& pagina, int columnas) {
  for (int f = 1; f <= pagina.NumDatos(); ++f) {
    for (int c = 1; c <= columnas; ++c) {
      if (pagina.rejilla.Celda(c, f).empty()) return false;
    }
  }
  return true;
}

}  // namespace

bool CargaCompleta(const PaginaProblema& pagina) {
  return !pagina.cargaMaxima.empty() && DatosCompletos(pagina, 3);
}

bool PlanProdCompleta(const PaginaProblema& pagina) { return DatosCompletos(pagina, 6); }

bool ResolverPagina(PaginaProblema& pagina) {
  pagina.Resuelto = false;
  Tablero& tablero = pagina.tablero;
  tablero.LimpiarTablas();
  switch (pagina.tipo) {
    case TipoProblema::Carga:
      LeerDatosCarga(tablero, pagina.rejilla, pagina.cargaMaxima);
      ResolverCarga(tablero);
      break;
    case TipoProblema::Diligencia: {
      LeerDatosDiligencia(tablero, pagina.rejilla);
      if (!ResolverDiligencia(tablero).Valido) return false;
      break;
    }
    case TipoProblema::PlanProd:
      LeerDatosPlanProd(tablero, pagina.rejilla);
      ResolverPlanProd(tablero);
      break;
  }
  GenerarInforme(tablero, pagina.informe);
  pagina.Resuelto = true;
  return true;
}

}  // namespace kavro
