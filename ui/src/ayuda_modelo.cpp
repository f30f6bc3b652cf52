/*
 * Builds help texts for the model tables, returning an empty string where there is nothing to say.
 * One function explains a row or column header from the model's description; the other explains an
 * indexed label by looking its letter up in the legend. Neither keeps state.
 */
#include "ui/ayuda_modelo.h"

#include <QCoreApplication>

#include "ui/texto.h"

namespace kavro {

QString AyudaCabecera(const TextoModelo& modelo, Qt::Orientation orientacion, int seccion,
                      const QString& cabecera) {
  const int n = seccion + 1;
  if (orientacion == Qt::Vertical) {
    // A row of a matrix is where its arcs start; any other row holds a
    // stage's data.
    return modelo.PorColumna
               ? QCoreApplication::translate("kavro::AyudaModelo",
                                             "%1 %2: los datos de la etapa %2")
                     .arg(TextoQt(modelo.Fila))
                     .arg(n)
               : QCoreApplication::translate(
                     "kavro::AyudaModelo",
                     "%1 %2: el origen de los caminos de esta fila; cada columna es un destino")
                     .arg(TextoQt(modelo.Fila))
                     .arg(n);
  }
  if (modelo.Columnas.empty()) return {};
  if (modelo.PorColumna) {
    // A negative section becomes a huge number in the cast, so this one test turns away both ends
    // of the range.
    if (static_cast<size_t>(seccion) >= modelo.Columnas.size()) return {};
    const ColumnaModelo& columna = modelo.Columnas[static_cast<size_t>(seccion)];
    return QStringLiteral("%1: %2").arg(cabecera.isEmpty() ? TextoQt(columna.nombre) : cabecera,
                                        TextoQt(columna.significado));
  }
  // A matrix: every column is read alike, with its own index.
  const ColumnaModelo& celdas = modelo.Columnas.front();
  return QCoreApplication::translate("kavro::AyudaModelo", "Columna j = %1. %2: %3")
      .arg(n)
      .arg(TextoQt(celdas.nombre), TextoQt(celdas.significado));
}

QString AyudaRotulo(const QString& rotulo, Idioma idioma) {
  // The label's letter, without its index: "f*₄" is "f*".
  const auto letra = [](QString texto) {
    // Subscript digits, plus, minus and n are cut from the end one at a time, so a label ending in
    // "ₙ₋₁" loses all three marks.
    while (!texto.isEmpty() && ((texto.back() >= QChar(0x2080) && texto.back() <= QChar(0x208B)) ||
                                texto.back() == QChar(0x2099))) {
      texto.chop(1);
    }
    return texto;
  };
  const QString suya = letra(rotulo);
  // A label with no index, or nothing but an index, gets no help.
  if (suya.isEmpty() || suya == rotulo) return {};
  for (const EntradaLeyenda& e : Leyenda(idioma)) {
    const QString simbolo = TextoQt(e.simbolo);
    // The legend symbol must carry an index too; a bare symbol with the same letter is passed
    // over. The first match wins.
    if (simbolo != letra(simbolo) && letra(simbolo) == suya) {
      return rotulo + QStringLiteral(": ") + TextoQt(e.significado);
    }
  }
  return {};
}

}  // namespace kavro
