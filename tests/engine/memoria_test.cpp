#include "engine/memoria.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace kavro {
namespace {

constexpr size_t kMB = size_t{1} << 20;

TEST(BloqueGrande, PequenoDelRepartoYGrandeDelNucleoEnPaginasDe2MB) {
  const BloqueGrande pequeno(1000);
  EXPECT_EQ(pequeno.Bytes(), 1000u);  // not rounded up to a page: from the heap

  for (size_t bytes : {BloqueGrande::kUmbral, kMB, 3 * kMB + 1, 8 * kMB}) {
    const BloqueGrande grande(bytes);
    EXPECT_GE(grande.Bytes(), bytes);
    EXPECT_LT(grande.Bytes(), bytes + BloqueGrande::kPaginaGrande);
    EXPECT_EQ(grande.Bytes() % BloqueGrande::kPaginaGrande, 0u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(grande.Datos()) % BloqueGrande::kPaginaGrande, 0u);
    // Every byte is usable.
    std::memset(grande.Datos(), 0x5a, grande.Bytes());
    EXPECT_EQ(grande.Datos()[grande.Bytes() - 1], std::byte{0x5a});
  }
}

TEST(BloqueGrande, MoverloDejaVacioElOrigen) {
  BloqueGrande a(4 * kMB);
  std::byte* datos = a.Datos();
  BloqueGrande b(std::move(a));
  EXPECT_EQ(b.Datos(), datos);
  EXPECT_EQ(a.Datos(), nullptr);
  EXPECT_EQ(a.Bytes(), 0u);
  BloqueGrande c(100);
  c = std::move(b);
  EXPECT_EQ(c.Datos(), datos);
  EXPECT_EQ(c.Bytes(), 4 * kMB);
  EXPECT_EQ(b.Bytes(), 0u);
  // c now releases a mapped block: released as allocated memory, the
  // sanitizers (or the allocator) would stop here.
}

// Where the kernel offers transparent huge pages on request, a large block
// asks for them.
TEST(BloqueGrande, PidePaginasEnormesDondeSeOfrecen) {
  std::ifstream modo("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string texto;
  std::getline(modo, texto);
  if (texto.find("[madvise]") == std::string::npos && texto.find("[always]") == std::string::npos) {
    GTEST_SKIP() << "transparent huge pages off: " << texto;
  }
  const BloqueGrande bloque(4 * kMB);
  std::memset(bloque.Datos(), 1, bloque.Bytes());
  // The mapping that holds the block: a line "start-end perms ...", then its
  // fields.
  const uintptr_t direccion = reinterpret_cast<uintptr_t>(bloque.Datos());
  std::ifstream smaps("/proc/self/smaps");
  std::string linea;
  bool dentro = false;
  while (std::getline(smaps, linea)) {
    uintptr_t desde = 0, hasta = 0;
    char guion = 0;
    std::istringstream cabecera(linea);
    if (cabecera >> std::hex >> desde >> guion >> hasta && guion == '-') {
      dentro = desde <= direccion && direccion < hasta;
    } else if (dentro && linea.rfind("THPeligible:", 0) == 0) {
      EXPECT_NE(linea.find('1'), std::string::npos) << linea;
      return;
    }
  }
  GTEST_SKIP() << "the kernel does not report THPeligible";
}

}  // namespace
}  // namespace kavro
