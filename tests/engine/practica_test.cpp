// A student's stage tables checked entry by entry against the worked
// examples: the verdicts, follow-through, the hint ladder, the score and the
// answers' CSV.
#include "engine/practica.h"

#include <gtest/gtest.h>

#include <optional>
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
// (columns 1..3), totals 4, 7, 6 (x = 1: e2 = 3, f*2 = 4, c1 = 3); stage 2
// states 0..5 (f*2 0, 0, 0, 4, 4, 4), decisions 0 and 1.
// Stagecoach: stage 2, city 2 (row 0) ties on x = 4 and 5. Production:
// stage 1, inventory 0, x = 2 (column 3) leads to f*2(1) = 0.
const Casilla kF1x1{1, 0, 2, TipoColumna::Total};
const Casilla kC1x1{1, 0, 2, TipoColumna::Contribucion};
const Casilla kE1x1{1, 0, 2, TipoColumna::Siguiente};
const Casilla kFSig1x1{1, 0, 2, TipoColumna::FSiguiente};
const Casilla kF1Optimo{1, 0, 0, TipoColumna::Optimo};
const Casilla kX1{1, 0, 0, TipoColumna::Decisiones};
const Casilla kF2De3{2, 3, 0, TipoColumna::Optimo};
const Casilla kF2De5{2, 5, 0, TipoColumna::Optimo};
const Casilla kX2Empate{2, 0, 0, TipoColumna::Decisiones};
const Casilla kProdF1x2{1, 0, 3, TipoColumna::Total};
const Casilla kProdFSig1x2{1, 0, 3, TipoColumna::FSiguiente};
const Casilla kProdF2De1{2, 1, 0, TipoColumna::Optimo};
// The dead end 4 → 8: stage 3, city 4 (row 0), x = 8 (column 2).
const Casilla kCallejonC{3, 0, 2, TipoColumna::Contribucion};
const Casilla kCallejonF{3, 0, 2, TipoColumna::Total};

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
                      {{{1, 0, 1, TipoColumna::Total}, "9"}},
                      {kF1Optimo, "9"},
                      false,
                      V::Arrastre},
        CasoVeredicto{"x* de los totales propios",
                      &prueba::kMochila,
                      {{{1, 0, 1, TipoColumna::Total}, "9"}},
                      {kX1, "0"},
                      false,
                      V::Arrastre},
        CasoVeredicto{"guion bien puesto",
                      &prueba::kMochila,
                      {},
                      {{2, 0, 2, TipoColumna::Total}, "-"},
                      false,
                      V::Correcto},
        CasoVeredicto{"numero donde va guion",
                      &prueba::kMochila,
                      {},
                      {{2, 0, 2, TipoColumna::Siguiente}, "0"},
                      false,
                      V::Guion},
        CasoVeredicto{
            "guion donde va numero", &prueba::kMochila, {}, {kF2De5, "-"}, false, V::Guion},
        CasoVeredicto{"un c propio equivocado y f = c + f* con el",
                      &prueba::kMochila,
                      {{kC1x1, "5"}},
                      {kF1x1, "9"},
                      false,
                      V::Arrastre},
        CasoVeredicto{"f*2 leido en el e propio equivocado",
                      &prueba::kMochila,
                      {{kE1x1, "1"}},
                      {kFSig1x1, "0"},
                      false,
                      V::Arrastre},
        CasoVeredicto{"f = c + el f*2 del e propio",
                      &prueba::kMochila,
                      {{kE1x1, "1"}},
                      {kF1x1, "3"},
                      false,
                      V::Arrastre},
        CasoVeredicto{"f* de una fila con un total propio en guion",
                      &prueba::kMochila,
                      {{kF1x1, "-"}},
                      {kF1Optimo, "6"},
                      false,
                      V::Arrastre},
        CasoVeredicto{"x* de una fila con un total propio en guion",
                      &prueba::kMochila,
                      {{kF1x1, "-"}},
                      {kX1, "2"},
                      false,
                      V::Arrastre},
        CasoVeredicto{"f* de un total propio donde va guion",
                      &prueba::kMochila,
                      {{{2, 0, 2, TipoColumna::Total}, "5"}},
                      {{2, 0, 0, TipoColumna::Optimo}, "5"},
                      false,
                      V::Arrastre},
        CasoVeredicto{"una suma que desborda no se acredita",
                      &prueba::kMochila,
                      {{kF2De3, "9223372036854775807"}},
                      {kF1x1, "-9223372036854775806"},
                      false,
                      V::Incorrecto},
        CasoVeredicto{"un numero fuera de 64 bits",
                      &prueba::kMochila,
                      {},
                      {kF1x1, "9223372036854775808"},
                      false,
                      V::Incorrecto},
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
                      {{2, 1, 2, TipoColumna::Contribucion}, "-"},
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
  EXPECT_EQ(k.Esperado({1, 0, 2, TipoColumna::Total}), "8");
  EXPECT_EQ(k.FilaDeEstado(2, 3), 1);
  EXPECT_EQ(k.FilaDeEstado(1, 2), -1);  // stage 1 shows only city 1
  EXPECT_EQ(k.ColumnaDeDecision(2, 5), 2);
  EXPECT_FALSE(k.Existe({1, 0, 3, TipoColumna::Total}));
  const Tablero m = Resuelto(prueba::kMochila);
  EXPECT_EQ(Correccion(m).Esperado({2, 1, 2, TipoColumna::Total}), "-");
  // A dead end's key: its state and real c, "-" for f*4 and f3.
  const Tablero c = Resuelto(prueba::kDiligenciaCallejon);
  const Correccion callejon(c);
  EXPECT_EQ(callejon.Esperado({3, 0, 2, TipoColumna::Siguiente}), "8");
  EXPECT_EQ(callejon.Esperado({3, 0, 2, TipoColumna::FSiguiente}), "-");
  EXPECT_EQ(callejon.Esperado(kCallejonC), "9");
  EXPECT_EQ(callejon.Esperado(kCallejonF), "-");
}

OpcionesPractica Completa() {
  OpcionesPractica o;
  o.pedido = Pedido(Disposicion::Completa);
  return o;
}

// The ladder: marked wrong, the derivation with the student's operands and
// blanks, the value revealed; and what each rung leaves of the score.
TEST(Practica, LaEscaleraDePistasYLaPuntuacion) {
  const Tablero t = Resuelto(prueba::kMochila);
  Practica p(t, Completa());
  EXPECT_EQ(p.Etapas(), (std::vector<int>{2, 1}));
  const Casilla f1{1, 0, 2, TipoColumna::Total};
  const Casilla c1{1, 0, 2, TipoColumna::Contribucion};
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
  const Casilla f2{2, 3, 2, TipoColumna::Total};
  p.Confirmar({2, 3, 2, TipoColumna::Contribucion}, "5");
  EXPECT_EQ(p.Pista(f2), 1);
  EXPECT_EQ(p.Pista(f2), 2);
  EXPECT_EQ(p.LineaPista(f2).Texto(), "f₂(3, x₂ = 1) = c₂ + f*₃(e₃) = 5 + 0 = ?");
  EXPECT_EQ(p.Pista(f2), 3);
  EXPECT_TRUE(p.Revelada(f2));
  EXPECT_EQ(*p.Respuesta(f2), "4");
  EXPECT_EQ(p.MediosDe(f2), 0);
  EXPECT_EQ(p.Confirmar(f2, "9"), V::Correcto);  // a revealed value stays

  // The other rungs' lines: the row's optimum, x*, c(n) and e(n+1).
  p.Confirmar({1, 0, 1, TipoColumna::Total}, "4");
  EXPECT_EQ(p.LineaPista(kF1Optimo).Texto(), "f*₁(5) = max(4, 7, ?) = ?");
  EXPECT_EQ(p.LineaPista(kX1).Texto(), "f*₁(5) = max(4, 7, ?) = ?, x*₁ = ?");
  EXPECT_EQ(p.LineaPista({1, 0, 3, TipoColumna::Contribucion}).Texto(), "c₁ = 3·2 = ?");
  EXPECT_EQ(p.LineaPista({1, 0, 3, TipoColumna::Siguiente}).Texto(), "e₂ = 5 − 2·2 = ?");
  EXPECT_EQ(p.LineaPista({1, 0, 3, TipoColumna::FSiguiente}).Texto(), "f*₂(1) = ?");
  // A "-" of the key: the derivation's reason.
  EXPECT_NE(p.LineaPista({2, 0, 2, TipoColumna::Total}).Texto().find("f₂(0, x₂ = 1)"),
            std::string::npos);

  // Score: stage 1 has 3 decisions × 4 fields (e2, f*2, c1, f1) + f* + x*.
  const Practica::Puntos uno = p.Puntuacion(1);
  EXPECT_EQ(uno.entradas, 3 * 4 + 2);
  EXPECT_EQ(uno.medios, 2 + 1 + 2);  // c1 right, f1 after a hint, the x = 0 total
  EXPECT_EQ(p.Total().entradas, uno.entradas + p.Puntuacion(2).entradas);
  EXPECT_EQ(p.Puntuacion(2).medios, 0);  // c2 is 4, and f2 was revealed
}

// Whatever the student's own c(n), e(n+1) and f*(n+1), the value the rung-2
// hint of a total leads to ("… = a + b = ?") is right by follow-through:
// the hint and the checker take the same operands.
TEST(Practica, ElValorAlQueLlevaLaPistaNoEsIncorrecto) {
  const auto operando = [](std::string t) -> std::optional<int64_t> {
    if (t.find('?') != std::string::npos) return std::nullopt;
    for (const std::string quita : {"(", ")"}) {
      for (size_t i; (i = t.find(quita)) != std::string::npos;) t.erase(i, 1);
    }
    if (t.rfind("\u2212", 0) == 0) t = "-" + t.substr(3);
    return std::stoll(t);
  };
  int seguidas = 0;
  for (const Resolver* ejemplo : {&prueba::kMochila, &prueba::kDiligencia, &prueba::kProduccion}) {
    const Tablero t = Resuelto(*ejemplo);
    for (int n = 1; n <= t.NumEtapas(); ++n) {
      for (const Casilla& total : Practica(t, Completa()).Casillas(n)) {
        if (total.campo != TipoColumna::Total) continue;
        Practica p(t, Completa());
        const Correccion& k = p.Clave();
        if (k.Esperado(total) == "-") continue;
        // The student's own operands, all wrong: c one more, e the first
        // other state of stage n + 1, every optimum there two more.
        const Casilla c{n, total.fila, total.decision, TipoColumna::Contribucion};
        const Casilla e{n, total.fila, total.decision, TipoColumna::Siguiente};
        p.Confirmar(c, std::to_string(std::stoll(k.Esperado(c)) + 1));
        if (n < t.NumEtapas()) {
          const TablaEtapa siguiente(t, n + 1);
          for (int f = 0; f < siguiente.NumFilas(); ++f) {
            const Casilla optimo{n + 1, f, 0, TipoColumna::Optimo};
            const std::string v = k.Esperado(optimo);
            p.Confirmar(optimo, v == "-" ? v : std::to_string(std::stoll(v) + 2));
            if (std::to_string(siguiente.Estado(f)) != k.Esperado(e) && !p.Respuesta(e)) {
              p.Confirmar(e, std::to_string(siguiente.Estado(f)));
            }
          }
        }
        const std::string linea = p.LineaPista(total).Texto();
        ASSERT_TRUE(linea.ends_with(" = ?")) << linea;
        const std::string suma = linea.substr(0, linea.size() - 4);
        const std::string operandos = suma.substr(suma.rfind(" = ") + 3);
        const size_t mas = operandos.find(" + ");
        ASSERT_NE(mas, std::string::npos) << linea;
        const std::optional<int64_t> a = operando(operandos.substr(0, mas));
        const std::optional<int64_t> b = operando(operandos.substr(mas + 3));
        if (!a || !b) continue;
        EXPECT_TRUE(Acierto(p.Confirmar(total, std::to_string(*a + *b))))
            << linea << " at stage " << n << ", row " << total.fila;
        ++seguidas;
      }
    }
  }
  EXPECT_GT(seguidas, 10);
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
  EXPECT_EQ(p.Confirmar({1, 0, 2, TipoColumna::Contribucion}, "3"), V::Falta);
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
  p.Confirmar({2, 0, 1, TipoColumna::Total}, "8");
  p.Confirmar({2, 0, 2, TipoColumna::Total}, "9");
  p.Confirmar(kX2Empate, "5,4");
  p.Confirmar({2, 1, 0, TipoColumna::Optimo}, "-");
  const std::string csv = p.Csv();
  EXPECT_EQ(csv,
            "etapa,estado,decision,f,optima\r\n"
            "2,2,4,8,\r\n"
            "2,2,5,9,\r\n"
            "2,2,*,,4 5\r\n"
            "2,3,4,,\r\n"
            "2,3,5,,\r\n"
            "2,3,*,-,\r\n");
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
      {"ninguna columna de respuestas", "etapa,estado,decision,g\n",
       "Línea 1: la cabecera no nombra ninguna columna de respuestas"},
      {"columna repetida", "etapa,estado,decision,f,F\n", "Línea 1, columna 5: la columna 'f'"},
      {"estado fuera de la clave", "etapa,estado,decision,f\n1,4,1,7\n",
       "Línea 2, columna 2: la etapa 1, estado 4, decisión 1 no está"},
      {"decision fuera de la clave", "etapa,estado,decision,f\n2,0,7,7\n", "Línea 2, columna 3:"},
      {"registro repetido", "etapa,estado,decision,f\n1,5,*,7\n1,5,*,7\n",
       "Línea 3: repite la entrada de la línea 2"},
      {"campos de mas con algo", "etapa,estado,decision,f\n1,5,1,7,8\n", "Línea 2: tiene 5 campos"},
      {"comilla sin cerrar", "etapa,estado,decision,f\n1,5,\"1,7\n",
       "Línea 2: una comilla sin cerrar"},
      {"ayuda que no se entiende", "etapa,estado,decision,f,ayuda\n1,5,1,7,f=9\n",
       "Línea 2, columna 5: la ayuda 'f=9'"},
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
}

// What a spreadsheet saves is read as a teacher expects: any order and case
// of the columns, unknown columns ignored, ";" as the separator, a BOM, CR
// LF, a record short of its trailing fields, and a cell that is no number
// only wrong itself.
TEST(RespuestasCsv, SeLeeComoLoGuardaUnaHojaDeCalculo) {
  const Tablero t = Resuelto(prueba::kMochila);
  const std::vector<std::pair<const char*, std::string>> casos = {
      {"comas",
       "optima,decision,Estado,etapa,f,comentario\r\n\"2, 1\",*,5,1,,x\r\n,1,5,1,7,\r\n"
       ",2,5,1,1o,\r\n"},
      {"punto y coma con BOM",
       "\xEF\xBB\xBF"
       "optima;decision;estado;etapa;f\r\n2 1;*;5;1;\r\n;1;5;1;7\r\n"
       ";2;5;1;1o\r\n"},
      {"registros cortos", "etapa,estado,decision,f,optima\n1,5,1,7\n1,5,2,1o\n1,5,*,,\"1,2\"\n"},
  };
  for (const auto& [nombre, texto] : casos) {
    Correccion k(t);
    const RespuestasLeidas r = LeerRespuestasCsv(texto, k);
    EXPECT_EQ(r.etapas, std::vector<int>{1}) << nombre;
    EXPECT_EQ(k.Corregir(kF1x1), V::Correcto) << nombre;
    EXPECT_EQ(k.Corregir(kX1), V::Incorrecto) << nombre;  // {1, 2} is not {1}
    const Casilla f1x2{1, 0, 3, TipoColumna::Total};
    EXPECT_EQ(k.Corregir(f1x2), V::Incorrecto) << nombre;
    EXPECT_EQ(k.MotivoDe(f1x2), Motivo::NoEsNumero) << nombre;
  }
}

// Whatever the answers' writer writes, the reader reads back with the same
// verdicts and rungs: the window's practice saved and the grade of that
// file agree entry by entry.
TEST(RespuestasCsv, LoEscritoSeLeeIgual) {
  const Tablero t = Resuelto(prueba::kProduccion);
  Practica p(t, Completa());
  const std::vector<Casilla> casillas = p.Casillas(1);
  ASSERT_GE(casillas.size(), 4u);
  p.Confirmar(casillas[0], "1o");
  p.Confirmar(casillas[1], "-");
  p.Pista(casillas[2]);
  p.Pista(casillas[2]);
  p.Confirmar(casillas[2], p.Clave().Esperado(casillas[2]));
  p.Pista(casillas[3]);
  p.Pista(casillas[3]);
  p.Pista(casillas[3]);
  Practica q(t, Completa());
  q.LeerCsv(p.Csv());
  for (int n : p.Etapas()) {
    for (const Casilla& c : p.Casillas(n)) {
      EXPECT_EQ(q.VeredictoDe(c), p.VeredictoDe(c)) << n << ' ' << c.fila << ' ' << c.decision;
      EXPECT_EQ(q.MediosDe(c), p.MediosDe(c)) << n << ' ' << c.fila << ' ' << c.decision;
    }
  }
  EXPECT_EQ(q.Total().medios, p.Total().medios);
  EXPECT_TRUE(q.Revelada(casillas[3]));
}

}  // namespace
}  // namespace kavro
