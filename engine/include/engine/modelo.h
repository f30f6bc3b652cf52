// What a handout and the window's "Modelo" view say about a solve besides
// its stage tables: the model of the kind (what was solved: its data,
// objective, stages, states, decisions, contribution, transition,
// recurrence and boundary condition, with the page's own numbers when it
// has them) and the answer of one optimal policy in the problem's own terms
// (the route, the items loaded, the production plan), in either language.
// Each kind writes its own through Problema::Modelo and
// Problema::Responder; the HTML, the LaTeX, the spreadsheet and the window
// only lay these out, under the headings NombreParte gives.
//
// One notation for every kind: the state of stage n is eₙ, its decision xₙ,
// the decision's contribution cₙ and total fₙ(eₙ, xₙ) = cₙ + f*ₙ₊₁(eₙ₊₁),
// the state's optimum f*ₙ(eₙ), its optimal decisions x*ₙ.
//
// A formula comes twice: as plain Unicode text (subscripts as Unicode
// subscript letters, "·" for a product, "−" for a minus) and as LaTeX math
// for an amsmath display, without the surrounding delimiters.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/idioma.h"
#include "engine/politicas.h"
#include "engine/tablero.h"

namespace kavro {

struct Formula {
  std::string texto;
  std::string latex;
};

// A data column (or, for a matrix, its cells) and what it means.
struct ColumnaModelo {
  std::string nombre;
  std::string significado;
};

struct TextoModelo {
  std::string Titulo;  // the kind: "Problema de carga"
  std::string Fila;    // what a data row is: "Artículo"
  // true: Columnas[j - 1] heads data column j; false: Columnas describe the
  // cells of a matrix, whose columns keep the grid's own headers.
  bool PorColumna = true;
  std::vector<ColumnaModelo> Columnas;
  std::string CargaMaxima;  // what the maximum load is; empty for a kind without one
  std::string Objetivo;
  std::string Etapas;
  std::string Estados;
  std::string Decisiones;
  Formula Contribucion;  // cₙ in the kind's terms
  Formula Transicion;    // eₙ₊₁
  Formula Recurrencia;   // fₙ(eₙ, xₙ) and f*ₙ(eₙ)
  Formula Frontera;
  // With the page's numbers, stage by stage from stage 1: what cₙ, eₙ₊₁ and
  // xₙ are there ("n = 1: c₁ = 3·x₁,  e₂ = e₁ − 2·x₁,  0 ≤ x₁ ≤ 2"), the
  // first kEtapasModelo stages and then "…"; empty without numbers.
  std::vector<std::string> PorEtapa;
};

// Stages a model lists with their numbers.
inline constexpr int kEtapasModelo = 12;

// A kind writes its model once in both languages.
struct FormulaBilingue {
  TextoBilingue texto, latex;
};
struct ColumnaBilingue {
  TextoBilingue nombre, significado;
};
struct ModeloBilingue {
  TextoBilingue Titulo, Fila;
  bool PorColumna = true;
  std::span<const ColumnaBilingue> Columnas;
  TextoBilingue CargaMaxima, Objetivo, Etapas, Estados, Decisiones;
  FormulaBilingue Contribucion, Transicion, Recurrencia, Frontera;
};
TextoModelo EnIdioma(const ModeloBilingue& modelo, Idioma idioma);

// The recurrence of every kind, maximising or minimising.
FormulaBilingue Recurrencia(Sentido sentido);
// A text of a model written with numbers: `plantilla` in the language, its
// %1..%9 the arguments (engine/errores.h, Componer).
std::string ConNumeros(TextoBilingue plantilla, Idioma idioma,
                       const std::vector<std::string>& argumentos);

// The headings of a model's parts, of its data and of the answer, the same
// in every document and in the window.
enum class ParteModelo : uint8_t {
  Modelo,
  Objetivo,
  Etapas,
  Estados,
  Decisiones,
  Contribucion,
  Transicion,
  Recurrencia,
  Frontera,
  PorEtapa,
  Datos,
  Leyenda,
  Respuesta,
  Optimo,
};
std::string_view NombreParte(ParteModelo parte, Idioma idioma);

// The answer of one policy: a short line (the route; may be empty) and a
// small table whose rows have as many texts as the headers, closed by a
// total line of as many texts.
struct TablaRespuesta {
  std::string Titulo;  // "Política 1"
  std::string Resumen;
  std::vector<std::string> Cabeceras;
  std::vector<std::vector<std::string>> Filas;
  std::vector<std::string> Total;
};

// "a, b y c" / "a, b and c".
std::string Enumeracion(const std::vector<std::string>& partes, Idioma idioma);

// "Política k" / "Policy k", k from 1.
std::string EtiquetaPolitica(size_t k, Idioma idioma);

// The answer of policy i (from 0) of `politicas`, traced from `tablero`,
// written by the kind that solved it; its title names the policy. Nothing
// (no headers) when the tableau was solved by no kind or the trace is not
// the tableau's.
TablaRespuesta RespuestaPolitica(const Tablero& tablero, const Politicas& politicas, size_t i,
                                 Idioma idioma);

// What a legend's entry explains: a letter of every stage table, one the
// full layout alone shows (c), a mark of the values (the "-", bold), or a
// colour of the network.
enum class ParteLeyenda { Letra, LetraCompleta, Valores, Red };

// One entry of the legend shared by every kind: a symbol (a letter of the
// stage tables with its index, eₙ; a mark; a colour of the network) and its
// meaning.
struct EntradaLeyenda {
  std::string simbolo;
  std::string significado;
  ParteLeyenda parte = ParteLeyenda::Letra;
};

// What a document shows, so that its legend lists only that: the full
// layout's columns, the values (a sheet to fill in shows none) and the
// network.
struct MuestraLeyenda {
  bool completa = true;
  bool valores = true;
  bool red = true;
};
std::vector<EntradaLeyenda> Leyenda(Idioma idioma, MuestraLeyenda muestra = {});

}  // namespace kavro
