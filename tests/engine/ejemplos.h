// Solved tableaux of small problems for the engine's tests: a problem given
// as its data, solved on demand, and the three worked examples of examples/.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ayuda.h"

namespace kavro::prueba {

using Resolver = std::function<void(Tablero&)>;

inline Resolver Carga(std::vector<std::vector<int64_t>> items, std::string carga) {
  return [=](Tablero& t) { ResolverPaginaCarga(t, RejillaCarga(items), carga); };
}
inline Resolver PlanProd(std::vector<std::vector<int64_t>> periodos) {
  return [=](Tablero& t) { ResolverPaginaPlanProd(t, RejillaPlanProd(periodos)); };
}
inline Resolver Diligencia(int ciudades, std::vector<Arco> arcos) {
  return [=](Tablero& t) {
    ASSERT_TRUE(ResolverPaginaDiligencia(t, RejillaDiligencia(ciudades, arcos)).Valido);
  };
}

// The worked examples: mochila.kvc, diligencia.kvd, produccion.kvp.
inline const Resolver kMochila = Carga({{2, 3, 2}, {3, 4, 1}}, "5");
inline const Resolver kDiligencia =
    Diligencia(6, {A(1, 2, "2"), A(1, 3, "4"), A(2, 4, "7"), A(2, 5, "4"), A(3, 4, "3"),
                   A(3, 5, "2"), A(4, 6, "1"), A(5, 6, "4")});
inline const Resolver kProduccion = PlanProd({{2, 1, 1, 3, 1, 1}, {1, 1, 0, 2, 2, 1}});
// A stagecoach with a dead end (kavro-solve --random kvd --seed
// 12602420112383113660 --ties 1 --dead-ends 1): city 8 has no road on, so
// 4 → 8 (distance 9) and 5 → 8 (8) at stage 3 lead nowhere.
inline const Resolver kDiligenciaCallejon =
    Diligencia(9, {A(1, 2, "2"), A(1, 3, "3"), A(2, 4, "6"), A(2, 5, "4"), A(2, 6, "4"),
                   A(3, 4, "1"), A(3, 5, "8"), A(3, 6, "1"), A(4, 7, "2"), A(4, 8, "9"),
                   A(5, 7, "4"), A(5, 8, "8"), A(6, 8, "6"), A(7, 9, "5")});

}  // namespace kavro::prueba
