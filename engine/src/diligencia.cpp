#include "engine/diligencia.h"

#include <vector>

#include "engine/celdas.h"
#include "engine/derivacion.h"
#include "engine/errores.h"
#include "engine/problema.h"

namespace kavro {

void LeerDatosDiligencia(Tablero& tablero, const Rejilla& rejilla) {
  LeerDatosDiligencia(tablero.DatosProblema, rejilla);
}

ResultadoDiligencia ResolverDiligencia(Tablero& tablero) {
  if (tablero.DatosProblema.Filas() == 0) throw ErrorKavro(mensajes::NoHayDatos());
  const RutaEtapas ruta = CalcularEtapas(tablero.DatosProblema);
  ResultadoDiligencia resultado{ruta.NumEtapas(), ruta.Valido, {}, {}};
  if (!ruta.Valido) {
    resultado.Detalle = ExplicarRuta(ruta, tablero.DatosProblema, &resultado.Lugares);
    return resultado;
  }

  const int s = ruta.NumEtapas();
  std::vector<TamanoEtapa> tamanos(static_cast<size_t>(s));
  ContadorCeldas celdas;
  for (int n = 1; n <= s; ++n) {
    const int estados =
        n == 1 ? 1 : static_cast<int>(ruta.etapas[static_cast<size_t>(n - 2)].size());
    const int decisiones = static_cast<int>(ruta.etapas[static_cast<size_t>(n - 1)].size());
    tamanos[static_cast<size_t>(n - 1)] = {estados, decisiones};
    celdas.Sumar(static_cast<uint64_t>(estados), static_cast<uint64_t>(decisiones));
  }
  ComprobarCeldas(celdas);
  tablero.DimensionarEtapas(tamanos);
  tablero.FijarModelo(&ProblemaDiligencia());
  for (int n = s; n >= 1; --n) EtapaDiligencia(tablero, n, ruta);
  return resultado;
}

void EtapaDiligencia(Tablero& t, int n, const RutaEtapas& ruta) {
  const MatrizDatos& datos = t.DatosProblema;
  const TamanoEtapa tamano = t.Tamano(n);
  const std::vector<int32_t>& destinos = ruta.etapas[static_cast<size_t>(n - 1)];

  if (n == 1) {
    t.FijarEstadoFila(n, 1, 1);
  } else {
    const std::vector<int32_t>& origenes = ruta.etapas[static_cast<size_t>(n - 2)];
    for (int r = 1; r <= tamano.NumEstados; ++r)
      t.FijarEstadoFila(n, r, origenes[static_cast<size_t>(r - 1)]);
  }

  for (int c = 1; c <= tamano.NumDecisiones; ++c) {
    const int32_t d = destinos[static_cast<size_t>(c - 1)];
    t.FijarDecisionColumna(n, c, d);
    for (int r = 1; r <= tamano.NumEstados; ++r) {
      const int32_t e = t.EstadoFila(n, r);
      const int32_t distancia = d <= datos.Columnas() ? datos(e, d) : -1;
      if (distancia == -1) {
        t.FijarCelda(n, r, c, Tablero::kInfactible, 0);
      } else {
        t.FijarCelda(n, r, c, d, distancia);
      }
    }
  }
  t.SeleccionarOptimos(n, Sentido::Minimizar);
}

namespace {

// Stagecoach: from city i to city j, d(i, j) in the grid's row i, column j.
Derivacion DerivarDiligencia(const EntradaDerivada& en) {
  const MatrizDatos& datos = en.t.DatosProblema;
  if (en.estado < 1 || en.estado > datos.Filas() || en.x < 1 || en.x > datos.Columnas()) return {};
  const int i = static_cast<int>(en.estado), j = static_cast<int>(en.x);
  Derivacion d;
  switch (en.celda.tipo) {
    case CeldaTabla::Tipo::Infactible:
      d.Texto = mensajes::SinArco(en.n, en.e, en.xs);
      break;
    case CeldaTabla::Tipo::SinPlan:
      d.Texto = en.SinPlan();
      break;
    case CeldaTabla::Tipo::Completa:
      d.Texto = mensajes::DerivacionDiligencia(en.n, en.e, en.xs, en.Contribucion(), en.Siguiente(),
                                               en.Total());
      break;
  }
  d.FilaSiguiente = en.FilaSiguiente();
  d.Celdas = {Lugar::Celda(j, i)};
  return d;
}

class TipoDiligencia final : public Problema {
 public:
  std::string_view Nombre() const override { return "Diligencia"; }
  Sentido Objetivo() const override { return Sentido::Minimizar; }
  // A square matrix: column j is city j.
  int ColumnasDatos(int filas) const override { return filas; }
  std::string Cabecera(int columna) const override {
    return columna == 0 ? std::string() : std::to_string(columna);
  }
  std::string TextoDato(int32_t valor) const override {
    return valor == -1 ? std::string() : std::to_string(valor);
  }
  Diagnostico Diagnosticar(const Rejilla& rejilla, std::string_view,
                           BorradorDiagnostico& borrador) const override {
    return DiagnosticarDiligencia(rejilla, borrador.datos, borrador.ruta);
  }
  void LeerDatos(Tablero& tablero, const Rejilla& rejilla, std::string_view) const override {
    LeerDatosDiligencia(tablero, rejilla);
  }
  Rechazo Resolver(Tablero& tablero) const override {
    ResultadoDiligencia resultado = ResolverDiligencia(tablero);
    if (resultado.Valido) return {};
    return {mensajes::AvisoGrafo(tablero.DatosProblema.Filas()), std::move(resultado.Detalle),
            std::move(resultado.Lugares)};
  }
  Derivacion DerivarCelda(const EntradaDerivada& entrada) const override {
    return DerivarDiligencia(entrada);
  }
  // Every city of a route stage was reached by an arc, so a route always
  // exists: only its length can stop it.
  Mensaje TotalesEnElLimite() const override { return mensajes::RutasEnElLimite(kCentinela); }
  bool ReordenarRed() const override { return true; }
  Mensaje PreguntaGuardar() const override { return mensajes::GuardarCambiosDiligencia(); }
};

}  // namespace

const Problema& ProblemaDiligencia() {
  static const TipoDiligencia tipo;
  return tipo;
}

}  // namespace kavro
