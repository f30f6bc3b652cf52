#include "engine/carga.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/celdas.h"
#include "engine/errores.h"
#include "lectura.h"

namespace kavro {
namespace {

enum Columna { kPeso = 1, kValor, kMaxN };

int32_t Peso(const Tablero& t, int n) { return t.DatosProblema(n, kPeso); }
int32_t Valor(const Tablero& t, int n) { return t.DatosProblema(n, kValor); }
int32_t MaxN(const Tablero& t, int n) { return t.DatosProblema(n, kMaxN); }

// K for item n: the copies that fit the maximum load, at most MaxN.
int64_t Decisiones(const Tablero& t, int n) {
  return std::min<int64_t>(t.CargaMaxima / Peso(t, n), MaxN(t, n));
}

// A refusal about the cell of item n in column j.
ErrorKavro ErrorEnCelda(Mensaje mensaje, int n, Columna j) {
  return ErrorKavro(std::move(mensaje), mensajes::LugarCelda(n, mensajes::ColumnaCarga(j)),
                    Lugar::Celda(j, n));
}

void Validar(const Tablero& t) {
  const int items = t.DatosProblema.Filas();
  if (items == 0) throw ErrorKavro(mensajes::NoHayDatos());
  if (t.CargaMaxima < 0) {
    throw ErrorKavro(mensajes::CargaMaximaNegativa(), mensajes::LugarCargaMaxima(),
                     Lugar::CargaMaxima());
  }
  for (int n = 1; n <= items; ++n) {
    if (Peso(t, n) < 0) throw ErrorEnCelda(mensajes::PesoNegativo(n), n, kPeso);
    if (MaxN(t, n) < 0) throw ErrorEnCelda(mensajes::MaxNNegativo(n), n, kMaxN);
  }
  // The backward solve meets the last item first.
  for (int n = items; n >= 1; --n) {
    if (Peso(t, n) == 0) {
      throw ErrorKavro(
          t.CargaMaxima == 0 ? mensajes::OperacionInvalida() : mensajes::DivisionPorCero(),
          mensajes::PesaCero(n), Lugar::Celda(kPeso, n));
    }
  }
  ContadorCeldas celdas;
  for (int n = 1; n <= items; ++n) {
    celdas.Sumar(static_cast<uint64_t>(t.CargaMaxima) + 1,
                 static_cast<uint64_t>(Decisiones(t, n)) + 1);
  }
  ComprobarCeldas(celdas);
}

}  // namespace

void LeerDatosCarga(Tablero& tablero, const Rejilla& rejilla, std::string_view cargaMaxima) {
  const int items = std::max(rejilla.NumFilas() - 1, 0);
  tablero.DatosProblema.Dimensionar(items, 3);
  for (int i = 1; i <= items; ++i) {
    for (int j = kPeso; j <= kMaxN; ++j) {
      tablero.DatosProblema(i, j) = lectura::Celda(rejilla, j, i, mensajes::ColumnaCarga(j));
    }
  }
  tablero.CargaMaxima = lectura::CargaMaxima(cargaMaxima);
}

void ResolverCarga(Tablero& tablero) {
  Validar(tablero);
  const int items = tablero.DatosProblema.Filas();
  std::vector<TamanoEtapa> tamanos(static_cast<size_t>(items));
  for (int n = 1; n <= items; ++n) {
    tamanos[static_cast<size_t>(n - 1)] = {tablero.CargaMaxima + 1,
                                           static_cast<int>(Decisiones(tablero, n)) + 1};
  }
  tablero.DimensionarEtapas(tamanos);
  tablero.FijarModelo(Modelo::Carga);
  for (int n = items; n >= 1; --n) EtapaCarga(tablero, n);
}

void EtapaCarga(Tablero& t, int n) {
  const int64_t peso = Peso(t, n);
  const int64_t valor = Valor(t, n);
  const TamanoEtapa tamano = t.Tamano(n);
  const int decisiones = tamano.NumDecisiones;

  t.EstadosConsecutivos(n);
  t.DecisionesConsecutivas(n);
  for (int r = 1; r <= tamano.NumEstados; ++r) {
    const int64_t s = r - 1;
    const Tablero::FilaCeldas fila = t.Fila(n, r);
    // x copies fit while Peso * x <= s.
    const int caben = static_cast<int>(std::min<int64_t>(decisiones, s / peso + 1));
    for (int x = 0; x < caben; ++x) {
      fila.estado[x] = static_cast<int32_t>(s - peso * x);
      fila.contribucion[x] = valor * x;
    }
    for (int x = caben; x < decisiones; ++x) {
      fila.estado[x] = Tablero::kInfactible;
      fila.contribucion[x] = 0;
    }
  }
  t.SeleccionarOptimos(n, Sentido::Maximizar);
}

}  // namespace kavro
