/*
 * Solves and explains the choice of how many copies of each item to load, under a maximum weight,
 * for the greatest value. Input passes from the grid into DatosProblema and CargaMaxima, is
 * validated, and then fills one stage per item, from the last to the first, since each stage's
 * totals need the optima of the one after it. Item n is row n of the data and stage n of the
 * tableau throughout. The rest of the engine reaches all this through the Problema object at the
 * end, which also words derivations, the model and the answer.
 */
#include "engine/carga.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/celdas.h"
#include "engine/derivacion.h"
#include "engine/errores.h"
#include "engine/generador.h"
#include "engine/modelo.h"
#include "engine/problema.h"
#include "lectura.h"

namespace kavro {
namespace {

// The numbers serve both as columns of DatosProblema and as columns of the input grid, so their
// order is the order of the input.
enum Columna { kPeso = 1, kValor, kMaxN };

int32_t Peso(const Tablero& t, int n) { return t.DatosProblema(n, kPeso); }
int32_t Valor(const Tablero& t, int n) { return t.DatosProblema(n, kValor); }
int32_t MaxN(const Tablero& t, int n) { return t.DatosProblema(n, kMaxN); }

// K for item n: the copies that fit the maximum load, at most MaxN.
int64_t Decisiones(const Tablero& t, int n) {
  // Peso must not be 0 here, which Validar ensures before its own first call. With W = 10, Peso 3
  // and MaxN 5 the result is min(3, 5) = 3.
  return std::min<int64_t>(t.CargaMaxima / Peso(t, n), MaxN(t, n));
}

// A refusal about the cell of item n in column j.
ErrorKavro ErrorEnCelda(Mensaje mensaje, int n, Columna j) {
  // The argument orders differ: the message takes the item first, the place takes the column
  // first.
  return ErrorKavro(std::move(mensaje), mensajes::LugarCelda(n, mensajes::ColumnaCarga(j)),
                    Lugar::Celda(j, n));
}

// The first failed check throws, so the order decides which refusal is reported when several
// apply. Valor has no sign check: with a negative one, x = 0 simply gives the best total.
void Validar(const Tablero& t) {
  const int items = t.DatosProblema.Filas();
  if (items == 0) throw ErrorKavro(mensajes::NoHayDatos());
  if (t.CargaMaxima < 0) {
    throw ErrorKavro(mensajes::CargaMaximaNegativa(), mensajes::LugarCargaMaxima(),
                     Lugar::CargaMaxima());
  }
  for (int n = 1; n <= items; ++n) {
    if (Peso(t, n) < 0) throw ErrorEnCelda(mensajes::PesoNegativo(n), n, kPeso);
    if (MaxN(t, n) < 0) throw ErrorEnCelda(mensajes::MaxNNegativo(n), n, kMaxN);
  }
  // The backward solve meets the last item first.
  for (int n = items; n >= 1; --n) {
    // Of several zero weights the one with the highest item number is reported. A maximum load of
    // 0 makes the quotient 0 / 0, which has its own message.
    if (Peso(t, n) == 0) {
      throw ErrorKavro(
          t.CargaMaxima == 0 ? mensajes::OperacionInvalida() : mensajes::DivisionPorCero(),
          mensajes::PesaCero(n), Lugar::Celda(kPeso, n));
    }
  }
  // Every weight is positive by now, so Decisiones can divide. The count is made before any stage
  // is laid out, and in 64 bits so that adding 1 to the largest load cannot wrap. W = 10 with K =
  // 3 adds 11 rows by 4 columns, 44 cells.
  ContadorCeldas celdas;
  for (int n = 1; n <= items; ++n) {
    celdas.Sumar(static_cast<uint64_t>(t.CargaMaxima) + 1,
                 static_cast<uint64_t>(Decisiones(t, n)) + 1);
  }
  ComprobarCeldas(celdas);
}

}  // namespace

void LeerDatosCarga(Tablero& tablero, const Rejilla& rejilla, std::string_view cargaMaxima) {
  // Row 0 of the grid is not an item. An empty grid gives 0 items instead of -1, and Validar then
  // refuses the solve for lack of data.
  const int items = std::max(rejilla.NumFilas() - 1, 0);
  tablero.DatosProblema.Dimensionar(items, 3);
  for (int i = 1; i <= items; ++i) {
    for (int j = kPeso; j <= kMaxN; ++j) {
      // The grid is addressed by column and then row, DatosProblema by row and then column.
      tablero.DatosProblema(i, j) = lectura::Celda(rejilla, j, i, mensajes::ColumnaCarga(j));
    }
  }
  tablero.CargaMaxima = lectura::CargaMaxima(cargaMaxima);
}

// Validation comes first, so a refusal leaves the stages of the previous solve untouched.
void ResolverCarga(Tablero& tablero) {
  Validar(tablero);
  const int items = tablero.DatosProblema.Filas();
  std::vector<TamanoEtapa> tamanos(static_cast<size_t>(items));
  for (int n = 1; n <= items; ++n) {
    // States run from 0 to W and decisions from 0 to K, hence the extra 1 in each. The last row is
    // then state W, the full load, as the initial state of stage 1 must be.
    tamanos[static_cast<size_t>(n - 1)] = {tablero.CargaMaxima + 1,
                                           static_cast<int>(Decisiones(tablero, n)) + 1};
  }
  tablero.DimensionarEtapas(tamanos);
  tablero.FijarModelo(&ProblemaCarga());
  // The descending order is required: SeleccionarOptimos on stage n reads each Total through the
  // optima of stage n + 1.
  for (int n = items; n >= 1; --n) EtapaCarga(tablero, n);
}

// Fills one stage already laid out by DimensionarEtapas; stage n + 1, if there is one, must be
// complete.
void EtapaCarga(Tablero& t, int n) {
  const int64_t peso = Peso(t, n);
  const int64_t valor = Valor(t, n);
  const TamanoEtapa tamano = t.Tamano(n);
  const int decisiones = tamano.NumDecisiones;

  // State s sits in row s + 1 and decision x in column x + 1, so the stage before this one finds a
  // next state by position, without a search.
  t.EstadosConsecutivos(n);
  t.DecisionesConsecutivas(n);
  for (int r = 1; r <= tamano.NumEstados; ++r) {
    const int64_t s = r - 1;
    const Tablero::FilaCeldas fila = t.Fila(n, r);
    // x copies fit while Peso * x <= s.
    const int caben = static_cast<int>(std::min<int64_t>(decisiones, s / peso + 1));
    // For s = 7, Peso 3 and 4 decisions, caben is min(4, 7 / 3 + 1) = 3: x = 0, 1, 2 lead to
    // states 7, 4, 1, and x = 3 is infeasible. It is at least 1, because loading nothing always
    // fits, so no state lacks a feasible decision.
    for (int x = 0; x < caben; ++x) {
      fila.estado[x] = static_cast<int32_t>(s - peso * x);
      fila.contribucion[x] = valor * x;
    }
    // The rest of the row must be written too: the tableau's memory is kept between solves and
    // could still hold old cells.
    for (int x = caben; x < decisiones; ++x) {
      fila.estado[x] = Tablero::kInfactible;
      fila.contribucion[x] = 0;
    }
  }
  t.SeleccionarOptimos(n, Sentido::Maximizar);
}

namespace {

using formula::Igual;
using formula::Producto;
using formula::Resta;

// Loading, item n: state s (free capacity), x copies; c = Valor·x, e' = s −
// Peso·x. A decision never exceeds MaxN: the columns stop at min(W / Peso,
// MaxN).
Derivacion DerivarCarga(const EntradaDerivada& en) {
  const MatrizDatos& datos = en.t.DatosProblema;
  // DatosProblema holds the latest input read, which may have fewer items than the stages solved;
  // an item outside it gets an empty derivation.
  if (en.n > datos.Filas()) return {};
  const int64_t peso = datos(en.n, kPeso);
  const int64_t valor = datos(en.n, kValor);
  const int64_t maxN = datos(en.n, kMaxN);
  const std::string pesoX = Producto(peso, en.x);
  Derivacion d;
  switch (en.celda.tipo) {
    case CeldaTabla::Tipo::Infactible:
      d.Texto = mensajes::CargaNoCabe(en.n, en.e, en.xs, Igual(pesoX, peso * en.x));
      // The weight alone rules the decision out, so it is the only cell cited, and there is no
      // next row to point to.
      d.Celdas = {Lugar::Celda(kPeso, en.n)};
      return d;
    // Both kinds have their next state and contribution defined, so the same two equations apply.
    case CeldaTabla::Tipo::SinPlan:
    case CeldaTabla::Tipo::Completa:
      d.Texto = en.Texto(Igual(Producto(valor, en.x), valor * en.x),
                         Igual(Resta(en.e, pesoX), en.celda.estado));
      break;
  }
  d.FilaSiguiente = en.FilaSiguiente();
  d.Celdas = {Lugar::Celda(kValor, en.n), Lugar::Celda(kPeso, en.n)};
  // MaxN is cited only when it is what limits the columns. With W = 10 and Peso 3, 3 copies fit: a
  // MaxN of 2 is cited, a MaxN of 5 is not. The test on peso avoids dividing by 0 if the data
  // changed after the solve.
  const int64_t caben = peso > 0 ? en.t.CargaMaxima / peso : maxN;
  if (maxN <= caben) d.Celdas.push_back(Lugar::Celda(kMaxN, en.n));
  return d;
}

constexpr ColumnaBilingue kColumnasModeloCarga[] = {
    {mensajes::kColumnasCarga[0],
     {"peso de una unidad del artículo", "the weight of one copy of the item"}},
    {mensajes::kColumnasCarga[1],
     {"valor de una unidad del artículo", "the value of one copy of the item"}},
    {mensajes::kColumnasCarga[2],
     {"número máximo de unidades del artículo", "the most copies of the item that may be loaded"}},
};

// Recurrencia is left empty here; ModeloCarga fills it in on its own copy.
constexpr ModeloBilingue kModeloCarga = {
    .Titulo = {"Problema de carga", "Loading problem"},
    .Fila = {"Artículo", "Item"},
    .PorColumna = true,
    .Columnas = kColumnasModeloCarga,
    .CargaMaxima = {"Carga máxima W: el peso total que admite el transporte.",
                    "Maximum load W: the most total weight the carrier takes."},
    .Objetivo = {"Maximizar el valor cargado sin superar la carga máxima W.",
                 "Maximise the value loaded without exceeding the maximum load W."},
    .Etapas = {"Etapa n = 1, …, N: el artículo n de los N, resueltas del último al primero.",
               "Stage n = 1, …, N: item n of the N, solved from the last to the first."},
    .Estados = {"eₙ: la carga que queda libre al decidir el artículo n, de 0 a W; al empezar, "
                "e₁ = W.",
                "eₙ: the load left free when item n is decided, 0 to W; at the start, e₁ = W."},
    .Decisiones = {"xₙ: las unidades del artículo n que se cargan, de 0 a MaxNₙ, con "
                   "Pesoₙ·xₙ ≤ eₙ.",
                   "xₙ: the copies of item n loaded, 0 to MaxNₙ, with Weightₙ·xₙ ≤ eₙ."},
    .Contribucion = {{"cₙ = Valorₙ·xₙ, el valor de lo que se carga",
                      "cₙ = Valueₙ·xₙ, the value of what is loaded"},
                     {"c_n = \\mathrm{Valor}_n\\, x_n", "c_n = \\mathrm{Value}_n\\, x_n"}},
    .Transicion = {{"eₙ₊₁ = eₙ − Pesoₙ·xₙ, factible cuando eₙ₊₁ ≥ 0",
                    "eₙ₊₁ = eₙ − Weightₙ·xₙ, feasible when eₙ₊₁ ≥ 0"},
                   {"e_{n+1} = e_n - \\mathrm{Peso}_n\\, x_n \\ge 0",
                    "e_{n+1} = e_n - \\mathrm{Weight}_n\\, x_n \\ge 0"}},
    .Recurrencia = {},
    .Frontera = {{"f*ₙ₊₁(eₙ₊₁) = 0 tras el último artículo (n = N); el óptimo del problema es "
                  "f*₁(W)",
                  "f*ₙ₊₁(eₙ₊₁) = 0 after the last item (n = N); the problem's optimum is f*₁(W)"},
                 {"f^*_{N+1}(e_{N+1}) = 0, \\qquad \\text{\\'{o}ptimo} = f^*_1(W)",
                  "f^*_{N+1}(e_{N+1}) = 0, \\qquad \\text{optimum} = f^*_1(W)"}},
};

// The model with the page's numbers: N and W, and each item's cₙ, eₙ₊₁ and
// the copies that may be loaded.
TextoModelo ModeloCarga(Idioma idioma, const Tablero* datos) {
  ModeloBilingue m = kModeloCarga;
  m.Recurrencia = Recurrencia(Sentido::Maximizar);
  TextoModelo t = EnIdioma(m, idioma);
  // Without data the model stays symbolic, in terms of N and W.
  if (datos == nullptr) return t;
  const int items = datos->DatosProblema.Filas();
  const std::string w = formula::Num(datos->CargaMaxima);
  const std::string siguiente = Subindice(int64_t{items} + 1);
  t.Etapas = ConNumeros({"Etapa n = 1, …, N: el artículo n, con N = %1 artículos; se resuelven "
                         "del último al primero.",
                         "Stage n = 1, …, N: item n, with N = %1 items; solved from the last "
                         "to the first."},
                        idioma, {std::to_string(items)});
  t.Estados = ConNumeros({"eₙ: la carga que queda libre al decidir el artículo n, de 0 a W = %1; "
                          "al empezar, e₁ = %1.",
                          "eₙ: the load left free when item n is decided, 0 to W = %1; at the "
                          "start, e₁ = %1."},
                         idioma, {w});
  // Here %1 is the subscript N + 1, %2 is N and %3 is W.
  t.Frontera.texto = ConNumeros({"f*%1(e%1) = 0 tras el último artículo (N = %2); el óptimo del "
                                 "problema es f*₁(%3)",
                                 "f*%1(e%1) = 0 after the last item (N = %2); the problem's "
                                 "optimum is f*₁(%3)"},
                                idioma, {siguiente, std::to_string(items), w});
  // The numbering differs from the plain text above: N is not mentioned, so %2 is W, and %1 is an
  // ordinary number because LaTeX sets the subscript itself.
  t.Frontera.latex = ConNumeros({"f^*_{%1}(e_{%1}) = 0, \\qquad \\text{\\'{o}ptimo} = f^*_1(%2)",
                                 "f^*_{%1}(e_{%1}) = 0, \\qquad \\text{optimum} = f^*_1(%2)"},
                                idioma, {std::to_string(items + 1), w});
  for (int n = 1; n <= items; ++n) {
    // Past kEtapasModelo items a single ellipsis stands for all the remaining ones.
    if (n > kEtapasModelo) {
      t.PorEtapa.emplace_back("\u2026");
      break;
    }
    const int64_t peso = Peso(*datos, n), maxN = MaxN(*datos, n);
    // Validar is not called on this path, so a weight of 0 or less must not divide: the bound is
    // then MaxN alone, and a negative bound becomes 0. W = 10, Peso 4 and MaxN 3 give min(2, 3) =
    // 2.
    const int64_t hasta =
        std::max<int64_t>(peso > 0 ? std::min<int64_t>(datos->CargaMaxima / peso, maxN) : maxN, 0);
    const std::string sn = Subindice(n), s1 = Subindice(int64_t{n} + 1);
    t.PorEtapa.push_back("n = " + std::to_string(n) + ": c" + sn + " = " +
                         formula::Op(Valor(*datos, n)) + "\u00B7x" + sn + ",  e" + s1 + " = e" +
                         sn + " \u2212 " + formula::Op(peso) + "\u00B7x" + sn + ",  0 \u2264 x" +
                         sn + " \u2264 " + formula::Num(hasta));
  }
  return t;
}

// Holds no state: whatever a method needs comes in as an argument, so one shared object serves
// every tableau.
class TipoCarga final : public Problema {
 public:
  std::string_view Nombre() const override { return "Carga"; }
  Sentido Objetivo() const override { return Sentido::Maximizar; }
  bool ConCargaMaxima() const override { return true; }
  int ColumnasDatos(int) const override { return 3; }
  std::string Cabecera(int columna) const override {
    // Column 0 is the corner heading, outside the three data columns that start at 1.
    if (columna == 0) return std::string(mensajes::kEsquinaCarga.es);
    return std::string(mensajes::ColumnaCarga(columna));
  }
  Diagnostico Diagnosticar(const Rejilla& rejilla, std::string_view cargaMaxima,
                           BorradorDiagnostico&) const override {
    return DiagnosticarCarga(rejilla, cargaMaxima);
  }
  void LeerDatos(Tablero& tablero, const Rejilla& rejilla,
                 std::string_view cargaMaxima) const override {
    LeerDatosCarga(tablero, rejilla, cargaMaxima);
  }
  Rechazo Resolver(Tablero& tablero) const override {
    // Refusals leave ResolverCarga as exceptions, so reaching the return means the solve finished
    // and there is nothing to report.
    ResolverCarga(tablero);
    return {};
  }
  // Item n: e' = s − Peso·x, c = Valor·x.
  FormulasEntrada FormulasHoja(int) const override { return {"{e}-{d:1}*{x}", "{d:2}*{x}"}; }
  Derivacion DerivarCelda(const EntradaDerivada& entrada) const override {
    return DerivarCarga(entrada);
  }
  // 3 or 4 items (or `filas`), a maximum load of 5..10, then per item a
  // weight of 1..5, a value of 1..9 and a MaxN of 1..3.
  bool Sortear(Azar& azar, int filas, bool, Tablero& t) const override {
    const int items = filas > 0 ? filas : azar.Entre(3, 4);
    t.CargaMaxima = azar.Entre(5, 10);
    t.DatosProblema.Dimensionar(items, 3);
    for (int n = 1; n <= items; ++n) {
      // Weights of at least 1 pass the zero check, and since none exceeds 5, the smallest load
      // drawn, a copy of any item fits on its own. No draw has to be rejected, hence the constant
      // true.
      t.DatosProblema(n, kPeso) = azar.Entre(1, 5);
      t.DatosProblema(n, kValor) = azar.Entre(1, 9);
      t.DatosProblema(n, kMaxN) = azar.Entre(1, 3);
    }
    return true;
  }
  Mensaje PreguntaGuardar() const override { return mensajes::GuardarCambiosCarga(); }
  TextoModelo Modelo(Idioma idioma, const Tablero* datos) const override {
    return ModeloCarga(idioma, datos);
  }
  // The items loaded (x > 0), their copies, weight and value.
  TablaRespuesta Responder(const Tablero& t, std::span<const Paso> camino,
                           Idioma idioma) const override {
    TablaRespuesta r;
    r.Cabeceras = {std::string(TextoBilingue{"Artículo", "Item"}.En(idioma)),
                   std::string(TextoBilingue{"Unidades", "Copies"}.En(idioma)),
                   std::string(TextoBilingue{"Peso", "Weight"}.En(idioma)),
                   std::string(TextoBilingue{"Valor", "Value"}.En(idioma))};
    int64_t peso = 0, valor = 0;
    std::vector<std::string> cargados;
    for (const Paso& p : camino) {
      // The path holds column numbers, not copies: column 1 is x = 0, so the header must be read
      // to get x.
      const int64_t x = t.DecisionColumna(p.etapa, p.columna);
      if (x == 0) continue;
      // A cell does not store the weight used, so it is worked out from the data, in 64 bits; the
      // value is the cell's contribution. The data must therefore still be those of the solve.
      const int64_t pesoX = int64_t{Peso(t, p.etapa)} * x;
      const int64_t valorX = t.Celda(p.etapa, p.fila, p.columna).contribucion;
      peso += pesoX;
      valor += valorX;
      r.Filas.push_back({std::to_string(p.etapa), std::to_string(x), std::to_string(pesoX),
                         std::to_string(valorX)});
      cargados.push_back(ConNumeros({"el artículo %1 × %2", "item %1 × %2"}, idioma,
                                    {std::to_string(p.etapa), std::to_string(x)}));
    }
    // The copies are left blank, as they are not added up across items.
    r.Total = {"Total", "", std::to_string(peso), std::to_string(valor)};
    // Both sentences take the same argument list. The one for an empty load leaves out %1, the
    // enumeration, which is why its numbers start at %2.
    r.Resumen = ConNumeros(cargados.empty()
                               ? TextoBilingue{"No se carga nada: peso total %2 de una carga "
                                               "máxima de %3; valor total %4.",
                                               "Nothing is loaded: total weight %2 of a maximum "
                                               "load of %3; total value %4."}
                               : TextoBilingue{"Se carga %1: peso total %2 de una carga máxima "
                                               "de %3; valor total %4.",
                                               "Load %1: total weight %2 of a maximum load of %3; "
                                               "total value %4."},
                           idioma,
                           {Enumeracion(cargados, idioma), std::to_string(peso),
                            std::to_string(t.CargaMaxima), std::to_string(valor)});
    return r;
  }
};

}  // namespace

// The object is built on the first call and lives until the program ends, so the pointer that
// FijarModelo stores in a tableau stays valid.
const Problema& ProblemaCarga() {
  static const TipoCarga tipo;
  return tipo;
}

}  // namespace kavro
