// The parts of a handout that say what was solved and what it means: the
// model of the page's kind (its title, objective, stages, states, decisions,
// recurrence and the legend of the stage tables and the network), its data
// with each column's meaning, and the answer of the listed policies in the
// problem's terms (engine/modelo.h), in HTML and in LaTeX.
//
// The HTML parts are <section> elements (ids "modelo", "datos" and
// "respuesta"); the LaTeX parts need only booktabs, longtable and amsmath.
// Every text is escaped for its format.
#pragma once

#include <string>

#include "engine/idioma.h"
#include "workspace/pagina.h"

namespace kavro {

// Policies whose answer a handout writes; the rest are only counted.
inline constexpr size_t kPoliticasRespuesta = 30;

void SeccionModeloHtml(std::string& s, const PaginaProblema& pagina, Idioma idioma);
void SeccionDatosHtml(std::string& s, const PaginaProblema& pagina, Idioma idioma);
void SeccionRespuestaHtml(std::string& s, const PaginaProblema& pagina, Idioma idioma);

void ModeloLatex(std::string& s, const PaginaProblema& pagina, Idioma idioma);
void DatosLatex(std::string& s, const PaginaProblema& pagina, Idioma idioma);
void RespuestaLatex(std::string& s, const PaginaProblema& pagina, Idioma idioma);

}  // namespace kavro
