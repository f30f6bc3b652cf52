// The window's costs that a user feels: a keystroke in a grid cell, which
// writes the cell and recomputes the commands' availability (on the
// stagecoach page that converts the grid and rebuilds the route stages); the
// time from "Resolver" to the solve on screen for the largest problems
// accepted (1,000,000 tableau cells), and the report panel's share of it; and
// the stage tables of those problems: shown from a reset of their model to
// the first screen drawn, scrolled, and stepped through; and the network
// view's first drawing. Runs on the offscreen platform unless another is
// chosen.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextDocument>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "documents/exportar.h"
#include "ui/dialogos.h"
#include "ui/impresora.h"
#include "ui/memo_informe.h"
#include "ui/panel_solucion.h"
#include "ui/principal.h"
#include "ui/rejilla.h"
#include "ui/vista_red.h"
#include "ui/vista_tablas.h"

namespace kavro {
namespace {

using T = TipoProblema;

std::unique_ptr<TMainForm> NuevaVentana() {
  auto ventana = std::make_unique<TMainForm>();
  ventana->FormCreate({});
  ventana->show();
  QApplication::processEvents();
  return ventana;
}

// The size dialog answered with n, on the active page.
void Tamano(TMainForm& ventana, int n) {
  Dialogos::FijarSiguienteRespuesta([n](QDialog& d) {
    static_cast<QInputDialog&>(d).setTextValue(QString::number(n));
    return QDialog::Accepted;
  });
  ventana.TBItemsClick();
}

// A stagecoach graph of n cities in layers: city 1, layers of about sqrt(n)
// cities, city n; every arc from one layer to the next. It is valid, so the
// whole route-stage building runs on every uncached refresh. The distance
// from city i to city j, empty where there is no arc.
std::string DistanciaEnCapas(int n, int i, int j) {
  int ancho = 1;
  while (ancho * ancho < n - 2) ++ancho;
  auto capa = [&](int ciudad) {
    return ciudad == 1 ? 0 : ciudad == n ? 1 + (n - 3) / ancho + 1 : 1 + (ciudad - 2) / ancho;
  };
  return capa(j) == capa(i) + 1 ? std::to_string((i * 7 + j) % 9 + 1) : std::string();
}

void Grafo(TMainForm& ventana, int n) {
  ventana.PageControl()->setCurrentIndex(static_cast<int>(T::Diligencia));
  Tamano(ventana, n);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      ventana.espacio().FijarCelda(T::Diligencia, j, i, DistanciaEnCapas(n, i, j));
    }
  }
  ventana.RejillaCambiada(T::Diligencia);
}

// The window the keystroke benchmarks share, closed by main while the
// application still exists.
std::unique_ptr<TMainForm> ventanaConGrafo;

TMainForm& VentanaConGrafo(int n) {
  std::unique_ptr<TMainForm>& ventana = ventanaConGrafo;
  static int ciudades = 0;
  if (!ventana) ventana = NuevaVentana();
  if (ciudades != n) {
    Grafo(*ventana, n);
    ciudades = n;
  }
  return *ventana;
}

// A keystroke in a cell editor at n cities: the editor writes the cell
// through the grid's model, and the workspace judges the graph again (an arc
// of city 1 changes between 5 and 6, which keeps the graph valid). The
// refresh must stay far below one frame (16 ms).
void Tecla(benchmark::State& estado) {
  const int n = static_cast<int>(estado.range(0));
  TMainForm& ventana = VentanaConGrafo(n);
  QAbstractItemModel* modelo = ventana.Matriz(T::Diligencia)->model();
  const QModelIndex celda = modelo->index(0, 1);
  QAction* resolver = ventana.findChild<QAction*>(QStringLiteral("TBResolver"));
  bool alterna = false;
  for (auto _ : estado) {
    alterna = !alterna;
    modelo->setData(celda, alterna ? QStringLiteral("5") : QStringLiteral("6"));
  }
  if (!resolver->isEnabled()) estado.SkipWithError("the graph is not valid");
}
BENCHMARK(Tecla)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

enum class Medida {
  Todo,       // "Resolver" until the solve's first screen (the stage tables) is drawn
  Mostrar,    // the report panel's part: measuring the report and drawing it
  Desplazar,  // scrolling the report sideways through the longest line and drawing
};

void ResolverHastaVerInforme(benchmark::State& estado, T tipo,
                             const std::function<void(TMainForm&)>& datos) {
  const auto medida = static_cast<Medida>(estado.range(0));
  auto ventana = NuevaVentana();
  ventana->PageControl()->setCurrentIndex(static_cast<int>(tipo));
  datos(*ventana);
  ventana->RejillaCambiada(tipo);
  MemoInforme* memo = ventana->Memo(tipo);
  PanelSolucion* panel = ventana->Panel(tipo);
  if (medida != Medida::Todo) {
    ventana->TBResolverClick();
    panel->MostrarVista(PanelSolucion::Vista::Texto);
  }
  QScrollBar* barra = memo->horizontalScrollBar();
  int paso = 0;
  for (auto _ : estado) {
    switch (medida) {
      case Medida::Todo:
        ventana->TBResolverClick();
        panel->Tablas()->Tabla()->viewport()->repaint();
        continue;
      case Medida::Mostrar:
        memo->InformeCambiado();
        break;
      case Medida::Desplazar:
        barra->setValue(static_cast<int>(barra->maximum() / 7LL * (++paso % 7)));
        break;
    }
    memo->viewport()->repaint();
  }
  const char* nombres[] = {"solve+show", "show only", "scroll+draw"};
  estado.SetLabel(nombres[static_cast<int>(medida)]);
  if (!ventana->espacio().Pagina(tipo).Resuelto) {
    estado.SkipWithError("the problem was not solved");
    return;
  }
  const Informe& informe = ventana->espacio().Pagina(tipo).informe;
  estado.counters["report_MB"] = static_cast<double>(informe.Texto().size()) / 1e6;
  estado.counters["lines"] = static_cast<double>(informe.NumLineas());
  estado.counters["cells"] =
      static_cast<double>(ventana->espacio().Pagina(tipo).tablero.NumCeldas());
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  estado.counters["peak_RSS_MB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
}

void Fila(TMainForm& v, T tipo, int fila, std::initializer_list<const char*> textos) {
  int c = 1;
  for (const char* t : textos) v.espacio().FijarCelda(tipo, c++, fila, t);
}

// One item of weight 1, up to 999 copies, maximum load 999: 1000 x 1000
// cells in one stage; the report prints one long row.
void CargaUnItem(benchmark::State& estado) {
  ResolverHastaVerInforme(estado, T::Carga, [](TMainForm& v) {
    Tamano(v, 1);
    v.espacio().FijarCargaMaxima(kavro::TipoProblema::Carga, "999");
    Fila(v, T::Carga, 1, {"1", "3", "999"});
  });
}
BENCHMARK(CargaUnItem)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(5);

// Two items of weight 1, up to 499 copies, maximum load 999: two stages of
// 1000 x 500; the report prints 1000 rows of 500 decisions.
void CargaDosItems(benchmark::State& estado) {
  ResolverHastaVerInforme(estado, T::Carga, [](TMainForm& v) {
    Tamano(v, 2);
    v.espacio().FijarCargaMaxima(kavro::TipoProblema::Carga, "999");
    Fila(v, T::Carga, 1, {"1", "3", "499"});
    Fila(v, T::Carga, 2, {"1", "2", "499"});
  });
}
BENCHMARK(CargaDosItems)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(5);

// One period that may produce up to 999,999 units: one state and 1,000,000
// decisions, so the report holds two lines of several megabytes each.
void PlanProdUnPeriodo(benchmark::State& estado) {
  ResolverHastaVerInforme(estado, T::PlanProd, [](TMainForm& v) {
    Tamano(v, 1);
    Fila(v, T::PlanProd, 1, {"999999", "500000", "0", "10", "2", "1"});
  });
}
BENCHMARK(PlanProdUnPeriodo)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(5);

// The largest problem a teacher would set at the limit: 10 items of weight
// 1000 to 1009, up to 9 copies, maximum load 9999: 10 stages of 10,000 states
// and 10 decisions.
void CargaDiezItems(benchmark::State& estado) {
  ResolverHastaVerInforme(estado, T::Carga, [](TMainForm& v) {
    Tamano(v, 10);
    v.espacio().FijarCargaMaxima(kavro::TipoProblema::Carga, "9999");
    for (int i = 1; i <= 10; ++i) {
      const std::string peso = std::to_string(999 + i), valor = std::to_string(i);
      Fila(v, T::Carga, i, {peso.c_str(), valor.c_str(), "9"});
    }
  });
}
BENCHMARK(CargaDiezItems)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(5);

// The problem of most table rows (see TablasCienItems): about 990,000 report
// lines of a few fields.
void CienItems(TMainForm& v) {
  Tamano(v, 100);
  v.espacio().FijarCargaMaxima(kavro::TipoProblema::Carga, "9899");
  for (int i = 1; i <= 100; ++i) {
    const std::string valor = std::to_string(i % 7 + 1);
    Fila(v, T::Carga, i, {"1", valor.c_str(), i == 100 ? "1" : "0"});
  }
}
void CargaCienItems(benchmark::State& estado) {
  ResolverHastaVerInforme(estado, T::Carga, CienItems);
}
BENCHMARK(CargaCienItems)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(5);

enum class MedidaTablas {
  Mostrar,    // the model reset by a new solve until the first screen is drawn
  Desplazar,  // jumps down through the rows (to 1/7, 2/7, ..., the end) and drawing
  Lateral,    // jumps sideways through the columns and drawing
  Pasos,      // step by step: each step resets the model and draws
};

// Each iteration timed apart: the median and the slowest step, besides the
// mean Google Benchmark reports.
void Tiempos(benchmark::State& estado, std::vector<double>& ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  estado.counters["median_ms"] = ms[ms.size() / 2];
  estado.counters["max_ms"] = ms.back();
}

void VerTablas(benchmark::State& estado, T tipo, const std::function<void(TMainForm&)>& datos) {
  const auto medida = static_cast<MedidaTablas>(estado.range(0));
  auto ventana = NuevaVentana();
  ventana->PageControl()->setCurrentIndex(static_cast<int>(tipo));
  datos(*ventana);
  ventana->RejillaCambiada(tipo);
  ventana->TBResolverClick();
  const PaginaProblema& pagina = ventana->espacio().Pagina(tipo);
  if (!pagina.Resuelto) {
    estado.SkipWithError("the problem was not solved");
    return;
  }
  VistaTablas* tablas = ventana->Panel(tipo)->Tablas();
  TablaEtapas* tabla = tablas->Tabla();
  QApplication::processEvents();
  QScrollBar* vertical = tabla->verticalScrollBar();
  QScrollBar* horizontal = tabla->horizontalScrollBar();
  const int etapas = pagina.tablero.NumEtapas();
  std::vector<double> ms;
  int paso = 0;
  QElapsedTimer reloj;
  for (auto _ : estado) {
    reloj.start();
    ++paso;
    switch (medida) {
      case MedidaTablas::Mostrar:
        tablas->Mostrar(&pagina.tablero, &pagina.politicas);
        break;
      case MedidaTablas::Desplazar:
        vertical->setValue(
            static_cast<int>(vertical->maximum() * static_cast<int64_t>(paso % 8) / 7));
        break;
      case MedidaTablas::Lateral:
        horizontal->setValue(
            static_cast<int>(horizontal->maximum() * static_cast<int64_t>(paso % 8) / 7));
        break;
      case MedidaTablas::Pasos:
        tablas->FijarPasos(EstadoPasos::Paso(1 + paso % (etapas + 1), etapas), true);
        break;
    }
    tabla->viewport()->repaint();
    ms.push_back(static_cast<double>(reloj.nsecsElapsed()) / 1e6);
  }
  const char* nombres[] = {"reset+paint", "scroll down+paint", "scroll sideways+paint",
                           "step+paint"};
  estado.SetLabel(nombres[static_cast<int>(medida)]);
  Tiempos(estado, ms);
  estado.counters["rows"] = tablas->Modelo()->rowCount();
  estado.counters["columns"] = tablas->Modelo()->columnCount();
  estado.counters["cells"] = static_cast<double>(pagina.tablero.NumCeldas());
}

// The largest loading problem a page accepts by rows: 100 items of weight 1,
// item 100 with one copy at most and the others with none, maximum load
// 9,899: 100 stages of 9,900 states, 999,900 cells, about 990,000 table
// rows.
void TablasCienItems(benchmark::State& estado) { VerTablas(estado, T::Carga, CienItems); }
BENCHMARK(TablasCienItems)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(15);

// The widest tables: two items of up to 499 copies (a stage of 1000 rows and
// 2003 columns), and one period of up to 999,999 units (one state, 4,000,003
// columns).
void TablasDosItems(benchmark::State& estado) {
  VerTablas(estado, T::Carga, [](TMainForm& v) {
    Tamano(v, 2);
    v.espacio().FijarCargaMaxima(kavro::TipoProblema::Carga, "999");
    Fila(v, T::Carga, 1, {"1", "3", "499"});
    Fila(v, T::Carga, 2, {"1", "2", "499"});
  });
}
BENCHMARK(TablasDosItems)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(15);

void TablasUnPeriodo(benchmark::State& estado) {
  VerTablas(estado, T::PlanProd, [](TMainForm& v) {
    Tamano(v, 1);
    Fila(v, T::PlanProd, 1, {"999999", "500000", "0", "10", "2", "1"});
  });
}
BENCHMARK(TablasUnPeriodo)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(15);

// The printed stage tables as "Imprimir" lays them out before it draws the
// first page: the print document parsed and paged on the printer. Ten items
// of weight w to w + 9, up to 9 copies, in a load of 10w - 1: 10 stages of
// 10w states and 10 decisions (w = 1000 is CargaDiezItems, 1,000,000 cells,
// which Qt's rich text takes minutes to lay out).
void MaquetarTablasImpresas(benchmark::State& estado) {
  const auto w = static_cast<int>(estado.range(0));
  auto ventana = NuevaVentana();
  ventana->PageControl()->setCurrentIndex(static_cast<int>(T::Carga));
  Tamano(*ventana, 10);
  ventana->espacio().FijarCargaMaxima(T::Carga, std::to_string(10 * w - 1));
  for (int i = 1; i <= 10; ++i) {
    const std::string peso = std::to_string(w - 1 + i), valor = std::to_string(i);
    Fila(*ventana, T::Carga, i, {peso.c_str(), valor.c_str(), "9"});
  }
  ventana->RejillaCambiada(T::Carga);
  ventana->TBResolverClick();
  const PaginaProblema& pagina = ventana->espacio().Pagina(T::Carga);
  if (!pagina.Resuelto) {
    estado.SkipWithError("the problem was not solved");
    return;
  }
  const QString html = QString::fromStdString(
      ExportarHtml(pagina, {Disposicion::Completa, ventana->IdiomaDocumentos(), true}));
  QPrinter& impresora = ventana->Impresora();
  impresora.setOutputFormat(QPrinter::PdfFormat);
  std::vector<double> ms;
  int paginas = 0;
  QElapsedTimer reloj;
  for (auto _ : estado) {
    reloj.start();
    QTextDocument documento;
    MaquetarDocumento(documento, impresora, html);
    paginas = documento.pageCount();
    ms.push_back(static_cast<double>(reloj.nsecsElapsed()) / 1e6);
  }
  Tiempos(estado, ms);
  estado.counters["pages"] = paginas;
  estado.counters["cells"] = static_cast<double>(pagina.tablero.NumCeldas());
  estado.counters["html_MB"] = static_cast<double>(html.size()) / 1e6;
}
BENCHMARK(MaquetarTablasImpresas)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(5);

// The network view of the layered stagecoach of n cities: laying the
// network out (ConstruirRed), building the drawing and painting it for the
// first time, as when the view is shown after a solve. With 56 cities the
// network is just under the bound (382 arcs); with 100 it passes it and is
// reduced to the policies.
enum class MedidaRed { Todo, SoloRed };

void RedEnCapas(benchmark::State& estado) {
  const int n = static_cast<int>(estado.range(0));
  const auto medida = static_cast<MedidaRed>(estado.range(1));
  PaginaProblema pagina(T::Diligencia);
  DimensionarPagina(pagina, n);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) pagina.rejilla.FijarCelda(j, i, DistanciaEnCapas(n, i, j));
  }
  if (!ResolverPagina(pagina)) {
    estado.SkipWithError("the graph is not valid");
    return;
  }
  Politicas politicas;
  politicas.Trazar(pagina.tablero);
  VistaRed vista;
  vista.resize(1000, 600);
  vista.show();
  QApplication::processEvents();
  Red dibujada;  // outlives the view's last drawing of it
  for (auto _ : estado) {
    if (medida == MedidaRed::SoloRed) {
      benchmark::DoNotOptimize(ConstruirRed(pagina.tablero, politicas));
    } else {
      // Laid out and drawn, as the window does after a solve.
      dibujada = ConstruirRed(pagina.tablero, politicas);
      vista.MostrarRed(&pagina.tablero, &politicas, &dibujada);
      benchmark::DoNotOptimize(vista.grab());
    }
  }
  estado.SetLabel(medida == MedidaRed::Todo ? "layout+draw+paint" : "layout only");
  const Red red = ConstruirRed(pagina.tablero, politicas);
  estado.counters["nodes"] = static_cast<double>(red.Nodos.size());
  estado.counters["arcs"] = static_cast<double>(red.Arcos.size());
  estado.counters["feasible_arcs"] = static_cast<double>(red.ArcosFactibles);
}
BENCHMARK(RedEnCapas)->ArgsProduct({{20, 56, 100}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavro

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacion(argc, argv);
  QApplication::setApplicationName(QStringLiteral("KAVRO"));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  kavro::ventanaConGrafo.reset();
  benchmark::Shutdown();
  return 0;
}
