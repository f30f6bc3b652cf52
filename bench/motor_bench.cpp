// Solve + report of the largest problems a student is likely to type, and of
// a problem whose ties explode. Each iteration runs the whole road of a solve
// (reset, read, solve, report) on a tableau and a report reused between
// iterations, as the program does.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "engine/carga.h"
#include "engine/diligencia.h"
#include "engine/informe.h"
#include "engine/planprod.h"
#include "engine/rejilla.h"

namespace kavro {
namespace {

RejillaSimple Carga(int items, int peso, int valorBase, int maxN) {
  RejillaSimple r(4, items + 1);
  for (int i = 1; i <= items; ++i) {
    r.FijarCelda(1, i, std::to_string(peso));
    r.FijarCelda(2, i, std::to_string(valorBase + i));
    r.FijarCelda(3, i, std::to_string(maxN));
  }
  return r;
}

void Contadores(benchmark::State& estado, const Informe& informe, const Tablero& tablero) {
  estado.counters["report_MB"] = static_cast<double>(informe.Texto().size()) / 1e6;
  estado.counters["cells"] = static_cast<double>(tablero.NumCeldas());
  estado.counters["lines"] = static_cast<double>(informe.NumLineas());
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  estado.counters["peak_RSS_MB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
}

void ResolverCargaBench(benchmark::State& estado, const RejillaSimple& rejilla, const char* carga) {
  Tablero tablero;
  Informe informe;
  for (auto _ : estado) {
    tablero.LimpiarTablas();
    LeerDatosCarga(tablero, rejilla, carga);
    ResolverCarga(tablero);
    GenerarInforme(tablero, rejilla.NumFilas() - 1, informe);
    benchmark::DoNotOptimize(informe.Texto().data());
  }
  Contadores(estado, informe, tablero);
}

// 20 items of weight 1 and MaxN 99, maximum load 99: 20 x 100 x 100 cells.
void BM_Carga200000Celdas(benchmark::State& estado) {
  ResolverCargaBench(estado, Carga(20, 1, 0, 99), "99");
}
BENCHMARK(BM_Carga200000Celdas)->Unit(benchmark::kMillisecond);

// 30 items of value 0, weight 1, MaxN 1, maximum load 30: 2^30 optimal policies.
void BM_ExplosionDeEmpates(benchmark::State& estado) {
  RejillaSimple r(4, 31);
  for (int i = 1; i <= 30; ++i) {
    r.FijarCelda(1, i, "1");
    r.FijarCelda(2, i, "0");
    r.FijarCelda(3, i, "1");
  }
  ResolverCargaBench(estado, r, "30");
}
BENCHMARK(BM_ExplosionDeEmpates)->Unit(benchmark::kMillisecond);

// 20 periods with Pn = Wn = 99.
void BM_PlanProd20Periodos(benchmark::State& estado) {
  RejillaSimple r(7, 21);
  for (int i = 1; i <= 20; ++i) {
    const std::string fila[] = {"99", std::to_string(40 + i % 7), "99", "15", std::to_string(2 + i % 3), "1"};
    for (int j = 0; j < 6; ++j) r.FijarCelda(j + 1, i, fila[j]);
  }
  Tablero tablero;
  Informe informe;
  for (auto _ : estado) {
    tablero.LimpiarTablas();
    LeerDatosPlanProd(tablero, r);
    ResolverPlanProd(tablero);
    GenerarInforme(tablero, 20, informe);
    benchmark::DoNotOptimize(informe.Texto().data());
  }
  Contadores(estado, informe, tablero);
}
BENCHMARK(BM_PlanProd20Periodos)->Unit(benchmark::kMillisecond);

// 20 cities in layers 1 | 2..7 | 8..13 | 14..19 | 20, every arc between
// neighbouring layers.
void BM_Diligencia20Ciudades(benchmark::State& estado) {
  const int capas[][2] = {{1, 1}, {2, 7}, {8, 13}, {14, 19}, {20, 20}};
  RejillaSimple r(21, 21);
  for (int k = 0; k + 1 < 5; ++k) {
    for (int i = capas[k][0]; i <= capas[k][1]; ++i) {
      for (int j = capas[k + 1][0]; j <= capas[k + 1][1]; ++j) {
        r.FijarCelda(j, i, std::to_string((i * 7 + j * 3) % 10 + 1));
      }
    }
  }
  Tablero tablero;
  Informe informe;
  for (auto _ : estado) {
    tablero.LimpiarTablas();
    LeerDatosDiligencia(tablero, r);
    const ResultadoDiligencia res = ResolverDiligencia(tablero);
    GenerarInforme(tablero, res.NumEtapas, informe);
    benchmark::DoNotOptimize(informe.Texto().data());
  }
  Contadores(estado, informe, tablero);
}
BENCHMARK(BM_Diligencia20Ciudades)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kavro

BENCHMARK_MAIN();
