/*
 * Holds the dialog answers and the drawing calls of the test view. A dialog first appends what it
 * was asked to a public record, then takes the front of its answer queue; with the queue empty it
 * answers cancel or No. A test therefore fills the queues before running the workspace and reads
 * the records afterwards. The printer handed out is a thin wrapper over a page the test shares, so
 * the strokes outlive the wrapper.
 */
#include "vista_falsa.h"

#include <stdexcept>

namespace kavro::prueba {

void PaginaImpresoraFalsa::Dibujar(double x, int y, std::string_view texto) {
  // Compares with the strokes already kept: at 2, the first two are recorded and the third call
  // throws before being recorded. The count then stays at 2, so a further call throws too. The
  // default of -1 lets every stroke through.
  if (fallarEnTrazo >= 0 && static_cast<int>(trazos.size()) == fallarEnTrazo) {
    throw std::runtime_error("fallo de impresora");
  }
  trazos.push_back({paginaActual, x, y, std::string(texto)});
}

namespace {

// Forwards to a page the test keeps, so that the test can look at it after
// the workspace released its handle.
class PaginaCompartida : public PaginaImpresora {
 public:
  // Shares ownership, so destroying the wrapper drops one reference and leaves the test's page
  // alive.
  explicit PaginaCompartida(std::shared_ptr<PaginaImpresoraFalsa> p) : p_(std::move(p)) {}
  double AnchoTexto(std::string_view t) override { return p_->AnchoTexto(t); }
  double AnchoMedioCaracter() override { return p_->AnchoMedioCaracter(); }
  int AltoLinea() override { return p_->AltoLinea(); }
  int Ancho() override { return p_->Ancho(); }
  int Alto() override { return p_->Alto(); }
  std::vector<RangoPaginas> Paginas() override { return p_->Paginas(); }
  void Dibujar(double x, int y, std::string_view t) override { p_->Dibujar(x, y, t); }
  void NuevaPagina() override { p_->NuevaPagina(); }
  void Cerrar() override { p_->Cerrar(); }

 private:
  std::shared_ptr<PaginaImpresoraFalsa> p_;
};

}  // namespace

std::optional<std::string> VistaFalsa::PedirTexto(std::string_view titulo,
                                                  std::string_view pregunta,
                                                  std::string_view defecto) {
  preguntas.push_back(std::string(titulo) + "|" + std::string(pregunta) + "|" +
                      std::string(defecto));
  // The question is recorded before this check, so a test sees it even when the answer is a
  // cancel.
  if (respuestasTexto.empty()) return std::nullopt;
  std::string r = respuestasTexto.front();
  respuestasTexto.pop_front();
  return r;
}

Respuesta VistaFalsa::PreguntarGuardarCambios(const Mensaje& pregunta) {
  preguntasGuardar.push_back(pregunta.Texto());
  if (respuestasGuardarCambios.empty()) return Respuesta::Cancelar;
  const Respuesta r = respuestasGuardarCambios.front();
  respuestasGuardarCambios.pop_front();
  return r;
}

bool VistaFalsa::Confirmar(const Mensaje& pregunta) {
  confirmaciones.push_back(pregunta.Texto());
  if (respuestasConfirmar.empty()) return false;
  const bool r = respuestasConfirmar.front();
  respuestasConfirmar.pop_front();
  return r;
}

std::optional<RespuestaAleatorio> VistaFalsa::DialogoAleatorio(const PeticionAleatorio& peticion) {
  peticionesAleatorio.push_back(peticion);
  if (respuestasAleatorio.empty()) return std::nullopt;
  auto r = respuestasAleatorio.front();
  respuestasAleatorio.pop_front();
  // A queued nullopt cancels here, before practicarAleatorio is read and cleared, so the flag
  // waits for the next accepted dialog.
  if (!r) return std::nullopt;
  const bool practicar = practicarAleatorio;
  practicarAleatorio = false;
  return RespuestaAleatorio{*r, practicar};
}

std::optional<std::string> VistaFalsa::DialogoAbrir(const std::vector<std::string>& filtros) {
  filtrosAbrir.push_back(filtros);
  if (respuestasAbrir.empty()) return std::nullopt;
  // An entry can itself be nullopt, which lets a test cancel one dialog and still answer a later
  // one.
  auto r = respuestasAbrir.front();
  respuestasAbrir.pop_front();
  return r;
}

std::optional<std::string> VistaFalsa::DialogoGuardarProblema(std::string_view filtro,
                                                              std::string_view sufijo) {
  filtrosGuardar.emplace_back(filtro);
  sufijosGuardar.emplace_back(sufijo);
  if (respuestasGuardar.empty()) return std::nullopt;
  auto r = respuestasGuardar.front();
  respuestasGuardar.pop_front();
  return r;
}

std::optional<std::string> VistaFalsa::DialogoGuardarSolucion(std::string_view nombre) {
  nombresSolucion.emplace_back(nombre);
  if (respuestasSolucion.empty()) return std::nullopt;
  auto r = respuestasSolucion.front();
  respuestasSolucion.pop_front();
  return r;
}

std::optional<DestinoExportacion> VistaFalsa::DialogoExportar(std::string_view nombre,
                                                              Formato formato) {
  propuestasExportar.push_back({std::string(nombre), formato});
  if (respuestasExportar.empty()) return std::nullopt;
  auto r = respuestasExportar.front();
  respuestasExportar.pop_front();
  return r;
}

std::unique_ptr<PaginaImpresora> VistaFalsa::AbrirImpresora(TipoProblema) {
  // Wraps the same page each time: unless the test replaces impresora, strokes, page number and
  // the closed mark carry over from one job to the next.
  return std::make_unique<PaginaCompartida>(impresora);
}

}  // namespace kavro::prueba
