// Replaces the global operator new of the engine's test program to count its
// calls. In a file of its own, so that no caller inlines the pair.
#include "asignaciones.h"

#include <cstdlib>
#include <new>

namespace {
long asignaciones = 0;
}  // namespace

void* operator new(std::size_t bytes) {
  ++asignaciones;
  if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
  throw std::bad_alloc();
}
// The nothrow form (std::stable_sort's scratch buffer uses it) must come
// from the same heap as the delete above.
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  ++asignaciones;
  return std::malloc(bytes == 0 ? 1 : bytes);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace kavro::prueba {

long Asignaciones() { return asignaciones; }

}  // namespace kavro::prueba
