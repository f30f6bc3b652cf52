#include "workspace/pagina.h"

#include <algorithm>
#include <string>

#include "engine/carga.h"
#include "engine/diligencia.h"
#include "engine/errores.h"
#include "engine/explicacion.h"
#include "engine/planprod.h"

namespace kavro {
namespace {

// The texts the window shows (it translates them; Qt Linguist finds them by
// their mark), the ending and the default suffix.

constexpr DescripcionTipo kDescripciones[] = {
    {".kvc", QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Problema de Carga"),
     QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Número de Items"),
     QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Items"),
     QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Abrir un problema de carga"),
     QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Problema de Carga (*.kvc)"), "kvc"},
    {".kvd", QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Problema de Diligencia"),
     QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Número de Ciudades"),
     QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Ciudades"),
     QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Abrir un problema de diligencia"),
     QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Problema de Diligencia (*.kvd)"), "kvd"},
    {".kvp", QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Problema de Plan. Prod."),
     QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Número de Períodos"),
     QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Períodos"),
     QT_TRANSLATE_NOOP("kavro::DescripcionTipo",
                       "Abrir un problema de planificación de producción"),
     QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Problema de Plan. Prod. (*.kvp)"), "kvp"},
};

constexpr std::string_view kFiltroTodos =
    QT_TRANSLATE_NOOP("kavro::DescripcionTipo", "Problemas de KAVRO (*.kvc *.kvd *.kvp)");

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
    const std::string_view extension = Descripcion(t).extension;
    if (fichero.size() < extension.size()) continue;
    const std::string_view final = fichero.substr(fichero.size() - extension.size());
    const bool igual =
        std::equal(final.begin(), final.end(), extension.begin(), [](char a, char b) {
          return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
        });
    if (igual) return t;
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
    // The grids' header texts: the window shows them translated, as it does a
    // column's name in a message.
    case TipoProblema::Carga: {
      const char* titulos[] = {
          QT_TRANSLATE_NOOP("kavro::textos", "Item"), QT_TRANSLATE_NOOP("kavro::textos", "Peso"),
          QT_TRANSLATE_NOOP("kavro::textos", "Valor"), QT_TRANSLATE_NOOP("kavro::textos", "MaxN")};
      for (int c = 0; c < 4; ++c) r.FijarCelda(c, 0, titulos[c]);
      break;
    }
    case TipoProblema::Diligencia:
      r.FijarCelda(0, 0, "");
      for (int c = 1; c < r.NumColumnas(); ++c) r.FijarCelda(c, 0, std::to_string(c));
      break;
    case TipoProblema::PlanProd: {
      const char* titulos[] = {
          QT_TRANSLATE_NOOP("kavro::textos", "n"),  QT_TRANSLATE_NOOP("kavro::textos", "Pn"),
          QT_TRANSLATE_NOOP("kavro::textos", "Dn"), QT_TRANSLATE_NOOP("kavro::textos", "Wn"),
          QT_TRANSLATE_NOOP("kavro::textos", "Mn"), QT_TRANSLATE_NOOP("kavro::textos", "Vn"),
          QT_TRANSLATE_NOOP("kavro::textos", "An")};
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
  pagina.tablero.LimpiarTablas();
  pagina.politicas.Vaciar();
  pagina.informe.Vaciar();
  DimensionarPagina(pagina, 4);
  AlmacenRejilla& r = pagina.rejilla;
  for (int f = 1; f <= 4; ++f) {
    for (int c = 1; c < r.NumColumnas(); ++c) r.FijarCelda(c, f, "");
  }
  pagina.cargaMaxima.clear();
  pagina.NombreFichero.clear();
  pagina.Sello.reset();
  pagina.Resuelto = false;
  pagina.Modificada = false;
  pagina.InformeDesfasado = false;
  pagina.Explicacion = {};
}

void FijarCargaMaxima(PaginaProblema& pagina, std::string_view texto) {
  pagina.cargaMaxima = SinControles(texto);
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
  pagina.DetalleGrafo = {};
  // Built in the spare tableau, so that until it succeeds the page's own,
  // which every view of the solve reads, stays as it was.
  Tablero& tablero = pagina.tableroSiguiente;
  tablero.LimpiarTablas();
  switch (pagina.tipo) {
    case TipoProblema::Carga:
      LeerDatosCarga(tablero, pagina.rejilla, pagina.cargaMaxima);
      ResolverCarga(tablero);
      break;
    case TipoProblema::Diligencia: {
      LeerDatosDiligencia(tablero, pagina.rejilla);
      ResultadoDiligencia resultado = ResolverDiligencia(tablero);
      if (!resultado.Valido) {
        pagina.DetalleGrafo = std::move(resultado.Detalle);
        return false;
      }
      break;
    }
    case TipoProblema::PlanProd:
      LeerDatosPlanProd(tablero, pagina.rejilla);
      ResolverPlanProd(tablero);
      break;
  }
  // The earlier solve's buffers become the spare of the next one.
  std::swap(pagina.tablero, pagina.tableroSiguiente);
  pagina.politicas.Trazar(pagina.tablero);
  GenerarInforme(pagina.tablero, pagina.politicas, pagina.informe);
  pagina.Explicacion = ExplicarInicioInfactible(pagina.tablero);
  pagina.Resuelto = true;
  return true;
}

}  // namespace kavro
