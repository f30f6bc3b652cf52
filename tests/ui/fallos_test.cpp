// The window under faults and hostile files: a save on a full disk says why
// in the window's language and loses nothing, a file that cannot be opened
// leaves the page as it was, and what is typed or pasted never holds a
// control character nor runs past the length a cell holds.
//
// The disk is made full by the library kavro_disco_lleno, preloaded into
// this test: it fails every write to a regular file past KAVRO_DISCO_LLENO
// bytes with ENOSPC, as a full disk does.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <memory>

#include "comun_ventana.h"
#include "engine/errores.h"
#include "ui/aplicacion.h"
#include "ui/dialogos.h"
#include "ui/principal.h"
#include "ui/rejilla.h"
#include "ui/vista_red.h"

using kavro::Dialogos;
using kavro::TMainForm;
using T = kavro::TipoProblema;

namespace {

QByteArray Leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no se puede leer>");
}

QString Escribir(const QTemporaryDir& carpeta, const QString& nombre, const QByteArray& bytes) {
  const QString ruta = carpeta.filePath(nombre);
  QFile f(ruta);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  return ruta;
}

// The disk is full from the next write on, until the object goes.
class DiscoLleno {
 public:
  DiscoLleno() {
    using Reiniciar = void (*)();
    if (auto reiniciar =
            reinterpret_cast<Reiniciar>(dlsym(RTLD_DEFAULT, "kavro_disco_lleno_reiniciar")))
      reiniciar();
    setenv("KAVRO_DISCO_LLENO", "0", 1);
  }
  DiscoLleno(const DiscoLleno&) = delete;
  DiscoLleno& operator=(const DiscoLleno&) = delete;
  ~DiscoLleno() { unsetenv("KAVRO_DISCO_LLENO"); }
};

}  // namespace

class FallosTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TMainForm> ventana_;
  std::unique_ptr<kavro::prueba::Cajas> cajas_;
  QTemporaryDir carpeta_;

  QAction* Accion(const char* nombre) const {
    return ventana_->findChild<QAction*>(QLatin1String(nombre));
  }
  kavro::Espacio& espacio() { return ventana_->espacio(); }
  QAbstractItemModel* Modelo(T tipo) const { return ventana_->Matriz(tipo)->model(); }

  // The next question box, answered with `boton`; keeps its text.
  void Contestar(QMessageBox::StandardButton boton, QString* texto) {
    Dialogos::FijarSiguienteRespuesta([=](QDialog& d) {
      auto* caja = qobject_cast<QMessageBox*>(&d);
      if (!caja) return static_cast<int>(QDialog::Rejected);
      *texto = caja->text();
      return static_cast<int>(boton);
    });
  }

 private slots:
  void initTestCase() {
    kavro::PrepararAplicacion();
    QVERIFY(carpeta_.isValid());
    QVERIFY2(dlsym(RTLD_DEFAULT, "kavro_disco_lleno_reiniciar"),
             "the full-disk library is not preloaded");
  }

  void init() {
    QSettings(QStringLiteral("kavro"), QStringLiteral("kavro")).clear();
    cajas_ = std::make_unique<kavro::prueba::Cajas>();
    ventana_ = std::make_unique<TMainForm>();
    ventana_->FormCreate({});
    ventana_->show();
    QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
  }

  void cleanup() {
    ventana_.reset();
    cajas_.reset();
    kavro::InstalarIdioma(QStringLiteral("es"));
    const int pendientes = Dialogos::RespuestasPendientes();
    Dialogos::OlvidarRespuestas();
    QCOMPARE(pendientes, 0);  // every answered dialog was really asked
  }

  void guardarEnUnDiscoLleno_data() {
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("español") << "es"
                             << "No queda espacio en el dispositivo";
    QTest::newRow("inglés") << "en"
                            << "No space left on device";
  }

  // Ctrl+S on a full disk: the error box gives the system's reason in the
  // window's language, the file keeps every byte, the page stays changed and
  // leaving still asks.
  void guardarEnUnDiscoLleno() {
    QFETCH(QString, idioma);
    QFETCH(QString, motivo);
    kavro::InstalarIdioma(idioma);
    const QByteArray anterior = "5\r\n1\r\n2\t3\t1\r\n";
    const QString ruta = Escribir(carpeta_, QStringLiteral("lleno.kvc"), anterior);
    espacio().AbrirDocumento(ruta.toStdString());
    Modelo(T::Carga)->setData(Modelo(T::Carga)->index(0, 1), QStringLiteral("9"));
    QVERIFY(espacio().Pagina(T::Carga).Modificada);

    {
      DiscoLleno lleno;
      ventana_->Matriz(T::Carga)->setFocus();
      QTest::keySequence(ventana_.get(), QKeySequence::Save);
    }
    QCOMPARE(cajas_->vistas.size(), 1);
    QCOMPARE(cajas_->vistas[0].icono, QMessageBox::Critical);
    QVERIFY2(cajas_->vistas[0].texto.endsWith(motivo + u'.'), qPrintable(cajas_->vistas[0].texto));
    QVERIFY(cajas_->vistas[0].texto.contains(ruta));
    QCOMPARE(Leer(ruta), anterior);
    QCOMPARE(QDir(carpeta_.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("lleno.kvc")});
    QVERIFY(espacio().Pagina(T::Carga).Modificada);

    QString pregunta;
    Contestar(QMessageBox::Cancel, &pregunta);
    ventana_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
    ventana_->PageControl()->setFocus();
    QTest::keySequence(ventana_.get(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QVERIFY(!pregunta.isEmpty());
    QVERIFY(ventana_->isVisible());
    QFile::remove(ruta);
  }

  // Saving the drawing of the network goes through the same save.
  void guardarElDibujoEnUnDiscoLleno() {
    ventana_->PageControl()->setCurrentIndex(static_cast<int>(T::Diligencia));
    const kavro::prueba::FilasQt filas = kavro::prueba::kDiligenciaQt;
    for (int f = 0; f < 4; ++f)
      for (int c = 0; c < 4; ++c)
        Modelo(T::Diligencia)->setData(Modelo(T::Diligencia)->index(f, c), filas[f][c]);
    Accion("TBResolver")->trigger();
    QVERIFY(espacio().Pagina(T::Diligencia).Resuelto);
    kavro::VistaRed* red = nullptr;
    for (auto* vista : ventana_->findChildren<kavro::VistaRed*>()) {
      if (!vista->RedMostrada().Nodos.empty()) red = vista;
    }
    QVERIFY(red);
    const QString ruta = Escribir(carpeta_, QStringLiteral("red.svg"), "antes");
    {
      DiscoLleno lleno;
      QVERIFY(!red->GuardarDibujo(ruta));
    }
    QVERIFY2(red->ErrorGuardar().endsWith(QStringLiteral("No queda espacio en el dispositivo")),
             qPrintable(red->ErrorGuardar()));
    QCOMPARE(Leer(ruta), QByteArray("antes"));
    QVERIFY(red->GuardarDibujo(ruta));
    QVERIFY(Leer(ruta).startsWith("<?xml"));
    QFile::remove(ruta);
  }

  // A file that cannot be opened (a FIFO nobody writes to, a folder, a
  // recent file since deleted) is refused at once and leaves the page as it
  // was; the deleted one leaves the recent files.
  void unFicheroQueNoSeAbreNoCambiaLaPagina() {
    const QString borrado =
        Escribir(carpeta_, QStringLiteral("borrado.kvc"), "5\r\n1\r\n1\t1\t1\r\n");
    espacio().AbrirDocumento(borrado.toStdString());
    auto* recientes = ventana_->findChild<QMenu*>(QStringLiteral("ArchivoRecientes"));
    QCOMPARE(recientes->actions().size(), 1);
    Modelo(T::Carga)->setData(Modelo(T::Carga)->index(0, 0), QStringLiteral("7"));
    QVERIFY(QFile::remove(borrado));
    const QString fifo = carpeta_.filePath(QStringLiteral("tuberia.kvc"));
    QVERIFY(mkfifo(fifo.toLocal8Bit().constData(), 0600) == 0);
    const QString carpeta = carpeta_.filePath(QStringLiteral("carpeta.kvc"));
    QVERIFY(QDir().mkdir(carpeta));

    QElapsedTimer reloj;
    reloj.start();
    for (const QString& ruta : {fifo, carpeta}) {
      Dialogos::FijarSiguienteRespuesta([ruta](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(ruta);
        return QDialog::Accepted;
      });
      QString pregunta;
      Contestar(QMessageBox::No, &pregunta);  // the typed 7 may go
      Accion("TBAbrir")->trigger();
    }
    QString pregunta;
    Contestar(QMessageBox::No, &pregunta);
    recientes->actions().first()->trigger();
    QVERIFY(reloj.elapsed() < 1000);

    QCOMPARE(cajas_->vistas.size(), 3);
    QCOMPARE(cajas_->vistas[0].texto, QStringLiteral("No es un fichero normal: ") + fifo + u'.');
    QCOMPARE(cajas_->vistas[1].texto, QStringLiteral("No es un fichero normal: ") + carpeta + u'.');
    QVERIFY2(cajas_->vistas[2].texto.startsWith(QStringLiteral("No se puede abrir el fichero")),
             qPrintable(cajas_->vistas[2].texto));
    const kavro::PaginaProblema& p = espacio().Pagina(T::Carga);
    QCOMPARE(p.rejilla.Celda(1, 1), std::string_view("7"));
    QCOMPARE(p.NombreFichero, borrado.toStdString());
    QVERIFY(p.Modificada);
    QVERIFY(recientes->actions().isEmpty());
  }

  // A tab, Ctrl-Z or an escape typed or pasted into a cell or the maximum
  // load is a blank, and neither holds more than 64 characters.
  void loTecleadoNoTraeControlesNiDemasiado() {
    auto* matriz = ventana_->Matriz(T::Carga);
    matriz->setFocus();
    matriz->setCurrentIndex(Modelo(T::Carga)->index(0, 0));
    matriz->edit(matriz->currentIndex());
    auto* editor = matriz->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->clear();
    editor->insert(QStringLiteral("1\t2\x1A\x1B[0m"));
    emit editor->textEdited(editor->text());
    QCOMPARE(espacio().Pagina(T::Carga).rejilla.Celda(1, 1), std::string_view("1 2  [0m"));
    editor->setText(QString(50'000, u'7'));
    QCOMPARE(editor->text().size(), kavro::kMaximoCaracteres);

    auto* carga = ventana_->CajaCarga(kavro::TipoProblema::Carga);
    carga->setFocus();
    QTest::keyClicks(carga, QString(70, u'8'));
    QCOMPARE(espacio().Pagina(T::Carga).cargaMaxima, std::string(64, '8'));
  }

  // The size box proposes the size the page has, so that Enter changes
  // nothing: six cities stay six.
  void elTamanoPropuestoEsElActual() {
    ventana_->PageControl()->setCurrentIndex(static_cast<int>(T::Diligencia));
    QString propuesto;
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      static_cast<QInputDialog&>(d).setTextValue(QStringLiteral("6"));
      return QDialog::Accepted;
    });
    Accion("TBItems")->trigger();
    Dialogos::FijarSiguienteRespuesta([&](QDialog& d) {
      propuesto = static_cast<QInputDialog&>(d).textValue();
      return QDialog::Accepted;
    });
    Accion("TBItems")->trigger();
    QCOMPARE(propuesto, QStringLiteral("6"));
    QCOMPARE(espacio().Pagina(T::Diligencia).NumDatos(), 6);
  }
};

QTEST_MAIN(FallosTest)
#include "fallos_test.moc"
