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
  LeerDatosDiligencia(tablero.DatosProblema, rejilla);
}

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
    const int estados =
        n == 1 ? 1 : static_cast<int>(ruta.etapas[static_cast<size_t>(n - 2)].size());
    const int decisiones = static_cast<int>(ruta.etapas[static_cast<size_t>(n - 1)].size());
    tamanos[static_cast<size_t>(n - 1)] = {estados, decisiones};
    celdas.Sumar(static_cast<uint64_t>(estados), static_cast<uint64_t>(decisiones));
  }
  ComprobarCeldas(celdas);
  tablero.DimensionarEtapas(tamanos);
  tablero.FijarModelo(&ProblemaDiligencia());
  for (int n = s; n >= 1; --n) EtapaDiligencia(tablero, n, ruta);
  return resultado;
}

void EtapaDiligencia(Tablero& t, int n, const RutaEtapas& ruta) {
  const MatrizDatos& datos = t.DatosProblema;
  const TamanoEtapa tamano = t.Tamano(n);
  const std::vector<int32_t>& destinos = ruta.etapas[static_cast<size_t>(n - 1)];

  if (n == 1) {
    t.FijarEstadoFila(n, 1, 1);
  } else {
    const std::vector<int32_t>& origenes = ruta.etapas[static_cast<size_t>(n - 2)];
    for (int r = 1; r <= tamano.NumEstados; ++r)
      t.FijarEstadoFila(n, r, origenes[static_cast<size_t>(r - 1)]);
  }

  for (int c = 1; c <= tamano.NumDecisiones; ++c) {
    const int32_t d = destinos[static_cast<size_t>(c - 1)];
    t.FijarDecisionColumna(n, c, d);
    for (int r = 1; r <= tamano.NumEstados; ++r) {
      const int32_t e = t.EstadoFila(n, r);
      const int32_t distancia = d <= datos.Columnas() ? datos(e, d) : -1;
      if (distancia == -1) {
        t.FijarCelda(n, r, c, Tablero::kInfactible, 0);
      } else {
        t.FijarCelda(n, r, c, d, distancia);
      }
    }
  }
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
  for (int32_t i : desde) {
    for (int32_t j : hasta) {
      if (!azar.UnaDe(4)) d(i, j) = azar.Entre(1, 9);
    }
  }
  for (int32_t j : hasta) {
    if (std::none_of(desde.begin(), desde.end(), [&](int32_t i) { return d(i, j) != -1; })) {
      d(desde[azar.Menor(desde.size())], j) = azar.Entre(1, 9);
    }
  }
  if (sinSalida) return;
  for (int32_t i : desde) {
    if (std::none_of(hasta.begin(), hasta.end(), [&](int32_t j) { return d(i, j) != -1; })) {
      d(i, hasta[azar.Menor(hasta.size())]) = azar.Entre(1, 9);
    }
  }
}

// Stagecoach: from city i to city j, d(i, j) in the grid's row i, column j.
Derivacion DerivarDiligencia(const EntradaDerivada& en) {
  const MatrizDatos& datos = en.t.DatosProblema;
  if (en.estado < 1 || en.estado > datos.Filas() || en.x < 1 || en.x > datos.Columnas()) return {};
  const int i = static_cast<int>(en.estado), j = static_cast<int>(en.x);
  Derivacion d;
  switch (en.celda.tipo) {
    case CeldaTabla::Tipo::Infactible:
      d.Texto = mensajes::SinArco(en.n, en.e, en.xs);
      break;
    case CeldaTabla::Tipo::SinPlan:
      d.Texto = en.SinPlan();
      break;
    case CeldaTabla::Tipo::Completa:
      d.Texto = mensajes::DerivacionDiligencia(en.n, en.e, en.xs, en.Contribucion(), en.Siguiente(),
                                               en.Total());
      break;
  }
  d.FilaSiguiente = en.FilaSiguiente();
  d.Celdas = {Lugar::Celda(j, i)};
  return d;
}

constexpr ColumnaBilingue kColumnasDiligencia[] = {
    {{"d(i, j)", "d(i, j)"},
     {"en la fila i, columna j: la distancia de la ciudad i a la ciudad j; en blanco: no hay "
      "camino",
      "in row i, column j: the distance from city i to city j; blank: no road"}},
};

constexpr ModeloBilingue kModeloDiligencia = {
    .Titulo = {"Problema de la diligencia", "Stagecoach problem"},
    .Fila = {"Ciudad", "City"},
    .PorColumna = false,
    .Columnas = kColumnasDiligencia,
    .CargaMaxima = {},
    .Objetivo = {"Minimizar la longitud de la ruta de la ciudad 1 a la última ciudad N.",
                 "Minimise the length of the route from city 1 to the last city N."},
    .Etapas = {"Etapa n: el tramo n de la ruta; las ciudades se agrupan en etapas de la ruta "
               "por los caminos que llegan a ellas.",
               "Stage n: leg n of the route; the cities are grouped into route stages by the "
               "roads that reach them."},
    .Estados = {"e: la ciudad en la que empieza el tramo n; en la etapa 1, la ciudad 1.",
                "e: the city where leg n starts; at stage 1, city 1."},
    .Decisiones = {"xₙ: la ciudad de la etapa siguiente a la que se va, si hay camino d(e, xₙ).",
                   "xₙ: the city of the next stage to go to, when there is a road d(e, xₙ)."},
    .Recurrencia = {{"fₙ(e) = mín sobre xₙ de { d(e, xₙ) + f*ₙ₊₁(xₙ) }",
                     "fₙ(e) = min over xₙ of { d(e, xₙ) + f*ₙ₊₁(xₙ) }"},
                    {"f_n(e) = \\min_{x_n} \\bigl\\{ d(e, x_n) + f^*_{n+1}(x_n) \\bigr\\}",
                     "f_n(e) = \\min_{x_n} \\bigl\\{ d(e, x_n) + f^*_{n+1}(x_n) \\bigr\\}"}},
    .Transicion = {{"e' = xₙ", "e' = xₙ"}, {"e' = x_n", "e' = x_n"}},
    .Frontera = {{"f*ₙ₊₁(N) = 0 en la última etapa (n = S), que solo lleva a la ciudad N; el "
                  "óptimo es f*₁(1)",
                  "f*ₙ₊₁(N) = 0 at the last stage (n = S), which only leads to city N; the "
                  "optimum is f*₁(1)"},
                 {"f^*_{S+1}(N) = 0, \\qquad \\text{\\'{o}ptimo} = f^*_1(1)",
                  "f^*_{S+1}(N) = 0, \\qquad \\text{optimum} = f^*_1(1)"}},
};

class TipoDiligencia final : public Problema {
 public:
  std::string_view Nombre() const override { return "Diligencia"; }
  Sentido Objetivo() const override { return Sentido::Minimizar; }
  // A square matrix: column j is city j.
  int ColumnasDatos(int filas) const override { return filas; }
  std::string Cabecera(int columna) const override {
    return columna == 0 ? std::string() : std::to_string(columna);
  }
  std::string TextoDato(int32_t valor) const override {
    return valor == -1 ? std::string() : std::to_string(valor);
  }
  Diagnostico Diagnosticar(const Rejilla& rejilla, std::string_view,
                           BorradorDiagnostico& borrador) const override {
    return DiagnosticarDiligencia(rejilla, borrador.datos, borrador.ruta);
  }
  void LeerDatos(Tablero& tablero, const Rejilla& rejilla, std::string_view) const override {
    LeerDatosDiligencia(tablero, rejilla);
  }
  Rechazo Resolver(Tablero& tablero) const override {
    ResultadoDiligencia resultado = ResolverDiligencia(tablero);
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
      for (int resto = filas - 2; resto > 0;) {
        const int k = std::min(resto, static_cast<int>(azar.Entre(2, 3)));
        tamanos.push_back(k);
        resto -= k;
      }
    } else {
      tamanos.resize(static_cast<size_t>(azar.Entre(2, 3)));
      for (int32_t& k : tamanos) k = azar.Entre(2, 3);
    }
    int32_t ciudades = 2;
    for (int32_t k : tamanos) ciudades += k;
    MatrizDatos& d = t.DatosProblema;
    d.Dimensionar(ciudades, ciudades);
    for (int i = 1; i <= ciudades; ++i) {
      for (int j = 1; j <= ciudades; ++j) d(i, j) = -1;
    }
    std::vector<int32_t> desde = {1}, hasta;
    int32_t siguiente = 2;
    tamanos.push_back(1);  // the last city
    for (int32_t k : tamanos) {
      hasta.clear();
      for (int32_t c = 0; c < k; ++c) hasta.push_back(siguiente++);
      SortearArcos(azar, desde, hasta, sinSalida, d);
      std::swap(desde, hasta);
    }
    return true;
  }
  int FilasMinimasSorteo() const override { return 2; }
  // The cities other than the last that no arc leaves.
  std::optional<int> SinSalidaPorDatos(const Tablero& t) const override {
    const MatrizDatos& d = t.DatosProblema;
    int sinSalida = 0;
    for (int i = 1; i < d.Filas(); ++i) {
      bool sale = false;
      for (int j = 1; j <= d.Columnas() && !sale; ++j) sale = d(i, j) != -1;
      if (!sale) ++sinSalida;
    }
    return sinSalida;
  }
  Mensaje PreguntaGuardar() const override { return mensajes::GuardarCambiosDiligencia(); }
  TextoModelo Modelo(Idioma idioma) const override { return EnIdioma(kModeloDiligencia, idioma); }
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
      if (ruta.empty()) ruta = desde;
      ruta += " → " + hasta;
      r.Filas.push_back({std::to_string(p.etapa), desde + " → " + hasta, std::to_string(d)});
    }
    r.Total = {"Total", "", std::to_string(total)};
    r.Resumen = std::string(TextoBilingue{"Ruta: ", "Route: "}.En(idioma)) + ruta +
                std::string(TextoBilingue{"; longitud ", "; length "}.En(idioma)) +
                std::to_string(total) + ".";
    return r;
  }
};

}  // namespace

const Problema& ProblemaDiligencia() {
  static const TipoDiligencia tipo;
  return tipo;
}

}  // namespace kavro
