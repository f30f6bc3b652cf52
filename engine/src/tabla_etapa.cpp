#include "engine/tabla_etapa.h"

#include <algorithm>
#include <charconv>

#include "engine/errores.h"

namespace kavro {

TablaEtapa::TablaEtapa(const Tablero& tablero, int etapa)
    : t_(tablero),
      etapa_(etapa),
      primera_(PrimeraFila(tablero, etapa)),
      filas_(std::max(tablero.Tamano(etapa).NumEstados - primera_ + 1, 0)),
      decisiones_(tablero.Tamano(etapa).NumDecisiones) {}

void TablaEtapa::DecisionesOptimas(int fila, std::string& s) const {
  bool primera = true;
  for (uint32_t c : ColumnasOptimas(fila)) {
    if (!primera) s += kSeparadorDecisiones;
    primera = false;
    char buffer[24];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, Decision(static_cast<int>(c)));
    s.append(buffer, r.ptr);
  }
}

ColumnaEtapa TablaEtapa::Columna(int columna) const {
  if (columna <= 0) return {TipoColumna::Estado, 0};
  if (columna == ColumnaOptimo()) return {TipoColumna::Optimo, 0};
  if (columna > ColumnaOptimo()) return {TipoColumna::Decisiones, 0};
  static constexpr TipoColumna kGrupo[kColumnasGrupo] = {
      TipoColumna::Siguiente, TipoColumna::FSiguiente, TipoColumna::Contribucion,
      TipoColumna::Total};
  return {kGrupo[(columna - 1) % kColumnasGrupo], (columna - 1) / kColumnasGrupo + 1};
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
  return Grupo(col.decision)[(columna - 1) % kColumnasGrupo];
}

CeldaEtapa TablaEtapa::GrupoCeldas::operator[](int k) const {
  static constexpr TipoColumna kTipos[kColumnasGrupo] = {
      TipoColumna::Siguiente, TipoColumna::FSiguiente, TipoColumna::Contribucion,
      TipoColumna::Total};
  CeldaEtapa celda;
  celda.tipo = kTipos[k];
  const bool optima = Optima();
  if (optima) celda.marcas |= CeldaEtapa::DecisionOptima;
  if (k >= Definidas()) {
    celda.marcas |= CeldaEtapa::Indefinida;
    return celda;
  }
  celda.valor = Valor(k);
  if (optima && celda.tipo == TipoColumna::Total) celda.marcas |= CeldaEtapa::TotalOptimo;
  return celda;
}

std::optional<int64_t> TablasSolucion::Optimo() const {
  if (t_.NumEtapas() < 1) return std::nullopt;
  const int inicial = t_.Tamano(1).NumEstados;
  if (inicial < 1 || t_.NumOptimas(1, inicial) < 1) return std::nullopt;
  return t_.FOptima(1, inicial);
}

std::string TablasSolucion::TextoOptimo() const {
  const std::optional<int64_t> optimo = Optimo();
  return optimo ? std::to_string(*optimo) : std::string(kSinValor);
}

std::string TablasSolucion::LineaOmitidas() const {
  if (!Truncado()) return {};
  return mensajes::PoliticasOmitidas(pol_->Total(), kMaximoPoliticas);
}

}  // namespace kavro
