// Large buffers for the tableau and the report.
//
// A first solve of a large problem used to spend most of its time on fresh
// memory: a page fault for every 4 KB touched (some microseconds each, more
// under a hypervisor), and copies as buffers grew. A BloqueGrande of 128 KB or
// more (the size from which the C library maps fresh pages for every
// allocation anyway) is mapped straight from the kernel, 2 MB aligned and
// rounded up to 2 MB, and offered to transparent huge pages, so that touching
// it faults once per 2 MB; pages never touched take no memory at all, so
// reserving an upper bound costs nothing. Smaller blocks come from the
// ordinary allocator. The content of a new block is unspecified.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

namespace kavro {

class BloqueGrande {
 public:
  static constexpr size_t kUmbral = size_t{128} << 10;
  static constexpr size_t kPaginaGrande = size_t{2} << 20;

  BloqueGrande() = default;
  // Throws std::bad_alloc when the memory cannot be had.
  explicit BloqueGrande(size_t bytes);
  ~BloqueGrande() { Liberar(); }
  BloqueGrande(BloqueGrande&& otro) noexcept
      : datos_(std::exchange(otro.datos_, nullptr)),
        bytes_(std::exchange(otro.bytes_, 0)),
        mapeado_(std::exchange(otro.mapeado_, false)) {}
  BloqueGrande& operator=(BloqueGrande&& otro) noexcept {
    if (this != &otro) {
      Liberar();
      datos_ = std::exchange(otro.datos_, nullptr);
      bytes_ = std::exchange(otro.bytes_, 0);
      mapeado_ = std::exchange(otro.mapeado_, false);
    }
    return *this;
  }
  BloqueGrande(const BloqueGrande&) = delete;
  BloqueGrande& operator=(const BloqueGrande&) = delete;

  std::byte* Datos() const { return datos_; }
  // The bytes reserved: at least those asked for.
  size_t Bytes() const { return bytes_; }

 private:
  void Liberar() noexcept;

  std::byte* datos_ = nullptr;
  size_t bytes_ = 0;
  bool mapeado_ = false;
};

// An array of T in a BloqueGrande, grown only when a larger one is asked for.
template <typename T>
class ArregloGrande {
  static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= 16);

 public:
  // Room for at least n elements. A larger block keeps the first `conservar`
  // elements and drops the rest; a smaller n keeps the block as it is.
  void Asegurar(size_t n, size_t conservar = 0) {
    if (n <= Capacidad()) return;
    BloqueGrande nuevo(n * sizeof(T));
    if (conservar > 0) std::memcpy(nuevo.Datos(), bloque_.Datos(), conservar * sizeof(T));
    bloque_ = std::move(nuevo);
  }
  T* Datos() { return reinterpret_cast<T*>(bloque_.Datos()); }
  const T* Datos() const { return reinterpret_cast<const T*>(bloque_.Datos()); }
  size_t Capacidad() const { return bloque_.Bytes() / sizeof(T); }
  size_t BytesReservados() const { return bloque_.Bytes(); }

 private:
  BloqueGrande bloque_;
};

}  // namespace kavro
