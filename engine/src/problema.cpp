#include "engine/problema.h"

namespace kavro {

bool Problema::Resoluble(const Rejilla&, std::string_view, const Diagnostico& diagnostico) const {
  return diagnostico.Vacio();
}

Mensaje Problema::ExplicarPorDatos(const Tablero&) const { return {}; }

Mensaje Problema::TotalesEnElLimite() const {
  return mensajes::PlanesEnElLimite(Objetivo() == Sentido::Maximizar ? -kCentinela : kCentinela);
}

}  // namespace kavro
