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
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace kavro::prueba {

long Asignaciones() { return asignaciones; }

}  // namespace kavro::prueba
