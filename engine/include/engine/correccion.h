// Checking a student's stage tables against a solve, entry by entry.
//
// An entry is one field of one record of the answer table, the records the
// CSV export writes (etapa, estado, decision, then the fields):
//   - a decision's record (stage n, state e, decision x): the state it leads
//     to e(n+1) ("siguiente"), the next optimum there f*(n+1)
//     ("f_siguiente"), its contribution c(n) ("contribucion"), its total f(n)
//     ("f") and whether it is optimal, 1 or 0 ("optima");
//   - the state's closing record (decision "*"): the optimum f*(n) ("f") and
//     the optimal decisions x*(n) ("optima", a set written "1 2").
// The key is the solve: an entry the table shows as "-" expects "-".
//
// Verdicts:
//   Correcto    the key's value ("-" for "-"; x* the whole set, or with
//               `unaOptima` any one optimal decision as well);
//   Arrastre    wrong, but right given the student's own f*(n+1) entries
//               (follow-through): f*(n+1) equal to the student's f*(n+1) in
//               that state; f(n) equal to c(n) plus the student's f*(n+1)
//               (the one in the record, else the student's optimum of that
//               state at stage n + 1); f*(n), x*(n) and the 0/1 mark equal to
//               what the student's own totals of the row give (a total the
//               student left out is c(n) plus the student's f*(n+1));
//   Guion       a "-" where a value goes, or a value where "-" goes;
//   Incorrecto  any other answer, a text that is not a number included;
//   Falta       nothing answered.
// Only entries of the key exist: an entry outside it has no verdict.
//
// Cost: an answer is kept in a hash table; a verdict reads the tableau's
// record, and for follow-through the student's answers of the row and the
// optima of stage n + 1 its decisions lead to: O(decisions of the row).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/tablero.h"

namespace kavro {

// The fields of a record, in the CSV's column order.
enum class Campo : uint8_t {
  Siguiente,     // e(n+1)
  FSiguiente,    // f*(n+1)
  Contribucion,  // c(n)
  Total,         // f(n)
  MarcaOptima,   // the decision's 0/1 mark
  Optimo,        // f*(n), in the closing record
  Decisiones,    // x*(n), in the closing record
};
inline constexpr int kNumCampos = 7;
// Whether the field belongs to a decision's record (else to the closing one).
inline constexpr bool DeDecision(Campo c) { return c < Campo::Optimo; }
// The CSV column a field is written in: "siguiente", "f_siguiente",
// "contribucion", "f", "optima" (f(n) and f*(n) share "f", the mark and x*
// share "optima").
std::string_view ColumnaCsv(Campo campo);

// An entry: stage, the row of the stage table (from 0, as TablaEtapa counts
// them; stage 1 has only the initial state), the decision's column of the
// tableau (from 1; 0 for the closing record) and the field.
struct Casilla {
  int etapa = 0;
  int fila = 0;
  int decision = 0;
  Campo campo = Campo::Total;

  bool operator==(const Casilla&) const = default;
};

struct HashCasilla {
  size_t operator()(const Casilla& c) const {
    uint64_t h = static_cast<uint64_t>(c.etapa) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<uint64_t>(c.fila) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
    h ^= static_cast<uint64_t>(c.decision) * 0xBF58476D1CE4E5B9ull + (h << 6) + (h >> 2);
    return static_cast<size_t>(h ^ static_cast<uint64_t>(c.campo));
  }
};

enum class Veredicto : uint8_t { Falta, Correcto, Arrastre, Guion, Incorrecto };
// Correcto and Arrastre earn the entry.
inline constexpr bool Acierto(Veredicto v) {
  return v == Veredicto::Correcto || v == Veredicto::Arrastre;
}

class Correccion {
 public:
  // `tablero` is a solved tableau and must outlive this.
  explicit Correccion(const Tablero& tablero, bool unaOptima = false);

  const Tablero& Solucion() const { return t_; }
  bool UnaOptima() const { return unaOptima_; }
  void FijarUnaOptima(bool una) { unaOptima_ = una; }

  // Whether the entry is one of the key's.
  bool Existe(const Casilla& c) const;
  // The row of a stage table whose state is `estado`, or -1.
  int FilaDeEstado(int etapa, int64_t estado) const;
  // The tableau column of decision value `x` at a stage, or 0.
  int ColumnaDeDecision(int etapa, int64_t x) const;

  // The key's entry as the CSV writes it: a number, "-", "1"/"0", "1 2".
  std::string Esperado(const Casilla& c) const;

  // The student's answer, trimmed; an empty one is forgotten.
  void Responder(const Casilla& c, std::string_view texto);
  // The answer, or nullptr when none.
  const std::string* Respuesta(const Casilla& c) const;
  void Olvidar() { respuestas_.clear(); }
  size_t NumRespuestas() const { return respuestas_.size(); }

  // The verdict of the answer given (Falta for none).
  Veredicto Corregir(const Casilla& c) const;

  // The student's own value of f*(n+1) in the state a decision leads to:
  // the answer in the record's f*(n+1) when `delRegistro` and it is a number,
  // else the student's optimum of that state at stage n + 1 when a number;
  // nothing otherwise (and at the last stage, where f*(N+1) is given).
  std::optional<int64_t> FSiguientePropio(const Casilla& decision, bool delRegistro) const;
  // The student's own total of a feasible decision: the answer in f(n) when a
  // number, else c(n) plus the student's own f*(n+1) (or the key's).
  int64_t TotalPropio(int etapa, int fila, int decision) const;
  // The best of the student's own totals of a row's feasible decisions, and
  // the decisions (tableau columns) reaching it; nothing without a feasible
  // decision.
  struct OptimoPropio {
    int64_t valor = 0;
    std::vector<int> columnas;
  };
  std::optional<OptimoPropio> OptimoDeLaFila(int etapa, int fila) const;

 private:
  const Tablero& t_;
  bool unaOptima_;
  std::unordered_map<Casilla, std::string, HashCasilla> respuestas_;
};

// An answer's text read as the key reads it: a whole number (an optional
// sign, "−" too, then digits), "-", or for x* numbers apart by spaces or
// commas. Leading and trailing blanks are ignored.
struct ValorLeido {
  bool guion = false;
  std::vector<int64_t> numeros;  // one for a number field
};
std::optional<ValorLeido> LeerValor(std::string_view texto, bool conjunto);

// The fields of one CSV line, quotes as RFC 4180 has them ("a ""b""" is
// a "b"); nothing for a quote left open. The answers' reader and the class
// roster's read their lines with it.
std::optional<std::vector<std::string>> CamposCsv(std::string_view linea);
// The lines of a CSV text with their numbers from 1: a UTF-8 BOM skipped, a
// CR before the LF dropped, blank lines left out.
std::vector<std::pair<int64_t, std::string_view>> LineasCsv(std::string_view texto);

// The answers as the CSV the export writes (its header and its record
// order, stages from the last), for the stages listed: every field of
// `campos` filled with the student's answer, or left empty; the other fields
// left empty. x* goes into the closing record's "optima"; when x* is asked,
// each decision record's "optima" is 1 or 0 by whether the decision is in
// the student's x*.
std::string RespuestasCsv(const Correccion& correccion, const std::vector<int>& etapas,
                          const std::vector<Campo>& campos);

// Reads an answers CSV into `correccion` (its answers replaced). The header
// names "etapa", "estado", "decision" and any of the value columns, in any
// order; a record is matched to the key's by its stage, state and decision
// ("*" for the closing record). Refused, with an ErrorKavro naming the line
// and the column: a header without those three columns or with an unknown
// or repeated one, a record that matches no key record or is repeated, a
// field with a text where a number (or "-") goes. What it read is returned:
// the stages of its records and the columns its header holds.
struct RespuestasLeidas {
  std::vector<int> etapas;              // in the order first met
  std::vector<std::string> columnas;    // the value columns of the header
  std::vector<std::string> rellenadas;  // those with at least one answer
  std::vector<Campo> camposRellenados;  // the fields with at least one answer
};
RespuestasLeidas LeerRespuestasCsv(std::string_view texto, Correccion& correccion);

}  // namespace kavro
