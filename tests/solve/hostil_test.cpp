// kavro-solve run as a separate process against what can go wrong around it:
// a disk that fills up while it saves, outputs that are not files, an output
// that is its own input, repeated options and input files made to hurt it.
//
// The processes are started with fork and exec and watched with poll, without
// Qt, and killed when they take too long. The full disk is simulated by
// preloading kavro_disco_lleno (tests/comun/disco_lleno.cpp) or, as root, is
// a small tmpfs; tests that let kavro-solve write to /dev do it, as root, on
// a /dev of their own, so that a failure cannot replace the machine's
// /dev/null.

#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

extern char** environ;

#if defined(__SANITIZE_ADDRESS__)
#define KAVRO_CON_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KAVRO_CON_ASAN 1
#endif
#endif

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::Eq;
using ::testing::HasSubstr;
using ::testing::Matcher;
using ::testing::Not;
using ::testing::StartsWith;

const std::string kSolve = KAVRO_SOLVE;
const std::string kEjemplos = KAVRO_EJEMPLOS;
const std::string kDiscoLleno = KAVRO_DISCO_LLENO;

// A child taking longer than this is killed.
constexpr auto kMaximo = 5s;
// kavro-solve refuses a hostile input in less than this.
constexpr auto kPlazoRechazo = 1s;
// The memory a child may take, so that one reading without end fails
// instead of taking the machine's.
constexpr uint64_t kMemoriaMb = 4096;

constexpr size_t kMiB = 1024 * 1024;
constexpr size_t kTrozo = 64 * 1024;  // the pieces kavro-solve writes in

const std::string kAnterior = "contenido anterior\n";

// A loading problem whose report takes about 120 KB (more than one piece)
// and its HTML page about 600 KB.
const std::string kProblemaGrande = "1000\n3\n7\t3\t5\n11\t5\t4\n13\t8\t3\n";

std::system_error ErrorDelSistema(const std::string& que) {
  return std::system_error(errno, std::generic_category(), que);
}

// ---- Files -----------------------------------------------------------------

class CarpetaTemporal {
 public:
  CarpetaTemporal() {
    std::string plantilla = (fs::temp_directory_path() / "kavro-hostil-XXXXXX").string();
    if (!mkdtemp(plantilla.data())) throw ErrorDelSistema("mkdtemp");
    ruta_ = plantilla;
  }
  ~CarpetaTemporal() {
    std::error_code e;
    fs::remove_all(ruta_, e);
  }
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

  const fs::path& Ruta() const { return ruta_; }
  fs::path operator/(const fs::path& nombre) const { return ruta_ / nombre; }

 private:
  fs::path ruta_;
};

void Escribir(const fs::path& ruta, const std::string& bytes) {
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!f.flush()) throw std::runtime_error("no se puede escribir " + ruta.string());
}

std::string Leer(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return "<no se puede leer " + ruta.string() + ">";
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The names in a folder, sorted.
std::vector<std::string> Nombres(const fs::path& carpeta) {
  std::vector<std::string> nombres;
  for (const fs::directory_entry& e : fs::directory_iterator(carpeta)) {
    nombres.push_back(e.path().filename().string());
  }
  std::sort(nombres.begin(), nombres.end());
  return nombres;
}

struct stat Lstat(const fs::path& ruta) {
  struct stat datos {};
  if (lstat(ruta.c_str(), &datos) != 0) throw ErrorDelSistema("lstat " + ruta.string());
  return datos;
}

// ---- Processes -------------------------------------------------------------

struct Orden {
  std::vector<std::string> argumentos;  // after the program's name
  std::string programa = kSolve;
  fs::path carpeta;  // the working folder; the test's when empty
  // Variables to set, or to remove (nullopt).
  std::map<std::string, std::optional<std::string>> entorno;
  // The disk looks full after these many bytes (kavro_disco_lleno preloaded).
  std::optional<uint64_t> discoLleno;
  int salidaEstandar = -1;  // standard output goes there instead of a pipe
  int lectura = -1;         // also read while the process runs (a FIFO's end)
};

struct Resultado {
  int estado = -1;      // the exit status; -1 if it ended by a signal
  bool matado = false;  // it went on past kMaximo
  std::string salida;   // standard output
  std::string errores;  // standard error
  std::string leido;    // what came through Orden::lectura
  std::chrono::steady_clock::duration duracion{};

  std::string PrimeraLinea() const { return errores.substr(0, errores.find('\n')); }
};

// Appends `opcion` to the ASan options the child would get.
void AnadirOpcionAsan(std::map<std::string, std::string>& variables, const std::string& opcion) {
  std::string& opciones = variables["ASAN_OPTIONS"];
  opciones += (opciones.empty() ? "" : ":") + opcion;
}

std::vector<std::string> EntornoDe(const Orden& orden) {
  std::map<std::string, std::string> variables;
  for (char** e = environ; *e; ++e) {
    const std::string_view v = *e;
    const size_t igual = v.find('=');
    if (igual != std::string_view::npos) {
      variables[std::string(v.substr(0, igual))] = std::string(v.substr(igual + 1));
    }
  }
  for (const auto& [nombre, valor] : orden.entorno) {
    if (valor) {
      variables[nombre] = *valor;
    } else {
      variables.erase(nombre);
    }
  }
  AnadirOpcionAsan(variables, "hard_rss_limit_mb=" + std::to_string(kMemoriaMb));
  if (orden.discoLleno) {
    std::string& precarga = variables["LD_PRELOAD"];
    precarga = kDiscoLleno + (precarga.empty() ? "" : ":" + precarga);
    variables["KAVRO_DISCO_LLENO"] = std::to_string(*orden.discoLleno);
    // An instrumented kavro-solve wants its ASan runtime first of all.
    AnadirOpcionAsan(variables, "verify_asan_link_order=0");
  }
  std::vector<std::string> entorno;
  for (const auto& [nombre, valor] : variables) entorno.push_back(nombre + "=" + valor);
  return entorno;
}

std::vector<char*> Punteros(std::vector<std::string>& textos) {
  std::vector<char*> punteros;
  for (std::string& t : textos) punteros.push_back(t.data());
  punteros.push_back(nullptr);
  return punteros;
}

struct Tuberia {
  int lectura = -1, escritura = -1;
  Tuberia() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw ErrorDelSistema("pipe2");
    lectura = fds[0];
    escritura = fds[1];
  }
  ~Tuberia() {
    CerrarLectura();
    CerrarEscritura();
  }
  void CerrarLectura() {
    if (lectura >= 0) close(lectura);
    lectura = -1;
  }
  void CerrarEscritura() {
    if (escritura >= 0) close(escritura);
    escritura = -1;
  }
};

// Runs the order to its end, or kills it after kMaximo.
Resultado Ejecutar(const Orden& orden) {
  std::vector<std::string> argumentos{orden.programa};
  argumentos.insert(argumentos.end(), orden.argumentos.begin(), orden.argumentos.end());
  std::vector<std::string> entorno = EntornoDe(orden);
  std::vector<char*> argv = Punteros(argumentos);
  std::vector<char*> envp = Punteros(entorno);
  const std::string carpeta = orden.carpeta.string();
  Tuberia entrada, salida, errores;

  const auto inicio = std::chrono::steady_clock::now();
  const pid_t hijo = fork();
  if (hijo < 0) throw ErrorDelSistema("fork");
  if (hijo == 0) {
    // Nothing but system calls from here to exec.
    dup2(entrada.lectura, STDIN_FILENO);
    dup2(orden.salidaEstandar >= 0 ? orden.salidaEstandar : salida.escritura, STDOUT_FILENO);
    dup2(errores.escritura, STDERR_FILENO);
    if (!carpeta.empty() && chdir(carpeta.c_str()) != 0) _exit(126);
#ifndef KAVRO_CON_ASAN
    const rlim_t memoria = kMemoriaMb * kMiB;
    const rlimit limite{memoria, memoria};
    setrlimit(RLIMIT_AS, &limite);
#endif
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  entrada.CerrarLectura();
  entrada.CerrarEscritura();  // an empty standard input
  salida.CerrarEscritura();
  errores.CerrarEscritura();

  Resultado r;
  struct Flujo {
    int fd;
    std::string* destino;
    bool hastaElFinal;  // the run is over only once it is closed
  };
  std::vector<Flujo> flujos;
  if (orden.salidaEstandar < 0) flujos.push_back({salida.lectura, &r.salida, true});
  flujos.push_back({errores.lectura, &r.errores, true});
  if (orden.lectura >= 0) flujos.push_back({orden.lectura, &r.leido, false});

  const auto leer = [](Flujo& f) {
    char bloque[65536];
    const ssize_t n = read(f.fd, bloque, sizeof bloque);
    if (n > 0) {
      f.destino->append(bloque, static_cast<size_t>(n));
    } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
      f.fd = -1;  // at its end
    }
  };
  int estado = 0;
  bool terminado = false;
  for (;;) {
    if (!terminado && waitpid(hijo, &estado, WNOHANG) == hijo) {
      terminado = true;
      r.duracion = std::chrono::steady_clock::now() - inicio;
    }
    const bool abiertos = std::any_of(flujos.begin(), flujos.end(),
                                      [](const Flujo& f) { return f.fd >= 0 && f.hastaElFinal; });
    if (terminado && !abiertos) break;
    if (!r.matado && std::chrono::steady_clock::now() - inicio > kMaximo) {
      kill(hijo, SIGKILL);
      r.matado = true;
    }
    std::vector<pollfd> esperas;
    std::vector<Flujo*> deQuien;
    for (Flujo& f : flujos) {
      if (f.fd < 0) continue;
      esperas.push_back({f.fd, POLLIN, 0});
      deQuien.push_back(&f);
    }
    if (poll(esperas.data(), esperas.size(), 10) < 0 && errno != EINTR) {
      throw ErrorDelSistema("poll");
    }
    for (size_t i = 0; i < esperas.size(); ++i) {
      if (esperas[i].revents != 0) leer(*deQuien[i]);
    }
  }
  // What is left in the FIFO once its writer is gone.
  for (Flujo& f : flujos) {
    while (f.fd >= 0 && !f.hastaElFinal) {
      const size_t antes = f.destino->size();
      leer(f);
      if (f.destino->size() == antes) break;
    }
  }
  if (WIFEXITED(estado)) r.estado = WEXITSTATUS(estado);
  return r;
}

Resultado Solve(std::vector<std::string> argumentos, fs::path carpeta = {}) {
  Orden orden;
  orden.argumentos = std::move(argumentos);
  orden.carpeta = std::move(carpeta);
  return Ejecutar(orden);
}

// Makes a kavro-solve run as if under `lang`, whatever the test's locale.
void FijarIdioma(Orden& orden, const char* lang) {
  orden.entorno["LANG"] = lang;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
    orden.entorno[variable] = std::nullopt;
  }
}

// The bytes of `argumentos --output OUT` saved in a regular file.
std::string Guardado(std::vector<std::string> argumentos) {
  CarpetaTemporal carpeta;
  const fs::path salida = carpeta / "guardado";
  argumentos.insert(argumentos.end(), {"--output", salida.string()});
  const Resultado r = Solve(argumentos);
  if (r.estado != 0) throw std::runtime_error("no se puede guardar: " + r.errores);
  return Leer(salida);
}

// Whether a text holds a control character other than '\n': C0, DEL, a C1
// control (U+0080..U+009F) or a byte of none of UTF-8's sequences that an
// 8-bit terminal takes as C1.
bool TieneControl(const std::string& texto) {
  for (size_t i = 0; i < texto.size(); ++i) {
    const auto b = static_cast<unsigned char>(texto[i]);
    if ((b < 0x20 && b != '\n') || b == 0x7F) return true;
    if (b == 0xC2 && i + 1 < texto.size()) {
      const auto s = static_cast<unsigned char>(texto[i + 1]);
      if (s >= 0x80 && s <= 0x9F) return true;
    }
    // A continuation byte after ASCII starts no sequence.
    if (b >= 0x80 && b <= 0xBF && (i == 0 || static_cast<unsigned char>(texto[i - 1]) < 0x80)) {
      return true;
    }
  }
  return false;
}

// ---- Mount namespaces ------------------------------------------------------

// A mount namespace of the test's own, entered while the object lives: what
// is mounted in it is seen by the test and its children only, and goes away
// with it. Needs root.
class MontajePropio {
 public:
  MontajePropio() {
    original_ = open("/proc/self/ns/mnt", O_RDONLY | O_CLOEXEC);
    carpeta_ = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (original_ < 0 || carpeta_ < 0) {
      error_ = std::string("no se puede abrir el espacio de montaje: ") + std::strerror(errno);
    } else if (unshare(CLONE_NEWNS) != 0) {
      error_ = std::string("unshare(CLONE_NEWNS): ") + std::strerror(errno);
    } else {
      dentro_ = true;
      // Nothing mounted here may reach the machine's namespace.
      if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        error_ = std::string("mount --make-rprivate /: ") + std::strerror(errno);
      }
    }
  }
  ~MontajePropio() {
    for (auto p = montados_.rbegin(); p != montados_.rend(); ++p) umount2(p->c_str(), MNT_DETACH);
    if (dentro_) {
      setns(original_, CLONE_NEWNS);
      if (fchdir(carpeta_) != 0) std::perror("fchdir");
    }
    if (original_ >= 0) close(original_);
    if (carpeta_ >= 0) close(carpeta_);
  }
  MontajePropio(const MontajePropio&) = delete;
  MontajePropio& operator=(const MontajePropio&) = delete;

  // Why the namespace could not be had; empty when it is in use.
  const std::string& Error() const { return error_; }

  // Mounts a tmpfs on `punto`; the reason when it cannot.
  std::string MontarTmpfs(const fs::path& punto, const std::string& opciones) {
    if (mount("tmpfs", punto.c_str(), "tmpfs", 0, opciones.c_str()) != 0) {
      return "mount -t tmpfs " + punto.string() + ": " + std::strerror(errno);
    }
    montados_.push_back(punto);
    return {};
  }

  // Shows the file `origen` at `punto` (mount --bind), writable whatever
  // the mount `punto` lies in; the reason when it cannot.
  std::string Enlazar(const fs::path& origen, const fs::path& punto) {
    if (mount(origen.c_str(), punto.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      return "mount --bind " + punto.string() + ": " + std::strerror(errno);
    }
    montados_.push_back(punto);
    return {};
  }

  // Makes the tmpfs mounted on `punto` read-only.
  std::string SoloLectura(const fs::path& punto) {
    if (mount(nullptr, punto.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
      return "mount -o remount,ro " + punto.string() + ": " + std::strerror(errno);
    }
    return {};
  }

 private:
  int original_ = -1;
  int carpeta_ = -1;
  bool dentro_ = false;
  std::string error_;
  std::vector<fs::path> montados_;
};

// The /dev of a test that lets kavro-solve write to /dev/null or
// /dev/stdout. As root, a kavro-solve that replaced the device with a file of
// its own would replace the machine's, so the test works in a mount namespace
// of its own on a /dev that holds just those two; another user cannot replace
// anything in /dev and works on the machine's.
class DevDePrueba {
 public:
  DevDePrueba() {
    if (geteuid() != 0) return;
    montaje_.emplace();
    error_ = montaje_->Error();
    if (error_.empty()) error_ = montaje_->MontarTmpfs("/dev", "mode=755");
    if (!error_.empty()) return;
    if (mknod("/dev/null", S_IFCHR | 0666, makedev(1, 3)) != 0 || chmod("/dev/null", 0666) != 0 ||
        symlink("/proc/self/fd/1", "/dev/stdout") != 0) {
      error_ = std::string("no se puede preparar /dev: ") + std::strerror(errno);
    }
  }

  const std::string& Error() const { return error_; }

 private:
  std::optional<MontajePropio> montaje_;
  std::string error_;
};

// ---- A disk that fills up --------------------------------------------------

enum class Formato { Informe, Html };
enum class Tamano { Pequeno, Grande };
enum class Sitio { Ninguno, CincoBytes, TodoMenosUno };

using CasoDisco = std::tuple<Formato, Tamano, Sitio>;

std::string Nombre(const CasoDisco& caso) {
  const auto [formato, tamano, sitio] = caso;
  std::string nombre = formato == Formato::Informe ? "el_informe" : "la_pagina_html";
  nombre += tamano == Tamano::Pequeno ? "_de_menos_de_64_KiB" : "_de_mas_de_64_KiB";
  switch (sitio) {
    case Sitio::Ninguno:
      return nombre + "_sin_sitio_para_ningun_byte";
    case Sitio::CincoBytes:
      return nombre + "_con_sitio_para_cinco_bytes";
    case Sitio::TodoMenosUno:
      return nombre + "_con_sitio_para_todos_menos_uno";
  }
  return nombre;
}

void PrintTo(const CasoDisco& caso, std::ostream* os) { *os << Nombre(caso); }

class DiscoLleno : public ::testing::TestWithParam<CasoDisco> {};

// The disk fills up while kavro-solve saves: the earlier file stays as it was
// and nothing of the save is left beside it.
TEST_P(DiscoLleno, DejaElFicheroAnteriorComoEstaba) {
  const auto [formato, tamano, sitio] = GetParam();
  CarpetaTemporal carpeta;
  const fs::path problema = carpeta / "problema.kvc";
  if (tamano == Tamano::Grande) {
    Escribir(problema, kProblemaGrande);
  } else {
    fs::copy_file(kEjemplos + "/mochila.kvc", problema);
  }
  std::vector<std::string> argumentos{problema.string()};
  if (formato == Formato::Html) argumentos.insert(argumentos.end(), {"--format", "html"});

  const size_t completo = Guardado(argumentos).size();
  if (tamano == Tamano::Grande) {
    ASSERT_GT(completo, kTrozo);
  } else {
    ASSERT_LT(completo, kTrozo);
  }
  uint64_t limite = 0;
  if (sitio == Sitio::CincoBytes) limite = 5;
  if (sitio == Sitio::TodoMenosUno) limite = completo - 1;

  fs::create_directory(carpeta / "salida");
  Escribir(carpeta / "salida/o.sol", kAnterior);
  Orden orden;
  orden.argumentos = argumentos;
  orden.argumentos.insert(orden.argumentos.end(), {"--output", "salida/o.sol"});
  orden.carpeta = carpeta.Ruta();
  orden.discoLleno = limite;
  const Resultado r = Ejecutar(orden);

  EXPECT_EQ(r.estado, 1);
  EXPECT_EQ(r.PrimeraLinea(), "Cannot create file \"salida/o.sol\". No space left on device");
  EXPECT_EQ(r.salida, "");
  EXPECT_EQ(Leer(carpeta / "salida/o.sol"), kAnterior);
  EXPECT_THAT(Nombres(carpeta / "salida"), ElementsAre("o.sol"));
}

INSTANTIATE_TEST_SUITE_P(Solve, DiscoLleno,
                         ::testing::Combine(::testing::Values(Formato::Informe, Formato::Html),
                                            ::testing::Values(Tamano::Pequeno, Tamano::Grande),
                                            ::testing::Values(Sitio::Ninguno, Sitio::CincoBytes,
                                                              Sitio::TodoMenosUno)),
                         [](const auto& info) { return Nombre(info.param); });

// The simulated full disk itself, loaded into the test as a test of the
// program would: bytes of regular files count only while the variable is
// set, the write that crosses the limit is cut short and the next one fails.
TEST(DiscoLlenoSimulado, CortaLaEscrituraQueCruzaElLimiteYFallaLaSiguiente) {
  void* biblioteca = dlopen(kDiscoLleno.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(biblioteca, nullptr) << dlerror();
  const auto escribir =
      reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(dlsym(biblioteca, "write"));
  const auto escribirEn =
      reinterpret_cast<ssize_t (*)(int, const void*, size_t, off_t)>(dlsym(biblioteca, "pwrite"));
  const auto escribirTrozos =
      reinterpret_cast<ssize_t (*)(int, const iovec*, int)>(dlsym(biblioteca, "writev"));
  const auto reiniciar =
      reinterpret_cast<void (*)()>(dlsym(biblioteca, "kavro_disco_lleno_reiniciar"));
  ASSERT_TRUE(escribir && escribirEn && escribirTrozos && reiniciar);
  CarpetaTemporal carpeta;
  const int fd = open((carpeta / "f").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  Tuberia tuberia;
  struct SinVariable {
    ~SinVariable() { unsetenv("KAVRO_DISCO_LLENO"); }
  } sinVariable;

  EXPECT_EQ(escribir(fd, "123456", 6), 6);  // not counted: no variable
  setenv("KAVRO_DISCO_LLENO", "10", 1);
  EXPECT_EQ(escribir(fd, "abcdef", 6), 6);
  EXPECT_EQ(escribir(tuberia.escritura, "0123456789ABCDEF", 16), 16);  // not a regular file
  char gh[] = "gh", ijkl[] = "ijkl";
  const iovec trozos[] = {{gh, 2}, {ijkl, 4}};
  EXPECT_EQ(escribirTrozos(fd, trozos, 2), 4);  // "ghij", up to the limit
  errno = 0;
  EXPECT_EQ(escribir(fd, "m", 1), -1);
  EXPECT_EQ(errno, ENOSPC);
  errno = 0;
  EXPECT_EQ(escribirEn(fd, "n", 1, 0), -1);
  EXPECT_EQ(errno, ENOSPC);
  reiniciar();
  EXPECT_EQ(escribirEn(fd, "ZZ", 2, 0), 2);
  unsetenv("KAVRO_DISCO_LLENO");
  EXPECT_EQ(escribir(fd, "!", 1), 1);
  close(fd);
  dlclose(biblioteca);
  EXPECT_EQ(Leer(carpeta / "f"), "ZZ3456abcdefghij!");
}

// Fills the file system of `carpeta` with a file "relleno", then frees
// `libre` bytes of it.
void Llenar(const fs::path& carpeta, uintmax_t libre) {
  {
    std::ofstream relleno(carpeta / "relleno", std::ios::binary);
    const std::string bloque(4096, 'x');
    while (relleno.write(bloque.data(), static_cast<std::streamsize>(bloque.size()))) {
      relleno.flush();
    }
  }
  fs::resize_file(carpeta / "relleno", fs::file_size(carpeta / "relleno") - libre);
}

// A workbook reaches the disk through checked writes only, its library's
// working files included: with the disk full after every 4 KiB of what the
// export writes, each save fails with the system's reason alone, leaves the
// earlier file as it was and nothing beside it; with room, it is written.
TEST(HojaDeCalculo, UnDiscoQueSeLlenaCada4KiBDejaElFicheroAnterior) {
  CarpetaTemporal carpeta;
  fs::create_directory(carpeta / "salida");
  int fallos = 0;
  bool guardada = false;
  for (uint64_t limite = 0; limite < 4 * kMiB && !guardada; limite += 4096) {
    SCOPED_TRACE("limit " + std::to_string(limite));
    Escribir(carpeta / "salida/o.xlsx", kAnterior);
    Orden orden;
    orden.argumentos = {kEjemplos + "/produccion.kvp", "--format", "xlsx", "--output",
                        "salida/o.xlsx"};
    orden.carpeta = carpeta.Ruta();
    orden.discoLleno = limite;
    const Resultado r = Ejecutar(orden);
    EXPECT_THAT(Nombres(carpeta / "salida"), ElementsAre("o.xlsx"));
    if (r.estado == 0) {
      guardada = true;
      EXPECT_EQ(r.errores, "");
      EXPECT_TRUE(Leer(carpeta / "salida/o.xlsx").starts_with(std::string("PK\x03\x04", 4)));
      break;
    }
    ++fallos;
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.errores, "Cannot create file \"salida/o.xlsx\". No space left on device\n");
    EXPECT_EQ(Leer(carpeta / "salida/o.xlsx"), kAnterior);
  }
  EXPECT_TRUE(guardada);
  // The working files take more than the workbook: some of the failures
  // fell on them.
  EXPECT_GT(fallos * 4096, static_cast<int>(Leer(carpeta / "salida/o.xlsx").size()));
}

// On a device really full, a workbook fails as every save does; a full
// temporary folder ($TMPDIR) is none of its business.
TEST(HojaDeCalculo, EnUnDiscoDeVerdadLleno) {
  if (geteuid() != 0) GTEST_SKIP() << "montar un tmpfs pide ser root";
  CarpetaTemporal carpeta;
  const fs::path problema = carpeta / "grande.kvc";
  Escribir(problema, kProblemaGrande);
  const fs::path lleno = carpeta / "lleno";
  fs::create_directory(lleno);
  MontajePropio montaje;
  if (!montaje.Error().empty()) GTEST_SKIP() << montaje.Error();
  if (const std::string error = montaje.MontarTmpfs(lleno, "size=256k"); !error.empty()) {
    GTEST_SKIP() << error;
  }
  Escribir(lleno / "o.xlsx", kAnterior);
  Llenar(lleno, 8192);

  Orden orden;
  orden.argumentos = {problema.string(), "--format", "xlsx", "--output",
                      (lleno / "o.xlsx").string()};
  Resultado r = Ejecutar(orden);
  EXPECT_EQ(r.estado, 1);
  EXPECT_EQ(r.errores, "Cannot create file \"" + (lleno / "o.xlsx").string() +
                           "\". No space left on device\n");
  EXPECT_EQ(Leer(lleno / "o.xlsx"), kAnterior);
  EXPECT_THAT(Nombres(lleno), ElementsAre("o.xlsx", "relleno"));

  orden.argumentos = {problema.string(), "--format", "xlsx", "--output",
                      (carpeta / "o.xlsx").string()};
  orden.entorno["TMPDIR"] = lleno.string();
  r = Ejecutar(orden);
  EXPECT_EQ(r.estado, 0) << r.errores;
  EXPECT_THAT(Nombres(lleno), ElementsAre("o.xlsx", "relleno"));
}

// Where the folder refuses a temporary file but the file itself is
// writable, the file is written in place: on a device without room for its
// new size the save fails before it changes a byte of it; with room, it is
// written whole.
TEST(EscrituraDirecta, EnUnDiscoLlenoDejaElFicheroAnterior) {
  if (geteuid() != 0) GTEST_SKIP() << "montar un tmpfs pide ser root";
  CarpetaTemporal carpeta;
  const fs::path problema = carpeta / "grande.kvc";
  Escribir(problema, kProblemaGrande);
  const fs::path lleno = carpeta / "lleno", cerrada = carpeta / "cerrada";
  fs::create_directory(lleno);
  fs::create_directory(cerrada);
  MontajePropio montaje;
  if (!montaje.Error().empty()) GTEST_SKIP() << montaje.Error();
  for (const auto& [punto, opciones] : {std::pair{lleno, "size=256k"}, {cerrada, "size=64k"}}) {
    if (const std::string error = montaje.MontarTmpfs(punto, opciones); !error.empty()) {
      GTEST_SKIP() << error;
    }
  }
  // cerrada/o.sol is lleno/o.sol, in a folder that takes no new file.
  Escribir(lleno / "o.sol", kAnterior);
  Escribir(cerrada / "o.sol", "");
  for (const std::string& error :
       {montaje.Enlazar(lleno / "o.sol", cerrada / "o.sol"), montaje.SoloLectura(cerrada)}) {
    if (!error.empty()) GTEST_SKIP() << error;
  }
  Llenar(lleno, 8192);

  Resultado r = Solve({problema.string(), "--output", (cerrada / "o.sol").string()});
  EXPECT_EQ(r.estado, 1);
  EXPECT_EQ(r.PrimeraLinea(),
            "Cannot create file \"" + (cerrada / "o.sol").string() + "\". No space left on device");
  EXPECT_EQ(Leer(lleno / "o.sol"), kAnterior);

  const std::string mochila = kEjemplos + "/mochila.kvc";
  r = Solve({mochila, "--output", (cerrada / "o.sol").string()});
  EXPECT_EQ(r.estado, 0) << r.errores;
  EXPECT_EQ(Leer(lleno / "o.sol"), Guardado({mochila}));
}

// A tmpfs really full: what the simulated disk stands for.
TEST(DiscoDeVerdadLleno, DejaElFicheroAnteriorYDiceLoMismoEnCualquierIdioma) {
  if (geteuid() != 0) GTEST_SKIP() << "montar un tmpfs pide ser root";
  CarpetaTemporal carpeta;
  const fs::path problema = carpeta / "grande.kvc";
  Escribir(problema, kProblemaGrande);
  const fs::path lleno = carpeta / "lleno";
  fs::create_directory(lleno);

  MontajePropio montaje;
  if (!montaje.Error().empty()) GTEST_SKIP() << montaje.Error();
  if (const std::string error = montaje.MontarTmpfs(lleno, "size=256k"); !error.empty()) {
    GTEST_SKIP() << error;
  }
  Escribir(lleno / "o.sol", kAnterior);
  {
    // Fills the disk, then frees 8 KiB of it.
    std::ofstream relleno(lleno / "relleno", std::ios::binary);
    const std::string bloque(4096, 'x');
    while (relleno.write(bloque.data(), static_cast<std::streamsize>(bloque.size()))) {
      relleno.flush();
    }
  }
  fs::resize_file(lleno / "relleno", fs::file_size(lleno / "relleno") - 8192);
  struct statvfs disco {};
  ASSERT_EQ(statvfs(lleno.c_str(), &disco), 0);
  const uint64_t libre = disco.f_bavail * disco.f_frsize;
  ASSERT_GT(libre, 0u);
  ASSERT_LT(libre, 64 * 1024u);

  std::optional<std::string> primero;
  for (const char* lang : {"C", "es_ES.UTF-8", "de_DE.UTF-8"}) {
    SCOPED_TRACE(lang);
    Orden orden;
    orden.argumentos = {problema.string(), "--output", (lleno / "o.sol").string()};
    FijarIdioma(orden, lang);
    const Resultado r = Ejecutar(orden);
    EXPECT_EQ(r.estado, 1);
    EXPECT_THAT(r.PrimeraLinea(), EndsWith("No space left on device"));
    if (!primero) primero = r.errores;
    EXPECT_EQ(r.errores, *primero);
    EXPECT_EQ(Leer(lleno / "o.sol"), kAnterior);
    EXPECT_THAT(Nombres(lleno), ElementsAre("o.sol", "relleno"));
  }
}

// ---- Outputs that are not regular files ------------------------------------

TEST(SalidaNoFichero, ElGuionEsLaSalidaEstandar) {
  CarpetaTemporal carpeta;
  const std::string mochila = kEjemplos + "/mochila.kvc";
  const Resultado r = Solve({mochila, "--output", "-"}, carpeta.Ruta());
  EXPECT_EQ(r.estado, 0);
  EXPECT_EQ(r.errores, "");
  EXPECT_EQ(r.salida, Solve({mochila}).salida);
  EXPECT_FALSE(fs::exists(fs::symlink_status(carpeta / "-")));
}

TEST(SalidaNoFichero, DevNullSigueSiendoElDispositivo) {
  DevDePrueba dev;
  if (!dev.Error().empty()) GTEST_SKIP() << dev.Error();
  const struct stat antes = Lstat("/dev/null");
  for (const char* formato : {"text", "html"}) {
    SCOPED_TRACE(formato);
    const Resultado r =
        Solve({kEjemplos + "/mochila.kvc", "--format", formato, "--output", "/dev/null"});
    EXPECT_EQ(r.estado, 0) << r.errores;
    const struct stat despues = Lstat("/dev/null");
    EXPECT_TRUE(S_ISCHR(despues.st_mode));
    EXPECT_EQ(despues.st_rdev, antes.st_rdev);
  }
}

TEST(SalidaNoFichero, UnEnlaceADevNullSigueSiendoUnEnlace) {
  DevDePrueba dev;
  if (!dev.Error().empty()) GTEST_SKIP() << dev.Error();
  CarpetaTemporal carpeta;
  const fs::path enlace = carpeta / "nulo.sol";
  fs::create_symlink("/dev/null", enlace);
  const struct stat antes = Lstat("/dev/null");

  const Resultado r = Solve({kEjemplos + "/mochila.kvc", "--output", enlace.string()});
  EXPECT_EQ(r.estado, 0) << r.errores;
  EXPECT_TRUE(fs::is_symlink(enlace));
  EXPECT_EQ(fs::read_symlink(enlace), "/dev/null");
  EXPECT_TRUE(S_ISCHR(Lstat("/dev/null").st_mode));
  EXPECT_EQ(Lstat("/dev/null").st_rdev, antes.st_rdev);
}

TEST(SalidaNoFichero, UnaTuberiaConNombreRecibeElFicheroYSigueSiendoTuberia) {
  CarpetaTemporal carpeta;
  const fs::path tuberia = carpeta / "tuberia.sol";
  ASSERT_EQ(mkfifo(tuberia.c_str(), 0600), 0);
  const int lectura = open(tuberia.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(lectura, 0);
  const std::string mochila = kEjemplos + "/mochila.kvc";

  Orden orden;
  orden.argumentos = {mochila, "--output", tuberia.string()};
  orden.lectura = lectura;
  const Resultado r = Ejecutar(orden);
  close(lectura);

  EXPECT_EQ(r.estado, 0) << r.errores;
  EXPECT_FALSE(r.matado);
  EXPECT_EQ(r.leido, Guardado({mochila}));
  EXPECT_TRUE(S_ISFIFO(Lstat(tuberia).st_mode));
}

// A link to a file not made yet: the file is made where the link points, as
// a shell's redirection makes it, and the link stays (also a link to a link).
TEST(SalidaNoFichero, UnEnlaceColganteCreaSuDestino) {
  CarpetaTemporal carpeta;
  fs::create_directory(carpeta / "destino");
  fs::create_symlink("destino/nuevo.sol", carpeta / "enlace.sol");
  fs::create_symlink("enlace.sol", carpeta / "otro.sol");
  const std::string mochila = kEjemplos + "/mochila.kvc";
  for (const char* salida : {"enlace.sol", "otro.sol"}) {
    SCOPED_TRACE(salida);
    fs::remove(carpeta / "destino/nuevo.sol");
    const Resultado r = Solve({mochila, "--output", salida}, carpeta.Ruta());
    EXPECT_EQ(r.estado, 0) << r.errores;
    EXPECT_TRUE(fs::is_symlink(carpeta / "enlace.sol"));
    EXPECT_TRUE(fs::is_symlink(carpeta / "otro.sol"));
    EXPECT_EQ(Leer(carpeta / "destino/nuevo.sol"), Guardado({mochila}));
    EXPECT_THAT(Nombres(carpeta / "destino"), ElementsAre("nuevo.sol"));
  }
}

// A log kept by appending is written after what it held, not replaced.
TEST(SalidaNoFichero, DevStdoutSeAnadeAUnRegistro) {
  DevDePrueba dev;
  if (!dev.Error().empty()) GTEST_SKIP() << dev.Error();
  if (!fs::is_symlink("/dev/stdout")) GTEST_SKIP() << "no hay /dev/stdout";
  CarpetaTemporal carpeta;
  const fs::path registro = carpeta / "registro.log";
  Escribir(registro, "antes\n");
  const int fd = open(registro.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  const std::string mochila = kEjemplos + "/mochila.kvc";

  Orden orden;
  orden.argumentos = {mochila, "--output", "/dev/stdout"};
  orden.salidaEstandar = fd;
  const Resultado r = Ejecutar(orden);
  close(fd);

  EXPECT_EQ(r.estado, 0) << r.errores;
  // The report as it is saved, or as it is printed.
  EXPECT_THAT(Leer(registro),
              AnyOf(Eq("antes\n" + Guardado({mochila})), Eq("antes\n" + Solve({mochila}).salida)));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(registro)));
}

// ---- The output is the problem file ----------------------------------------

struct CasoMismoFichero {
  const char* nombre;
  std::vector<std::string> argumentos;  // in a folder holding m.kvc and enlace.sol -> m.kvc
  std::string salida;                   // OUT as given
};

void PrintTo(const CasoMismoFichero& c, std::ostream* os) { *os << c.nombre; }

class MismoFichero : public ::testing::TestWithParam<CasoMismoFichero> {};

TEST_P(MismoFichero, SeRechazaSinTocarElProblema) {
  const CasoMismoFichero& caso = GetParam();
  CarpetaTemporal carpeta;
  fs::copy_file(kEjemplos + "/mochila.kvc", carpeta / "m.kvc");
  fs::create_symlink("m.kvc", carpeta / "enlace.sol");
  const std::string problema = Leer(carpeta / "m.kvc");

  const Resultado r = Solve(caso.argumentos, carpeta.Ruta());
  EXPECT_EQ(r.estado, 1);
  EXPECT_EQ(r.PrimeraLinea(), "La salida es el propio fichero del problema: " + caso.salida);
  EXPECT_EQ(r.salida, "");
  EXPECT_EQ(Leer(carpeta / "m.kvc"), problema);
  EXPECT_TRUE(fs::is_symlink(carpeta / "enlace.sol"));
  EXPECT_THAT(Nombres(carpeta.Ruta()), ElementsAre("enlace.sol", "m.kvc"));
}

INSTANTIATE_TEST_SUITE_P(
    Solve, MismoFichero,
    ::testing::Values(
        CasoMismoFichero{"la_salida_es_el_problema", {"m.kvc", "--output", "m.kvc"}, "m.kvc"},
        CasoMismoFichero{"la_salida_es_un_enlace_al_problema",
                         {"m.kvc", "--output", "enlace.sol"},
                         "enlace.sol"},
        CasoMismoFichero{
            "el_problema_se_nombra_con_punto", {"./m.kvc", "--output", "m.kvc"}, "m.kvc"},
        CasoMismoFichero{
            "la_salida_se_nombra_con_punto", {"m.kvc", "--output", "./m.kvc"}, "./m.kvc"},
        CasoMismoFichero{"la_pagina_html_iria_sobre_el_problema",
                         {"m.kvc", "--format", "html", "--output", "m.kvc"},
                         "m.kvc"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// ---- Options given twice ---------------------------------------------------

struct CasoRepetida {
  const char* nombre;
  std::vector<std::string> argumentos;  // in a folder holding m.kvc
};

void PrintTo(const CasoRepetida& c, std::ostream* os) { *os << c.nombre; }

class OpcionRepetida : public ::testing::TestWithParam<CasoRepetida> {};

TEST_P(OpcionRepetida, EsUnUsoIncorrecto) {
  CarpetaTemporal carpeta;
  fs::copy_file(kEjemplos + "/mochila.kvc", carpeta / "m.kvc");
  const Resultado r = Solve(GetParam().argumentos, carpeta.Ruta());
  EXPECT_EQ(r.estado, 64);
  EXPECT_THAT(r.errores, StartsWith("kavro-solve: "));
  EXPECT_EQ(r.salida, "");
  EXPECT_THAT(Nombres(carpeta.Ruta()), ElementsAre("m.kvc"));
}

INSTANTIATE_TEST_SUITE_P(
    Solve, OpcionRepetida,
    ::testing::Values(
        CasoRepetida{"dos_salidas", {"m.kvc", "--output", "a", "--output", "b"}},
        CasoRepetida{"dos_salidas_escritas_de_otra_forma", {"m.kvc", "-o", "a", "--output=b"}},
        CasoRepetida{"dos_formatos", {"m.kvc", "--format", "csv", "--format", "html"}},
        CasoRepetida{"el_mismo_formato_dos_veces", {"m.kvc", "--format=csv", "--format", "csv"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// ---- Hostile inputs --------------------------------------------------------

// An input made in the test's folder (kavro-solve's working folder).
struct Entrada {
  std::string fichero;  // as kavro-solve gets it
  Matcher<int> estado;
  Matcher<const std::string&> primeraLinea;  // of standard error
};

struct CasoEntrada {
  const char* nombre;
  std::function<Entrada(const fs::path& carpeta)> preparar;
};

void PrintTo(const CasoEntrada& c, std::ostream* os) { *os << c.nombre; }

// A loading problem with one item whose value cell holds `valor`.
std::string CargaConValor(const std::string& valor) { return "10\n1\n1\t" + valor + "\t1\n"; }

std::string DemasiadoGrande(const std::string& fichero, size_t bytes) {
  return "El fichero es demasiado grande: " + fichero + " (" + std::to_string(bytes) +
         " bytes; máximo 4 MiB)";
}

// A file of exactly `bytes` bytes that starts with `inicio` and goes on with
// `relleno`.
Entrada FicheroDeTamano(const fs::path& carpeta, const std::string& nombre,
                        const std::string& inicio, char relleno, size_t bytes, Matcher<int> estado,
                        Matcher<const std::string&> primeraLinea) {
  Escribir(carpeta / nombre, inicio + std::string(bytes - inicio.size(), relleno));
  return {nombre, std::move(estado), std::move(primeraLinea)};
}

const std::string kMochila = "5\n2\n2\t3\t2\n3\t4\t1\n";

const CasoEntrada kEntradas[] = {
    {"una_tuberia_sin_escritor",
     [](const fs::path& c) {
       if (mkfifo((c / "x.kvc").c_str(), 0600) != 0) throw ErrorDelSistema("mkfifo");
       return Entrada{"x.kvc", 1, "No es un fichero normal: x.kvc"};
     }},
    {"un_enlace_a_dev_zero",
     [](const fs::path& c) {
       fs::create_symlink("/dev/zero", c / "z.kvc");
       return Entrada{"z.kvc", 1, "No es un fichero normal: z.kvc"};
     }},
    {"una_carpeta",
     [](const fs::path& c) {
       fs::create_directory(c / "d.kvc");
       return Entrada{"d.kvc", 1, "No es un fichero normal: d.kvc"};
     }},
    {"un_fichero_de_20_MiB",
     [](const fs::path& c) {
       return FicheroDeTamano(c, "g.kvc", "10\n2\n", ' ', 20 * kMiB, 1,
                              DemasiadoGrande("g.kvc", 20 * kMiB));
     }},
    {"un_byte_mas_de_4_MiB",
     [](const fs::path& c) {
       return FicheroDeTamano(c, "g.kvc", kMochila, '\n', 4 * kMiB + 1, 1,
                              DemasiadoGrande("g.kvc", 4 * kMiB + 1));
     }},
    {"un_fichero_de_4_MiB_justos_se_resuelve",
     [](const fs::path& c) {
       return FicheroDeTamano(c, "g.kvc", kMochila, '\n', 4 * kMiB, 0, "");
     }},
    {"una_celda_de_50_MB",
     [](const fs::path& c) {
       const std::string texto = CargaConValor(std::string(50'000'000, '7'));
       Escribir(c / "celda.kvc", texto);
       return Entrada{"celda.kvc", 1, DemasiadoGrande("celda.kvc", texto.size())};
     }},
    {"una_celda_de_65_caracteres",
     [](const fs::path& c) {
       Escribir(c / "largo.kvc", CargaConValor(std::string(65, '1')));
       return Entrada{"largo.kvc", 1,
                      "Fila 1, columna Valor: el texto tiene 65 caracteres (máximo 64)"};
     }},
    {"una_celda_de_64_caracteres_no_es_demasiado_larga",
     [](const fs::path& c) {
       Escribir(c / "largo.kvc", CargaConValor(std::string(64, '1')));
       return Entrada{"largo.kvc", AnyOf(0, 1), Not(HasSubstr("caracteres (máximo 64)"))};
     }},
    {"un_escape_de_terminal_en_un_numero",
     [](const fs::path& c) {
       Escribir(c / "escape.kvc", CargaConValor("1\x1B[31m2"));
       return Entrada{"escape.kvc", 1, "'1 [31m2' is not a valid integer value"};
     }},
    {"un_nul_en_un_numero",
     [](const fs::path& c) {
       Escribir(c / "nul.kvc", CargaConValor(std::string("1\0002", 3)));
       return Entrada{"nul.kvc", 1,
                      AllOf(StartsWith("'1"), EndsWith("2' is not a valid integer value"))};
     }},
    {"un_escape_en_el_nombre_del_fichero",
     [](const fs::path& c) {
       Escribir(c / "a\033b.txt", kMochila);
       return Entrada{"a\033b.txt", 1, "Tipo de fichero desconocido: a\\x1Bb.txt"};
     }},
    {"un_tabulador_en_el_nombre_del_fichero",
     [](const fs::path& c) {
       Escribir(c / "a\tb.txt", kMochila);
       return Entrada{"a\tb.txt", 1, "Tipo de fichero desconocido: a\\tb.txt"};
     }},
    {"un_csi_de_ocho_bits_en_el_nombre_del_fichero",
     [](const fs::path& c) {
       Escribir(c / "a\u009B[2Jb.txt", kMochila);
       return Entrada{"a\u009B[2Jb.txt", 1, "Tipo de fichero desconocido: a\\u009B[2Jb.txt"};
     }},
    {"un_byte_que_no_es_utf8_en_el_nombre_del_fichero",
     [](const fs::path& c) {
       Escribir(c / "a\x9B"
                    "b.txt",
                kMochila);
       return Entrada{
           "a\x9B"
           "b.txt",
           1, "Tipo de fichero desconocido: a\\x9Bb.txt"};
     }},
    {"un_control_c1_de_windows_1252_en_un_numero",
     [](const fs::path& c) {
       Escribir(c / "c1.kvc", CargaConValor("1\x8D"
                                            "2"));
       return Entrada{"c1.kvc", 1, "'1\\u008D2' is not a valid integer value"};
     }},
    {"un_texto_largo_se_cita_hasta_40_caracteres",
     [](const fs::path& c) {
       Escribir(c / "cuenta.kvd", std::string(60, 'a') + "\n");
       return Entrada{"cuenta.kvd", 1,
                      "'" + std::string(40, 'a') + "…' is not a valid integer value"};
     }},
};

// What the command line and a roster give is quoted as a file's text is:
// 40 characters at most, its controls written out.
struct CasoCita {
  const char* nombre;
  std::function<std::vector<std::string>(const fs::path& carpeta)> argumentos;
  int estado;
  std::string primeraLinea;
};

void PrintTo(const CasoCita& c, std::ostream* os) { *os << c.nombre; }

// A file's text may take 4 MB; one argument of a command line at most 128 KiB.
const std::string kLargo = std::string(4'000'000, 'x');
const std::string kArgumentoLargo = std::string(100'000, 'x');

const CasoCita kCitas[] = {
    {"un_valor_de_opcion_de_100_KB",
     [](const fs::path&) {
       return std::vector<std::string>{kEjemplos + "/mochila.kvc", "--layout", kArgumentoLargo};
     },
     64,
     "kavro-solve: Valor desconocido de --layout: " + std::string(40, 'x') + "… (full o compact)"},
    {"una_opcion_desconocida_de_100_KB",
     [](const fs::path&) {
       return std::vector<std::string>{kEjemplos + "/mochila.kvc", "--" + kArgumentoLargo};
     },
     64, "kavro-solve: Opción desconocida: --" + std::string(38, 'x') + "…"},
    {"un_osc_en_un_formato",
     [](const fs::path&) {
       return std::vector<std::string>{kEjemplos + "/mochila.kvc", "--format",
                                       "\u009D0;titulo\x07"};
     },
     64, "kavro-solve: Formato desconocido: \\u009D0;titulo\\x07 (text, html, csv, latex o xlsx)"},
    {"un_id_inseguro_de_4_MB_en_la_lista",
     [](const fs::path& c) {
       Escribir(c / "lista.csv", "id\n/" + kLargo + "\n");
       return std::vector<std::string>{
           "--batch", (c / "lista.csv").string(), "--random", "kvc", "--course-key", "k",
           "--out",   (c / "clase").string()};
     },
     1, "Línea 2 de la lista: el id '/" + std::string(39, 'x') + "…'"},
};

class CitaHostil : public ::testing::TestWithParam<CasoCita> {};

TEST_P(CitaHostil, SeCortaYSeEscapa) {
  CarpetaTemporal carpeta;
  const Resultado r = Solve(GetParam().argumentos(carpeta.Ruta()), carpeta.Ruta());
  EXPECT_EQ(r.estado, GetParam().estado);
  EXPECT_THAT(r.PrimeraLinea(), StartsWith(GetParam().primeraLinea));
  EXPECT_LT(r.errores.size(), 2000u);  // the quote and the usage, never the 100 KB
  EXPECT_FALSE(TieneControl(r.errores)) << r.errores;
}

INSTANTIATE_TEST_SUITE_P(Solve, CitaHostil, ::testing::ValuesIn(kCitas),
                         [](const auto& info) { return std::string(info.param.nombre); });

class EntradaHostil : public ::testing::TestWithParam<CasoEntrada> {};

// Ends at once, with its message on the first line and no control
// character of the input written to the terminal as it came.
TEST_P(EntradaHostil, AcabaEnseguidaConSuMensaje) {
  CarpetaTemporal carpeta;
  const Entrada entrada = GetParam().preparar(carpeta.Ruta());
  const Resultado r = Solve({entrada.fichero}, carpeta.Ruta());
  EXPECT_FALSE(r.matado);
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(r.duracion).count(),
            std::chrono::milliseconds(kPlazoRechazo).count());
  EXPECT_THAT(r.estado, entrada.estado);
  EXPECT_THAT(r.PrimeraLinea(), entrada.primeraLinea);
  EXPECT_FALSE(TieneControl(r.errores)) << r.errores;
}

INSTANTIATE_TEST_SUITE_P(Solve, EntradaHostil, ::testing::ValuesIn(kEntradas),
                         [](const auto& info) { return std::string(info.param.nombre); });

// ---- Other -----------------------------------------------------------------

TEST(Terminaciones, SeComparanSinMayusculas) {
  CarpetaTemporal carpeta;
  for (const auto& [ejemplo, copia] :
       {std::pair{"mochila.kvc", "X.KVC"}, std::pair{"diligencia.kvd", "D.Kvd"},
        std::pair{"produccion.kvp", "P.kvP"}}) {
    SCOPED_TRACE(copia);
    fs::copy_file(kEjemplos + "/" + ejemplo, carpeta / copia);
    const Resultado r = Solve({copia}, carpeta.Ruta());
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.errores, "");
    EXPECT_EQ(r.salida, Solve({kEjemplos + "/" + ejemplo}).salida);
  }
}

// kavro-solve starts with what every run needs: no Qt, no libcrypto, and
// no spreadsheet library (nor what it brings), loaded only for a workbook.
TEST(Dependencias, KavroSolveSoloCargaLoQueUsaSiempre) {
  if (!fs::exists("/usr/bin/ldd")) GTEST_SKIP() << "no hay ldd";
  Orden orden;
  orden.programa = "/usr/bin/ldd";
  orden.argumentos = {kSolve};
  const Resultado r = Ejecutar(orden);
  ASSERT_EQ(r.estado, 0) << r.errores;
  for (const char* biblioteca : {"libQt", "libcrypto", "libssl", "libxlsxwriter", "libminizip"}) {
    EXPECT_THAT(r.salida, Not(HasSubstr(biblioteca))) << r.salida;
  }
}

}  // namespace
