// A class set: one exercise per student of a roster, drawn from a seed that
// the course's key and the student's id give, with the student's sheet, its
// key, the form of answers to return and one quiz for the whole class; and
// the grading of the answers returned. docs/clase.md describes the files.
//
//   roster     a CSV (UTF-8, RFC 4180 quotes within a line): a header naming
//              at least "id", maybe "nombre" and "email", in any order,
//              other columns ignored; then a record per student. Ids are
//              unique and safe as a folder's name (IdSeguro).
//   seed       the first 8 bytes, big-endian, of SHA-256(KEY "\n" id): what
//              `printf '%s\n%s' KEY ID | sha256sum | cut -c1-16` prints, read
//              as hexadecimal.
//   DIR/<id>/  problema.kvX (the exercise, as --random --seed writes it),
//              enunciado.html and .tex (blank stage tables), clave.html and
//              .tex (solved), respuestas.csv (the answers' CSV with its value
//              fields empty)
//   DIR        variantes.csv ("id,semilla,huella", the roster's order; huella
//              the first 16 hexadecimal digits of SHA-256 of the problem
//              file, equal for equal data), moodle.xml (a Cloze question per
//              student, checked as Moodle's import checks before it is
//              written).
//
// Every file goes through the save routine (documents/disco.h) and depends
// only on the roster, the key and the options, so a second run writes the
// same bytes. Cost: per student a draw and a solve of a hand-sized problem
// and its documents, linear in the stage tables' cells.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "documents/exportar.h"
#include "engine/correccion.h"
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

// The roster's students in its order. Throws ErrorKavro naming the line:
// no header, no "id" column or a repeated column, a record with another
// number of fields than the header or an unclosed quote, text that is not
// UTF-8, an empty, unsafe or repeated id, no student at all.
std::vector<Alumno> LeerLista(std::string_view texto);

// SHA-256 of `bytes`, 32 bytes.
std::string Sha256(std::string_view bytes);
// The student's seed: the first 8 bytes of SHA-256(clave "\n" id), big-endian.
uint64_t SemillaAlumno(std::string_view clave, std::string_view id);
// The first 16 hexadecimal digits of SHA-256 of a problem file's bytes.
std::string Huella(std::string_view bytes);

struct OpcionesClase {
  TipoProblema tipo = TipoProblema::Carga;
  std::string clave;
  OpcionesGenerador generador;  // its seed is each student's
  OpcionesExportacion exportacion;
};

// Writes the class set of `alumnos` into `carpeta` (made when missing; a
// student's folder that exists must be a folder, not a link). Throws
// ErrorKavro on the first failure: a student for whom no exercise meets the
// options (naming the id), a quiz that would not import, a write.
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
// some answer earns 100 %. Throws ErrorKavro naming the field on a breach.
std::vector<CampoCloze> LeerCloze(std::string_view texto);

// ---- Grading -----------------------------------------------------------------------

// One graded field of the key.
struct EntradaCalificada {
  int etapa = 0;
  int64_t estado = 0;
  std::string decision;  // the decision, or "*" for the closing record
  std::string_view campo;
  std::string esperado;
  std::string respuesta;
  std::string_view veredicto;  // correcto, arrastre, incorrecto, falta
  bool acierto = false;
};
struct Calificacion {
  std::vector<EntradaCalificada> entradas;
  int64_t aciertos = 0;
  int64_t total = 0;
};

// Grades the answers `correccion` holds: for every record of the key, in
// the CSV's order, every column of `columnas` the record has (the closing
// record has only "f", f*(n), and "optima", x*(n)). Arrastre is "arrastre"
// and earns the field only with `arrastre`, else it is "incorrecto"; Guion
// is "incorrecto".
Calificacion Calificar(const Correccion& correccion, const std::vector<std::string>& columnas,
                       bool arrastre);
// The value columns of the answers' CSV, in its order.
const std::vector<std::string>& ColumnasRespuestas();
// "etapa,estado,decision,campo,esperado,respuesta,veredicto", a record per
// entry, CR LF.
std::string VeredictosCsv(const Calificacion& calificacion);

// Grades every student of `carpeta`'s variantes.csv, in its order, against
// `carpetaRespuestas`/<id>.csv and answers "id,nota,aciertos,total" (nota
// out of 10, two decimals): a student without a file "falta,0,T" (T the
// fields of a full answer), a malformed file "error: MESSAGE" with empty
// counts, its message added to `errores` ("id: MESSAGE").
std::string CalificarClase(const std::string& carpeta, const std::string& carpetaRespuestas,
                           bool arrastre, std::vector<std::string>& errores);

}  // namespace kavro
