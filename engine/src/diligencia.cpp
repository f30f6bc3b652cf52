#include "engine/diligencia.h"

#include <vector>

#include "engine/celdas.h"
#include "engine/errores.h"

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
  tablero.FijarModelo(Modelo::Diligencia);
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

}  // namespace kavro
