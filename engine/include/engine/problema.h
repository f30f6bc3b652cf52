// A kind of problem, as the engine knows it: how its data are read from a
// grid, why a grid cannot be solved, how the stages are filled, how an entry
// of a stage table was computed and why a start has no feasible decision,
// and the names of its columns and its messages.
//
// Everything that differs between the loading problem, the stagecoach and
// production planning lives behind this interface, in each kind's own file
// (carga.cpp, diligencia.cpp, planprod.cpp); the tableau remembers the kind
// that filled it, so that the report, the derivations, the explanation and
// the network read a solve without asking which kind it is. The workspace
// lists the kinds once (workspace/tipos.h); a new kind is a class deriving
// from this one, its entry there and its translations (docs/arquitectura.md,
// "Adding a problem kind").
//
// Kinds hold no state: one constant object per kind serves every page.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/diagnostico.h"
#include "engine/errores.h"
#include "engine/etapas.h"
#include "engine/idioma.h"
#include "engine/modelo.h"
#include "engine/politicas.h"
#include "engine/rejilla.h"
#include "engine/tablero.h"

namespace kavro {

class Azar;
struct Derivacion;
struct EntradaDerivada;

// What a solve that ran to its end says besides its tableau: a kind may
// refuse the structure of its data (the stagecoach a graph that does not
// split into stages) without any cell being wrong. A refused solve leaves
// the tableau it was given unfinished.
struct Rechazo {
  Mensaje Aviso;    // empty: the solve was not refused
  Mensaje Detalle;  // what stops it, may be empty
  std::vector<Lugar> Lugares;

  bool Vacio() const { return Aviso.Vacio(); }
};

// Buffers a kind's diagnosis keeps from one call to the next, owned by the
// caller: a solvable page is then judged without allocating.
struct BorradorDiagnostico {
  MatrizDatos datos;
  RutaEtapas ruta;
};

class Problema {
 public:
  virtual ~Problema() = default;

  // The kind's name as the exports title it: "Carga", "Diligencia",
  // "Plan. Prod.".
  virtual std::string_view Nombre() const = 0;
  virtual Sentido Objetivo() const = 0;
  // Whether the problem has a maximum load besides its grid.
  virtual bool ConCargaMaxima() const { return false; }

  // The grid: its data columns for `filas` data rows (a fixed number, or
  // one per row for a square matrix), and the header of column `columna`,
  // 0 being the row numbers' column. Headers are the program's own texts
  // (engine/errores.h gives them in both languages: mensajes::TextoFijo).
  virtual int ColumnasDatos(int filas) const = 0;
  virtual std::string Cabecera(int columna) const = 0;
  // A data value as the exported data table writes it (a missing arc of
  // the stagecoach, read as -1, is left blank).
  virtual std::string TextoDato(int32_t valor) const { return std::to_string(valor); }

  // Why the grid (and the maximum load) cannot be solved; empty when
  // nothing stops a solve.
  virtual Diagnostico Diagnosticar(const Rejilla& rejilla, std::string_view cargaMaxima,
                                   BorradorDiagnostico& borrador) const = 0;
  // Whether the solve command is offered: by default when the diagnosis is
  // empty or names only a text that the solve refuses with its place.
  virtual bool Resoluble(const Rejilla& rejilla, std::string_view cargaMaxima,
                         const Diagnostico& diagnostico) const;

  // Reads the grid into tablero.DatosProblema (and CargaMaxima); the first
  // text that is not an integer throws the conversion error naming its cell.
  virtual void LeerDatos(Tablero& tablero, const Rejilla& rejilla,
                         std::string_view cargaMaxima) const = 0;
  // Refuses data that cannot be solved (throws ErrorKavro naming the place)
  // or returns a refusal of their structure; otherwise lays out and fills
  // every stage, and the tableau records this kind as its model.
  virtual Rechazo Resolver(Tablero& tablero) const = 0;

  // How a decision entry of a stage table was computed (engine/derivacion.h).
  virtual Derivacion DerivarCelda(const EntradaDerivada& entrada) const = 0;
  // Why the start state has no feasible decision, when the kind can say it
  // from its data; empty to leave it to the walk over the tableau.
  virtual Mensaje ExplicarPorDatos(const Tablero& tablero) const;
  // The explanation when complete plans exist but every total reached the
  // starting value of the optimum search.
  virtual Mensaje TotalesEnElLimite() const;

  // The network: whether the states of a column are labels without an order
  // (the stagecoach's cities), which the layout may reorder to cross fewer
  // arcs.
  virtual bool ReordenarRed() const { return false; }

  // Exercises (engine/generador.h): draws one candidate's data into
  // tablero.DatosProblema (and CargaMaxima) with `filas` data rows, 0 for
  // the kind's hand-sized default; `sinSalida`: dead ends are asked for.
  // False when the kind draws no exercises (the default).
  virtual bool Sortear(Azar& azar, int filas, bool sinSalida, Tablero& tablero) const;
  // The fewest data rows a drawn exercise may have.
  virtual int FilasMinimasSorteo() const { return 1; }
  // The fewest feasible plans a drawn exercise has unless asked otherwise
  // (a plan alone leaves nothing to decide).
  virtual int PlanesMinimosSorteo() const { return 1; }
  // The dead ends of a solve counted from the kind's data (the stagecoach's
  // cities without an arc leaving them); none to count the states of the
  // stage tables without a feasible decision.
  virtual std::optional<int> SinSalidaPorDatos(const Tablero&) const { return std::nullopt; }

  // A decision entry of stage `etapa` as spreadsheet formulas, so that a
  // workbook recomputes the stage tables when a data cell is edited: the
  // state it leads to and its contribution, written with {e} (the state's
  // cell), {x} (the decision's), {e1} (the entry's own next state), {d:C}
  // (column C of the stage's data row, from 1) and {datos} (the data's
  // range, for INDEX). Empty: the workbook writes the numbers.
  struct FormulasEntrada {
    std::string siguiente;
    std::string contribucion;
  };
  virtual FormulasEntrada FormulasHoja(int etapa) const;

  // The question before a page's unsaved changes are dropped.
  virtual Mensaje PreguntaGuardar() const = 0;

  // What was solved, for handouts and the window's "Modelo" view
  // (engine/modelo.h): with the numbers of `datos` (its DatosProblema and
  // CargaMaxima, read from the page), or the general model when it is
  // nullptr. By default a model in the stage tables' own letters: eₙ, xₙ, cₙ
  // and fₙ.
  virtual TextoModelo Modelo(Idioma idioma, const Tablero* datos) const;
  // The answer of one policy traced on `tablero` (its steps, stage 1 first)
  // in the kind's terms, its title left empty. By default each stage's
  // state, decision and contribution, and their sum.
  virtual TablaRespuesta Responder(const Tablero& tablero, std::span<const Paso> camino,
                                   Idioma idioma) const;
};

// The program's three kinds.
const Problema& ProblemaCarga();
const Problema& ProblemaDiligencia();
const Problema& ProblemaPlanProd();

}  // namespace kavro
