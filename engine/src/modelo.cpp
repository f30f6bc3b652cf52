/*
 * Produces the texts that describe a model and its answers in one of two languages. The wording is
 * held as pairs of Spanish and English, and En(idioma) picks one when a text is built, so the
 * results hold a single language. Nothing is kept between calls. Most functions need only their
 * arguments' text or an enumerator; RespuestaPolitica also reads a solved board and leaves the
 * wording of its table to the board's own Problema.
 */
#include "engine/modelo.h"

#include <iterator>
#include <vector>

#include "engine/errores.h"
#include "engine/geometria_red.h"
#include "engine/problema.h"

namespace kavro {

// Copies field by field, so a field added to ModeloBilingue and TextoModelo has to be added here
// too, or it keeps its default value in the result.
TextoModelo EnIdioma(const ModeloBilingue& m, Idioma idioma) {
  // Makes an owned string of the chosen half, so the TextoModelo does not depend on the lifetime
  // of m.
  const auto en = [idioma](TextoBilingue t) { return std::string(t.En(idioma)); };
  const auto formula = [&](const FormulaBilingue& f) { return Formula{en(f.texto), en(f.latex)}; };
  TextoModelo t;
  t.Titulo = en(m.Titulo);
  t.Fila = en(m.Fila);
  // Carries no wording, so it passes through without a choice of language.
  t.PorColumna = m.PorColumna;
  for (const ColumnaBilingue& c : m.Columnas)
    t.Columnas.push_back({en(c.nombre), en(c.significado)});
  t.CargaMaxima = en(m.CargaMaxima);
  t.Objetivo = en(m.Objetivo);
  t.Etapas = en(m.Etapas);
  t.Estados = en(m.Estados);
  t.Decisiones = en(m.Decisiones);
  t.Contribucion = formula(m.Contribucion);
  t.Transicion = formula(m.Transicion);
  t.Recurrencia = formula(m.Recurrencia);
  t.Frontera = formula(m.Frontera);
  return t;
}

// The first pair is the plain text and the second the LaTeX, each with Spanish before English. The
// two LaTeX halves are equal because the formula has no words in it; the plain text differs in
// "sobre" and "over". A sense other than Maximizar gets the min form.
FormulaBilingue Recurrencia(Sentido sentido) {
  if (sentido == Sentido::Maximizar) {
    return {{"fₙ(eₙ, xₙ) = cₙ + f*ₙ₊₁(eₙ₊₁);  f*ₙ(eₙ) = max sobre xₙ de fₙ(eₙ, xₙ)",
             "fₙ(eₙ, xₙ) = cₙ + f*ₙ₊₁(eₙ₊₁);  f*ₙ(eₙ) = max over xₙ of fₙ(eₙ, xₙ)"},
            {"f_n(e_n, x_n) = c_n + f^*_{n+1}(e_{n+1}), \\qquad f^*_n(e_n) = \\max_{x_n} "
             "f_n(e_n, x_n)",
             "f_n(e_n, x_n) = c_n + f^*_{n+1}(e_{n+1}), \\qquad f^*_n(e_n) = \\max_{x_n} "
             "f_n(e_n, x_n)"}};
  }
  return {{"fₙ(eₙ, xₙ) = cₙ + f*ₙ₊₁(eₙ₊₁);  f*ₙ(eₙ) = min sobre xₙ de fₙ(eₙ, xₙ)",
           "fₙ(eₙ, xₙ) = cₙ + f*ₙ₊₁(eₙ₊₁);  f*ₙ(eₙ) = min over xₙ of fₙ(eₙ, xₙ)"},
          {"f_n(e_n, x_n) = c_n + f^*_{n+1}(e_{n+1}), \\qquad f^*_n(e_n) = \\min_{x_n} "
           "f_n(e_n, x_n)",
           "f_n(e_n, x_n) = c_n + f^*_{n+1}(e_{n+1}), \\qquad f^*_n(e_n) = \\min_{x_n} "
           "f_n(e_n, x_n)"}};
}

// The language is chosen before the arguments are put in, and one list of arguments serves both,
// so the two halves of a template must agree on what each argument means.
std::string ConNumeros(TextoBilingue plantilla, Idioma idioma,
                       const std::vector<std::string>& argumentos) {
  return Componer(plantilla.En(idioma), argumentos);
}

std::string_view NombreParte(ParteModelo parte, Idioma idioma) {
  // Indexed by the value of ParteModelo, so the entries must follow the order of its enumerators.
  static constexpr TextoBilingue kNombres[] = {
      {"Modelo", "Model"},
      {"Objetivo", "Objective"},
      {"Etapas", "Stages"},
      {"Estados", "States"},
      {"Decisiones", "Decisions"},
      {"Contribución", "Contribution"},
      {"Transición", "Transition"},
      {"Recurrencia", "Recurrence"},
      {"Condición de contorno", "Boundary condition"},
      {"Con los datos de este problema", "With this problem's data"},
      {"Datos", "Data"},
      {"Leyenda", "Legend"},
      {"Respuesta", "Answer"},
      {"Óptimo", "Optimum"},
  };
  // Catches a missing or surplus name as long as Optimo stays the last enumerator. It compares
  // counts only: two names swapped would still compile.
  static_assert(std::size(kNombres) == static_cast<size_t>(ParteModelo::Optimo) + 1);
  return kNombres[static_cast<size_t>(parte)].En(idioma);
}

// Joins with commas and puts the conjunction before the last part: one part gives "A", two give "A
// and B", three give "A, B and C", and an empty list gives an empty string.
std::string Enumeracion(const std::vector<std::string>& partes, Idioma idioma) {
  std::string s;
  for (size_t i = 0; i < partes.size(); ++i) {
    if (i > 0) {
      // With three parts, i = 1 gives 2 against 3 and a comma; i = 2 gives 3 against 3 and the
      // conjunction.
      s += i + 1 == partes.size() ? std::string(TextoBilingue{" y ", " and "}.En(idioma)) : ", ";
    }
    s += partes[i];
  }
  return s;
}

// Prints k as it comes, so the caller passes a number that already counts from 1.
std::string EtiquetaPolitica(size_t k, Idioma idioma) {
  return std::string(TextoBilingue{"Política ", "Policy "}.En(idioma)) + std::to_string(k);
}

// Follows policy i through the board as a path of steps and has the model put that path into
// words. The index counts from 0.
TablaRespuesta RespuestaPolitica(const Tablero& tablero, const Politicas& politicas, size_t i,
                                 Idioma idioma) {
  const Problema* modelo = tablero.ModeloResuelto();
  // These tests come before Camino, which needs a valid index and policies that belong to this
  // board. When one fails the caller gets an empty table, not an exception.
  if (modelo == nullptr || i >= politicas.Num() || !politicas.Corresponde(tablero)) return {};
  const std::vector<Paso> camino = politicas.Camino(tablero, i);
  TablaRespuesta r = modelo->Responder(tablero, camino, idioma);
  // Replaces whatever title Responder set: i = 0 is headed "Policy 1".
  r.Titulo = EtiquetaPolitica(i + 1, idioma);
  return r;
}

std::vector<EntradaLeyenda> Leyenda(Idioma idioma, MuestraLeyenda muestra) {
  // The network's colours are those of its palette (engine/geometria_red.h):
  // the names below must follow it.
  static_assert(kColorRedPolitica == ColorRed{0x00, 0x72, 0xB2});
  static_assert(kColorRedOptimo == ColorRed{0x30, 0x30, 0x30});
  static_assert(kColorRedArco == ColorRed{0xA0, 0xA0, 0xA0});
  // The window's own colours (the chosen policy, the selected entry's arc, a
  // stage not yet computed) never appear on paper, and are left out.
  struct Entrada {
    TextoBilingue simbolo, significado;
    // Entries below that name no part take this one, and the filter at the end never drops them.
    ParteLeyenda parte = ParteLeyenda::Letra;
  };
  // The legend comes out in the order of this table, less the entries filtered out.
  static constexpr Entrada kLeyenda[] = {
      {{"eₙ", "eₙ"},
       {"El estado de la etapa n, en la primera columna de su tabla; bajo una decisión, eₙ₊₁ "
        "es el estado al que lleva en la etapa n + 1.",
        "The state of stage n, in the first column of its table; under a decision, eₙ₊₁ is "
        "the state it leads to at stage n + 1."}},
      {{"xₙ", "xₙ"},
       {"Una decisión de la etapa n: cada grupo de columnas de la tabla es una.",
        "A decision of stage n: each group of the table's columns is one."}},
      {{"cₙ", "cₙ"},
       {"La contribución inmediata de la decisión xₙ en el estado eₙ.",
        "The immediate contribution of decision xₙ in state eₙ."},
       ParteLeyenda::LetraCompleta},
      {{"fₙ", "fₙ"},
       {"fₙ(eₙ, xₙ) = cₙ + f*ₙ₊₁(eₙ₊₁): el total de la decisión, su contribución más el "
        "óptimo de la etapa siguiente en el estado al que lleva.",
        "fₙ(eₙ, xₙ) = cₙ + f*ₙ₊₁(eₙ₊₁): the decision's total, its contribution plus the next "
        "stage's optimum in the state it leads to."}},
      {{"f*ₙ", "f*ₙ"},
       {"f*ₙ(eₙ): el óptimo del estado, el mejor de sus totales fₙ(eₙ, xₙ); bajo una decisión, "
        "f*ₙ₊₁(eₙ₊₁) es el de la etapa siguiente, y f*₁ del estado inicial es el óptimo del "
        "problema.",
        "f*ₙ(eₙ): the state's optimum, the best of its totals fₙ(eₙ, xₙ); under a decision, "
        "f*ₙ₊₁(eₙ₊₁) is the next stage's, and f*₁ of the initial state is the problem's "
        "optimum."}},
      {{"x*ₙ", "x*ₙ"},
       {"Las decisiones óptimas del estado: las que alcanzan f*ₙ(eₙ).",
        "The state's optimal decisions: those that reach f*ₙ(eₙ)."}},
      {{"-", "-"},
       {"Una entrada que no existe: las de una decisión infactible, o f*ₙ₊₁ y fₙ de una decisión "
        "que lleva a un estado sin ninguna decisión factible (su cₙ sí existe).",
        "An entry that does not exist: those of an infeasible decision, or f*ₙ₊₁ and fₙ of a "
        "decision that leads to a state without any feasible decision (its cₙ does exist)."},
       ParteLeyenda::Valores},
      {{"negrita", "bold"},
       {"Total óptimo de su estado.", "The optimal total of its state."},
       ParteLeyenda::Valores},
      {{"azul, discontinuo", "blue, dashed"},
       {"En la red: nodos y arcos de una política óptima desde el inicio.",
        "In the network: the nodes and arcs of an optimal policy from the start."},
       ParteLeyenda::Red},
      {{"gris oscuro", "dark grey"},
       {"En la red: decisión óptima de su estado que no está en ninguna política desde el "
        "inicio.",
        "In the network: an optimal decision of its state that lies on no policy from the "
        "start."},
       ParteLeyenda::Red},
      {{"gris", "grey"},
       {"En la red: decisión factible que no es óptima.",
        "In the network: a feasible decision that is not optimal."},
       ParteLeyenda::Red},
  };
  std::vector<EntradaLeyenda> leyenda;
  leyenda.reserve(std::size(kLeyenda));
  for (const Entrada& e : kLeyenda) {
    // Each condition binds only entries of its own part and lets the others through, so an entry
    // depends on at most one flag. With the three flags off, 5 of the 11 entries remain: the
    // letters other than cₙ. A new ParteLeyenda value would be shown in every legend until it gets
    // a condition here.
    const bool mostrada = (e.parte != ParteLeyenda::LetraCompleta || muestra.completa) &&
                          (e.parte != ParteLeyenda::Valores || muestra.valores) &&
                          (e.parte != ParteLeyenda::Red || muestra.red);
    if (!mostrada) continue;
    leyenda.push_back(
        {std::string(e.simbolo.En(idioma)), std::string(e.significado.En(idioma)), e.parte});
  }
  return leyenda;
}

}  // namespace kavro
