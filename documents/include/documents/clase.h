// A class set: one exercise per student of a roster, drawn from a seed that
// the course's key and the student's id give, with the student's sheet, its
// key, the form of answers to return and one quiz for the whole class.
// docs/clase.md describes the files; documents/calificacion.h grades them.
//
//   roster     a CSV (UTF-8, RFC 4180 quotes within a line; "," or ";" as
//              the separator): a header naming at least "id", maybe
//              "nombre" and "email", in any order, other columns ignored;
//              then a record per student, at most kMaximoAlumnos. Ids are
//              unique and safe as a folder's name (IdSeguro), and none is a
//              name the class folder uses for itself.
//   seed       the first 8 bytes, big-endian, of SHA-256(KEY "\n" id): what
//              `printf '%s\n%s' KEY ID | sha256sum | cut -c1-16` prints, read
//              as hexadecimal.
//   DIR/<id>/  problema.kvX (the exercise, as --random --seed writes it),
//              enunciado.html and .tex (the tables with the entries asked
//              left empty), clave.html and .tex (solved), respuestas.csv (the
//              form: a cell per entry asked)
//   DIR        clase.csv (what the class asks: kind, layout, fields, ...),
//              variantes.csv ("id,nombre,semilla,huella,entradas", the
//              roster's order; huella the first 16 hexadecimal digits of
//              SHA-256 of the problem file), moodle.xml (a Cloze question per
//              student, checked as Moodle's import checks before it is
//              written), ficheros.sha256 (every file KAVRO wrote, as
//              sha256sum lists them).
//
// The folder is written as one transaction: everything under a fresh
// temporary folder, flushed, then swapped in; on any failure every step is
// undone and nothing of the new class remains. Writing a class again over
// its folder keeps every file KAVRO did not write (a returned sheet, the
// teacher's notes) and removes its own stale ones (a problem file of another
// kind, the files of a student no longer on the roster); a file of KAVRO's
// that was changed since (ficheros.sha256 says) is never replaced: the
// class is refused, naming it. A folder that is neither empty nor a KAVRO
// class is refused.
//
// Every file depends only on the roster, the key and the options, so a
// second run writes the same bytes. Cost: per student a draw and a solve of
// a hand-sized problem and its documents; the quiz is written as it is
// made, so memory is bounded by one student.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "documents/exportar.h"
#include "engine/correccion.h"
#include "engine/entradas.h"
#include "engine/generador.h"
#include "workspace/pagina.h"
#include "workspace/tipos.h"

namespace kavro {

struct Alumno {
  std::string id;
  std::string nombre;
  std::string email;
  int64_t linea = 0;  // of the roster, from 1
};

// An id that is safe as a single path component and in any shell, CSV or
// XML: 1 to 64 of A-Z a-z 0-9 . _ - + @, neither starting with "." nor "-"
// (so never ".", ".." nor an option).
inline constexpr size_t kMaximoId = 64;
bool IdSeguro(std::string_view id);
// The most students a roster may hold.
inline constexpr size_t kMaximoAlumnos = 5000;

// The roster's students in its order. Throws ErrorKavro naming the line:
// no header, no "id" column or a repeated column, a record with another
// number of fields than the header or an unclosed quote, text that is not
// UTF-8, an empty, unsafe, repeated or reserved id (a name the class folder
// uses, ClaseReservado), no student at all, more than kMaximoAlumnos.
std::vector<Alumno> LeerLista(std::string_view texto);

// SHA-256 of `bytes`, 32 bytes.
std::string Sha256(std::string_view bytes);
// The student's seed: the first 8 bytes of SHA-256(clave "\n" id), big-endian.
uint64_t SemillaAlumno(std::string_view clave, std::string_view id);
// The first 16 hexadecimal digits of SHA-256 of a problem file's bytes.
std::string Huella(std::string_view bytes);

// What a wrong answer's feedback in the quiz says: the entry's derivation
// with its numbers (which shows the value), or only that it is wrong.
enum class Retroalimentacion : uint8_t { Derivacion, Veredicto };

struct OpcionesClase {
  TipoProblema tipo = TipoProblema::Carga;
  std::string clave;
  // Its seed is each student's. With no bound on entries, the class's own
  // (RangoDeClase over the options' sample).
  OpcionesGenerador generador;
  OpcionesExportacion exportacion;
  // The fields asked; its layout is the exports'.
  Pedido pedido;
  Retroalimentacion retroalimentacion = Retroalimentacion::Derivacion;
};

// What a class folder records of itself in clase.csv.
struct RegistroClase {
  TipoProblema tipo = TipoProblema::Carga;
  Pedido pedido;
};
// The files the class folder holds for itself, which no id may be.
inline constexpr std::string_view kFicherosClase[] = {"clase.csv", "variantes.csv", "moodle.xml",
                                                      "ficheros.sha256"};
// Whether `nombre` is one of them (in any case: a folder on a FAT stick
// makes no difference between "Moodle.xml" and "moodle.xml").
bool ClaseReservado(std::string_view nombre);

// Reads DIR/clase.csv; throws ErrorKavro when it is missing or does not read.
RegistroClase LeerRegistroClase(const std::string& carpeta);

// Writes the class set of `alumnos` into `carpeta`, as said above. Throws
// ErrorKavro on the first failure, with nothing of the new class left: a
// folder that is not a class, an id that is a name the folder already
// holds for something else, a file of KAVRO's changed since, a student for
// whom no exercise meets the options (naming the id), a quiz that would not
// import, a write.
void EscribirClase(const std::string& carpeta, const std::vector<Alumno>& alumnos,
                   const OpcionesClase& opciones);

// ---- Moodle's Cloze syntax ---------------------------------------------------------

// A text inside a Cloze field, its } # ~ / " \ escaped with a backslash.
std::string EscaparCloze(std::string_view texto);
// Text for XML content and attribute values: & < > " ' as references;
// characters XML 1.0 forbids (controls other than tab and line feed,
// malformed UTF-8) as U+FFFD.
std::string EscaparXml(std::string_view texto);

// A field "{1:NUMERICAL:=7:0#...~%0%*#...}" as Moodle reads it.
struct CampoCloze {
  struct Alternativa {
    double fraccion = 0;    // 1 for "=", else the percentage / 100
    std::string respuesta;  // unescaped
    std::string comentario;
  };
  int peso = 1;
  std::string tipo;
  std::vector<Alternativa> alternativas;
};
// The fields of a question's text, checked as Moodle's import checks them:
// each parses, has an answer, a NUMERICAL answer is a number (or "*") and
// some answer earns 100 % (a MULTIRESPONSE field's positive answers 100 %
// together). Throws ErrorKavro naming the field on a breach.
std::vector<CampoCloze> LeerCloze(std::string_view texto);

// The answers a tied x* field takes as right: every order of the set, its
// members apart by a space, a comma or both ("4 5", "5,4", "5, 4"); up to
// kMaximoEmpateCloze decisions, beyond which the field is a MULTIRESPONSE
// of the stage's decisions.
inline constexpr size_t kMaximoEmpateCloze = 5;
std::vector<std::string> OrdenesDeEmpate(const std::vector<int64_t>& decisiones);

}  // namespace kavro
