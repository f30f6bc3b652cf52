// Each solver against a plain enumeration of every decision vector on small
// random problems: the optimum of the initial state must be the best
// objective, and the report must list exactly the optimal vectors.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ayuda.h"
#include "engine/campos.h"
#include "engine/entero.h"
#include "engine/etapas.h"

namespace kavro {
namespace {

using Vector = std::vector<int64_t>;

struct Optimo {
  std::optional<int64_t> valor;  // nothing: no feasible vector
  std::set<Vector> politicas;
};

// Enumerates every vector whose entry k lies in minimo..maximos[k] and keeps
// the best objective (nothing: infeasible) and every vector reaching it.
Optimo Enumerar(int64_t minimo, const Vector& maximos, bool maximizar,
                const std::function<std::optional<int64_t>(const Vector&)>& objetivo) {
  Optimo o;
  Vector x(maximos.size(), minimo);
  while (true) {
    if (const auto v = objetivo(x)) {
      if (!o.valor || (maximizar ? *v > *o.valor : *v < *o.valor)) {
        o.valor = v;
        o.politicas.clear();
      }
      if (*v == *o.valor) o.politicas.insert(x);
    }
    size_t k = 0;
    while (k < x.size() && x[k] == maximos[k]) x[k++] = minimo;
    if (k == x.size()) return o;
    ++x[k];
  }
}

// The report's optimum ("-" read as nothing) and its policies.
struct Leido {
  std::optional<int64_t> valor;
  std::multiset<Vector> politicas;
};

Leido LeerInforme(const std::vector<std::string>& lineas) {
  Leido l;
  for (const auto& linea : lineas) {
    if (linea.starts_with("f*1\t")) {
      if (linea != "f*1\t-") l.valor = StrToInt(CampoVista(linea, 2));
    } else if (linea.starts_with("x*1\t")) {
      const std::vector<std::string> campos = prueba::Partir(linea, '\t');
      Vector x;
      for (size_t k = 1; k < campos.size(); ++k) x.push_back(StrToInt(campos[k]));
      l.politicas.insert(x);
    }
  }
  return l;
}

void Comparar(const Tablero& t, const Optimo& esperado,
              const std::function<std::optional<int64_t>(const Vector&)>& objetivo) {
  const Leido leido = LeerInforme(prueba::LineasInforme(t));
  const int inicial = t.Tamano(1).NumEstados;
  ASSERT_EQ(leido.valor, esperado.valor);
  if (esperado.valor) {
    EXPECT_EQ(t.FOptima(1, inicial), *esperado.valor);
  } else {
    EXPECT_EQ(t.NumOptimas(1, inicial), -1);
  }
  EXPECT_EQ(leido.politicas,
            std::multiset<Vector>(esperado.politicas.begin(), esperado.politicas.end()));
  for (const Vector& x : leido.politicas) EXPECT_EQ(objetivo(x), esperado.valor);
}

int64_t Azar(std::mt19937& g, int64_t desde, int64_t hasta) {
  return std::uniform_int_distribution<int64_t>(desde, hasta)(g);
}

TEST(FuerzaBruta, Carga) {
  std::mt19937 g(20240611);
  for (int caso = 0; caso < 300; ++caso) {
    const int n = static_cast<int>(Azar(g, 1, 4));
    const int64_t carga = Azar(g, 0, 9);
    std::vector<Vector> items;  // Peso, Valor, MaxN
    for (int i = 0; i < n; ++i) items.push_back({Azar(g, 1, 4), Azar(g, -2, 6), Azar(g, 0, 3)});
    SCOPED_TRACE("caso " + std::to_string(caso));

    Tablero t;
    prueba::ResolverPaginaCarga(t, prueba::RejillaCarga(items), std::to_string(carga));
    const auto objetivo = [&](const Vector& x) -> std::optional<int64_t> {
      int64_t peso = 0, valor = 0;
      for (size_t i = 0; i < items.size(); ++i) {
        if (x[i] < 0 || x[i] > items[i][2]) return std::nullopt;
        peso += items[i][0] * x[i];
        valor += items[i][1] * x[i];
      }
      if (peso > carga) return std::nullopt;
      return valor;
    };
    Vector maximos;
    for (const auto& item : items) maximos.push_back(std::min(carga / item[0], item[2]));
    Comparar(t, Enumerar(0, maximos, true, objetivo), objetivo);
  }
}

TEST(FuerzaBruta, PlanProd) {
  std::mt19937 g(7031);
  for (int caso = 0; caso < 300; ++caso) {
    const int n = static_cast<int>(Azar(g, 1, 3));
    std::vector<Vector> periodos;  // P, D, W, M, V, A
    for (int i = 0; i < n; ++i) {
      periodos.push_back({Azar(g, 0, 3), Azar(g, -1, 3), Azar(g, 0, 3), Azar(g, -1, 4),
                          Azar(g, -1, 3), Azar(g, -1, 2)});
    }
    SCOPED_TRACE("caso " + std::to_string(caso));

    Tablero t;
    prueba::ResolverPaginaPlanProd(t, prueba::RejillaPlanProd(periodos));
    const auto objetivo = [&](const Vector& x) -> std::optional<int64_t> {
      int64_t inventario = 0, coste = 0;
      for (size_t i = 0; i < periodos.size(); ++i) {
        const Vector& p = periodos[i];
        if (x[i] < 0 || x[i] > p[0]) return std::nullopt;
        inventario += x[i] - p[1];
        const bool ultimo = i + 1 == periodos.size();
        if (inventario < 0 || inventario > (ultimo ? 0 : p[2])) return std::nullopt;
        coste += (x[i] > 0 ? p[3] : 0) + p[4] * x[i] + p[5] * inventario;
      }
      return coste;
    };
    Vector maximos;
    for (const auto& p : periodos) maximos.push_back(p[0]);
    Comparar(t, Enumerar(0, maximos, false, objetivo), objetivo);
  }
}

// The cities reachable from city 1 in exactly k = 1, 2, ... moves, up to the
// first set that is the last city alone (accepted), is empty, or shares a
// city with an earlier one (refused).
struct Capas {
  std::vector<std::set<int>> capas;
  bool valido = false;
};

Capas CapasDeAlcance(const std::vector<std::vector<int>>& distancia, int n) {
  Capas r;
  std::set<int> previa = {1};
  while (true) {
    std::set<int> nueva;
    for (int a : previa) {
      for (int j = 1; j <= n; ++j) {
        if (distancia[static_cast<size_t>(a)][static_cast<size_t>(j)] != -1) nueva.insert(j);
      }
    }
    bool repetida = false;
    for (const auto& capa : r.capas) {
      for (int j : nueva) repetida = repetida || capa.count(j) > 0;
    }
    r.capas.push_back(nueva);
    if (nueva.empty() || repetida) return r;
    if (nueva == std::set<int>{n}) {
      r.valido = true;
      return r;
    }
    previa = nueva;
  }
}

TEST(FuerzaBruta, Diligencia) {
  std::mt19937 g(9001);
  int aceptados = 0;
  for (int caso = 0; caso < 1200; ++caso) {
    const int n = static_cast<int>(Azar(g, 1, 6));
    std::vector<std::vector<int>> distancia(static_cast<size_t>(n) + 1,
                                            std::vector<int>(static_cast<size_t>(n) + 1, -1));
    std::vector<prueba::Arco> arcos;
    const auto arco = [&](int i, int j) {
      const int d = static_cast<int>(Azar(g, -3, 9));
      distancia[static_cast<size_t>(i)][static_cast<size_t>(j)] = d;
      arcos.push_back({i, j, std::to_string(d)});
    };
    if (caso % 3 != 0) {
      // Layered: city 1, then layers 1..L of the middle cities (none
      // empty), then city n; arcs from one layer to the next, and now and
      // then one that skips or goes back.
      const int medio = std::max(n - 2, 0);
      const int capas = medio == 0 ? 0 : static_cast<int>(Azar(g, 1, medio));
      std::vector<int> capa(static_cast<size_t>(n) + 1, 0);
      for (int c = 2; c < n; ++c) {
        capa[static_cast<size_t>(c)] = c - 1 <= capas ? c - 1 : static_cast<int>(Azar(g, 1, capas));
      }
      capa[static_cast<size_t>(n)] = n == 1 ? 1 : capas + 1;
      for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
          const bool siguiente = capa[static_cast<size_t>(j)] == capa[static_cast<size_t>(i)] + 1;
          if (Azar(g, 0, 99) < (siguiente ? 85 : 1)) arco(i, j);
        }
      }
    } else {
      for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
          if (Azar(g, 0, 99) < 35) arco(i, j);
        }
      }
    }
    SCOPED_TRACE("caso " + std::to_string(caso));

    const RejillaSimple rejilla = prueba::RejillaDiligencia(n, arcos);
    MatrizDatos datos;
    LeerDatosDiligencia(datos, rejilla);
    const RutaEtapas ruta = CalcularEtapas(datos);
    const Capas capas = CapasDeAlcance(distancia, n);
    ASSERT_EQ(ruta.Valido, capas.valido);
    ASSERT_EQ(ruta.etapas.size(), capas.capas.size());
    for (size_t k = 0; k < capas.capas.size(); ++k) {
      const auto& etapa = ruta.etapas[k];
      EXPECT_EQ(std::set<int>(etapa.begin(), etapa.end()), capas.capas[k]);
      EXPECT_EQ(etapa.size(), capas.capas[k].size()) << "a city listed twice in a stage";
    }

    Tablero t;
    const ResultadoDiligencia r = prueba::ResolverPaginaDiligencia(t, rejilla);
    EXPECT_EQ(r.Valido, ruta.Valido);
    EXPECT_EQ(r.NumEtapas, ruta.NumEtapas());
    if (!r.Valido) continue;
    ++aceptados;

    // Every walk of exactly S moves from city 1 that ends at city n.
    const int s = r.NumEtapas;
    const auto objetivo = [&](const Vector& x) -> std::optional<int64_t> {
      if (static_cast<int>(x.size()) != s || x.back() != n) return std::nullopt;
      int64_t total = 0;
      int64_t desde = 1;
      for (int64_t hasta : x) {
        if (hasta < 1 || hasta > n) return std::nullopt;
        const int d = distancia[static_cast<size_t>(desde)][static_cast<size_t>(hasta)];
        if (d == -1) return std::nullopt;
        total += d;
        desde = hasta;
      }
      return total;
    };
    const Optimo o = Enumerar(1, Vector(static_cast<size_t>(s), n), false, objetivo);
    Comparar(t, o, objetivo);
  }
  // Enough accepted graphs for the comparison to mean something.
  EXPECT_GT(aceptados, 300);
}

}  // namespace
}  // namespace kavro
