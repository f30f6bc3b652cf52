#include "engine/derivacion.h"

#include <string>
#include <string_view>

#include "engine/problema.h"

namespace kavro {
namespace formula {
namespace {

constexpr std::string_view kMenos = "\u2212";  // − , the minus sign
constexpr std::string_view kPor = "\u00B7";    // · , times

}  // namespace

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

}  // namespace formula

using formula::Num;
using formula::Op;

int EntradaDerivada::FilaSiguiente() const {
  return celda.Factible() && !Ultima() ? t.FilaEstado(n + 1, celda.estado) : 0;
}
std::string EntradaDerivada::Contribucion() const { return Num(celda.contribucion); }
std::string EntradaDerivada::Siguiente() const { return Op(celda.fsiguiente); }
std::string EntradaDerivada::Total() const { return Num(celda.fsiguiente + celda.contribucion); }
Mensaje EntradaDerivada::Texto(std::string_view coste, std::string_view transicion) const {
  if (celda.tipo == CeldaTabla::Tipo::SinPlan) {
    return mensajes::DerivacionSinPlan(n, e, xs, Contribucion(), coste, transicion,
                                       Num(celda.estado));
  }
  return mensajes::DerivacionDecision(n, e, xs, Contribucion(), Siguiente(), Total(), coste,
                                      transicion);
}
Mensaje EntradaDerivada::SinPlan() const {
  return mensajes::DecisionSinPlan(n, e, xs, Num(celda.estado));
}

namespace {

// Totals and decisions listed in a row's optimum; more are shown as "…".
constexpr size_t kMaximoListados = 12;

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

// The optimum of a row: its feasible totals, the best and the decisions
// reaching it; the row of stage n + 1 that the first optimal decision leads
// to.
Derivacion Optimo(const Tablero& t, int n, int fila) {
  const bool maximizar = t.ModeloResuelto()->Objetivo() == Sentido::Maximizar;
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
  if (t.ModeloResuelto() == nullptr || etapa < 1 || etapa > t.NumEtapas()) return {};
  const TamanoEtapa tamano = t.Tamano(etapa);
  if (fila < 1 || fila > tamano.NumEstados || columna < 0 || columna > tamano.NumDecisiones) {
    return {};
  }
  if (columna == 0) return Optimo(t, etapa, fila);
  const int64_t estado = t.EstadoFila(etapa, fila);
  const int64_t x = t.DecisionColumna(etapa, columna);
  const EntradaDerivada en{t,      etapa, fila,        columna, t.Celda(etapa, fila, columna),
                           estado, x,     Num(estado), Num(x)};
  return t.ModeloResuelto()->DerivarCelda(en);
}

}  // namespace kavro
