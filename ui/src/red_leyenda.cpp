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

// A line across the sample, or a state: its outline split across, "e" over
// "f*" as the nodes show a state over its optimum.
QPixmap Muestra(const EntradaClaveRed& entrada, Idioma idioma) {
  QPixmap muestra(kMuestra);
  muestra.fill(Qt::white);
  QPainter pintor(&muestra);
  pintor.setRenderHint(QPainter::Antialiasing);
  const double medio = kMuestra.height() / 2.0;
  if (entrada.nodo) {
    const double r = medio - 2;
    const QPointF centro(kMuestra.width() / 2.0, medio);
    pintor.setPen(PlumaQt(entrada.trazo));
    pintor.setBrush(Qt::white);
    pintor.drawEllipse(centro, r, r);
    pintor.setPen(QPen(kColorArco, 1));
    pintor.drawLine(QPointF(centro.x() - r + 3, medio), QPointF(centro.x() + r - 3, medio));
    pintor.setPen(Qt::black);
    pintor.setFont(Fuente(9));
    pintor.drawText(QRectF(centro.x() - r, 1, 2 * r, medio - 1), Qt::AlignCenter,
                    idioma == Idioma::En ? QStringLiteral("s") : QStringLiteral("e"));
    pintor.drawText(QRectF(centro.x() - r, medio, 2 * r, medio - 1), Qt::AlignCenter,
                    QStringLiteral("f*"));
  } else {
    pintor.setPen(PlumaQt(entrada.trazo));
    pintor.drawLine(QPointF(2, medio), QPointF(kMuestra.width() - 2, medio));
  }
  return muestra;
}

}  // namespace

VistaRed::Leyenda::Leyenda(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("LeyendaRed"));
  setAutoFillBackground(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Qt::white);
  paleta.setColor(QPalette::WindowText, Qt::black);
  setPalette(paleta);
  const Idioma idioma = QLocale().language() == QLocale::English ? Idioma::En : Idioma::Es;
  auto* rejilla = new QGridLayout(this);
  rejilla->setContentsMargins(8, 4, 8, 4);
  rejilla->setHorizontalSpacing(18);
  rejilla->setVerticalSpacing(2);
  int k = 0;
  for (const EntradaClaveRed& entrada : ClaveDibujoRed(true)) {
    auto* muestra = new QLabel;
    muestra->setObjectName(QStringLiteral("MuestraLeyenda"));
    muestra->setPixmap(Muestra(entrada, idioma));
    muestra->setFixedSize(kMuestra);
    auto* texto = new QLabel(TextoQt(entrada.texto.En(idioma)));
    texto->setObjectName(QStringLiteral("TextoLeyenda"));
    texto->setFont(Fuente(kPixelesTexto));
    texto->setWordWrap(true);
    auto* par = new QHBoxLayout;
    par->setSpacing(6);
    par->addWidget(muestra);
    par->addWidget(texto, 1);
    rejilla->addLayout(par, k / kPorFila, k % kPorFila);
    ++k;
  }
  for (int c = 0; c < kPorFila; ++c) rejilla->setColumnStretch(c, 1);
}

}  // namespace kavro
