// Files on disk, over POSIX calls: the one save routine of every file the
// program writes (problem, solution, export, drawing, kavro-solve's output)
// and the one way a problem file's bytes are read.
//
// A save writes a temporary file beside the target, checks every piece
// written, flushes it to the device and only then renames it over the
// target, so that a full disk, a quota or an I/O error leaves the earlier
// file byte-identical. A target that is not a regular file (a device, a FIFO,
// the program's own standard output) is written in place, never replaced.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/errores.h"
#include "workspace/ficheros.h"

namespace kavro {

// Hands each piece of a file's bytes on to the file.
using Escritor = std::function<void(std::string_view bytes)>;

// A save's temporary file beside its target is ".kavro-tmp-" and six letters
// or digits. A save killed before its rename (kill -9, a power cut) leaves it
// behind: every save removes from its folder the ones older than
// kEdadRestos seconds that belong to the user (QuitarRestos), so that one
// still being written by another save is never touched.
inline constexpr std::string_view kPrefijoTemporal = ".kavro-tmp-";
inline constexpr long kEdadRestos = 24 * 60 * 60;
// Removes from `carpeta` the temporary files of earlier saves, as said
// above (also the ".kavro-" and six of earlier versions): regular files of
// the user's, with one link, last changed more than kEdadRestos ago.
void QuitarRestos(const std::string& carpeta);

// Writes every byte to `fd`, going on after an interruption or a short
// write; 0, or the errno of the failure (ENOSPC for a device that takes
// nothing more).
int EscribirTodo(int fd, std::string_view bytes);

// Writes what `producir` hands its writer to `fichero`, as said above, and
// answers the seal of the file written. Throws ErrorKavro "Cannot create
// file "NAME". REASON" (REASON the system's) on any failure, before the
// target is touched:
//   - an existing regular file (or the file a link names) is replaced by
//     rename and keeps its permissions; a new one gets the usual ones (0666
//     less the umask); a link to a file that does not exist yet creates
//     that file, and stays a link;
//   - where the folder refuses the temporary file but the file itself is
//     writable, the file is written directly, as a plain write would, once
//     its new size is reserved (posix_fallocate): a disk without room for
//     it fails the save with the earlier file as it was;
//   - a name that is the program's standard output or error, or an existing
//     file that is not regular, is written in place; a FIFO nobody reads
//     yet is waited for when `esperarLector` (as a shell's redirection
//     waits), else refused at once (the window must not freeze);
//   - an existing file the user may not write is refused, as a plain write
//     would refuse it, not replaced.
SelloFichero GuardarFichero(const std::string& fichero,
                            const std::function<void(const Escritor&)>& producir,
                            bool esperarLector = false);

// Many files saved as one (a class set's thousands), with the guarantee of
// GuardarFichero for each, flushing the device twice in all rather than
// twice a file: Guardar writes and checks a file's temporary beside it,
// Confirmar flushes the file systems holding them (syncfs), renames each over
// its target in the order saved and flushes them again, so that no target is
// replaced before its bytes are on the device. A target is replaced as a
// directory entry: a link there is replaced, never followed, so nothing is
// written outside the targets' folders; a replaced regular file keeps its
// permissions, a new one gets the usual ones. Any failure throws "Cannot
// create file ..." naming the file; the temporaries not yet renamed are
// removed (so are all of them when the lot is destroyed unconfirmed), the
// files renamed before the failure stay whole.
class GuardadoEnLote {
 public:
  GuardadoEnLote() = default;
  GuardadoEnLote(const GuardadoEnLote&) = delete;
  GuardadoEnLote& operator=(const GuardadoEnLote&) = delete;
  ~GuardadoEnLote();

  void Guardar(const std::string& fichero, std::string_view bytes);
  void Confirmar();

 private:
  struct Pendiente {
    std::string fichero;
    std::string temporal;
  };
  std::vector<Pendiente> pendientes_;
  std::vector<std::string> limpias_;  // folders whose leftovers are removed
};

// The bytes of a problem file. Only a regular file of at most
// kMaximoBytesProblema bytes is read, and the open never blocks (a FIFO with
// no writer is refused at once); `sello`, when given, receives the seal of
// the version read. Throws ErrorKavro "No es un fichero normal: NAME", "El
// fichero es demasiado grande: ..." or "Cannot open file "NAME". REASON".
std::string LeerFicheroProblema(const std::string& nombre, SelloFichero* sello = nullptr);

// The bytes of a regular file of at most `maximo` bytes, read as a problem
// file is (the open never blocks); with `sinEnlace` a link is refused as not
// a regular file, never followed. A larger file throws `demasiado(bytes)`.
std::string LeerFicheroRegular(const std::string& nombre, int64_t maximo, bool sinEnlace,
                               const std::function<ErrorKavro(int64_t bytes)>& demasiado,
                               SelloFichero* sello = nullptr);

// The seal of a file as it is now (links followed); nothing when it does not
// exist.
std::optional<SelloFichero> SelloDe(const std::string& nombre);

// Whether two names reach the same file (links followed); false when either
// does not exist.
bool MismoFichero(const std::string& uno, const std::string& otro);

}  // namespace kavro
