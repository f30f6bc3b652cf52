/*
 * Marks a student's answers to a solved table and carries them to and from CSV. Correccion keeps
 * the typed texts and the hint rungs by cell; LeerValor turns a text into a number, a set or a
 * dash, and Corregir compares that first with the key from the board and then with what follows
 * from the student's own other answers. Cells count rows from 0 and decisions from 1, and decision
 * 0 is the closing record of a row. LeerRespuestasCsv forgets the stored answers and refills them
 * through Responder, while RespuestasCsv writes the same columns from the stored state.
 */
#include "engine/correccion.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "engine/errores.h"
#include "engine/problema.h"
#include "engine/tabla_etapa.h"

namespace kavro {
namespace {

// The typographic minus takes several bytes in UTF-8, so it is matched and removed as a string,
// not as one char.
constexpr std::string_view kMenos = "\u2212";
// Stands in the decision column of a row's closing record, where a decision record has its number.
constexpr std::string_view kCierre = "*";
constexpr std::string_view kAyuda = "ayuda";
// The value columns of the answers' CSV, in order, and the field each holds
// in a decision's record and in the closing one (Estado: none).
struct ColumnaRespuestas {
  std::string_view nombre;
  TipoColumna decision;
  TipoColumna cierre;
};
// One column can serve both records: "f" holds Total in a decision's record and Optimo in the
// closing one, while "siguiente" stays empty in the closing one.
constexpr std::array<ColumnaRespuestas, 5> kColumnas = {{
    {"siguiente", TipoColumna::Siguiente, TipoColumna::Estado},
    {"f_siguiente", TipoColumna::FSiguiente, TipoColumna::Estado},
    {"contribucion", TipoColumna::Contribucion, TipoColumna::Estado},
    {"f", TipoColumna::Total, TipoColumna::Optimo},
    {"optima", TipoColumna::Estado, TipoColumna::Decisiones},
}};

bool Blanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The result is a view into the caller's text, so it lives no longer than that text does.
std::string_view Recortar(std::string_view s) {
  while (!s.empty() && Blanco(s.front())) s.remove_prefix(1);
  while (!s.empty() && Blanco(s.back())) s.remove_suffix(1);
  return s;
}

// Changes ASCII letters only and ignores the locale; the bytes of accented letters pass through as
// they are.
std::string Minusculas(std::string_view s) {
  std::string r(s);
  for (char& c : r) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return r;
}

// A whole number with an optional sign ("+", "-" or "−").
std::optional<int64_t> LeerEntero(std::string_view s) {
  bool negativo = false;
  if (s.starts_with(kMenos)) {
    negativo = true;
    s.remove_prefix(kMenos.size());
  } else if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negativo = s.front() == '-';
    s.remove_prefix(1);
  }
  // Requiring a digit right after the sign rejects a lone sign and a doubled one such as "+-5".
  if (s.empty() || s.front() < '0' || s.front() > '9') return std::nullopt;
  // The magnitude is read unsigned because that of the lowest int64_t, 9223372036854775808, does
  // not fit in a signed one.
  uint64_t v = 0;
  const auto [fin, error] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Digits followed by anything else, as in "12a", fail here because parsing stops before the end
  // of the text.
  if (error != std::errc() || fin != s.data() + s.size()) return std::nullopt;
  constexpr uint64_t kMaximo = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  // A negative number may go one further than a positive one: -9223372036854775808 is read,
  // +9223372036854775808 is not.
  if (v > kMaximo + (negativo ? 1 : 0)) return std::nullopt;
  // Negating before the cast keeps the arithmetic unsigned, where it wraps; negating the signed
  // value would overflow for the lowest number.
  return negativo ? static_cast<int64_t>(0 - v) : static_cast<int64_t>(v);
}

// A set of decisions, sorted and without repeats.
std::vector<int64_t> Conjunto(std::vector<int64_t> v) {
  // Sorting has to come first, since unique drops only adjacent repeats. The order also matters
  // later: equality, binary_search and includes all compare sets made here.
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

// A dash carries no numbers, so callers test guion before they take numeros.front().
ValorLeido Guion() { return ValorLeido{true, {}}; }
ValorLeido Numero(int64_t v) { return ValorLeido{false, {v}}; }

// Whether an answer matches a value: "-" for "-", the same number, or for
// x* the same set (with `una`, a single member of it too).
bool Coincide(const ValorLeido& respuesta, const ValorLeido& valor, bool conjunto, bool una) {
  if (respuesta.guion || valor.guion) return respuesta.guion == valor.guion;
  if (!conjunto) return respuesta.numeros == valor.numeros;
  if (respuesta.numeros == valor.numeros) return true;
  // With the key {2, 5} and `una` set, the answer {5} passes; {5, 7} does not, because a partial
  // answer must be exactly one decision.
  return una && respuesta.numeros.size() == 1 && valor.numeros.size() > 1 &&
         std::binary_search(valor.numeros.begin(), valor.numeros.end(), respuesta.numeros.front());
}

// The place of an entry among the four of its decision, as GrupoCeldas
// counts them.
int EntradaDelGrupo(TipoColumna c) {
  // Total takes place 3 by leaving the switch. The fields that are not entries of a decision would
  // get 3 too, so Clave asks DeDecision before calling.
  switch (c) {
    case TipoColumna::Siguiente:
      return 0;
    case TipoColumna::FSiguiente:
      return 1;
    case TipoColumna::Contribucion:
      return 2;
    case TipoColumna::Total:
    case TipoColumna::Estado:
    case TipoColumna::Optimo:
    case TipoColumna::Decisiones:
      break;
  }
  return 3;
}

// An RFC 4180 field: quoted when it holds a comma, a quote or a line break.
void EscribirCampo(std::string& s, std::string_view texto) {
  // The semicolon counts as well, since SeparadorCsv may take it for the separator when the text
  // is read back.
  if (texto.find_first_of(",;\"\r\n") == std::string_view::npos) {
    s += texto;
    return;
  }
  s += '"';
  for (char ch : texto) {
    // A quote inside the field is doubled, so a"b becomes "a""b", which CamposCsv turns back into
    // a"b.
    if (ch == '"') s += '"';
    s += ch;
  }
  s += '"';
}

}  // namespace

// Returns nullopt for text that cannot be read, which is different from a dash: a dash is a valid
// answer meaning no value. A set accepts blanks, commas and semicolons between its numbers, so "3,
// 1;3" gives {1, 3}.
std::optional<ValorLeido> LeerValor(std::string_view texto, bool conjunto) {
  texto = Recortar(texto);
  ValorLeido v;
  // Only a sign standing alone is a dash; "-3" goes on to be read as a number.
  if (texto == "-" || texto == kMenos) {
    v.guion = true;
    return v;
  }
  if (!conjunto) {
    const std::optional<int64_t> n = LeerEntero(texto);
    if (!n) return std::nullopt;
    v.numeros.push_back(*n);
    return v;
  }
  size_t i = 0;
  while (i < texto.size()) {
    if (Blanco(texto[i]) || texto[i] == ',' || texto[i] == ';') {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < texto.size() && !Blanco(texto[j]) && texto[j] != ',' && texto[j] != ';') ++j;
    const std::optional<int64_t> n = LeerEntero(texto.substr(i, j - i));
    // One bad member spoils the whole set, so "1 x 3" is unreadable and not {1, 3}.
    if (!n) return std::nullopt;
    v.numeros.push_back(*n);
    i = j;
  }
  // Text made of separators alone, such as ",;", names no decision and is not an empty set.
  if (v.numeros.empty()) return std::nullopt;
  v.numeros = Conjunto(std::move(v.numeros));
  return v;
}

Correccion::Correccion(const Tablero& tablero, bool unaOptima)
    : t_(tablero), unaOptima_(unaOptima) {}

// The stage is checked before the TablaEtapa is built on it. A decision's field needs a column
// from 1 upwards, a closing field needs decision 0, and Estado is never an answerable cell.
bool Correccion::Existe(const Casilla& c) const {
  if (c.etapa < 1 || c.etapa > t_.NumEtapas() || c.campo == TipoColumna::Estado) return false;
  const TablaEtapa tabla(t_, c.etapa);
  if (c.fila < 0 || c.fila >= tabla.NumFilas()) return false;
  if (DeDecision(c.campo)) return c.decision >= 1 && c.decision <= tabla.NumDecisiones();
  return c.decision == 0;
}

// Turns a state into its row within the stage's table, counted from 0, or -1 when the stage has no
// such row. The board numbers rows differently, so the table's first row is subtracted: with a
// first row of 4, board row 6 becomes 2.
int Correccion::FilaDeEstado(int etapa, int64_t estado) const {
  if (etapa < 1 || etapa > t_.NumEtapas()) return -1;
  // The board takes 32-bit states; without this check the cast below could turn a huge number into
  // some other, existing state.
  if (estado < std::numeric_limits<int32_t>::min() || estado > std::numeric_limits<int32_t>::max())
    return -1;
  const int fila = t_.FilaEstado(etapa, static_cast<int32_t>(estado));
  // Reading the state back confirms that the row found really holds the one asked for.
  if (fila < 1 || t_.EstadoFila(etapa, fila) != estado) return -1;
  const TablaEtapa tabla(t_, etapa);
  const int r = fila - TablaEtapa::PrimeraFila(t_, etapa);
  return r >= 0 && r < tabla.NumFilas() ? r : -1;
}

// Looks for the decision by value, column by column. The result 0 means not found, but it is also
// the number of the closing record, so callers must test it before building a Casilla.
int Correccion::ColumnaDeDecision(int etapa, int64_t x) const {
  if (etapa < 1 || etapa > t_.NumEtapas()) return 0;
  const int decisiones = t_.Tamano(etapa).NumDecisiones;
  for (int d = 1; d <= decisiones; ++d) {
    if (t_.DecisionColumna(etapa, d) == x) return d;
  }
  return 0;
}

// The right value of a cell, taken from the solved board. It does not check the cell, so the
// caller has to pass one that exists; Propio asks Existe first.
ValorLeido Correccion::Clave(const Casilla& c) const {
  const TablaEtapa tabla(t_, c.etapa);
  if (DeDecision(c.campo)) {
    const TablaEtapa::GrupoCeldas g = tabla.Leer(c.fila).Grupo(c.decision);
    const int k = EntradaDelGrupo(c.campo);
    return g.Definida(k) ? Numero(g.Valor(k)) : Guion();
  }
  // Without an optimum both closing fields are a dash, the value and the set of decisions alike.
  const std::optional<int64_t> optimo = tabla.Optimo(c.fila);
  if (!optimo) return Guion();
  if (c.campo == TipoColumna::Optimo) return Numero(*optimo);
  ValorLeido v;
  for (uint32_t col : tabla.ColumnasOptimas(c.fila)) {
    v.numeros.push_back(tabla.Decision(static_cast<int>(col)));
  }
  // Columns need not follow the order of their decision values, and Coincide compares sorted sets.
  v.numeros = Conjunto(std::move(v.numeros));
  return v;
}

// Writes the key as text that LeerValor reads back, with tied decisions separated by spaces, as in
// "2 5".
std::string Correccion::Esperado(const Casilla& c) const {
  const ValorLeido v = Clave(c);
  if (v.guion) return std::string(kSinValor);
  std::string s;
  for (int64_t n : v.numeros) {
    if (!s.empty()) s += ' ';
    s += std::to_string(n);
  }
  return s;
}

void Correccion::Responder(const Casilla& c, std::string_view texto) {
  texto = Recortar(texto);
  if (texto.empty()) {
    // Blank text removes the entry, so a cell that was emptied counts as unanswered (Falta) and
    // not as an unreadable answer.
    respuestas_.erase(c);
  } else {
    respuestas_[c] = std::string(texto);
  }
}

// The pointer leads into respuestas_, so it must not be used after a Responder for that cell or an
// Olvidar.
const std::string* Correccion::Respuesta(const Casilla& c) const {
  const auto i = respuestas_.find(c);
  return i == respuestas_.end() ? nullptr : &i->second;
}

// Rungs below kPeldanoDerivacion are not recorded and remove any earlier one; those above
// kPeldanoRevelada are lowered to it, which also keeps them within the stored byte.
void Correccion::FijarAyuda(const Casilla& c, int peldano) {
  if (peldano < kPeldanoDerivacion) {
    ayudas_.erase(c);
  } else {
    ayudas_[c] = static_cast<uint8_t>(std::min(peldano, kPeldanoRevelada));
  }
}

int Correccion::Ayuda(const Casilla& c) const {
  const auto i = ayudas_.find(c);
  return i == ayudas_.end() ? 0 : i->second;
}

void Correccion::Olvidar() {
  respuestas_.clear();
  ayudas_.clear();
}

// What the student is working with in a cell: their answer, even a wrong one, or the key where
// they left it blank. An unreadable answer gives nullopt and does not fall back on the key, so
// nothing is derived from it.
std::optional<ValorLeido> Correccion::Propio(const Casilla& c) const {
  if (const std::string* r = Respuesta(c)) {
    return LeerValor(*r, c.campo == TipoColumna::Decisiones);
  }
  if (!Existe(c)) return std::nullopt;
  return Clave(c);
}

// Follows the student's own next state into the following stage. It gives -1 in the last stage,
// for a dash or unreadable answer, and for a state the next stage does not have.
int Correccion::FilaSiguientePropia(const Casilla& decision) const {
  const int n = decision.etapa;
  if (n >= t_.NumEtapas()) return -1;
  const std::optional<ValorLeido> e =
      Propio({n, decision.fila, decision.decision, TipoColumna::Siguiente});
  if (!e || e->guion) return -1;
  return FilaDeEstado(n + 1, e->numeros.front());
}

// Prefers the student's own f_siguiente. If that is blank, it goes to the row their next state
// leads to and takes the optimum there, theirs or the key's, so a wrong next state carries
// through.
std::optional<ValorLeido> Correccion::FSiguientePropio(const Casilla& decision) const {
  const Casilla registro{decision.etapa, decision.fila, decision.decision, TipoColumna::FSiguiente};
  if (const std::string* r = Respuesta(registro)) return LeerValor(*r, false);
  // The boundary f*(N+1) is given, as the hint gives it.
  if (decision.etapa >= t_.NumEtapas()) return Clave(registro);
  const int fila = FilaSiguientePropia(decision);
  if (fila < 0) return std::nullopt;
  return Propio({decision.etapa + 1, fila, 0, TipoColumna::Optimo});
}

// Adds the student's contribution and following value, so 4 and 7 give 11 even where the key says
// 3 and 7. A dash in either makes the total a dash; an unreadable operand or an overflowing sum
// gives nullopt.
std::optional<ValorLeido> Correccion::TotalCalculado(const Casilla& decision) const {
  const std::optional<ValorLeido> c =
      Propio({decision.etapa, decision.fila, decision.decision, TipoColumna::Contribucion});
  const std::optional<ValorLeido> f = FSiguientePropio(decision);
  if (!c || !f) return std::nullopt;
  if (c->guion || f->guion) return Guion();
  int64_t suma = 0;
  if (__builtin_add_overflow(c->numeros.front(), f->numeros.front(), &suma)) return std::nullopt;
  return Numero(suma);
}

// Finds the best of the student's own totals in a row and every column that reaches it. When
// minimizing, totals of 8, 5 and 5 give the value 5 with columns 2 and 3. Without a solved model
// it minimizes.
std::optional<Correccion::OptimoPropio> Correccion::OptimoDeLaFila(int etapa, int fila) const {
  const bool maximizar =
      t_.ModeloResuelto() != nullptr && t_.ModeloResuelto()->Objetivo() == Sentido::Maximizar;
  const TablaEtapa tabla(t_, etapa);
  const TablaEtapa::LectorFila lector = tabla.Leer(fila);
  // guion starts true so that the first number found wins whatever its value; if all totals are
  // dashes it stays true and the row has no optimum.
  OptimoPropio mejor{true, 0, {}};
  for (int d = 1; d <= tabla.NumDecisiones(); ++d) {
    const Casilla total{etapa, fila, d, TipoColumna::Total};
    std::optional<ValorLeido> propio;
    // A typed total goes before any calculation, even for an infeasible decision, so a number
    // wrongly given there takes part in the comparison.
    if (const std::string* r = Respuesta(total)) {
      propio = LeerValor(*r, false);
    } else if (lector.Grupo(d).Tipo() != CeldaTabla::Tipo::Infactible) {
      propio = TotalCalculado(total);
    } else {
      propio = Guion();  // an infeasible decision the student left alone
    }
    // A single total that cannot be known leaves the whole row undecided, since it might have been
    // the best one.
    if (!propio) return std::nullopt;
    if (propio->guion) continue;
    const int64_t v = propio->numeros.front();
    if (mejor.guion || (maximizar ? v > mejor.valor : v < mejor.valor)) {
      mejor = OptimoPropio{false, v, {d}};
    } else if (v == mejor.valor) {
      mejor.columnas.push_back(d);
    }
  }
  return mejor;
}

// The value a cell would have if the student's other answers were right, or nullopt when there is
// none. The answer in the cell itself is never used: it would match itself and every mistake would
// pass as carried.
std::optional<ValorLeido> Correccion::ValorArrastre(const Casilla& c) const {
  // A decision the key has no e for has no operands of its own.
  if (DeDecision(c.campo) && TablaEtapa(t_, c.etapa).Leer(c.fila).Grupo(c.decision).Tipo() ==
                                 CeldaTabla::Tipo::Infactible) {
    return std::nullopt;
  }
  switch (c.campo) {
    case TipoColumna::FSiguiente: {
      // The last stage has no later answers to carry from, so only the key counts there.
      if (c.etapa >= t_.NumEtapas()) return std::nullopt;
      // FSiguientePropio is not used here because it would return the very answer being marked.
      const int fila = FilaSiguientePropia(c);
      if (fila < 0) return std::nullopt;
      return Propio({c.etapa + 1, fila, 0, TipoColumna::Optimo});
    }
    case TipoColumna::Total:
      return TotalCalculado(c);
    case TipoColumna::Optimo:
    case TipoColumna::Decisiones: {
      // Both closing fields derive from the totals. The decisions are not taken from the student's
      // own optimum, so a slip in one does not excuse the other.
      const std::optional<OptimoPropio> o = OptimoDeLaFila(c.etapa, c.fila);
      if (!o) return std::nullopt;
      if (o->guion) return Guion();
      if (c.campo == TipoColumna::Optimo) return Numero(o->valor);
      ValorLeido v;
      for (int d : o->columnas) v.numeros.push_back(t_.DecisionColumna(c.etapa, d));
      v.numeros = Conjunto(std::move(v.numeros));
      return v;
    }
    case TipoColumna::Estado:
    // These two have no carried value, so Corregir can match them only with the key.
    case TipoColumna::Siguiente:
    case TipoColumna::Contribucion:
      break;
  }
  return std::nullopt;
}

// The key goes before the carried value, so an answer matching both is Correcto. If the key has 3
// + 7 = 10 but the student wrote a contribution of 4, a total of 11 is Arrastre.
Veredicto Correccion::Corregir(const Casilla& c) const {
  const std::string* respuesta = Respuesta(c);
  if (!respuesta) return Veredicto::Falta;
  const bool conjunto = c.campo == TipoColumna::Decisiones;
  const std::optional<ValorLeido> r = LeerValor(*respuesta, conjunto);
  if (!r) return Veredicto::Incorrecto;
  const ValorLeido clave = Clave(c);
  if (Coincide(*r, clave, conjunto, unaOptima_)) return Veredicto::Correcto;
  if (const std::optional<ValorLeido> propio = ValorArrastre(c);
      propio && Coincide(*r, *propio, conjunto, unaOptima_)) {
    return Veredicto::Arrastre;
  }
  // Guion marks a dash where the key has a value, or a value where it has a dash; two different
  // values are Incorrecto.
  return r->guion != clave.guion ? Veredicto::Guion : Veredicto::Incorrecto;
}

// Adds a reason only for unreadable text and for incomplete ties. With the key {1, 3}, the answer
// {1} gives EmpateIncompleto unless the marking already accepts it, as it does when one optimal
// decision is enough.
Motivo Correccion::MotivoDe(const Casilla& c) const {
  const std::string* respuesta = Respuesta(c);
  if (!respuesta) return Motivo::Ninguno;
  const bool conjunto = c.campo == TipoColumna::Decisiones;
  const std::optional<ValorLeido> r = LeerValor(*respuesta, conjunto);
  if (!r) return Motivo::NoEsNumero;
  if (!conjunto || r->guion || Acierto(Corregir(c))) return Motivo::Ninguno;
  const ValorLeido clave = Clave(c);
  if (clave.guion || clave.numeros.size() < 2 || r->numeros.size() >= clave.numeros.size()) {
    return Motivo::Ninguno;
  }
  const bool parte = std::includes(clave.numeros.begin(), clave.numeros.end(), r->numeros.begin(),
                                   r->numeros.end());
  return parte ? Motivo::EmpateIncompleto : Motivo::Ninguno;
}

// Takes the first separator outside quotes, so "a,b";c gives a semicolon. A doubled quote flips
// the state twice and changes nothing; a line with a single column gives a comma.
char SeparadorCsv(std::string_view linea) {
  bool citado = false;
  for (char ch : linea) {
    if (ch == '"') citado = !citado;
    if (!citado && (ch == ',' || ch == ';' || ch == '\t')) return ch;
  }
  return ',';
}

std::optional<std::vector<std::string>> CamposCsv(std::string_view linea, char separador) {
  // Starts with one field, so a line always has one more field than it has separators, and a
  // trailing separator yields an empty last field.
  std::vector<std::string> campos(1);
  bool citado = false;
  for (size_t i = 0; i < linea.size(); ++i) {
    const char ch = linea[i];
    if (citado) {
      // The doubled quote must be tried before the closing one, or the first of the pair would end
      // the field.
      if (ch == '"' && i + 1 < linea.size() && linea[i + 1] == '"') {
        campos.back() += '"';
        ++i;
      } else if (ch == '"') {
        citado = false;
      } else {
        campos.back() += ch;
      }
    } else if (ch == '"') {
      citado = true;
    } else if (ch == separador) {
      campos.emplace_back();
    } else {
      campos.back() += ch;
    }
  }
  // A quote still open at the end of the line makes it unreadable; callers report it with the
  // line's number.
  if (citado) return std::nullopt;
  return campos;
}

// Blank lines are dropped but still counted, so errors name the line as an editor shows it. The
// views point into texto, which has to outlive them.
std::vector<std::pair<int64_t, std::string_view>> LineasCsv(std::string_view texto) {
  if (texto.starts_with("\xEF\xBB\xBF")) texto.remove_prefix(3);
  std::vector<std::pair<int64_t, std::string_view>> lineas;
  int64_t numero = 0;
  while (!texto.empty()) {
    const size_t fin = texto.find('\n');
    std::string_view linea = texto.substr(0, fin);
    // The last line may lack a line break; npos + 1 would wrap to 0, remove nothing and loop
    // forever.
    texto.remove_prefix(fin == std::string_view::npos ? texto.size() : fin + 1);
    ++numero;
    if (linea.ends_with('\r')) linea.remove_suffix(1);
    if (!Recortar(linea).empty()) lineas.emplace_back(numero, linea);
  }
  return lineas;
}

std::string RespuestasCsv(const Correccion& correccion, const std::vector<int>& etapas,
                          const Pedido& pedido) {
  const Tablero& t = correccion.Solucion();
  // The columns written, and which field each holds in either record.
  std::vector<const ColumnaRespuestas*> columnas;
  for (const ColumnaRespuestas& c : kColumnas) {
    if ((c.decision != TipoColumna::Estado && pedido.Pide(c.decision)) ||
        (c.cierre != TipoColumna::Estado && pedido.Pide(c.cierre))) {
      columnas.push_back(&c);
    }
  }
  bool decisiones = false, cierre = false;
  for (TipoColumna c : kCamposDecision) decisiones = decisiones || pedido.Pide(c);
  for (TipoColumna c : kCamposEstado) cierre = cierre || pedido.Pide(c);
  // The hint column goes in the header, so all the cells are searched for a rung before anything
  // is written.
  bool ayuda = false;
  for (int n : etapas) {
    RecorrerEntradas(t, n, pedido,
                     [&](const Casilla& c) { ayuda = ayuda || correccion.Ayuda(c) > 0; });
  }

  std::string s = "etapa,estado,decision";
  for (const ColumnaRespuestas* c : columnas) {
    s += ',';
    s += c->nombre;
  }
  if (ayuda) s += ",ayuda";
  s += "\r\n";
  std::string prefijo, ayudas;
  // Writes one record, with d == 0 for the closing one. It relies on prefijo, which the loop below
  // sets for each row with the stage and state.
  const auto registro = [&](int n, int f, int d) {
    s += prefijo;
    if (d == 0) {
      s += kCierre;
    } else {
      s += std::to_string(t.DecisionColumna(n, d));
    }
    ayudas.clear();
    for (const ColumnaRespuestas* c : columnas) {
      s += ',';
      const TipoColumna campo = d == 0 ? c->cierre : c->decision;
      // The comma is already written, so skipping here leaves an empty field and keeps the later
      // columns in place.
      if (campo == TipoColumna::Estado || !pedido.Pide(campo)) continue;
      const Casilla casilla{n, f, d, campo};
      // Looked up before the answer, so a hint taken on a cell still blank is written too.
      if (const int peldano = correccion.Ayuda(casilla)) {
        if (!ayudas.empty()) ayudas += ' ';
        ayudas += std::string(NombreCampo(campo)) + '=' + std::to_string(peldano);
      }
      const std::string* r = correccion.Respuesta(casilla);
      if (!r) continue;
      const std::optional<ValorLeido> v = LeerValor(*r, campo == TipoColumna::Decisiones);
      // A readable set is rewritten with spaces, so "3,1" goes out as "1 3" and needs no quotes.
      // Other answers, unreadable ones included, keep the student's text.
      if (campo == TipoColumna::Decisiones && v && !v->guion) {
        std::string conjunto;
        for (int64_t x : v->numeros) {
          if (!conjunto.empty()) conjunto += ' ';
          conjunto += std::to_string(x);
        }
        s += conjunto;
      } else {
        EscribirCampo(s, *r);
      }
    }
    if (ayuda) {
      s += ',';
      s += ayudas;
    }
    s += "\r\n";
  };
  for (int n : etapas) {
    if (n < 1 || n > t.NumEtapas()) continue;
    const TablaEtapa tabla(t, n);
    for (int f = 0; f < tabla.NumFilas(); ++f) {
      prefijo = std::to_string(n) + ',' + std::to_string(tabla.Estado(f)) + ',';
      if (decisiones) {
        for (int d = 1; d <= tabla.NumDecisiones(); ++d) registro(n, f, d);
      }
      if (cierre) registro(n, f, 0);
    }
  }
  return s;
}

namespace {

// "f=2 x*=3" of a record: each field's short name and its rung.
std::optional<std::vector<std::pair<TipoColumna, int>>> LeerAyuda(std::string_view texto,
                                                                  bool cierre) {
  std::vector<std::pair<TipoColumna, int>> ayudas;
  size_t i = 0;
  while (i < texto.size()) {
    if (Blanco(texto[i])) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < texto.size() && !Blanco(texto[j])) ++j;
    const std::string_view par = texto.substr(i, j - i);
    i = j;
    // Splits at the last equals sign, so "x*=3" gives the name "x*" and the rung "3".
    const size_t igual = par.rfind('=');
    if (igual == std::string_view::npos) return std::nullopt;
    const std::string_view nombre = par.substr(0, igual);
    const std::string_view peldano = par.substr(igual + 1);
    std::optional<TipoColumna> campo;
    for (TipoColumna c : kCamposDecision) {
      // The record decides which names count: a closing field named in a decision's record stays
      // unmatched and makes the text unreadable.
      if (!cierre && NombreCampo(c) == nombre) campo = c;
    }
    for (TipoColumna c : kCamposEstado) {
      if (cierre && NombreCampo(c) == nombre) campo = c;
    }
    if (!campo || (peldano != "2" && peldano != "3")) return std::nullopt;
    ayudas.emplace_back(*campo, peldano[0] - '0');
  }
  return ayudas;
}

}  // namespace

// Reads the header, then each record, and throws ErrorKavro at the first problem. The result lists
// the value columns, the stages and the fields that received an answer, each once and in order of
// appearance.
RespuestasLeidas LeerRespuestasCsv(std::string_view texto, Correccion& correccion) {
  const std::vector<std::pair<int64_t, std::string_view>> lineas = LineasCsv(texto);
  if (lineas.empty() || lineas.front().first != 1)
    throw ErrorKavro(mensajes::RespuestasSinCabecera());

  const char separador = SeparadorCsv(lineas.front().second);
  const std::optional<std::vector<std::string>> leida = CamposCsv(lineas.front().second, separador);
  if (!leida) throw ErrorKavro(mensajes::RespuestasComillaAbierta(1));
  const std::vector<std::string>& cabecera = *leida;
  int colEtapa = -1, colEstado = -1, colDecision = -1, colAyuda = -1;
  // The value column of each of the header's columns, or nullptr.
  std::vector<const ColumnaRespuestas*> valor(cabecera.size(), nullptr);
  std::vector<std::string> vistas;
  RespuestasLeidas leidas;
  for (size_t i = 0; i < cabecera.size(); ++i) {
    const std::string nombre = Minusculas(Recortar(cabecera[i]));
    const int col = static_cast<int>(i) + 1;
    // Points at the index this name sets, so the repeat check below serves key columns and value
    // columns alike.
    int* clave = nombre == "etapa"      ? &colEtapa
                 : nombre == "estado"   ? &colEstado
                 : nombre == "decision" ? &colDecision
                 : nombre == kAyuda     ? &colAyuda
                                        : nullptr;
    const auto k = std::find_if(kColumnas.begin(), kColumnas.end(),
                                [&](const ColumnaRespuestas& c) { return c.nombre == nombre; });
    if (!clave && k == kColumnas.end()) continue;  // not ours: ignored
    if (std::find(vistas.begin(), vistas.end(), nombre) != vistas.end()) {
      throw ErrorKavro(mensajes::RespuestasColumnaRepetida(col, nombre));
    }
    vistas.push_back(nombre);
    if (clave) {
      *clave = static_cast<int>(i);
    } else {
      valor[i] = &*k;
      leidas.columnas.push_back(nombre);
    }
  }
  if (colEtapa < 0 || colEstado < 0 || colDecision < 0) {
    throw ErrorKavro(mensajes::RespuestasSinColumnasClave());
  }
  if (leidas.columnas.empty() && colAyuda < 0) {
    throw ErrorKavro(mensajes::RespuestasSinColumnasValor());
  }

  // Done only once the header is accepted, so a rejected header leaves the earlier answers in
  // place. Errors in the records come after this point.
  correccion.Olvidar();
  const Tablero& t = correccion.Solucion();
  // The line that gave each record, to name a repeated one.
  std::unordered_map<uint64_t, int64_t> registros;
  for (size_t l = 1; l < lineas.size(); ++l) {
    const int64_t linea = lineas[l].first;
    const std::optional<std::vector<std::string>> partidos = CamposCsv(lineas[l].second, separador);
    if (!partidos) throw ErrorKavro(mensajes::RespuestasComillaAbierta(linea));
    std::vector<std::string> campos = *partidos;
    // A spreadsheet may leave out trailing empty fields, or add some.
    if (campos.size() > cabecera.size()) {
      const bool vacios =
          std::all_of(campos.begin() + static_cast<ptrdiff_t>(cabecera.size()), campos.end(),
                      [](const std::string& c) { return Recortar(c).empty(); });
      if (!vacios) {
        throw ErrorKavro(mensajes::RespuestasCampos(linea, static_cast<int64_t>(campos.size()),
                                                    static_cast<int64_t>(cabecera.size())));
      }
    }
    // Pads short records and cuts the blank surplus, so every index taken from the header is valid
    // in campos.
    campos.resize(cabecera.size());
    const std::string_view etapaTexto = Recortar(campos[static_cast<size_t>(colEtapa)]);
    const std::string_view estadoTexto = Recortar(campos[static_cast<size_t>(colEstado)]);
    const std::string_view decisionTexto = Recortar(campos[static_cast<size_t>(colDecision)]);
    // Makes the error without throwing it, so each check says which column failed; messages count
    // columns from 1.
    const auto sinEntrada = [&](int col) {
      return ErrorKavro(
          mensajes::RespuestasSinEntrada(linea, col + 1, etapaTexto, estadoTexto, decisionTexto));
    };
    const std::optional<int64_t> etapa = LeerEntero(etapaTexto);
    if (!etapa || *etapa < 1 || *etapa > t.NumEtapas()) throw sinEntrada(colEtapa);
    const int n = static_cast<int>(*etapa);
    const std::optional<int64_t> estado = LeerEntero(estadoTexto);
    const int fila = estado ? correccion.FilaDeEstado(n, *estado) : -1;
    if (fila < 0) throw sinEntrada(colEstado);
    int decision = 0;
    if (decisionTexto != kCierre) {
      const std::optional<int64_t> x = LeerEntero(decisionTexto);
      decision = x ? correccion.ColumnaDeDecision(n, *x) : 0;
      if (decision == 0) throw sinEntrada(colDecision);
    }
    // Packs the record into one number, with 21 bits each for the decision and the row and the
    // stage above them: row 1 adds 2097152, decision 1 adds 1. Keys stay distinct while rows and
    // decisions are below 2^21.
    const uint64_t clave = (static_cast<uint64_t>(n) << 42) ^ (static_cast<uint64_t>(fila) << 21) ^
                           static_cast<uint64_t>(decision);
    // emplace keeps the existing entry on a repeat, so i->second is the line that gave the record
    // first.
    if (const auto [i, nueva] = registros.emplace(clave, linea); !nueva) {
      throw ErrorKavro(mensajes::RespuestasRepetida(linea, i->second));
    }
    if (std::find(leidas.etapas.begin(), leidas.etapas.end(), n) == leidas.etapas.end()) {
      leidas.etapas.push_back(n);
    }

    for (size_t i = 0; i < campos.size(); ++i) {
      if (!valor[i]) continue;
      const std::string_view respuesta = Recortar(campos[i]);
      // Blank fields are skipped before rellenados is updated, so a column that is present but
      // empty does not count as filled.
      if (respuesta.empty()) continue;
      const TipoColumna campo = decision == 0 ? valor[i]->cierre : valor[i]->decision;
      if (campo == TipoColumna::Estado) continue;  // a field the record does not have
      correccion.Responder({n, fila, decision, campo}, respuesta);
      if (std::find(leidas.rellenados.begin(), leidas.rellenados.end(), campo) ==
          leidas.rellenados.end()) {
        leidas.rellenados.push_back(campo);
      }
    }
    if (colAyuda >= 0) {
      const std::string_view texto = Recortar(campos[static_cast<size_t>(colAyuda)]);
      // An empty field gives an empty list, not an error, so records without hints pass.
      const auto ayudas = LeerAyuda(texto, decision == 0);
      if (!ayudas) throw ErrorKavro(mensajes::RespuestasAyudaMal(linea, colAyuda + 1, texto));
      for (const auto& [campo, peldano] : *ayudas) {
        correccion.FijarAyuda({n, fila, decision, campo}, peldano);
      }
    }
  }
  return leidas;
}

}  // namespace kavro
