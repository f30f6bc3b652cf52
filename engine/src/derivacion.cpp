#include "engine/derivacion.h"

#include <string>
#include <string_view>

namespace kavro {
namespace {

constexpr std::string_view kMenos = "\u2212";  // − , the minus sign
constexpr std::string_view kPor = "\u00B7";    // · , times
// Totals and decisions listed in a row's optimum; more are shown as "…".
constexpr size_t kMaximoListados = 12;

// A number as the derivations write it: a negative one with the minus sign.
std::string Num(int64_t v) {
  if (v >= 0) return std::to_string(v);
  return std::string(kMenos) + std::to_string(0 - static_cast<uint64_t>(v));
}
// A number after an operator: a negative one in parentheses. (Appended in
// place: "(" + text trips a false -Wrestrict of GCC 12 at -O3.)
std::string Op(int64_t v) {
  if (v >= 0) return Num(v);
  std::string texto = "(";
  texto.append(Num(v)).append(")");
  return texto;
}
std::string Producto(int64_t a, int64_t b) { return Op(a) + std::string(kPor) + Op(b); }
std::string Suma(std::string_view a, std::string_view b) {
  return std::string(a) + " + " + std::string(b);
}
std::string Resta(std::string_view a, std::string_view b) {
  return std::string(a) + " " + std::string(kMenos) + " " + std::string(b);
}
std::string Igual(std::string_view expresion, int64_t v) {
  return std::string(expresion) + " = " + Num(v);
}

// Appends a number to a list, the first `kMaximoListados` of them.
void Listar(std::string& lista, size_t& listados, int64_t v) {
  if (listados < kMaximoListados) {
    if (listados > 0) lista += ", ";
    lista += Num(v);
  } else if (listados == kMaximoListados) {
    lista += ", \u2026";
  }
  ++listados;
}

// The entry (etapa, fila, columna) and its numbers, as the derivations of
// every problem need them.
struct Casilla {
  const Tablero& t;
  int n;
  int fila;
  int columna;
  CeldaTabla celda;
  int64_t estado;
  int64_t x;
  std::string e;   // the state, written
  std::string xs;  // the decision, written

  bool Ultima() const { return n == t.NumEtapas(); }
  // The row of stage n + 1 whose optimum a complete cell adds.
  int FilaSiguiente() const {
    return celda.Factible() && !Ultima() ? t.FilaEstado(n + 1, celda.estado) : 0;
  }
  std::string Contribucion() const { return Num(celda.contribucion); }
  std::string Siguiente() const { return Op(celda.fsiguiente); }
  std::string Total() const { return Num(celda.fsiguiente + celda.contribucion); }
  Mensaje SinPlan() const { return mensajes::DecisionSinPlan(n, e, xs, Num(celda.estado)); }
};

// Loading, item n: state s (free capacity), x copies; c = Valor·x, e' = s −
// Peso·x. A decision never exceeds MaxN: the columns stop at min(W / Peso,
// MaxN).
Derivacion Carga(const Casilla& en) {
  enum { kPeso = 1, kValor, kMaxN };
  const MatrizDatos& datos = en.t.DatosProblema;
  if (en.n > datos.Filas()) return {};
  const int64_t peso = datos(en.n, kPeso);
  const int64_t valor = datos(en.n, kValor);
  const int64_t maxN = datos(en.n, kMaxN);
  const std::string pesoX = Producto(peso, en.x);
  Derivacion d;
  switch (en.celda.tipo) {
    case CeldaTabla::Tipo::Infactible:
      d.Texto = mensajes::CargaNoCabe(en.n, en.e, en.xs, Igual(pesoX, peso * en.x));
      d.Celdas = {Lugar::Celda(kPeso, en.n)};
      return d;
    case CeldaTabla::Tipo::SinPlan:
      d.Texto = en.SinPlan();
      break;
    case CeldaTabla::Tipo::Completa:
      d.Texto = mensajes::DerivacionCarga(en.n, en.e, en.xs, en.Contribucion(), en.Siguiente(),
                                          en.Total(), Igual(Producto(valor, en.x), valor * en.x),
                                          Igual(Resta(en.e, pesoX), en.celda.estado));
      break;
  }
  d.FilaSiguiente = en.FilaSiguiente();
  d.Celdas = {Lugar::Celda(kValor, en.n), Lugar::Celda(kPeso, en.n)};
  const int64_t caben = peso > 0 ? en.t.CargaMaxima / peso : maxN;
  if (maxN <= caben) d.Celdas.push_back(Lugar::Celda(kMaxN, en.n));
  return d;
}

// Stagecoach: from city i to city j, d(i, j) in the grid's row i, column j.
Derivacion Diligencia(const Casilla& en) {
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

// Production, period n: state I (inventory at the start), x produced;
// I' = I + x − D, c = M·[x > 0] + V·x + A·I'. Feasible when 0 <= I' <= W(n),
// or I' = 0 after the last period.
Derivacion PlanProd(const Casilla& en) {
  enum { kP = 1, kD, kW, kM, kV, kA };
  const MatrizDatos& datos = en.t.DatosProblema;
  if (en.n > datos.Filas()) return {};
  const int n = en.n;
  const int64_t demanda = datos(n, kD), montaje = datos(n, kM), unitario = datos(n, kV),
                mantener = datos(n, kA);
  const int64_t resto = en.estado + en.x - demanda;
  const std::string inventario =
      Igual(Resta(Suma(en.e, en.xs), Op(demanda)), resto);  // I + x − D = I'
  Derivacion d;
  switch (en.celda.tipo) {
    case CeldaTabla::Tipo::Infactible:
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
      return d;
    case CeldaTabla::Tipo::SinPlan:
      d.Texto = en.SinPlan();
      break;
    case CeldaTabla::Tipo::Completa: {
      const bool conMontaje = en.x > 0;
      std::string coste = Suma(Producto(unitario, en.x), Producto(mantener, en.celda.estado));
      if (conMontaje) coste = Suma(Num(montaje), coste);
      d.Texto = mensajes::DerivacionPlanProd(n, en.e, en.xs, en.Contribucion(), en.Siguiente(),
                                             en.Total(), Igual(coste, en.celda.contribucion),
                                             inventario, conMontaje);
      break;
    }
  }
  d.FilaSiguiente = en.FilaSiguiente();
  if (en.x > 0) d.Celdas.push_back(Lugar::Celda(kM, n));
  d.Celdas.insert(d.Celdas.end(), {Lugar::Celda(kV, n), Lugar::Celda(kA, n), Lugar::Celda(kD, n),
                                   Lugar::Celda(kP, n)});
  if (n > 1) d.Celdas.push_back(Lugar::Celda(kW, n - 1));
  return d;
}

// The optimum of a row: its feasible totals, the best and the decisions
// reaching it; the row of stage n + 1 that the first optimal decision leads
// to.
Derivacion Optimo(const Tablero& t, int n, int fila) {
  const bool maximizar = t.ModeloResuelto() == Modelo::Carga;
  const std::string e = Num(t.EstadoFila(n, fila));
  std::string totales;
  size_t factibles = 0;
  const Tablero::LectorFila lector = t.LeerFila(n, fila);
  for (int c = 1; c <= t.Tamano(n).NumDecisiones; ++c) {
    const CeldaTabla celda = lector[c];
    if (celda.Factible()) Listar(totales, factibles, celda.Total().Valor);
  }
  Derivacion d;
  if (t.NumOptimas(n, fila) < 1) {
    d.Texto = factibles == 0 ? mensajes::FilaSinDecision(n, e)
                             : mensajes::FilaEnElLimite(n, e, maximizar, totales,
                                                        Num(maximizar ? -kCentinela : kCentinela));
    return d;
  }
  std::string decisiones;
  size_t listadas = 0;
  const auto optimas = t.ColumnasOptimas(n, fila);
  for (uint32_t c : optimas)
    Listar(decisiones, listadas, t.DecisionColumna(n, static_cast<int>(c)));
  d.Texto = mensajes::OptimoFila(n, e, maximizar, totales, Num(t.FOptima(n, fila)), decisiones);
  if (n < t.NumEtapas()) {
    d.FilaSiguiente = t.FilaEstado(n + 1, t.Celda(n, fila, static_cast<int>(optimas[0])).estado);
  }
  return d;
}

}  // namespace

Derivacion Derivar(const Tablero& t, int etapa, int fila, int columna) {
  if (t.ModeloResuelto() == Modelo::Ninguno || etapa < 1 || etapa > t.NumEtapas()) return {};
  const TamanoEtapa tamano = t.Tamano(etapa);
  if (fila < 1 || fila > tamano.NumEstados || columna < 0 || columna > tamano.NumDecisiones) {
    return {};
  }
  if (columna == 0) return Optimo(t, etapa, fila);
  const int64_t estado = t.EstadoFila(etapa, fila);
  const int64_t x = t.DecisionColumna(etapa, columna);
  const Casilla en{t,      etapa, fila,        columna, t.Celda(etapa, fila, columna),
                   estado, x,     Num(estado), Num(x)};
  switch (t.ModeloResuelto()) {
    case Modelo::Carga:
      return Carga(en);
    case Modelo::Diligencia:
      return Diligencia(en);
    case Modelo::PlanProd:
      return PlanProd(en);
    case Modelo::Ninguno:
      break;
  }
  return {};
}

}  // namespace kavro
