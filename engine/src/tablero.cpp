#include "engine/tablero.h"

#include <algorithm>

namespace kavro {

void MatrizDatos::Dimensionar(int filas, int columnas) {
  filas_ = std::max(filas, 0);
  columnas_ = std::max(columnas, 0);
  datos_.assign(static_cast<size_t>(filas_) * static_cast<size_t>(columnas_), 0);
}

void Tablero::LimpiarTablas() {
  etapas_.clear();
  numCeldas_ = 0;
  estados_.clear();
  decisiones_.clear();
  fOptima_.clear();
  numOptimas_.clear();
  inicioOptimas_.clear();
  columnasOptimas_.clear();
}

void Tablero::DimensionarEtapas(std::span<const TamanoEtapa> tamanos) {
  LimpiarTablas();
  etapas_.resize(tamanos.size());
  size_t celdas = 0, estados = 0, decisiones = 0;
  for (size_t i = 0; i < tamanos.size(); ++i) {
    Info& e = etapas_[i];
    e.tamano.NumEstados = std::max(tamanos[i].NumEstados, 0);
    e.tamano.NumDecisiones = std::max(tamanos[i].NumDecisiones, 0);
    e.celdas = celdas;
    e.estados = estados;
    e.decisiones = decisiones;
    celdas += static_cast<size_t>(e.tamano.NumEstados) * static_cast<size_t>(e.tamano.NumDecisiones);
    estados += static_cast<size_t>(e.tamano.NumEstados);
    decisiones += static_cast<size_t>(e.tamano.NumDecisiones);
  }
  if (celdas > capacidadCeldas_) {
    // Cells are written by the solver before they are read, so they need no
    // initialisation here.
    celdas_ = std::make_unique_for_overwrite<CeldaTabla[]>(celdas);
    capacidadCeldas_ = celdas;
  }
  numCeldas_ = celdas;
  estados_.assign(estados, 0);
  decisiones_.assign(decisiones, 0);
  fOptima_.assign(estados, 0);
  numOptimas_.assign(estados, 0);
  inicioOptimas_.assign(estados, 0);
  columnasOptimas_.reserve(estados);
}

TamanoEtapa Tablero::Tamano(int etapa) const {
  return Existe(etapa) ? Base(etapa).tamano : TamanoEtapa{};
}

void Tablero::EstadosConsecutivos(int etapa) {
  Info& e = Base(etapa);
  for (int r = 1; r <= e.tamano.NumEstados; ++r) estados_[e.estados + r - 1] = r - 1;
  e.consecutivos = true;
}

std::span<const uint32_t> Tablero::ColumnasOptimas(int etapa, int fila) const {
  const size_t i = Base(etapa).estados + fila - 1;
  const int n = numOptimas_[i];
  if (n < 1) return {};
  return {columnasOptimas_.data() + inicioOptimas_[i], static_cast<size_t>(n)};
}

std::vector<int32_t> Tablero::DecisionesOptimas(int etapa, int fila) const {
  std::vector<int32_t> valores;
  for (uint32_t c : ColumnasOptimas(etapa, fila)) valores.push_back(DecisionColumna(etapa, static_cast<int>(c)));
  return valores;
}

void Tablero::SeleccionarOptimos(int etapa, Sentido sentido) {
  const Info& e = Base(etapa);
  const int decisiones = e.tamano.NumDecisiones;
  const bool maximizar = sentido == Sentido::Maximizar;
  const int64_t inicio = maximizar ? -kCentinela : kCentinela;
  for (int r = 1; r <= e.tamano.NumEstados; ++r) {
    const CeldaTabla* fila = Fila(etapa, r);
    int64_t mejor = inicio;
    for (int c = 0; c < decisiones; ++c) {
      if (!fila[c].Factible()) continue;
      const int64_t t = fila[c].total;
      if (maximizar ? t > mejor : t < mejor) mejor = t;
    }
    const size_t i = e.estados + r - 1;
    if (mejor == inicio) {
      numOptimas_[i] = -1;
      fOptima_[i] = 0;
      continue;
    }
    fOptima_[i] = mejor;
    inicioOptimas_[i] = static_cast<uint32_t>(columnasOptimas_.size());
    int cuenta = 0;
    for (int c = 0; c < decisiones; ++c) {
      if (fila[c].Factible() && fila[c].total == mejor) {
        columnasOptimas_.push_back(static_cast<uint32_t>(c + 1));
        ++cuenta;
      }
    }
    numOptimas_[i] = cuenta;
  }
}

int Tablero::FilaEstado(int etapa, int64_t valor) const {
  if (!Existe(etapa)) return 0;
  const Info& e = Base(etapa);
  if (e.consecutivos) {
    return valor >= 0 && valor < e.tamano.NumEstados ? static_cast<int>(valor) + 1 : 0;
  }
  for (int r = 1; r <= e.tamano.NumEstados; ++r) {
    if (estados_[e.estados + r - 1] == valor) return r;
  }
  return 0;
}

int64_t Tablero::OptimoSiguiente(int etapa, int64_t valor, Elemento elemento, Modo modo) const {
  if (!Existe(etapa)) return 0;
  const Info& e = Base(etapa);
  int fila = 0;
  if (modo == Modo::PorPosicion) {
    if (valor >= 0 && valor < e.tamano.NumEstados) fila = static_cast<int>(valor) + 1;
  } else {
    fila = FilaEstado(etapa, valor);
  }
  if (fila == 0) return 0;
  const size_t i = e.estados + fila - 1;
  return elemento == Elemento::FOptima ? fOptima_[i] : numOptimas_[i];
}

}  // namespace kavro
