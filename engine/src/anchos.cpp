/*
 * Finds the smallest and largest next state and contribution in a stage, from a given row down, in
 * one pass over the stored cells; a stage with nothing there leaves both ranges empty.
 */
#include "engine/anchos.h"

namespace kavro {

RangoCeldas MedirCeldas(const Tablero& t, int etapa, int primeraFila) {
  RangoCeldas rango;
  const TamanoEtapa tam = t.Tamano(etapa);
  if (primeraFila > tam.NumEstados || tam.NumDecisiones <= 0) return rango;
  const Tablero::FilaCeldasLectura fila = t.Fila(etapa, primeraFila);
  const size_t total = static_cast<size_t>(tam.NumEstados - primeraFila + 1) *
                       static_cast<size_t>(tam.NumDecisiones);
  // Starting at 0 keeps 0 in both ranges: contributions 3 and 7 give 0..7.
  int32_t eMin = 0, eMax = 0;
  int64_t cMin = 0, cMax = 0;
  for (size_t c = 0; c < total; ++c) {
    // kInfactible is the lowest int32_t and would become eMin, so it counts as 0.
    const int32_t e = fila.estado[c] == Tablero::kInfactible ? 0 : fila.estado[c];
    eMin = std::min(eMin, e);
    eMax = std::max(eMax, e);
    cMin = std::min(cMin, fila.contribucion[c]);
    cMax = std::max(cMax, fila.contribucion[c]);
  }
  rango.estados.Anadir(eMin);
  rango.estados.Anadir(eMax);
  rango.contribuciones.Anadir(cMin);
  rango.contribuciones.Anadir(cMax);
  return rango;
}

}  // namespace kavro
