#include "engine/red.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <tuple>
#include <utility>

#include "engine/problema.h"

namespace kavro {
namespace {

// Down-and-up sweeps of the stagecoach's layout; a layered graph of at most
// 100 cities settles in far fewer.
constexpr int kPasadas = 8;

// Distinct values, ascending. Values close together (the loading's
// remaining capacities) are sorted by marking them.
void Distintos(std::vector<int32_t>& valores) {
  if (valores.empty()) return;
  const auto [lo, hi] = std::minmax_element(valores.begin(), valores.end());
  const int64_t minimo = *lo;
  const uint64_t rango = static_cast<uint64_t>(int64_t{*hi} - minimo) + 1;
  if (rango <= 4 * valores.size() + 4096) {
    std::vector<char> hay(rango, 0);
    for (int32_t v : valores) hay[static_cast<size_t>(v - minimo)] = 1;
    valores.clear();
    for (size_t i = 0; i < rango; ++i) {
      if (hay[i]) valores.push_back(static_cast<int32_t>(minimo + static_cast<int64_t>(i)));
    }
    return;
  }
  std::sort(valores.begin(), valores.end());
  valores.erase(std::unique(valores.begin(), valores.end()), valores.end());
}

// Crossings of the arcs of one stage, each given by the positions of its
// ends: pairs with both ends in opposite orders, counted as inversions with
// a Fenwick tree over the positions of the next column.
class ContadorCruces {
 public:
  size_t Contar(std::vector<std::pair<int, int>>& arcos) {
    if (arcos.size() < 2) return 0;
    std::sort(arcos.begin(), arcos.end());
    int alto = 0;
    for (const auto& a : arcos) alto = std::max(alto, a.second);
    arbol_.assign(static_cast<size_t>(alto) + 2, 0);
    size_t cruces = 0, puestos = 0;
    for (size_t i = 0; i < arcos.size();) {
      // Arcs leaving the same node never cross one another.
      size_t j = i;
      while (j < arcos.size() && arcos[j].first == arcos[i].first) {
        cruces += puestos - Hasta(arcos[j].second);
        ++j;
      }
      for (; i < j; ++i) {
        Poner(arcos[i].second);
        ++puestos;
      }
    }
    return cruces;
  }

 private:
  // Arcs put so far that end at positions <= p.
  size_t Hasta(int p) const {
    size_t suma = 0;
    for (size_t i = static_cast<size_t>(p) + 1; i > 0; i -= i & (~i + 1)) suma += arbol_[i];
    return suma;
  }
  void Poner(int p) {
    for (size_t i = static_cast<size_t>(p) + 1; i < arbol_.size(); i += i & (~i + 1)) ++arbol_[i];
  }
  std::vector<size_t> arbol_;
};

// The crossings of the arcs of every stage, with the nodes at `posicion`.
// Arcs come stage by stage.
size_t CrucesEn(std::span<const ArcoRed> arcos, const std::vector<int>& posicion) {
  ContadorCruces contador;
  std::vector<std::pair<int, int>> etapa;
  size_t cruces = 0;
  for (size_t i = 0; i < arcos.size();) {
    etapa.clear();
    size_t j = i;
    for (; j < arcos.size() && arcos[j].etapa == arcos[i].etapa; ++j) {
      etapa.emplace_back(posicion[arcos[j].origen], posicion[arcos[j].destino]);
    }
    cruces += contador.Contar(etapa);
    i = j;
  }
  return cruces;
}

class Constructor {
 public:
  Constructor(const Tablero& t, const Politicas& p, size_t maximoArcos)
      : t_(t),
        politicas_(p),
        maximo_(maximoArcos),
        etapas_(t.NumEtapas()),
        numPoliticas_(p.Corresponde(t) ? p.Num() : 0) {}

  Red Construir();

 private:
  // Every step of listed policy i: f(n, fila, columna, estado), `estado`
  // the state its decision leads to. Policies only take complete cells, so
  // the stored next state is read without the lookup of its optimum.
  template <typename F>
  void Recorrer(size_t i, F&& f) const {
    const std::span<const uint32_t> columnas = politicas_.Columnas(i);
    int fila = t_.Tamano(1).NumEstados;
    for (int n = 1; n <= etapas_ && fila > 0; ++n) {
      const int columna = static_cast<int>(columnas[static_cast<size_t>(n - 1)]);
      const int32_t estado = t_.Fila(n, fila).estado[columna - 1];
      if (estado == Tablero::kInfactible) return;
      f(n, fila, columna, estado);
      fila = n < etapas_ ? t_.FilaEstado(n + 1, estado) : 0;
    }
  }

  size_t Alcanzar();
  void SoloPoliticas();
  void Nodos();
  void ArcosCompletos();
  void ArcosDePoliticas();
  void Anadir(int n, int fila, int columna, const CeldaTabla& celda, bool optimo);
  void MarcarPoliticas();
  void Disponer();
  void Barrer(bool abajo);
  void Ordenar();

  const Tablero& t_;
  const Politicas& politicas_;
  const size_t maximo_;
  const int etapas_;
  const size_t numPoliticas_;  // none when the trace is not this tableau's
  Red red_;
  // Per stage (from 0), per row (from 0): the state is in the network.
  std::vector<std::vector<char>> dentro_;
  // Per stage, per row: its node, or -1.
  std::vector<std::vector<int>> nodo_;
  std::vector<int32_t> finales_;  // states of column N + 1, ascending
  size_t primerFinal_ = 0;
  std::vector<Paso> pasos_;  // the policies' steps, distinct (reduced network)
  // The layout: each node's position in its column; where each column
  // starts in red_.Nodos (column k at [inicio_[k - 1], inicio_[k])).
  std::vector<int> posicion_;
  std::vector<size_t> inicio_;
  std::vector<size_t> arcosEtapa_;  // stage n's arcs at [arcosEtapa_[n - 1], arcosEtapa_[n])
};

// One pass per stage marks the rows reachable along the cells that lead
// somewhere (complete ones and those into a dead end) and counts those
// cells: the network's arcs.
size_t Constructor::Alcanzar() {
  dentro_.resize(static_cast<size_t>(etapas_));
  for (int n = 1; n <= etapas_; ++n) {
    dentro_[static_cast<size_t>(n - 1)].assign(static_cast<size_t>(t_.Tamano(n).NumEstados), 0);
  }
  dentro_[0].back() = 1;
  size_t arcos = 0;
  for (int n = 1; n <= etapas_; ++n) {
    const TamanoEtapa tamano = t_.Tamano(n);
    const std::vector<char>& filas = dentro_[static_cast<size_t>(n - 1)];
    for (int r = 1; r <= tamano.NumEstados; ++r) {
      if (!filas[static_cast<size_t>(r - 1)]) continue;
      const Tablero::LectorFila lector = t_.LeerFila(n, r);
      for (int c = 1; c <= tamano.NumDecisiones; ++c) {
        const CeldaTabla celda = lector[c];
        if (celda.tipo == CeldaTabla::Tipo::Infactible) continue;
        if (n < etapas_) {
          const int s = t_.FilaEstado(n + 1, celda.estado);
          if (s == 0) continue;  // a state stage n + 1 does not hold: the solvers never leave one
          dentro_[static_cast<size_t>(n)][static_cast<size_t>(s - 1)] = 1;
        }
        ++arcos;
      }
    }
  }
  return arcos;
}

// The reduced network: the initial state and the states and decisions on
// the listed policies. Each cell is kept once, however many policies take
// it: a mark per cell of the tableau (1 MB at the largest) finds the ones
// already kept, where sorting every step would cost milliseconds.
void Constructor::SoloPoliticas() {
  for (auto& filas : dentro_) std::fill(filas.begin(), filas.end(), 0);
  dentro_[0].back() = 1;
  std::vector<size_t> primera(static_cast<size_t>(etapas_) + 1, 0);
  for (int n = 1; n <= etapas_; ++n) {
    const TamanoEtapa tamano = t_.Tamano(n);
    primera[static_cast<size_t>(n)] =
        primera[static_cast<size_t>(n - 1)] +
        static_cast<size_t>(tamano.NumEstados) * static_cast<size_t>(tamano.NumDecisiones);
  }
  std::vector<char> visto(primera.back(), 0);
  for (size_t i = 0; i < numPoliticas_; ++i) {
    Recorrer(i, [&](int n, int fila, int columna, int32_t estado) {
      const size_t celda =
          primera[static_cast<size_t>(n - 1)] +
          static_cast<size_t>(fila - 1) * static_cast<size_t>(t_.Tamano(n).NumDecisiones) +
          static_cast<size_t>(columna - 1);
      if (visto[celda]) return;
      visto[celda] = 1;
      if (!t_.Celda(n, fila, columna).Factible()) return;
      dentro_[static_cast<size_t>(n - 1)][static_cast<size_t>(fila - 1)] = 1;
      pasos_.push_back({n, fila, columna});
      if (n == etapas_) finales_.push_back(estado);
    });
  }
  std::sort(pasos_.begin(), pasos_.end(), [](const Paso& a, const Paso& b) {
    return std::tie(a.etapa, a.fila, a.columna) < std::tie(b.etapa, b.fila, b.columna);
  });
}

void Constructor::Nodos() {
  nodo_.resize(static_cast<size_t>(etapas_));
  for (int n = 1; n <= etapas_; ++n) {
    const std::vector<char>& filas = dentro_[static_cast<size_t>(n - 1)];
    std::vector<int>& nodos = nodo_[static_cast<size_t>(n - 1)];
    nodos.assign(filas.size(), -1);
    for (int r = 1; r <= static_cast<int>(filas.size()); ++r) {
      if (!filas[static_cast<size_t>(r - 1)]) continue;
      nodos[static_cast<size_t>(r - 1)] = static_cast<int>(red_.Nodos.size());
      const bool conOptimo = t_.NumOptimas(n, r) >= 1;
      NodoRed nodo;
      nodo.columna = n;
      nodo.fila = r;
      nodo.estado = t_.EstadoFila(n, r);
      nodo.optimo = conOptimo ? t_.FOptima(n, r) : 0;
      nodo.conOptimo = conOptimo;
      nodo.sinSalida = !conOptimo;
      red_.Nodos.push_back(nodo);
    }
  }
  Distintos(finales_);
  primerFinal_ = red_.Nodos.size();
  for (int32_t estado : finales_) {
    NodoRed nodo;
    nodo.columna = etapas_ + 1;
    nodo.estado = estado;
    red_.Nodos.push_back(nodo);
  }
}

void Constructor::Anadir(int n, int fila, int columna, const CeldaTabla& celda, bool optimo) {
  ArcoRed arco;
  arco.etapa = n;
  arco.fila = fila;
  arco.columna = columna;
  arco.origen =
      static_cast<size_t>(nodo_[static_cast<size_t>(n - 1)][static_cast<size_t>(fila - 1)]);
  if (n < etapas_) {
    const int s = t_.FilaEstado(n + 1, celda.estado);
    const int destino = s > 0 ? nodo_[static_cast<size_t>(n)][static_cast<size_t>(s - 1)] : -1;
    if (destino < 0) return;
    arco.destino = static_cast<size_t>(destino);
  } else {
    arco.destino =
        primerFinal_ +
        static_cast<size_t>(std::lower_bound(finales_.begin(), finales_.end(), celda.estado) -
                            finales_.begin());
  }
  arco.decision = t_.DecisionColumna(n, columna);
  // As stored: a decision into a dead end has its contribution too, which
  // the cell as read may leave out with its undefined total.
  arco.contribucion = t_.Fila(n, fila).contribucion[columna - 1];
  arco.optimo = optimo;
  arco.sinSalida = celda.tipo == CeldaTabla::Tipo::SinPlan;
  red_.Arcos.push_back(arco);
}

// Every cell that leads somewhere, of every state in the network, stage by
// stage, row by row, in column order.
void Constructor::ArcosCompletos() {
  // The last stage's cells give the states of column N + 1 first.
  const std::vector<char>& ultimas = dentro_.back();
  for (int r = 1; r <= static_cast<int>(ultimas.size()); ++r) {
    if (!ultimas[static_cast<size_t>(r - 1)]) continue;
    const Tablero::LectorFila lector = t_.LeerFila(etapas_, r);
    for (int c = 1; c <= t_.Tamano(etapas_).NumDecisiones; ++c) {
      if (lector[c].tipo != CeldaTabla::Tipo::Infactible) finales_.push_back(lector[c].estado);
    }
  }
  Nodos();
  red_.Arcos.reserve(red_.ArcosFactibles);
  for (int n = 1; n <= etapas_; ++n) {
    const TamanoEtapa tamano = t_.Tamano(n);
    const std::vector<char>& filas = dentro_[static_cast<size_t>(n - 1)];
    for (int r = 1; r <= tamano.NumEstados; ++r) {
      if (!filas[static_cast<size_t>(r - 1)]) continue;
      const std::span<const uint32_t> optimas = t_.ColumnasOptimas(n, r);
      size_t k = 0;
      const Tablero::LectorFila lector = t_.LeerFila(n, r);
      for (int c = 1; c <= tamano.NumDecisiones; ++c) {
        const CeldaTabla celda = lector[c];
        if (celda.tipo == CeldaTabla::Tipo::Infactible) continue;
        while (k < optimas.size() && optimas[k] < static_cast<uint32_t>(c)) ++k;
        Anadir(n, r, c, celda, k < optimas.size() && optimas[k] == static_cast<uint32_t>(c));
      }
    }
  }
}

void Constructor::ArcosDePoliticas() {
  Nodos();
  red_.Arcos.reserve(pasos_.size());
  for (const Paso& p : pasos_) {
    const std::span<const uint32_t> optimas = t_.ColumnasOptimas(p.etapa, p.fila);
    Anadir(p.etapa, p.fila, p.columna, t_.Celda(p.etapa, p.fila, p.columna),
           std::binary_search(optimas.begin(), optimas.end(), static_cast<uint32_t>(p.columna)));
  }
}

// The nodes and arcs the listed policies take. Arcs are ordered by stage,
// row and column, so a step finds its arc by a binary search.
void Constructor::MarcarPoliticas() {
  auto antes = [](const ArcoRed& a, const Paso& p) {
    return std::tie(a.etapa, a.fila, a.columna) < std::tie(p.etapa, p.fila, p.columna);
  };
  for (size_t i = 0; i < numPoliticas_; ++i) {
    Recorrer(i, [&](int n, int fila, int columna, int32_t) {
      const auto arco =
          std::lower_bound(red_.Arcos.begin(), red_.Arcos.end(), Paso{n, fila, columna}, antes);
      if (arco == red_.Arcos.end() || arco->etapa != n || arco->fila != fila ||
          arco->columna != columna) {
        return;
      }
      arco->enPolitica = true;
      red_.Nodos[arco->origen].enPolitica = true;
      red_.Nodos[arco->destino].enPolitica = true;
    });
  }
}

// One sweep of the barycentre heuristic: each column from the second (down)
// or from the last but one (up) is ordered by the mean position of its
// neighbours in the column before (after) it; a node without one keeps its
// position as its key.
void Constructor::Barrer(bool abajo) {
  const int columnas = etapas_ + 1;
  std::vector<double> suma(red_.Nodos.size());
  std::vector<int> cuenta(red_.Nodos.size());
  std::vector<size_t> orden;
  std::vector<double> clave(red_.Nodos.size());
  for (int paso = 1; paso < columnas; ++paso) {
    const int k = abajo ? paso + 1 : columnas - paso;
    const size_t desde = inicio_[static_cast<size_t>(k - 1)],
                 hasta = inicio_[static_cast<size_t>(k)];
    for (size_t v = desde; v < hasta; ++v) {
      suma[v] = 0;
      cuenta[v] = 0;
    }
    // Arcs of stage k - 1 enter column k; those of stage k leave it.
    const int etapa = abajo ? k - 1 : k;
    for (size_t i = arcosEtapa_[static_cast<size_t>(etapa - 1)];
         i < arcosEtapa_[static_cast<size_t>(etapa)]; ++i) {
      const ArcoRed& a = red_.Arcos[i];
      const size_t v = abajo ? a.destino : a.origen;
      suma[v] += posicion_[abajo ? a.origen : a.destino];
      ++cuenta[v];
    }
    orden.resize(hasta - desde);
    std::iota(orden.begin(), orden.end(), desde);
    for (size_t v = desde; v < hasta; ++v) {
      clave[v] = cuenta[v] > 0 ? suma[v] / cuenta[v] : posicion_[v];
    }
    std::sort(orden.begin(), orden.end(), [&](size_t a, size_t b) {
      return clave[a] != clave[b] ? clave[a] < clave[b] : posicion_[a] < posicion_[b];
    });
    for (size_t i = 0; i < orden.size(); ++i) posicion_[orden[i]] = static_cast<int>(i);
  }
}

// Natural order for the loading and the production (the rows and the states
// of column N + 1 are already ascending); the stagecoach's cities by their
// number first, then the sweeps, keeping the order with the fewest
// crossings.
void Constructor::Disponer() {
  // The nodes were made column by column.
  inicio_.assign(static_cast<size_t>(etapas_) + 2, 0);
  for (const NodoRed& v : red_.Nodos) ++inicio_[static_cast<size_t>(v.columna)];
  std::partial_sum(inicio_.begin(), inicio_.end(), inicio_.begin());
  posicion_.assign(red_.Nodos.size(), 0);
  for (size_t k = 0; k + 1 < inicio_.size(); ++k) {
    for (size_t v = inicio_[k]; v < inicio_[k + 1]; ++v) {
      posicion_[v] = static_cast<int>(v - inicio_[k]);
    }
  }

  if (t_.ModeloResuelto()->ReordenarRed()) {
    for (size_t k = 0; k + 1 < inicio_.size(); ++k) {
      std::vector<size_t> orden(inicio_[k + 1] - inicio_[k]);
      std::iota(orden.begin(), orden.end(), inicio_[k]);
      std::stable_sort(orden.begin(), orden.end(), [&](size_t a, size_t b) {
        return red_.Nodos[a].estado < red_.Nodos[b].estado;
      });
      for (size_t i = 0; i < orden.size(); ++i) posicion_[orden[i]] = static_cast<int>(i);
    }
    arcosEtapa_.assign(static_cast<size_t>(etapas_) + 1, 0);
    for (const ArcoRed& a : red_.Arcos) ++arcosEtapa_[static_cast<size_t>(a.etapa)];
    std::partial_sum(arcosEtapa_.begin(), arcosEtapa_.end(), arcosEtapa_.begin());
    std::vector<int> mejor = posicion_;
    size_t menos = CrucesEn(red_.Arcos, posicion_);
    std::vector<int> antes;
    for (int p = 0; p < kPasadas && menos > 0 && antes != posicion_; ++p) {
      antes = posicion_;  // a pass that moves nothing has settled the layout
      for (bool abajo : {true, false}) {
        Barrer(abajo);
        const size_t cruces = CrucesEn(red_.Arcos, posicion_);
        if (cruces < menos) {
          menos = cruces;
          mejor = posicion_;
        }
      }
    }
    posicion_ = std::move(mejor);
  }
  for (size_t v = 0; v < red_.Nodos.size(); ++v) red_.Nodos[v].orden = posicion_[v];
}

// Puts every column's nodes in their drawing order and renumbers the arcs'
// ends.
void Constructor::Ordenar() {
  std::vector<size_t> nuevo(red_.Nodos.size());
  for (size_t v = 0; v < red_.Nodos.size(); ++v) {
    const size_t k = static_cast<size_t>(red_.Nodos[v].columna) - 1;
    nuevo[v] = inicio_[k] + static_cast<size_t>(red_.Nodos[v].orden);
  }
  std::vector<NodoRed> nodos(red_.Nodos.size());
  for (size_t v = 0; v < red_.Nodos.size(); ++v) nodos[nuevo[v]] = red_.Nodos[v];
  red_.Nodos = std::move(nodos);
  for (ArcoRed& a : red_.Arcos) {
    a.origen = nuevo[a.origen];
    a.destino = nuevo[a.destino];
  }
}

Red Constructor::Construir() {
  if (t_.ModeloResuelto() == nullptr || etapas_ < 1 || t_.Tamano(1).NumEstados < 1) {
    return {};
  }
  red_.NumEtapas = etapas_;
  red_.ArcosFactibles = Alcanzar();
  red_.Reducida = red_.ArcosFactibles > maximo_;
  if (red_.Reducida) {
    SoloPoliticas();
    ArcosDePoliticas();
    // Every arc is a policy's step, every node a policy's state but the
    // initial one when no policy was listed.
    for (ArcoRed& a : red_.Arcos) a.enPolitica = true;
    for (NodoRed& v : red_.Nodos) v.enPolitica = true;
    red_.Nodos.front().enPolitica = !red_.Arcos.empty();
  } else {
    ArcosCompletos();
    MarcarPoliticas();
  }
  Disponer();
  Ordenar();
  return std::move(red_);
}

}  // namespace

std::vector<size_t> Red::Columna(int n) const {
  const auto desde = std::partition_point(Nodos.begin(), Nodos.end(),
                                          [n](const NodoRed& v) { return v.columna < n; });
  const auto hasta =
      std::partition_point(desde, Nodos.end(), [n](const NodoRed& v) { return v.columna == n; });
  std::vector<size_t> indices(static_cast<size_t>(hasta - desde));
  std::iota(indices.begin(), indices.end(), static_cast<size_t>(desde - Nodos.begin()));
  return indices;
}

bool Red::ConSinSalida() const {
  return std::any_of(Nodos.begin(), Nodos.end(), [](const NodoRed& v) { return v.sinSalida; });
}

Red ConstruirRed(const Tablero& tablero, const Politicas& politicas, size_t maximoArcos) {
  return Constructor(tablero, politicas, maximoArcos).Construir();
}

size_t Cruces(const Red& red) {
  std::vector<int> posicion(red.Nodos.size());
  for (size_t v = 0; v < red.Nodos.size(); ++v) posicion[v] = red.Nodos[v].orden;
  // Arcs between the same two columns, together.
  std::vector<ArcoRed> arcos = red.Arcos;
  std::stable_sort(arcos.begin(), arcos.end(),
                   [](const ArcoRed& a, const ArcoRed& b) { return a.etapa < b.etapa; });
  return CrucesEn(arcos, posicion);
}

}  // namespace kavro
