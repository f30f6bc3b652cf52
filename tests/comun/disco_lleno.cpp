// kavro_disco_lleno: a library preloaded (LD_PRELOAD) into a process under
// test to make its disk look full.
//
// With KAVRO_DISCO_LLENO=N in the environment, the first N bytes written to
// regular files with write, pwrite or writev go through and every later one
// fails: a write that crosses the limit writes the bytes up to it and returns
// that short count, and the next returns -1 with errno ENOSPC, as a disk that
// fills up does. Pipes, terminals and devices are never limited, so standard
// output and standard error keep working.
//
// The variable is read at every write, so a test that preloads the library
// into itself can setenv() it before a save and unsetenv() it after; bytes
// are only counted while it is set, and kavro_disco_lleno_reiniciar() starts
// the count again. Without the variable every call goes straight through.

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

std::atomic<uint64_t> escritos{0};

template <typename Funcion>
Funcion Siguiente(const char* nombre) {
  return reinterpret_cast<Funcion>(dlsym(RTLD_NEXT, nombre));
}

// The limit in bytes, or false when the variable is not set or is not a
// number.
bool Limite(uint64_t& limite) {
  const char* valor = std::getenv("KAVRO_DISCO_LLENO");
  if (!valor || *valor < '0' || *valor > '9') return false;
  const int errnoAntes = errno;
  char* fin = nullptr;
  errno = 0;
  const unsigned long long n = std::strtoull(valor, &fin, 10);
  const bool valido = errno == 0 && *fin == '\0';
  errno = errnoAntes;
  limite = n;
  return valido;
}

// A write of `pedidos` bytes to `fd` about to be made: returns how many of
// them may go (reserved in the count), or `pedidos` when no limit applies to
// it. `limitado` says whether the bytes were reserved.
size_t Reservar(int fd, size_t pedidos, bool& limitado) {
  limitado = false;
  uint64_t limite = 0;
  if (pedidos == 0 || !Limite(limite)) return pedidos;
  struct stat datos {};
  if (fstat(fd, &datos) != 0 || !S_ISREG(datos.st_mode)) return pedidos;
  limitado = true;
  uint64_t antes = escritos.load();
  uint64_t permitidos = 0;
  do {
    permitidos = antes >= limite ? 0 : limite - antes;
    if (permitidos > pedidos) permitidos = pedidos;
  } while (!escritos.compare_exchange_weak(antes, antes + permitidos));
  return static_cast<size_t>(permitidos);
}

// Gives back the reserved bytes that the real call did not write.
ssize_t Ajustar(size_t reservados, ssize_t resultado) {
  const size_t hechos = resultado > 0 ? static_cast<size_t>(resultado) : 0;
  if (hechos < reservados) escritos.fetch_sub(reservados - hechos);
  return resultado;
}

ssize_t SinEspacio() {
  errno = ENOSPC;
  return -1;
}

}  // namespace

extern "C" {

void kavro_disco_lleno_reiniciar(void) { escritos.store(0); }

ssize_t write(int fd, const void* datos, size_t n) {
  static const auto real = Siguiente<ssize_t (*)(int, const void*, size_t)>("write");
  bool limitado = false;
  const size_t permitidos = Reservar(fd, n, limitado);
  if (!limitado) return real(fd, datos, n);
  if (permitidos == 0) return SinEspacio();
  return Ajustar(permitidos, real(fd, datos, permitidos));
}

ssize_t pwrite(int fd, const void* datos, size_t n, off_t posicion) {
  static const auto real = Siguiente<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  bool limitado = false;
  const size_t permitidos = Reservar(fd, n, limitado);
  if (!limitado) return real(fd, datos, n, posicion);
  if (permitidos == 0) return SinEspacio();
  return Ajustar(permitidos, real(fd, datos, permitidos, posicion));
}

ssize_t pwrite64(int fd, const void* datos, size_t n, off64_t posicion) {
  static const auto real = Siguiente<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
  bool limitado = false;
  const size_t permitidos = Reservar(fd, n, limitado);
  if (!limitado) return real(fd, datos, n, posicion);
  if (permitidos == 0) return SinEspacio();
  return Ajustar(permitidos, real(fd, datos, permitidos, posicion));
}

ssize_t writev(int fd, const struct iovec* trozos, int cuantos) {
  static const auto real = Siguiente<ssize_t (*)(int, const struct iovec*, int)>("writev");
  if (cuantos < 0 || cuantos > IOV_MAX) return real(fd, trozos, cuantos);
  size_t total = 0;
  for (int i = 0; i < cuantos; ++i) total += trozos[i].iov_len;
  bool limitado = false;
  const size_t permitidos = Reservar(fd, total, limitado);
  if (!limitado) return real(fd, trozos, cuantos);
  if (permitidos == 0) return SinEspacio();
  if (permitidos == total) return Ajustar(permitidos, real(fd, trozos, cuantos));
  // The pieces cut at the limit.
  struct iovec cortados[IOV_MAX];
  int n = 0;
  for (size_t resto = permitidos; resto > 0; ++n) {
    cortados[n] = trozos[n];
    if (cortados[n].iov_len > resto) cortados[n].iov_len = resto;
    resto -= cortados[n].iov_len;
  }
  return Ajustar(permitidos, real(fd, cortados, n));
}

}  // extern "C"
