// The report panel: what it shows, what the mouse and keys select and copy,
// and that positions far along a very long line are found exactly.
#include "ui/memo_informe.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QtTest>
#include <cmath>
#include <string>
#include <vector>

using kavro::MemoInforme;

class MemoInformeTest : public QObject {
  Q_OBJECT

 private:
  std::string texto_;
  std::unique_ptr<MemoInforme> memo_;
  double ancho_ = 0, alto_ = 0, tabulador_ = 0;
  static constexpr int kMargen = 2;

  void Mostrar(const std::vector<std::string>& lineas) {
    texto_.clear();
    for (const std::string& linea : lineas) texto_ += linea + "\n";
    memo_->InformeCambiado();
  }

  // A point in the left half of the character that starts `x` pixels into
  // the line shown in row `fila`: a click there goes before that character.
  QPoint Punto(int fila, double x) const {
    return QPoint(static_cast<int>(std::lround(kMargen + x + ancho_ / 4)),
                  static_cast<int>(kMargen + fila * alto_ + alto_ / 2));
  }
  QPoint Caracter(int fila, int columna) const { return Punto(fila, columna * ancho_); }

 private slots:
  void init() {
    memo_ = std::make_unique<MemoInforme>();
    QFont fuente(QStringLiteral("Courier New"));
    fuente.setStyleHint(QFont::TypeWriter);
    fuente.setPixelSize(11);
    memo_->setFont(fuente);
    memo_->resize(500, 300);
    memo_->FijarOrigen([this] { return std::string_view(texto_); });
    memo_->show();
    QVERIFY(QTest::qWaitForWindowExposed(memo_.get()));
    const QFontMetricsF medidas(memo_->font());
    ancho_ = medidas.horizontalAdvance(QLatin1Char('0'));
    alto_ = std::round(medidas.lineSpacing());
    tabulador_ = 8 * medidas.averageCharWidth();
    QCOMPARE(medidas.horizontalAdvance(QLatin1Char('i')), ancho_);  // a fixed-pitch stand-in
  }

  void cleanup() { memo_.reset(); }

  void muestraYCopiaElInforme() {
    QCOMPARE(memo_->NumLineas(), size_t{0});
    QCOMPARE(memo_->Texto(), QString());
    Mostrar({"N = 1", "x1\t0\t\t\t\t1", "", "f*1\t13"});
    QCOMPARE(memo_->Texto(), QStringLiteral("N = 1\nx1\t0\t\t\t\t1\n\nf*1\t13"));
    QVERIFY(!memo_->HaySeleccion());

    QTest::keyClick(memo_.get(), Qt::Key_A, Qt::ControlModifier);
    QVERIFY(memo_->TodoSeleccionado());
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(memo_.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), memo_->Texto());

    // A new report starts unselected.
    Mostrar({"f*1\t-"});
    QVERIFY(!memo_->HaySeleccion());
    QCOMPARE(memo_->Texto(), QStringLiteral("f*1\t-"));
  }

  void elRatonSeleccionaHastaElCaracter() {
    Mostrar({"N = 1", "x1\t0\t\t\t\t1", "Hay 3 políticas óptimas"});
    QWidget* area = memo_->viewport();
    // From "=" to the "0" that the first tab stop holds.
    QTest::mousePress(area, Qt::LeftButton, {}, Caracter(0, 2));
    QTest::mouseMove(area, Punto(1, tabulador_));
    QTest::mouseRelease(area, Qt::LeftButton, {}, Punto(1, tabulador_));
    QCOMPARE(memo_->TextoSeleccionado(), QStringLiteral("= 1\nx1\t"));

    // Shift extends the selection; characters of two bytes count as one.
    QTest::mousePress(area, Qt::LeftButton, {}, Caracter(2, 6));
    QTest::mouseRelease(area, Qt::LeftButton, {}, Caracter(2, 6));
    QTest::mousePress(area, Qt::LeftButton, Qt::ShiftModifier, Caracter(2, 15));
    QTest::mouseRelease(area, Qt::LeftButton, Qt::ShiftModifier, Caracter(2, 15));
    QCOMPARE(memo_->TextoSeleccionado(), QStringLiteral("políticas"));

    // A double click takes the field between tabs.
    QTest::mouseDClick(area, Qt::LeftButton, {}, Caracter(0, 1));
    QCOMPARE(memo_->TextoSeleccionado(), QStringLiteral("N = 1"));
  }

  void camposDeOchoCifrasSeparados_data() {
    QTest::addColumn<double>("puntos");
    QTest::newRow("8 points") << 8.0;
    QTest::newRow("11 points") << 11.0;
    QTest::newRow("14 points") << 14.0;
  }

  // Eight digits of this font can end a hair short of a stop: the next field
  // still starts at least a space after them, on the first stop that allows.
  void camposDeOchoCifrasSeparados() {
    QFETCH(double, puntos);
    QFont fuente(memo_->font());
    fuente.setPointSizeF(puntos);
    memo_->setFont(fuente);
    const QStringList campos = {"x1", "10000001", "20000002", "30000003"};
    Mostrar({campos.join(u'\t').toStdString()});
    const QFontMetricsF medidas(fuente);
    const double espacio = medidas.horizontalAdvance(u' ');
    const double tabulador = 8 * medidas.averageCharWidth();
    const double cifra = medidas.horizontalAdvance(u'0');
    const double fila = kMargen + std::round(medidas.lineSpacing()) / 2;
    // Selects the field under a point of line 0, `x` pixels into it.
    auto campoEn = [&](double x) {
      QTest::mouseDClick(
          memo_->viewport(), Qt::LeftButton, {},
          QPoint(static_cast<int>(std::lround(kMargen + x)), static_cast<int>(fila)));
      return memo_->TextoSeleccionado();
    };
    size_t byte = 0;
    for (qsizetype i = 1; i < campos.size(); ++i) {
      byte += static_cast<size_t>(campos[i - 1].size());
      const double fin = memo_->PosicionX(0, byte);
      const double inicio = memo_->PosicionX(0, ++byte);
      QCOMPARE(fin - memo_->PosicionX(0, byte - 1 - static_cast<size_t>(campos[i - 1].size())),
               medidas.horizontalAdvance(campos[i - 1]));
      QVERIFY2(inicio >= fin + espacio,
               qPrintable(QStringLiteral("%1 < %2 + %3").arg(inicio).arg(fin).arg(espacio)));
      QVERIFY(inicio < fin + espacio + tabulador);
      const double paradas = inicio / tabulador;
      QVERIFY(std::abs(paradas - std::round(paradas)) < 1e-6);
      // Where it is drawn is where the mouse finds it.
      QCOMPARE(campoEn(fin - cifra / 2), campos[i - 1]);
      QCOMPARE(campoEn(inicio + cifra / 4), campos[i]);
    }
  }

  void posicionesLejanasEnUnaLineaLarga() {
    // 300,000 fields, each shorter than a tab stop: field i starts at i stops.
    constexpr int kCampos = 300000;
    std::string larga;
    for (int i = 0; i < kCampos; ++i) {
      larga += std::to_string(i);
      larga += '\t';
    }
    Mostrar({"corta", larga, "corta"});
    QScrollBar* barra = memo_->horizontalScrollBar();
    QVERIFY(barra->maximum() >=
            static_cast<int>(kCampos * tabulador_) - memo_->viewport()->width());

    for (int campo : {0, 7, 12345, 150001, 299990}) {
      barra->setValue(static_cast<int>(campo * tabulador_) - 100);
      const double x = campo * tabulador_ - barra->value();
      QTest::mouseDClick(memo_->viewport(), Qt::LeftButton, {}, Punto(1, x));
      QCOMPARE(memo_->TextoSeleccionado(), QString::number(campo));
    }
    // The last field is in reach at the end of the scroll range.
    barra->setValue(barra->maximum());
    const double x = (kCampos - 1) * tabulador_ - barra->value();
    QVERIFY(x >= 0 && x < memo_->viewport()->width());
    QTest::mouseDClick(memo_->viewport(), Qt::LeftButton, {}, Punto(1, x));
    QCOMPARE(memo_->TextoSeleccionado(), QString::number(kCampos - 1));
  }

  void arrastrarHastaLaUltimaLinea() {
    std::vector<std::string> lineas;
    for (int i = 0; i < 1000; ++i) lineas.push_back("linea " + std::to_string(i));
    Mostrar(lineas);
    QScrollBar* barra = memo_->verticalScrollBar();
    QCOMPARE(barra->value(), 0);
    QVERIFY(barra->maximum() > 900);
    QTest::keyClick(memo_.get(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(barra->value(), barra->maximum());
    const int ultimaFila = static_cast<int>(lineas.size()) - 1 - barra->value();
    memo_->SeleccionarEntre(Caracter(ultimaFila, 0), Caracter(ultimaFila, 30));
    QCOMPARE(memo_->TextoSeleccionado(), QStringLiteral("linea 999"));
  }
};

QTEST_MAIN(MemoInformeTest)
#include "memo_informe_test.moc"
