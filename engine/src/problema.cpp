/*
 * Supplies the generic answers about a staged optimisation problem: a model text built from the
 * objective's direction, and an answer table built from a path through a solved tableau. Modelo
 * writes both languages side by side and narrows them to one at the end, while Responder picks the
 * language as it fills each header. The other methods give neutral results (empty values, false)
 * or a short rule on the diagnosis or the objective.
 */
#include "engine/problema.h"

#include <string>
#include <utility>

namespace kavro {

// The grid and the text are ignored: an empty diagnosis is enough, and a non-empty one still
// passes when its resolverDisponible flag is set.
bool Problema::Resoluble(const Rejilla&, std::string_view, const Diagnostico& diagnostico) const {
  return diagnostico.Vacio() || diagnostico.resolverDisponible;
}

Mensaje Problema::ExplicarPorDatos(const Tablero&) const { return {}; }

Problema::FormulasEntrada Problema::FormulasHoja(int) const { return {}; }

// Returns false and leaves the tableau as it was given.
bool Problema::Sortear(Azar&, int, bool, Tablero&) const { return false; }

// The sentinel's sign follows the objective: -kCentinela when maximising, +kCentinela otherwise.
Mensaje Problema::TotalesEnElLimite() const {
  return mensajes::PlanesEnElLimite(Objetivo() == Sentido::Maximizar ? -kCentinela : kCentinela);
}

TextoModelo Problema::Modelo(Idioma idioma, const Tablero*) const {
  const bool maximo = Objetivo() == Sentido::Maximizar;
  ModeloBilingue m;
  m.Titulo = {Nombre(), Nombre()};
  m.Fila = {"Fila", "Row"};
  m.Objetivo = maximo ? TextoBilingue{"Maximizar la suma de las contribuciones de las etapas.",
                                      "Maximise the sum of the stages' contributions."}
                      : TextoBilingue{"Minimizar la suma de las contribuciones de las etapas.",
                                      "Minimise the sum of the stages' contributions."};
  m.Etapas = {"Etapa n = 1, …, N, resueltas de la última a la primera.",
              "Stage n = 1, …, N, solved from the last to the first."};
  m.Estados = {"eₙ: el estado al empezar la etapa n; el inicial es el último de la etapa 1.",
               "eₙ: the state at the start of stage n; the initial one is stage 1's last."};
  m.Decisiones = {"xₙ: la decisión tomada en la etapa n.", "xₙ: the decision taken at stage n."};
  // Each formula comes twice, once with Unicode subscripts and once in underscore notation; a
  // change to one form must be made in the other.
  m.Contribucion = {{"cₙ = cₙ(eₙ, xₙ), la contribución de xₙ en el estado eₙ",
                     "cₙ = cₙ(eₙ, xₙ), the contribution of xₙ in state eₙ"},
                    {"c_n = c_n(e_n, x_n)", "c_n = c_n(e_n, x_n)"}};
  m.Transicion = {{"eₙ₊₁ = tₙ(eₙ, xₙ), el estado de la etapa n + 1 al que lleva xₙ desde eₙ",
                   "eₙ₊₁ = tₙ(eₙ, xₙ), the state of stage n + 1 that xₙ leads to from eₙ"},
                  {"e_{n+1} = t_n(e_n, x_n)", "e_{n+1} = t_n(e_n, x_n)"}};
  m.Recurrencia = kavro::Recurrencia(Objetivo());
  // The zero after stage N agrees with Responder, whose total adds the steps' contributions and no
  // closing value.
  m.Frontera = {{"f*ₙ₊₁(eₙ₊₁) = 0 tras la última etapa (n = N); el óptimo del problema es f*₁ "
                 "del estado inicial",
                 "f*ₙ₊₁(eₙ₊₁) = 0 after the last stage (n = N); the problem's optimum is f*₁ of "
                 "the initial state"},
                {"f^*_{N+1}(e_{N+1}) = 0", "f^*_{N+1}(e_{N+1}) = 0"}};
  TextoModelo texto = EnIdioma(m, idioma);
  // A data row is what the grid's corner calls it, when it calls it anything.
  if (const std::string fila = Cabecera(0); !fila.empty()) {
    // Must follow EnIdioma, since it replaces the generic "Fila"/"Row" already chosen there; an
    // empty corner header keeps that default.
    texto.Fila = std::string(mensajes::TextoFijo(fila, idioma));
  }
  return texto;
}

TablaRespuesta Problema::Responder(const Tablero& tablero, std::span<const Paso> camino,
                                   Idioma idioma) const {
  TablaRespuesta r;
  r.Cabeceras = {std::string(TextoBilingue{"Etapa", "Stage"}.En(idioma)),
                 std::string(TextoBilingue{"Estado", "State"}.En(idioma)),
                 std::string(TextoBilingue{"Decisión", "Decision"}.En(idioma)),
                 std::string(TextoBilingue{"Contribución", "Contribution"}.En(idioma))};
  int64_t total = 0;
  for (const Paso& p : camino) {
    // The step's indices go to the tableau unchecked, so the path must belong to this tableau.
    const int64_t c = tablero.Celda(p.etapa, p.fila, p.columna).contribucion;
    total += c;
    r.Filas.push_back({std::to_string(p.etapa), std::to_string(tablero.EstadoFila(p.etapa, p.fila)),
                       std::to_string(tablero.DecisionColumna(p.etapa, p.columna)),
                       std::to_string(c)});
  }
  // Blanks keep the total under the contribution column: contributions 5, 7 and 3 give 15, and an
  // empty path gives 0.
  r.Total = {"Total", "", "", std::to_string(total)};
  return r;
}

}  // namespace kavro
