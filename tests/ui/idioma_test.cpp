// The window speaks the user's language: English where the user's first
// language is English, Spanish for everybody else (with no locale at all
// too), Qt's own dialogs included. The test runs once per locale; ctest
// tells it which language to expect.
#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>
#include <cerrno>

#include "acerca_textos.h"
#include "comun_ventana.h"
#include "engine/errores.h"
#include "ui/acerca.h"
#include "ui/aplicacion.h"
#include "ui/ayuda_modelo.h"
#include "ui/panel_solucion.h"
#include "ui/principal.h"
#include "ui/rejilla.h"
#include "ui/texto.h"

using kavro::TMainForm;
using T = kavro::TipoProblema;

// Compares the texts that reach the user with one pair of literals per check, English and Spanish,
// of which a flag read once from the environment picks the expected one. That flag and the
// application's setup come first, in initTestCase, and the other slots rely on both. The window
// slots build a fresh main window, look up its widgets by object name and read their texts back;
// others call the message translator or Qt's own buttons directly. The two slots with a _data
// partner take their cases from its rows, and the last of them passes explicit language lists, so
// its results don't depend on the run's locale.
Q_DECLARE_METATYPE(kavro::Mensaje)

class IdiomaTest : public QObject {
  Q_OBJECT

 private:
  // Written once, in initTestCase, and only read after that.
  bool ingles_ = false;

  // The text a language expects: English or Spanish.
  QString Segun(const char* en, const char* es) const {
    // Both literals are decoded as UTF-8, since the expected texts hold accents, subscripts and
    // arrows.
    return QString::fromUtf8(ingles_ ? en : es);
  }

 private slots:
  // Qt Test calls this before the other slots, and a failed check here keeps them from running.
  void initTestCase() {
    const QByteArray esperado = qgetenv("KAVRO_IDIOMA_ESPERADO");
    // An unset variable gives an empty value, which fails here; without the check it would pass
    // for Spanish.
    QVERIFY2(esperado == "en" || esperado == "es", "KAVRO_IDIOMA_ESPERADO: en or es");
    ingles_ = esperado == "en";
    // The windows, boxes and buttons under test are all created after this call, so that they are
    // built with the language already settled.
    kavro::PrepararAplicacion();
  }

  void laVentanaEnSuIdioma() {
    TMainForm ventana;
    ventana.FormCreate({});
    // Object names are the same in both languages, so they serve as keys. Each name must exist in
    // the window: findChild returns null for an unknown one, and the result is dereferenced at
    // once.
    auto accion = [&](const char* n) { return ventana.findChild<QAction*>(QLatin1String(n)); };
    // The expected texts include the & that marks the keyboard mnemonic, so moving a mnemonic in
    // either language also has to be done here.
    QCOMPARE(ventana.findChild<QMenu*>(QStringLiteral("ArchivoMenu"))->title(),
             Segun("&File", "&Archivo"));
    QCOMPARE(accion("TBResolver")->text(), Segun("Solve", "Resolver"));
    QCOMPARE(accion("TBItems")->text(), Segun("Items", "Items"));
    QCOMPARE(accion("ArchivoGrabarSolucion")->text(), Segun("Save so&lution", "Guardar &solución"));
    QCOMPARE(accion("ArchivoGrabarSolucionComo")->text(),
             Segun("Save solution as...", "Guardar solución c&omo..."));
    QCOMPARE(accion("ArchivoConfigurarImpresora")->text(),
             Segun("Printer set&up...", "Con&figurar impresora..."));
    // windowTitle() returns the title as it was set, with Qt's [*] placeholder for the modified
    // mark still in it.
    QCOMPARE(ventana.windowTitle(), Segun("Untitled[*] — KAVRO", "Sin título[*] — KAVRO"));
    // Tabs count from zero: index 2 is the third one.
    QCOMPARE(ventana.PageControl()->tabText(2), Segun("Production", "Plan. Prod."));
    QCOMPARE(ventana.Matriz(T::Carga)->model()->headerData(0, Qt::Horizontal).toString(),
             Segun("Weight", "Peso"));
    QCOMPARE(ventana.Panel(T::Carga)->Boton(kavro::PanelSolucion::Vista::Tablas)->text(),
             Segun("Tables", "Tablas"));
    QCOMPARE(ventana.Panel(T::Carga)->BotonPasoAPaso()->text(),
             Segun("Step by step", "Paso a paso"));
    QCOMPARE(kavro::Traducir(kavro::mensajes::NoHayDatos()),
             Segun("There is no data to solve", "No hay datos que resolver"));
    // The argument is translated along with the sentence: the column goes in as "Peso" and must
    // come out as "Weight" in English, while the 3 stays as it is.
    QCOMPARE(kavro::Traducir(kavro::mensajes::LugarCelda(3, "Peso")),
             Segun("Row 3, column Weight", "Fila 3, columna Peso"));
    // A derivation: the words translated, the numbers and formulas as they are.
    QCOMPARE(kavro::Traducir(kavro::mensajes::CargaNoCabe(2, "0", "1", "3·1 = 3")),
             Segun("f₂(0, x₂ = 1) is not feasible: the weight 3·1 = 3 exceeds the free capacity, "
                   "e₂ = 0",
                   "f₂(0, x₂ = 1) no es factible: el peso 3·1 = 3 supera la capacidad libre, "
                   "e₂ = 0"));
  }

  // The first lines the program keeps in English for kavro-solve's scripts
  // read in the window's language.
  void losErroresEnElIdiomaDeLaVentana_data() {
    // A Mensaje can be a column only because it is declared as a metatype above. Each row carries
    // both languages, so the same table serves either run.
    QTest::addColumn<kavro::Mensaje>("mensaje");
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("es");
    namespace m = kavro::mensajes;
    QTest::newRow("entero") << m::NoEsEntero("abc") << "'abc' is not a valid integer value"
                            << "'abc' no es un número entero válido";
    QTest::newRow("división") << m::DivisionPorCero() << "Floating point division by zero"
                              << "División por cero";
    QTest::newRow("operación") << m::OperacionInvalida() << "Invalid floating point operation"
                               << "Operación no válida";
    // The message takes an errno code, not a text: ENOENT must become the reason in the window's
    // language after the file name.
    QTest::newRow("abrir") << m::NoSePuedeAbrir("a.kvc", ENOENT)
                           << "Cannot open file \"a.kvc\". No such file or directory"
                           << "No se puede abrir el fichero \"a.kvc\". No existe el fichero o el "
                              "directorio";
    QTest::newRow("crear") << m::NoSePuedeCrear("a.sol", ENOSPC)
                           << "Cannot create file \"a.sol\". No space left on device"
                           << "No se puede crear el fichero \"a.sol\". No queda espacio en el "
                              "dispositivo";
    QTest::newRow("memoria") << m::SinMemoria() << "Out of memory"
                             << "No hay memoria suficiente";
  }

  void losErroresEnElIdiomaDeLaVentana() {
    QFETCH(kavro::Mensaje, mensaje);
    QFETCH(QString, en);
    QFETCH(QString, es);
    // The flag chooses between the two fetched columns here, as Segun takes only literals.
    QCOMPARE(kavro::Traducir(mensaje), ingles_ ? en : es);
  }

  // A solve refused in the window: the error box in its language.
  void unErrorDelResolverEnLaVentana() {
    // Declared before the window, so it is in place while the window lives and is destroyed after
    // it. The boxes shown are then read from vistas.
    kavro::prueba::Cajas cajas;
    TMainForm ventana;
    ventana.FormCreate({});
    ventana.espacio().FijarCargaMaxima(T::Carga, "5");
    // Fills four rows of three columns, both counted from 1, with "1" everywhere except column 1
    // of row 1, the zero weight that makes the solve divide by zero.
    for (int f = 1; f <= 4; ++f) {
      ventana.espacio().FijarCelda(T::Carga, 1, f, f == 1 ? "0" : "1");  // item 1 weighs 0
      for (int c = 2; c <= 3; ++c) ventana.espacio().FijarCelda(T::Carga, c, f, "1");
    }
    ventana.findChild<QAction*>(QStringLiteral("TBResolver"))->trigger();
    QCOMPARE(cajas.vistas.size(), 1);
    // Only the first line of the box is compared; whatever follows the first line break is left
    // free.
    QCOMPARE(cajas.vistas.first().texto.section(u'\n', 0, 0),
             Segun("Floating point division by zero", "División por cero"));
  }

  void laCajaAcercaDeEnSuIdioma() {
    kavro::TAboutBox caja;
    // Reads the "text" property, so one helper serves labels and buttons alike. A missing widget
    // gives an empty string, which fails the comparison instead of crashing.
    auto texto = [&](const char* nombre) {
      const QWidget* w = caja.findChild<QWidget*>(QLatin1String(nombre));
      return w ? w->property("text").toString() : QString();
    };
    namespace t = kavro::textos_acerca;
    QCOMPARE(caja.windowTitle(), Segun("About ...", "Acerca de ..."));
    QCOMPARE(texto("Label4"), Segun("Version", "Versión"));
    QCOMPARE(texto("Comments"), ingles_
                                    ? QStringLiteral("Authors: ") + QString::fromUtf8(t::kAutoresEn)
                                    : QStringLiteral("Autores: ") + QString::fromUtf8(t::kAutores));
    QCOMPARE(texto("Label3"), QString::fromUtf8(ingles_ ? t::kCentroEn : t::kCentro));
    QCOMPARE(texto("Label5"), QString::fromUtf8(ingles_ ? t::kUniversidadEn : t::kUniversidad));
    QCOMPARE(texto("Label7"), Segun("GPL v3 licence", "Licencia GPL v3"));
    QCOMPARE(texto("BitBtn1"), Segun("OK", "Aceptar"));
    // The program's own credits have an English form; a build's own stay as
    // they were given.
    if (QString::fromUtf8(t::kCentro) == QStringLiteral("Grupo de Programación Dinámica")) {
      QCOMPARE(QString::fromUtf8(t::kCentroEn), QStringLiteral("Dynamic Programming Group"));
    }
  }

  // The model, the headers' help and the steps' sentences: the kind's own
  // texts in its language, the window's around them translated.
  void elModeloYLosPasosEnSuIdioma() {
    TMainForm ventana;
    ventana.FormCreate({});
    QCOMPARE(ventana.findChild<QMenu*>(QStringLiteral("VerMenu"))->title(), Segun("&View", "&Ver"));
    QCOMPARE(ventana.Matriz(T::Carga)->model()->headerData(0, Qt::Horizontal, Qt::ToolTipRole),
             Segun("Weight: the weight of one copy of the item",
                   "Peso: peso de una unidad del artículo"));
    // Header sections count from zero, so section 1 describes item 2 and stage 2.
    QCOMPARE(ventana.Matriz(T::Carga)->model()->headerData(1, Qt::Vertical, Qt::ToolTipRole),
             Segun("Item 2: the data of stage 2", "Artículo 2: los datos de la etapa 2"));
    ventana.findChild<QAction*>(QStringLiteral("AyudaModelo"))->trigger();
    kavro::PanelSolucion* carga = ventana.Panel(T::Carga);
    QCOMPARE(carga->VistaActual(), kavro::PanelSolucion::Vista::Modelo);
    QCOMPARE(carga->Boton(kavro::PanelSolucion::Vista::Modelo)->text(), Segun("Model", "Modelo"));
    const QString modelo = carga->Modelo()->toPlainText();
    QVERIFY(modelo.contains(Segun("Loading problem", "Problema de carga")));
    QVERIFY(modelo.contains(Segun("Boundary condition", "Condición de contorno")));
    // Subscripts are the page's <sub>: its plain text reads "xn".
    QVERIFY(modelo.contains(Segun("max over xn", "max sobre xn")));
    // No data has been entered in this new window, so the model page must also say that it cannot
    // read them yet.
    QVERIFY(modelo.contains(Segun("cannot be read yet", "aún no se pueden leer")));

    ventana.espacio().AbrirDocumento(KAVRO_EJEMPLOS "/diligencia.kvd");
    ventana.TBResolverClick();
    kavro::PanelSolucion* panel = ventana.Panel(T::Diligencia);
    // The order of steps matters: with stepping on, one advance must land on stage 2, and two more
    // on the closing sentence with the policy.
    panel->FijarPasoAPaso(true);
    panel->Siguiente();
    QVERIFY(panel->FrasePaso()->text().startsWith(
        Segun("Stage 2: for every state e₂ and every decision x₂, the total is",
              "Etapa 2: para cada estado e₂ y cada decisión x₂, el total es")));
    panel->Siguiente();
    panel->Siguiente();
    // The route is the starting node 1 followed by the decisions: 3, 4 and 6 give 1 → 3 → 4 → 6.
    QVERIFY(panel->FrasePaso()->text().endsWith(
        Segun("The optimal policy is x₁ = 3, x₂ = 4, x₃ = 6. Route: 1 → 3 → 4 → 6; length 8.",
              "La política óptima es x₁ = 3, x₂ = 4, x₃ = 6. Ruta: 1 → 3 → 4 → 6; longitud 8.")));
  }

  void losDialogosDeQtEnElMismoIdioma() {
    // These captions come from Qt, not from the program, so they show whether Qt's own texts
    // follow the same language.
    QDialogButtonBox botones(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    QCOMPARE(botones.button(QDialogButtonBox::Cancel)->text(), Segun("Cancel", "Cancelar"));
    QCOMPARE(botones.button(QDialogButtonBox::Yes)->text(), Segun("&Yes", "&Sí"));
  }

  void elIdiomaLoDecideElPrimero_data() {
    QTest::addColumn<QStringList>("idiomas");
    QTest::addColumn<QString>("idioma");
    QTest::newRow("inglés de EE. UU.") << QStringList{"en-US", "en"} << "en";
    QTest::newRow("inglés británico") << QStringList{"en-GB"} << "en";
    QTest::newRow("inglés sin país") << QStringList{"en"} << "en";
    QTest::newRow("español") << QStringList{"es-ES", "es"} << "es";
    QTest::newRow("sin configuración regional") << QStringList{"C"} << "es";
    // Only the first entry counts: English in second place doesn't win over French, and the answer
    // is Spanish.
    QTest::newRow("francés antes que inglés") << QStringList{"fr-FR", "en"} << "es";
    // An empty list must be accepted too, and falls back to Spanish.
    QTest::newRow("ninguno") << QStringList{} << "es";
  }

  void elIdiomaLoDecideElPrimero() {
    QFETCH(QStringList, idiomas);
    QFETCH(QString, idioma);
    QCOMPARE(kavro::IdiomaPara(idiomas), idioma);
  }
};

// Creates the QApplication before the slots run. The .moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(IdiomaTest)
#include "idioma_test.moc"
