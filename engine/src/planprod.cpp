#include "engine/planprod.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/celdas.h"
#include "engine/errores.h"
#include "lectura.h"

namespace kavro {
namespace {

enum Columna { kP = 1, kD, kW, kM, kV, kA };

int64_t Dato(const Tablero& t, int n, Columna j) { return t.DatosProblema(n, j); }

// The largest state of stage n: the inventory that period n - 1 may carry.
int64_t EstadoMaximo(const Tablero& t, int n) { return n == 1 ? 0 : Dato(t, n - 1, kW); }

// A refusal about the cell of period n in column j.
ErrorKavro ErrorEnCelda(Mensaje mensaje, int n, Columna j) {
  return ErrorKavro(std::move(mensaje), mensajes::LugarCelda(n, mensajes::ColumnaPlanProd(j)),
                    Lugar::Celda(j, n));
}

void Validar(const Tablero& t) {
  const int periodos = t.DatosProblema.Filas();
  if (periodos == 0) throw ErrorKavro(mensajes::NoHayDatos());
  for (int n = 1; n <= periodos; ++n) {
    if (Dato(t, n, kP) < 0) throw ErrorEnCelda(mensajes::PnNegativo(n), n, kP);
    // W of the last period is never used.
    if (n < periodos && Dato(t, n, kW) < 0) throw ErrorEnCelda(mensajes::WnNegativo(n), n, kW);
  }
  ContadorCeldas celdas;
  for (int n = 1; n <= periodos; ++n) {
    celdas.Sumar(static_cast<uint64_t>(EstadoMaximo(t, n)) + 1,
                 static_cast<uint64_t>(Dato(t, n, kP)) + 1);
  }
  ComprobarCeldas(celdas);
}

}  // namespace

int64_t CosteMontaje(int64_t K, int64_t x) { return x > 0 ? K : 0; }

void LeerDatosPlanProd(Tablero& tablero, const Rejilla& rejilla) {
  const int periodos = std::max(rejilla.NumFilas() - 1, 0);
  tablero.DatosProblema.Dimensionar(periodos, 6);
  for (int i = 1; i <= periodos; ++i) {
    for (int j = kP; j <= kA; ++j) {
      tablero.DatosProblema(i, j) = lectura::Celda(rejilla, j, i, mensajes::ColumnaPlanProd(j));
    }
  }
}

void ResolverPlanProd(Tablero& tablero) {
  Validar(tablero);
  const int periodos = tablero.DatosProblema.Filas();
  std::vector<TamanoEtapa> tamanos(static_cast<size_t>(periodos));
  for (int n = 1; n <= periodos; ++n) {
    tamanos[static_cast<size_t>(n - 1)] = {static_cast<int>(EstadoMaximo(tablero, n)) + 1,
                                           static_cast<int>(Dato(tablero, n, kP)) + 1};
  }
  tablero.DimensionarEtapas(tamanos);
  tablero.FijarModelo(Modelo::PlanProd);
  for (int n = periodos; n >= 1; --n) EtapaPlanProd(tablero, static_cast<uint16_t>(n));
}

void EtapaPlanProd(Tablero& t, uint16_t etapa) {
  const int n = etapa;
  const bool ultimo = n == t.DatosProblema.Filas();
  const int64_t demanda = Dato(t, n, kD);
  const int64_t almacen = ultimo ? 0 : Dato(t, n, kW);
  const int64_t montaje = Dato(t, n, kM);
  const int64_t unitario = Dato(t, n, kV);
  const int64_t mantener = Dato(t, n, kA);
  const TamanoEtapa tamano = t.Tamano(n);
  const int64_t decisiones = tamano.NumDecisiones;

  t.EstadosConsecutivos(n);
  t.DecisionesConsecutivas(n);
  for (int r = 1; r <= tamano.NumEstados; ++r) {
    const int64_t inventario = r - 1;
    const Tablero::FilaCeldas fila = t.Fila(n, r);
    // I' = I + x - D must lie in 0..almacen: x from D - I to almacen + D - I.
    const int64_t desde = std::clamp<int64_t>(demanda - inventario, 0, decisiones);
    const int64_t hasta =
        std::clamp<int64_t>(almacen + demanda - inventario + 1, desde, decisiones);
    for (int64_t x = 0; x < desde; ++x) {
      fila.estado[x] = Tablero::kInfactible;
      fila.contribucion[x] = 0;
    }
    for (int64_t x = desde; x < hasta; ++x) {
      const int64_t proximo = inventario + x - demanda;
      fila.estado[x] = static_cast<int32_t>(proximo);
      fila.contribucion[x] = CosteMontaje(montaje, x) + unitario * x + mantener * proximo;
    }
    for (int64_t x = hasta; x < decisiones; ++x) {
      fila.estado[x] = Tablero::kInfactible;
      fila.contribucion[x] = 0;
    }
  }
  t.SeleccionarOptimos(n, Sentido::Minimizar);
}

}  // namespace kavro
