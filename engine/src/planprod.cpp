/*
 * Finds the cheapest production plan over consecutive periods by backward dynamic programming,
 * where a state is the stock entering a period and a decision is the quantity made in it. The data
 * go from the grid into the Tablero, which every later step shares. Solving checks them, sizes one
 * table per period and fills the tables from the last period to the first. The derivation code
 * then rebuilds a cell's arithmetic in words, while a separate forward walk explains from the data
 * alone why no plan exists. A stateless class at the end offers all of this through the Problema
 * interface.
 */
#include "engine/planprod.h"

#include <algorithm>
#include <optional>
#include <string>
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

// The values are the 1-based column numbers of the data, so the order is part of the contract:
// reading loops from kP to kA, and the sheet formulas name the same columns by number.
enum Columna { kP = 1, kD, kW, kM, kV, kA };

// Returns int64_t so that the sums and products built on it are done in 64 bits.
int64_t Dato(const Tablero& t, int n, Columna j) { return t.DatosProblema(n, j); }

// The largest state of stage n: the inventory that period n - 1 may carry.
int64_t EstadoMaximo(const Tablero& t, int n) { return n == 1 ? 0 : Dato(t, n - 1, kW); }

// A refusal about the cell of period n in column j.
ErrorKavro ErrorEnCelda(Mensaje mensaje, int n, Columna j) {
  // Lugar::Celda takes the column first and then the row, the reverse of DatosProblema(n, j).
  return ErrorKavro(std::move(mensaje), mensajes::LugarCelda(n, mensajes::ColumnaPlanProd(j)),
                    Lugar::Celda(j, n));
}

// Must run before the tables are sized. P and W give the numbers of decisions and states, so a
// negative one would leave a stage with no valid size. The first offending period is reported, P
// before W.
void Validar(const Tablero& t) {
  const int periodos = t.DatosProblema.Filas();
  if (periodos == 0) throw ErrorKavro(mensajes::NoHayDatos());
  for (int n = 1; n <= periodos; ++n) {
    if (Dato(t, n, kP) < 0) throw ErrorEnCelda(mensajes::PnNegativo(n), n, kP);
    // W of the last period is never used.
    if (n < periodos && Dato(t, n, kW) < 0) throw ErrorEnCelda(mensajes::WnNegativo(n), n, kW);
  }
  // Counted only once the signs are known to be good, since a negative value cast to uint64_t
  // would turn into a huge one. Both counts include zero: P = 3 with W = 2 in the period before
  // gives 3 states and 4 decisions.
  ContadorCeldas celdas;
  for (int n = 1; n <= periodos; ++n) {
    celdas.Sumar(static_cast<uint64_t>(EstadoMaximo(t, n)) + 1,
                 static_cast<uint64_t>(Dato(t, n, kP)) + 1);
  }
  // The counts are checked in 64 bits here, before ResolverPlanProd narrows them to int.
  ComprobarCeldas(celdas);
}

}  // namespace

int64_t CosteMontaje(int64_t K, int64_t x) { return x > 0 ? K : 0; }

// Row 0 of the grid is the header, so row i holds period i and a grid of 5 rows has 4 periods. An
// empty grid would give -1; the max turns it into 0 periods, which Validar later refuses with its
// own message.
void LeerDatosPlanProd(Tablero& tablero, const Rejilla& rejilla) {
  const int periodos = std::max(rejilla.NumFilas() - 1, 0);
  tablero.DatosProblema.Dimensionar(periodos, 6);
  for (int i = 1; i <= periodos; ++i) {
    for (int j = kP; j <= kA; ++j) {
      tablero.DatosProblema(i, j) = lectura::Celda(rejilla, j, i, mensajes::ColumnaPlanProd(j));
    }
  }
}

// The order matters: validation keeps the sizes positive, the sizes must be set before any stage
// is written, and the stages then run backwards because the recurrence at period n builds on the
// optima of period n + 1.
void ResolverPlanProd(Tablero& tablero) {
  Validar(tablero);
  const int periodos = tablero.DatosProblema.Filas();
  std::vector<TamanoEtapa> tamanos(static_cast<size_t>(periodos));
  for (int n = 1; n <= periodos; ++n) {
    tamanos[static_cast<size_t>(n - 1)] = {static_cast<int>(EstadoMaximo(tablero, n)) + 1,
                                           static_cast<int>(Dato(tablero, n, kP)) + 1};
  }
  tablero.DimensionarEtapas(tamanos);
  tablero.FijarModelo(&ProblemaPlanProd());
  for (int n = periodos; n >= 1; --n) EtapaPlanProd(tablero, static_cast<uint16_t>(n));
}

// Fills one stage, whose table must already have its size. Each cell receives the stock it leads
// to and the cost of this period alone; choosing among the decisions is left to
// SeleccionarOptimos.
void EtapaPlanProd(Tablero& t, uint16_t etapa) {
  const int n = etapa;
  const bool ultimo = n == t.DatosProblema.Filas();
  const int64_t demanda = Dato(t, n, kD);
  // Nothing may remain after the last period, so its limit is 0 whatever W was entered for it.
  const int64_t almacen = ultimo ? 0 : Dato(t, n, kW);
  const int64_t montaje = Dato(t, n, kM);
  const int64_t unitario = Dato(t, n, kV);
  const int64_t mantener = Dato(t, n, kA);
  const TamanoEtapa tamano = t.Tamano(n);
  const int64_t decisiones = tamano.NumDecisiones;

  t.EstadosConsecutivos(n);
  t.DecisionesConsecutivas(n);
  for (int r = 1; r <= tamano.NumEstados; ++r) {
    const int64_t inventario = r - 1;
    const Tablero::FilaCeldas fila = t.Fila(n, r);
    // I' = I + x - D must lie in 0..almacen: x from D - I to almacen + D - I.
    const int64_t desde = std::clamp<int64_t>(demanda - inventario, 0, decisiones);
    // The end is exclusive, hence the + 1. With D = 3, I = 1, storage 2 and P = 4 the bounds are 2
    // and 5, so x = 2..4 leaves 0..2 in stock. Clamping to at least desde keeps the range from
    // turning negative: if D = 9 and I = 0, both bounds become 5 and the whole row is infeasible.
    const int64_t hasta =
        std::clamp<int64_t>(almacen + demanda - inventario + 1, desde, decisiones);
    // The three loops cover the row without gaps or overlap, so each cell gets both a state and a
    // contribution, even the infeasible ones.
    for (int64_t x = 0; x < desde; ++x) {
      fila.estado[x] = Tablero::kInfactible;
      fila.contribucion[x] = 0;
    }
    for (int64_t x = desde; x < hasta; ++x) {
      const int64_t proximo = inventario + x - demanda;
      fila.estado[x] = static_cast<int32_t>(proximo);
      // Holding is charged on the closing stock, not on the opening one. With M = 5, V = 2, A = 1,
      // x = 3 and a closing stock of 1 the cost is 5 + 6 + 1 = 12.
      fila.contribucion[x] = CosteMontaje(montaje, x) + unitario * x + mantener * proximo;
    }
    for (int64_t x = hasta; x < decisiones; ++x) {
      fila.estado[x] = Tablero::kInfactible;
      fila.contribucion[x] = 0;
    }
  }
  t.SeleccionarOptimos(n, Sentido::Minimizar);
}

namespace {

using formula::Igual;
using formula::Num;
using formula::Op;
using formula::Producto;
using formula::Resta;
using formula::Suma;

// Production, period n: state eₙ (inventory at the start), xₙ produced;
// eₙ₊₁ = eₙ + xₙ − Dₙ, cₙ = Mₙ·[xₙ > 0] + Vₙ·xₙ + Aₙ·eₙ₊₁. Feasible when
// 0 <= eₙ₊₁ <= Wₙ, or eₙ₊₁ = 0 after the last period.
Derivacion DerivarPlanProd(const EntradaDerivada& en) {
  const MatrizDatos& datos = en.t.DatosProblema;
  if (en.n > datos.Filas()) return {};
  const int n = en.n;
  const int64_t demanda = datos(n, kD), montaje = datos(n, kM), unitario = datos(n, kV),
                mantener = datos(n, kA);
  // Recomputed from the balance because an infeasible cell stores kInfactible instead of the stock
  // it would have left, and the explanation needs that number.
  const int64_t resto = en.estado + en.x - demanda;
  const std::string sn = Subindice(n), siguiente = Subindice(n + 1);
  // eₙ + xₙ − Dₙ = e + x − D = eₙ₊₁
  const std::string inventario = "e" + sn + " + x" + sn + " \u2212 D" + sn + " = " +
                                 Igual(Resta(Suma(en.e, en.xs), Op(demanda)), resto);
  Derivacion d;
  switch (en.celda.tipo) {
    case CeldaTabla::Tipo::Infactible:
      // The tests go from the most specific reason to the remaining one. With e = 1, x = 2 and D =
      // 5 the balance is -2, a shortage. A balance that is not negative is a surplus: in the last
      // period any surplus is refused, so W is not cited, and elsewhere it must have exceeded W.
      if (resto < 0) {
        d.Texto = mensajes::InventarioNegativo(n, en.e, en.xs, inventario);
        d.Celdas = {Lugar::Celda(kD, n)};
      } else if (en.Ultima()) {
        d.Texto = mensajes::InventarioAlFinal(n, en.e, en.xs, inventario);
        d.Celdas = {Lugar::Celda(kD, n)};
      } else {
        d.Texto = mensajes::InventarioSobreAlmacen(n, en.e, en.xs, inventario, Num(datos(n, kW)));
        d.Celdas = {Lugar::Celda(kD, n), Lugar::Celda(kW, n)};
      }
      // Leaves before FilaSiguiente is set, as an infeasible decision leads to no row of the next
      // stage.
      return d;
    case CeldaTabla::Tipo::SinPlan:
    case CeldaTabla::Tipo::Completa: {
      // The setup cost only when something is produced.
      const bool conMontaje = en.x > 0;
      std::string simbolos = "V" + sn + "\u00B7x" + sn + " + A" + sn + "\u00B7e" + siguiente;
      std::string coste = Suma(Producto(unitario, en.x), Producto(mantener, en.celda.estado));
      // The symbols and the numbers are extended together so that the two sides of the line keep
      // matching term by term; with x = 0 neither shows M.
      if (conMontaje) {
        simbolos = "M" + sn + " + " + simbolos;
        coste = Suma(Num(montaje), coste);
      }
      d.Texto = en.Texto(simbolos + " = " + Igual(coste, en.celda.contribucion), inventario);
      break;
    }
  }
  d.FilaSiguiente = en.FilaSiguiente();
  // These are the data cells the entry rests on. M counts only when something is produced, P
  // bounds the decisions on offer, and W of the previous period bounds the states of this stage,
  // which is why period 1 has none.
  if (en.x > 0) d.Celdas.push_back(Lugar::Celda(kM, n));
  d.Celdas.insert(d.Celdas.end(), {Lugar::Celda(kV, n), Lugar::Celda(kA, n), Lugar::Celda(kD, n),
                                   Lugar::Celda(kP, n)});
  if (n > 1) d.Celdas.push_back(Lugar::Celda(kW, n - 1));
  return d;
}

// The first period the plan cannot get through, walking forward from
// inventory 0; nothing when every period can be met.
std::optional<Mensaje> ExplicarPlanProd(const MatrizDatos& d) {
  // Keeps lo..hi, the range of stocks that can enter the period. Producing everything moves hi and
  // producing nothing moves lo, so a period is blocked when even the better extreme fails.
  const int periodos = d.Filas();
  if (periodos == 0 || d.Columnas() < kW) return std::nullopt;
  int64_t lo = 0, hi = 0;              // the inventory entering period n
  int64_t demanda = 0, capacidad = 0;  // of periods 1..n
  int corte = 0;                       // the period whose W last cut hi (0: none)
  int64_t falta = 0;                   // demand less capacity of periods corte+1..n
  for (int n = 1; n <= periodos; ++n) {
    const int64_t p = d(n, kP), dem = d(n, kD);
    const int64_t w = n < periodos ? d(n, kW) : 0;
    demanda += dem;
    capacidad += p;
    falta += dem - p;
    // Even the fullest stock plus full production falls short. If no W has cut hi, or total demand
    // exceeds total capacity, capacity is to blame. Otherwise storage is: with P = 4, D = 2, W = 1
    // and then P = 2, D = 4, the totals are both 6, but hi was cut from 2 to 1, so period 2 has 3
    // for a demand of 4. The message reports a shortfall of 2 against a W of 1.
    if (hi + p < dem) {
      if (corte == 0 || demanda > capacidad) {
        return mensajes::DemandaSinCapacidad(n, demanda, capacidad);
      }
      return mensajes::DemandaSinAlmacen(n, falta, corte, d(corte, kW));
    }
    // Even with no production too much stock would be left. As lo starts at 0, this takes a
    // negative demand: D = -3 with W = 1 leaves 3.
    if (lo - dem > w) {
      return n < periodos ? mensajes::InventarioSobrante(n, lo - dem, w)
                          : mensajes::InventarioFinalSobrante(n, lo - dem);
    }
    hi += p - dem;
    // Storage discards what exceeds W, so the shortfall is counted afresh from the next period,
    // and corte remembers which W to name.
    if (hi > w) {
      hi = w;
      corte = n;
      falta = 0;
    }
    lo = std::max<int64_t>(lo - dem, 0);
  }
  return std::nullopt;
}

// The entries follow the order of Columna.
constexpr ColumnaBilingue kColumnasPlanProd[] = {
    {{"Pn", "Pn"}, {"capacidad de producción del periodo", "the period's production capacity"}},
    {{"Dn", "Dn"}, {"demanda del periodo", "the period's demand"}},
    {{"Wn", "Wn"},
     {"capacidad de almacén al final del periodo",
      "the storage capacity at the end of the period"}},
    {{"Mn", "Mn"},
     {"coste de preparación, si se produce algo", "the setup cost, when anything is produced"}},
    {{"Vn", "Vn"}, {"coste unitario de producción", "the unit production cost"}},
    {{"An", "An"},
     {"coste unitario de almacenamiento al final del periodo",
      "the unit holding cost at the end of the period"}},
};

// Holds the text that needs no data. Recurrencia stays empty here because ModeloPlanProd builds it
// at run time from the sense of the optimisation.
constexpr ModeloBilingue kModeloPlanProd = {
    .Titulo = {"Problema de planificación de la producción", "Production planning problem"},
    .Fila = {"Periodo", "Period"},
    .PorColumna = true,
    .Columnas = kColumnasPlanProd,
    .CargaMaxima = {},
    .Objetivo = {"Minimizar el coste total, empezando y terminando sin inventario.",
                 "Minimise the total cost, starting and ending with no stock."},
    .Etapas = {"Etapa n = 1, …, N: el periodo n de los N, resueltos del último al primero.",
               "Stage n = 1, …, N: period n of the N, solved from the last to the first."},
    .Estados = {"eₙ: el inventario al empezar el periodo n; e₁ = 0, y después de 0 a Wₙ₋₁.",
                "eₙ: the stock at the start of period n; e₁ = 0, and after it 0 to Wₙ₋₁."},
    .Decisiones = {"xₙ: las unidades producidas en el periodo n, de 0 a Pₙ.",
                   "xₙ: the units produced in period n, 0 to Pₙ."},
    .Contribucion = {{"cₙ = Mₙ·[xₙ > 0] + Vₙ·xₙ + Aₙ·eₙ₊₁: la preparación si se produce, la "
                      "producción y el almacén",
                      "cₙ = Mₙ·[xₙ > 0] + Vₙ·xₙ + Aₙ·eₙ₊₁: the setup when anything is produced, "
                      "the production and the storage"},
                     {"c_n = M_n [x_n > 0] + V_n x_n + A_n e_{n+1}",
                      "c_n = M_n [x_n > 0] + V_n x_n + A_n e_{n+1}"}},
    .Transicion = {{"eₙ₊₁ = eₙ + xₙ − Dₙ, factible cuando 0 ≤ eₙ₊₁ ≤ Wₙ (eₙ₊₁ = 0 en el último "
                    "periodo)",
                    "eₙ₊₁ = eₙ + xₙ − Dₙ, feasible when 0 ≤ eₙ₊₁ ≤ Wₙ (eₙ₊₁ = 0 in the last "
                    "period)"},
                   {"e_{n+1} = e_n + x_n - D_n, \\qquad 0 \\le e_{n+1} \\le W_n \\quad "
                    "(e_{N+1} = 0)",
                    "e_{n+1} = e_n + x_n - D_n, \\qquad 0 \\le e_{n+1} \\le W_n \\quad "
                    "(e_{N+1} = 0)"}},
    .Recurrencia = {},
    .Frontera = {{"f*ₙ₊₁(0) = 0 tras el último periodo (n = N); el óptimo del problema es f*₁(0)",
                  "f*ₙ₊₁(0) = 0 after the last period (n = N); the problem's optimum is f*₁(0)"},
                 {"f^*_{N+1}(0) = 0, \\qquad \\text{\\'{o}ptimo} = f^*_1(0)",
                  "f^*_{N+1}(0) = 0, \\qquad \\text{optimum} = f^*_1(0)"}},
};

// The model with the page's numbers: N, and each period's cₙ, eₙ₊₁ and the
// bounds of xₙ and eₙ₊₁.
TextoModelo ModeloPlanProd(Idioma idioma, const Tablero* datos) {
  ModeloBilingue m = kModeloPlanProd;
  m.Recurrencia = Recurrencia(Sentido::Minimizar);
  TextoModelo t = EnIdioma(m, idioma);
  // Without a tableau, or with one that has too few columns for this problem, the general text is
  // returned with no numbers in it.
  if (datos == nullptr) return t;
  const int periodos = datos->DatosProblema.Filas();
  if (datos->DatosProblema.Columnas() < kA) return t;
  t.Etapas = ConNumeros({"Etapa n = 1, …, N: el periodo n, con N = %1 periodos; se resuelven "
                         "del último al primero.",
                         "Stage n = 1, …, N: period n, with N = %1 periods; solved from the "
                         "last to the first."},
                        idioma, {std::to_string(periodos)});
  // The boundary lies one stage past the data: with 3 periods it reads f*₄(0) = 0.
  t.Frontera.texto =
      ConNumeros({"f*%1(0) = 0 tras el último periodo (N = %2); el óptimo del "
                  "problema es f*₁(0)",
                  "f*%1(0) = 0 after the last period (N = %2); the problem's "
                  "optimum is f*₁(0)"},
                 idioma, {Subindice(int64_t{periodos} + 1), std::to_string(periodos)});
  t.Frontera.latex = ConNumeros({"f^*_{%1}(0) = 0, \\qquad \\text{\\'{o}ptimo} = f^*_1(0)",
                                 "f^*_{%1}(0) = 0, \\qquad \\text{optimum} = f^*_1(0)"},
                                idioma, {std::to_string(periodos + 1)});
  for (int n = 1; n <= periodos; ++n) {
    // A long problem lists its first kEtapasModelo periods and then a single ellipsis.
    if (n > kEtapasModelo) {
      t.PorEtapa.emplace_back("\u2026");
      break;
    }
    const std::string sn = Subindice(n), s1 = Subindice(int64_t{n} + 1);
    std::string linea = "n = " + std::to_string(n) + ": c" + sn + " = " +
                        formula::Op(Dato(*datos, n, kM)) + "\u00B7[x" + sn + " > 0] + " +
                        formula::Op(Dato(*datos, n, kV)) + "\u00B7x" + sn + " + " +
                        formula::Op(Dato(*datos, n, kA)) + "\u00B7e" + s1 + ",  e" + s1 + " = e" +
                        sn + " + x" + sn + " \u2212 " + formula::Op(Dato(*datos, n, kD));
    // The last period closes its balance with = 0, and so it takes no storage bound below.
    linea += n == periodos ? " = 0" : "";
    linea += ",  0 \u2264 x" + sn + " \u2264 " + formula::Num(Dato(*datos, n, kP));
    if (n < periodos) {
      linea += ",  0 \u2264 e" + s1 + " \u2264 " + formula::Num(Dato(*datos, n, kW));
    }
    t.PorEtapa.push_back(std::move(linea));
  }
  return t;
}

// Holds no data of its own: what a call needs comes in its arguments, which lets one constant
// instance serve every tableau.
class TipoPlanProd final : public Problema {
 public:
  std::string_view Nombre() const override { return "Plan. Prod."; }
  Sentido Objetivo() const override { return Sentido::Minimizar; }
  int ColumnasDatos(int) const override { return 6; }
  std::string Cabecera(int columna) const override {
    if (columna == 0) return std::string(mensajes::kEsquinaPlanProd.es);
    return std::string(mensajes::ColumnaPlanProd(columna));
  }
  Diagnostico Diagnosticar(const Rejilla& rejilla, std::string_view,
                           BorradorDiagnostico&) const override {
    return DiagnosticarPlanProd(rejilla);
  }
  void LeerDatos(Tablero& tablero, const Rejilla& rejilla, std::string_view) const override {
    LeerDatosPlanProd(tablero, rejilla);
  }
  // Validation failures leave as an ErrorKavro exception, so the returned Rechazo is always empty.
  Rechazo Resolver(Tablero& tablero) const override {
    ResolverPlanProd(tablero);
    return {};
  }
  // Period n: I' = I + x − Dn, c = Mn (when x > 0) + Vn·x + An·I'.
  FormulasEntrada FormulasHoja(int) const override {
    // The numbers after d: are the values of Columna: 2 is D, 4 is M, 5 is V and 6 is A. They are
    // plain text, so renumbering the enum would not update them. These formulas must stay equal to
    // the ones in EtapaPlanProd.
    return {"{e}+{x}-{d:2}", "IF({x}>0,{d:4},0)+{d:5}*{x}+{d:6}*{e1}"};
  }
  Derivacion DerivarCelda(const EntradaDerivada& entrada) const override {
    return DerivarPlanProd(entrada);
  }
  // The forward walk is exact: only the totals are left to the tableau.
  Mensaje ExplicarPorDatos(const Tablero& tablero) const override {
    // An empty message means that the walk found no blocked period.
    return ExplicarPlanProd(tablero.DatosProblema).value_or(Mensaje());
  }
  // A plan alone (producing each demand in its period, nothing else
  // possible) leaves nothing to decide.
  int PlanesMinimosSorteo() const override { return 2; }
  // 3 or 4 periods (or `filas`), then per period Pn 1..4, Dn 1..min(3, Pn),
  // Wn 0..3, Mn 0..5, Vn 1..3 and An 0..2. No demand exceeds its period's
  // capacity, so producing each demand in its period is always a plan.
  bool Sortear(Azar& azar, int filas, bool, Tablero& t) const override {
    const int periodos = filas > 0 ? filas : azar.Entre(3, 4);
    t.DatosProblema.Dimensionar(periodos, 6);
    for (int n = 1; n <= periodos; ++n) {
      // Capacity is drawn before demand because it limits it: a capacity of 2 allows a demand of 1
      // or 2.
      const int32_t capacidad = azar.Entre(1, 4);
      t.DatosProblema(n, kP) = capacidad;
      t.DatosProblema(n, kD) = azar.Entre(1, std::min(3, capacidad));
      t.DatosProblema(n, kW) = azar.Entre(0, 3);
      t.DatosProblema(n, kM) = azar.Entre(0, 5);
      t.DatosProblema(n, kV) = azar.Entre(1, 3);
      t.DatosProblema(n, kA) = azar.Entre(0, 2);
    }
    return true;
  }
  Mensaje PreguntaGuardar() const override { return mensajes::GuardarCambiosPlanProd(); }
  TextoModelo Modelo(Idioma idioma, const Tablero* datos) const override {
    return ModeloPlanProd(idioma, datos);
  }
  // Per period: the production, the stock it closes with and its cost.
  TablaRespuesta Responder(const Tablero& t, std::span<const Paso> camino,
                           Idioma idioma) const override {
    TablaRespuesta r;
    r.Cabeceras = {std::string(TextoBilingue{"Periodo", "Period"}.En(idioma)),
                   std::string(TextoBilingue{"Producción", "Production"}.En(idioma)),
                   std::string(TextoBilingue{"Inventario final", "Closing stock"}.En(idioma)),
                   std::string(TextoBilingue{"Coste", "Cost"}.En(idioma))};
    int64_t producido = 0, coste = 0;
    std::vector<std::string> plan;
    // A step names a column, not a quantity, so the quantity is looked up, while the closing stock
    // and the cost come from the cell. Along an optimal path the costs add up to the optimum of
    // the initial state.
    for (const Paso& p : camino) {
      const CeldaTabla celda = t.Celda(p.etapa, p.fila, p.columna);
      const int64_t x = t.DecisionColumna(p.etapa, p.columna);
      producido += x;
      coste += celda.contribucion;
      r.Filas.push_back({std::to_string(p.etapa), std::to_string(x), std::to_string(celda.estado),
                         std::to_string(celda.contribucion)});
      plan.push_back(ConNumeros({"%1 en el periodo %2", "%1 in period %2"}, idioma,
                                {std::to_string(x), std::to_string(p.etapa)}));
    }
    // Closing stocks of different periods have no meaningful sum; the empty text keeps the four
    // columns aligned.
    r.Total = {"Total", std::to_string(producido), "", std::to_string(coste)};
    r.Resumen = ConNumeros({"Producir %1; coste total %2.", "Produce %1; total cost %2."}, idioma,
                           {Enumeracion(plan, idioma), std::to_string(coste)});
    return r;
  }
};

}  // namespace

// The instance is static because ResolverPlanProd stores its address in the tableau, which may use
// it long after this call.
const Problema& ProblemaPlanProd() {
  static const TipoPlanProd tipo;
  return tipo;
}

}  // namespace kavro
