// The allocations made through operator new since the test program started,
// so that a test can tell that a call allocates nothing.
#pragma once

namespace kavro::prueba {

long Asignaciones();

}  // namespace kavro::prueba
