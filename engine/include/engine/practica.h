// A practice: the student fills in stage tables of a solve and has each entry
// checked as it is committed (engine/correccion.h gives the verdicts).
//
// What is practised: one stage, or every stage from the last; the entries
// a sheet of the same layout and fields asks (engine/entradas.h: in the
// compact layout f, f*, x*; in the full one also e, fn+1 and c). The stages
// after a single stage practised are given, filled in; the stages before it
// stay hidden (their f*(n+1) would give its answers away). A field not asked
// shows its value.
//
// The hint ladder of an entry, one rung at a time (Pista): 1, the entry is
// marked wrong (a wrong commit climbs to it by itself); 2, the line of its
// derivation with the student's operands and the result left blank,
// "f₂(3, x₂ = 1) = c₂ + f*₃(e₃) = 5 + ? = ?", the same operands the checker
// takes for follow-through; 3, the value is revealed. Rungs 2 and 3 are kept
// with the answers (Correccion::Ayuda), so a practice saved and read back
// keeps its score.
// Score of an entry (PuntosEntrada, engine/calificacion.h, as grading counts
// it): 1 when right (follow-through included), ½ when right after its
// derivation was shown, 0 when revealed, wrong or empty; per stage and in
// total, over the entries asked.
//
// Cost: a commit re-scores the stage of the entry and the stage before it
// (whose follow-through reads this one's f*): linear in their entries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/correccion.h"
#include "engine/entradas.h"
#include "engine/errores.h"
#include "engine/tabla_etapa.h"

namespace kavro {

struct OpcionesPractica {
  int etapa = 0;           // the one stage practised; 0: every stage, from the last
  Pedido pedido;           // the layout and the fields asked
  bool unaOptima = false;  // x*: any one optimal decision is right too
};

class Practica {
 public:
  // `tablero` is solved and must outlive this.
  Practica(const Tablero& tablero, const OpcionesPractica& opciones);

  const OpcionesPractica& Opciones() const { return opciones_; }
  const Correccion& Clave() const { return clave_; }
  const Tablero& Solucion() const { return clave_.Solucion(); }

  // The fields asked, in column order.
  std::vector<TipoColumna> Campos() const { return opciones_.pedido.Campos(); }
  bool Pregunta(TipoColumna campo) const { return opciones_.pedido.Pide(campo); }
  // The stages practised, from the last.
  const std::vector<int>& Etapas() const { return etapas_; }
  bool Practicada(int etapa) const;
  // A stage after the single one practised: shown filled in.
  bool Dada(int etapa) const { return opciones_.etapa > 0 && etapa > opciones_.etapa; }
  // Whether the entry is one the student fills in.
  bool Preguntada(const Casilla& c) const;

  // The student commits an answer (empty: takes it back; cut after
  // kMaximoCaracteres characters): its verdict. A wrong one marks the entry
  // (rung 1). A revealed entry keeps its value.
  Veredicto Confirmar(const Casilla& c, std::string_view texto);
  Veredicto VeredictoDe(const Casilla& c) const { return clave_.Corregir(c); }
  const std::string* Respuesta(const Casilla& c) const { return clave_.Respuesta(c); }

  // The hint ladder: the rung reached (0 none, 3 revealed), and one more.
  int Peldano(const Casilla& c) const;
  bool Revelada(const Casilla& c) const { return Peldano(c) >= 3; }
  // Climbs one rung (an entry already right climbs no more) and returns the
  // rung reached; rung 3 puts the key's value in as the answer.
  int Pista(const Casilla& c);
  // Rung 2: the derivation with the student's operands and "?" for what is
  // to find; for an entry that is "-" in the key, the derivation's reason.
  Mensaje LineaPista(const Casilla& c) const;

  struct Puntos {
    int64_t medios = 0;       // the score in halves
    int64_t entradas = 0;     // entries asked
    int64_t respondidas = 0;  // of them, answered (or revealed)
    double Valor() const { return static_cast<double>(medios) / 2.0; }
  };
  Puntos Puntuacion(int etapa) const;
  Puntos Total() const;
  // The points one entry earns, in halves (0, 1 or 2).
  int MediosDe(const Casilla& c) const;

  // Every entry asked at a stage, row by row in the table's order.
  std::vector<Casilla> Casillas(int etapa) const;
  // The first entry asked after `desde`, in the order the stages are
  // practised and then from the first again, that is still empty; nothing
  // when every entry is answered.
  std::optional<Casilla> SiguienteVacia(const Casilla& desde) const;
  // Why a wrong answer is wrong, beyond its verdict.
  Motivo MotivoDe(const Casilla& c) const { return clave_.MotivoDe(c); }

  // The answers as the CSV (only the fields asked, only the stages
  // practised, with the rungs of the hints shown), and read back: the
  // answers of the entries asked and their rungs 2 and 3.
  std::string Csv() const { return RespuestasCsv(clave_, etapas_, opciones_.pedido); }
  void LeerCsv(std::string_view texto);

 private:
  void Recontar(int etapa);

  OpcionesPractica opciones_;
  Correccion clave_;
  std::vector<int> etapas_;
  std::unordered_map<Casilla, uint8_t, HashCasilla> peldanos_;
  std::vector<Puntos> puntos_;  // by stage, from index 1
};

// Subscripts as a formula writes them: the digits after a letter or "*",
// "f*3(e3)" becomes "f*₃(e₃)"; other digits stay.
std::string ConSubindices(std::string_view texto);

}  // namespace kavro
