/*
 * Writes a set of files into a folder so that a failure part way can be taken back. The
 * constructor inspects the folder and makes a temporary one; Comprobar must run before the
 * writing, and then Guardar, or Abrir, Anadir and Cerrar, fill the temporary folder while nuevos_
 * gathers path and hash. Confirmar turns nuevos_ into the list and renames everything into place,
 * noting each step in pasos_ for Deshacer. The destructor deletes whatever the temporary folder
 * still holds, which is also how the replaced files go away.
 */
#include "carpeta_clase.h"

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <set>

#include "documents/disco.h"
#include "engine/errores.h"

namespace kavro {
namespace {

// It starts with a dot, and RutaDeClase and IdSeguro refuse names that do, so neither the list nor
// a student can name a temporary folder.
constexpr std::string_view kPrefijoClase = ".kavro-clase-";
constexpr std::string_view kAnteriores = ".anterior";

ErrorKavro Error(const std::string& texto) { return ErrorKavro(mensajes::Otro(texto)); }

[[noreturn]] void FallarCrear(const std::string& ruta, int codigo) {
  throw ErrorKavro(mensajes::NoSePuedeCrear(ruta, codigo));
}

std::string Unir(const std::string& carpeta, std::string_view relativa) {
  std::string r = carpeta;
  if (r.empty() || r.back() != '/') r += '/';
  r += relativa;
  return r;
}

std::string Padre(const std::string& ruta) {
  const size_t barra = ruta.rfind('/');
  if (barra == std::string::npos) return ".";
  return barra == 0 ? "/" : ruta.substr(0, barra);
}

// The student's folder a path of the class lies in ("ana" of "ana/x.csv"),
// or empty for a file of the class folder itself.
std::string CarpetaDeRuta(std::string_view relativa) {
  const size_t barra = relativa.find('/');
  return barra == std::string_view::npos ? std::string() : std::string(relativa.substr(0, barra));
}

// The SHA-256 of a regular file's bytes (a link is not followed); empty when
// it cannot be read.
std::string HashFichero(const std::string& ruta) {
  // O_NONBLOCK keeps the open from waiting on a named pipe; the type is then checked on the open
  // descriptor, so the file checked is the file read.
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat estado;
  if (::fstat(fd, &estado) != 0 || !S_ISREG(estado.st_mode)) {
    ::close(fd);
    // An empty hash never equals the 64 digits of the list, so a file that cannot be read counts
    // as changed and is not replaced or removed.
    return {};
  }
  Sha256Incremental hash;
  char trozo[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, trozo, sizeof trozo);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return {};
    }
    if (n == 0) break;
    hash.Anadir(std::string_view(trozo, static_cast<size_t>(n)));
  }
  ::close(fd);
  return hash.Hex();
}

bool EsHex(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A path the list may name: a file of the class folder, or a file in a
// student's folder; no component empty, hidden or going up.
bool RutaDeClase(std::string_view ruta) {
  int componentes = 0;
  // The test is <= so that a final slash yields one more, empty component: "ana/" is refused,
  // "ana/x.csv" gives two components, and "a/b/c" fails on the count.
  for (size_t i = 0; i <= ruta.size();) {
    const size_t fin = std::min(ruta.find('/', i), ruta.size());
    const std::string_view c = ruta.substr(i, fin - i);
    if (c.empty() || c.front() == '.' || c.find_first_of("\\\0", 0, 2) != std::string_view::npos)
      return false;
    ++componentes;
    i = fin + 1;
  }
  return componentes <= 2;
}

int Borrar(const char* ruta, const struct stat*, int, struct FTW*) { return ::remove(ruta); }

void BorrarArbol(const std::string& ruta) {
  ::nftw(ruta.c_str(), Borrar, 16, FTW_DEPTH | FTW_PHYS);
}

// Flushes the file system holding `carpeta`; 0 or the errno.
int VaciarSistema(const std::string& carpeta) {
  const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int r = ::syncfs(fd) == 0 ? 0 : errno;
  ::close(fd);
  return r;
}

bool Existe(const std::string& ruta, struct stat* estado = nullptr) {
  struct stat propio;
  return ::lstat(ruta.c_str(), estado ? estado : &propio) == 0;
}

}  // namespace

Sha256Incremental::Sha256Incremental() { SHA256Init(&contexto_); }

void Sha256Incremental::Anadir(std::string_view bytes) {
  SHA256Update(&contexto_, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::string Sha256Incremental::Hex() {
  uint8_t resumen[SHA256_DIGEST_LENGTH];
  SHA256Final(resumen, &contexto_);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < sizeof resumen; ++i) {
    s += kHex[resumen[i] >> 4];
    s += kHex[resumen[i] & 0xF];
  }
  return s;
}

// Final slashes go first because Padre cuts at the last one: "/x/c/" would give "/x/c" itself as
// its parent instead of "/x".
CarpetaClase::CarpetaClase(const std::string& carpeta) : carpeta_(carpeta) {
  while (carpeta_.size() > 1 && carpeta_.back() == '/') carpeta_.pop_back();
  struct stat estado;
  if (::stat(carpeta_.c_str(), &estado) != 0) {
    if (errno != ENOENT) FallarCrear(carpeta_, errno);
    nueva_ = true;
  } else if (!S_ISDIR(estado.st_mode)) {
    throw Error(mensajes::ClaseNoEsCarpeta(carpeta_));
  } else {
    const std::string lista = Unir(carpeta_, kLista);
    struct stat estadoLista;
    if (Existe(lista, &estadoLista)) {
      if (!S_ISREG(estadoLista.st_mode)) throw Error(mensajes::ClaseListaMal(lista, 1));
      FILE* f = std::fopen(lista.c_str(), "rb");
      if (!f) FallarCrear(lista, errno);
      std::string texto;
      char trozo[1 << 16];
      size_t n;
      while ((n = std::fread(trozo, 1, sizeof trozo, f)) > 0) texto.append(trozo, n);
      std::fclose(f);
      int64_t numero = 0;
      for (size_t i = 0; i < texto.size();) {
        const size_t fin = std::min(texto.find('\n', i), texto.size());
        const std::string_view linea = std::string_view(texto).substr(i, fin - i);
        i = fin + 1;
        ++numero;
        if (linea.empty()) continue;
        // "HASH  path", as sha256sum writes it.
        if (linea.size() < 67 || linea.substr(64, 2) != "  " || !EsHex(linea.substr(0, 64)) ||
            !RutaDeClase(linea.substr(66))) {
          // A line needs 64 digits, two spaces and one character of path, hence 67. One bad line
          // refuses the folder, since files missing from the list would pass for the user's.
          throw Error(mensajes::ClaseListaMal(lista, numero));
        }
        anteriores_[std::string(linea.substr(66))] = std::string(linea.substr(0, 64));
      }
    } else {
      // Only an empty folder becomes a class (a killed run's temporary
      // folder aside).
      DIR* d = ::opendir(carpeta_.c_str());
      if (!d) FallarCrear(carpeta_, errno);
      bool vacia = true;
      while (const dirent* e = ::readdir(d)) {
        const std::string_view nombre = e->d_name;
        if (nombre == "." || nombre == ".." || nombre.starts_with(kPrefijoClase)) continue;
        vacia = false;
      }
      ::closedir(d);
      if (!vacia) throw Error(mensajes::ClaseNoVaciaNiClase(carpeta_));
    }
  }
  std::string plantilla =
      Unir(nueva_ ? Padre(carpeta_) : carpeta_, std::string(kPrefijoClase) + "XXXXXX");
  if (!::mkdtemp(plantilla.data())) FallarCrear(carpeta_, errno);
  temporal_ = plantilla;
  // A new class folder gets what a plain mkdir would give it, not the
  // temporary folder's owner-only mode.
  const mode_t mascara = ::umask(0);
  ::umask(mascara);
  ::chmod(temporal_.c_str(), 0777 & ~mascara);
}

// An exception between Abrir and Cerrar leaves fd_ and hash_ set, so both are released here.
// temporal_ is empty only when Confirmar renamed that folder to become the class folder.
CarpetaClase::~CarpetaClase() {
  if (fd_ >= 0) ::close(fd_);
  delete hash_;
  if (!temporal_.empty()) BorrarArbol(temporal_);
}

std::string CarpetaClase::Temporal(const std::string& relativa) const {
  return Unir(temporal_, relativa);
}

std::string CarpetaClase::Destino(const std::string& relativa) const {
  return Unir(carpeta_, relativa);
}

void CarpetaClase::Comprobar(const std::vector<std::string>& carpetasAlumnos,
                             const std::vector<std::string>& ficheros) const {
  if (nueva_) return;
  for (const std::string& id : carpetasAlumnos) {
    struct stat estado;
    if (!Existe(Destino(id), &estado)) continue;
    const std::string prefijo = id + '/';
    // In the sorted map the first path not below "ana/" begins with it if any path does; the slash
    // keeps "anabel/x.csv" from counting for "ana".
    const auto i = anteriores_.lower_bound(prefijo);
    const bool deLaClase = i != anteriores_.end() && i->first.starts_with(prefijo);
    if (!S_ISDIR(estado.st_mode) || !deLaClase) throw Error(mensajes::ClaseIdOcupado(id));
  }
  for (const std::string& relativa : ficheros) {
    struct stat estado;
    const std::string destino = Destino(relativa);
    // The list is not written into itself, so looking it up in anteriores_ would refuse every
    // earlier class.
    if (relativa == kLista || !Existe(destino, &estado)) continue;
    const auto i = anteriores_.find(relativa);
    if (!S_ISREG(estado.st_mode) || i == anteriores_.end()) {
      throw Error(mensajes::ClaseFicheroAjeno(destino));
    }
    if (HashFichero(destino) != i->second) throw Error(mensajes::ClaseFicheroCambiado(destino));
  }
}

// Makes the folder that holds ruta, calling itself for the missing ones above and then trying once
// more. An existing folder is no error, as several files share one.
void CarpetaClase::CarpetaDe(const std::string& ruta) {
  const std::string carpeta = Padre(ruta);
  if (::mkdir(carpeta.c_str(), 0777) == 0 || errno == EEXIST) return;
  if (errno == ENOENT) {
    CarpetaDe(carpeta);
    if (::mkdir(carpeta.c_str(), 0777) == 0 || errno == EEXIST) return;
  }
  FallarCrear(carpeta, errno);
}

// One file at a time: fd_, abierto_ and hash_ describe a single open file, so Cerrar comes before
// the next Abrir.
void CarpetaClase::Abrir(const std::string& relativa) {
  const std::string ruta = Temporal(relativa);
  CarpetaDe(ruta);
  // O_EXCL makes a path written twice an error; the message names the final path, since the
  // temporary one means nothing to the user.
  fd_ = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd_ < 0) FallarCrear(Destino(relativa), errno);
  // A file replaced keeps its permissions.
  struct stat anterior;
  if (Existe(Destino(relativa), &anterior) && S_ISREG(anterior.st_mode)) {
    ::fchmod(fd_, anterior.st_mode & 07777);
  }
  abierto_ = relativa;
  delete hash_;
  hash_ = new Sha256Incremental;
}

void CarpetaClase::Anadir(std::string_view bytes) {
  if (const int error = EscribirTodo(fd_, bytes)) FallarCrear(Destino(abierto_), error);
  hash_->Anadir(bytes);
}

void CarpetaClase::Cerrar() {
  const int fd = fd_;
  // Cleared before the close, so that the destructor does not close the same descriptor again when
  // this throws.
  fd_ = -1;
  if (::close(fd) != 0) FallarCrear(Destino(abierto_), errno);
  nuevos_.emplace_back(abierto_, hash_->Hex());
  delete hash_;
  hash_ = nullptr;
}

// Uses its own descriptor and hash, so it may be called while a file opened with Abrir is still
// being written.
void CarpetaClase::Guardar(const std::string& relativa, std::string_view bytes) {
  const std::string ruta = Temporal(relativa);
  CarpetaDe(ruta);
  const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) FallarCrear(Destino(relativa), errno);
  struct stat anterior;
  if (Existe(Destino(relativa), &anterior) && S_ISREG(anterior.st_mode)) {
    ::fchmod(fd, anterior.st_mode & 07777);
  }
  const int error = EscribirTodo(fd, bytes);
  if (::close(fd) != 0 && error == 0) FallarCrear(Destino(relativa), errno);
  if (error != 0) FallarCrear(Destino(relativa), error);
  Sha256Incremental hash;
  hash.Anadir(bytes);
  nuevos_.emplace_back(relativa, hash.Hex());
}

void CarpetaClase::Mover(const std::string& de, const std::string& a) {
  if (::rename(de.c_str(), a.c_str()) != 0) FallarCrear(a, errno);
  // Noted only after the rename worked, so Deshacer reverses nothing that did not happen.
  pasos_.push_back({Paso::Tipo::Movido, de, a});
}

void CarpetaClase::Deshacer() {
  // Backwards, because a new file must leave its place before the old one can return to it.
  for (auto p = pasos_.rbegin(); p != pasos_.rend(); ++p) {
    switch (p->tipo) {
      case Paso::Tipo::Movido:
        ::rename(p->a.c_str(), p->de.c_str());
        break;
      case Paso::Tipo::CarpetaCreada:
        ::rmdir(p->de.c_str());
        break;
      case Paso::Tipo::CarpetaQuitada:
        ::mkdir(p->de.c_str(), 0777);
        break;
    }
  }
  pasos_.clear();
}

void CarpetaClase::Confirmar() {
  std::string lista;
  std::set<std::string> nuevos, carpetas;
  for (const auto& [relativa, hash] : nuevos_) {
    lista += hash + "  " + relativa + "\n";
    nuevos.insert(relativa);
    if (const std::string c = CarpetaDeRuta(relativa); !c.empty()) carpetas.insert(c);
  }
  // The text is complete before this call adds the list itself to nuevos_, which is why the loop
  // below skips kLista.
  Guardar(std::string(kLista), lista);
  // The contents are flushed before any rename, so that after a crash a final name does not point
  // to an unwritten file.
  if (const int error = VaciarSistema(temporal_)) FallarCrear(carpeta_, error);
  if (nueva_) {
    // A new class needs one rename, which either happens whole or not at all, so there are no
    // steps to undo.
    if (::rename(temporal_.c_str(), carpeta_.c_str()) != 0) FallarCrear(carpeta_, errno);
    temporal_.clear();
    VaciarSistema(Padre(carpeta_));
    return;
  }
  // Replaced files are moved under the temporary folder, not deleted: Deshacer can bring them
  // back, and after a success the destructor removes them.
  const auto aparte = [&](const std::string& relativa) {
    const std::string a = Unir(Temporal(std::string(kAnteriores)), relativa);
    CarpetaDe(a);
    return a;
  };
  try {
    for (const std::string& c : carpetas) {
      if (Existe(Destino(c))) continue;
      if (::mkdir(Destino(c).c_str(), 0777) != 0) FallarCrear(Destino(c), errno);
      pasos_.push_back({Paso::Tipo::CarpetaCreada, Destino(c), {}});
    }
    // The list goes last: until it is in place, the folder's list still
    // names the files of the earlier class.
    for (const auto& [relativa, hash] : nuevos_) {
      if (relativa == kLista) continue;
      if (Existe(Destino(relativa))) Mover(Destino(relativa), aparte(relativa));
      Mover(Temporal(relativa), Destino(relativa));
    }
    std::set<std::string> dejadas;
    for (const auto& [relativa, hash] : anteriores_) {
      if (nuevos.count(relativa) != 0) continue;
      struct stat estado;
      const std::string destino = Destino(relativa);
      // A stale file is moved only if it is still as KAVRO wrote it; an edited one stays, and
      // keeps its folder from being emptied.
      if (Existe(destino, &estado) && S_ISREG(estado.st_mode) && HashFichero(destino) == hash) {
        Mover(destino, aparte(relativa));
      }
      if (const std::string c = CarpetaDeRuta(relativa); !c.empty() && carpetas.count(c) == 0) {
        dejadas.insert(c);
      }
    }
    // A student's folder left empty goes too; one holding anything else
    // (a returned sheet) stays.
    for (const std::string& c : dejadas) {
      if (::rmdir(Destino(c).c_str()) == 0) {
        pasos_.push_back({Paso::Tipo::CarpetaQuitada, Destino(c), {}});
      }
    }
    const std::string listaDestino = Destino(std::string(kLista));
    if (Existe(listaDestino)) Mover(listaDestino, aparte(std::string(kLista)));
    Mover(Temporal(std::string(kLista)), listaDestino);
  } catch (...) {
    // Catches every exception, not only ErrorKavro, so running out of memory also starts the
    // undoing.
    Deshacer();
    throw;
  }
  pasos_.clear();
  VaciarSistema(carpeta_);
}

}  // namespace kavro
