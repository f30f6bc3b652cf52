// Checking a student's stage tables against a solve, entry by entry.
//
// An entry (engine/entradas.h) is one value cell of a stage table: per
// decision e(n+1), f*(n+1), c(n) and f(n); per state f*(n) and x*(n). The
// answers' CSV holds them as records (etapa, estado, decision, then the
// fields): a decision's record and the state's closing record, decision
// "*". The key is the solve: an entry the table shows as "-" expects "-".
//
// Verdicts:
//   Correcto    the key's value ("-" for "-"; x* the whole set, in any
//               order, or with `unaOptima` any one optimal decision too);
//   Arrastre    wrong, but right given the student's own earlier entries
//               along the recurrence (follow-through), the same operands a
//               hint of the entry shows:
//                 f*(n+1)  the student's f*(n+1) of the state their own
//                          e(n+1) names;
//                 f(n)     their own c(n) plus their own f*(n+1) (the one in
//                          the record, else the one above);
//                 f*(n), x*(n)  what their own totals of the row give (a
//                          total written, else their own c + f*(n+1); a
//                          row whose totals are all "-" gives "-").
//               Where the student wrote nothing, the key's value stands in.
//               Sums on the student's numbers are checked: one that
//               overflows gives no follow-through;
//   Guion       a "-" where a value goes, or a value where "-" goes;
//   Incorrecto  any other answer, a text that is not a number included
//               (its Motivo says so);
//   Falta       nothing answered.
// Only entries of the key exist: an entry outside it has no verdict.
//
// Besides the answers, an entry may carry how far the hint ladder went on
// it (engine/practica.h): 2 its derivation was shown, 3 its value revealed.
// The answers' CSV keeps it, and grading counts it as a practice does.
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

#include "engine/entradas.h"
#include "engine/tablero.h"

namespace kavro {

enum class Veredicto : uint8_t { Falta, Correcto, Arrastre, Guion, Incorrecto };
// Correcto and Arrastre earn the entry.
inline constexpr bool Acierto(Veredicto v) {
  return v == Veredicto::Correcto || v == Veredicto::Arrastre;
}

// Why an answer is wrong, beyond its verdict.
enum class Motivo : uint8_t {
  Ninguno,
  NoEsNumero,        // a text that is neither a number nor "-"
  EmpateIncompleto,  // x*: some of the tied optimal decisions, not all
};

// An answer's text read as the key reads it: a whole number (an optional
// sign, "−" too, then digits), "-", or for x* numbers apart by spaces or
// commas. Leading and trailing blanks are ignored.
struct ValorLeido {
  bool guion = false;
  std::vector<int64_t> numeros;  // one for a number field; x* sorted, no repeats
  bool operator==(const ValorLeido&) const = default;
};
std::optional<ValorLeido> LeerValor(std::string_view texto, bool conjunto);

// How far the hint ladder went on an entry: 2 its derivation shown, 3 its
// value revealed (rung 1, marked wrong, is not kept).
inline constexpr int kPeldanoDerivacion = 2;
inline constexpr int kPeldanoRevelada = 3;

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

  // The key's entry: a number, "-", or x* as "1 2".
  std::string Esperado(const Casilla& c) const;
  ValorLeido Clave(const Casilla& c) const;

  // The student's answer, trimmed; an empty one is forgotten.
  void Responder(const Casilla& c, std::string_view texto);
  // The answer, or nullptr when none.
  const std::string* Respuesta(const Casilla& c) const;
  // The rung of the hint ladder kept for an entry (0, 2 or 3).
  void FijarAyuda(const Casilla& c, int peldano);
  int Ayuda(const Casilla& c) const;
  // Forgets every answer and rung.
  void Olvidar();
  size_t NumRespuestas() const { return respuestas_.size(); }

  // The verdict of the answer given (Falta for none), and why when wrong.
  Veredicto Corregir(const Casilla& c) const;
  Motivo MotivoDe(const Casilla& c) const;

  // The student's own value of an entry: their answer when it reads ("-"
  // or numbers), the key's when they wrote nothing; nothing for an answer
  // that is no number.
  std::optional<ValorLeido> Propio(const Casilla& c) const;
  // The row of stage n + 1 the student's own e(n+1) of a decision names;
  // -1 when it names no state there (or at the last stage).
  int FilaSiguientePropia(const Casilla& decision) const;
  // The student's own f*(n+1) of a decision: the record's answer when it
  // reads, else the student's own f*(n+1) of the state their own e(n+1)
  // names (at the last stage the boundary, which is given).
  std::optional<ValorLeido> FSiguientePropio(const Casilla& decision) const;
  // The total the student's own c(n) and f*(n+1) give ("-" when either is
  // "-"); nothing when one is unknown or the sum overflows.
  std::optional<ValorLeido> TotalCalculado(const Casilla& decision) const;
  // The best of the student's own totals of a row and the decisions
  // (tableau columns) reaching it: a total written, else the one
  // TotalCalculado gives for a decision the key has. `guion` when every
  // total is "-"; nothing when a total is unknown.
  struct OptimoPropio {
    bool guion = false;
    int64_t valor = 0;
    std::vector<int> columnas;
  };
  std::optional<OptimoPropio> OptimoDeLaFila(int etapa, int fila) const;

 private:
  // The follow-through value of an entry, when its field has one.
  std::optional<ValorLeido> ValorArrastre(const Casilla& c) const;

  const Tablero& t_;
  bool unaOptima_;
  std::unordered_map<Casilla, std::string, HashCasilla> respuestas_;
  std::unordered_map<Casilla, uint8_t, HashCasilla> ayudas_;
};

// ---- The answers' CSV ---------------------------------------------------------------

// The separator of a CSV text, from its first line: the first of ",", ";"
// (what a Spanish spreadsheet saves) or a tab found outside quotes; "," when
// none.
char SeparadorCsv(std::string_view primeraLinea);
// The fields of one CSV line, quotes as RFC 4180 has them ("a ""b""" is
// a "b"); nothing for a quote left open. The answers' reader and the class
// roster's read their lines with it.
std::optional<std::vector<std::string>> CamposCsv(std::string_view linea, char separador = ',');
// The lines of a CSV text with their numbers from 1: a UTF-8 BOM skipped, a
// CR before the LF dropped, blank lines left out.
std::vector<std::pair<int64_t, std::string_view>> LineasCsv(std::string_view texto);

// The answers as a CSV, for the stages listed (from the last) and the
// fields `pedido` asks: the header "etapa,estado,decision" and one column
// per field asked, in the order siguiente, f_siguiente, contribucion, f,
// optima; a decision's record when a decision's field is asked, a state's
// closing record ("*": f is f*, optima is x*) when f* or x* is; each asked
// cell the student's answer (x* as its set, "1 2"), or empty. When some
// entry carries a rung of the hint ladder, a last column "ayuda" lists the
// record's, "f=2 x*=3" (a field's short name, its rung). The form to return
// is this with no answers.
std::string RespuestasCsv(const Correccion& correccion, const std::vector<int>& etapas,
                          const Pedido& pedido);

// Reads an answers CSV into `correccion` (its answers replaced), as a
// teacher expects a spreadsheet's file to be read: "," or ";" or tab as the
// separator, a UTF-8 byte-order mark skipped, names of the header in any
// case and order, a record short of trailing fields read as empty. The
// header names "etapa", "estado", "decision" and at least one value column
// (siguiente, f_siguiente, contribucion, f, optima) or "ayuda"; other
// columns are ignored, and so is a field a record does not have ("optima"
// in a decision's record). A cell that is not a number or "-" is read as
// the answer it is (its entry is wrong, not the file). Refused, with an
// ErrorKavro naming the line and the column: no header, a header without
// the three key columns or without any value column, or with a known
// column twice; a record with more non-empty fields than the header, a
// quote left open, a record that matches no key record or repeats one, an
// "ayuda" that does not read. What it read is returned.
struct RespuestasLeidas {
  std::vector<int> etapas;              // in the order first met
  std::vector<std::string> columnas;    // the value columns of the header
  std::vector<TipoColumna> rellenados;  // the fields with at least one answer
};
RespuestasLeidas LeerRespuestasCsv(std::string_view texto, Correccion& correccion);

}  // namespace kavro
