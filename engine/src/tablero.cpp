/*
 * Holds the tables of all stages in one memory block, with each stage knowing its offsets into it.
 * DimensionarEtapas lays the block out, the cells are then written, and SeleccionarOptimos picks
 * the best decisions of a stage. That runs from the last stage back to the first, since a row's
 * totals draw on the optima of the stage after it. Tied decisions and changed header values live
 * in two shared vectors, reached by index.
 */
#include "engine/tablero.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kavro {

void MatrizDatos::Dimensionar(int filas, int columnas) {
  filas_ = std::max(filas, 0);
  columnas_ = std::max(columnas, 0);
  datos_.assign(static_cast<size_t>(filas_) * static_cast<size_t>(columnas_), 0);
}

// memoria_ is kept, so the next problem can reuse the block if it fits.
void Tablero::LimpiarTablas() {
  etapas_.clear();
  modelo_ = nullptr;
  empates_.clear();
  valoresCabecera_.clear();
}

void Tablero::DimensionarEtapas(std::span<const TamanoEtapa> tamanos) {
  LimpiarTablas();
  etapas_.resize(tamanos.size());
  size_t celdas = 0, estados = 0;
  for (size_t i = 0; i < tamanos.size(); ++i) {
    Info& e = etapas_[i];
    e.tamano.NumEstados = std::max(tamanos[i].NumEstados, 0);
    e.tamano.NumDecisiones = std::max(tamanos[i].NumDecisiones, 0);
    e.celdas = celdas;
    e.estados = estados;
    celdas +=
        static_cast<size_t>(e.tamano.NumEstados) * static_cast<size_t>(e.tamano.NumDecisiones);
    estados += static_cast<size_t>(e.tamano.NumEstados);
  }
  // Cells are written by the solver before they are read, so they need no
  // initialisation here.
  inicioFOptima_ = celdas * sizeof(int64_t);
  // The 64-bit arrays come before the 32-bit ones, which keeps each aligned. Stages of 2 x 3 and 4
  // x 2 have 14 cells and 6 states, so the arrays start at bytes 0, 112, 160 and 216 and end at
  // 240.
  inicioSiguientes_ = inicioFOptima_ + estados * sizeof(int64_t);
  inicioOptimas_ = inicioSiguientes_ + celdas * sizeof(int32_t);
  const size_t bytes = inicioOptimas_ + estados * sizeof(uint32_t);
  if (bytes > memoria_.Bytes()) memoria_ = BloqueGrande(bytes);
  if (estados > 0) {
    std::memset(FOptimas(), 0, estados * sizeof(int64_t));
    // A zero entry reads as no optimum in ColumnasOptimas until SeleccionarOptimos fills it.
    std::memset(Optimas(), 0, estados * sizeof(uint32_t));
  }
}

// Copies only the bytes in use, which end after the last stage's optimal entries, however large
// the other block is. Stages hold offsets, not pointers, so they stay valid in the copy.
void Tablero::Copiar(const Tablero& otro) {
  if (this == &otro) return;
  const size_t bytes =
      otro.inicioOptimas_ +
      (otro.etapas_.empty()
           ? 0
           : (otro.etapas_.back().estados +
              static_cast<size_t>(std::max(otro.etapas_.back().tamano.NumEstados, 0))) *
                 sizeof(uint32_t));
  if (bytes > memoria_.Bytes()) memoria_ = BloqueGrande(bytes);
  if (bytes > 0) std::memcpy(memoria_.Datos(), otro.memoria_.Datos(), bytes);
  DatosProblema = otro.DatosProblema;
  CargaMaxima = otro.CargaMaxima;
  etapas_ = otro.etapas_;
  modelo_ = otro.modelo_;
  inicioFOptima_ = otro.inicioFOptima_;
  inicioSiguientes_ = otro.inicioSiguientes_;
  inicioOptimas_ = otro.inicioOptimas_;
  empates_ = otro.empates_;
  valoresCabecera_ = otro.valoresCabecera_;
}

TamanoEtapa Tablero::Tamano(int etapa) const {
  return Existe(etapa) ? Base(etapa).tamano : TamanoEtapa{};
}

size_t Tablero::NumCeldas() const {
  if (etapas_.empty()) return 0;
  const Info& e = etapas_.back();
  return e.celdas +
         static_cast<size_t>(e.tamano.NumEstados) * static_cast<size_t>(e.tamano.NumDecisiones);
}

size_t Tablero::BytesReservados() const {
  return memoria_.Bytes() + empates_.capacity() * sizeof(uint32_t) +
         valoresCabecera_.capacity() * sizeof(int32_t) + etapas_.capacity() * sizeof(Info) +
         DatosProblema.BytesReservados();
}

// Gives a header its own stored values, the ones it reads now, so that one of
// them can be changed.
void Tablero::Guardar(Cabecera& c, int numero) {
  if (c.modo == Cabecera::Modo::Guardados) return;
  const size_t inicio = valoresCabecera_.size();
  for (int k = 1; k <= numero; ++k) valoresCabecera_.push_back(Valor(c, k));
  // Set after the loop, because Valor must still read the header in its old mode.
  c.inicio = static_cast<uint32_t>(inicio);
  c.modo = Cabecera::Modo::Guardados;
}

void Tablero::FijarEstadoFila(int etapa, int fila, int32_t valor) {
  Info& e = Base(etapa);
  Guardar(e.cabeceraEstados, e.tamano.NumEstados);
  valoresCabecera_[e.cabeceraEstados.inicio + static_cast<size_t>(fila) - 1] = valor;
}

void Tablero::FijarDecisionColumna(int etapa, int columna, int32_t valor) {
  Info& e = Base(etapa);
  Guardar(e.cabeceraDecisiones, e.tamano.NumDecisiones);
  valoresCabecera_[e.cabeceraDecisiones.inicio + static_cast<size_t>(columna) - 1] = valor;
}

void Tablero::EstadosConsecutivos(int etapa) {
  // Values stored earlier stay in valoresCabecera_ until LimpiarTablas; a later Guardar appends a
  // new range.
  Base(etapa).cabeceraEstados = {Cabecera::Modo::Consecutivos, 0};
}

void Tablero::DecisionesConsecutivas(int etapa) {
  Base(etapa).cabeceraDecisiones = {Cabecera::Modo::Consecutivos, 0};
}

Tablero::Siguiente Tablero::LeerSiguiente(int etapa) const {
  if (!Existe(etapa + 1)) return {};
  const Info& e = Base(etapa + 1);
  const Cabecera& c = e.cabeceraEstados;
  // These pointers lead into memoria_ and valoresCabecera_, so the result must not be kept across
  // a resize or a header change, which can reallocate them.
  return {FOptimas() + e.estados, Optimas() + e.estados,
          c.modo == Cabecera::Modo::Guardados ? valoresCabecera_.data() + c.inicio : nullptr,
          e.tamano.NumEstados, c.modo};
}

std::span<const uint32_t> Tablero::ColumnasOptimas(int etapa, int fila) const {
  const uint32_t* o = Optimas() + Indice(etapa, fila);
  if (*o == kSinOptima || *o == 0) return {};
  if ((*o & kEmpate) == 0) return {o, 1};
  // The other bits index empates_, where a count precedes its columns: a first tie of columns 2
  // and 5 is stored as 2, 2, 5 with index 0, and the span covers the last two.
  const size_t i = *o & ~kEmpate;
  return {empates_.data() + i + 1, empates_[i]};
}

void Tablero::SeleccionarOptimos(int etapa, Sentido sentido) {
  const Info& e = Base(etapa);
  const int decisiones = e.tamano.NumDecisiones;
  const bool maximizar = sentido == Sentido::Maximizar;
  const int64_t inicio = maximizar ? -kCentinela : kCentinela;
  const Siguiente siguiente = LeerSiguiente(etapa);
  int64_t* fOptima = FOptimas() + e.estados;
  uint32_t* optimas = Optimas() + e.estados;
  for (int r = 1; r <= e.tamano.NumEstados; ++r) {
    const LectorFila fila(std::as_const(*this).Fila(etapa, r), siguiente);
    int64_t mejor = inicio;
    int cuenta = 0;
    uint32_t primera = 0;
    for (int c = 1; c <= decisiones; ++c) {
      const CeldaTabla celda = fila[c];
      if (!celda.Factible()) continue;
      const int64_t t = celda.Total().Valor;
      if (maximizar ? t > mejor : t < mejor) {
        mejor = t;
        cuenta = 1;
        primera = static_cast<uint32_t>(c);
      } else if (t == mejor && cuenta > 0) {
        // Totals 4, 7, 7 when maximising leave mejor 7, primera 2 and cuenta 2. Requiring cuenta >
        // 0 keeps a total equal to the starting value from counting as a tie with nothing.
        ++cuenta;
      }
    }
    const size_t i = static_cast<size_t>(r - 1);
    if (cuenta == 0) {
      optimas[i] = kSinOptima;
      fOptima[i] = 0;
      continue;
    }
    fOptima[i] = mejor;
    if (cuenta == 1) {
      optimas[i] = primera;
      continue;
    }
    optimas[i] = kEmpate | static_cast<uint32_t>(empates_.size());
    empates_.push_back(static_cast<uint32_t>(cuenta));
    // The columns before primera cannot reach mejor, so this second pass starts there and adds
    // exactly the cuenta columns announced above.
    for (int c = static_cast<int>(primera); c <= decisiones; ++c) {
      const CeldaTabla celda = fila[c];
      if (celda.Factible() && celda.Total().Valor == mejor) {
        empates_.push_back(static_cast<uint32_t>(c));
      }
    }
  }
}

int Tablero::FilaEstado(int etapa, int64_t valor) const {
  if (!Existe(etapa)) return 0;
  // LeerSiguiente looks one stage ahead, so etapa - 1 makes it read this stage; for stage 1 that
  // is 0, which is fine as only etapa + 1 has to exist.
  return LeerSiguiente(etapa - 1).Fila(valor) + 1;
}

}  // namespace kavro
