// What the window remembers between runs: its size, position and splitters,
// the problem files last opened or saved, the layout of the stage tables and
// the report's font.
#pragma once

#include <QSettings>
#include <QString>

namespace kavro {

inline QSettings Ajustes() { return QSettings(QStringLiteral("kavro"), QStringLiteral("kavro")); }
inline const QString kRecientes = QStringLiteral("recientes");

}  // namespace kavro
