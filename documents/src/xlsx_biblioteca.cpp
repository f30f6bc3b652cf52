/*
 * Binds libxlsxwriter at run time and supplies the storage behind the files it writes. While an
 * EscrituraXlsx lives, escrituraEnCurso points to it, and the extern "C" hooks at the end use that
 * pointer to route working files to AbrirTrabajo and the archive to the in-memory callbacks. Both
 * kinds of storage report failures to the same EscrituraXlsx, which keeps the first. With no such
 * object on the thread, the hooks forward to the library's own functions.
 */
#include "xlsx_biblioteca.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "documents/disco.h"
#include "engine/errores.h"

namespace kavro {
namespace {

// Set by the constructor of EscrituraXlsx and cleared by its destructor, without restoring an
// earlier value, so objects on one thread must not be nested.
thread_local EscrituraXlsx* escrituraEnCurso = nullptr;

// The library's handle: a dlsym through it finds its functions and those of
// what it brings (minizip's), never the program's hooks.
void* Biblioteca() {
  static void* const biblioteca = ::dlopen(KAVRO_XLSXWRITER, RTLD_NOW | RTLD_LOCAL);
  return biblioteca;
}

template <typename Funcion>
Funcion Buscar(const char* nombre) {
  void* biblioteca = Biblioteca();
  if (biblioteca == nullptr) {
    throw ErrorKavro(mensajes::XlsxNoDisponible(KAVRO_XLSXWRITER, ::dlerror()));
  }
  void* funcion = ::dlsym(biblioteca, nombre);
  if (funcion == nullptr) throw ErrorKavro(mensajes::XlsxNoDisponible(KAVRO_XLSXWRITER, nombre));
  return reinterpret_cast<Funcion>(funcion);
}

BibliotecaXlsx Cargar() {
// One name serves as member, symbol and, through decltype, pointer type, so the three cannot drift
// apart. A missing symbol throws out of Buscar before a partly filled table can be returned.
#define KAVRO_XLSX(f) b.f = Buscar<decltype(b.f)>(#f)
  BibliotecaXlsx b{};
  KAVRO_XLSX(workbook_new_opt);
  KAVRO_XLSX(workbook_add_worksheet);
  KAVRO_XLSX(workbook_add_format);
  KAVRO_XLSX(workbook_close);
  KAVRO_XLSX(lxw_workbook_free);
  KAVRO_XLSX(lxw_strerror);
  KAVRO_XLSX(format_set_bold);
  KAVRO_XLSX(format_set_font_size);
  KAVRO_XLSX(format_set_align);
  KAVRO_XLSX(format_set_pattern);
  KAVRO_XLSX(format_set_bg_color);
  KAVRO_XLSX(format_set_font_color);
  KAVRO_XLSX(worksheet_write_string);
  KAVRO_XLSX(worksheet_write_number);
  KAVRO_XLSX(worksheet_write_formula_num);
  KAVRO_XLSX(worksheet_write_formula_str);
  KAVRO_XLSX(worksheet_write_array_formula_num);
  KAVRO_XLSX(worksheet_merge_range);
  KAVRO_XLSX(worksheet_freeze_panes);
  KAVRO_XLSX(worksheet_set_column);
#undef KAVRO_XLSX
  return b;
}

// ---- Working files ----------------------------------------------------------

// A working file of the library, read and written through stdio: its bytes
// in a file without a name (fd >= 0) or in memory.
struct FicheroTrabajo {
  explicit FicheroTrabajo(EscrituraXlsx& e) : escritura(&e) {}
  EscrituraXlsx* escritura;
  int fd = -1;
  std::string memoria;
  // Position and size are kept here for both kinds of storage; the descriptor's own offset is not
  // used, as pread and pwrite take theirs explicitly.
  off64_t posicion = 0;
  off64_t tamano = 0;
};

ssize_t LeerTrabajo(void* cookie, char* datos, size_t n) {
  auto* f = static_cast<FicheroTrabajo*>(cookie);
  // A seek may leave the position past the end; the clamp to 0 then makes the read an end of file
  // instead of a huge unsigned count.
  const auto resto = static_cast<size_t>(std::max<off64_t>(f->tamano - f->posicion, 0));
  n = std::min(n, resto);
  if (n == 0) return 0;
  if (f->fd < 0) {
    std::memcpy(datos, f->memoria.data() + f->posicion, n);
    f->posicion += static_cast<off64_t>(n);
    return static_cast<ssize_t>(n);
  }
  for (;;) {
    const ssize_t leidos = ::pread(f->fd, datos, n, f->posicion);
    if (leidos < 0 && errno == EINTR) continue;
    if (leidos < 0) {
      f->escritura->Fallo(errno);
      return -1;
    }
    f->posicion += leidos;
    return leidos;
  }
}

// Every byte or nothing: a write that fails is kept, and stdio sees 0.
ssize_t EscribirTrabajo(void* cookie, const char* datos, size_t n) {
  auto* f = static_cast<FicheroTrabajo*>(cookie);
  const size_t pedidos = n;
  if (f->fd < 0) {
    // The callers are C stdio frames, which an exception must not cross, so running out of memory
    // becomes a recorded ENOMEM.
    try {
      const auto fin = static_cast<size_t>(f->posicion) + n;
      // After a seek past the end, resize fills the gap with zeros, as a hole in a real file
      // reads.
      if (fin > f->memoria.size()) f->memoria.resize(fin);
    } catch (const std::bad_alloc&) {
      f->escritura->Fallo(ENOMEM);
      return 0;
    }
    std::memcpy(f->memoria.data() + f->posicion, datos, n);
  } else {
    // A local copy, so that a write failing halfway leaves the stream's position and size as they
    // were.
    off64_t posicion = f->posicion;
    while (n > 0) {
      const ssize_t escritos = ::pwrite(f->fd, datos, n, posicion);
      if (escritos < 0 && errno == EINTR) continue;
      // A partial write resumes where it stopped: of 4096 bytes with 1000 written, 3096 remain. A
      // return of 0 sets no errno and retrying could loop forever, so it counts as ENOSPC.
      if (escritos <= 0) {
        f->escritura->Fallo(escritos < 0 ? errno : ENOSPC);
        return 0;
      }
      datos += escritos;
      n -= static_cast<size_t>(escritos);
      posicion += escritos;
    }
  }
  f->posicion += static_cast<off64_t>(pedidos);
  f->tamano = std::max(f->tamano, f->posicion);
  return static_cast<ssize_t>(pedidos);
}

// On entry *posicion is an offset from `desde`, on return the absolute position: with 100 bytes,
// SEEK_END and -30 give 70. Positions past the end are accepted.
int BuscarTrabajo(void* cookie, off64_t* posicion, int desde) {
  auto* f = static_cast<FicheroTrabajo*>(cookie);
  off64_t base = 0;
  if (desde == SEEK_CUR) base = f->posicion;
  if (desde == SEEK_END) base = f->tamano;
  if (base + *posicion < 0) {
    errno = EINVAL;
    return -1;
  }
  f->posicion = base + *posicion;
  *posicion = f->posicion;
  return 0;
}

// Frees the state that AbrirTrabajo allocated. Runs when stdio closes the stream, or directly when
// the stream could not be created.
int CerrarTrabajo(void* cookie) {
  auto* f = static_cast<FicheroTrabajo*>(cookie);
  if (f->fd >= 0) ::close(f->fd);
  delete f;
  return 0;
}

// A file without a name in `carpeta`: O_TMPFILE, or where the file system
// lacks it a recognisable name removed at once. -1 with errno when the folder
// takes no file.
int FicheroSinNombre(const std::string& carpeta) {
  const int fd = ::open(carpeta.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  // These three errors mean that O_TMPFILE is not supported here; any other is about the folder
  // itself, and a named file would not help.
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
  std::string plantilla = carpeta + "/" + std::string(kPrefijoTemporal) + "XXXXXX";
  const int otro = ::mkostemp(plantilla.data(), O_CLOEXEC);
  if (otro >= 0) ::unlink(plantilla.c_str());
  return otro;
}

// Returns null on failure, with the cause already recorded in `escritura`. On success the stream
// owns the FicheroTrabajo, and `escritura` must outlive the stream because the callbacks report to
// it.
FILE* AbrirTrabajo(EscrituraXlsx& escritura) {
  auto* f = new (std::nothrow) FicheroTrabajo(escritura);
  if (f == nullptr) {
    escritura.Fallo(ENOMEM);
    return nullptr;
  }
  if (!escritura.Carpeta().empty()) {
    f->fd = FicheroSinNombre(escritura.Carpeta());
    // A folder that takes no file (read-only, as for a direct write) leaves
    // the working files in memory.
    if (f->fd < 0 && errno != EACCES && errno != EPERM && errno != EROFS) {
      escritura.Fallo(errno);
      delete f;
      return nullptr;
    }
  }
  FILE* fichero =
      ::fopencookie(f, "w+", {LeerTrabajo, EscribirTrabajo, BuscarTrabajo, CerrarTrabajo});
  if (fichero == nullptr) {
    // Recorded before CerrarTrabajo, whose close could change errno.
    escritura.Fallo(errno);
    CerrarTrabajo(f);
    return nullptr;
  }
  std::setvbuf(fichero, nullptr, _IOFBF, 64 * 1024);
  // Counted only once the stream exists, since PorLosGanchos takes the count as proof that working
  // files came through here.
  escritura.FicheroAbierto();
  return fichero;
}

// ---- The archive ------------------------------------------------------------

struct Archivo {
  explicit Archivo(EscrituraXlsx* e) : escritura(e) {}
  EscrituraXlsx* escritura;
  size_t posicion = 0;
};

// `opaco` is the EscrituraXlsx that zipOpen put in the function table. The path is ignored because
// the bytes go to memory; null tells minizip that the open failed.
voidpf ZCALLBACK AbrirArchivo(voidpf opaco, const void*, int) {
  return new (std::nothrow) Archivo(static_cast<EscrituraXlsx*>(opaco));
}

uLong ZCALLBACK LeerArchivo(voidpf, voidpf flujo, void* datos, uLong n) {
  auto* a = static_cast<Archivo*>(flujo);
  const std::string& bytes = a->escritura->Archivo();
  // The inner min keeps the subtraction from wrapping when the position is past the end. With 100
  // bytes and position 90, a request for 64 gives 10; at position 120 it gives 0.
  n = std::min<uLong>(n, bytes.size() - std::min(a->posicion, bytes.size()));
  if (n == 0) return 0;
  std::memcpy(datos, bytes.data() + a->posicion, n);
  a->posicion += n;
  return n;
}

uLong ZCALLBACK EscribirArchivo(voidpf, voidpf flujo, const void* datos, uLong n) {
  auto* a = static_cast<Archivo*>(flujo);
  std::string& bytes = a->escritura->Archivo();
  try {
    // Grows only when the write passes the end: minizip seeks back to complete headers already
    // written, and those bytes must be replaced without cutting what follows.
    if (a->posicion + n > bytes.size()) bytes.resize(a->posicion + n);
  } catch (const std::bad_alloc&) {
    a->escritura->Fallo(ENOMEM);
    return 0;
  }
  std::memcpy(bytes.data() + a->posicion, datos, n);
  a->posicion += n;
  return n;
}

ZPOS64_T ZCALLBACK PosicionArchivo(voidpf, voidpf flujo) {
  return static_cast<Archivo*>(flujo)->posicion;
}

long ZCALLBACK MoverArchivo(voidpf, voidpf flujo, ZPOS64_T desplazamiento, int desde) {
  auto* a = static_cast<Archivo*>(flujo);
  size_t base = 0;
  if (desde == ZLIB_FILEFUNC_SEEK_CUR) base = a->posicion;
  if (desde == ZLIB_FILEFUNC_SEEK_END) base = a->escritura->Archivo().size();
  a->posicion = base + desplazamiento;
  return 0;
}

int ZCALLBACK CerrarArchivo(voidpf, voidpf flujo) {
  delete static_cast<Archivo*>(flujo);
  return 0;
}

// Returns the error shared by the whole workbook, so a failed working file also shows up as an
// error of the archive.
int ZCALLBACK ErrorArchivo(voidpf, voidpf flujo) {
  return static_cast<Archivo*>(flujo)->escritura->Error();
}

}  // namespace

const BibliotecaXlsx& Xlsx() {
  static const BibliotecaXlsx biblioteca = Cargar();
  return biblioteca;
}

EscrituraXlsx::EscrituraXlsx(std::string carpeta) : carpeta_(std::move(carpeta)) {
  escrituraEnCurso = this;
  // The library reports its failures on stdio's standard error, in its own
  // words and with the file names it was given; they go to memory instead.
  if (FILE* mensajes = ::open_memstream(&mensajes_, &largoMensajes_)) {
    // Set only when the memory stream opened; null tells the destructor that stderr was never
    // replaced.
    erroresAnteriores_ = stderr;
    stderr = mensajes;
  }
}

EscrituraXlsx::~EscrituraXlsx() {
  if (erroresAnteriores_ != nullptr) {
    // The stream is closed before its buffer is freed, because closing flushes into mensajes_ and
    // may still move it.
    std::fclose(stderr);
    stderr = erroresAnteriores_;
  }
  std::free(mensajes_);
  escrituraEnCurso = nullptr;
}

}  // namespace kavro

// ---- The hooks the library's calls bind to --------------------------------------

extern "C" {

// The library's own function is looked up through its handle; a plain call by name would come back
// to this hook.
FILE* lxw_tmpfile(char* carpeta) {
  if (kavro::escrituraEnCurso != nullptr) return kavro::AbrirTrabajo(*kavro::escrituraEnCurso);
  static const auto propia =
      reinterpret_cast<FILE* (*)(char*)>(::dlsym(kavro::Biblioteca(), "lxw_tmpfile"));
  return propia ? propia(carpeta) : nullptr;
}

zipFile zipOpen(const char* ruta, int anadir) {
  if (kavro::escrituraEnCurso == nullptr) {
    static const auto propia =
        reinterpret_cast<zipFile (*)(const char*, int)>(::dlsym(kavro::Biblioteca(), "zipOpen"));
    return propia ? propia(ruta, anadir) : nullptr;
  }
  static const auto abrir =
      reinterpret_cast<decltype(&zipOpen2_64)>(::dlsym(kavro::Biblioteca(), "zipOpen2_64"));
  if (abrir == nullptr) return nullptr;
  // Counted on each call, so a second archive in the same workbook makes PorLosGanchos false.
  kavro::escrituraEnCurso->ArchivoAbierto();
  // The order is fixed by zlib_filefunc64_def: open, read, write, tell, seek, close, error, then
  // the opaque pointer that AbrirArchivo receives.
  zlib_filefunc64_def funciones{
      kavro::AbrirArchivo, kavro::LeerArchivo,   kavro::EscribirArchivo, kavro::PosicionArchivo,
      kavro::MoverArchivo, kavro::CerrarArchivo, kavro::ErrorArchivo,    kavro::escrituraEnCurso};
  return abrir(ruta, APPEND_STATUS_CREATE, nullptr, &funciones);
}

int zipOpenNewFileInZip4_64(zipFile file, const char* filename, const zip_fileinfo* zipfi,
                            const void* extrafield_local, uInt size_extrafield_local,
                            const void* extrafield_global, uInt size_extrafield_global,
                            const char* comment, int method, int level, int raw, int windowBits,
                            int memLevel, int strategy, const char* password, uLong crcForCrypting,
                            uLong versionMadeBy, uLong flagBase, int zip64) {
  static const auto propia = reinterpret_cast<decltype(&zipOpenNewFileInZip4_64)>(
      ::dlsym(kavro::Biblioteca(), "zipOpenNewFileInZip4_64"));
  if (propia == nullptr) return ZIP_INTERNALERROR;
  // Only deflated parts of a workbook in progress change level; parts stored with another method,
  // and every other argument, pass through as given.
  if (kavro::escrituraEnCurso != nullptr && method == Z_DEFLATED) level = Z_BEST_SPEED;
  return propia(file, filename, zipfi, extrafield_local, size_extrafield_local, extrafield_global,
                size_extrafield_global, comment, method, level, raw, windowBits, memLevel, strategy,
                password, crcForCrypting, versionMadeBy, flagBase, zip64);
}

}  // extern "C"
