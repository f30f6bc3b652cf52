// Grading returned answers from disk: one student's file against a problem,
// or a whole class folder (documents/clase.h) against a folder of answers,
// with the checker and the scoring of engine/calificacion.h. docs/clase.md
// gives the files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calificacion.h"
#include "engine/entradas.h"
#include "workspace/pagina.h"

namespace kavro {

struct OpcionesCalificacion {
  bool arrastre = false;   // follow-through earns the entry
  bool unaOptima = false;  // x*: any one optimal decision of a tie is right
};

// A student's answers file: only a regular file of at most
// kMaximoBytesRespuestas bytes; with `sinEnlace`, a link is refused as not a
// regular file, never followed (a class's answers folder).
std::string LeerFicheroRespuestas(const std::string& nombre, bool sinEnlace);

// The class a problem file belongs to, when it is DIR/<id>/problema.kvX of
// a class folder whose variantes.csv lists that id with the file's
// fingerprint: what that class asks.
std::optional<Pedido> PedidoDeClase(const std::string& problema, std::string_view bytes);

// "etapa,estado,decision,campo,esperado,respuesta,veredicto,detalle", a
// record per entry asked, CR LF; campo is the field's short name (f, f*,
// x*, e, fn+1, c); the student's text made safe for a spreadsheet.
std::string VeredictosCsv(const Calificacion& calificacion);

// A text cell a spreadsheet opens as the text it is: control characters (C0,
// DEL and C1) and bytes that are not UTF-8 written as "\x1B", "\u009B"; a
// leading = + - @ behind a "'"; then quoted as CSV when it must be.
std::string CeldaTextoCsv(std::string_view texto);

// Grades every student of the class folder `carpeta`, in the order of its
// variantes.csv, from `carpetaRespuestas`/<id>.csv, and answers notas.csv:
// "id,nombre,nota,aciertos,total,estado", nota out of 10 with two decimals
// and a point (empty unless the answers were read), aciertos the points
// (halves as ".5"), total the entries asked, estado "entregado", "falta" or
// "error: MESSAGE"; each error's message also goes to `errores` ("id:
// MESSAGE"). A problem file whose fingerprint is not the one variantes.csv
// lists, and an answers file that is not a regular file inside the folder
// (a link, a FIFO, a folder), are errors of their student and are not read.
// Throws ErrorKavro, before grading anyone, when the class folder is not a
// class or the answers folder is missing or unreadable.
std::string CalificarClase(const std::string& carpeta, const std::string& carpetaRespuestas,
                           const OpcionesCalificacion& opciones, std::vector<std::string>& errores);

// Whether `fichero` (existing or not) is inside folder `carpeta`, links
// followed: where an output must not go.
bool DentroDeCarpeta(const std::string& fichero, const std::string& carpeta);

}  // namespace kavro
