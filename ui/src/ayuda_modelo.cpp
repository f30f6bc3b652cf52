#include "ui/ayuda_modelo.h"

#include <QDialogButtonBox>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/texto.h"
#include "ui/zoom.h"

namespace kavro {
namespace {

// The text's size at 100 %: large enough to be projected.
constexpr int kPixelesModelo = 16;

QString Html(const std::string& texto) { return TextoQt(texto).toHtmlEscaped(); }

// A term and its meaning, as a row of a two-column table: denser than a
// definition list, so that a whole model fits the window.
void Definicion(QString& s, const QString& termino, const std::string& significado) {
  if (significado.empty()) return;
  s += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
           .arg(termino.toHtmlEscaped(), Html(significado));
}

void Seccion(QString& s, const QString& titulo) {
  s += QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"3\">")
           .arg(titulo.toHtmlEscaped());
}

}  // namespace

QString AyudaCabecera(const TextoModelo& modelo, Qt::Orientation orientacion, int seccion,
                      const QString& cabecera) {
  const int n = seccion + 1;
  if (orientacion == Qt::Vertical) {
    // A row of a matrix is where its arcs start; any other row holds a
    // stage's data.
    return modelo.PorColumna
               ? DialogoModelo::tr("%1 %2: los datos de la etapa %2")
                     .arg(TextoQt(modelo.Fila))
                     .arg(n)
               : DialogoModelo::tr(
                     "%1 %2: el origen de los caminos de esta fila; cada columna es un destino")
                     .arg(TextoQt(modelo.Fila))
                     .arg(n);
  }
  if (modelo.Columnas.empty()) return {};
  if (modelo.PorColumna) {
    if (static_cast<size_t>(seccion) >= modelo.Columnas.size()) return {};
    const ColumnaModelo& columna = modelo.Columnas[static_cast<size_t>(seccion)];
    return QStringLiteral("%1: %2").arg(cabecera.isEmpty() ? TextoQt(columna.nombre) : cabecera,
                                        TextoQt(columna.significado));
  }
  // A matrix: every column is read alike, with its own index.
  const ColumnaModelo& celdas = modelo.Columnas.front();
  return DialogoModelo::tr("Columna j = %1. %2: %3")
      .arg(n)
      .arg(TextoQt(celdas.nombre), TextoQt(celdas.significado));
}

QString AyudaRotulo(const QString& rotulo, Idioma idioma) {
  QString letra = rotulo;
  while (!letra.isEmpty() && letra.back() >= QChar(0x2080) && letra.back() <= QChar(0x2089)) {
    letra.chop(1);
  }
  if (letra.isEmpty() || letra == rotulo) return {};
  for (const EntradaLeyenda& e : Leyenda(idioma)) {
    if (TextoQt(e.simbolo) == letra) return rotulo + QStringLiteral(": ") + TextoQt(e.significado);
  }
  return {};
}

QString ModeloHtml(const TextoModelo& m, Idioma idioma) {
  QString s = QStringLiteral("<h2>%1</h2>").arg(Html(m.Titulo));
  if (!m.Objetivo.empty()) {
    s += QStringLiteral("<p><b>%1:</b> %2</p>")
             .arg(DialogoModelo::tr("Objetivo").toHtmlEscaped(), Html(m.Objetivo));
  }
  Seccion(s, DialogoModelo::tr("Datos"));
  if (!m.CargaMaxima.empty()) Definicion(s, QStringLiteral("W"), m.CargaMaxima);
  for (const ColumnaModelo& c : m.Columnas) Definicion(s, TextoQt(c.nombre), c.significado);
  s += QStringLiteral("</table>");
  Seccion(s, DialogoModelo::tr("Modelo"));
  Definicion(s, DialogoModelo::tr("Etapas"), m.Etapas);
  Definicion(s, DialogoModelo::tr("Estado"), m.Estados);
  Definicion(s, DialogoModelo::tr("Decisión"), m.Decisiones);
  Definicion(s, DialogoModelo::tr("Recurrencia"), m.Recurrencia.texto);
  Definicion(s, DialogoModelo::tr("Transición"), m.Transicion.texto);
  Definicion(s, DialogoModelo::tr("Condición de contorno"), m.Frontera.texto);
  s += QStringLiteral("</table>");
  // The tables' letters: among them c, the contribution of a stage.
  Seccion(s, DialogoModelo::tr("Las tablas de etapas"));
  for (const EntradaLeyenda& e : Leyenda(idioma)) Definicion(s, TextoQt(e.simbolo), e.significado);
  s += QStringLiteral("</table>");
  return s;
}

DialogoModelo::DialogoModelo(QWidget* padre) : QDialog(padre), texto_(new QTextBrowser) {
  setObjectName(QStringLiteral("DialogoModelo"));
  setWindowTitle(tr("Modelo del problema"));
  setModal(false);
  texto_->setObjectName(QStringLiteral("TextoModelo"));
  texto_->setOpenLinks(false);
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Close);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* columna = new QVBoxLayout(this);
  columna->addWidget(texto_, 1);
  columna->addWidget(botones);
  resize(720, 600);
  zoom_ = new ControlZoom(
      texto_, texto_->viewport(), QStringLiteral("zoom/modelo"), [this](int porcentaje) {
        QFont fuente = texto_->font();
        fuente.setPixelSize(
            std::max(1, static_cast<int>(std::lround(kPixelesModelo * porcentaje / 100.0))));
        texto_->document()->setDefaultFont(fuente);
      });
}

void DialogoModelo::Mostrar(const TextoModelo& modelo, Idioma idioma) {
  const int desplazado = texto_->verticalScrollBar()->value();
  texto_->setHtml(ModeloHtml(modelo, idioma));
  texto_->verticalScrollBar()->setValue(desplazado);
}

}  // namespace kavro
