// Exercises drawn at random: the generator's numbers, the exercises a seed
// gives (pinned, so that any change of the draws shows), and the features
// asked for, measured here on the written exercise solved again.
#include "engine/generador.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/problema.h"
#include "rejilla_simple.h"

namespace kavro {
namespace {

TEST(Azar, SplitMix64DaLosValoresDeReferencia) {
  Azar cero(0);
  EXPECT_EQ(cero.Siguiente(), 0xE220A8397B1DCDAFu);
  EXPECT_EQ(cero.Siguiente(), 0x6E789E6AA1B965F4u);
  EXPECT_EQ(cero.Siguiente(), 0x06C45D188009454Fu);
  Azar otra(1234567);
  EXPECT_EQ(otra.Siguiente(), 6457827717110365317u);
  EXPECT_EQ(otra.Siguiente(), 3203168211198807973u);
  EXPECT_EQ(otra.Siguiente(), 9817491932198370423u);
}

// Every value of a range comes up, none outside it, in about equal shares;
// a bound that does not divide 2^64 near its top draws again.
TEST(Azar, ElSorteoAcotadoCubreElRangoSinSesgo) {
  Azar azar(99);
  std::vector<int> veces(7);
  for (int i = 0; i < 70000; ++i) {
    const int32_t v = azar.Entre(3, 9);
    ASSERT_GE(v, 3);
    ASSERT_LE(v, 9);
    ++veces[static_cast<size_t>(v - 3)];
  }
  for (int v : veces) EXPECT_NEAR(v, 10000, 400);
  const uint64_t grande = (uint64_t{1} << 63) + 1;  // 2^64 mod n = 2^63 - 1
  for (int i = 0; i < 100; ++i) EXPECT_LT(azar.Menor(grande), grande);
  EXPECT_EQ(azar.Menor(1), 0u);
  // A bound of 2^32: the draw's high 32 bits, never drawn again.
  Azar otra(5);
  EXPECT_EQ(int64_t{Azar(5).Entre(INT32_MIN, INT32_MAX)},
            int64_t{INT32_MIN} + static_cast<int64_t>(otra.Siguiente() >> 32));
}

const Problema* const kTipos[] = {&ProblemaCarga(), &ProblemaDiligencia(), &ProblemaPlanProd()};

// The exercise read back from its texts, as a page reads its grid, and
// solved on a tableau of its own.
struct Releido {
  Tablero tablero;
  Rechazo rechazo;
};
void Releer(const Problema& tipo, const Ejercicio& e, Releido& r) {
  RejillaSimple rejilla(e.columnas + 1, e.filas + 1);
  for (int i = 1; i <= e.filas; ++i) {
    for (int j = 1; j <= e.columnas; ++j) {
      rejilla.FijarCelda(j, i, e.celdas[static_cast<size_t>((i - 1) * e.columnas + j - 1)]);
    }
  }
  tipo.LeerDatos(r.tablero, rejilla, e.cargaMaxima);
  r.rechazo = tipo.Resolver(r.tablero);
}

// The features counted by hand over the stage tables: stage 1 shows its
// last row only.
RasgosEjercicio Contar(const Problema& tipo, const Ejercicio& e, const Tablero& t) {
  RasgosEjercicio r;
  int sinDecision = 0;
  for (int n = 1; n <= t.NumEtapas(); ++n) {
    const int filas = t.Tamano(n).NumEstados;
    for (int f = n == 1 ? filas : 1; f <= filas; ++f) {
      r.empates += t.NumOptimas(n, f) > 1;
      sinDecision += t.NumOptimas(n, f) == -1;
      for (int c = 1; c <= t.Tamano(n).NumDecisiones; ++c) {
        r.infactibles += t.Celda(n, f, c).tipo == CeldaTabla::Tipo::Infactible;
      }
    }
  }
  r.inicioFactible = t.NumOptimas(1, t.Tamano(1).NumEstados) >= 1;
  // The decision entries, a total per state shown and decision, and the
  // feasible plans, followed one by one from the start.
  for (int n = 1; n <= t.NumEtapas(); ++n) {
    r.entradas += int64_t{n == 1 ? 1 : t.Tamano(n).NumEstados} * t.Tamano(n).NumDecisiones;
  }
  const std::function<int(int, int)> planes = [&](int n, int f) {
    int k = 0;
    for (int c = 1; c <= t.Tamano(n).NumDecisiones && k < 1000; ++c) {
      const CeldaTabla celda = t.Celda(n, f, c);
      if (celda.tipo != CeldaTabla::Tipo::Completa) continue;
      k += n == t.NumEtapas() ? 1 : planes(n + 1, t.FilaEstado(n + 1, celda.estado));
    }
    return k;
  };
  r.planes = planes(1, t.Tamano(1).NumEstados);
  if (&tipo != &ProblemaDiligencia()) {
    r.sinSalida = sinDecision;
    return r;
  }
  for (int i = 1; i < e.filas; ++i) {  // a city no arc leaves: a blank row
    bool blanca = true;
    for (int j = 1; j <= e.columnas; ++j)
      blanca &= e.celdas[static_cast<size_t>((i - 1) * e.columnas + j - 1)].empty();
    r.sinSalida += blanca;
  }
  return r;
}

// Seeds pinned to their exercises: the texts of the cells row by row, then
// the maximum load.
struct Fijado {
  const Problema& tipo;
  OpcionesGenerador opciones;
  std::vector<std::string> celdas;
  std::string cargaMaxima;
};

TEST(Generador, CadaSemillaDaSuEjercicio) {
  const Fijado casos[] = {
      {ProblemaCarga(),
       {.semilla = 1u},
       {"5", "4", "2", "4", "8", "2", "2", "8", "2", "4", "5", "2"},
       "9"},
      {ProblemaCarga(),
       {.semilla = 2u, .empates = 2},
       {"3", "7", "1", "2", "7", "3", "2", "7", "2", "3", "6", "2"},
       "9"},
      {ProblemaDiligencia(),
       {.semilla = 42u},
       {"", "8", "2", "",  "", "",  "", "",  "", "", "", "2", "5", "", "",  "",
        "", "",  "",  "6", "", "",  "", "",  "", "", "", "",  "",  "", "1", "",
        "", "",  "",  "",  "", "9", "", "",  "", "", "", "",  "",  "", "",  "6",
        "", "",  "",  "",  "", "",  "", "3", "", "", "", "",  "",  "", "",  ""},
       ""},
      {ProblemaDiligencia(),
       {.semilla = 7u, .sinSalida = 1},
       {"",  "5", "5", "", "", "", "", "",  "", "", "",  "1", "9", "", "", "", "",
        "8", "8", "6", "", "", "", "", "",  "", "", "7", "",  "",  "", "", "", "",
        "",  "",  "",  "", "", "", "", "4", "", "", "",  "",  "",  "", ""},
       ""},
      {ProblemaPlanProd(),
       {.semilla = 7u, .empates = 1},
       {"3", "1", "1", "2", "3", "2", "1", "1", "3", "2", "3", "0",
        "2", "1", "2", "3", "1", "2", "1", "1", "2", "5", "2", "0"},
       ""},
      {ProblemaPlanProd(),
       {.semilla = 18446744073709551615u, .filas = 2, .infactibles = 3},
       {"4", "1", "2", "2", "1", "1", "4", "3", "2", "3", "1", "2"},
       ""},
  };
  Tablero tablero;
  for (const Fijado& caso : casos) {
    SCOPED_TRACE(std::string(caso.tipo.Nombre()) + " semilla " +
                 std::to_string(caso.opciones.semilla));
    const std::optional<Ejercicio> e = Generar(caso.tipo, caso.opciones, tablero);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->celdas, caso.celdas);
    EXPECT_EQ(e->cargaMaxima, caso.cargaMaxima);
  }
}

// Hand-sized by default: the rows and every value within the kind's ranges.
TEST(Generador, PorOmisionElTamanoEsDeHacerAMano) {
  Tablero tablero;
  for (uint64_t semilla = 0; semilla < 1000; ++semilla) {
    const OpcionesGenerador opciones{.semilla = semilla};
    const std::optional<Ejercicio> carga = Generar(ProblemaCarga(), opciones, tablero);
    ASSERT_TRUE(carga);
    ASSERT_TRUE(carga->filas == 3 || carga->filas == 4);
    EXPECT_GE(std::stoi(carga->cargaMaxima), 5);
    EXPECT_LE(std::stoi(carga->cargaMaxima), 10);
    for (int i = 0; i < carga->filas; ++i) {
      const int cota[] = {5, 9, 3};
      for (int j = 0; j < 3; ++j) {
        const int v = std::stoi(carga->celdas[static_cast<size_t>(i * 3 + j)]);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, cota[j]);
      }
    }
    const std::optional<Ejercicio> plan = Generar(ProblemaPlanProd(), opciones, tablero);
    ASSERT_TRUE(plan);
    ASSERT_TRUE(plan->filas == 3 || plan->filas == 4);
    for (int i = 0; i < plan->filas; ++i) {
      const int rango[][2] = {{1, 4}, {1, 3}, {0, 3}, {0, 5}, {1, 3}, {0, 2}};
      for (int j = 0; j < 6; ++j) {
        const int v = std::stoi(plan->celdas[static_cast<size_t>(i * 6 + j)]);
        EXPECT_GE(v, rango[j][0]);
        EXPECT_LE(v, rango[j][1]);
      }
      EXPECT_LE(std::stoi(plan->celdas[static_cast<size_t>(i * 6 + 1)]),
                std::stoi(plan->celdas[static_cast<size_t>(i * 6)]));  // Dn <= Pn
    }
    const std::optional<Ejercicio> ruta = Generar(ProblemaDiligencia(), opciones, tablero);
    ASSERT_TRUE(ruta);
    EXPECT_TRUE(tablero.NumEtapas() == 3 || tablero.NumEtapas() == 4);  // 4 or 5 route stages
    for (const std::string& d : ruta->celdas) {
      if (d.empty()) continue;
      EXPECT_GE(std::stoi(d), 1);
      EXPECT_LE(std::stoi(d), 9);
    }
  }
}

// Each minimum asked for holds on the exercise written, solved again and
// counted here, and every exercise solves with a feasible start.
TEST(Generador, CadaMinimoSeCumpleEnMilSemillas) {
  struct Caso {
    const Problema& tipo;
    OpcionesGenerador opciones;
  };
  const Caso casos[] = {
      {ProblemaCarga(), {}},
      {ProblemaCarga(), {.empates = 2}},
      {ProblemaCarga(), {.infactibles = 8}},
      {ProblemaCarga(), {.filas = 6, .empates = 1, .infactibles = 3}},
      {ProblemaDiligencia(), {}},
      {ProblemaDiligencia(), {.empates = 1}},
      {ProblemaDiligencia(), {.infactibles = 4}},
      {ProblemaDiligencia(), {.sinSalida = 1}},
      {ProblemaDiligencia(), {.filas = 2}},
      {ProblemaDiligencia(), {.filas = 12, .empates = 1, .sinSalida = 1}},
      {ProblemaPlanProd(), {}},
      {ProblemaPlanProd(), {.empates = 1}},
      {ProblemaPlanProd(), {.infactibles = 10}},
      {ProblemaPlanProd(), {.sinSalida = 1}},
      {ProblemaPlanProd(), {.filas = 1}},
      {ProblemaCarga(), {.entradasMinimas = 40, .entradasMaximas = 60}},
      {ProblemaDiligencia(), {.entradasMinimas = 18, .entradasMaximas = 18}},
      {ProblemaPlanProd(), {.entradasMinimas = 20, .entradasMaximas = 30}},
      {ProblemaPlanProd(), {.filas = 3, .planes = 1}},
  };
  Tablero tablero;
  Releido releido;
  for (const Caso& caso : casos) {
    for (uint64_t semilla = 0; semilla < 1000; ++semilla) {
      OpcionesGenerador opciones = caso.opciones;
      opciones.semilla = semilla * 7919 + 3;
      SCOPED_TRACE(std::string(caso.tipo.Nombre()) + " semilla " +
                   std::to_string(opciones.semilla));
      const std::optional<Ejercicio> e = Generar(caso.tipo, opciones, tablero);
      ASSERT_TRUE(e);
      if (opciones.filas > 0) {
        ASSERT_EQ(e->filas, opciones.filas);
      }
      Releer(caso.tipo, *e, releido);
      ASSERT_TRUE(releido.rechazo.Vacio());
      const RasgosEjercicio r = Contar(caso.tipo, *e, releido.tablero);
      ASSERT_TRUE(r.inicioFactible);
      EXPECT_GE(r.empates, opciones.empates);
      EXPECT_GE(r.infactibles, opciones.infactibles);
      EXPECT_GE(r.sinSalida, opciones.sinSalida);
      EXPECT_EQ(r.empates, e->rasgos.empates);
      EXPECT_EQ(r.infactibles, e->rasgos.infactibles);
      EXPECT_EQ(r.sinSalida, e->rasgos.sinSalida);
      EXPECT_EQ(r.entradas, e->rasgos.entradas);
      EXPECT_EQ(std::min(r.planes, 1000), std::min(e->rasgos.planes, 1000));
      EXPECT_GE(r.entradas, opciones.entradasMinimas);
      if (opciones.entradasMaximas > 0) {
        EXPECT_LE(r.entradas, opciones.entradasMaximas);
      }
      // A production plan alone leaves nothing to decide: never unless
      // asked for, or a single period.
      const int planes = opciones.planes > 0 ? opciones.planes
                         : e->filas > 1      ? caso.tipo.PlanesMinimosSorteo()
                                             : 1;
      EXPECT_GE(r.planes, planes);
    }
  }
}

// Whether the optimum ties: two routes of the same length, and one alone.
TEST(Generador, ElOptimoEmpatadoSeMide) {
  const auto Medir = [](const std::vector<std::vector<int32_t>>& d) {
    Tablero t;
    const int n = static_cast<int>(d.size());
    t.DatosProblema.Dimensionar(n, n);
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) t.DatosProblema(i, j) = d[size_t(i - 1)][size_t(j - 1)];
    }
    EXPECT_TRUE(ProblemaDiligencia().Resolver(t).Vacio());
    return MedirRasgos(ProblemaDiligencia(), t);
  };
  const RasgosEjercicio empate =
      Medir({{-1, 2, 3, -1}, {-1, -1, -1, 4}, {-1, -1, -1, 3}, {-1, -1, -1, -1}});
  EXPECT_TRUE(empate.optimoEmpatado);
  EXPECT_EQ(empate.empates, 1);
  // A tie away from the optimal route does not tie the optimum.
  const RasgosEjercicio solo = Medir({{-1, 1, 9, -1, -1, -1},
                                      {-1, -1, -1, 1, 5, -1},
                                      {-1, -1, -1, 2, 2, -1},
                                      {-1, -1, -1, -1, -1, 1},
                                      {-1, -1, -1, -1, -1, 1},
                                      {-1, -1, -1, -1, -1, -1}});
  EXPECT_FALSE(solo.optimoEmpatado);
  EXPECT_EQ(solo.empates, 1);  // city 3
}

// Conditions no exercise meets: nothing after the bounded tries, never a
// weaker exercise; and sizes outside the kind's range.
TEST(Generador, LoImposibleAgotaLosIntentos) {
  Tablero tablero;
  EXPECT_FALSE(Generar(ProblemaCarga(), {.semilla = 1, .filas = 1, .empates = 50}, tablero));
  EXPECT_FALSE(Generar(ProblemaCarga(), {.semilla = 1, .sinSalida = 1}, tablero));
  EXPECT_FALSE(FilasGenerables(ProblemaDiligencia(), 1));
  EXPECT_TRUE(FilasGenerables(ProblemaDiligencia(), 2));
  for (const Problema* tipo : kTipos) {
    EXPECT_FALSE(FilasGenerables(*tipo, 101));
    EXPECT_FALSE(FilasGenerables(*tipo, -1));
    EXPECT_TRUE(FilasGenerables(*tipo, 100));
    const std::optional<Ejercicio> grande = Generar(*tipo, {.semilla = 8, .filas = 100}, tablero);
    ASSERT_TRUE(grande);
    EXPECT_EQ(grande->filas, 100);
  }
}

}  // namespace
}  // namespace kavro
