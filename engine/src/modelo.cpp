#include "engine/modelo.h"

#include <vector>

#include "engine/geometria_red.h"
#include "engine/problema.h"

namespace kavro {

TextoModelo EnIdioma(const ModeloBilingue& m, Idioma idioma) {
  const auto en = [idioma](TextoBilingue t) { return std::string(t.En(idioma)); };
  const auto formula = [&](const FormulaBilingue& f) { return Formula{en(f.texto), en(f.latex)}; };
  TextoModelo t;
  t.Titulo = en(m.Titulo);
  t.Fila = en(m.Fila);
  t.PorColumna = m.PorColumna;
  for (const ColumnaBilingue& c : m.Columnas)
    t.Columnas.push_back({en(c.nombre), en(c.significado)});
  t.CargaMaxima = en(m.CargaMaxima);
  t.Objetivo = en(m.Objetivo);
  t.Etapas = en(m.Etapas);
  t.Estados = en(m.Estados);
  t.Decisiones = en(m.Decisiones);
  t.Recurrencia = formula(m.Recurrencia);
  t.Transicion = formula(m.Transicion);
  t.Frontera = formula(m.Frontera);
  return t;
}

std::string EtiquetaPolitica(size_t k, Idioma idioma) {
  return std::string(TextoBilingue{"Política ", "Policy "}.En(idioma)) + std::to_string(k);
}

TablaRespuesta RespuestaPolitica(const Tablero& tablero, const Politicas& politicas, size_t i,
                                 Idioma idioma) {
  const Problema* modelo = tablero.ModeloResuelto();
  if (modelo == nullptr || i >= politicas.Num() || !politicas.Corresponde(tablero)) return {};
  const std::vector<Paso> camino = politicas.Camino(tablero, i);
  TablaRespuesta r = modelo->Responder(tablero, camino, idioma);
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
    ParteLeyenda parte = ParteLeyenda::Letra;
  };
  static constexpr Entrada kLeyenda[] = {
      {{"e", "e"},
       {"Estado: en la columna de la etapa n, el estado al empezarla; bajo una decisión, el "
        "estado al que lleva en la etapa n + 1.",
        "State: in the column of stage n, the state it starts from; under a decision, the "
        "state it leads to at stage n + 1."}},
      {{"c", "c"},
       {"Contribución inmediata de la decisión en la etapa n.",
        "The decision's immediate contribution at stage n."},
       ParteLeyenda::LetraCompleta},
      {{"f", "f"},
       {"Total de la decisión: su contribución más el óptimo f* de la etapa siguiente en el "
        "estado al que lleva.",
        "The decision's total: its contribution plus the next stage's optimum f* in the state "
        "it leads to."}},
      {{"f*", "f*"},
       {"Óptimo de un estado: el mejor total entre sus decisiones factibles; f*₁ es el óptimo "
        "del problema.",
        "A state's optimum: the best total among its feasible decisions; f*₁ is the problem's "
        "optimum."}},
      {{"x*", "x*"},
       {"Decisiones óptimas de un estado: las que alcanzan f*.",
        "A state's optimal decisions: those that reach f*."}},
      {{"-", "-"},
       {"Decisión infactible, o sin plan desde el estado al que lleva.",
        "An infeasible decision, or one with no plan from the state it leads to."},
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
