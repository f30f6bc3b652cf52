#include "engine/practica.h"

#include <algorithm>

#include "engine/derivacion.h"
#include "engine/problema.h"

namespace kavro {
namespace {

constexpr std::string_view kPregunta = "?";
// Between the clauses of a derivation line: "… = 7,  c1 = 3·1 = 3,  e2 = …".
constexpr std::string_view kEntreClausulas = ",  ";

bool Letra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '*'; }

// A number the student wrote, in a formula: "?" when none.
std::string Operando(const std::string* respuesta) {
  if (respuesta) {
    if (const std::optional<ValorLeido> v = LeerValor(*respuesta, false); v && !v->guion) {
      return formula::Op(v->numeros.front());
    }
  }
  return std::string(kPregunta);
}

// "expr = value" with the value left blank: "expr = ?".
std::string SinResultado(std::string_view clausula) {
  const size_t igual = clausula.rfind(" = ");
  if (igual == std::string_view::npos) return std::string(clausula) + " = ?";
  return std::string(clausula.substr(0, igual)) + " = ?";
}

}  // namespace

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

Practica::Practica(const Tablero& tablero, const OpcionesPractica& opciones)
    : opciones_(opciones), clave_(tablero, opciones.unaOptima) {
  const bool completa = opciones_.disposicion == Disposicion::Completa;
  if (completa && opciones_.siguiente) campos_.push_back(Campo::Siguiente);
  if (completa && opciones_.optimo) campos_.push_back(Campo::FSiguiente);
  if (completa && opciones_.contribucion) campos_.push_back(Campo::Contribucion);
  if (opciones_.total) campos_.push_back(Campo::Total);
  if (opciones_.optimo) campos_.push_back(Campo::Optimo);
  if (opciones_.decisiones) campos_.push_back(Campo::Decisiones);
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

bool Practica::Pregunta(Campo campo) const {
  return std::find(campos_.begin(), campos_.end(), campo) != campos_.end();
}

bool Practica::Practicada(int etapa) const {
  return opciones_.etapa == 0 ? etapa >= 1 && etapa <= Solucion().NumEtapas()
                              : etapa == opciones_.etapa;
}

bool Practica::Preguntada(const Casilla& c) const {
  return Practicada(c.etapa) && Pregunta(c.campo) && clave_.Existe(c);
}

Veredicto Practica::Confirmar(const Casilla& c, std::string_view texto) {
  if (!Preguntada(c) || Revelada(c)) return clave_.Corregir(c);
  clave_.Responder(c, texto);
  const Veredicto v = clave_.Corregir(c);
  if (!Acierto(v) && v != Veredicto::Falta) {
    uint8_t& p = peldanos_[c];
    p = std::max<uint8_t>(p, 1);
  }
  Recontar(c.etapa);
  if (Practicada(c.etapa - 1)) Recontar(c.etapa - 1);
  return v;
}

int Practica::Peldano(const Casilla& c) const {
  const auto i = peldanos_.find(c);
  return i == peldanos_.end() ? 0 : i->second;
}

int Practica::Pista(const Casilla& c) {
  if (!Preguntada(c)) return 0;
  uint8_t& p = peldanos_[c];
  if (p >= 3 || Acierto(clave_.Corregir(c))) return p;
  ++p;
  if (p == 3) clave_.Responder(c, clave_.Esperado(c));
  Recontar(c.etapa);
  if (Practicada(c.etapa - 1)) Recontar(c.etapa - 1);
  return p;
}

Mensaje Practica::LineaPista(const Casilla& c) const {
  const Tablero& t = Solucion();
  const int n = c.etapa;
  const int filaTablero = TablaEtapa::PrimeraFila(t, n) + c.fila;
  const Derivacion optimo = Derivar(t, n, filaTablero, 0);
  const bool maximizar =
      t.ModeloResuelto() != nullptr && t.ModeloResuelto()->Objetivo() == Sentido::Maximizar;
  // What the student gave for a field, the key's value when it is not asked,
  // or "?".
  const auto valor = [&](const Casilla& de) -> std::string {
    if (Preguntada(de)) return Operando(clave_.Respuesta(de));
    const std::string esperado = clave_.Esperado(de);
    const std::optional<ValorLeido> v = LeerValor(esperado, false);
    return v && !v->guion ? formula::Op(v->numeros.front()) : esperado;
  };

  if (!DeDecision(c.campo)) {
    if (t.NumOptimas(n, filaTablero) < 1) return optimo.Texto;
    std::string totales;
    const Tablero::LectorFila lector = t.LeerFila(n, filaTablero);
    for (int d = 1; d <= t.Tamano(n).NumDecisiones; ++d) {
      if (!lector[d].Factible()) continue;
      if (!totales.empty()) totales += ", ";
      totales += valor({n, c.fila, d, Campo::Total});
    }
    std::string linea = ConSubindices("f*" + std::to_string(n)) + '(' +
                        formula::Num(t.EstadoFila(n, filaTablero)) +
                        ") = " + (maximizar ? "max(" : "min(") + totales + ") = ";
    if (c.campo == Campo::Optimo) return mensajes::Otro(linea + std::string(kPregunta));
    linea += valor({n, c.fila, 0, Campo::Optimo});
    return mensajes::Otro(linea + ", " + ConSubindices("x*" + std::to_string(n)) + " = ?");
  }

  const Derivacion d = Derivar(t, n, filaTablero, c.decision);
  const CeldaTabla celda = t.Celda(n, filaTablero, c.decision);
  const std::string texto = d.Texto.Texto();
  const bool definida = clave_.Esperado(c) != kSinValor;
  if (!definida || c.campo == Campo::MarcaOptima) {
    if (c.campo == Campo::MarcaOptima) return LineaPista({n, c.fila, 0, Campo::Decisiones});
    return d.Texto;
  }
  // The derivation's first clause: "lhs = formula = a + b = total".
  const size_t finIzquierda = texto.find(") = ");
  const size_t inicioFormula = finIzquierda == std::string::npos ? 0 : finIzquierda + 4;
  const size_t finFormula = texto.find(" = ", inicioFormula);
  const std::string izquierda = texto.substr(0, finIzquierda + 1);
  const std::string expresion = texto.substr(inicioFormula, finFormula - inicioFormula);
  std::vector<std::string_view> clausulas;
  for (std::string_view resto = texto; !resto.empty();) {
    const size_t corte = resto.find(kEntreClausulas);
    clausulas.push_back(resto.substr(0, corte));
    resto.remove_prefix(corte == std::string_view::npos ? resto.size()
                                                        : corte + kEntreClausulas.size());
  }
  const auto clausula = [&](auto empieza) -> std::optional<std::string_view> {
    for (size_t i = 1; i < clausulas.size(); ++i) {
      if (empieza(clausulas[i])) return clausulas[i];
    }
    return std::nullopt;
  };

  switch (c.campo) {
    case Campo::Total: {
      std::string siguiente;
      if (n == t.NumEtapas() || !celda.Factible()) {
        siguiente = formula::Op(celda.fsiguiente);
      } else if (Preguntada({n, c.fila, c.decision, Campo::FSiguiente}) &&
                 clave_.Respuesta({n, c.fila, c.decision, Campo::FSiguiente})) {
        siguiente = valor({n, c.fila, c.decision, Campo::FSiguiente});
      } else {
        const int filaSiguiente = clave_.FilaDeEstado(n + 1, celda.estado);
        siguiente = filaSiguiente < 0 ? formula::Op(celda.fsiguiente)
                                      : valor({n + 1, filaSiguiente, 0, Campo::Optimo});
      }
      return mensajes::Otro(ConSubindices(izquierda + " = " + expresion) + " = " +
                            valor({n, c.fila, c.decision, Campo::Contribucion}) + " + " +
                            siguiente + " = ?");
    }
    case Campo::FSiguiente:
      return mensajes::Otro(ConSubindices("f*" + std::to_string(n + 1)) + '(' +
                            formula::Num(celda.estado) + ") = ?");
    case Campo::Contribucion: {
      const auto propia = clausula([](std::string_view s) { return s.starts_with('c'); });
      if (propia) return mensajes::Otro(ConSubindices(SinResultado(*propia)));
      const std::string primero = expresion.substr(0, expresion.find(" + "));
      return mensajes::Otro(ConSubindices(primero) + " = ?");
    }
    case Campo::Siguiente: {
      const auto propia = clausula([](std::string_view s) { return !s.starts_with('c'); });
      if (propia) return mensajes::Otro(ConSubindices(SinResultado(*propia)));
      return mensajes::Otro(ConSubindices("e" + std::to_string(n + 1)) + " = ?");
    }
    case Campo::MarcaOptima:
    case Campo::Optimo:
    case Campo::Decisiones:
      break;
  }
  return d.Texto;
}

int Practica::MediosDe(const Casilla& c) const {
  const int p = Peldano(c);
  if (p >= 3 || !Acierto(clave_.Corregir(c))) return 0;
  return p >= 2 ? 1 : 2;
}

std::vector<Casilla> Practica::Casillas(int etapa) const {
  std::vector<Casilla> casillas;
  if (!Practicada(etapa)) return casillas;
  const TablaEtapa tabla(Solucion(), etapa);
  for (int f = 0; f < tabla.NumFilas(); ++f) {
    for (int d = 1; d <= tabla.NumDecisiones(); ++d) {
      for (Campo campo : campos_) {
        if (DeDecision(campo)) casillas.push_back({etapa, f, d, campo});
      }
    }
    for (Campo campo : campos_) {
      if (!DeDecision(campo)) casillas.push_back({etapa, f, 0, campo});
    }
  }
  return casillas;
}

void Practica::Recontar(int etapa) {
  if (etapa < 1 || static_cast<size_t>(etapa) >= puntos_.size()) return;
  Puntos p;
  for (const Casilla& c : Casillas(etapa)) {
    ++p.entradas;
    p.medios += MediosDe(c);
  }
  puntos_[static_cast<size_t>(etapa)] = p;
}

Practica::Puntos Practica::Puntuacion(int etapa) const {
  if (etapa < 1 || static_cast<size_t>(etapa) >= puntos_.size()) return {};
  return puntos_[static_cast<size_t>(etapa)];
}

Practica::Puntos Practica::Total() const {
  Puntos total;
  for (const Puntos& p : puntos_) {
    total.medios += p.medios;
    total.entradas += p.entradas;
  }
  return total;
}

void Practica::LeerCsv(std::string_view texto) {
  Correccion leida(Solucion(), opciones_.unaOptima);
  LeerRespuestasCsv(texto, leida);  // throws before anything changes
  clave_.Olvidar();
  peldanos_.clear();
  for (int n : etapas_) {
    for (const Casilla& c : Casillas(n)) {
      if (const std::string* r = leida.Respuesta(c)) clave_.Responder(c, *r);
    }
  }
  for (int n : etapas_) Recontar(n);
}

}  // namespace kavro
