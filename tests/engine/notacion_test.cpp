// One notation for every kind, in every text a student reads: the model,
// the legend, the derivation of every entry, the hints of a practice and the
// sentences of each step. The state of stage n is eₙ (never s, I or a bare
// e), a decision's total fₙ(eₙ, xₙ) takes two arguments (a state's optimum
// is f*ₙ(eₙ), never fₙ of one), and every index is a subscript: a symbol
// e, x, c, f, f* or x* standing alone is followed by its subscript.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ejemplos.h"
#include "engine/derivacion.h"
#include "engine/modelo.h"
#include "engine/paso_a_paso.h"
#include "engine/practica.h"
#include "engine/problema.h"

namespace kavro {
namespace {

using prueba::Resolver;

// A letter of a word (ASCII or an accented Latin one), not a sign.
bool Letra(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}
bool Subindice(char32_t c) { return (c >= 0x2080 && c <= 0x208B) || c == 0x2099; }

std::u32string Ancho(std::string_view utf8) {
  std::u32string s;
  for (size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const int largo = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = largo == 1 ? b : b & (0x3F >> (largo - 1));
    for (int k = 1; k < largo && i + k < utf8.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    s.push_back(c);
    i += static_cast<size_t>(largo);
  }
  return s;
}

// What breaks the notation in a text; empty when nothing does.
std::string Falta(std::string_view texto) {
  const std::u32string s = Ancho(texto);
  for (size_t i = 0; i < s.size(); ++i) {
    const char32_t c = s[i];
    // Only a symbol standing alone, never a letter of a word.
    if ((i > 0 && Letra(s[i - 1])) || (i + 1 < s.size() && Letra(s[i + 1]))) continue;
    // A state letter of another notation (not an English possessive's s).
    const bool posesivo = c == U's' && i > 0 && s[i - 1] == U'\'';
    if ((c == U's' && !posesivo) || c == U'I')
      return "la letra de estado " + std::string(1, char(c));
    if (c != U'e' && c != U'x' && c != U'c' && c != U'f') continue;
    size_t j = i + 1;
    if (j < s.size() && s[j] == U'*') ++j;
    if (j >= s.size() || !Subindice(s[j])) {
      return "un símbolo sin subíndice en la posición " + std::to_string(i);
    }
    // fₙ(…) of a decision takes the state and the decision.
    if (c == U'f' && j == i + 1) {
      while (j < s.size() && Subindice(s[j])) ++j;
      if (j < s.size() && s[j] == U'(') {
        const size_t cierre = s.find(U')', j);
        if (s.substr(j, cierre - j).find(U',') == std::u32string::npos) {
          return "fₙ de un solo argumento en la posición " + std::to_string(i);
        }
      }
    }
  }
  return {};
}

struct Caso {
  const char* nombre;
  const Resolver* ejemplo;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class Notacion : public testing::TestWithParam<Caso> {};

TEST_P(Notacion, UnaSolaEnCadaTexto) {
  Tablero t;
  (*GetParam().ejemplo)(t);
  Politicas politicas;
  politicas.Trazar(t);
  OpcionesPractica opciones;
  opciones.pedido = Pedido(Disposicion::Completa);
  const Practica practica(t, opciones);

  for (const Idioma idioma : {Idioma::Es, Idioma::En}) {
    std::vector<std::string> textos;
    const TextoModelo m = t.ModeloResuelto()->Modelo(idioma, &t);
    for (const std::string* texto :
         {&m.Estados, &m.Decisiones, &m.Contribucion.texto, &m.Transicion.texto,
          &m.Recurrencia.texto, &m.Frontera.texto}) {
      textos.push_back(*texto);
    }
    textos.insert(textos.end(), m.PorEtapa.begin(), m.PorEtapa.end());
    for (const EntradaLeyenda& e : Leyenda(idioma))
      textos.push_back(e.simbolo + ": " + e.significado);
    for (int n = 1; n <= t.NumEtapas(); ++n) {
      for (int fila = 1; fila <= t.Tamano(n).NumEstados; ++fila) {
        for (int c = 0; c <= t.Tamano(n).NumDecisiones; ++c) {
          textos.push_back(Derivar(t, n, fila, c).Texto.Texto(idioma));
        }
      }
      for (const Casilla& c : practica.Casillas(n)) {
        textos.push_back(practica.LineaPista(c).Texto(idioma));
      }
    }
    for (int paso = 1; paso <= t.NumEtapas() + 1; ++paso) {
      for (const std::string& frase : FrasesPaso(t, politicas, paso, idioma)) {
        textos.push_back(frase);
      }
    }
    ASSERT_GT(textos.size(), 20u);
    for (const std::string& texto : textos) EXPECT_EQ(Falta(texto), "") << texto;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ejemplos, Notacion,
    testing::Values(Caso{"carga", &prueba::kMochila}, Caso{"diligencia", &prueba::kDiligencia},
                    Caso{"diligencia_con_callejon", &prueba::kDiligenciaCallejon},
                    Caso{"produccion", &prueba::kProduccion}),
    [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// The checker itself: each notation this program wrote before is caught.
TEST(Notacion, ReconoceLasNotacionesAntiguas) {
  for (const char* antigua :
       {"fₙ(s) = máx sobre xₙ de { … }", "fₙ(e) = min over xₙ of { … }", "fₙ(I) = mín",
        "I' = I + xₙ − Dₙ", "f1(5, x1 = 1) = c1 + f*2(e2)", "c1 = M + V·x + A·I'",
        "Stage 2: f*₂(e) for every state e", "State s over its optimum f*", "x2 = 4"}) {
    EXPECT_NE(Falta(antigua), "") << antigua;
  }
  EXPECT_EQ(Falta("f₂(3, x₂ = 1) = c₂ + f*₃(e₃) = 4 + 7 = 11,  c₂ = d(3, 6) = 4"), "");
  EXPECT_EQ(Falta("f*₂(e₂) = max sobre x₂ de f₂(e₂, x₂); el estado de la etapa"), "");
}

}  // namespace
}  // namespace kavro
