// Well-formedness of the exported documents, as the fuzz targets check it.
// Each answers why a document is malformed (where, and what was found), or
// an empty text when nothing is wrong.
#pragma once

#include <string>
#include <string_view>

namespace kavro::fuzz {

// HTML: every element opened is closed, in order; the void elements (<br>,
// <meta>, <col>, <img>, ...) take no end tag; "<.../>" closes an element
// only inside <svg>. The text of <style> and <script> is skipped. Outside
// tags, '<' and '>' never stand for themselves and '&' starts a character
// reference: text not escaped.
std::string HtmlMalFormado(std::string_view html);

// LaTeX: \begin{X} ... \end{X}, \begingroup ... \endgroup and
// { ... } nest properly (a control symbol such as \{ \} \\ \% is skipped, a
// comment runs from '%' to the end of its line); math ($...$) is closed
// before its line's end, an alignment tab or a \\; '&' appears only
// directly inside a tabular or longtable, whose rows hold no more cells than
// its preamble has columns (\multicolumn{n} counting n; 255 columns at
// most); '_' and '^' appear only in math, '#' nowhere. Beyond ASCII, UTF-8
// well formed (comments aside, any bytes), and the letters as
// documents/escapado.h's PrepararLatex sets them: Cyrillic inside
// {\fontencoding{T2A}\selectfont ...} or {\kavroletras ...}, Greek inside
// LGR's or \kavroletras's, Chinese and Japanese inside {\kavroasia ...},
// any other letter outside them all; T2A and LGR named before their first
// group, and LuaLaTeX's groups only when the first line names lualatex.
std::string LatexMalFormado(std::string_view latex);

}  // namespace kavro::fuzz
