#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "documents/exportar.h"
#include "engine/errores.h"

namespace kavro {
namespace {

// TMPDIR pointed at an empty folder of its own while it lives, so that a
// test sees every file the export leaves there.
class CarpetaTemporal {
 public:
  CarpetaTemporal() {
    if (const char* antes = std::getenv("TMPDIR")) antes_ = antes;
    setenv("TMPDIR", carpeta_.path().toLocal8Bit().constData(), 1);
  }
  ~CarpetaTemporal() {
    if (antes_) {
      setenv("TMPDIR", antes_->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }
  QStringList Ficheros() const {
    return QDir(carpeta_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  }

 private:
  QTemporaryDir carpeta_;
  std::optional<std::string> antes_;
};

// A page whose stage 1 leads its one state by one decision to state 0 of a
// stage 2 of `estados` states and `decisiones` infeasible decisions.
void DosEtapas(PaginaProblema& p, int estados, int decisiones) {
  Tablero& t = p.tablero;
  const std::vector<TamanoEtapa> tamanos = {{1, 1}, {estados, decisiones}};
  t.DimensionarEtapas(tamanos);
  t.EstadosConsecutivos(2);
  t.DecisionesConsecutivas(2);
  for (int r = 1; r <= estados; ++r) {
    for (int c = 1; c <= decisiones; ++c) t.FijarCelda(2, r, c, Tablero::kInfactible, 0);
  }
  t.SeleccionarOptimos(2, Sentido::Maximizar);
  t.FijarEstadoFila(1, 1, 0);
  t.FijarDecisionColumna(1, 1, 0);
  t.FijarCelda(1, 1, 1, 0, 3);
  t.SeleccionarOptimos(1, Sentido::Maximizar);
}

struct CasoTamano {
  const char* nombre;
  int estados;
  int decisiones;
  const char* error;  // nullptr: the workbook is written
};

class XlsxTamano : public testing::TestWithParam<CasoTamano> {};

TEST_P(XlsxTamano, UnaEtapaQueNoCabeEnUnaHojaSeRechazaSinEscribirNada) {
  const CasoTamano& caso = GetParam();
  CarpetaTemporal carpeta;
  PaginaProblema p(TipoProblema::Carga);
  DosEtapas(p, caso.estados, caso.decisiones);
  if (caso.error) {
    try {
      ExportarXlsx(p);
      FAIL() << "no refusal";
    } catch (const ErrorKavro& e) {
      EXPECT_EQ(e.Principal().Texto(), caso.error);
    }
  } else {
    const std::string libro = ExportarXlsx(p);
    EXPECT_EQ(libro.substr(0, 4), std::string("PK\x03\x04", 4));
  }
  EXPECT_TRUE(carpeta.Ficheros().isEmpty()) << carpeta.Ficheros().join(", ").toStdString();
}

// A sheet holds 1048576 rows, three of them the stage's header, and 16384
// columns: the state's, four per decision and two more.
INSTANTIATE_TEST_SUITE_P(
    Exportar, XlsxTamano,
    testing::Values(
        CasoTamano{"una_fila_de_mas", 1048574, 1,
                   "La etapa 2 tiene 1048574 filas y una hoja de cálculo admite 1048573"},
        CasoTamano{"una_columna_de_mas", 1, 4096,
                   "La etapa 2 necesita 16387 columnas y una hoja de cálculo admite 16384"},
        CasoTamano{"las_columnas_justas", 1, 4095, nullptr}),
    [](const testing::TestParamInfo<CasoTamano>& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace kavro
