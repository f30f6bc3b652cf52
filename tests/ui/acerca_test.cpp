// The about box: what each link hands to the desktop and when, how the box
// closes, its fixed frame, its texts and pictures, and that a second showing
// finds it as the first left it.
#include "ui/acerca.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

using kavro::TAboutBox;

// Stands in for the browser and the mail program: keeps each address that
// the box hands to the desktop.
class Escritorio : public QObject {
  Q_OBJECT

 public:
  // The addresses in the order they were opened, in encoded form, so that the tests compare the
  // percent escapes themselves. An encoded URL is plain ASCII, so reading it as Latin-1 loses
  // nothing.
  QStringList abiertas;

 public slots:
  // Has to be a slot with this name, since QDesktopServices calls it by the string given to
  // setUrlHandler.
  void Abrir(const QUrl& url) { abiertas.append(QString::fromLatin1(url.toEncoded())); }
};

// QtTest runs the private slots as tests, apart from the ones with special names: initTestCase and
// cleanupTestCase run once around them all, init before each test or data row, and a slot ending
// in _data fills the rows of its namesake.
class AcercaTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // From here on, opening a URL of these schemes calls Abrir instead of starting a real browser
    // or mail program.
    for (const char* esquema : kEsquemas)
      QDesktopServices::setUrlHandler(QLatin1String(esquema), &escritorio_, "Abrir");
  }
  void cleanupTestCase() {
    // The handlers are removed while escritorio_ still exists, so no scheme is left pointing at a
    // destroyed object.
    for (const char* esquema : kEsquemas) QDesktopServices::unsetUrlHandler(QLatin1String(esquema));
  }
  // Empties the list before each row as well, so an address opened by one row cannot satisfy or
  // spoil the next.
  void init() { escritorio_.abiertas.clear(); }

  void enlaceSeAbreAlPulsar_data() {
    QTest::addColumn<QString>("etiqueta");
    QTest::addColumn<Qt::MouseButton>("boton");
    QTest::addColumn<QString>("url");
    // Only the label and the address are tested; the text in the middle just makes the row's name
    // readable. The two page addresses are shown without a scheme and must be opened with http,
    // while the licence keeps its own https.
    const struct {
      const char* etiqueta;
      const char* que;
      const char* url;
    } enlaces[] = {
        {"Label1", "the centre's page as http", "http://www.example.org/kavro"},
        {"Label9", "the university's page as http", "http://www.example.org"},
        {"Label7", "the licence page", "https://www.gnu.org/licenses/gpl-3.0.html"},
        {"Label2", "a new mail with the two lines as its only field",
         "mailto:?body=kavro%40example.org%0D%0AKarvex%202007"},
    };
    const struct {
      Qt::MouseButton boton;
      const char* nombre;
    } botones[] = {
        {Qt::LeftButton, "left"}, {Qt::RightButton, "right"}, {Qt::MiddleButton, "middle"}};
    // Four links by three buttons give twelve rows: any of the three buttons must open a link.
    for (const auto& e : enlaces)
      for (const auto& b : botones)
        QTest::addRow("%s, %s button: %s", e.etiqueta, b.nombre, e.que)
            << e.etiqueta << b.boton << e.url;
  }
  void enlaceSeAbreAlPulsar() {
    QFETCH(QString, etiqueta);
    QFETCH(Qt::MouseButton, boton);
    QFETCH(QString, url);
    TAboutBox caja;
    caja.show();
    // Mouse events are sent only once the window is on screen and its labels have their final
    // places.
    QVERIFY(QTest::qWaitForWindowExposed(&caja));
    auto* enlace = caja.findChild<QLabel*>(etiqueta);
    QVERIFY(enlace != nullptr);

    QTest::mousePress(enlace, boton, {}, enlace->rect().center());
    // Checked between press and release, which proves that the link opens on the press. The count
    // after the release then proves that it does not open twice.
    QCOMPARE(escritorio_.abiertas, QStringList{url});
    QTest::mouseRelease(enlace, boton, {}, enlace->rect().center());
    QCOMPARE(escritorio_.abiertas.size(), 1);
    QVERIFY(caja.isVisible());
  }

  void accionEnviarEmail() {
    TAboutBox caja;
    auto* accion = caja.findChild<QAction*>(QStringLiteral("SendMail1"));
    QVERIFY(accion != nullptr);
    QCOMPARE(accion->text(), QStringLiteral("&Enviar email..."));
    QCOMPARE(accion->toolTip(), QStringLiteral("Enviar email"));
    // The action opens the same message as a press on Label2, and works without the box being
    // shown.
    accion->trigger();
    QCOMPARE(escritorio_.abiertas,
             QStringList{QStringLiteral("mailto:?body=kavro%40example.org%0D%0AKarvex%202007")});
  }

  // Each row would be damaged by a missing escape: "&" or "#" would end the field early, and "%41"
  // would come back as "A", turning "100%41" into "100A".
  void cuerpoDelMensajeLlegaEntero_data() {
    QTest::addColumn<QString>("cuerpo");
    QTest::addRow("two lines") << QStringLiteral("kavro@example.org\r\nKarvex 2007");
    QTest::addRow("query delimiters") << QStringLiteral("a&b=c;d#e?f");
    QTest::addRow("a plus sign") << QStringLiteral("ana+kavro@example.org");
    QTest::addRow("a percent sign before hex digits") << QStringLiteral("100%41 %zz");
    QTest::addRow("letters outside ASCII") << QStringLiteral("Inés Núñez · 10 €");
  }
  void cuerpoDelMensajeLlegaEntero() {
    QFETCH(QString, cuerpo);
    const QUrl url = kavro::UrlMensaje(cuerpo);
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    // An empty path means no recipient: the address appears in the body, not as the one to write
    // to.
    QVERIFY(url.path().isEmpty());
    const QList<QPair<QString, QString>> campos{{QStringLiteral("body"), cuerpo}};
    // Decoding must give back exactly one field with the original text, so a body cut in two or
    // joined by an extra field fails.
    QCOMPARE(QUrlQuery(url).queryItems(QUrl::FullyDecoded), campos);
    const QByteArray codificada = url.toEncoded();
    // The round trip above cannot catch a bare "+", because QUrlQuery leaves it as it is, while
    // other readers may take it for a space. So the encoded bytes are searched as well.
    for (char c : {' ', '\r', '\n', '+'}) QVERIFY2(!codificada.contains(c), codificada.constData());
  }

  void enterPulsaAceptar_data() {
    QTest::addColumn<int>("tecla");
    QTest::addRow("Return") << int(Qt::Key_Return);
    QTest::addRow("Enter of the keypad") << int(Qt::Key_Enter);
  }
  void enterPulsaAceptar() {
    QFETCH(int, tecla);
    TAboutBox caja;
    // exec() does not return until the box closes, so the key has to be scheduled first; the timer
    // fires once the box's own event loop is running.
    QTimer::singleShot(0, &caja, [&caja, tecla] {
      if (!QTest::qWaitForWindowActive(&caja)) return;
      // With no focused widget the key goes to the box itself.
      QWidget* foco = caja.focusWidget() != nullptr ? caja.focusWidget() : &caja;
      QTest::keyClick(foco, Qt::Key(tecla));
    });
    // Should the key not close the box, this ends its showing: a failure, not a hang.
    QTimer::singleShot(5000, &caja, &QDialog::reject);
    // The timer above ends with Rejected, so only a box closed by the key gives Accepted.
    QCOMPARE(caja.exec(), int(QDialog::Accepted));
    QVERIFY(caja.isHidden());
  }

  void marcoFijoYCentrado() {
    TAboutBox caja;
    caja.show();
    QVERIFY(QTest::qWaitForWindowExposed(&caja));
    QCOMPARE(caja.windowTitle(), QStringLiteral("Acerca de ..."));
    QCOMPARE(caja.size(), QSize(517, 285));
    // Equal minimum and maximum sizes are what keep the user from resizing the box.
    QCOMPARE(caja.minimumSize(), QSize(517, 285));
    QCOMPARE(caja.maximumSize(), QSize(517, 285));
    const Qt::WindowFlags marco = caja.windowFlags();
    QVERIFY(marco.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!marco.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!marco.testFlag(Qt::WindowMaximizeButtonHint));
    const QPoint centro = caja.screen()->availableGeometry().center();
    // Centres are rounded to whole pixels, so one pixel off in each direction, 1 + 1 = 2, still
    // counts as centred.
    QVERIFY((caja.frameGeometry().center() - centro).manhattanLength() <= 2);
  }

  void textos_data() {
    QTest::addColumn<QString>("componente");
    QTest::addColumn<QString>("texto");
    // The expected texts repeat those in acerca_textos.h, the authors with "Autores: " in front,
    // so a change there has to be made here too.
    const struct {
      const char* fila;
      const char* componente;
      const char* texto;
    } textos[] = {
        {"name", "ProductName", "KAVRO"},
        {"version caption", "Label4", "Versión"},
        {"version", "Version", "2015 · A"},
        {"authors", "Comments", "Autores: el equipo de KAVRO"},
        {"contact", "Label2", "kavro@example.org"},
        {"research centre", "Label3", "Grupo de Programación Dinámica"},
        {"centre's address", "Label1", "www.example.org/kavro"},
        {"university", "Label5", "Departamento de Estadística e Investigación Operativa"},
        {"university's address", "Label9", "www.example.org"},
        {"licence", "Label7", "Licencia GPL v3"},
        {"button", "BitBtn1", "Aceptar"},
    };
    for (const auto& t : textos)
      QTest::addRow("%s", t.fila) << QString::fromUtf8(t.componente) << QString::fromUtf8(t.texto);
  }
  void textos() {
    QFETCH(QString, componente);
    QFETCH(QString, texto);
    TAboutBox caja;
    const QWidget* w = caja.findChild<QWidget*>(componente);
    QVERIFY(w != nullptr);
    // Read through the property system so that one check serves both the labels and the button.
    QCOMPARE(w->property("text").toString(), texto);
  }

  // The stand-in font is wider than the design's: every text must still be
  // shown whole, inside the white area, clear of every other text and picture.
  void textosEnterosYSeparados() {
    TAboutBox caja;
    caja.show();
    QVERIFY(QTest::qWaitForWindowExposed(&caja));
    const QWidget* fondo = caja.findChild<QWidget*>(QStringLiteral("Shape1"));
    QVERIFY(fondo != nullptr);
    // Everything is measured in the box's coordinates; otherwise rectangles from different parents
    // could not be compared.
    const QRect blanco(fondo->mapTo(&caja, QPoint(0, 0)), fondo->size());

    QList<QPair<QString, QRect>> ocupado;
    for (const QLabel* etiqueta : caja.findChildren<QLabel*>()) {
      // A label without text, such as a picture, takes up its whole rectangle.
      if (etiqueta->text().isEmpty()) {
        ocupado.append({etiqueta->objectName(),
                        QRect(etiqueta->mapTo(&caja, QPoint(0, 0)), etiqueta->size())});
        continue;
      }
      const int forma = int(etiqueta->alignment()) | (etiqueta->wordWrap() ? Qt::TextWordWrap : 0);
      // Measures where the text itself falls, with the label's own alignment and wrapping. Labels
      // may therefore overlap as long as their texts do not.
      const QRect texto =
          etiqueta->fontMetrics().boundingRect(etiqueta->contentsRect(), forma, etiqueta->text());
      QVERIFY2(etiqueta->contentsRect().contains(texto), qPrintable(etiqueta->objectName()));
      ocupado.append(
          {etiqueta->objectName(), texto.translated(etiqueta->mapTo(&caja, QPoint(0, 0)))});
    }
    const auto* boton = caja.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    ocupado.append({boton->objectName(), boton->geometry()});

    // Ten labels with text, two pictures and the button. A missing or extra one fails here instead
    // of slipping past the checks below.
    QCOMPARE(ocupado.size(), 13);
    for (qsizetype i = 0; i < ocupado.size(); ++i) {
      QVERIFY2(blanco.contains(ocupado[i].second), qPrintable(ocupado[i].first));
      // Starting at i + 1 compares each pair once and no item with itself.
      for (qsizetype j = i + 1; j < ocupado.size(); ++j)
        QVERIFY2(!ocupado[i].second.intersects(ocupado[j].second),
                 qPrintable(ocupado[i].first + QStringLiteral(" / ") + ocupado[j].first));
    }
  }

  void enlacesSeVenComoEnlaces() {
    TAboutBox caja;
    for (const char* nombre : {"Label1", "Label2", "Label7", "Label9"}) {
      const auto* enlace = caja.findChild<QLabel*>(QLatin1String(nombre));
      QVERIFY2(enlace != nullptr, nombre);
      QCOMPARE(enlace->palette().color(QPalette::WindowText), QColor(Qt::blue));
      QVERIFY2(enlace->font().underline(), nombre);
      QCOMPARE(enlace->cursor().shape(), Qt::PointingHandCursor);
    }
    // A widget without a cursor of its own takes its parent's, so this checks that the hand stays
    // on the links and does not spread to the background.
    for (const char* nombre : {"Panel1", "Shape1"})
      QCOMPARE(caja.findChild<QWidget*>(QLatin1String(nombre))->cursor().shape(), Qt::ArrowCursor);
    const auto* nombre = caja.findChild<QLabel*>(QStringLiteral("ProductName"));
    QCOMPARE(nombre->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x00));
    QVERIFY(nombre->font().bold());
  }

  void dibujos() {
    TAboutBox caja;
    const struct {
      const char* nombre;
      QSize tamano;
    } dibujos[] = {{"ProgramIcon", {57, 53}}, {"ImagenLicencia", {88, 31}}};
    for (const auto& d : dibujos) {
      const auto* dibujo = caja.findChild<QLabel*>(QLatin1String(d.nombre));
      QVERIFY2(dibujo != nullptr, d.nombre);
      const QPixmap imagen = dibujo->pixmap();
      QVERIFY2(!imagen.isNull(), d.nombre);
      // The size is taken after dividing by the pixel ratio: on a screen of ratio 2, an icon of
      // 114 by 106 pixels still counts as 57 by 53.
      QCOMPARE(imagen.deviceIndependentSize().toSize(), d.tamano);
      // The label is exactly as large as its picture, so nothing is cut off and no margin is
      // added.
      QCOMPARE(dibujo->size(), d.tamano);
    }
  }

  // Closing from the title bar only hides the box; showing it again, after
  // links were used, shows exactly what the first showing showed.
  void segundaVezIgual() {
    // QPointer turns null when the box is deleted, which is how the test can tell a hidden box
    // from a destroyed one. The box is on the heap because one that deleted itself on closing
    // could not live on the stack.
    QPointer<TAboutBox> caja = new TAboutBox;
    caja->show();
    QVERIFY(QTest::qWaitForWindowExposed(caja));
    const QImage primera = caja->grab().toImage();
    for (const char* nombre : {"Label1", "Label2", "Label7", "Label9"})
      QTest::mousePress(caja->findChild<QLabel*>(QLatin1String(nombre)), Qt::LeftButton);
    QVERIFY(caja->close());
    // A deletion requested with deleteLater would otherwise wait for the event loop. Carrying it
    // out now lets the next check see it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!caja.isNull());
    QVERIFY(caja->isHidden());

    caja->show();
    QVERIFY(QTest::qWaitForWindowExposed(caja));
    // Compared pixel by pixel, so a link that changed colour after use or a focus mark left
    // elsewhere would fail.
    QCOMPARE(caja->grab().toImage(), primera);
    // The box has no parent to delete it, so the test does.
    delete caja.data();
  }

 private:
  // Handlers are set scheme by scheme, so a link with a new scheme needs an entry here or it would
  // reach the real desktop.
  static constexpr const char* kEsquemas[] = {"http", "https", "mailto"};
  Escritorio escritorio_;
};

QTEST_MAIN(AcercaTest)
#include "acerca_test.moc"
