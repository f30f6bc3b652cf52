#include "engine/planprod.h"

#include <algorithm>
#include <vector>

#include "engine/celdas.h"
#include "engine/entero.h"
#include "engine/errores.h"

namespace kavro {
namespace {

enum Columna { kP = 1, kD, kW, kM, kV, kA };

int64_t Dato(const Tablero& t, int n, Columna j) { return t.DatosProblema(n, j); }

// The largest state of stage n: the inventory that period n - 1 may carry.
int64_t EstadoMaximo(const Tablero& t, int n) { return n == 1 ? 0 : Dato(t, n - 1, kW); }

void Validar(const Tablero& t) {
  const int periodos = t.DatosProblema.Filas();
  if (periodos == 0) throw ErrorKavro(mensajes::NoHayDatos());
  for (int n = 1; n <= periodos; ++n) {
    if (Dato(t, n, kP) < 0) throw ErrorKavro(mensajes::PnNegativo(n));
    // W of the last period is never used.
    if (n < periodos && Dato(t, n, kW) < 0) throw ErrorKavro(mensajes::WnNegativo(n));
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
    for (int j = 1; j <= 6; ++j) tablero.DatosProblema(i, j) = StrToInt(rejilla.Celda(j, i));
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
  for (int n = periodos; n >= 1; --n) EtapaPlanProd(tablero, static_cast<uint16_t>(n));
}

void EtapaPlanProd(Tablero& t, uint16_t etapa) {
  const int n = etapa;
  const int periodos = t.DatosProblema.Filas();
  const bool ultimo = n == periodos;
  const int64_t demanda = Dato(t, n, kD);
  const int64_t almacen = ultimo ? 0 : Dato(t, n, kW);
  const int64_t montaje = Dato(t, n, kM);
  const int64_t unitario = Dato(t, n, kV);
  const int64_t mantener = Dato(t, n, kA);
  const TamanoEtapa tamano = t.Tamano(n);
  const int decisiones = tamano.NumDecisiones;

  t.EstadosConsecutivos(n);
  for (int c = 1; c <= decisiones; ++c) t.FijarDecisionColumna(n, c, c - 1);

  // Stage n + 1 holds the inventories 0..W(n) in rows 1..W(n)+1.
  const int64_t* fSiguiente = ultimo ? nullptr : t.FOptimas(n + 1);
  const int32_t* optimasSiguiente = ultimo ? nullptr : t.NumOptimasEtapa(n + 1);
  for (int r = 1; r <= tamano.NumEstados; ++r) {
    const int64_t inventario = r - 1;
    CeldaTabla* fila = t.Fila(n, r);
    for (int x = 0; x < decisiones; ++x) {
      CeldaTabla& celda = fila[x];
      const int64_t proximo = inventario + x - demanda;
      if (proximo < 0 || proximo > almacen) {
        celda = CeldaTabla{0, 0, 0, 0, CeldaTabla::kTodas};
        continue;
      }
      if (!ultimo && optimasSiguiente[proximo] == -1) {
        // The inventory is allowed, but no plan goes on from it.
        celda = CeldaTabla{0, 0, 0, static_cast<int32_t>(proximo),
                           CeldaTabla::kFSiguiente | CeldaTabla::kContribucion | CeldaTabla::kTotal};
        continue;
      }
      const int64_t f = ultimo ? 0 : fSiguiente[proximo];
      const int64_t contribucion = CosteMontaje(montaje, x) + unitario * x + mantener * proximo;
      celda = CeldaTabla{f, contribucion, f + contribucion, static_cast<int32_t>(proximo), 0};
    }
  }
  t.SeleccionarOptimos(n, Sentido::Minimizar);
}

}  // namespace kavro
