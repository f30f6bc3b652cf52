/*
 * Fills and lays out the key under the network drawing. The first call to FijarSinSalida has
 * Construir make a sample and text pair per entry; later calls only rearrange those pairs and show
 * or hide them. PintarMuestraClave paints a sample into a rectangle of the caller's painter, and
 * Muestra uses it to make the window's pixmaps.
 */
#include "red_leyenda.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>

#include "engine/geometria_red.h"
#include "red_estilo.h"
#include "ui/texto.h"

namespace kavro {
namespace {

constexpr int kPorFila = 3;
constexpr int kPixelesTexto = 13;
constexpr QSize kMuestra(48, 28);

QPixmap Muestra(const EntradaClaveRed& entrada, Idioma idioma) {
  QPixmap muestra(kMuestra);
  muestra.fill(Qt::white);
  QPainter pintor(&muestra);
  PintarMuestraClave(pintor, QRectF(QPointF(0, 0), QSizeF(kMuestra)), entrada, idioma);
  return muestra;
}

}  // namespace

// A line across the sample, or a state: its outline split across, "e" over
// "f*" as the nodes show a state over its optimum. Sizes are the window's at
// its 48 x 28 sample, scaled to the box.
void PintarMuestraClave(QPainter& pintor, const QRectF& caja, const EntradaClaveRed& entrada,
                        [[maybe_unused]] Idioma idioma) {
  pintor.save();
  pintor.translate(caja.topLeft());
  // The axes are scaled separately: a 96 x 56 box doubles both, while a box of other proportions
  // stretches the sample.
  pintor.scale(caja.width() / kMuestra.width(), caja.height() / kMuestra.height());
  pintor.setRenderHint(QPainter::Antialiasing);
  const double medio = kMuestra.height() / 2.0;
  if (entrada.nodo) {
    // With medio at 14 the radius is 12, which leaves 2 units above and below for the outline's
    // pen.
    const double r = medio - 2;
    const QPointF centro(kMuestra.width() / 2.0, medio);
    pintor.setPen(PlumaQt(entrada.trazo));
    pintor.setBrush(Qt::white);
    pintor.drawEllipse(centro, r, r);
    pintor.setPen(QPen(kColorArco, 1));
    // The dividing line stops 3 units short of the outline at each side, so it runs from x = 15 to
    // x = 33 around the centre at 24.
    pintor.drawLine(QPointF(centro.x() - r + 3, medio), QPointF(centro.x() + r - 3, medio));
    pintor.setPen(Qt::black);
    QFont fuente = Fuente(9);
    pintor.setFont(fuente);
    pintor.drawText(QRectF(centro.x() - r, 1, 2 * r, medio - 1), Qt::AlignCenter,
                    QStringLiteral("e"));
    pintor.drawText(QRectF(centro.x() - r, medio, 2 * r, medio - 1), Qt::AlignCenter,
                    entrada.sinSalida ? QStringLiteral("\u2014") : QStringLiteral("f*"));
  } else {
    pintor.setPen(PlumaQt(entrada.trazo));
    pintor.drawLine(QPointF(2, medio), QPointF(kMuestra.width() - 2, medio));
  }
  pintor.restore();
}

VistaRed::Leyenda::Leyenda(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("LeyendaRed"));
  setAutoFillBackground(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Qt::white);
  paleta.setColor(QPalette::WindowText, Qt::black);
  setPalette(paleta);
  auto* rejilla = new QGridLayout(this);
  rejilla->setContentsMargins(8, 4, 8, 4);
  rejilla->setHorizontalSpacing(18);
  rejilla->setVerticalSpacing(2);
  for (int c = 0; c < kPorFila; ++c) rejilla->setColumnStretch(c, 1);
}

// The entries are made with the first network drawn: the window starts
// without any, on three pages.
void VistaRed::Leyenda::Construir() {
  const Idioma idioma = QLocale().language() == QLocale::English ? Idioma::En : Idioma::Es;
  for (const EntradaClaveRed& entrada : ClaveDibujoRed(true)) {
    auto* muestra = new QLabel;
    muestra->setObjectName(QStringLiteral("MuestraLeyenda"));
    muestra->setPixmap(Muestra(entrada, idioma));
    muestra->setFixedSize(kMuestra);
    auto* texto = new QLabel(TextoQt(entrada.texto.En(idioma)));
    texto->setObjectName(QStringLiteral("TextoLeyenda"));
    texto->setFont(Fuente(kPixelesTexto));
    texto->setWordWrap(true);
    // The two labels are created without a parent; adding them to this widget's layout makes it
    // their owner, and it belongs to the key in turn.
    auto* par = new QWidget(this);
    auto* fila = new QHBoxLayout(par);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(6);
    fila->addWidget(muestra);
    fila->addWidget(texto, 1);
    entradas_.push_back({par, entrada.sinSalida});
  }
}

void VistaRed::Leyenda::FijarSinSalida(bool sinSalida) {
  // The first call goes on to the layout even when its argument equals the initial sinSalida_,
  // because the new pairs are not in the grid yet.
  if (entradas_.empty()) {
    Construir();
  } else if (sinSalida == sinSalida_) {
    return;
  }
  sinSalida_ = sinSalida;
  // The entries shown fill the rows in order, without gaps.
  auto* rejilla = static_cast<QGridLayout*>(layout());
  int k = 0;
  for (const Entrada& e : entradas_) {
    // A pair leaves the grid before it is placed again, since its cell may change. removeWidget
    // neither hides nor deletes it, hence the setVisible below.
    rejilla->removeWidget(e.par);
    const bool mostrar = sinSalida || !e.sinSalida;
    if (mostrar) {
      // Only shown pairs advance k, so with three to a row the fifth one shown (k = 4) lands in
      // row 1, column 1.
      rejilla->addWidget(e.par, k / kPorFila, k % kPorFila);
      ++k;
    }
    e.par->setVisible(mostrar);
  }
}

}  // namespace kavro
