#include "engine/memoria.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace kavro {
namespace {

size_t Redondear(size_t bytes, size_t multiplo) {
  return (bytes + multiplo - 1) / multiplo * multiplo;
}

// A mapping of `bytes` (a multiple of kPaginaGrande) starting at a multiple
// of kPaginaGrande: an unaligned mapping one huge page larger, trimmed at
// both ends.
std::byte* MapearAlineado(size_t bytes) {
  constexpr size_t alineacion = BloqueGrande::kPaginaGrande;
  const size_t total = bytes + alineacion;
  void* mapa = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapa == MAP_FAILED) throw std::bad_alloc();
  const uintptr_t inicio = reinterpret_cast<uintptr_t>(mapa);
  const uintptr_t alineado = (inicio + alineacion - 1) / alineacion * alineacion;
  const size_t cabeza = alineado - inicio;
  if (cabeza > 0) munmap(mapa, cabeza);
  const size_t cola = total - cabeza - bytes;
  if (cola > 0) munmap(reinterpret_cast<void*>(alineado + bytes), cola);
  return reinterpret_cast<std::byte*>(alineado);
}

}  // namespace

BloqueGrande::BloqueGrande(size_t bytes) {
  if (bytes == 0) return;
  // No address space holds half of it; the rounding below cannot overflow.
  if (bytes > SIZE_MAX / 2) throw std::bad_alloc();
  if (bytes < kUmbral) {
    datos_ = new std::byte[bytes];
    bytes_ = bytes;
    return;
  }
  bytes_ = Redondear(bytes, kPaginaGrande);
  datos_ = MapearAlineado(bytes_);
  mapeado_ = true;
  // Refused where the kernel has no transparent huge pages (or they are
  // switched off): the block then works with ordinary pages.
  madvise(datos_, bytes_, MADV_HUGEPAGE);
}

void BloqueGrande::Liberar() noexcept {
  if (mapeado_) {
    munmap(datos_, bytes_);
  } else {
    delete[] datos_;
  }
  datos_ = nullptr;
  bytes_ = 0;
  mapeado_ = false;
}

}  // namespace kavro
