// A class folder written as one transaction (documents/clase.h): the new
// files go to a fresh temporary folder; Confirmar swaps them in, undoing
// every step when one fails. KAVRO's own files are those its list
// ficheros.sha256 names with the hash they still have; every other file of
// the folder is the user's and is never replaced or removed.
#pragma once

#include <sha2.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kavro {

// SHA-256 fed piece by piece (libmd, as Sha256).
class Sha256Incremental {
 public:
  Sha256Incremental();
  Sha256Incremental(const Sha256Incremental&) = delete;
  Sha256Incremental& operator=(const Sha256Incremental&) = delete;
  void Anadir(std::string_view bytes);
  // The 64 hexadecimal digits; the hash cannot be fed after.
  std::string Hex();

 private:
  SHA2_CTX contexto_;
};

class CarpetaClase {
 public:
  inline static constexpr std::string_view kLista = "ficheros.sha256";

  // Looks at `carpeta`: missing (made at the end), empty, or a class of
  // KAVRO's (its list read); anything else is refused with ErrorKavro. The
  // temporary folder is made beside it (missing) or in it.
  explicit CarpetaClase(const std::string& carpeta);
  ~CarpetaClase();
  CarpetaClase(const CarpetaClase&) = delete;
  CarpetaClase& operator=(const CarpetaClase&) = delete;

  // Refuses, before anything is written, what the new class would replace
  // that is not KAVRO's: a student's folder whose name the folder already
  // holds for something else (a file, a link, a folder of no student of the
  // earlier class), a file of the new class in the place of a file KAVRO
  // did not write or changed since. `ficheros` are the paths, relative to
  // the class folder, of every file the new class writes.
  void Comprobar(const std::vector<std::string>& carpetasAlumnos,
                 const std::vector<std::string>& ficheros) const;

  // A file of the new class, written whole into the temporary folder
  // (its folder made when missing).
  void Guardar(const std::string& relativa, std::string_view bytes);
  // A file written piece by piece (the quiz).
  void Abrir(const std::string& relativa);
  void Anadir(std::string_view bytes);
  void Cerrar();

  // Flushes the new files, swaps them in (the list last), removes KAVRO's
  // stale files and the folders they leave empty, and flushes again. On any
  // failure every step is undone and ErrorKavro is thrown.
  void Confirmar();

 private:
  struct Paso {
    enum class Tipo { CarpetaCreada, Movido, CarpetaQuitada } tipo;
    std::string de;
    std::string a;
  };
  std::string Temporal(const std::string& relativa) const;
  std::string Destino(const std::string& relativa) const;
  void CarpetaDe(const std::string& ruta);
  void Mover(const std::string& de, const std::string& a);
  void Deshacer();

  std::string carpeta_;
  bool nueva_ = false;
  std::string temporal_;
  std::map<std::string, std::string> anteriores_;            // KAVRO's earlier files: path, hash
  std::vector<std::pair<std::string, std::string>> nuevos_;  // path, hash, in order
  // The file being written piece by piece.
  int fd_ = -1;
  std::string abierto_;
  Sha256Incremental* hash_ = nullptr;
  std::vector<Paso> pasos_;
};

}  // namespace kavro
