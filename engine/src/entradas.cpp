/*
 * Decides which fields of the stage tables a request covers, and counts or lists the cells they
 * give. A Pedido keeps one bit per field, and its changes here go through Fijar, which lets in
 * just what the layout admits. LeerPedido builds one from a typed list of names; ContarEntradas,
 * EntradasPedidas and EntradasDeDecision then apply a request to a Tablero.
 */
#include "engine/entradas.h"

namespace kavro {
namespace {

// The enumerator's value is the bit position, so the result fits in a byte only while that value
// stays below 8.
constexpr uint8_t Bit(TipoColumna c) {
  return static_cast<uint8_t>(1u << static_cast<unsigned>(c));
}

// Campos and Nombres list the fields in this order. Estado is left out because Admite refuses it
// whatever the layout.
constexpr TipoColumna kTodos[] = {TipoColumna::Siguiente,    TipoColumna::FSiguiente,
                                  TipoColumna::Contribucion, TipoColumna::Total,
                                  TipoColumna::Optimo,       TipoColumna::Decisiones};

bool Separador(char c) { return c == ' ' || c == ',' || c == '\t'; }

}  // namespace

std::string_view ColumnaCsv(TipoColumna campo) {
  switch (campo) {
    case TipoColumna::Siguiente:
      return "siguiente";
    case TipoColumna::FSiguiente:
      return "f_siguiente";
    case TipoColumna::Contribucion:
      return "contribucion";
    // These two fields share one CSV name, so the name alone cannot tell a decision's total from a
    // row's optimum.
    case TipoColumna::Total:
    case TipoColumna::Optimo:
      return "f";
    case TipoColumna::Decisiones:
      return "optima";
    case TipoColumna::Estado:
      break;
  }
  return "estado";
}

std::string_view NombreCampo(TipoColumna campo) {
  switch (campo) {
    case TipoColumna::Siguiente:
      return "e";
    case TipoColumna::FSiguiente:
      return "fn+1";
    case TipoColumna::Contribucion:
      return "c";
    case TipoColumna::Total:
      return "f";
    case TipoColumna::Optimo:
      return "f*";
    case TipoColumna::Decisiones:
      return "x*";
    case TipoColumna::Estado:
      break;
  }
  return "e(n)";
}

std::string_view NombreDisposicion(Disposicion disposicion) {
  return disposicion == Disposicion::Compacta ? "compact" : "full";
}

Pedido::Pedido(Disposicion disposicion) : disposicion_(disposicion) {
  for (TipoColumna c : kTodos) Fijar(c, true);
}

bool Pedido::Admite(TipoColumna campo) const {
  if (campo == TipoColumna::Estado) return false;
  return disposicion_ == Disposicion::Completa || !DeDecision(campo) || campo == TipoColumna::Total;
}

bool Pedido::Pide(TipoColumna campo) const { return (bits_ & Bit(campo)) != 0; }

// Asking for a field the layout refuses clears its bit, so no call can add a field that Admite
// rejects.
void Pedido::Fijar(TipoColumna campo, bool pedido) {
  if (pedido && Admite(campo)) {
    bits_ = static_cast<uint8_t>(bits_ | Bit(campo));
  } else {
    bits_ = static_cast<uint8_t>(bits_ & ~Bit(campo));
  }
}

std::vector<TipoColumna> Pedido::Campos() const {
  std::vector<TipoColumna> campos;
  for (TipoColumna c : kTodos) {
    if (Pide(c)) campos.push_back(c);
  }
  return campos;
}

std::string Pedido::Nombres() const {
  std::string s;
  for (TipoColumna c : Campos()) {
    if (!s.empty()) s += ' ';
    s += NombreCampo(c);
  }
  return s;
}

// The text "f, x*" gives Total and Decisiones; a repeated name sets the same bit again. An unknown
// or refused name is copied to error, while a list without names empties it, so the caller can
// tell the two failures apart.
std::optional<Pedido> LeerPedido(Disposicion disposicion, std::string_view texto,
                                 std::string* error) {
  Pedido pedido(disposicion);
  for (TipoColumna c : kTodos) pedido.Fijar(c, false);
  size_t i = 0;
  while (i < texto.size()) {
    if (Separador(texto[i])) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < texto.size() && !Separador(texto[j])) ++j;
    const std::string_view nombre = texto.substr(i, j - i);
    i = j;
    std::optional<TipoColumna> campo;
    for (TipoColumna c : kTodos) {
      if (nombre == NombreCampo(c) ||
          (DeDecision(c) && c != TipoColumna::Total && nombre == ColumnaCsv(c))) {
        campo = c;
      }
    }
    if (!campo || !pedido.Admite(*campo)) {
      if (error) *error = std::string(nombre);
      return std::nullopt;
    }
    pedido.Fijar(*campo, true);
  }
  if (pedido.Vacio()) {
    if (error) error->clear();
    return std::nullopt;
  }
  return pedido;
}

// With 5 rows, 4 decisions, one field per decision and two per state, the count is 5 * (1 * 4 + 2)
// = 30. A stage outside the board counts as 0.
int64_t ContarEntradas(const Tablero& tablero, int etapa, const Pedido& pedido) {
  if (etapa < 1 || etapa > tablero.NumEtapas()) return 0;
  const TablaEtapa tabla(tablero, etapa);
  int64_t porDecision = 0, porEstado = 0;
  for (TipoColumna c : kCamposDecision) porDecision += pedido.Pide(c) ? 1 : 0;
  for (TipoColumna c : kCamposEstado) porEstado += pedido.Pide(c) ? 1 : 0;
  return int64_t{tabla.NumFilas()} * (porDecision * tabla.NumDecisiones() + porEstado);
}

int64_t ContarEntradas(const Tablero& tablero, const Pedido& pedido) {
  int64_t total = 0;
  for (int n = 1; n <= tablero.NumEtapas(); ++n) total += ContarEntradas(tablero, n, pedido);
  return total;
}

std::vector<Casilla> EntradasPedidas(const Tablero& tablero, const Pedido& pedido) {
  std::vector<Casilla> casillas;
  casillas.reserve(static_cast<size_t>(ContarEntradas(tablero, pedido)));
  // Stages go from the last to the first, so the last stage's cells come at the front of the list.
  for (int n = tablero.NumEtapas(); n >= 1; --n) {
    RecorrerEntradas(tablero, n, pedido, [&](const Casilla& c) { casillas.push_back(c); });
  }
  return casillas;
}

int64_t EntradasDeDecision(const Tablero& tablero) {
  // Total is the one per-decision field the compact layout admits, so with both row fields off the
  // count is one per row and decision.
  Pedido soloTotales(Disposicion::Compacta);
  soloTotales.Fijar(TipoColumna::Optimo, false);
  soloTotales.Fijar(TipoColumna::Decisiones, false);
  return ContarEntradas(tablero, soloTotales);
}

}  // namespace kavro
