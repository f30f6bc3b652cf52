// The parts of a handout that say what was solved and what it means: the
// model of the page's kind (its title, objective, stages, states, decisions,
// recurrence and the legend of the stage tables and the network), its data
// with each column's meaning, and the answer of the listed policies in the
// problem's terms (engine/modelo.h), in HTML and in LaTeX.
//
// The HTML parts are <section> elements (ids "modelo", "datos" and
// "respuesta"), which the window's "Modelo" view shows too (ModeloHtml,
// documents/exportar.h); the LaTeX parts need only booktabs, longtable and
// amsmath.
// Every text is escaped for its format.
#pragma once

#include <string>
#include <string_view>

#include "engine/idioma.h"
#include "workspace/pagina.h"

namespace kavro {

// Policies whose answer a handout writes; the rest are only counted.
inline constexpr size_t kPoliticasRespuesta = 30;

// The kind's title and the file's name without its folders, as the model's
// heading reads: "Problema de carga: mochila.kvc" (the kind alone for a page
// never saved).
std::string TituloDocumento(const PaginaProblema& pagina, Idioma idioma);

// The model with the numbers of the page's solve, and its data; the
// legend lists only what the document shows.
void SeccionModeloHtml(std::string& s, const PaginaProblema& pagina, Idioma idioma,
                       MuestraLeyenda muestra = {});
void SeccionDatosHtml(std::string& s, const PaginaProblema& pagina, Idioma idioma);
// The same of any data (`datos` nullptr: the model without numbers).
void SeccionModeloHtml(std::string& s, const Problema& problema, const Tablero* datos,
                       Idioma idioma, MuestraLeyenda muestra = {});
void SeccionDatosHtml(std::string& s, const Problema& problema, const Tablero& datos,
                      Idioma idioma);
// `resumen`, already HTML, follows the optimum, before each policy's answer.
void SeccionRespuestaHtml(std::string& s, const PaginaProblema& pagina, Idioma idioma,
                          std::string_view resumen = {});

void ModeloLatex(std::string& s, const PaginaProblema& pagina, Idioma idioma,
                 MuestraLeyenda muestra = {});
void DatosLatex(std::string& s, const PaginaProblema& pagina, Idioma idioma);
// `resumen`, already LaTeX, follows the optimum, before each policy's answer.
void RespuestaLatex(std::string& s, const PaginaProblema& pagina, Idioma idioma,
                    std::string_view resumen = {});

}  // namespace kavro
