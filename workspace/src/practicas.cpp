// The commands of a practice on a page (Espacio's, declared in espacio.h).
#include <algorithm>
#include <memory>

#include "engine/errores.h"
#include "workspace/espacio.h"

namespace kavro {

Practica* Espacio::PracticaDe(TipoProblema tipo) {
  const std::unique_ptr<PracticaPagina>& p = practicas_.at(Indice(tipo));
  return p ? p->practica.get() : nullptr;
}

const Practica* Espacio::PracticaDe(TipoProblema tipo) const {
  const std::unique_ptr<PracticaPagina>& p = practicas_.at(Indice(tipo));
  return p ? p->practica.get() : nullptr;
}

void Espacio::RespuestasCambiadas(TipoProblema tipo) {
  if (const std::unique_ptr<PracticaPagina>& p = practicas_.at(Indice(tipo))) p->cambiada = true;
}

void Espacio::Practicar() {
  const PaginaProblema& pagina = Activa();
  if (!pagina.Resuelto || pagina.tablero.NumEtapas() == 0 || PracticaDe(activa_)) return;
  const std::optional<OpcionesPractica> opciones =
      vista_.DialogoPractica(activa_, OpcionesPractica{}, pagina.tablero.NumEtapas());
  if (opciones) EmpezarPractica(*opciones);
}

void Espacio::EmpezarPractica(const OpcionesPractica& opciones) {
  auto nueva = std::make_unique<PracticaPagina>();
  nueva->clave.Copiar(Activa().tablero);
  nueva->practica = std::make_unique<Practica>(nueva->clave, opciones);
  practicas_.at(Indice(activa_)) = std::move(nueva);
  vista_.PracticaCambiada(activa_);
  ActualizarComandos();
}

bool Espacio::PuedeDejarRespuestas(TipoProblema tipo) {
  const std::unique_ptr<PracticaPagina>& p = practicas_.at(Indice(tipo));
  if (!p || !p->cambiada) return true;
  if (tipo != activa_) {
    MostrarPagina(tipo);
    vista_.TraerPagina(tipo);
  }
  switch (vista_.PreguntarGuardarCambios(mensajes::GuardarRespuestas())) {
    case Respuesta::Si:
      GuardarRespuestas();
      return !p->cambiada;  // saved, unless the dialog was cancelled
    case Respuesta::No:
      return true;
    case Respuesta::Cancelar:
      return false;
  }
  return false;
}

bool Espacio::TerminarPractica() {
  if (!PracticaDe(activa_) || !PuedeDejarRespuestas(activa_)) return false;
  practicas_.at(Indice(activa_)).reset();
  vista_.PracticaCambiada(activa_);
  ActualizarComandos();
  return true;
}

void Espacio::GuardarRespuestas() {
  PracticaPagina* p = practicas_.at(Indice(activa_)).get();
  if (!p) return;
  const std::optional<std::string> nombre = vista_.DialogoRespuestas(true, p->fichero);
  if (!nombre) return;
  ficheros_.EscribirRespuestas(*nombre, p->practica->Csv());
  p->fichero = *nombre;
  p->cambiada = false;
}

void Espacio::AbrirRespuestas() {
  const PaginaProblema& pagina = Activa();
  if (!pagina.Resuelto || pagina.tablero.NumEtapas() == 0) return;
  PracticaPagina* p = practicas_.at(Indice(activa_)).get();
  if (p && !PuedeDejarRespuestas(activa_)) return;
  const std::optional<std::string> nombre =
      vista_.DialogoRespuestas(false, p ? p->fichero : std::string());
  if (!nombre) return;
  const std::string texto = ficheros_.LeerRespuestas(*nombre);
  if (p) {
    p->practica->LeerCsv(texto);  // throws before changing anything
  } else {
    // What the file holds proposes what to practise: its stages (one, or
    // every one) and the fields it answers.
    Correccion prueba(pagina.tablero);
    const RespuestasLeidas leidas = LeerRespuestasCsv(texto, prueba);
    OpcionesPractica propuesta;
    if (leidas.etapas.size() == 1) propuesta.etapa = leidas.etapas.front();
    const auto tiene = [&](Campo c) {
      return std::find(leidas.camposRellenados.begin(), leidas.camposRellenados.end(), c) !=
             leidas.camposRellenados.end();
    };
    if (!leidas.camposRellenados.empty()) {
      propuesta.siguiente = tiene(Campo::Siguiente);
      propuesta.contribucion = tiene(Campo::Contribucion);
      propuesta.total = tiene(Campo::Total);
      propuesta.optimo = tiene(Campo::Optimo) || tiene(Campo::FSiguiente);
      propuesta.decisiones = tiene(Campo::Decisiones);
      if (propuesta.siguiente || propuesta.contribucion || tiene(Campo::FSiguiente)) {
        propuesta.disposicion = Disposicion::Completa;
      }
    }
    const std::optional<OpcionesPractica> opciones =
        vista_.DialogoPractica(activa_, propuesta, pagina.tablero.NumEtapas());
    if (!opciones) return;
    EmpezarPractica(*opciones);
    p = practicas_.at(Indice(activa_)).get();
    p->practica->LeerCsv(texto);
  }
  p->fichero = *nombre;
  p->cambiada = false;
  vista_.PracticaCambiada(activa_);
}

}  // namespace kavro
