#include "engine/politicas.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cstring>
#include <type_traits>

#include "decimal.h"

namespace kavro {
namespace {

constexpr size_t kPoliticasIniciales = 256;

}  // namespace

void Politicas::Vaciar() {
  etapas_ = 0;
  num_ = 0;
  truncado_ = false;
  total_.clear();
  longitud_.clear();
  fila_.clear();
  maximo_.clear();
}

size_t Politicas::BytesReservados() const {
  return columnas_.BytesReservados() + (longitud_.capacity() + fila_.capacity()) * sizeof(int) +
         maximo_.capacity() * sizeof(uint32_t);
}

bool Politicas::Corresponde(const Tablero& tablero) const {
  if (etapas_ != tablero.NumEtapas()) return false;
  for (int n = 1; n <= etapas_; ++n) {
    if (maximo_[static_cast<size_t>(n - 1)] >
        static_cast<uint32_t>(tablero.Tamano(n).NumDecisiones)) {
      return false;
    }
  }
  return true;
}

std::vector<Paso> Politicas::Camino(const Tablero& tablero, size_t i) const {
  std::vector<Paso> pasos;
  pasos.reserve(static_cast<size_t>(etapas_));
  int fila = tablero.Tamano(1).NumEstados;
  const std::span<const uint32_t> columnas = Columnas(i);
  for (int n = 1; n <= etapas_ && fila > 0; ++n) {
    const int columna = static_cast<int>(columnas[static_cast<size_t>(n - 1)]);
    pasos.push_back({n, fila, columna});
    if (n < etapas_) fila = tablero.FilaEstado(n + 1, tablero.Celda(n, fila, columna).estado);
  }
  return pasos;
}

// Lists the optimal policies in the order of the trace, up to the limit.
void Politicas::Trazar(const Tablero& t) {
  Vaciar();
  etapas_ = t.NumEtapas();
  maximo_.assign(static_cast<size_t>(etapas_), 0);
  const int inicial = etapas_ >= 1 ? t.Tamano(1).NumEstados : 0;
  if (inicial < 1 || t.NumOptimas(1, inicial) < 1) return;

  const size_t n = static_cast<size_t>(etapas_);
  // Most solves list a few policies; only a tie explosion goes beyond a few
  // hundred, and then it usually reaches the limit.
  longitud_.reserve(kMaximoPoliticas);
  fila_.reserve(kMaximoPoliticas);
  columnas_.Asegurar(kPoliticasIniciales * n);

  // A new policy: the first `prefijo` columns of policy `origen`, then `columna`.
  auto nueva = [&](int origen, size_t prefijo, uint32_t columna, int filaEstado) {
    if (longitud_.size() == static_cast<size_t>(kMaximoPoliticas)) {
      truncado_ = true;
      return false;
    }
    const size_t q = longitud_.size();
    if ((q + 1) * n > columnas_.Capacidad()) columnas_.Asegurar(kMaximoPoliticas * n, q * n);
    uint32_t* campos = columnas_.Datos();
    if (origen >= 0) {
      std::memcpy(campos + q * n, campos + static_cast<size_t>(origen) * n,
                  prefijo * sizeof(uint32_t));
    }
    campos[q * n + prefijo] = columna;
    maximo_[prefijo] = std::max(maximo_[prefijo], columna);
    longitud_.push_back(static_cast<int>(prefijo) + 1);
    fila_.push_back(filaEstado);
    return true;
  };

  for (uint32_t c : t.ColumnasOptimas(1, inicial)) {
    if (!nueva(-1, 0, c, inicial)) break;
  }
  for (size_t i = 0; i < longitud_.size(); ++i) {
    while (longitud_[i] > 0 && static_cast<size_t>(longitud_[i]) < n) {
      const int r = longitud_[i];
      const uint32_t columna = columnas_.Datos()[i * n + static_cast<size_t>(r) - 1];
      const int32_t estado = t.Celda(r, fila_[i], static_cast<int>(columna)).estado;
      const int s = t.FilaEstado(r + 1, estado);
      const auto siguientes = s == 0 ? std::span<const uint32_t>{} : t.ColumnasOptimas(r + 1, s);
      if (siguientes.empty()) {
        longitud_[i] = 0;  // cannot be completed; the solvers never leave one
        break;
      }
      for (size_t j = 1; j < siguientes.size(); ++j) {
        if (!nueva(static_cast<int>(i), static_cast<size_t>(r), siguientes[j], s)) break;
      }
      columnas_.Datos()[i * n + static_cast<size_t>(r)] = siguientes[0];
      maximo_[static_cast<size_t>(r)] = std::max(maximo_[static_cast<size_t>(r)], siguientes[0]);
      longitud_[i] = r + 1;
      fila_[i] = s;
    }
  }

  // Only complete policies are listed: close the gaps of any left unfinished.
  uint32_t* campos = columnas_.Datos();
  for (size_t i = 0; i < longitud_.size(); ++i) {
    if (static_cast<size_t>(longitud_[i]) != n) continue;
    if (num_ != i) std::memmove(campos + num_ * n, campos + i * n, n * sizeof(uint32_t));
    ++num_;
  }
  // Counted once per solve, for every view that says how many were left out.
  if (truncado_) total_ = ContarPoliticas(t);
}

namespace {

// Number of optimal policies from every state, stage by stage backwards:
// a state of the last stage has one per optimal decision; any other the sum
// over its optimal decisions of the count of the state reached. Returns false
// when a count does not fit T (only for fixed-width T).
template <typename T>
bool Contar(const Tablero& t, T& resultado) {
  const int etapas = t.NumEtapas();
  std::vector<T> siguiente, actual;
  for (int n = etapas; n >= 1; --n) {
    const int estados = t.Tamano(n).NumEstados;
    const int desde = n == 1 ? estados : 1;
    actual.assign(static_cast<size_t>(estados), T(0));
    for (int r = std::max(desde, 1); r <= estados; ++r) {
      T suma(0);
      for (uint32_t c : t.ColumnasOptimas(n, r)) {
        T parte(1);
        if (n < etapas) {
          const int s = t.FilaEstado(n + 1, t.Celda(n, r, static_cast<int>(c)).estado);
          parte = s == 0 ? T(0) : siguiente[static_cast<size_t>(s - 1)];
        }
        if constexpr (std::is_same_v<T, uint64_t>) {
          if (__builtin_add_overflow(suma, parte, &suma)) return false;
        } else {
          suma += parte;
        }
      }
      actual[static_cast<size_t>(r - 1)] = suma;
    }
    std::swap(siguiente, actual);
  }
  const int inicial = etapas >= 1 ? t.Tamano(1).NumEstados : 0;
  resultado = inicial >= 1 ? siguiente[static_cast<size_t>(inicial - 1)] : T(0);
  return true;
}

}  // namespace

std::string ContarPoliticas(const Tablero& tablero) {
  uint64_t pequeno = 0;
  if (Contar(tablero, pequeno)) return std::to_string(pequeno);
  boost::multiprecision::cpp_int grande;
  Contar(tablero, grande);
  return Decimal(std::move(grande));
}

}  // namespace kavro
