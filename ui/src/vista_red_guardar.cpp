// Saving the network view's drawing as SVG or PNG.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <string_view>
#include <vector>

#include "documents/ficheros.h"
#include "engine/errores.h"
#include "red_estilo.h"
#include "red_leyenda.h"
#include "ui/dialogos.h"
#include "ui/texto.h"
#include "ui/vista_red.h"

namespace kavro {
namespace {

// A PNG is drawn at twice the scene's size, up to this many pixels a side.
constexpr double kEscalaPng = 2;
constexpr double kLadoMaximoPng = 8000;

}  // namespace

// A saved drawing of a reduced network says so on a line above it.
double VistaRed::AltoNota() const {
  return red_->Reducida ? QFontMetricsF(Fuente(14)).lineSpacing() + 8 : 0;
}

void VistaRed::Pintar(QPainter& pintor, const QRectF& destino) {
  pintor.fillRect(destino, Qt::white);
  QRectF dibujo = destino;
  if (red_->Reducida) {
    const double alto = AltoNota();
    pintor.setFont(Fuente(14));
    pintor.setPen(Qt::black);
    pintor.drawText(QRectF(destino.left() + 8, destino.top() + 4, destino.width() - 16, alto),
                    Qt::AlignLeft | Qt::AlignVCenter, nota_->text());
    dibujo.setTop(destino.top() + alto);
  }
  // The passing mouse is not part of the drawing: neither its halo nor the
  // tint of the label under it (a selected arc keeps both).
  const int raton = arcoRaton_;
  if (raton != kNinguno) {
    arcoRaton_ = kNinguno;
    EstilizarArco(static_cast<size_t>(raton));
    Resaltar(kNinguno, haloRaton_);
  }
  escena_->render(&pintor, dibujo, escena_->sceneRect());
  if (raton != kNinguno) {
    arcoRaton_ = raton;
    EstilizarArco(static_cast<size_t>(raton));
    Resaltar(raton, haloRaton_);
  }
}

void VistaRed::Imprimir(QPainter& pintor, const QRectF& area) {
  const Idioma idioma = QLocale().language() == QLocale::English ? Idioma::En : Idioma::Es;
  // Paper's entries, then the window's own two (the chosen policy, the
  // selected arc) when the drawing shows them.
  const auto clave = ClaveDibujoRed(true);
  const size_t enPapel = ClaveDibujoRed(false).size();
  const bool elegida = std::find(enElegida_.begin(), enElegida_.end(), 1) != enElegida_.end();
  const bool sinSalida = red_->ConSinSalida();
  std::vector<const EntradaClaveRed*> entradas;
  for (size_t i = 0; i < clave.size(); ++i) {
    if (clave[i].sinSalida && !sinSalida) continue;
    if (i == enPapel && !elegida) continue;
    if (i == enPapel + 1 && arcoSeleccionado_ == kNinguno) continue;
    entradas.push_back(&clave[i]);
  }
  // Two entries a row under the drawing, in the window's font at 9 points.
  QFont letra = font();
  letra.setPointSizeF(9);
  const QFontMetricsF medidas(letra, pintor.device());
  const double linea = medidas.lineSpacing() * 1.8;
  const size_t filas = (entradas.size() + 1) / 2;
  const double altoClave = linea * static_cast<double>(filas);
  const QRectF escena = escena_->sceneRect();
  const QSizeF tamano =
      QSizeF(escena.width(), escena.height() + AltoNota())
          .scaled(QSizeF(area.width(), area.height() - altoClave - linea), Qt::KeepAspectRatio);
  const QRectF destino(QPointF(area.left() + (area.width() - tamano.width()) / 2, area.top()),
                       tamano);
  Pintar(pintor, destino);

  pintor.setFont(letra);
  pintor.setPen(Qt::black);
  const double anchoMuestra = linea * 48.0 / 28.0;
  const double columna = area.width() / 2;
  for (size_t k = 0; k < entradas.size(); ++k) {
    const QPointF origen(area.left() + columna * static_cast<double>(k % 2),
                         destino.bottom() + linea + linea * static_cast<double>(k / 2));
    PintarMuestraClave(pintor, QRectF(origen, QSizeF(anchoMuestra, linea)), *entradas[k], idioma);
    pintor.setFont(letra);
    pintor.setPen(Qt::black);
    pintor.drawText(QRectF(origen.x() + anchoMuestra + linea / 3, origen.y(),
                           columna - anchoMuestra - linea / 2, linea),
                    Qt::AlignLeft | Qt::AlignVCenter, TextoQt(entradas[k]->texto.En(idioma)));
  }
}

bool VistaRed::GuardarDibujo(const QString& fichero) {
  errorGuardar_.clear();
  if (red_->Nodos.empty()) {
    errorGuardar_ = tr("No hay ninguna red que guardar.");
    return false;
  }
  const QString extension = QFileInfo(fichero).suffix().toLower();
  const QRectF escena = escena_->sceneRect();
  const QSizeF tamano(escena.width(), escena.height() + AltoNota());
  QByteArray bytes;
  QBuffer memoria(&bytes);
  memoria.open(QIODevice::WriteOnly);
  if (extension == u"svg") {
    QSvgGenerator svg;
    svg.setOutputDevice(&memoria);
    svg.setSize(tamano.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), tamano));
    svg.setTitle(tr("Red de etapas"));
    QPainter pintor(&svg);
    Pintar(pintor, QRectF(QPointF(0, 0), tamano));
  } else if (extension == u"png") {
    const double escala =
        std::min(kEscalaPng, kLadoMaximoPng / std::max(tamano.width(), tamano.height()));
    QImage imagen((tamano * escala).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (imagen.isNull()) {
      errorGuardar_ = tr("No hay memoria para una imagen tan grande.");
      return false;
    }
    // The size rounds up: the last row of pixels may lie past what is
    // painted, and must not keep whatever the memory held.
    imagen.fill(Qt::white);
    {
      QPainter pintor(&imagen);
      pintor.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
      pintor.scale(escala, escala);
      Pintar(pintor, QRectF(QPointF(0, 0), tamano));
    }
    if (!imagen.save(&memoria, "PNG")) {
      errorGuardar_ = tr("No se pudo codificar la imagen PNG.");
      return false;
    }
  } else {
    errorGuardar_ = tr("El nombre debe terminar en .svg o en .png.");
    return false;
  }
  const std::string_view datos(bytes.constData(), static_cast<size_t>(bytes.size()));
  try {
    if (escritura_) {
      escritura_(TextoUtf8(fichero), datos);
    } else {
      EscribirFicheroBytes(TextoUtf8(fichero), datos);
    }
  } catch (const ErrorKavro& e) {
    errorGuardar_ = Traducir(e.Principal());
    return false;
  }
  return true;
}

void VistaRed::PedirFicheroDibujo() {
  const QString svg = tr("SVG (*.svg)"), png = tr("PNG (*.png)");
  QFileDialog dialogo(this, tr("Guardar dibujo"));
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setFileMode(QFileDialog::AnyFile);
  dialogo.setNameFilters({svg, png});
  if (Dialogos::Ejecutar(dialogo) != QDialog::Accepted) return;
  const QStringList elegidos = dialogo.selectedFiles();
  if (elegidos.isEmpty() || elegidos.first().isEmpty()) return;
  QString fichero = elegidos.first();
  // A name with another ending takes the chosen kind's.
  const QString extension = QFileInfo(fichero).suffix().toLower();
  if (extension != u"svg" && extension != u"png") {
    fichero +=
        dialogo.selectedNameFilter() == png ? QStringLiteral(".png") : QStringLiteral(".svg");
  }
  if (!GuardarDibujo(fichero)) {
    MostrarError(this, tr("No se pudo guardar el dibujo en %1:\n%2")
                           .arg(QDir::toNativeSeparators(fichero), errorGuardar_));
  }
}

}  // namespace kavro
