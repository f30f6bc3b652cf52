// The HTML export's stage tables for a writer that fills the value cells
// itself (the class quiz's answer fields, a sheet's empty cells), so that
// there is one writer of a stage table's headers and layout.
#pragma once

#include <functional>
#include <string>

#include "engine/tabla_etapa.h"
#include "workspace/exportacion.h"

namespace kavro {

// Appends to s the whole <td> of value cell (fila, columna) of the table,
// columns counted as TablaEtapa counts them (the state's is never asked),
// and answers true; or answers false, and the cell is written as the export
// writes it.
using CeldaHtmlPropia =
    std::function<bool(std::string& s, const TablaEtapa& tabla, int fila, int columna)>;

// Stage `tabla` as one table of the HTML export (never split for print),
// its value cells written by `propia`, or as the export writes them when
// null.
void TablaEtapaHtml(std::string& s, const TablaEtapa& tabla, const OpcionesExportacion& opciones,
                    const CeldaHtmlPropia* propia);

}  // namespace kavro
