#include "engine/carga.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/celdas.h"
#include "engine/derivacion.h"
#include "engine/errores.h"
#include "engine/problema.h"
#include "lectura.h"

namespace kavro {
namespace {

enum Columna { kPeso = 1, kValor, kMaxN };

int32_t Peso(const Tablero& t, int n) { return t.DatosProblema(n, kPeso); }
int32_t Valor(const Tablero& t, int n) { return t.DatosProblema(n, kValor); }
int32_t MaxN(const Tablero& t, int n) { return t.DatosProblema(n, kMaxN); }

// K for item n: the copies that fit the maximum load, at most MaxN.
int64_t Decisiones(const Tablero& t, int n) {
  return std::min<int64_t>(t.CargaMaxima / Peso(t, n), MaxN(t, n));
}

// A refusal about the cell of item n in column j.
ErrorKavro ErrorEnCelda(Mensaje mensaje, int n, Columna j) {
  return ErrorKavro(std::move(mensaje), mensajes::LugarCelda(n, mensajes::ColumnaCarga(j)),
                    Lugar::Celda(j, n));
}

void Validar(const Tablero& t) {
  const int items = t.DatosProblema.Filas();
  if (items == 0) throw ErrorKavro(mensajes::NoHayDatos());
  if (t.CargaMaxima < 0) {
    throw ErrorKavro(mensajes::CargaMaximaNegativa(), mensajes::LugarCargaMaxima(),
                     Lugar::CargaMaxima());
  }
  for (int n = 1; n <= items; ++n) {
    if (Peso(t, n) < 0) throw ErrorEnCelda(mensajes::PesoNegativo(n), n, kPeso);
    if (MaxN(t, n) < 0) throw ErrorEnCelda(mensajes::MaxNNegativo(n), n, kMaxN);
  }
  // The backward solve meets the last item first.
  for (int n = items; n >= 1; --n) {
    if (Peso(t, n) == 0) {
      throw ErrorKavro(
          t.CargaMaxima == 0 ? mensajes::OperacionInvalida() : mensajes::DivisionPorCero(),
          mensajes::PesaCero(n), Lugar::Celda(kPeso, n));
    }
  }
  ContadorCeldas celdas;
  for (int n = 1; n <= items; ++n) {
    celdas.Sumar(static_cast<uint64_t>(t.CargaMaxima) + 1,
                 static_cast<uint64_t>(Decisiones(t, n)) + 1);
  }
  ComprobarCeldas(celdas);
}

}  // namespace

void LeerDatosCarga(Tablero& tablero, const Rejilla& rejilla, std::string_view cargaMaxima) {
  const int items = std::max(rejilla.NumFilas() - 1, 0);
  tablero.DatosProblema.Dimensionar(items, 3);
  for (int i = 1; i <= items; ++i) {
    for (int j = kPeso; j <= kMaxN; ++j) {
      tablero.DatosProblema(i, j) = lectura::Celda(rejilla, j, i, mensajes::ColumnaCarga(j));
    }
  }
  tablero.CargaMaxima = lectura::CargaMaxima(cargaMaxima);
}

void ResolverCarga(Tablero& tablero) {
  Validar(tablero);
  const int items = tablero.DatosProblema.Filas();
  std::vector<TamanoEtapa> tamanos(static_cast<size_t>(items));
  for (int n = 1; n <= items; ++n) {
    tamanos[static_cast<size_t>(n - 1)] = {tablero.CargaMaxima + 1,
                                           static_cast<int>(Decisiones(tablero, n)) + 1};
  }
  tablero.DimensionarEtapas(tamanos);
  tablero.FijarModelo(&ProblemaCarga());
  for (int n = items; n >= 1; --n) EtapaCarga(tablero, n);
}

void EtapaCarga(Tablero& t, int n) {
  const int64_t peso = Peso(t, n);
  const int64_t valor = Valor(t, n);
  const TamanoEtapa tamano = t.Tamano(n);
  const int decisiones = tamano.NumDecisiones;

  t.EstadosConsecutivos(n);
  t.DecisionesConsecutivas(n);
  for (int r = 1; r <= tamano.NumEstados; ++r) {
    const int64_t s = r - 1;
    const Tablero::FilaCeldas fila = t.Fila(n, r);
    // x copies fit while Peso * x <= s.
    const int caben = static_cast<int>(std::min<int64_t>(decisiones, s / peso + 1));
    for (int x = 0; x < caben; ++x) {
      fila.estado[x] = static_cast<int32_t>(s - peso * x);
      fila.contribucion[x] = valor * x;
    }
    for (int x = caben; x < decisiones; ++x) {
      fila.estado[x] = Tablero::kInfactible;
      fila.contribucion[x] = 0;
    }
  }
  t.SeleccionarOptimos(n, Sentido::Maximizar);
}

namespace {

using formula::Igual;
using formula::Producto;
using formula::Resta;

// Loading, item n: state s (free capacity), x copies; c = Valor·x, e' = s −
// Peso·x. A decision never exceeds MaxN: the columns stop at min(W / Peso,
// MaxN).
Derivacion DerivarCarga(const EntradaDerivada& en) {
  const MatrizDatos& datos = en.t.DatosProblema;
  if (en.n > datos.Filas()) return {};
  const int64_t peso = datos(en.n, kPeso);
  const int64_t valor = datos(en.n, kValor);
  const int64_t maxN = datos(en.n, kMaxN);
  const std::string pesoX = Producto(peso, en.x);
  Derivacion d;
  switch (en.celda.tipo) {
    case CeldaTabla::Tipo::Infactible:
      d.Texto = mensajes::CargaNoCabe(en.n, en.e, en.xs, Igual(pesoX, peso * en.x));
      d.Celdas = {Lugar::Celda(kPeso, en.n)};
      return d;
    case CeldaTabla::Tipo::SinPlan:
      d.Texto = en.SinPlan();
      break;
    case CeldaTabla::Tipo::Completa:
      d.Texto = mensajes::DerivacionCarga(en.n, en.e, en.xs, en.Contribucion(), en.Siguiente(),
                                          en.Total(), Igual(Producto(valor, en.x), valor * en.x),
                                          Igual(Resta(en.e, pesoX), en.celda.estado));
      break;
  }
  d.FilaSiguiente = en.FilaSiguiente();
  d.Celdas = {Lugar::Celda(kValor, en.n), Lugar::Celda(kPeso, en.n)};
  const int64_t caben = peso > 0 ? en.t.CargaMaxima / peso : maxN;
  if (maxN <= caben) d.Celdas.push_back(Lugar::Celda(kMaxN, en.n));
  return d;
}

class TipoCarga final : public Problema {
 public:
  std::string_view Nombre() const override { return "Carga"; }
  Sentido Objetivo() const override { return Sentido::Maximizar; }
  bool ConCargaMaxima() const override { return true; }
  int ColumnasDatos(int) const override { return 3; }
  std::string Cabecera(int columna) const override {
    if (columna == 0) return QT_TRANSLATE_NOOP("kavro::textos", "Item");
    return std::string(mensajes::ColumnaCarga(columna));
  }
  Diagnostico Diagnosticar(const Rejilla& rejilla, std::string_view cargaMaxima,
                           BorradorDiagnostico&) const override {
    return DiagnosticarCarga(rejilla, cargaMaxima);
  }
  // Judged only by its empty cells: a word passes, and the solve then names
  // it and its place.
  bool Resoluble(const Rejilla& rejilla, std::string_view cargaMaxima,
                 const Diagnostico&) const override {
    return !cargaMaxima.empty() && CeldasLlenas(rejilla, 3);
  }
  void LeerDatos(Tablero& tablero, const Rejilla& rejilla,
                 std::string_view cargaMaxima) const override {
    LeerDatosCarga(tablero, rejilla, cargaMaxima);
  }
  Rechazo Resolver(Tablero& tablero) const override {
    ResolverCarga(tablero);
    return {};
  }
  Derivacion DerivarCelda(const EntradaDerivada& entrada) const override {
    return DerivarCarga(entrada);
  }
  Mensaje PreguntaGuardar() const override { return mensajes::GuardarCambiosCarga(); }
};

}  // namespace

const Problema& ProblemaCarga() {
  static const TipoCarga tipo;
  return tipo;
}

}  // namespace kavro
