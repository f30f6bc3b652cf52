// The stage tables as "Imprimir" prints them: Qt's rich text repeats a
// table's header at the top of each page the table reaches. Printed into a
// PDF through the window over page heights that put a page's foot at every
// few points around each table's end, every word of every page (as
// pdftotext places it) must stand clear of every other and of the paper's
// margins, each title alone on its line, and no table's frame may reach a
// page that none of its rows does.
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QXmlStreamReader>
#include <QtTest>
#include <cmath>
#include <memory>
#include <vector>

#include "comun_ventana.h"
#include "documents/exportar.h"
#include "ui/dialogos.h"
#include "ui/impresora.h"
#include "ui/panel_solucion.h"
#include "ui/principal.h"

using kavro::Dialogos;
using kavro::Disposicion;
using kavro::TMainForm;
using T = kavro::TipoProblema;

Q_DECLARE_METATYPE(kavro::TipoProblema)
Q_DECLARE_METATYPE(kavro::Disposicion)

// QVERIFY2 builds its message even when the check holds: these are checked
// for every pair of words of every page.
#define COMPROBAR(condicion, mensaje) \
  do {                                \
    if (!(condicion)) QFAIL(mensaje); \
  } while (false)

namespace {

// A word of a printed page, in points from the paper's top left corner.
struct Palabra {
  QRectF caja;
  QString texto;
};
using Pagina = std::vector<Palabra>;

// Every word of every page of a PDF, as pdftotext places it.
std::vector<Pagina> PalabrasPdf(const QString& pdf) {
  QProcess proceso;
  proceso.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")});
  if (!proceso.waitForFinished(30000) || proceso.exitCode() != 0) return {};
  std::vector<Pagina> paginas;
  QXmlStreamReader xml(proceso.readAllStandardOutput());
  while (xml.readNextStartElement() || !xml.atEnd()) {
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("page")) paginas.emplace_back();
    if (xml.name() != QLatin1String("word") || paginas.empty()) continue;
    const QXmlStreamAttributes a = xml.attributes();
    const QPointF desde(a.value(QLatin1String("xMin")).toDouble(),
                        a.value(QLatin1String("yMin")).toDouble());
    const QPointF hasta(a.value(QLatin1String("xMax")).toDouble(),
                        a.value(QLatin1String("yMax")).toDouble());
    paginas.back().push_back({QRectF(desde, hasta), xml.readElementText()});
  }
  return paginas;
}

// Boxes that overlap by more than a hair (glyph boxes of neighbouring lines
// may touch).
bool Solapan(const QRectF& a, const QRectF& b) {
  constexpr double kPelo = 0.5;
  return a.left() < b.right() - kPelo && b.left() < a.right() - kPelo &&
         a.top() < b.bottom() - kPelo && b.top() < a.bottom() - kPelo;
}

QString Describir(const Palabra& p) {
  return QStringLiteral("'%1' at (%2, %3)-(%4, %5)")
      .arg(p.texto)
      .arg(p.caja.left(), 0, 'f', 1)
      .arg(p.caja.top(), 0, 'f', 1)
      .arg(p.caja.right(), 0, 'f', 1)
      .arg(p.caja.bottom(), 0, 'f', 1);
}

QStringList Palabras(const QString& texto) {
  return texto.normalized(QString::NormalizationForm_KC).split(u' ', Qt::SkipEmptyParts);
}

// Where the bottom of a table's last row lies in the document: the lowest
// line of its cells.
qreal FinFilas(const QTextDocument& documento, QTextTable* tabla) {
  qreal fin = 0;
  for (int c = 0; c < tabla->columns(); ++c) {
    const QTextTableCell celda = tabla->cellAt(tabla->rows() - 1, c);
    const QTextBlock ultimo = documento.findBlock(celda.lastPosition());
    fin = std::max(fin, documento.documentLayout()->blockBoundingRect(ultimo).bottom());
  }
  return fin;
}

std::vector<QTextTable*> Tablas(const QTextDocument& documento) {
  std::vector<QTextTable*> tablas;
  for (QTextFrame* marco : documento.rootFrame()->childFrames()) {
    if (auto* tabla = qobject_cast<QTextTable*>(marco)) tablas.push_back(tabla);
  }
  return tablas;
}

// Three items in a load of 20: three stages of 21 states, several policies.
const QByteArray kTresItems = "20\r\n3\r\n4\t5\t3\r\n5\t7\t2\r\n6\t8\t2\r\n";

QByteArray Ejemplo(const char* nombre) {
  QFile f(QStringLiteral(KAVRO_EJEMPLOS "/") + QLatin1String(nombre));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using kavro::prueba::Cajas;

}  // namespace

class ImpresionTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TMainForm> ventana_;
  std::unique_ptr<Cajas> cajas_;
  QTemporaryDir carpeta_;

  kavro::Espacio& espacio() { return ventana_->espacio(); }

  // The paper `alto` points tall, A4's width, the printer's own margins.
  void Papel(qreal alto) {
    ventana_->Impresora().setPageSize(
        QPageSize(QSizeF(595, alto), QPageSize::Point, QString(), QPageSize::ExactMatch));
  }

  // "Imprimir" with the print dialog accepted, into `pdf`.
  void Imprimir(const QString& pdf) {
    QPrinter& impresora = ventana_->Impresora();
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(pdf);
    Dialogos::FijarSiguienteRespuesta([](QDialog&) { return QDialog::Accepted; });
    ventana_->TBImprimirClick();
  }

  // Checks one printout of `html`, laid out as the window lays it out.
  void Comprobar(const QString& html, const QString& pdf) {
    QPrinter& impresora = ventana_->Impresora();
    QTextDocument documento;
    kavro::MaquetarDocumento(documento, impresora, html);
    const qreal alto = documento.pageSize().height();
    const qreal escala = impresora.resolution() / 72.0;  // device pixels a point
    const QRectF area = impresora.pageLayout().paintRect(QPageLayout::Point);
    const std::vector<Pagina> paginas = PalabrasPdf(pdf);
    QCOMPARE(static_cast<int>(paginas.size()), documento.pageCount());
    const auto pagina = [&](qreal y) { return static_cast<int>(std::floor(y / alto)); };

    for (size_t p = 0; p < paginas.size(); ++p) {
      const Pagina& palabras = paginas[p];
      for (size_t i = 0; i < palabras.size(); ++i) {
        COMPROBAR(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(palabras[i].caja),
                  qPrintable(QStringLiteral("page %1: %2 outside the printable area")
                                 .arg(p + 1)
                                 .arg(Describir(palabras[i]))));
        for (size_t j = i + 1; j < palabras.size(); ++j) {
          COMPROBAR(!Solapan(palabras[i].caja, palabras[j].caja),
                    qPrintable(QStringLiteral("page %1: %2 over %3")
                                   .arg(p + 1)
                                   .arg(Describir(palabras[i]), Describir(palabras[j]))));
        }
      }
    }

    // A title's lines hold the title's words and nothing else.
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
      if (b.blockFormat().headingLevel() == 0 || !b.layout()) continue;
      for (int l = 0; l < b.layout()->lineCount(); ++l) {
        const QTextLine linea = b.layout()->lineAt(l);
        const qreal y = b.layout()->position().y() + linea.y();
        const int p = pagina(y);
        QVERIFY(p < static_cast<int>(paginas.size()));
        const qreal arriba = area.top() + (y - p * alto) / escala;
        const qreal abajo = arriba + linea.height() / escala;
        const qreal cuarto = (abajo - arriba) / 4;
        std::vector<Palabra> orden;
        for (const Palabra& w : paginas[static_cast<size_t>(p)]) {
          if (w.caja.top() < abajo - cuarto && w.caja.bottom() > arriba + cuarto)
            orden.push_back(w);
        }
        std::sort(orden.begin(), orden.end(),
                  [](const Palabra& a, const Palabra& b) { return a.caja.left() < b.caja.left(); });
        QStringList enLinea;
        for (const Palabra& w : orden) enLinea << Palabras(w.texto);
        const QString texto = b.text().mid(linea.textStart(), linea.textLength());
        COMPROBAR(enLinea == Palabras(texto),
                  qPrintable(QStringLiteral("page %1: the title '%2' shares its line: %3")
                                 .arg(p + 1)
                                 .arg(texto, enLinea.join(u' '))));
      }
    }

    // Qt repeats a table's header on every page its frame reaches: the
    // frame ends on the page where its rows end (its closing rule may cross
    // the foot by a fraction of its width, which draws no header: seen).
    for (QTextTable* tabla : Tablas(documento)) {
      const qreal fin =
          documento.documentLayout()->frameBoundingRect(tabla).bottom() - tabla->format().border();
      COMPROBAR(pagina(fin) == pagina(FinFilas(documento, tabla)),
                qPrintable(QStringLiteral("a table's frame reaches page %1, its rows end on %2")
                               .arg(pagina(fin) + 1)
                               .arg(pagina(FinFilas(documento, tabla)) + 1)));
    }
  }

 private slots:
  void init() {
    cajas_ = std::make_unique<Cajas>();
    ventana_ = std::make_unique<TMainForm>();
    ventana_->FormCreate({});
    ventana_->show();
    QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
  }

  void cleanup() {
    ventana_->FijarDisposicionTablas(Disposicion::Completa);
    ventana_.reset();
    cajas_.reset();
    const int pendientes = Dialogos::RespuestasPendientes();
    Dialogos::OlvidarRespuestas();
    QCOMPARE(pendientes, 0);
  }

  void tablasImpresasSinSolapes_data() {
    QTest::addColumn<T>("tipo");
    QTest::addColumn<QByteArray>("problema");
    QTest::addColumn<Disposicion>("disposicion");
    QTest::newRow("the production example")
        << T::PlanProd << Ejemplo("produccion.kvp") << Disposicion::Completa;
    QTest::newRow("three items, compact") << T::Carga << kTresItems << Disposicion::Compacta;
  }

  void tablasImpresasSinSolapes() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      QSKIP("poppler-utils (pdftotext) is not installed");
    QFETCH(T, tipo);
    QFETCH(QByteArray, problema);
    QFETCH(Disposicion, disposicion);
    const char* extensiones[] = {"kvc", "kvd", "kvp"};
    const QString fichero =
        carpeta_.filePath(QStringLiteral("problema.") + extensiones[static_cast<int>(tipo)]);
    QFile f(fichero);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(problema) == problema.size());
    f.close();
    espacio().AbrirDocumento(fichero.toStdString());
    ventana_->TBResolverClick();
    QVERIFY(espacio().Pagina(tipo).Resuelto);
    ventana_->FijarDisposicionTablas(disposicion);
    ventana_->Panel(tipo)->MostrarVista(kavro::PanelSolucion::Vista::Tablas);
    const std::string html = kavro::ExportarHtml(espacio().Pagina(tipo),
                                                 {disposicion, ventana_->IdiomaDocumentos(), true});
    const QString documentoHtml = QString::fromStdString(html);

    // Where each table's rows end on a page taller than the document, in
    // points below the printable area's top.
    QPrinter& impresora = ventana_->Impresora();
    Papel(14400);
    std::vector<qreal> finales;
    {
      QTextDocument documento;
      kavro::MaquetarDocumento(documento, impresora, documentoHtml);
      QCOMPARE(documento.pageCount(), 1);
      for (QTextTable* tabla : Tablas(documento)) {
        finales.push_back(FinFilas(documento, tabla) / (impresora.resolution() / 72.0));
      }
    }
    QVERIFY(finales.size() >= 4);
    const QMarginsF margenes = impresora.pageLayout().margins(QPageLayout::Point);

    // The page's foot just above a table's last row, and at steps through
    // the space after it.
    const QString pdf = carpeta_.filePath(QStringLiteral("tablas.pdf"));
    for (const qreal fin : finales) {
      for (const int d : {-3, 2, 6, 10, 14}) {
        const qreal alto = std::ceil(fin) + d + margenes.top() + margenes.bottom();
        Papel(alto);
        QFile::remove(pdf);
        Imprimir(pdf);
        QVERIFY(cajas_->vistas.isEmpty());
        QVERIFY(QFile::exists(pdf));
        Comprobar(documentoHtml, pdf);
        if (QTest::currentTestFailed()) {
          qWarning("paper %g points tall", alto);
          return;
        }
      }
    }
  }
};

QTEST_MAIN(ImpresionTest)
#include "impresion_test.moc"
