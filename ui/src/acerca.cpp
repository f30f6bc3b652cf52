#include "ui/acerca.h"

#include <QAction>
#include <QDesktopServices>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QUrl>
#include <QUrlQuery>
#include <functional>
#include <utility>

#include "acerca_textos.h"

namespace kavro {
namespace {

// The design's fonts are Tahoma and MS Sans Serif; DejaVu Sans stands in for
// both at the design's pixel sizes.
QFont Fuente(int pixeles, bool negrita = false) {
  QFont fuente(QStringLiteral("DejaVu Sans"));
  fuente.setPixelSize(pixeles);
  fuente.setBold(negrita);
  return fuente;
}

constexpr int kTahoma9 = 12;
constexpr int kTahoma14 = 19;
constexpr int kSansSerif8 = 11;

const QColor kMarron(0x80, 0x00, 0x00);
const QColor kAzul(0x00, 0x00, 0xFF);

void Colorear(QWidget* componente, QPalette::ColorRole papel, const QColor& color) {
  QPalette paleta = componente->palette();
  paleta.setColor(papel, color);
  componente->setPalette(paleta);
}

// The white panel under the whole box, edged by a lowered outer bevel and a
// raised inner one, each a pixel wide.
class PanelBiselado : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter pintor(this);
    const QColor luz = palette().color(QPalette::Light);
    const QColor sombra = palette().color(QPalette::Dark);
    pintor.fillRect(rect(), Qt::white);
    Bisel(pintor, rect(), sombra, luz);
    Bisel(pintor, rect().adjusted(1, 1, -1, -1), luz, sombra);
  }

 private:
  static void Bisel(QPainter& pintor, const QRect& r, const QColor& arribaIzquierda,
                    const QColor& abajoDerecha) {
    pintor.setPen(arribaIzquierda);
    pintor.drawLine(r.topLeft(), r.topRight());
    pintor.drawLine(r.topLeft(), r.bottomLeft());
    pintor.setPen(abajoDerecha);
    pintor.drawLine(r.bottomLeft(), r.bottomRight());
    pintor.drawLine(r.topRight(), r.bottomRight());
  }
};

// A link: blue and underlined, with the pointing hand over it. A press of any
// mouse button runs its action at once, without waiting for the release.
class EtiquetaEnlace : public QLabel {
 public:
  EtiquetaEnlace(std::function<void()> accion, QWidget* padre)
      : QLabel(padre), accion_(std::move(accion)) {
    QFont fuente = Fuente(kTahoma9);
    fuente.setUnderline(true);
    setFont(fuente);
    Colorear(this, QPalette::WindowText, kAzul);
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mousePressEvent(QMouseEvent* evento) override {
    evento->accept();
    accion_();
  }

 private:
  std::function<void()> accion_;
};

QLabel* Etiqueta(QLabel* etiqueta, const char* nombre, const QString& texto) {
  etiqueta->setObjectName(QLatin1String(nombre));
  etiqueta->setTextFormat(Qt::PlainText);
  etiqueta->setText(texto);
  etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return etiqueta;
}

// The picture of an SVG resource drawn at the size of its box, stretched as
// the box asks, sharp on screens of any pixel ratio.
QPixmap Dibujo(const QString& recurso, const QSize& caja, qreal escala) {
  QImageReader lector(recurso);
  lector.setScaledSize(caja * escala);
  QImage imagen = lector.read();
  imagen.setDevicePixelRatio(escala);
  return QPixmap::fromImage(imagen);
}

// The width the label's text takes when laid out, rounded up as the label
// itself rounds it.
int AnchoTexto(const QLabel* etiqueta) {
  return etiqueta->fontMetrics().size(Qt::TextSingleLine, etiqueta->text()).width();
}

// A label in a box of its own. A text that the stand-in font makes wider than
// the box widens it rather than being cut: to the right for text aligned to
// the left, to the left for text aligned to the right.
void Encajar(QLabel* etiqueta, QRect caja) {
  const int ancho = AnchoTexto(etiqueta);
  if (ancho > caja.width()) {
    if (etiqueta->alignment() & Qt::AlignRight)
      caja.setLeft(caja.right() - ancho + 1);
    else
      caja.setWidth(ancho);
  }
  etiqueta->setGeometry(caja);
}

void AjustarATexto(QLabel* etiqueta, QPoint esquina) {
  etiqueta->move(esquina);
  etiqueta->adjustSize();
}

// Where a text runs into the next text of its line (the stand-in font is
// wider than the design's), the next label moves right to a space clear of it.
void Apartar(const QLabel* izquierda, QLabel* derecha) {
  const int fin = izquierda->x() + AnchoTexto(izquierda);
  int inicio = derecha->x();
  if (derecha->alignment() & Qt::AlignRight) inicio += derecha->width() - AnchoTexto(derecha);
  const int hueco = derecha->fontMetrics().horizontalAdvance(QLatin1Char(' '));
  if (inicio < fin + hueco) derecha->move(derecha->x() + fin + hueco - inicio, derecha->y());
}

}  // namespace

QUrl UrlMensaje(const QString& cuerpo) {
  QUrlQuery consulta;
  consulta.addQueryItem(QStringLiteral("body"),
                        QString::fromLatin1(QUrl::toPercentEncoding(cuerpo)));
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  url.setQuery(consulta);
  return url;
}

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(tr("Acerca de ..."));
  setFont(Fuente(kSansSerif8));
  setFixedSize(517, 285);
  CrearComponentes();
  Colocar();
}

void TAboutBox::CrearComponentes() {
  SendMail1 = new QAction(tr("&Enviar email..."), this);
  SendMail1->setObjectName(QStringLiteral("SendMail1"));
  SendMail1->setToolTip(tr("Enviar email"));
  SendMail1->setStatusTip(tr("Enviar email"));
  connect(SendMail1, &QAction::triggered, this, [this] { SendMail1Execute(); });

  Panel1 = new PanelBiselado(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setCursor(Qt::ArrowCursor);

  Shape1 = new QWidget(Panel1);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setAutoFillBackground(true);
  Colorear(Shape1, QPalette::Window, Qt::white);
  Shape1->setCursor(Qt::ArrowCursor);

  const qreal escala = devicePixelRatioF();
  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setPixmap(Dibujo(QStringLiteral(":/kavro.svg"), QSize(57, 53), escala));

  ImagenLicencia = new QLabel(Panel1);
  ImagenLicencia->setObjectName(QStringLiteral("ImagenLicencia"));
  ImagenLicencia->setPixmap(Dibujo(QStringLiteral(":/licencia-gpl.svg"), QSize(88, 31), escala));

  ProductName = Etiqueta(new QLabel(Panel1), "ProductName", QStringLiteral("KAVRO"));
  ProductName->setFont(Fuente(kTahoma14, true));
  Colorear(ProductName, QPalette::WindowText, kMarron);

  Label4 = Etiqueta(new QLabel(Panel1), "Label4", tr("Versión"));
  Version = Etiqueta(new QLabel(Panel1), "Version", QStringLiteral("2015 · A"));
  // The credits in words have an English form of their own (ui/acerca.cmake).
  const bool ingles = QLocale().language() == QLocale::English;
  auto credito = [ingles](const char* espanol, const char* enIngles) {
    return QString::fromUtf8(ingles ? enIngles : espanol);
  };
  Comments =
      Etiqueta(new QLabel(Panel1), "Comments",
               tr("Autores: %1").arg(credito(textos_acerca::kAutores, textos_acerca::kAutoresEn)));
  Comments->setWordWrap(true);

  Label2 = Etiqueta(new EtiquetaEnlace([this] { SendMail1->trigger(); }, Panel1), "Label2",
                    QString::fromUtf8(textos_acerca::kCorreo));
  Label3 = Etiqueta(new QLabel(Panel1), "Label3",
                    credito(textos_acerca::kCentro, textos_acerca::kCentroEn));
  Label1 = Etiqueta(new EtiquetaEnlace([this] { AbrirDireccion(Label1->text()); }, Panel1),
                    "Label1", QString::fromUtf8(textos_acerca::kWebCentro));
  Label5 = Etiqueta(new QLabel(Panel1), "Label5",
                    credito(textos_acerca::kUniversidad, textos_acerca::kUniversidadEn));
  Label9 = Etiqueta(new EtiquetaEnlace([this] { AbrirDireccion(Label9->text()); }, Panel1),
                    "Label9", QString::fromUtf8(textos_acerca::kWebUniversidad));
  Label7 = Etiqueta(
      new EtiquetaEnlace([this] { AbrirDireccion(QString::fromUtf8(textos_acerca::kWebLicencia)); },
                         Panel1),
      "Label7", tr("Licencia GPL v3"));
  for (QLabel* enlace : {Label2, Label1, Label9})
    enlace->setAlignment(Qt::AlignRight | Qt::AlignTop);
  for (QLabel* texto : {Label4, Version, Comments, Label3, Label5})
    texto->setFont(Fuente(kTahoma9));

  BitBtn1 = new QPushButton(tr("Aceptar"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::Colocar() {
  Panel1->setGeometry(0, 0, 517, 285);
  Shape1->setGeometry(2, 2, 513, 281);
  ProgramIcon->setGeometry(4, 2, 57, 53);

  AjustarATexto(ProductName, {67, 10});
  AjustarATexto(Label4, {146, 16});
  Apartar(ProductName, Label4);
  AjustarATexto(Version, {192, 16});
  Apartar(Label4, Version);

  Comments->setGeometry(67, 37, 294, 24);
  Encajar(Label2, {384, 32, 113, 14});

  Encajar(Label3, {67, 52, 342, 14});
  Encajar(Label1, {398, 52, 97, 14});
  Apartar(Label3, Label1);

  Encajar(Label5, {67, 67, 210, 14});
  Encajar(Label9, {264, 67, 84, 14});
  Apartar(Label5, Label9);

  ImagenLicencia->setGeometry(67, 188, 88, 31);
  AjustarATexto(Label7, {160, 196});

  BitBtn1->setGeometry(202, 238, 75, 26);
}

void TAboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  QScreen* pantalla = parentWidget() ? parentWidget()->screen() : screen();
  if (pantalla == nullptr) return;
  QRect marco = frameGeometry();
  marco.moveCenter(pantalla->availableGeometry().center());
  move(marco.topLeft());
}

// Whether the browser or the mail program could be started is not looked
// at: the box stays open either way and shows nothing more.
void TAboutBox::AbrirDireccion(const QString& direccion) {
  QDesktopServices::openUrl(QUrl::fromUserInput(direccion));
}

void TAboutBox::SendMail1Execute() {
  QDesktopServices::openUrl(
      UrlMensaje(QString::fromUtf8(textos_acerca::kCorreo) + QStringLiteral("\r\nKarvex 2007")));
}

}  // namespace kavro
