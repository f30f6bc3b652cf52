#include "engine/explicacion.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kavro {
namespace {

// A stage may hold many states; the message names the first ones.
constexpr size_t kMaximoNombrados = 12;

std::string Lista(const std::vector<int32_t>& valores) {
  std::string texto;
  for (size_t k = 0; k < valores.size() && k < kMaximoNombrados; ++k) {
    if (k > 0) texto += ", ";
    texto += std::to_string(valores[k]);
  }
  if (valores.size() > kMaximoNombrados) texto += ", …";
  return texto;
}

enum Columna { kP = 1, kD, kW };

// The first period the plan cannot get through, walking forward from
// inventory 0; nothing when every period can be met.
std::optional<Mensaje> ExplicarPlanProd(const MatrizDatos& d) {
  const int periodos = d.Filas();
  if (periodos == 0 || d.Columnas() < kW) return std::nullopt;
  int64_t lo = 0, hi = 0;              // the inventory entering period n
  int64_t demanda = 0, capacidad = 0;  // of periods 1..n
  int corte = 0;                       // the period whose W last cut hi (0: none)
  int64_t falta = 0;                   // demand less capacity of periods corte+1..n
  for (int n = 1; n <= periodos; ++n) {
    const int64_t p = d(n, kP), dem = d(n, kD);
    const int64_t w = n < periodos ? d(n, kW) : 0;
    demanda += dem;
    capacidad += p;
    falta += dem - p;
    if (hi + p < dem) {
      if (corte == 0 || demanda > capacidad) {
        return mensajes::DemandaSinCapacidad(n, demanda, capacidad);
      }
      return mensajes::DemandaSinAlmacen(n, falta, corte, d(corte, kW));
    }
    if (lo - dem > w) {
      return n < periodos ? mensajes::InventarioSobrante(n, lo - dem, w)
                          : mensajes::InventarioFinalSobrante(n, lo - dem);
    }
    hi += p - dem;
    if (hi > w) {
      hi = w;
      corte = n;
      falta = 0;
    }
    lo = std::max<int64_t>(lo - dem, 0);
  }
  return std::nullopt;
}

// Follows the states reachable from the start along the decisions that lead
// somewhere, to the stage where no reachable state has one.
Mensaje ExplicarDesdeTablero(const Tablero& t) {
  const int etapas = t.NumEtapas();
  std::vector<char> alcanzable(static_cast<size_t>(t.Tamano(1).NumEstados), 0), siguiente;
  alcanzable.back() = 1;  // the initial state, the last row of stage 1
  std::vector<int32_t> estados;
  for (int n = 1; n <= etapas; ++n) {
    const TamanoEtapa tam = t.Tamano(n);
    siguiente.assign(static_cast<size_t>(t.Tamano(n + 1).NumEstados), 0);
    estados.clear();
    bool sigue = false;
    for (int r = 1; r <= tam.NumEstados; ++r) {
      if (!alcanzable[static_cast<size_t>(r - 1)]) continue;
      estados.push_back(t.EstadoFila(n, r));
      const Tablero::FilaCeldasLectura fila = t.Fila(n, r);
      for (int c = 0; c < tam.NumDecisiones; ++c) {
        if (fila.estado[c] == Tablero::kInfactible) continue;
        sigue = true;
        const int s = t.FilaEstado(n + 1, fila.estado[c]);
        if (s > 0) siguiente[static_cast<size_t>(s - 1)] = 1;
      }
    }
    if (estados.empty()) break;
    if (!sigue) {
      return mensajes::EtapaSinDecision(n, Lista(estados), static_cast<int>(estados.size()));
    }
    std::swap(alcanzable, siguiente);
  }
  switch (t.ModeloResuelto()) {
    case Modelo::Diligencia:
      return mensajes::RutasEnElLimite(kCentinela);
    case Modelo::Carga:
      return mensajes::PlanesEnElLimite(-kCentinela);
    case Modelo::PlanProd:
    case Modelo::Ninguno:
      break;
  }
  return mensajes::PlanesEnElLimite(kCentinela);
}

}  // namespace

Mensaje ExplicarInicioInfactible(const Tablero& t) {
  if (t.NumEtapas() < 1) return {};
  const int inicial = t.Tamano(1).NumEstados;
  if (inicial < 1 || t.NumOptimas(1, inicial) >= 1) return {};
  if (t.ModeloResuelto() == Modelo::PlanProd) {
    if (std::optional<Mensaje> porque = ExplicarPlanProd(t.DatosProblema)) return *porque;
  }
  return ExplicarDesdeTablero(t);
}

}  // namespace kavro
