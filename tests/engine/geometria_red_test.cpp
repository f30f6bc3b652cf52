#include "engine/geometria_red.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "ayuda.h"
#include "ejemplos.h"

namespace kavro {
namespace {

using prueba::Carga;
using prueba::kDiligencia;
using prueba::kMochila;
using prueba::kProduccion;
using prueba::PlanProd;
using prueba::Resolver;

struct Resuelto {
  Tablero t;
  Politicas politicas;
  Red red;
  explicit Resuelto(const Resolver& resolver) {
    resolver(t);
    politicas.Trazar(t);
    red = ConstruirRed(t, politicas);
  }
};

RectRed Caja(const GeometriaNodo& n) {
  return {n.centro.x - n.ancho / 2, n.centro.y - n.alto / 2, n.ancho, n.alto};
}

bool Solapan(const RectRed& a, const RectRed& b) {
  return std::min(a.Derecha(), b.Derecha()) > std::max(a.x, b.x) &&
         std::min(a.Abajo(), b.Abajo()) > std::max(a.y, b.y);
}

bool Dentro(const RectRed& fuera, const RectRed& r) {
  return r.x >= fuera.x && r.y >= fuera.y && r.Derecha() <= fuera.Derecha() &&
         r.Abajo() <= fuera.Abajo();
}

// Whether p is on the outline of a stadium around c, `ancho` wide.
bool EnElBorde(PuntoRed p, PuntoRed c, double ancho) {
  const double r = kAltoNodoRed / 2, recto = ancho / 2 - r;
  const double dx = std::max(0.0, std::abs(p.x - c.x) - recto);
  return std::abs(std::hypot(dx, p.y - c.y) - r) < 1e-6;
}

struct CasoGeometria {
  const char* nombre;
  const Resolver* resolver;
  MedidaTextoRed medida;
};
std::ostream& operator<<(std::ostream& os, const CasoGeometria& c) { return os << c.nombre; }

const Resolver kValoresAnchos = Carga({{2, 3000000, 2}, {3, 4000000, 1}}, "5");
// Four periods of production with room for six units of stock: up to seven
// arcs leave each node, fanning out to the stock levels of the next period,
// their contributions of one and two digits.
const Resolver kProduccionCuatro =
    PlanProd({{7, 2, 6, 3, 2, 1}, {7, 3, 6, 3, 2, 1}, {7, 2, 6, 3, 2, 1}, {7, 3, 6, 3, 2, 1}});

// A measure unlike the fixed one: wider, taller, proportional to the length.
TamanoTexto MedidaAncha(TextoRed texto, std::string_view s) {
  return {static_cast<double>(s.size()) * 0.9 * FuenteTextoRed(texto).pixeles,
          1.5 * FuenteTextoRed(texto).pixeles};
}

class Geometria : public ::testing::TestWithParam<CasoGeometria> {};

TEST_P(Geometria, ColumnasNodosArcosYEtiquetas) {
  const Resuelto r(*GetParam().resolver);
  const Red& red = r.red;
  ASSERT_FALSE(red.Nodos.empty());
  const MedidaTextoRed& medida = GetParam().medida;
  const GeometriaRed g = CalcularGeometriaRed(red, medida);
  ASSERT_EQ(g.nodos.size(), red.Nodos.size());
  ASSERT_EQ(g.arcos.size(), red.Arcos.size());
  ASSERT_EQ(g.columnas.size(), static_cast<size_t>(red.NumEtapas) + 1);
  ASSERT_EQ(g.cabeceras.size(), g.columnas.size());

  // Columns from left to right, wider apart than the widest node.
  EXPECT_EQ(g.columnas[0], 0);
  for (size_t c = 1; c < g.columnas.size(); ++c) {
    EXPECT_DOUBLE_EQ(g.columnas[c] - g.columnas[c - 1], g.anchoMaximo + kHuecoColumnasRed);
  }
  // Every node in its column, as wide as its texts, in its column's order
  // from the top, rows apart, the column centred.
  for (int n = 1; n <= red.NumEtapas + 1; ++n) {
    const std::vector<size_t> columna = red.Columna(n);
    double suma = 0;
    for (size_t k = 0; k < columna.size(); ++k) {
      const NodoRed& nodo = red.Nodos[columna[k]];
      const GeometriaNodo& gn = g.nodos[columna[k]];
      EXPECT_EQ(gn.centro.x, g.columnas[static_cast<size_t>(n - 1)]);
      EXPECT_EQ(gn.alto, kAltoNodoRed);
      EXPECT_GE(gn.ancho, kAltoNodoRed);
      EXPECT_GE(gn.ancho,
                medida(TextoRed::kEstado, std::to_string(nodo.estado)).ancho + 2 * kRellenoNodoRed);
      EXPECT_LE(gn.ancho, g.anchoMaximo);
      if (k > 0) {
        EXPECT_DOUBLE_EQ(gn.centro.y - g.nodos[columna[k - 1]].centro.y, kSeparacionFilasRed);
      }
      suma += gn.centro.y;
    }
    EXPECT_NEAR(suma, 0, 1e-9) << "column " << n;
  }
  // The headings over the columns, above every node.
  for (size_t c = 0; c < g.cabeceras.size(); ++c) {
    EXPECT_EQ(g.cabeceras[c].texto, TituloColumnaRed(red, static_cast<int>(c) + 1));
    EXPECT_EQ(g.cabeceras[c].ancla.x, g.columnas[c]);
    for (const GeometriaNodo& n : g.nodos) EXPECT_LT(g.cabeceras[c].ancla.y, Caja(n).y);
    EXPECT_TRUE(Dentro(g.marco, {g.cabeceras[c].ancla.x, g.cabeceras[c].ancla.y, 0, 0}));
  }
  EXPECT_EQ(g.cabeceras.front().texto, "Etapa 1");
  EXPECT_EQ(g.cabeceras.back().texto, "Final");

  for (size_t i = 0; i < red.Arcos.size(); ++i) {
    SCOPED_TRACE("arc " + std::to_string(i));
    const ArcoRed& a = red.Arcos[i];
    const GeometriaArco& ga = g.arcos[i];
    const GeometriaNodo &o = g.nodos[a.origen], &d = g.nodos[a.destino];
    // From the origin's outline, rightwards, to the destination's.
    EXPECT_TRUE(EnElBorde(ga.desde, o.centro, o.ancho));
    EXPECT_TRUE(EnElBorde(ga.hasta, d.centro, d.ancho));
    EXPECT_LT(ga.desde.x, ga.hasta.x);
    // The label is its contribution's size, centred on the arc ...
    const TamanoTexto texto = medida(TextoRed::kEtiqueta, std::to_string(a.contribucion));
    EXPECT_DOUBLE_EQ(ga.etiqueta.ancho, texto.ancho + 2 * kRellenoEtiquetaRed);
    EXPECT_DOUBLE_EQ(ga.etiqueta.alto, texto.alto + 2 * kRellenoEtiquetaRed);
    const PuntoRed m{ga.etiqueta.x + ga.etiqueta.ancho / 2, ga.etiqueta.y + ga.etiqueta.alto / 2};
    const double cruz = (ga.hasta.x - ga.desde.x) * (m.y - ga.desde.y) -
                        (ga.hasta.y - ga.desde.y) * (m.x - ga.desde.x);
    EXPECT_NEAR(cruz, 0, 1e-6);
    EXPECT_GT(m.x, ga.desde.x);
    EXPECT_LT(m.x, ga.hasta.x);
    // ... over no node and no other label.
    for (const GeometriaNodo& n : g.nodos) EXPECT_FALSE(Solapan(ga.etiqueta, Caja(n)));
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Solapan(ga.etiqueta, g.arcos[j].etiqueta)) << j;
    EXPECT_TRUE(Dentro(g.marco, ga.etiqueta));
  }
  for (const GeometriaNodo& n : g.nodos) EXPECT_TRUE(Dentro(g.marco, Caja(n)));
}

TEST_P(Geometria, ColoresDeLaPaleta) {
  const Resuelto r(*GetParam().resolver);
  size_t politicas = 0;
  for (const ArcoRed& a : r.red.Arcos) {
    const TrazoRed trazo = TrazoArcoRed(RolArcoRed(a));
    if (a.enPolitica) {
      ++politicas;
      EXPECT_EQ(trazo.color, kColorRedPolitica);
    } else if (a.sinSalida) {
      EXPECT_EQ(trazo.color, kColorRedSinSalida);
      EXPECT_EQ(trazo.patron, kPatronRedSinSalida);
    } else {
      EXPECT_EQ(trazo.color, a.optimo ? kColorRedOptimo : kColorRedArco);
    }
  }
  EXPECT_GT(politicas, 0u);
  for (const NodoRed& n : r.red.Nodos) {
    EXPECT_EQ(TrazoNodoRed(RolNodoRed(n)).color, n.enPolitica  ? kColorRedPolitica
                                                 : n.sinSalida ? kColorRedSinSalida
                                                               : kColorRedContorno);
    // Before its stage is computed, nothing tells a dead end apart.
    EXPECT_EQ(TrazoNodoRed(RolNodoRed(n, false, false, false)).color, kColorRedContorno);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ejemplos, Geometria,
    ::testing::Values(CasoGeometria{"diligencia", &kDiligencia, MedidaFijaRed()},
                      CasoGeometria{"mochila", &kMochila, MedidaFijaRed()},
                      CasoGeometria{"produccion", &kProduccion, MedidaFijaRed()},
                      CasoGeometria{"valores_anchos", &kValoresAnchos, MedidaFijaRed()},
                      CasoGeometria{"produccion_cuatro", &kProduccionCuatro, MedidaFijaRed()},
                      CasoGeometria{"diligencia_letra_ancha", &kDiligencia, MedidaAncha},
                      CasoGeometria{"mochila_letra_ancha", &kMochila, MedidaAncha}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Pairs of labels of which one has at least half its card under the other.
size_t EtiquetasMuyTapadas(const GeometriaRed& g) {
  size_t pares = 0;
  for (size_t i = 0; i < g.arcos.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      const RectRed &a = g.arcos[i].etiqueta, &b = g.arcos[j].etiqueta;
      const double ancho = std::min(a.Derecha(), b.Derecha()) - std::max(a.x, b.x);
      const double alto = std::min(a.Abajo(), b.Abajo()) - std::max(a.y, b.y);
      const double menor = std::min(a.ancho * a.alto, b.ancho * b.alto);
      if (ancho > 0 && alto > 0 && ancho * alto >= menor / 2) ++pares;
    }
  }
  return pares;
}

TEST(GeometriaRed, LasEtiquetasDeUnAbanicoNoSeTapan) {
  const Resuelto r(kProduccionCuatro);
  size_t maximoSalientes = 0;
  std::vector<size_t> salientes(r.red.Nodos.size(), 0);
  for (const ArcoRed& a : r.red.Arcos) {
    maximoSalientes = std::max(maximoSalientes, ++salientes[a.origen]);
  }
  ASSERT_GE(maximoSalientes, 6u) << "the fixture fans out";
  // With the SVG's measure no two labels meet at all (Geometria above); a
  // wider font leaves a few corners touching, never half a label hidden.
  for (const MedidaTextoRed& medida : {MedidaFijaRed(), MedidaTextoRed(MedidaAncha)}) {
    EXPECT_EQ(EtiquetasMuyTapadas(CalcularGeometriaRed(r.red, medida)), 0u);
  }
}

TEST(GeometriaRed, LosValoresAnchosEnsanchanSusNodosYSeparanLasColumnas) {
  const Resuelto estrecho(kMochila), ancho(kValoresAnchos);
  const GeometriaRed a = CalcularGeometriaRed(estrecho.red, MedidaFijaRed());
  const GeometriaRed b = CalcularGeometriaRed(ancho.red, MedidaFijaRed());
  EXPECT_EQ(a.anchoMaximo, kAltoNodoRed);
  EXPECT_GT(b.anchoMaximo, kAltoNodoRed);
  EXPECT_GT(b.columnas[1], a.columnas[1]);
}

TEST(GeometriaRed, LaPaletaPintaLasPoliticasDeAzul) {
  EXPECT_EQ(kColorRedPolitica, (ColorRed{0x00, 0x72, 0xB2}));
  EXPECT_EQ(TrazoArcoRed(RolRed::kPolitica).color, kColorRedPolitica);
  EXPECT_EQ(TrazoNodoRed(RolRed::kPolitica).color, kColorRedPolitica);
  EXPECT_EQ(TrazoArcoRed(RolRed::kElegida).color, kColorRedElegida);
  // The layers: plain under optimal under the policies under the chosen one.
  EXPECT_LT(TrazoArcoRed(RolRed::kOrdinario).capa, TrazoArcoRed(RolRed::kOptimo).capa);
  EXPECT_LT(TrazoArcoRed(RolRed::kOptimo).capa, TrazoArcoRed(RolRed::kPolitica).capa);
  EXPECT_LT(TrazoArcoRed(RolRed::kPolitica).capa, TrazoArcoRed(RolRed::kElegida).capa);
  EXPECT_TRUE(TrazoArcoRed(RolRed::kPendiente).patron.Discontinuo());
  // Without colour, a policy's arc is told from another optimal one by its
  // dashes, the chosen policy's as well; nothing else is dashed but what is
  // not computed yet.
  EXPECT_EQ(TrazoArcoRed(RolRed::kPolitica).patron, kPatronRedPolitica);
  EXPECT_EQ(TrazoArcoRed(RolRed::kElegida).patron, kPatronRedPolitica);
  EXPECT_TRUE(kPatronRedPolitica.Discontinuo());
  EXPECT_NE(kPatronRedPolitica, kPatronRedPendiente);
  for (RolRed rol : {RolRed::kOrdinario, RolRed::kOptimo}) {
    EXPECT_FALSE(TrazoArcoRed(rol).patron.Discontinuo());
  }
  for (RolRed rol : {RolRed::kOrdinario, RolRed::kPolitica, RolRed::kElegida}) {
    EXPECT_FALSE(TrazoNodoRed(rol).patron.Discontinuo());
  }
}

TEST(GeometriaRed, ElRolDeUnArco) {
  ArcoRed a;
  a.optimo = a.enPolitica = true;
  EXPECT_EQ(RolArcoRed(a), RolRed::kPolitica);
  EXPECT_EQ(RolArcoRed(a, false), RolRed::kPendiente);
  EXPECT_EQ(RolArcoRed(a, true, false), RolRed::kOptimo);  // policies not yet traced
  EXPECT_EQ(RolArcoRed(a, true, true, true), RolRed::kElegida);
  a.optimo = a.enPolitica = false;
  EXPECT_EQ(RolArcoRed(a), RolRed::kOrdinario);
}

TEST(GeometriaRed, ElOptimoQueMuestraUnNodo) {
  const Resuelto r(kDiligencia);
  for (const NodoRed& n : r.red.Nodos) {
    EXPECT_EQ(TextoOptimoRed(r.red, n), std::to_string(n.optimo));
  }
  NodoRed sinDecision;
  sinDecision.columna = 1;
  EXPECT_EQ(TextoOptimoRed(r.red, sinDecision), "\u2014");
}

TEST(GeometriaRed, LaMedidaFijaCuentaCaracteres) {
  const MedidaTextoRed medida = MedidaFijaRed(0.5, 0.75, 1.25);
  const TamanoTexto t = medida(TextoRed::kEtiqueta, "-12");
  EXPECT_DOUBLE_EQ(t.ancho, 3 * 0.5 * 15);
  EXPECT_DOUBLE_EQ(t.alto, 1.25 * 15);
  EXPECT_DOUBLE_EQ(medida(TextoRed::kEstado, "12").ancho, 2 * 0.75 * 18);
  EXPECT_DOUBLE_EQ(medida(TextoRed::kOptimo, "\u2014").ancho, 0.5 * 15);  // one character
}

TEST(GeometriaRed, UnaRedVaciaNoTieneGeometria) {
  const GeometriaRed g = CalcularGeometriaRed(Red{}, MedidaFijaRed());
  EXPECT_TRUE(g.nodos.empty());
  EXPECT_TRUE(g.columnas.empty());
}

}  // namespace
}  // namespace kavro
