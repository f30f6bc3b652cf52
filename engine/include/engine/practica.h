// A practice: the student fills in stage tables of a solve and has each entry
// checked as it is committed (engine/correccion.h gives the verdicts).
//
// What is practised: one stage, or every stage from the last; in the full
// layout or the compact one; the fields asked among f(n), f*(n) (with, in
// the full layout, the f*(n+1) each record copies from the stage after),
// x*(n), and in the full layout e(n+1) and c(n). The stages after a single
// stage practised are given, filled in; the stages before it stay hidden
// (their f*(n+1) would give its answers away).
//
// The hint ladder of an entry, one rung at a time (Pista): 1, the entry is
// marked wrong (a wrong commit climbs to it by itself); 2, the line of its
// derivation with the student's operands and the result left blank,
// "f₂(3, x₂ = 1) = c₂ + f*₃(e₃) = 5 + ? = ?"; 3, the value is revealed.
// Score of an entry: 1 when right (follow-through included), ½ when right
// after its derivation was shown (rung 2), 0 when revealed, wrong or empty;
// per stage and in total, over the entries asked.
//
// Cost: a commit re-scores the stage of the entry and the stage before it
// (whose follow-through reads this one's f*): linear in their entries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/correccion.h"
#include "engine/errores.h"
#include "engine/tabla_etapa.h"

namespace kavro {

struct OpcionesPractica {
  int etapa = 0;  // the one stage practised; 0: every stage, from the last
  Disposicion disposicion = Disposicion::Compacta;
  bool total = true;          // f(n)
  bool optimo = true;         // f*(n), and f*(n+1) in the full layout
  bool decisiones = true;     // x*(n)
  bool siguiente = false;     // e(n+1), full layout only
  bool contribucion = false;  // c(n), full layout only
  bool unaOptima = false;     // x*: any one optimal decision is right too
};

class Practica {
 public:
  // `tablero` is solved and must outlive this.
  Practica(const Tablero& tablero, const OpcionesPractica& opciones);

  const OpcionesPractica& Opciones() const { return opciones_; }
  const Correccion& Clave() const { return clave_; }
  const Tablero& Solucion() const { return clave_.Solucion(); }

  // The fields asked, in the CSV's order.
  const std::vector<Campo>& Campos() const { return campos_; }
  bool Pregunta(Campo campo) const;
  // The stages practised, from the last.
  const std::vector<int>& Etapas() const { return etapas_; }
  bool Practicada(int etapa) const;
  // A stage after the single one practised: shown filled in.
  bool Dada(int etapa) const { return opciones_.etapa > 0 && etapa > opciones_.etapa; }
  // Whether the entry is one the student fills in.
  bool Preguntada(const Casilla& c) const;

  // The student commits an answer (empty: takes it back): its verdict. A
  // wrong one marks the entry (rung 1). A revealed entry keeps its value.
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
    int medios = 0;    // the score in halves
    int entradas = 0;  // entries asked
    double Valor() const { return medios / 2.0; }
  };
  Puntos Puntuacion(int etapa) const;
  Puntos Total() const;
  // The points one entry earns, in halves (0, 1 or 2).
  int MediosDe(const Casilla& c) const;

  // Every entry asked at a stage, row by row in the table's order.
  std::vector<Casilla> Casillas(int etapa) const;

  // The answers as the CSV (only the fields asked, only the stages
  // practised), and read back (rungs start again; a revealed value counts
  // as an answer).
  std::string Csv() const { return RespuestasCsv(clave_, etapas_, campos_); }
  void LeerCsv(std::string_view texto);

 private:
  void Recontar(int etapa);

  OpcionesPractica opciones_;
  Correccion clave_;
  std::vector<Campo> campos_;
  std::vector<int> etapas_;
  std::unordered_map<Casilla, uint8_t, HashCasilla> peldanos_;
  std::vector<Puntos> puntos_;  // by stage, from index 1
};

// Subscripts as a formula writes them: the digits after a letter or "*",
// "f*3(e3)" becomes "f*₃(e₃)"; other digits stay.
std::string ConSubindices(std::string_view texto);

}  // namespace kavro
