/*
 * Runs a practice session on a solved tableau: it decides which entries are asked, takes and
 * grades answers, gives graded hints and keeps the score. The answers and their grading live in
 * clave_, the hint rung of each entry in peldanos_, and the counts per stage in puntos_. Those
 * counts are a cache, so whatever changes an answer or a rung must call Recontar afterwards. Hints
 * are made by taking the solver's derivation text apart and blanking the result, with the
 * student's own values as operands.
 */
#include "engine/practica.h"

#include <algorithm>

#include "engine/calificacion.h"
#include "engine/derivacion.h"
#include "engine/problema.h"

namespace kavro {
namespace {

constexpr std::string_view kPregunta = "?";
// Between the clauses of a derivation line: "… = 7,  c1 = 3·1 = 3,  e2 = …".
constexpr std::string_view kEntreClausulas = ",  ";

// Plain ASCII only: the bytes of a multi-byte sign such as · do not count as letters, so a digit
// after one stays a normal digit.
bool Letra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '*'; }

// "expr = value" with the value left blank: "expr = ?".
std::string SinResultado(std::string_view clausula) {
  // Searches from the end so that intermediate steps survive: "c1 = 3·1 = 3" becomes "c1 = 3·1 =
  // ?".
  const size_t igual = clausula.rfind(" = ");
  if (igual == std::string_view::npos) return std::string(clausula) + " = ?";
  return std::string(clausula.substr(0, igual)) + " = ?";
}

}  // namespace

// Turns the digits right after a letter or * into subscripts. The flag is left set after a digit,
// so in "e12" both digits change, while in "c1 = 3·1" just the first 1 does.
std::string ConSubindices(std::string_view texto) {
  std::string s;
  s.reserve(texto.size() + 8);
  bool tras = false;  // after a letter, "*" or a subscript digit
  for (char c : texto) {
    if (tras && c >= '0' && c <= '9') {
      // U+2080 + d: E2 82 80+d in UTF-8.
      s += "\xE2\x82";
      s += static_cast<char>(0x80 + (c - '0'));
      continue;
    }
    tras = Letra(c);
    s += c;
  }
  return s;
}

// A stage outside the tableau means all of them, and the option is reset to 0 so that Practicada
// agrees. They are listed from last to first, the order of solving. puntos_ is indexed by stage
// number, leaving slot 0 unused.
Practica::Practica(const Tablero& tablero, const OpcionesPractica& opciones)
    : opciones_(opciones), clave_(tablero, opciones.unaOptima) {
  const int etapas = tablero.NumEtapas();
  if (opciones_.etapa >= 1 && opciones_.etapa <= etapas) {
    etapas_.push_back(opciones_.etapa);
  } else {
    opciones_.etapa = 0;
    for (int n = etapas; n >= 1; --n) etapas_.push_back(n);
  }
  puntos_.assign(static_cast<size_t>(etapas) + 1, {});
  for (int n : etapas_) Recontar(n);
}

bool Practica::Practicada(int etapa) const {
  return opciones_.etapa == 0 ? etapa >= 1 && etapa <= Solucion().NumEtapas()
                              : etapa == opciones_.etapa;
}

bool Practica::Preguntada(const Casilla& c) const {
  return Practicada(c.etapa) && Pregunta(c.campo) && clave_.Existe(c);
}

Veredicto Practica::Confirmar(const Casilla& c, std::string_view texto) {
  // An entry that is not asked, or already revealed, is graded as it stands and the text is
  // ignored.
  if (!Preguntada(c) || Revelada(c)) return clave_.Corregir(c);
  // An answer is a cell's text: at most kMaximoCaracteres characters, so
  // that the answers' file of any problem stays within what its reader takes.
  clave_.Responder(c, HastaCaracteres(texto, kMaximoCaracteres));
  const Veredicto v = clave_.Corregir(c);
  // A wrong answer puts the entry on rung 1 at least; the max keeps a higher rung already reached.
  // An empty answer costs nothing.
  if (!Acierto(v) && v != Veredicto::Falta) {
    uint8_t& p = peldanos_[c];
    p = std::max<uint8_t>(p, 1);
  }
  Recontar(c.etapa);
  // The previous stage reads this stage's optima, so its marks can change too. For stage 1 the
  // test on stage 0 fails and nothing is recounted.
  if (Practicada(c.etapa - 1)) Recontar(c.etapa - 1);
  return v;
}

int Practica::Peldano(const Casilla& c) const {
  const auto i = peldanos_.find(c);
  return i == peldanos_.end() ? 0 : i->second;
}

// Climbs one rung per call and returns the rung reached. Nothing moves once the entry is revealed
// or correct. The last rung writes the expected answer itself, so the entry then counts as
// answered.
int Practica::Pista(const Casilla& c) {
  if (!Preguntada(c)) return 0;
  uint8_t& p = peldanos_[c];
  if (p >= kPeldanoRevelada || Acierto(clave_.Corregir(c))) return p;
  ++p;
  clave_.FijarAyuda(c, p);
  if (p == kPeldanoRevelada) clave_.Responder(c, clave_.Esperado(c));
  Recontar(c.etapa);
  if (Practicada(c.etapa - 1)) Recontar(c.etapa - 1);
  return p;
}

Mensaje Practica::LineaPista(const Casilla& c) const {
  const Tablero& t = Solucion();
  const int n = c.etapa;
  // c.fila counts from 0 within the rows shown: if the first one is row 3 of the tableau, fila 0
  // is row 3.
  const int filaTablero = TablaEtapa::PrimeraFila(t, n) + c.fila;
  const Derivacion optimo = Derivar(t, n, filaTablero, 0);
  const bool maximizar =
      t.ModeloResuelto() != nullptr && t.ModeloResuelto()->Objetivo() == Sentido::Maximizar;
  // An operand as the checker takes it (engine/correccion.h): what the
  // student wrote for an entry asked ("?" while empty), else the key's.
  const auto valor = [&](const Casilla& de) -> std::string {
    if (Preguntada(de)) {
      const std::string* r = clave_.Respuesta(de);
      if (!r) return std::string(kPregunta);
      const std::optional<ValorLeido> v = LeerValor(*r, false);
      if (!v) return std::string(kPregunta);
      return v->guion ? std::string(kSinValor) : formula::Op(v->numeros.front());
    }
    const ValorLeido v = clave_.Clave(de);
    return v.guion ? std::string(kSinValor) : formula::Op(v.numeros.front());
  };

  if (!DeDecision(c.campo)) {
    if (t.NumOptimas(n, filaTablero) < 1) return optimo.Texto;
    // The student's own totals of the row, as their f* and x* are judged.
    std::string totales;
    const TablaEtapa tabla(t, n);
    const TablaEtapa::LectorFila lector = tabla.Leer(c.fila);
    // Gathers the row's totals as the student has them. Infeasible decisions and totals without a
    // value are left out, as they cannot compete. For stage 2, state 1 and totals 7, 5, 9 when
    // minimising, the line is f*₂(1) = min(7, 5, 9) = ?.
    for (int d = 1; d <= t.Tamano(n).NumDecisiones; ++d) {
      const Casilla total{n, c.fila, d, TipoColumna::Total};
      std::string texto;
      if (clave_.Respuesta(total) || Preguntada(total)) {
        texto = valor(total);
      } else if (lector.Grupo(d).Tipo() != CeldaTabla::Tipo::Infactible) {
        const std::optional<ValorLeido> v = clave_.TotalCalculado(total);
        texto = !v         ? std::string(kPregunta)
                : v->guion ? std::string(kSinValor)
                           : formula::Op(v->numeros.front());
      } else {
        continue;
      }
      if (texto == kSinValor) continue;
      if (!totales.empty()) totales += ", ";
      totales += texto;
    }
    std::string linea = ConSubindices("f*" + std::to_string(n)) + '(' +
                        formula::Num(t.EstadoFila(n, filaTablero)) +
                        ") = " + (maximizar ? "max(" : "min(") + totales + ") = ";
    if (c.campo == TipoColumna::Optimo) return mensajes::Otro(linea + std::string(kPregunta));
    linea += valor({n, c.fila, 0, TipoColumna::Optimo});
    return mensajes::Otro(linea + ", " + ConSubindices("x*" + std::to_string(n)) + " = ?");
  }

  const Derivacion d = Derivar(t, n, filaTablero, c.decision);
  const CeldaTabla celda = t.Celda(n, filaTablero, c.decision);
  const std::string texto = d.Texto.Texto();
  // When the expected answer is that there is no value, there is no sum to blank, so the full
  // explanation is shown.
  if (clave_.Esperado(c) == kSinValor) return d.Texto;
  // The derivation's first clause: "lhs = formula = a + b = total".
  const size_t finIzquierda = texto.find(") = ");
  // For "g(1) = a + b = 12" the left side is "g(1)" and the expression "a + b". If ") = " is
  // absent, npos + 1 wraps to 0 below, which gives an empty left side, and the expression starts
  // at the beginning of the text.
  const size_t inicioFormula = finIzquierda == std::string::npos ? 0 : finIzquierda + 4;
  const size_t finFormula = texto.find(" = ", inicioFormula);
  const std::string izquierda = texto.substr(0, finIzquierda + 1);
  const std::string expresion = texto.substr(inicioFormula, finFormula - inicioFormula);
  // The separator has two spaces, so a comma with a single space does not split a clause. The
  // pieces are views into texto, which must outlive them.
  std::vector<std::string_view> clausulas;
  for (std::string_view resto = texto; !resto.empty();) {
    const size_t corte = resto.find(kEntreClausulas);
    clausulas.push_back(resto.substr(0, corte));
    resto.remove_prefix(corte == std::string_view::npos ? resto.size()
                                                        : corte + kEntreClausulas.size());
  }
  const auto clausula = [&](auto empieza) -> std::optional<std::string_view> {
    // Starts at 1 because clause 0 is the total, not a clause of its own for c or e.
    for (size_t i = 1; i < clausulas.size(); ++i) {
      if (empieza(clausulas[i])) return clausulas[i];
    }
    return std::nullopt;
  };

  switch (c.campo) {
    case TipoColumna::Total: {
      const Casilla registro{n, c.fila, c.decision, TipoColumna::FSiguiente};
      std::string siguiente;
      // In the last stage, or without a feasible continuation, the next value comes from the cell.
      // Otherwise the student's own entry is preferred, and failing that the optimum in the row
      // that their own next state leads to.
      if (n == t.NumEtapas() || !celda.Factible()) {
        siguiente = formula::Op(celda.fsiguiente);
      } else if (Preguntada(registro) && clave_.Respuesta(registro)) {
        siguiente = valor(registro);
      } else {
        // The next stage's optimum at the state the student's own e names.
        const int filaSiguiente = clave_.FilaSiguientePropia(registro);
        siguiente = filaSiguiente < 0 ? std::string(kPregunta)
                                      : valor({n + 1, filaSiguiente, 0, TipoColumna::Optimo});
      }
      return mensajes::Otro(ConSubindices(izquierda + " = " + expresion) + " = " +
                            valor({n, c.fila, c.decision, TipoColumna::Contribucion}) + " + " +
                            siguiente + " = ?");
    }
    case TipoColumna::FSiguiente: {
      // Read at the student's own e(n+1), as the checker reads it.
      std::string estado = formula::Num(celda.estado);
      if (const std::optional<ValorLeido> e =
              clave_.Propio({n, c.fila, c.decision, TipoColumna::Siguiente});
          e && !e->guion) {
        estado = formula::Num(e->numeros.front());
      }
      return mensajes::Otro(ConSubindices("f*" + std::to_string(n + 1)) + '(' + estado + ") = ?");
    }
    case TipoColumna::Contribucion: {
      const auto propia = clausula([](std::string_view s) { return s.starts_with('c'); });
      if (propia) return mensajes::Otro(ConSubindices(SinResultado(*propia)));
      // Without a separate clause for c, the first addend of the total's expression stands for it.
      const std::string primero = expresion.substr(0, expresion.find(" + "));
      return mensajes::Otro(ConSubindices(primero) + " = ?");
    }
    case TipoColumna::Siguiente: {
      const auto propia = clausula([](std::string_view s) { return !s.starts_with('c'); });
      if (propia) return mensajes::Otro(ConSubindices(SinResultado(*propia)));
      return mensajes::Otro(ConSubindices("e" + std::to_string(n + 1)) + " = ?");
    }
    case TipoColumna::Estado:
    case TipoColumna::Optimo:
    case TipoColumna::Decisiones:
      break;
  }
  return d.Texto;
}

int Practica::MediosDe(const Casilla& c) const {
  return PuntosEntrada(clave_.Corregir(c), Peldano(c));
}

std::vector<Casilla> Practica::Casillas(int etapa) const {
  std::vector<Casilla> casillas;
  if (!Practicada(etapa)) return casillas;
  casillas.reserve(static_cast<size_t>(ContarEntradas(Solucion(), etapa, opciones_.pedido)));
  RecorrerEntradas(Solucion(), etapa, opciones_.pedido,
                   [&](const Casilla& c) { casillas.push_back(c); });
  return casillas;
}

std::optional<Casilla> Practica::SiguienteVacia(const Casilla& desde) const {
  if (Total().respondidas >= Total().entradas) return std::nullopt;
  const auto vacia = [&](const Casilla& c) { return !clave_.Respuesta(c) && !Revelada(c); };
  // From the entry on, in its stage; then the stages after it in practice
  // order; then from the first again, up to the entry.
  const auto posicion = std::find(etapas_.begin(), etapas_.end(), desde.etapa);
  const size_t inicio =
      posicion == etapas_.end() ? 0 : static_cast<size_t>(posicion - etapas_.begin());
  bool pasada = posicion == etapas_.end();
  // The starting stage is visited twice, first for what follows the entry and at the end for what
  // precedes it. With stages 3, 2, 1 and an entry in stage 2 the order is 2, 1, 3, 2.
  for (size_t k = 0; k <= etapas_.size(); ++k) {
    const int n = etapas_[(inicio + k) % etapas_.size()];
    const bool propia = k == 0 || k == etapas_.size();
    // Full stages are skipped, but not the starting one, whose visit has to end by setting pasada.
    if (Puntuacion(n).respondidas >= Puntuacion(n).entradas && !propia) continue;
    std::optional<Casilla> hallada;
    RecorrerEntradas(Solucion(), n, opciones_.pedido, [&](const Casilla& c) {
      if (hallada) return;
      if (propia && !pasada) {
        if (c == desde) pasada = true;
        return;
      }
      if (vacia(c)) hallada = c;
    });
    if (hallada) return hallada;
    // Set even if the entry was never met, so that the last visit searches the stage instead of
    // waiting for it again.
    if (k == 0) pasada = true;
  }
  return std::nullopt;
}

void Practica::Recontar(int etapa) {
  if (etapa < 1 || static_cast<size_t>(etapa) >= puntos_.size()) return;
  Puntos p;
  RecorrerEntradas(Solucion(), etapa, opciones_.pedido, [&](const Casilla& c) {
    ++p.entradas;
    if (clave_.Respuesta(c)) ++p.respondidas;
    p.medios += MediosDe(c);
  });
  puntos_[static_cast<size_t>(etapa)] = p;
}

Practica::Puntos Practica::Puntuacion(int etapa) const {
  if (etapa < 1 || static_cast<size_t>(etapa) >= puntos_.size()) return {};
  return puntos_[static_cast<size_t>(etapa)];
}

// Stages that are not practised keep their zero counts and add nothing.
Practica::Puntos Practica::Total() const {
  Puntos total;
  for (const Puntos& p : puntos_) {
    total.medios += p.medios;
    total.entradas += p.entradas;
    total.respondidas += p.respondidas;
  }
  return total;
}

// Answers are read into a separate Correccion and then copied for the asked entries alone, so
// those of other stages or fields are dropped. The recount waits until all stages are loaded,
// because the marks of one can depend on the answers of the next.
void Practica::LeerCsv(std::string_view texto) {
  Correccion leida(Solucion(), opciones_.unaOptima);
  LeerRespuestasCsv(texto, leida);  // throws before anything changes
  clave_.Olvidar();
  peldanos_.clear();
  for (int n : etapas_) {
    RecorrerEntradas(Solucion(), n, opciones_.pedido, [&](const Casilla& c) {
      if (const std::string* r = leida.Respuesta(c)) clave_.Responder(c, *r);
      if (const int peldano = leida.Ayuda(c)) {
        clave_.FijarAyuda(c, peldano);
        peldanos_[c] = static_cast<uint8_t>(peldano);
      }
    });
  }
  for (int n : etapas_) Recontar(n);
}

}  // namespace kavro
