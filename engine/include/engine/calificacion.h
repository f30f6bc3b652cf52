// Grading a student's answers: the entries a sheet asks (engine/entradas.h),
// each judged by the checker (engine/correccion.h) and scored as a practice
// scores it, so that the window's score and a script's grade agree entry by
// entry.
//
// Points of an entry, in halves (PuntosEntrada): 2 when right (by
// follow-through too, when it is allowed), 1 when right after its
// derivation was shown (rung 2 of the hint ladder), 0 when revealed
// (rung 3), wrong or missing. The grade is the points over the entries
// asked: a field the answers' file leaves out is missing entries, a column
// it adds is ignored, so no header can change the total.
//
// Cost: linear in the entries asked (a follow-through check reads its row).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/correccion.h"
#include "engine/entradas.h"

namespace kavro {

// The points of an entry in halves, from its verdict and rung.
int PuntosEntrada(Veredicto veredicto, int peldano);

struct EntradaCalificada {
  Casilla casilla;
  int64_t estado = 0;
  std::string decision;  // the decision, or "*" for the state's own fields
  std::string esperado;
  std::string respuesta;
  std::string_view veredicto;  // correcto, arrastre, incorrecto, falta
  std::string_view detalle;    // why, or how it was helped; may be empty
  int medios = 0;
};

struct Calificacion {
  std::vector<EntradaCalificada> entradas;
  int64_t medios = 0;  // the points in halves
  int64_t total = 0;   // the entries asked
};

// Grades the answers `correccion` holds against what `pedido` asks, every
// stage from the last. Follow-through ("arrastre") earns the entry only with
// `arrastre`; without it such an entry is "incorrecto". The detail says
// "no es un número", "empate incompleto" (some of a tie's decisions), "\"-\"
// mal puesto", "tras una pista" (its derivation was shown) or "revelada".
Calificacion Calificar(const Correccion& correccion, const Pedido& pedido, bool arrastre);

// Points in halves as a number: "11", "11.5".
std::string TextoPuntos(int64_t medios);
// The grade out of 10 with two decimals and a point, rounded half up:
// "7.50"; "0.00" when nothing is asked.
std::string NotaSobreDiez(int64_t medios, int64_t total);

}  // namespace kavro
