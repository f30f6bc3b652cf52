// A student's stage tables checked entry by entry against the worked
// examples: the verdicts, follow-through, the hint ladder, the score and the
// answers' CSV.
#include "engine/practica.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ejemplos.h"

namespace kavro {
namespace {

using prueba::Resolver;
using V = Veredicto;

Tablero Resuelto(const Resolver& resolver) {
  Tablero t;
  resolver(t);
  return t;
}

// Casillas of the examples, as (stage, table row, tableau column, field);
// the tables of examples/*.kv? as the CSV export writes them.
struct Respuesta {
  Casilla casilla;
  std::string texto;
};
struct CasoVeredicto {
  const char* nombre;
  const Resolver* ejemplo;
  std::vector<Respuesta> antes;  // the student's other entries
  Respuesta respuesta;
  bool unaOptima;
  Veredicto esperado;
};

std::ostream& operator<<(std::ostream& os, const CasoVeredicto& c) { return os << c.nombre; }

class Veredictos : public testing::TestWithParam<CasoVeredicto> {};

TEST_P(Veredictos, CadaEntradaRecibeSuVeredicto) {
  const CasoVeredicto& caso = GetParam();
  const Tablero t = Resuelto(*caso.ejemplo);
  Correccion k(t, caso.unaOptima);
  for (const Respuesta& r : caso.antes) k.Responder(r.casilla, r.texto);
  k.Responder(caso.respuesta.casilla, caso.respuesta.texto);
  EXPECT_EQ(k.Corregir(caso.respuesta.casilla), caso.esperado);
}

// Loading: stage 1 has the initial state 5 alone, decisions 0, 1, 2
// (columns 1..3), totals 4, 7, 6; stage 2 states 0..5, decisions 0 and 1.
// Stagecoach: stage 2, city 2 (row 0) ties on x = 4 and 5. Production:
// stage 1, inventory 0, x = 2 (column 3) leads to f*2(1) = 0.
const Casilla kF1x1{1, 0, 2, Campo::Total};
const Casilla kF1Optimo{1, 0, 0, Campo::Optimo};
const Casilla kX1{1, 0, 0, Campo::Decisiones};
const Casilla kF2De3{2, 3, 0, Campo::Optimo};
const Casilla kF2De5{2, 5, 0, Campo::Optimo};
const Casilla kX2Empate{2, 0, 0, Campo::Decisiones};
const Casilla kProdF1x2{1, 0, 3, Campo::Total};
const Casilla kProdFSig1x2{1, 0, 3, Campo::FSiguiente};
const Casilla kProdF2De1{2, 1, 0, Campo::Optimo};
// The dead end 4 → 8: stage 3, city 4 (row 0), x = 8 (column 2).
const Casilla kCallejonC{3, 0, 2, Campo::Contribucion};
const Casilla kCallejonF{3, 0, 2, Campo::Total};

INSTANTIATE_TEST_SUITE_P(
    EjemplosResueltos, Veredictos,
    testing::Values(
        CasoVeredicto{"total correcto", &prueba::kMochila, {}, {kF1x1, "7"}, false, V::Correcto},
        CasoVeredicto{"total con signo y blancos",
                      &prueba::kMochila,
                      {},
                      {kF1x1, " +7 "},
                      false,
                      V::Correcto},
        CasoVeredicto{"total mal", &prueba::kMochila, {}, {kF1x1, "8"}, false, V::Incorrecto},
        CasoVeredicto{
            "texto que no es numero", &prueba::kMochila, {}, {kF1x1, "7a"}, false, V::Incorrecto},
        CasoVeredicto{"sin respuesta", &prueba::kMochila, {}, {kF1x1, ""}, false, V::Falta},
        CasoVeredicto{"arrastre tras un f*2 mal",
                      &prueba::kMochila,
                      {{kF2De3, "5"}},
                      {kF1x1, "8"},
                      false,
                      V::Arrastre},
        CasoVeredicto{"sin arrastre si el f*2 propio es otro",
                      &prueba::kMochila,
                      {{kF2De3, "5"}},
                      {kF1x1, "9"},
                      false,
                      V::Incorrecto},
        CasoVeredicto{"el optimo de los totales propios",
                      &prueba::kMochila,
                      {{kF2De3, "5"}},
                      {kF1Optimo, "8"},
                      false,
                      V::Arrastre},
        CasoVeredicto{"el optimo de los totales escritos",
                      &prueba::kMochila,
                      {{{1, 0, 1, Campo::Total}, "9"}},
                      {kF1Optimo, "9"},
                      false,
                      V::Arrastre},
        CasoVeredicto{"x* de los totales propios",
                      &prueba::kMochila,
                      {{{1, 0, 1, Campo::Total}, "9"}},
                      {kX1, "0"},
                      false,
                      V::Arrastre},
        CasoVeredicto{"guion bien puesto",
                      &prueba::kMochila,
                      {},
                      {{2, 0, 2, Campo::Total}, "-"},
                      false,
                      V::Correcto},
        CasoVeredicto{"numero donde va guion",
                      &prueba::kMochila,
                      {},
                      {{2, 0, 2, Campo::Siguiente}, "0"},
                      false,
                      V::Guion},
        CasoVeredicto{
            "guion donde va numero", &prueba::kMochila, {}, {kF2De5, "-"}, false, V::Guion},
        CasoVeredicto{"marca de decision optima",
                      &prueba::kMochila,
                      {},
                      {{1, 0, 2, Campo::MarcaOptima}, "1"},
                      false,
                      V::Correcto},
        CasoVeredicto{"x* empatado como conjunto",
                      &prueba::kDiligencia,
                      {},
                      {kX2Empate, "5, 4"},
                      false,
                      V::Correcto},
        CasoVeredicto{"x* empatado a medias",
                      &prueba::kDiligencia,
                      {},
                      {kX2Empate, "4"},
                      false,
                      V::Incorrecto},
        CasoVeredicto{"x* empatado, una basta",
                      &prueba::kDiligencia,
                      {},
                      {kX2Empate, "4"},
                      true,
                      V::Correcto},
        CasoVeredicto{"x* empatado, una que no es",
                      &prueba::kDiligencia,
                      {},
                      {kX2Empate, "6"},
                      true,
                      V::Incorrecto},
        CasoVeredicto{"produccion infactible",
                      &prueba::kProduccion,
                      {},
                      {{2, 1, 2, Campo::Contribucion}, "-"},
                      false,
                      V::Correcto},
        CasoVeredicto{"produccion arrastre del total",
                      &prueba::kProduccion,
                      {{kProdF2De1, "1"}},
                      {kProdF1x2, "7"},
                      false,
                      V::Arrastre},
        CasoVeredicto{"produccion arrastre de f*2 copiado",
                      &prueba::kProduccion,
                      {{kProdF2De1, "1"}},
                      {kProdFSig1x2, "1"},
                      false,
                      V::Arrastre},
        CasoVeredicto{"el f*2 del registro manda en el total",
                      &prueba::kProduccion,
                      {{kProdF2De1, "1"}, {kProdFSig1x2, "2"}},
                      {kProdF1x2, "8"},
                      false,
                      V::Arrastre},
        // Into a dead end: c is the real distance, f is "-" as f*4(8) is.
        CasoVeredicto{"callejon: su c es la distancia",
                      &prueba::kDiligenciaCallejon,
                      {},
                      {kCallejonC, "9"},
                      false,
                      V::Correcto},
        CasoVeredicto{"callejon: c como guion",
                      &prueba::kDiligenciaCallejon,
                      {},
                      {kCallejonC, "-"},
                      false,
                      V::Guion},
        CasoVeredicto{"callejon: f es guion",
                      &prueba::kDiligenciaCallejon,
                      {{kCallejonC, "9"}},
                      {kCallejonF, "-"},
                      false,
                      V::Correcto},
        CasoVeredicto{"callejon: f como c",
                      &prueba::kDiligenciaCallejon,
                      {{kCallejonC, "9"}},
                      {kCallejonF, "9"},
                      false,
                      V::Guion}),
    [](const testing::TestParamInfo<CasoVeredicto>& i) {
      std::string nombre = i.param.nombre;
      for (char& c : nombre) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return nombre;
    });

TEST(Correccion, LaClaveSeEscribeComoElCsv) {
  const Tablero t = Resuelto(prueba::kDiligencia);
  const Correccion k(t);
  EXPECT_EQ(k.Esperado(kX2Empate), "4 5");
  EXPECT_EQ(k.Esperado({1, 0, 2, Campo::Total}), "8");
  EXPECT_EQ(k.FilaDeEstado(2, 3), 1);
  EXPECT_EQ(k.FilaDeEstado(1, 2), -1);  // stage 1 shows only city 1
  EXPECT_EQ(k.ColumnaDeDecision(2, 5), 2);
  EXPECT_FALSE(k.Existe({1, 0, 3, Campo::Total}));
  const Tablero m = Resuelto(prueba::kMochila);
  EXPECT_EQ(Correccion(m).Esperado({2, 1, 2, Campo::Total}), "-");
  // A dead end's key: its state and real c, "-" for f*4 and f3.
  const Tablero c = Resuelto(prueba::kDiligenciaCallejon);
  const Correccion callejon(c);
  EXPECT_EQ(callejon.Esperado({3, 0, 2, Campo::Siguiente}), "8");
  EXPECT_EQ(callejon.Esperado({3, 0, 2, Campo::FSiguiente}), "-");
  EXPECT_EQ(callejon.Esperado(kCallejonC), "9");
  EXPECT_EQ(callejon.Esperado(kCallejonF), "-");
}

OpcionesPractica Completa() {
  OpcionesPractica o;
  o.disposicion = Disposicion::Completa;
  o.contribucion = true;
  o.siguiente = true;
  return o;
}

// The ladder: marked wrong, the derivation with the student's operands and
// blanks, the value revealed; and what each rung leaves of the score.
TEST(Practica, LaEscaleraDePistasYLaPuntuacion) {
  const Tablero t = Resuelto(prueba::kMochila);
  Practica p(t, Completa());
  EXPECT_EQ(p.Etapas(), (std::vector<int>{2, 1}));
  const Casilla f1{1, 0, 2, Campo::Total};
  const Casilla c1{1, 0, 2, Campo::Contribucion};
  EXPECT_EQ(p.Confirmar(c1, "3"), V::Correcto);
  EXPECT_EQ(p.MediosDe(c1), 2);
  EXPECT_EQ(p.Confirmar(f1, "6"), V::Incorrecto);
  EXPECT_EQ(p.Peldano(f1), 1);
  EXPECT_EQ(p.Pista(f1), 2);
  EXPECT_EQ(p.LineaPista(f1).Texto(), "f₁(5, x₁ = 1) = c₁ + f*₂(e₂) = 3 + ? = ?");
  EXPECT_EQ(p.Confirmar(f1, "7"), V::Correcto);
  EXPECT_EQ(p.MediosDe(f1), 1);  // right after the hint: half
  EXPECT_EQ(p.Pista(f1), 2);     // a right entry climbs no more

  // The last stage adds the given f*3 = 0; the student's own c2 stands in.
  const Casilla f2{2, 3, 2, Campo::Total};
  p.Confirmar({2, 3, 2, Campo::Contribucion}, "5");
  EXPECT_EQ(p.Pista(f2), 1);
  EXPECT_EQ(p.Pista(f2), 2);
  EXPECT_EQ(p.LineaPista(f2).Texto(), "f₂(3, x₂ = 1) = c₂ + f*₃(e₃) = 5 + 0 = ?");
  EXPECT_EQ(p.Pista(f2), 3);
  EXPECT_TRUE(p.Revelada(f2));
  EXPECT_EQ(*p.Respuesta(f2), "4");
  EXPECT_EQ(p.MediosDe(f2), 0);
  EXPECT_EQ(p.Confirmar(f2, "9"), V::Correcto);  // a revealed value stays

  // The other rungs' lines: the row's optimum, x*, c(n) and e(n+1).
  p.Confirmar({1, 0, 1, Campo::Total}, "4");
  EXPECT_EQ(p.LineaPista(kF1Optimo).Texto(), "f*₁(5) = max(4, 7, ?) = ?");
  EXPECT_EQ(p.LineaPista(kX1).Texto(), "f*₁(5) = max(4, 7, ?) = ?, x*₁ = ?");
  EXPECT_EQ(p.LineaPista({1, 0, 3, Campo::Contribucion}).Texto(), "c₁ = 3·2 = ?");
  EXPECT_EQ(p.LineaPista({1, 0, 3, Campo::Siguiente}).Texto(), "e₂ = 5 − 2·2 = ?");
  EXPECT_EQ(p.LineaPista({1, 0, 3, Campo::FSiguiente}).Texto(), "f*₂(1) = ?");
  // A "-" of the key: the derivation's reason.
  EXPECT_NE(p.LineaPista({2, 0, 2, Campo::Total}).Texto().find("f₂(0, x₂ = 1)"), std::string::npos);

  // Score: stage 1 has 3 decisions × 4 fields (e2, f*2, c1, f1) + f* + x*.
  const Practica::Puntos uno = p.Puntuacion(1);
  EXPECT_EQ(uno.entradas, 3 * 4 + 2);
  EXPECT_EQ(uno.medios, 2 + 1 + 2);  // c1 right, f1 after a hint, the x = 0 total
  EXPECT_EQ(p.Total().entradas, uno.entradas + p.Puntuacion(2).entradas);
  EXPECT_EQ(p.Puntuacion(2).medios, 0);  // c2 is 4, and f2 was revealed
}

// A stage's score follows the student's later entries of the stage after:
// a total right by follow-through stops being so when f*(n+1) is mended.
TEST(Practica, ElArrastreSigueALasEntradasPosteriores) {
  const Tablero t = Resuelto(prueba::kMochila);
  OpcionesPractica o;  // compact: f, f*, x*, every stage
  Practica p(t, o);
  EXPECT_EQ(p.Confirmar(kF2De3, "5"), V::Incorrecto);
  EXPECT_EQ(p.Confirmar(kF1x1, "8"), V::Arrastre);
  EXPECT_EQ(p.Puntuacion(1).medios, 2);
  EXPECT_EQ(p.Confirmar(kF2De3, "4"), V::Correcto);
  EXPECT_EQ(p.VeredictoDe(kF1x1), V::Incorrecto);
  EXPECT_EQ(p.Puntuacion(1).medios, 0);
  // Not asked in the compact layout: never an entry.
  EXPECT_EQ(p.Confirmar({1, 0, 2, Campo::Contribucion}, "3"), V::Falta);
  EXPECT_EQ(p.Puntuacion(1).entradas, 3 + 2);
}

// The answers' CSV holds only the fields asked of the stages practised, and
// reads back to the same verdicts; a practice of one stage shows the stages
// after it and hides those before it.
TEST(Practica, LasRespuestasSeGuardanYSeReanudan) {
  const Tablero t = Resuelto(prueba::kDiligencia);
  OpcionesPractica o;
  o.etapa = 2;
  Practica p(t, o);
  EXPECT_TRUE(p.Dada(3));
  EXPECT_FALSE(p.Practicada(1));
  EXPECT_FALSE(p.Dada(1));
  p.Confirmar({2, 0, 1, Campo::Total}, "8");
  p.Confirmar({2, 0, 2, Campo::Total}, "9");
  p.Confirmar(kX2Empate, "5,4");
  p.Confirmar({2, 1, 0, Campo::Optimo}, "-");
  const std::string csv = p.Csv();
  EXPECT_EQ(csv,
            "etapa,estado,decision,siguiente,f_siguiente,contribucion,f,optima\r\n"
            "2,2,4,,,,8,1\r\n"
            "2,2,5,,,,9,1\r\n"
            "2,2,*,,,,,4 5\r\n"
            "2,3,4,,,,,\r\n"
            "2,3,5,,,,,\r\n"
            "2,3,*,,,,-,\r\n");
  Practica q(t, o);
  q.LeerCsv(csv);
  for (const Casilla& c : p.Casillas(2)) {
    EXPECT_EQ(q.VeredictoDe(c), p.VeredictoDe(c)) << c.fila << ' ' << c.decision;
  }
  EXPECT_EQ(q.Puntuacion(2).medios, p.Puntuacion(2).medios);
  EXPECT_EQ(q.Puntuacion(2).medios, 2 * 2);
}

struct CasoCsv {
  const char* nombre;
  std::string texto;
  std::string error;  // the message's start
};

TEST(RespuestasCsv, LosFicherosMalFormadosDicenLineaYColumna) {
  const Tablero t = Resuelto(prueba::kMochila);
  const std::vector<CasoCsv> casos = {
      {"vacio", "", "Línea 1: falta la cabecera"},
      {"sin las columnas clave", "etapa,estado,f\n1,5,7\n", "Línea 1: la cabecera debe tener"},
      {"columna desconocida", "etapa,estado,decision,g\n",
       "Línea 1, columna 4: columna desconocida 'g'"},
      {"columna repetida", "etapa,estado,decision,f,f\n", "Línea 1, columna 5: la columna 'f'"},
      {"texto donde va un numero", "etapa,estado,decision,f\n1,5,1,7\n1,5,2,siete\n",
       "Línea 3, columna 4: 'siete' no es un número"},
      {"estado fuera de la clave", "etapa,estado,decision,f\n1,4,1,7\n",
       "Línea 2, columna 2: la etapa 1, estado 4, decisión 1 no está"},
      {"decision fuera de la clave", "etapa,estado,decision,f\n2,0,7,7\n", "Línea 2, columna 3:"},
      {"registro repetido", "etapa,estado,decision,f\n1,5,*,7\n1,5,*,7\n",
       "Línea 3: repite la entrada de la línea 2"},
      {"campos de menos", "etapa,estado,decision,f\n1,5,1\n", "Línea 2: tiene 3 campos"},
      {"comilla sin cerrar", "etapa,estado,decision,f\n1,5,\"1,7\n",
       "Línea 2: una comilla sin cerrar"},
  };
  for (const CasoCsv& caso : casos) {
    Correccion k(t);
    k.Responder(kF1x1, "7");
    try {
      LeerRespuestasCsv(caso.texto, k);
      ADD_FAILURE() << caso.nombre << ": read";
    } catch (const ErrorKavro& e) {
      EXPECT_EQ(std::string(e.what()).rfind(caso.error, 0), 0u) << caso.nombre << ": " << e.what();
    }
  }
  // Any order and subset of the columns, quotes, a BOM and CR LF.
  Correccion k(t);
  const RespuestasLeidas r = LeerRespuestasCsv(
      "\xEF\xBB\xBF"
      "optima,decision,estado,etapa,f\r\n\"2, 1\",*,5,1,\r\n,1,5,1,7\r\n",
      k);
  EXPECT_EQ(r.etapas, std::vector<int>{1});
  EXPECT_EQ(r.rellenadas, (std::vector<std::string>{"optima", "f"}));
  EXPECT_EQ(k.Corregir(kF1x1), V::Correcto);
  EXPECT_EQ(k.Corregir(kX1), V::Incorrecto);  // {1, 2} is not {1}
}

}  // namespace
}  // namespace kavro
