// The commands of a practice on a page (Espacio's, declared in espacio.h).
#include <algorithm>
#include <memory>

#include "engine/errores.h"
#include "workspace/espacio.h"

namespace kavro {

// Null means that no practice is going on for that page; the other commands use this as their
// test.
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

bool Espacio::PuedePracticar() {
  const PaginaProblema& pagina = Activa();
  // A solve already on the page counts only while it matches the data and has stages; otherwise
  // the data themselves must be solvable. SolucionParaPracticar makes the same choice.
  if (pagina.Resuelto && !pagina.InformeDesfasado && pagina.tablero.NumEtapas() > 0) return true;
  return pagina.problema().Resoluble(pagina.rejilla, pagina.cargaMaxima, DiagnosticoActivo());
}

// Returns the answer key without a practice yet, or null when the data are rejected or give no
// stages. EmpezarPractica completes it.
std::unique_ptr<Espacio::PracticaPagina> Espacio::SolucionParaPracticar() {
  const PaginaProblema& pagina = Activa();
  auto nueva = std::make_unique<PracticaPagina>();
  // The page's own solve when it is of the data on screen; else the data
  // are solved out of sight, so that no table, optimum or policy shows
  // before the student starts.
  if (pagina.Resuelto && !pagina.InformeDesfasado && pagina.tablero.NumEtapas() > 0) {
    // The key is a copy, so solving or editing the page later does not alter what the answers are
    // checked against.
    nueva->clave.Copiar(pagina.tablero);
    return nueva;
  }
  // Only the grid and the maximum load are copied, being the inputs ResolverPagina reads; the
  // visible page keeps its own state.
  PaginaProblema aparte(activa_);
  aparte.rejilla = pagina.rejilla;
  aparte.cargaMaxima = pagina.cargaMaxima;
  if (!ResolverPagina(aparte)) {
    vista_.Aviso(aparte.Rechazado.Aviso, aparte.Rechazado.Detalle);
    return nullptr;
  }
  if (aparte.tablero.NumEtapas() == 0) return nullptr;
  nueva->clave.Copiar(aparte.tablero);
  return nueva;
}

void Espacio::Practicar() {
  if (PracticaDe(activa_) || !PuedePracticar()) return;
  std::unique_ptr<PracticaPagina> nueva = SolucionParaPracticar();
  if (!nueva) return;
  const std::optional<OpcionesPractica> opciones =
      vista_.DialogoPractica(activa_, std::nullopt, nueva->clave.NumEtapas());
  // Nothing is stored until the options are accepted, so cancelling simply discards the key.
  if (opciones) EmpezarPractica(std::move(nueva), *opciones);
}

void Espacio::EmpezarPractica(std::unique_ptr<PracticaPagina> nueva,
                              const OpcionesPractica& opciones) {
  // The practice is built from the key inside the same PracticaPagina. Moving the unique_ptr
  // afterwards transfers ownership but leaves both objects at their addresses.
  nueva->practica = std::make_unique<Practica>(nueva->clave, opciones);
  practicas_.at(Indice(activa_)) = std::move(nueva);
  vista_.PracticaCambiada(activa_);
  ActualizarComandos();
}

bool Espacio::PuedeDejarRespuestas(TipoProblema tipo) {
  const std::unique_ptr<PracticaPagina>& p = practicas_.at(Indice(tipo));
  if (!p || !p->cambiada) return true;
  // GuardarRespuestas works on the active page, so the page asked about has to be brought to the
  // front before the question.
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

// False means the practice is still there because the user cancelled, or that there was none;
// callers that need to tell these apart check PracticaDe first.
bool Espacio::TerminarPractica() {
  if (!PracticaDe(activa_) || !PuedeDejarRespuestas(activa_)) return false;
  practicas_.at(Indice(activa_)).reset();
  vista_.PracticaCambiada(activa_);
  ActualizarComandos();
  return true;
}

std::string NombreRespuestasPropuesto(const std::string& problema) {
  if (problema.empty()) return "respuestas.csv";
  const size_t barra = problema.rfind('/');
  const size_t inicio = barra == std::string::npos ? 0 : barra + 1;
  // Cuts at the first dot of the name, not the last: "datos/caso.v2.kvc" proposes
  // "datos/caso-respuestas.csv".
  const size_t punto = problema.find('.', inicio);
  return problema.substr(0, punto == std::string::npos ? problema.size() : punto) +
         "-respuestas.csv";
}

void Espacio::GuardarRespuestas() {
  PracticaPagina* p = practicas_.at(Indice(activa_)).get();
  if (!p) return;
  const std::optional<std::string> nombre = vista_.DialogoRespuestas(
      true, p->fichero.empty() ? NombreRespuestasPropuesto(Activa().NombreFichero) : p->fichero);
  if (!nombre) return;
  // The name and the saved state change only after the write returns, so an exception leaves the
  // answers marked as unsaved.
  ficheros_.EscribirRespuestas(*nombre, p->practica->Csv());
  p->fichero = *nombre;
  p->cambiada = false;
}

void Espacio::AbrirRespuestas() {
  PracticaPagina* p = practicas_.at(Indice(activa_)).get();
  if (!p && !PuedePracticar()) return;
  // Loading replaces the answers of the practice going on, so unsaved ones are asked about first.
  if (p && !PuedeDejarRespuestas(activa_)) return;
  const std::optional<std::string> nombre =
      vista_.DialogoRespuestas(false, p ? p->fichero : std::string());
  if (!nombre) return;
  const std::string texto = ficheros_.LeerRespuestas(*nombre);
  if (p) {
    p->practica->LeerCsv(texto);  // throws before changing anything
  } else {
    // Checked against the page's solve, made out of sight when the page
    // shows none.
    std::unique_ptr<PracticaPagina> nueva = SolucionParaPracticar();
    if (!nueva) return;
    // What the file holds proposes what to practise: its stages (one, or
    // every one), the layout and the fields it answers.
    Correccion prueba(nueva->clave);
    // This trial correction only finds out what the file contains; the answers are read again into
    // the real practice once the options are accepted.
    const RespuestasLeidas leidas = LeerRespuestasCsv(texto, prueba);
    OpcionesPractica propuesta;
    // With several stages, or none, the proposal keeps its default stage.
    if (leidas.etapas.size() == 1) propuesta.etapa = leidas.etapas.front();
    const auto tiene = [&](TipoColumna c) {
      return std::find(leidas.rellenados.begin(), leidas.rellenados.end(), c) !=
             leidas.rellenados.end();
    };
    if (!leidas.rellenados.empty()) {
      // One of these three columns in the file is enough to propose the full layout; a file
      // without them gets the compact one. Each field of that layout is then set by whether the
      // file fills it.
      const bool completa = tiene(TipoColumna::Siguiente) || tiene(TipoColumna::FSiguiente) ||
                            tiene(TipoColumna::Contribucion);
      propuesta.pedido = Pedido(completa ? Disposicion::Completa : Disposicion::Compacta);
      for (TipoColumna c : propuesta.pedido.Campos()) propuesta.pedido.Fijar(c, tiene(c));
    }
    const std::optional<OpcionesPractica> opciones =
        vista_.DialogoPractica(activa_, propuesta, nueva->clave.NumEtapas());
    if (!opciones) return;
    EmpezarPractica(std::move(nueva), *opciones);
    // The practice now belongs to the page's slot and nueva is empty, so the pointer is fetched
    // again.
    p = practicas_.at(Indice(activa_)).get();
    p->practica->LeerCsv(texto);
  }
  p->fichero = *nombre;
  p->cambiada = false;
  // EmpezarPractica told the view before the answers were loaded, so it has to be told again now
  // that they are in.
  vista_.PracticaCambiada(activa_);
}

}  // namespace kavro
