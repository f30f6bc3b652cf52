#include "documents/disco.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <utility>

#include "engine/errores.h"

namespace kavro {
namespace {

SelloFichero SelloDeEstado(const struct stat& estado) {
  return {static_cast<uint64_t>(estado.st_dev), static_cast<uint64_t>(estado.st_ino),
          static_cast<int64_t>(estado.st_size),
          static_cast<int64_t>(estado.st_mtim.tv_sec) * 1'000'000'000 +
              static_cast<int64_t>(estado.st_mtim.tv_nsec)};
}

[[noreturn]] void FallarCrear(const std::string& fichero, int codigo) {
  throw ErrorKavro(mensajes::NoSePuedeCrear(fichero, codigo));
}

[[noreturn]] void FallarAbrir(const std::string& fichero, int codigo) {
  throw ErrorKavro(mensajes::NoSePuedeAbrir(fichero, codigo));
}

// A descriptor that is closed on every way out, its close unchecked: paths
// that need the close's verdict call Cerrar().
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }
  // 0, or the errno of a failed close (a write the device took late can
  // fail only here).
  int Cerrar() {
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// The temporary file of a save, removed unless it was renamed over the target.
class Temporal {
 public:
  explicit Temporal(std::string nombre) : nombre_(std::move(nombre)) {}
  Temporal(const Temporal&) = delete;
  Temporal& operator=(const Temporal&) = delete;
  ~Temporal() {
    if (!nombre_.empty()) ::unlink(nombre_.c_str());
  }
  const std::string& Nombre() const { return nombre_; }
  void Conservar() { nombre_.clear(); }

 private:
  std::string nombre_;
};

// Hands what `producir` makes to `fd`; the first failure stops the writing
// (the rest is produced but dropped) and its errno is the answer.
int Volcar(int fd, const std::function<void(const Escritor&)>& producir) {
  int error = 0;
  producir([&](std::string_view bytes) {
    if (error == 0) error = EscribirTodo(fd, bytes);
  });
  return error;
}

mode_t PermisosNuevos() {
  const mode_t mascara = ::umask(0);
  ::umask(mascara);
  return 0666 & ~mascara;
}

std::string Carpeta(const std::string& fichero) {
  const size_t barra = fichero.rfind('/');
  if (barra == std::string::npos) return ".";
  if (barra == 0) return "/";
  return fichero.substr(0, barra);
}

// A save's temporary file: its name says whose it is.
std::string PlantillaTemporal(const std::string& carpeta) {
  return carpeta + "/" + std::string(kPrefijoTemporal) + "XXXXXX";
}

// Whether a name is one of a save's temporary files: the prefix and six
// letters or digits, as mkstemp makes them; also ".kavro-" and six, the
// name earlier versions gave them.
bool NombreTemporal(std::string_view nombre) {
  for (const std::string_view prefijo : {kPrefijoTemporal, std::string_view(".kavro-")}) {
    if (nombre.size() != prefijo.size() + 6 || !nombre.starts_with(prefijo)) continue;
    const std::string_view resto = nombre.substr(prefijo.size());
    if (std::all_of(resto.begin(), resto.end(), [](char c) {
          return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        })) {
      return true;
    }
  }
  return false;
}

// The standard stream a name reaches (1 or 2), or 0. The names of the
// streams themselves are taken as such even when the stream is a regular
// file: opening "/dev/stdout" anew would start at its beginning (erasing a
// log that was opened for appending) and a rename would replace the link in
// /dev.
int FlujoEstandar(const std::string& fichero, const struct stat* estado) {
  constexpr std::array<std::string_view, 3> kSalida = {"/dev/stdout", "/dev/fd/1",
                                                       "/proc/self/fd/1"};
  constexpr std::array<std::string_view, 3> kErrores = {"/dev/stderr", "/dev/fd/2",
                                                        "/proc/self/fd/2"};
  for (std::string_view n : kSalida) {
    if (fichero == n) return 1;
  }
  for (std::string_view n : kErrores) {
    if (fichero == n) return 2;
  }
  if (estado == nullptr || S_ISREG(estado->st_mode)) return 0;
  for (int fd : {1, 2}) {
    struct stat flujo;
    if (::fstat(fd, &flujo) == 0 && flujo.st_dev == estado->st_dev &&
        flujo.st_ino == estado->st_ino) {
      return fd;
    }
  }
  return 0;
}

SelloFichero SelloTrasEscribir(const std::string& fichero, int fd) {
  struct stat estado;
  if (::fstat(fd, &estado) != 0) FallarCrear(fichero, errno);
  return SelloDeEstado(estado);
}

// A standard stream, a device or a FIFO: written where it is.
SelloFichero EscribirEnSuSitio(const std::string& fichero, int flujo,
                               const std::function<void(const Escritor&)>& producir,
                               bool esperarLector) {
  if (flujo != 0) {
    if (const int error = Volcar(flujo, producir)) FallarCrear(fichero, error);
    return SelloTrasEscribir(fichero, flujo);
  }
  // Without waiting, a FIFO that nobody reads fails the open (ENXIO); once
  // open, the writes wait for the reader as usual.
  const int espera = esperarLector ? 0 : O_NONBLOCK;
  Descriptor salida(::open(fichero.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | espera));
  if (salida.fd() < 0) FallarCrear(fichero, errno);
  if (espera != 0) ::fcntl(salida.fd(), F_SETFL, ::fcntl(salida.fd(), F_GETFL) & ~O_NONBLOCK);
  if (const int error = Volcar(salida.fd(), producir)) FallarCrear(fichero, error);
  const SelloFichero sello = SelloTrasEscribir(fichero, salida.fd());
  if (const int error = salida.Cerrar()) FallarCrear(fichero, error);
  return sello;
}

// Where the folder refuses a temporary file: the file itself, written over,
// as a plain write would. The new size is reserved first (posix_fallocate),
// so that a full disk or a quota fails the save before a byte of the file
// changes; what is written then lands on blocks the file already holds.
SelloFichero EscribirDirectamente(const std::string& fichero, const std::string& destino,
                                  const std::function<void(const Escritor&)>& producir) {
  std::string bytes;
  producir([&](std::string_view trozo) { bytes += trozo; });
  Descriptor salida(::open(destino.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  if (salida.fd() < 0) FallarCrear(fichero, errno);
  struct stat antes;
  if (::fstat(salida.fd(), &antes) != 0) FallarCrear(fichero, errno);
  if (!bytes.empty()) {
    if (const int error = ::posix_fallocate(salida.fd(), 0, static_cast<off_t>(bytes.size()))) {
      // A reservation cut short may have lengthened the file: its old end
      // comes back, and with it its old bytes.
      if (::ftruncate(salida.fd(), antes.st_size) != 0) {
        // Nothing more can be done: the reason given is the reservation's.
      }
      FallarCrear(fichero, error);
    }
  }
  int error = EscribirTodo(salida.fd(), bytes);
  if (error == 0 && ::ftruncate(salida.fd(), static_cast<off_t>(bytes.size())) != 0) error = errno;
  if (error == 0 && ::fdatasync(salida.fd()) != 0) error = errno;
  if (error != 0) FallarCrear(fichero, error);
  const SelloFichero sello = SelloTrasEscribir(fichero, salida.fd());
  if (const int cierre = salida.Cerrar()) FallarCrear(fichero, cierre);
  return sello;
}

// A regular file, or one to be made: a temporary file beside it, checked to
// the last byte and flushed, then renamed over it.
SelloFichero Reemplazar(const std::string& fichero, const std::string& destino,
                        const struct stat* anterior,
                        const std::function<void(const Escritor&)>& producir) {
  QuitarRestos(Carpeta(destino));
  std::string plantilla = PlantillaTemporal(Carpeta(destino));
  const int fd = ::mkostemp(plantilla.data(), O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    const bool carpetaCerrada = error == EACCES || error == EPERM || error == EROFS;
    if (carpetaCerrada && anterior != nullptr && ::access(destino.c_str(), W_OK) == 0) {
      return EscribirDirectamente(fichero, destino, producir);
    }
    FallarCrear(fichero, error);
  }
  Temporal temporal(plantilla);
  Descriptor salida(fd);
  // The replaced file keeps its permissions (and, where allowed, its owner);
  // a new one gets what a plain create would give it.
  if (anterior != nullptr) {
    if (::fchown(fd, anterior->st_uid, anterior->st_gid) != 0) {
      // Only the superuser may give a file away; the file is the user's then.
    }
    ::fchmod(fd, anterior->st_mode & 07777);
  } else {
    ::fchmod(fd, PermisosNuevos());
  }
  int error = Volcar(fd, producir);
  if (error == 0 && ::fdatasync(fd) != 0) error = errno;
  if (error != 0) FallarCrear(fichero, error);
  const SelloFichero sello = SelloTrasEscribir(fichero, fd);
  if (const int cierre = salida.Cerrar()) FallarCrear(fichero, cierre);
  if (::rename(temporal.Nombre().c_str(), destino.c_str()) != 0) FallarCrear(fichero, errno);
  temporal.Conservar();
  // The rename itself reaches the device with the folder's next flush;
  // flushing it now makes the new file survive a power cut too.
  Descriptor carpeta(::open(Carpeta(destino).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (carpeta.fd() >= 0) ::fsync(carpeta.fd());
  return sello;
}

// Flushes every file system holding one of the folders (one syncfs each);
// 0, or the errno of the first failure.
int VaciarSistemas(const std::vector<std::string>& carpetas) {
  std::vector<dev_t> hechos;
  for (const std::string& c : carpetas) {
    struct stat estado;
    if (::stat(c.c_str(), &estado) != 0) return errno;
    if (std::find(hechos.begin(), hechos.end(), estado.st_dev) != hechos.end()) continue;
    Descriptor carpeta(::open(c.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (carpeta.fd() < 0 || ::syncfs(carpeta.fd()) != 0) return errno;
    hechos.push_back(estado.st_dev);
  }
  return 0;
}

// The file a dangling link names, through links to links: a save through
// the link creates it there, as a shell's redirection does, and the link
// stays.
std::string DestinoDeEnlace(const std::string& fichero) {
  std::string ruta = fichero;
  for (int saltos = 0; saltos < 40; ++saltos) {
    struct stat estado;
    if (::lstat(ruta.c_str(), &estado) != 0 || !S_ISLNK(estado.st_mode)) return ruta;
    std::string destino(PATH_MAX, '\0');
    const ssize_t n = ::readlink(ruta.c_str(), destino.data(), destino.size());
    if (n < 0) FallarCrear(fichero, errno);
    destino.resize(static_cast<size_t>(n));
    ruta = destino.starts_with('/') ? destino : Carpeta(ruta) + "/" + destino;
  }
  FallarCrear(fichero, ELOOP);
}

}  // namespace

int EscribirTodo(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return ENOSPC;  // a device that takes nothing more
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

void QuitarRestos(const std::string& carpeta) {
  DIR* lista = ::opendir(carpeta.c_str());
  if (lista == nullptr) return;
  const time_t limite = ::time(nullptr) - kEdadRestos;
  const int fd = ::dirfd(lista);
  while (const struct dirent* e = ::readdir(lista)) {
    if (!NombreTemporal(e->d_name)) continue;
    struct stat estado;
    if (::fstatat(fd, e->d_name, &estado, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(estado.st_mode) && estado.st_uid == ::geteuid() && estado.st_nlink == 1 &&
        estado.st_mtime < limite) {
      ::unlinkat(fd, e->d_name, 0);
    }
  }
  ::closedir(lista);
}

GuardadoEnLote::~GuardadoEnLote() {
  for (const Pendiente& p : pendientes_) ::unlink(p.temporal.c_str());
}

void GuardadoEnLote::Guardar(const std::string& fichero, std::string_view bytes) {
  const std::string carpeta = Carpeta(fichero);
  if (std::find(limpias_.begin(), limpias_.end(), carpeta) == limpias_.end()) {
    QuitarRestos(carpeta);
    limpias_.push_back(carpeta);
  }
  std::string plantilla = PlantillaTemporal(carpeta);
  const int fd = ::mkostemp(plantilla.data(), O_CLOEXEC);
  if (fd < 0) FallarCrear(fichero, errno);
  Temporal temporal(plantilla);
  Descriptor salida(fd);
  struct stat anterior;
  const bool regular = ::lstat(fichero.c_str(), &anterior) == 0 && S_ISREG(anterior.st_mode);
  ::fchmod(fd, regular ? anterior.st_mode & 07777 : PermisosNuevos());
  if (const int error = EscribirTodo(fd, bytes)) FallarCrear(fichero, error);
  if (const int cierre = salida.Cerrar()) FallarCrear(fichero, cierre);
  pendientes_.push_back({fichero, temporal.Nombre()});
  temporal.Conservar();
}

void GuardadoEnLote::Confirmar() {
  std::vector<std::string> carpetas;
  for (const Pendiente& p : pendientes_) {
    std::string carpeta = Carpeta(p.fichero);
    if (carpetas.empty() || carpetas.back() != carpeta) carpetas.push_back(std::move(carpeta));
  }
  if (pendientes_.empty()) return;
  if (const int error = VaciarSistemas(carpetas)) FallarCrear(pendientes_.front().fichero, error);
  size_t hechos = 0;
  for (; hechos < pendientes_.size(); ++hechos) {
    const Pendiente& p = pendientes_[hechos];
    if (::rename(p.temporal.c_str(), p.fichero.c_str()) != 0) {
      const int error = errno;
      const std::string fichero = p.fichero;
      pendientes_.erase(pendientes_.begin(), pendientes_.begin() + static_cast<ptrdiff_t>(hechos));
      FallarCrear(fichero, error);
    }
  }
  pendientes_.clear();
  if (const int error = VaciarSistemas(carpetas)) FallarCrear(carpetas.front(), error);
}

SelloFichero GuardarFichero(const std::string& fichero,
                            const std::function<void(const Escritor&)>& producir,
                            bool esperarLector) {
  struct stat estado;
  const bool existe = ::stat(fichero.c_str(), &estado) == 0;
  if (const int flujo = FlujoEstandar(fichero, existe ? &estado : nullptr)) {
    return EscribirEnSuSitio(fichero, flujo, producir, esperarLector);
  }
  if (!existe) return Reemplazar(fichero, DestinoDeEnlace(fichero), nullptr, producir);
  if (!S_ISREG(estado.st_mode)) return EscribirEnSuSitio(fichero, 0, producir, esperarLector);
  // A rename would replace a file its owner made read-only.
  if (::access(fichero.c_str(), W_OK) != 0) FallarCrear(fichero, errno);
  // A link is kept: the file it names is the one replaced.
  std::string destino = fichero;
  if (char* real = ::realpath(fichero.c_str(), nullptr)) {
    destino = real;
    std::free(real);
  }
  return Reemplazar(fichero, destino, &estado, producir);
}

std::string LeerFicheroProblema(const std::string& nombre, SelloFichero* sello) {
  return LeerFicheroRegular(
      nombre, mensajes::kMaximoBytesProblema, false,
      [&nombre](int64_t bytes) {
        return ErrorKavro(mensajes::FicheroDemasiadoGrande(nombre, bytes));
      },
      sello);
}

std::string LeerFicheroRegular(const std::string& nombre, int64_t maximo, bool sinEnlace,
                               const std::function<ErrorKavro(int64_t bytes)>& demasiado,
                               SelloFichero* sello) {
  // Looked at before it is opened, so that opening a device does nothing;
  // the open descriptor is looked at again, in case the name changed hands.
  struct stat estado;
  if ((sinEnlace ? ::lstat(nombre.c_str(), &estado) : ::stat(nombre.c_str(), &estado)) != 0) {
    FallarAbrir(nombre, errno);
  }
  if (!S_ISREG(estado.st_mode)) throw ErrorKavro(mensajes::NoEsFicheroNormal(nombre));
  const int sinSeguir = sinEnlace ? O_NOFOLLOW : 0;
  Descriptor entrada(
      ::open(nombre.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | sinSeguir));
  if (entrada.fd() < 0) FallarAbrir(nombre, errno);
  if (::fstat(entrada.fd(), &estado) != 0) FallarAbrir(nombre, errno);
  if (!S_ISREG(estado.st_mode)) throw ErrorKavro(mensajes::NoEsFicheroNormal(nombre));
  if (estado.st_size > maximo) throw demasiado(estado.st_size);
  // Read until the end, up to one byte past the bound, so that a file that
  // grew since is refused as well.
  const size_t tope = static_cast<size_t>(maximo) + 1;
  std::string bytes(static_cast<size_t>(estado.st_size) + 1, '\0');
  size_t leidos = 0;
  while (true) {
    if (leidos == bytes.size()) {
      if (bytes.size() >= tope) break;
      bytes.resize(std::min(2 * bytes.size(), tope));
    }
    const ssize_t n = ::read(entrada.fd(), bytes.data() + leidos, bytes.size() - leidos);
    if (n < 0) {
      if (errno == EINTR) continue;
      FallarAbrir(nombre, errno);
    }
    if (n == 0) break;
    leidos += static_cast<size_t>(n);
  }
  if (leidos > static_cast<size_t>(maximo)) throw demasiado(static_cast<int64_t>(leidos));
  bytes.resize(leidos);
  if (sello) *sello = SelloDeEstado(estado);
  return bytes;
}

std::optional<SelloFichero> SelloDe(const std::string& nombre) {
  struct stat estado;
  if (::stat(nombre.c_str(), &estado) != 0) return std::nullopt;
  return SelloDeEstado(estado);
}

bool MismoFichero(const std::string& uno, const std::string& otro) {
  struct stat a, b;
  return ::stat(uno.c_str(), &a) == 0 && ::stat(otro.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

}  // namespace kavro
