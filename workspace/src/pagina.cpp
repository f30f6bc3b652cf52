#include "workspace/pagina.h"

#include <string>

#include "engine/carga.h"
#include "engine/diligencia.h"
#include "engine/planprod.h"

namespace kavro {
namespace {

constexpr DescripcionTipo kDescripciones[] = {
    {".kvc", "Problema de Carga", "Número de Items", "Items", "Abrir un problema de carga",
     "Problema de Carga (*.kvc)", "kvc"},
    {".kvd", "Problema de Diligencia", "Número de Ciudades", "Ciudades",
     "Abrir un problema de diligencia", "Problema de Diligencia (*.kvd)", "kvd"},
    {".kvp", "Problema de Plan. Prod.", "Número de Períodos", "Períodos",
     "Abrir un problema de planificación de producción", "Problema de Plan. Prod. (*.kvp)", "kvp"},
};

int ColumnasFijas(TipoProblema tipo) {
  switch (tipo) {
    case TipoProblema::Carga: return 4;
    case TipoProblema::Diligencia: return 5;
    case TipoProblema::PlanProd: return 7;
  }
  return 0;
}

void NumerarFilas(AlmacenRejilla& rejilla) {
  for (int i = 1; i < rejilla.NumFilas(); ++i) rejilla.FijarCelda(0, i, std::to_string(i));
}

}  // namespace

const DescripcionTipo& Descripcion(TipoProblema tipo) { return kDescripciones[static_cast<int>(tipo)]; }

PaginaProblema::PaginaProblema(TipoProblema t) : tipo(t), rejilla(ColumnasFijas(t), 5) {}

void Cabeceras(PaginaProblema& pagina) {
  AlmacenRejilla& r = pagina.rejilla;
  switch (pagina.tipo) {
    case TipoProblema::Carga: {
      const char* titulos[] = {"Item", "Peso", "Valor", "MaxN"};
      for (int c = 0; c < 4; ++c) r.FijarCelda(c, 0, titulos[c]);
      break;
    }
    case TipoProblema::Diligencia:
      r.FijarCelda(0, 0, "");
      for (int c = 1; c < r.NumColumnas(); ++c) r.FijarCelda(c, 0, std::to_string(c));
      break;
    case TipoProblema::PlanProd: {
      const char* titulos[] = {"n", "Pn", "Dn", "Wn", "Mn", "Vn", "An"};
      for (int c = 0; c < 7; ++c) r.FijarCelda(c, 0, titulos[c]);
      break;
    }
  }
  NumerarFilas(r);
}

void Vaciar(PaginaProblema& pagina) {
  pagina.informe.Vaciar();
  AlmacenRejilla& r = pagina.rejilla;
  r.FijarNumFilas(5);
  if (pagina.tipo == TipoProblema::Diligencia) r.FijarNumColumnas(5);
  for (int f = 1; f <= 4; ++f) {
    for (int c = 1; c < r.NumColumnas(); ++c) r.FijarCelda(c, f, "");
  }
  pagina.cargaMaxima.clear();
  pagina.NombreFichero.clear();
  pagina.Resuelto = false;
  Cabeceras(pagina);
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

bool ResolverPagina(PaginaProblema& pagina, Tablero& tablero) {
  pagina.Resuelto = false;
  tablero.LimpiarTablas();
  int etapas = pagina.NumDatos();
  switch (pagina.tipo) {
    case TipoProblema::Carga:
      LeerDatosCarga(tablero, pagina.rejilla, pagina.cargaMaxima);
      ResolverCarga(tablero);
      break;
    case TipoProblema::Diligencia: {
      LeerDatosDiligencia(tablero, pagina.rejilla);
      const ResultadoDiligencia r = ResolverDiligencia(tablero);
      if (!r.Valido) return false;
      etapas = r.NumEtapas;
      break;
    }
    case TipoProblema::PlanProd:
      LeerDatosPlanProd(tablero, pagina.rejilla);
      ResolverPlanProd(tablero);
      break;
  }
  GenerarInforme(tablero, etapas, pagina.informe);
  pagina.Resuelto = true;
  return true;
}

}  // namespace kavro
