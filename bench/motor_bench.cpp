// Solve + report of the largest problems a student is likely to type, of the
// largest problem accepted (1,000,000 cells) and of a problem whose ties
// explode. Each iteration runs the whole road of a solve: reset, read the
// grid, solve, trace the policies, report. Every problem is measured twice: on a tableau and a
// report reused between iterations, as a page solved again does, and as a
// first solve, on a tableau and a report made for the iteration.
//
// Counters: cells, report_MB (text), lines, tableau_MB (Tablero's
// BytesReservados) and peak_RSS_MB, the peak resident memory of the process
// during that benchmark alone.
//
// BM_Red_* build the stage network of a solved problem (solved and traced
// once, before timing): the 20-city stagecoach laid out by its sweeps, the
// largest loading problem and the tie explosion reduced to their policies.
// Counters: arcs (drawn), feasible_arcs, reduced, crossings.
//
// BM_Ejercicios_* draw hand-sized exercises with at least one tie, each from
// the next seed, on one tableau: items_per_second is exercises accepted per
// second; tries counts the candidates drawn for each one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/carga.h"
#include "engine/diligencia.h"
#include "engine/generador.h"
#include "engine/informe.h"
#include "engine/planprod.h"
#include "engine/politicas.h"
#include "engine/practica.h"
#include "engine/problema.h"
#include "engine/red.h"
#include "rejilla_simple.h"

namespace kavro {
namespace {

enum class Tipo { Carga, PlanProd, Diligencia };

struct Problema {
  Tipo tipo;
  RejillaSimple rejilla;
  std::string carga;  // loading only
};

void Resolver(const Problema& p, Tablero& tablero, Politicas& politicas, Informe& informe) {
  tablero.LimpiarTablas();
  switch (p.tipo) {
    case Tipo::Carga:
      LeerDatosCarga(tablero, p.rejilla, p.carga);
      ResolverCarga(tablero);
      break;
    case Tipo::PlanProd:
      LeerDatosPlanProd(tablero, p.rejilla);
      ResolverPlanProd(tablero);
      break;
    case Tipo::Diligencia:
      LeerDatosDiligencia(tablero, p.rejilla);
      ResolverDiligencia(tablero);
      break;
  }
  politicas.Trazar(tablero);
  GenerarInforme(tablero, politicas, informe);
}

// The peak resident memory is counted from here on (Linux: clear_refs 5
// resets VmHWM of this process).
void ReiniciarPico() { std::ofstream("/proc/self/clear_refs") << "5"; }

double PicoMB() {
  std::ifstream estado("/proc/self/status");
  std::string linea;
  while (std::getline(estado, linea)) {
    if (linea.rfind("VmHWM:", 0) == 0) return std::stod(linea.substr(6)) / 1024.0;
  }
  return 0;
}

struct Medidas {
  double celdas = 0, informeMB = 0, lineas = 0, tableroMB = 0;
  Medidas() = default;
  Medidas(const Tablero& t, const Informe& i)
      : celdas(static_cast<double>(t.NumCeldas())),
        informeMB(static_cast<double>(i.Texto().size()) / 1e6),
        lineas(static_cast<double>(i.NumLineas())),
        tableroMB(static_cast<double>(t.BytesReservados()) / 1e6) {}
};

void Contadores(benchmark::State& estado, const Medidas& m) {
  estado.counters["cells"] = m.celdas;
  estado.counters["report_MB"] = m.informeMB;
  estado.counters["lines"] = m.lineas;
  estado.counters["tableau_MB"] = m.tableroMB;
  estado.counters["peak_RSS_MB"] = PicoMB();
}

void Reutilizado(benchmark::State& estado, const Problema* p) {
  ReiniciarPico();
  Tablero tablero;
  Politicas politicas;
  Informe informe;
  for (auto _ : estado) {
    Resolver(*p, tablero, politicas, informe);
    benchmark::DoNotOptimize(informe.Texto().data());
  }
  Contadores(estado, Medidas(tablero, informe));
}

void PrimeraVez(benchmark::State& estado, const Problema* p) {
  ReiniciarPico();
  Medidas m;
  for (auto _ : estado) {
    Tablero tablero;
    Politicas politicas;
    Informe informe;
    Resolver(*p, tablero, politicas, informe);
    benchmark::DoNotOptimize(informe.Texto().data());
    m = Medidas(tablero, informe);
  }
  Contadores(estado, m);
}

void RedDe(benchmark::State& estado, const Problema* p) {
  Tablero tablero;
  Politicas politicas;
  Informe informe;
  Resolver(*p, tablero, politicas, informe);
  Red red;
  for (auto _ : estado) {
    red = ConstruirRed(tablero, politicas);
    benchmark::DoNotOptimize(red.Nodos.data());
  }
  estado.counters["arcs"] = static_cast<double>(red.Arcos.size());
  estado.counters["feasible_arcs"] = static_cast<double>(red.ArcosFactibles);
  estado.counters["reduced"] = red.Reducida ? 1 : 0;
  estado.counters["crossings"] = static_cast<double>(Cruces(red));
}

// Item i (from 1) weighs peso + pasoPeso * (i - 1) and is worth valor * i.
Problema Carga(int items, int peso, int pasoPeso, int valor, int maxN, int carga) {
  Problema p{Tipo::Carga, RejillaSimple(4, items + 1), std::to_string(carga)};
  for (int i = 1; i <= items; ++i) {
    p.rejilla.FijarCelda(1, i, std::to_string(peso + pasoPeso * (i - 1)));
    p.rejilla.FijarCelda(2, i, std::to_string(valor * i));
    p.rejilla.FijarCelda(3, i, std::to_string(maxN));
  }
  return p;
}

// 20 periods with Pn = Wn = 99.
Problema PlanProd20Periodos() {
  Problema p{Tipo::PlanProd, RejillaSimple(7, 21), ""};
  for (int i = 1; i <= 20; ++i) {
    const std::string fila[] = {"99", std::to_string(40 + i % 7), "99",
                                "15", std::to_string(2 + i % 3),  "1"};
    for (int j = 0; j < 6; ++j) p.rejilla.FijarCelda(j + 1, i, fila[j]);
  }
  return p;
}

// 20 cities in layers 1 | 2..7 | 8..13 | 14..19 | 20, every arc between
// neighbouring layers.
Problema Diligencia20Ciudades() {
  const int capas[][2] = {{1, 1}, {2, 7}, {8, 13}, {14, 19}, {20, 20}};
  Problema p{Tipo::Diligencia, RejillaSimple(21, 21), ""};
  for (int k = 0; k + 1 < 5; ++k) {
    for (int i = capas[k][0]; i <= capas[k][1]; ++i) {
      for (int j = capas[k + 1][0]; j <= capas[k + 1][1]; ++j) {
        p.rejilla.FijarCelda(j, i, std::to_string((i * 7 + j * 3) % 10 + 1));
      }
    }
  }
  return p;
}

struct Caso {
  const char* nombre;
  Problema problema;
  benchmark::TimeUnit unidad;
  bool red = false;  // its network is measured as well (BM_Red_*)
};

const std::vector<Caso>& Casos() {
  static const std::vector<Caso> casos = {
      // 20 items of weight 1 and MaxN 99, maximum load 99: 20 x 100 x 100 cells.
      {"BM_Carga200000Celdas", Carga(20, 1, 0, 1, 99, 99), benchmark::kMillisecond},
      // 10 items of weight 1000..1009 and MaxN 9, maximum load 9999:
      // 10 x 10000 x 10 cells, the largest problem accepted.
      {"BM_CargaLimite1000000Celdas", Carga(10, 1000, 1, 1, 9, 9999), benchmark::kMillisecond,
       true},
      // 30 items of value 0, weight 1, MaxN 1, maximum load 30: 2^30 optimal
      // policies.
      {"BM_ExplosionDeEmpates", Carga(30, 1, 0, 0, 1, 30), benchmark::kMillisecond, true},
      {"BM_PlanProd20Periodos", PlanProd20Periodos(), benchmark::kMillisecond},
      {"BM_Diligencia20Ciudades", Diligencia20Ciudades(), benchmark::kMicrosecond, true},
  };
  return casos;
}

}  // namespace

void Ejercicios(benchmark::State& estado, const kavro::Problema* tipo) {
  Tablero tablero;
  OpcionesGenerador opciones{.empates = 1};
  int64_t intentos = 0;
  for (auto _ : estado) {
    const std::optional<Ejercicio> e = Generar(*tipo, opciones, tablero);
    if (!e) {
      estado.SkipWithError("no exercise");
      break;
    }
    intentos += e->intentos;
    benchmark::DoNotOptimize(e->celdas.data());
    ++opciones.semilla;
  }
  estado.SetItemsProcessed(estado.iterations());
  estado.counters["tries"] = static_cast<double>(intentos) /
                             static_cast<double>(std::max<int64_t>(estado.iterations(), 1));
}

// A practice of every stage of a 100-city stagecoach, all fields asked in the
// full layout: one entry of a middle stage committed (alternately right and
// wrong, so its verdict changes each time) and the total score read, as the
// window does after each entry typed.
void PracticaConfirmar(benchmark::State& estado) {
  Tablero tablero;
  const std::optional<Ejercicio> e =
      Generar(ProblemaDiligencia(), OpcionesGenerador{.semilla = 7, .filas = 100}, tablero);
  if (!e) {
    estado.SkipWithError("no exercise");
    return;
  }
  OpcionesPractica opciones;
  opciones.pedido = Pedido(Disposicion::Completa);
  Practica practica(tablero, opciones);
  const int medio = (tablero.NumEtapas() + 1) / 2;
  const Casilla casilla{medio, 0, 0, TipoColumna::Optimo};
  const std::string correcta = practica.Clave().Esperado(casilla);
  int64_t entradas = 0;
  bool bien = false;
  for (auto _ : estado) {
    bien = !bien;
    benchmark::DoNotOptimize(practica.Confirmar(casilla, bien ? correcta : "12345"));
    entradas = practica.Total().entradas;
    benchmark::DoNotOptimize(entradas);
  }
  estado.counters["stages"] = tablero.NumEtapas();
  estado.counters["entries"] = static_cast<double>(entradas);
}

}  // namespace kavro

int main(int argc, char** argv) {
  for (const kavro::Caso& caso : kavro::Casos()) {
    const std::string nombre = caso.nombre;
    benchmark::RegisterBenchmark(nombre.c_str(), kavro::Reutilizado, &caso.problema)
        ->Unit(caso.unidad);
    benchmark::RegisterBenchmark((nombre + "_PrimeraVez").c_str(), kavro::PrimeraVez,
                                 &caso.problema)
        ->Unit(caso.unidad);
  }
  for (const kavro::Caso& caso : kavro::Casos()) {
    if (!caso.red) continue;
    const std::string nombre = "BM_Red_" + std::string(caso.nombre).substr(3);
    benchmark::RegisterBenchmark(nombre.c_str(), kavro::RedDe, &caso.problema)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("BM_Ejercicios_Carga", kavro::Ejercicios, &kavro::ProblemaCarga());
  benchmark::RegisterBenchmark("BM_Ejercicios_Diligencia", kavro::Ejercicios,
                               &kavro::ProblemaDiligencia());
  benchmark::RegisterBenchmark("BM_Ejercicios_PlanProd", kavro::Ejercicios,
                               &kavro::ProblemaPlanProd());
  benchmark::RegisterBenchmark("BM_PracticaConfirmar_Diligencia100", kavro::PracticaConfirmar)
      ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
