/*
 * Solves a shortest-route problem over a matrix of distances between cities, where -1 means there
 * is no road. The route stages computed from that matrix set the size of the board, whose stages
 * are then filled from the last to the first, each cell holding the city reached and the length of
 * the leg. The derivation, the model text, the random generator and the answer table work from the
 * same matrix or from the solved board. The Problema subclass at the end offers all this to the
 * engine through one shared instance, which the solver also registers as the board's model.
 */
#include "engine/diligencia.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/celdas.h"
#include "engine/derivacion.h"
#include "engine/errores.h"
#include "engine/generador.h"
#include "engine/modelo.h"
#include "engine/problema.h"

namespace kavro {

void LeerDatosDiligencia(Tablero& tablero, const Rejilla& rejilla) {
  // The first argument is the board's matrix, so this picks the overload for a matrix and does not
  // call itself.
  LeerDatosDiligencia(tablero.DatosProblema, rejilla);
}

// An empty matrix throws, while a matrix without a valid route returns normally with Valido false
// plus the explanation and its places. That return comes before the board is resized or given a
// model, so callers must check Valido before reading stages.
ResultadoDiligencia ResolverDiligencia(Tablero& tablero) {
  if (tablero.DatosProblema.Filas() == 0) throw ErrorKavro(mensajes::NoHayDatos());
  const RutaEtapas ruta = CalcularEtapas(tablero.DatosProblema);
  ResultadoDiligencia resultado{ruta.NumEtapas(), ruta.Valido, {}, {}};
  if (!ruta.Valido) {
    resultado.Detalle = ExplicarRuta(ruta, tablero.DatosProblema, &resultado.Lugares);
    return resultado;
  }

  const int s = ruta.NumEtapas();
  std::vector<TamanoEtapa> tamanos(static_cast<size_t>(s));
  ContadorCeldas celdas;
  for (int n = 1; n <= s; ++n) {
    // The states of stage n are the destinations of stage n - 1, and stage 1 has the single state
    // city 1. With destinations {2, 3}, {4, 5, 6} and {7}, the sizes (states, decisions) are (1,
    // 2), (2, 3) and (3, 1).
    const int estados =
        n == 1 ? 1 : static_cast<int>(ruta.etapas[static_cast<size_t>(n - 2)].size());
    const int decisiones = static_cast<int>(ruta.etapas[static_cast<size_t>(n - 1)].size());
    tamanos[static_cast<size_t>(n - 1)] = {estados, decisiones};
    celdas.Sumar(static_cast<uint64_t>(estados), static_cast<uint64_t>(decisiones));
  }
  // The count is checked before DimensionarEtapas, so the sizes reach the board after the check
  // and not before it.
  ComprobarCeldas(celdas);
  tablero.DimensionarEtapas(tamanos);
  tablero.FijarModelo(&ProblemaDiligencia());
  // Backward order is required: the optimum of a stage adds the best remaining length from stage n
  // + 1, which must already be chosen.
  for (int n = s; n >= 1; --n) EtapaDiligencia(tablero, n, ruta);
  return resultado;
}

// Fills one stage: first the state of each row, then the decision of each column with its cells,
// and last the optima. The board must already have its sizes, and stage n + 1 must be done unless
// n is the last.
void EtapaDiligencia(Tablero& t, int n, const RutaEtapas& ruta) {
  const MatrizDatos& datos = t.DatosProblema;
  const TamanoEtapa tamano = t.Tamano(n);
  const std::vector<int32_t>& destinos = ruta.etapas[static_cast<size_t>(n - 1)];

  // Stage 1 has no earlier destination list to take its states from; index n - 2 would be -1.
  if (n == 1) {
    t.FijarEstadoFila(n, 1, 1);
  } else {
    // Rows keep the order of the previous stage's destinations, so row r here is the same city as
    // column r of stage n - 1.
    const std::vector<int32_t>& origenes = ruta.etapas[static_cast<size_t>(n - 2)];
    for (int r = 1; r <= tamano.NumEstados; ++r)
      t.FijarEstadoFila(n, r, origenes[static_cast<size_t>(r - 1)]);
  }

  for (int c = 1; c <= tamano.NumDecisiones; ++c) {
    const int32_t d = destinos[static_cast<size_t>(c - 1)];
    t.FijarDecisionColumna(n, c, d);
    for (int r = 1; r <= tamano.NumEstados; ++r) {
      const int32_t e = t.EstadoFila(n, r);
      // The column test comes first so that a destination beyond the last column counts as no road
      // and is not read from the matrix.
      const int32_t distancia = d <= datos.Columnas() ? datos(e, d) : -1;
      if (distancia == -1) {
        t.FijarCelda(n, r, c, Tablero::kInfactible, 0);
      } else {
        // The decision is itself the next state: going to city d means starting the next leg in d.
        // The distance is the cell's contribution.
        t.FijarCelda(n, r, c, d, distancia);
      }
    }
  }
  // Needs every cell of the stage written, hence its place after both loops.
  t.SeleccionarOptimos(n, Sentido::Minimizar);
}

namespace {

// The arcs from the cities of stage `desde` to those of stage `hasta` (both
// ascending): each present three times in four, with a distance of 1..9;
// then a city of `hasta` that no arc reaches gets one from a city of
// `desde`, and, unless dead ends are asked for, a city of `desde` that no
// arc leaves gets one to a city of `hasta`.
void SortearArcos(Azar& azar, std::span<const int32_t> desde, std::span<const int32_t> hasta,
                  bool sinSalida, MatrizDatos& d) {
  // Expects the pairs between the two stages to be -1 on entry, since the repairs below take any
  // other value as an existing arc. The draws come from one random source, so changing their order
  // changes the generated problem.
  for (int32_t i : desde) {
    for (int32_t j : hasta) {
      if (!azar.UnaDe(4)) d(i, j) = azar.Entre(1, 9);
    }
  }
  for (int32_t j : hasta) {
    // Looks down the whole column j within `desde`; the index drawn needs `desde` not to be empty.
    if (std::none_of(desde.begin(), desde.end(), [&](int32_t i) { return d(i, j) != -1; })) {
      d(desde[azar.Menor(desde.size())], j) = azar.Entre(1, 9);
    }
  }
  // Leaving here keeps possible dead ends, but every city of `hasta` has already been given an arc
  // that reaches it.
  if (sinSalida) return;
  // This pass adds arcs only to cities without one and removes nothing, so the cities reached
  // above stay reached.
  for (int32_t i : desde) {
    if (std::none_of(hasta.begin(), hasta.end(), [&](int32_t j) { return d(i, j) != -1; })) {
      d(i, hasta[azar.Menor(hasta.size())]) = azar.Entre(1, 9);
    }
  }
}

// Stagecoach: from city i to city j, d(i, j) in the grid's row i, column j.
Derivacion DerivarDiligencia(const EntradaDerivada& en) {
  const MatrizDatos& datos = en.t.DatosProblema;
  // State and decision are used as matrix indices below, so a pair outside the matrix gives an
  // empty derivation.
  if (en.estado < 1 || en.estado > datos.Filas() || en.x < 1 || en.x > datos.Columnas()) return {};
  const int i = static_cast<int>(en.estado), j = static_cast<int>(en.x);
  Derivacion d;
  switch (en.celda.tipo) {
    case CeldaTabla::Tipo::Infactible:
      d.Texto = mensajes::SinArco(en.n, en.e, en.xs);
      break;
    case CeldaTabla::Tipo::SinPlan:
    case CeldaTabla::Tipo::Completa:
      // Both kinds share these arguments because en.Texto picks the wording from the cell's type.
      // In stage 2, going from city 2 to city 5 at distance 7 passes "d(2, 5) = 7" and "x₂ = 5".
      d.Texto = en.Texto(formula::Igual("d(" + en.e + ", " + en.xs + ")", en.celda.contribucion),
                         "x" + Subindice(en.n) + " = " + en.xs);
      break;
  }
  // Stays 0 for an infeasible cell or in the last stage, where there is no following row.
  d.FilaSiguiente = en.FilaSiguiente();
  // A place takes the column first, so the destination j goes before the origin i.
  d.Celdas = {Lugar::Celda(j, i)};
  return d;
}

constexpr ColumnaBilingue kColumnasDiligencia[] = {
    {{"d(i, j)", "d(i, j)"},
     {"en la fila i, columna j: la distancia de la ciudad i a la ciudad j; en blanco: no hay "
      "camino",
      "in row i, column j: the distance from city i to city j; blank: no road"}},
};

// The general text, without figures. Recurrencia is left empty because ModeloDiligencia fills it
// at run time; the objective, the stages and the boundary are replaced there when there is data to
// quote.
constexpr ModeloBilingue kModeloDiligencia = {
    .Titulo = {"Problema de la diligencia", "Stagecoach problem"},
    .Fila = {"Ciudad", "City"},
    .PorColumna = false,
    .Columnas = kColumnasDiligencia,
    .CargaMaxima = {},
    .Objetivo = {"Minimizar la longitud de la ruta de la ciudad 1 a la última ciudad, N.",
                 "Minimise the length of the route from city 1 to the last city, N."},
    .Etapas = {"Etapa n = 1, …, S: el tramo n de la ruta. Las ciudades se agrupan en S etapas "
               "por los caminos que llegan a ellas: la etapa 1 sale de la ciudad 1 y la etapa S "
               "llega a la ciudad N.",
               "Stage n = 1, …, S: leg n of the route. The cities are grouped into S stages by "
               "the roads that reach them: stage 1 leaves city 1 and stage S reaches city N."},
    .Estados = {"eₙ: la ciudad en la que empieza el tramo n; e₁ = 1.",
                "eₙ: the city where leg n starts; e₁ = 1."},
    .Decisiones = {"xₙ: la ciudad de la etapa siguiente a la que se va, si hay camino de eₙ a "
                   "xₙ.",
                   "xₙ: the city of the next stage to go to, when there is a road from eₙ to "
                   "xₙ."},
    .Contribucion = {{"cₙ = d(eₙ, xₙ), la distancia de la ciudad eₙ a la ciudad xₙ",
                      "cₙ = d(eₙ, xₙ), the distance from city eₙ to city xₙ"},
                     {"c_n = d(e_n, x_n)", "c_n = d(e_n, x_n)"}},
    .Transicion = {{"eₙ₊₁ = xₙ: el tramo siguiente empieza donde acaba este",
                    "eₙ₊₁ = xₙ: the next leg starts where this one ends"},
                   {"e_{n+1} = x_n", "e_{n+1} = x_n"}},
    .Recurrencia = {},
    .Frontera = {{"f*ₙ₊₁(N) = 0 tras la última etapa (n = S), que llega a la ciudad N; el óptimo "
                  "del problema es f*₁(1)",
                  "f*ₙ₊₁(N) = 0 after the last stage (n = S), which reaches city N; the "
                  "problem's optimum is f*₁(1)"},
                 {"f^*_{S+1}(N) = 0, \\qquad \\text{\\'{o}ptimo} = f^*_1(1)",
                  "f^*_{S+1}(N) = 0, \\qquad \\text{optimum} = f^*_1(1)"}},
};

// "{2, 3}": a stage's cities.
std::string Ciudades(std::span<const int32_t> ciudades) {
  std::string s = "{";
  for (size_t i = 0; i < ciudades.size(); ++i) {
    if (i > 0) s += ", ";
    s += std::to_string(ciudades[i]);
  }
  return s + "}";
}

// The model with the page's numbers: N, the route stages S and, stage by
// stage, its cities and the distances of its roads.
TextoModelo ModeloDiligencia(Idioma idioma, const Tablero* datos) {
  // Works on a copy, as the constant cannot hold the recurrence built on the next line.
  ModeloBilingue m = kModeloDiligencia;
  m.Recurrencia = Recurrencia(Sentido::Minimizar);
  TextoModelo t = EnIdioma(m, idioma);
  if (datos == nullptr) return t;
  const MatrizDatos& d = datos->DatosProblema;
  const std::string n = std::to_string(d.Filas());
  t.Objetivo = ConNumeros({"Minimizar la longitud de la ruta de la ciudad 1 a la última ciudad, "
                           "N = %1.",
                           "Minimise the length of the route from city 1 to the last city, "
                           "N = %1."},
                          idioma, {n});
  const RutaEtapas ruta = CalcularEtapas(d);
  // Without a valid route there are no stages to list: the objective already names N, and the
  // remaining text stays general.
  if (!ruta.Valido || d.Filas() == 0) return t;
  const int s = ruta.NumEtapas();
  t.Etapas = ConNumeros({"Etapa n = 1, …, S: el tramo n de la ruta. Las ciudades se agrupan en "
                         "S = %1 etapas por los caminos que llegan a ellas: la etapa 1 sale de la "
                         "ciudad 1 y la etapa %1 llega a la ciudad %2.",
                         "Stage n = 1, …, S: leg n of the route. The cities are grouped into "
                         "S = %1 stages by the roads that reach them: stage 1 leaves city 1 and "
                         "stage %1 reaches city %2."},
                        idioma, {std::to_string(s), n});
  // With S = 3 and N = 7 this reads f*₄(7) = 0: the boundary lies one stage after the last.
  t.Frontera.texto = ConNumeros({"f*%1(%2) = 0 tras la última etapa (S = %3), que llega a la "
                                 "ciudad %2; el óptimo del problema es f*₁(1)",
                                 "f*%1(%2) = 0 after the last stage (S = %3), which reaches city "
                                 "%2; the problem's optimum is f*₁(1)"},
                                idioma, {Subindice(s + 1), n, std::to_string(s)});
  // LaTeX makes its own subscript, so the stage goes in as plain digits inside braces.
  t.Frontera.latex = ConNumeros({"f^*_{%1}(%2) = 0, \\qquad \\text{\\'{o}ptimo} = f^*_1(1)",
                                 "f^*_{%1}(%2) = 0, \\qquad \\text{optimum} = f^*_1(1)"},
                                idioma, {std::to_string(s + 1), n});
  // Stands for the origins of stage 1, which the route's lists of destinations do not include.
  const std::vector<int32_t> primera = {1};
  for (int e = 1; e <= s; ++e) {
    if (e > kEtapasModelo) {
      t.PorEtapa.emplace_back("\u2026");
      break;
    }
    const std::vector<int32_t>& desde = e == 1 ? primera : ruta.etapas[static_cast<size_t>(e - 2)];
    const std::vector<int32_t>& hasta = ruta.etapas[static_cast<size_t>(e - 1)];
    const std::string se = Subindice(e);
    std::string linea = "n = " + std::to_string(e) + ": ";
    // A line for stage 2 may read "n = 2: e₂ ∈ {2, 3},  x₂ ∈ {4, 5},  c₂ = d(e₂, x₂): d(2, 4) =
    // 6".
    linea += e == 1 ? "e" + se + " = 1" : "e" + se + " \u2208 " + Ciudades(desde);
    linea += ",  x" + se + " \u2208 " + Ciudades(hasta) + ",  c" + se + " = d(e" + se + ", x" + se +
             "): ";
    // The roads of the stage, the first dozen.
    int caminos = 0;
    for (int32_t i : desde) {
      for (int32_t j : hasta) {
        // Pairs without a road are skipped before counting, so the limit applies to roads shown
        // and not to pairs tried.
        if (j > d.Columnas() || d(i, j) == -1) continue;
        // The comparison uses the count before the increment: the road after the last one allowed
        // writes the ellipsis and leaves the count above the limit. A stage with exactly the limit
        // gets no ellipsis.
        if (caminos++ == kEtapasModelo) {
          linea += ", \u2026";
          break;
        }
        if (caminos > 1) linea += ", ";
        linea +=
            "d(" + std::to_string(i) + ", " + std::to_string(j) + ") = " + formula::Num(d(i, j));
      }
      // The break above leaves just the inner loop; this one ends the stage's list so that the
      // ellipsis is written once.
      if (caminos > kEtapasModelo) break;
    }
    t.PorEtapa.push_back(std::move(linea));
  }
  return t;
}

// Holds no data of its own: each method works on the board, grid or draft it receives, which is
// why a single constant instance can serve every board.
class TipoDiligencia final : public Problema {
 public:
  std::string_view Nombre() const override { return "Diligencia"; }
  Sentido Objetivo() const override { return Sentido::Minimizar; }
  // A square matrix: column j is city j.
  int ColumnasDatos(int filas) const override { return filas; }
  std::string Cabecera(int columna) const override {
    return columna == 0 ? std::string() : std::to_string(columna);
  }
  // The -1 of a missing road is shown as a blank cell, not as a number.
  std::string TextoDato(int32_t valor) const override {
    return valor == -1 ? std::string() : std::to_string(valor);
  }
  Diagnostico Diagnosticar(const Rejilla& rejilla, std::string_view,
                           BorradorDiagnostico& borrador) const override {
    // Reads into the draft's matrix and route, leaving any board untouched. The unnamed argument,
    // the maximum load, has no meaning here.
    return DiagnosticarDiligencia(rejilla, borrador.datos, borrador.ruta);
  }
  void LeerDatos(Tablero& tablero, const Rejilla& rejilla, std::string_view) const override {
    LeerDatosDiligencia(tablero, rejilla);
  }
  Rechazo Resolver(Tablero& tablero) const override {
    ResultadoDiligencia resultado = ResolverDiligencia(tablero);
    // An empty refusal means solved. An invalid route becomes a refusal, while errors thrown by
    // the solver pass through to the caller.
    if (resultado.Valido) return {};
    return {mensajes::AvisoGrafo(tablero.DatosProblema.Filas()), std::move(resultado.Detalle),
            std::move(resultado.Lugares)};
  }
  // From city e to city x: the next state is x, c = d(e, x).
  FormulasEntrada FormulasHoja(int) const override { return {"{x}", "INDEX({datos},{e},{x})"}; }
  Derivacion DerivarCelda(const EntradaDerivada& entrada) const override {
    return DerivarDiligencia(entrada);
  }
  // Every city of a route stage was reached by an arc, so a route always
  // exists: only its length can stop it.
  Mensaje TotalesEnElLimite() const override { return mensajes::RutasEnElLimite(kCentinela); }
  bool ReordenarRed() const override { return true; }
  // Cities numbered stage by stage: city 1, the middle stages, the last
  // city. By default 2 or 3 middle stages of 2 or 3 cities each; with
  // `filas` cities, middle stages of 2 or 3 cities until filas - 2 are
  // placed (the last one smaller if fewer are left). Then the arcs from
  // each stage to the next, stage 1 first (SortearArcos).
  bool Sortear(Azar& azar, int filas, bool sinSalida, Tablero& t) const override {
    std::vector<int32_t> tamanos;
    if (filas > 0) {
      // With 9 cities, 7 are to be placed; draws of 3, 2 and 3 give stages of 3, 2 and 2, the last
      // cut to what is left. With 2 cities the loop does not run and a single arc joins them.
      for (int resto = filas - 2; resto > 0;) {
        const int k = std::min(resto, static_cast<int>(azar.Entre(2, 3)));
        tamanos.push_back(k);
        resto -= k;
      }
    } else {
      tamanos.resize(static_cast<size_t>(azar.Entre(2, 3)));
      for (int32_t& k : tamanos) k = azar.Entre(2, 3);
    }
    // Starts at 2 for the first and last cities. The last is appended to `tamanos` only after this
    // sum, or it would be counted twice.
    int32_t ciudades = 2;
    for (int32_t k : tamanos) ciudades += k;
    MatrizDatos& d = t.DatosProblema;
    d.Dimensionar(ciudades, ciudades);
    // Clears the matrix to no roads, as SortearArcos requires.
    for (int i = 1; i <= ciudades; ++i) {
      for (int j = 1; j <= ciudades; ++j) d(i, j) = -1;
    }
    std::vector<int32_t> desde = {1}, hasta;
    int32_t siguiente = 2;
    tamanos.push_back(1);  // the last city
    for (int32_t k : tamanos) {
      hasta.clear();
      // Numbers are handed out in sequence: middle stages of 2 and 3 cities give {2, 3}, {4, 5, 6}
      // and then {7}.
      for (int32_t c = 0; c < k; ++c) hasta.push_back(siguiente++);
      SortearArcos(azar, desde, hasta, sinSalida, d);
      // The cities just reached become the origins of the next stage; the old origins are cleared
      // at the top of the loop.
      std::swap(desde, hasta);
    }
    return true;
  }
  int FilasMinimasSorteo() const override { return 2; }
  // The cities other than the last that no arc leaves.
  std::optional<int> SinSalidaPorDatos(const Tablero& t) const override {
    const MatrizDatos& d = t.DatosProblema;
    int sinSalida = 0;
    // Stops before the last row, because the final city needs no road out. The inner loop ends at
    // the first road found.
    for (int i = 1; i < d.Filas(); ++i) {
      bool sale = false;
      for (int j = 1; j <= d.Columnas() && !sale; ++j) sale = d(i, j) != -1;
      if (!sale) ++sinSalida;
    }
    return sinSalida;
  }
  Mensaje PreguntaGuardar() const override { return mensajes::GuardarCambiosDiligencia(); }
  TextoModelo Modelo(Idioma idioma, const Tablero* datos) const override {
    return ModeloDiligencia(idioma, datos);
  }
  // The route, its legs and their distances: a step goes from its state's
  // city to its decision's.
  TablaRespuesta Responder(const Tablero& t, std::span<const Paso> camino,
                           Idioma idioma) const override {
    TablaRespuesta r;
    r.Cabeceras = {std::string(TextoBilingue{"Etapa", "Stage"}.En(idioma)),
                   std::string(TextoBilingue{"Tramo", "Leg"}.En(idioma)),
                   std::string(TextoBilingue{"Distancia", "Distance"}.En(idioma))};
    int64_t total = 0;
    std::string ruta;
    for (const Paso& p : camino) {
      const std::string desde = std::to_string(t.EstadoFila(p.etapa, p.fila));
      const std::string hasta = std::to_string(t.DecisionColumna(p.etapa, p.columna));
      const int64_t d = t.Celda(p.etapa, p.fila, p.columna).contribucion;
      total += d;
      // Only the first step writes its origin; each later one starts where the previous leg ended,
      // so steps 1 to 3 and 3 to 6 give "1 → 3 → 6".
      if (ruta.empty()) ruta = desde;
      ruta += " → " + hasta;
      r.Filas.push_back({std::to_string(p.etapa), desde + " → " + hasta, std::to_string(d)});
    }
    // The total row leaves the leg blank, keeping the three cells of the headings.
    r.Total = {"Total", "", std::to_string(total)};
    r.Resumen = std::string(TextoBilingue{"Ruta: ", "Route: "}.En(idioma)) + ruta +
                std::string(TextoBilingue{"; longitud ", "; length "}.En(idioma)) +
                std::to_string(total) + ".";
    return r;
  }
};

}  // namespace

const Problema& ProblemaDiligencia() {
  // Built on the first call and kept until the program ends, so the pointer the solver gives to
  // the board stays valid.
  static const TipoDiligencia tipo;
  return tipo;
}

}  // namespace kavro
