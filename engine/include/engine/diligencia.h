// The stagecoach problem: the shortest route from city 1 to the last city N
// of a distance matrix (-1: no arc; any other value, 0 and negatives
// included, is the distance of an arc), one move per stage.
//
// The cities are first grouped into route stages (CalcularEtapas). At
// decision stage n (1..S) the states are the cities of route stage n and the
// decisions the cities of route stage n + 1:
//   f(S, e) = min over arcs e->N of dist(e, N)
//   f(n, e) = min over arcs e->d, d with an optimum at stage n+1, of
//             dist(e, d) + f(n+1, d)
// Totals of 999999999 or more never become an optimum. The optimum of the
// problem is f(1, 1). Cost: O(N^2) for the stages plus the cells of the
// tableau, at most N^2, each finding f(n+1, d) among the cities of the next
// stage (at most N).
#pragma once

#include <vector>

#include "engine/errores.h"
#include "engine/etapas.h"
#include "engine/rejilla.h"
#include "engine/tablero.h"

namespace kavro {

// DatosProblema := the grid's distances (-1 for an empty cell).
void LeerDatosDiligencia(Tablero& tablero, const Rejilla& rejilla);

struct ResultadoDiligencia {
  int NumEtapas = 0;
  bool Valido = false;  // false: the graph was refused and nothing was solved
  // A refused graph: what stops its stages and the cells concerned
  // (ExplicarRuta).
  Mensaje Detalle;
  std::vector<Lugar> Lugares;
};

// Refuses a grid without cities, builds the route stages and, when the graph
// is accepted, fills the stages S..1. A refused graph leaves the tableau
// empty; the caller shows mensajes::AvisoGrafo, and the result's Detalle
// after it.
ResultadoDiligencia ResolverDiligencia(Tablero& tablero);

// Fills stage n from the route stages; the stages after it must be finished.
void EtapaDiligencia(Tablero& tablero, int n, const RutaEtapas& ruta);

}  // namespace kavro
