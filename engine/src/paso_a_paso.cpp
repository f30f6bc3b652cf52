#include "engine/paso_a_paso.h"

#include "engine/derivacion.h"
#include "engine/errores.h"
#include "engine/modelo.h"
#include "engine/problema.h"
#include "engine/tabla_etapa.h"

namespace kavro {
namespace {

// Stage n: its recurrence, one total of its first row with a feasible
// decision, and the optimum that row keeps. A stage without any shows a
// decision into a dead end, when it has one, and says so.
std::vector<std::string> FrasesEtapa(const Tablero& t, int n, Idioma idioma) {
  std::vector<std::string> frases = {mensajes::PasoEtapa(n, n == t.NumEtapas()).Texto(idioma)};
  const TamanoEtapa tamano = t.Tamano(n);
  const int primera = TablaEtapa::PrimeraFila(t, n);
  const auto ejemplo = [&](int fila, int c) {
    return mensajes::PasoEjemplo(n, fila == primera, formula::Num(t.EstadoFila(n, fila)),
                                 Derivar(t, n, fila, c).Texto.Texto(idioma))
        .Texto(idioma);
  };
  std::string callejon;  // the first decision into a dead end
  for (int fila = primera; fila <= tamano.NumEstados; ++fila) {
    const Tablero::LectorFila lector = t.LeerFila(n, fila);
    for (int c = 1; c <= tamano.NumDecisiones; ++c) {
      if (callejon.empty() && lector[c].tipo == CeldaTabla::Tipo::SinPlan) {
        callejon = ejemplo(fila, c);
      }
      if (!lector[c].Factible()) continue;
      frases.push_back(ejemplo(fila, c));
      frases.push_back(mensajes::PasoOptimo(n, t.ModeloResuelto()->Objetivo() == Sentido::Maximizar,
                                            Derivar(t, n, fila, 0).Texto.Texto(idioma))
                           .Texto(idioma));
      return frases;
    }
  }
  if (!callejon.empty()) frases.push_back(callejon);
  frases.push_back(mensajes::PasoSinFactibles(n).Texto(idioma));
  return frases;
}

// The optimum from the initial state and the first policy, in its decisions
// and in the problem's terms.
std::vector<std::string> FrasesPoliticas(const Tablero& t, const Politicas& politicas,
                                         Idioma idioma) {
  const int inicial = t.Tamano(1).NumEstados;
  const std::string estado = formula::Num(t.EstadoFila(1, inicial));
  if (t.NumOptimas(1, inicial) < 1 || politicas.Num() == 0) {
    return {mensajes::PasoSinPolitica(estado).Texto(idioma)};
  }
  std::vector<std::string> frases = {
      mensajes::PasoOptimoProblema(estado, formula::Num(t.FOptima(1, inicial))).Texto(idioma)};
  std::string decisiones;
  const auto columnas = politicas.Columnas(0);
  for (size_t k = 0; k < columnas.size(); ++k) {
    const int etapa = static_cast<int>(k) + 1;
    if (k > 0) decisiones += ", ";
    decisiones += "x" + Subindice(etapa) + " = " +
                  formula::Num(t.DecisionColumna(etapa, static_cast<int>(columnas[k])));
  }
  const std::string respuesta = RespuestaPolitica(t, politicas, 0, idioma).Resumen;
  frases.push_back(
      (politicas.Num() == 1 && !politicas.Truncado()
           ? mensajes::PasoPolitica(decisiones, respuesta)
           : mensajes::PasoPoliticas(
                 politicas.Truncado() ? politicas.Total() : std::to_string(politicas.Num()),
                 decisiones, respuesta))
          .Texto(idioma));
  return frases;
}

}  // namespace

std::vector<std::string> FrasesPaso(const Tablero& t, const Politicas& politicas, int paso,
                                    Idioma idioma) {
  const int etapas = t.NumEtapas();
  if (t.ModeloResuelto() == nullptr || paso < 1 || paso > etapas + 1) return {};
  if (paso <= etapas) return FrasesEtapa(t, etapas - paso + 1, idioma);
  if (!politicas.Corresponde(t)) return {};
  return FrasesPoliticas(t, politicas, idioma);
}

}  // namespace kavro
