#include "engine/explicacion.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/problema.h"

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
  // A tableau laid out by hand has no kind: minimising is assumed.
  const Problema* problema = t.ModeloResuelto();
  return problema ? problema->TotalesEnElLimite() : mensajes::PlanesEnElLimite(kCentinela);
}

}  // namespace

Mensaje ExplicarInicioInfactible(const Tablero& t) {
  if (t.NumEtapas() < 1) return {};
  const int inicial = t.Tamano(1).NumEstados;
  if (inicial < 1 || t.NumOptimas(1, inicial) >= 1) return {};
  if (const Problema* problema = t.ModeloResuelto()) {
    if (Mensaje porque = problema->ExplicarPorDatos(t); !porque.Vacio()) return porque;
  }
  return ExplicarDesdeTablero(t);
}

}  // namespace kavro
