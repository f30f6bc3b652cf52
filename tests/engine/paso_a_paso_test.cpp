// What the steps of "Paso a paso" say where the worked examples do not go:
// ties of the optimum, a start without a feasible decision, a stage whose
// first rows are infeasible, English, and steps out of range. The examples'
// own steps are read in the window (tests/ui/modelo_pasos_test.cpp).
#include "engine/paso_a_paso.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ejemplos.h"

namespace kavro {
namespace {

using Frases = std::vector<std::string>;

Frases Paso(const prueba::Resolver& resolver, int paso, Idioma idioma = Idioma::Es) {
  Tablero t;
  resolver(t);
  Politicas politicas;
  politicas.Trazar(t);
  return FrasesPaso(t, politicas, paso, idioma);
}

TEST(PasoAPaso, ConVariasPoliticasDiceCuantasYLaPrimera) {
  // Two items of weight 1 and value 1 and a load of 1: either alone.
  const prueba::Resolver empate = prueba::Carga({{1, 1, 1}, {1, 1, 1}}, "1");
  EXPECT_EQ(Paso(empate, 3),
            (Frases{"Desde el estado inicial, e₁ = 1, se siguen las decisiones óptimas etapa a "
                    "etapa: el óptimo del problema es f*₁(1) = 1.",
                    "Hay 2 políticas óptimas; la primera es x₁ = 0, x₂ = 1. Se carga el artículo "
                    "2 × 1: peso total 1 de una carga máxima de 1; valor total 1."}));
}

TEST(PasoAPaso, SinDecisionFactibleEnElInicioNoHayPolitica) {
  // Period 2 asks for 3 and only 1 + 1 can be made.
  const prueba::Resolver sinPlan = prueba::PlanProd({{1, 1, 1, 1, 1, 1}, {1, 3, 0, 1, 1, 1}});
  EXPECT_EQ(Paso(sinPlan, 3), (Frases{"El estado inicial, e₁ = 0, no tiene ninguna decisión "
                                      "factible: no hay política óptima."}));
  // Stage 2 has no row with a feasible decision.
  EXPECT_EQ(Paso(sinPlan, 1).back(),
            "Ningún estado de la etapa 2 tiene una decisión factible: f*₂ es \"-\" en todas las "
            "filas.");
  // Stage 1's only row: x = 1 leads into a dead end, with its real c, and
  // no decision is feasible.
  ASSERT_EQ(Paso(sinPlan, 2).size(), 3u);
  EXPECT_EQ(Paso(sinPlan, 2)[1],
            "En la primera fila, e₁ = 0: f₁(0, x₁ = 1) = c₁ + f*₂(e₂) = 2 + - = -,  c₁ = M₁ + "
            "V₁·x₁ + A₁·e₂ = 1 + 1·1 + 1·0 = 2,  e₂ = e₁ + x₁ − D₁ = 0 + 1 − 1 = 0,  f*₂(0) = -: "
            "el estado 0 de la etapa 2 no tiene ninguna decisión factible.");
}

TEST(PasoAPaso, LaPrimeraFilaConUnaDecisionFactible) {
  // Stagecoach with a dead end: stage 4's first row, city 7, goes on; stage
  // 3's first row, city 4, too; stage 4's second, city 8, does not.
  EXPECT_EQ(Paso(prueba::kDiligenciaCallejon, 1),
            (Frases{"Etapa 4: para cada estado e₄ y cada decisión x₄, el total es f₄(e₄, x₄) = c₄ "
                    "+ f*₅(e₅), con f*₅ = 0 tras la última etapa (la condición de contorno).",
                    "En la primera fila, e₄ = 7: f₄(7, x₄ = 9) = c₄ + f*₅(e₅) = 5 + 0 = 5,  c₄ = "
                    "d(7, 9) = 5,  e₅ = x₄ = 9.",
                    "Cada fila se queda con su mínimo, f*₄(e₄), y las decisiones que lo alcanzan, "
                    "x*₄: f*₄(7) = min(5) = 5, x*₄ = 9."}));
  // Production's stage 1: x = 0 leaves the demand unmet; x = 1 is the first.
  EXPECT_EQ(Paso(prueba::kProduccion, 2, Idioma::En),
            (Frases{"Stage 1: for every state e₁ and every decision x₁, the total is f₁(e₁, x₁) = "
                    "c₁ + f*₂(e₂), with f*₂ from stage 2, already computed.",
                    "In the first row, e₁ = 0: f₁(0, x₁ = 1) = c₁ + f*₂(e₂) = 4 + 4 = 8,  c₁ = M₁ "
                    "+ V₁·x₁ + A₁·e₂ = 3 + 1·1 + 1·0 = 4,  e₂ = e₁ + x₁ − D₁ = 0 + 1 − 1 = 0.",
                    "Each row keeps its minimum, f*₁(e₁), and the decisions that reach it, x*₁: "
                    "f*₁(0) = min(8, 6) = 6, x*₁ = 2."}));
}

TEST(PasoAPaso, FueraDeLosPasosNada) {
  EXPECT_TRUE(Paso(prueba::kMochila, 0).empty());
  EXPECT_TRUE(Paso(prueba::kMochila, 4).empty());
  EXPECT_TRUE(FrasesPaso(Tablero(), Politicas(), 1, Idioma::Es).empty());
}

}  // namespace
}  // namespace kavro
