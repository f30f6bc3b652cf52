/*
 * Presents one stage of a tableau as a display table: a state column, a group of columns per
 * decision, then the optimum and the optimal decisions. Rows and columns count from 0, decisions
 * from 1. A read goes through Columna, which tells what a column holds, then LectorFila and
 * GrupoCeldas, which fill the cell. Partes and MedirCaracteres serve the layout, and
 * TablasSolucion takes the overall optimum from stage 1.
 */
#include "engine/tabla_etapa.h"

#include <algorithm>
#include <charconv>

#include "engine/anchos.h"
#include "engine/errores.h"

namespace kavro {

namespace {

// The four entries of a decision, in the order the full layout shows them;
// a layout of fewer shows the last ones.
constexpr TipoColumna kEntradas[kColumnasGrupo] = {TipoColumna::Siguiente, TipoColumna::FSiguiente,
                                                   TipoColumna::Contribucion, TipoColumna::Total};

}  // namespace

// Members are initialised in their order of declaration, so primera_ must be declared before
// filas_. Rows run from primera_ to the last state inclusive: with primera_ 3 and 5 states, filas_
// is 3.
TablaEtapa::TablaEtapa(const Tablero& tablero, int etapa, Disposicion disposicion)
    : t_(tablero),
      etapa_(etapa),
      primera_(PrimeraFila(tablero, etapa)),
      filas_(std::max(tablero.Tamano(etapa).NumEstados - primera_ + 1, 0)),
      decisiones_(tablero.Tamano(etapa).NumDecisiones),
      ancho_(ColumnasGrupo(disposicion)) {}

void TablaEtapa::DecisionesOptimas(int fila, std::string& s) const {
  bool primera = true;
  for (uint32_t c : ColumnasOptimas(fila)) {
    if (!primera) s += ' ';
    primera = false;
    char buffer[24];
    // to_chars writes no terminator, hence the append up to r.ptr; a 64-bit integer needs at most
    // 20 characters.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, Decision(static_cast<int>(c)));
    s.append(buffer, r.ptr);
  }
}

ColumnaEtapa TablaEtapa::Columna(int columna) const {
  if (columna <= 0) return {TipoColumna::Estado, 0};
  if (columna == ColumnaOptimo()) return {TipoColumna::Optimo, 0};
  if (columna > ColumnaOptimo()) return {TipoColumna::Decisiones, 0};
  // With ancho_ 2, column 5 is kEntradas[2 + 0], Contribucion, of decision 4 / 2 + 1 = 3.
  return {kEntradas[kColumnasGrupo - ancho_ + (columna - 1) % ancho_], (columna - 1) / ancho_ + 1};
}

Rotulo TablaEtapa::RotuloColumna(int columna) const {
  switch (Columna(columna).tipo) {
    case TipoColumna::Estado:
      return {"e", etapa_};
    case TipoColumna::Siguiente:
      return {"e", etapa_ + 1};
    case TipoColumna::FSiguiente:
      return {"f*", etapa_ + 1};
    case TipoColumna::Contribucion:
      return {"c", etapa_};
    case TipoColumna::Total:
      return {"f", etapa_};
    case TipoColumna::Optimo:
      return {"f*", etapa_};
    case TipoColumna::Decisiones:
      return {"x*", etapa_};
  }
  return {};
}

CeldaEtapa TablaEtapa::Celda(int fila, int columna) const { return Leer(fila)[columna]; }

CeldaEtapa TablaEtapa::LectorFila::operator[](int columna) const {
  const ColumnaEtapa col = tabla_.Columna(columna);
  CeldaEtapa celda;
  celda.tipo = col.tipo;
  switch (col.tipo) {
    case TipoColumna::Estado:
      celda.valor = tabla_.Estado(fila_);
      return celda;
    case TipoColumna::Optimo:
    case TipoColumna::Decisiones:
      // Both columns are undefined for an infeasible state. For a feasible one the Decisiones cell
      // gets no value here; DecisionesOptimas writes its text.
      if (!tabla_.Factible(fila_)) {
        celda.marcas = CeldaEtapa::Indefinida;
      } else if (col.tipo == TipoColumna::Optimo) {
        celda.valor = tabla_.t_.FOptima(tabla_.etapa_, tabla_.FilaTablero(fila_));
      }
      return celda;
    case TipoColumna::Siguiente:
    case TipoColumna::FSiguiente:
    case TipoColumna::Contribucion:
    case TipoColumna::Total:
      break;
  }
  return Grupo(col.decision)[(columna - 1) % tabla_.ancho_];
}

CeldaEtapa TablaEtapa::GrupoCeldas::operator[](int k) const {
  const int entrada = omitidas_ + k;
  CeldaEtapa celda;
  celda.tipo = kEntradas[entrada];
  const bool optima = Optima();
  if (optima) celda.marcas |= CeldaEtapa::DecisionOptima;
  if (!Definida(entrada)) {
    celda.marcas |= CeldaEtapa::Indefinida;
    return celda;
  }
  celda.valor = Valor(entrada);
  if (optima && celda.tipo == TipoColumna::Total) celda.marcas |= CeldaEtapa::TotalOptimo;
  return celda;
}

// Each part repeats the state column, and the last also holds the two closing ones. With ancho_ 4,
// maximo 15 and 6 decisions, all need 27 columns, so the first part takes 1 to 3 and the last 4 to
// 6, exactly 15 wide. A part has at least one decision even if that exceeds maximo, so the loop
// advances; with no decisions the single part is {1, 0, true}.
std::vector<TablaEtapa::Parte> TablaEtapa::Partes(int maximo) const {
  // Decisions a part takes without, and with, the last two columns.
  const int sinCierre = std::max((maximo - 1) / ancho_, 1);
  std::vector<Parte> partes;
  int desde = 1;
  for (;;) {
    const int quedan = decisiones_ - desde + 1;
    if (quedan <= 1 || 1 + ancho_ * quedan + 2 <= maximo) break;
    // Leave at least one decision for the last part.
    const int toma = std::min(sinCierre, quedan - 1);
    partes.push_back({desde, desde + toma - 1, false});
    desde += toma;
  }
  partes.push_back({desde, decisiones_, true});
  return partes;
}

TablaEtapa::Caracteres TablaEtapa::MedirCaracteres() const {
  Caracteres c;
  auto anadir = [](int& ancho, int64_t v) { ancho = std::max(ancho, AnchoDecimal(v)); };
  for (int d = 1; d <= decisiones_; ++d) anadir(c.celdas, Decision(d));
  for (int f = 0; f < filas_; ++f) {
    const LectorFila fila = Leer(f);
    anadir(c.celdas, Estado(f));
    if (const std::optional<int64_t> optimo = Optimo(f)) anadir(c.celdas, *optimo);
    // Starts at -1 because the first decision has no space before it: 3 and 10 give -1 + 2 + 3 =
    // 4, the length of "3 10". This must match the separator in DecisionesOptimas.
    int lista = -1;
    for (const uint32_t d : fila.ColumnasOptimas()) {
      lista += 1 + AnchoDecimal(Decision(static_cast<int>(d)));
    }
    c.decisiones = std::max(c.decisiones, lista);
    for (int d = 1; d <= decisiones_; ++d) {
      const GrupoCeldas grupo = fila.Grupo(d);
      for (int k = 0; k < ancho_; ++k) {
        const CeldaEtapa celda = grupo[k];
        if (celda.valor) anadir(c.celdas, *celda.valor);
      }
    }
  }
  return c;
}

std::optional<int64_t> TablasSolucion::Optimo() const {
  if (t_.NumEtapas() < 1) return std::nullopt;
  const int inicial = t_.Tamano(1).NumEstados;
  // The initial state is the last row of stage 1. Its optima are counted first because an
  // infeasible state stores 0 in FOptima, which would pass for a real optimum.
  if (inicial < 1 || t_.NumOptimas(1, inicial) < 1) return std::nullopt;
  return t_.FOptima(1, inicial);
}

std::string TablasSolucion::TextoOptimo() const {
  const std::optional<int64_t> optimo = Optimo();
  return optimo ? std::to_string(*optimo) : std::string(kSinValor);
}

std::string TablasSolucion::LineaOmitidas(Idioma idioma) const {
  if (!Truncado()) return {};
  return mensajes::PoliticasOmitidas(pol_->Total(), kMaximoPoliticas).Texto(idioma);
}

}  // namespace kavro
