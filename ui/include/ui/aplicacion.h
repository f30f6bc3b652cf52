// What the program sets up before its window: its language, its name (no
// display name, so that Qt appends nothing to window and dialog titles) and
// its icon.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace kavro {

// The window's language for a user's languages, first preferred first
// (QLocale::uiLanguages): "en" when the first is English, else "es"; the
// report and the files never change with it.
QString IdiomaPara(const QStringList& idiomas);

// Installs the program's translation and Qt's own for `idioma` ("es" is the
// program's own language: only Qt's texts and the few error texts the
// program keeps in English are translated).
void InstalarIdioma(const QString& idioma);

// The language of the user's desktop, the name and the icon.
void PrepararAplicacion();

// The program from its arguments to its end: the window with the problem
// file named first (if any), where the last run left it, until it closes.
// `mostrada`, when given, is told of the window once it is shown (the
// start-up benchmark measures from there).
int EjecutarVentana(int argc, char* argv[], const std::function<void(QWidget&)>& mostrada = {});

}  // namespace kavro
