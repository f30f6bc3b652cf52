// What the window says about the model of a page in its tooltips, for a
// student who reads the grid and the tables: each data column's meaning (the
// grid headers' tooltips) and each letter of the stage tables (their labels'
// tooltips). Everything is read from the kind's own model (Problema::Modelo,
// the handouts' text) and the shared legend; the whole model with the page's
// numbers is the "Modelo" view (PanelSolucion).
#pragma once

#include <QString>

#include "engine/modelo.h"

namespace kavro {

// The tooltip of a grid header: section `seccion` (from 0) of the data
// columns (Qt::Horizontal) or rows (Qt::Vertical), whose header shows
// `cabecera`. Empty when the model says nothing about it.
QString AyudaCabecera(const TextoModelo& modelo, Qt::Orientation orientacion, int seccion,
                      const QString& cabecera);

// The tooltip of a stage table's label ("e₃", "f*₄", "c₃", "f₃", "x*₃"):
// what its letter stands for, from the shared legend. Empty for any other
// text.
QString AyudaRotulo(const QString& rotulo, Idioma idioma);

}  // namespace kavro
