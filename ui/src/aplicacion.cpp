#include "ui/aplicacion.h"

#include <QApplication>
#include <QIcon>

// Resources compiled into a static library must be registered by name, from
// the global namespace.
static void IniciarRecursos() { Q_INIT_RESOURCE(recursos); }

namespace kavro {

void PrepararAplicacion() {
  IniciarRecursos();
  QApplication::setApplicationName(QStringLiteral("kavro"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/kavro.svg")));
}

}  // namespace kavro
