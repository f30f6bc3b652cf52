// A view for tests: records what the workspace asked of the window and
// answers from a script.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "workspace/vista.h"

namespace kavro::prueba {

// A printer page of fixed metrics: every character is `anchoCaracter` wide,
// the font's average character `anchoMedio`.
class PaginaImpresoraFalsa : public PaginaImpresora {
 public:
  struct Trazo {
    int pagina;
    double x;
    int y;
    std::string texto;
  };
  double anchoCaracter = 10, anchoMedio = 10;
  int alto = 1000, ancho = 800, altoLinea = 20;
  std::vector<RangoPaginas> paginas;  // empty: every page
  std::vector<Trazo> trazos;
  int paginaActual = 1;
  bool cerrada = false;
  int fallarEnTrazo = -1;  // throws when this many strokes were drawn

  double AnchoTexto(std::string_view texto) override {
    return anchoCaracter * static_cast<double>(texto.size());
  }
  double AnchoMedioCaracter() override { return anchoMedio; }
  int AltoLinea() override { return altoLinea; }
  int Ancho() override { return ancho; }
  int Alto() override { return alto; }
  std::vector<RangoPaginas> Paginas() override { return paginas; }
  void Dibujar(double x, int y, std::string_view texto) override;
  void NuevaPagina() override { ++paginaActual; }
  void Cerrar() override { cerrada = true; }
};

class VistaFalsa : public Vista {
 public:
  // What was asked.
  std::map<Comando, bool> habilitado;
  std::string tituloTamano, pistaAbrir;
  std::vector<std::string> avisos, errores;
  std::vector<Lugar> lugaresError;
  std::vector<std::string> preguntas;  // "title|prompt|default" of each input box
  std::vector<std::vector<std::string>> filtrosAbrir;
  std::vector<std::string> filtrosGuardar, sufijosGuardar, nombresSolucion;
  // The name and format each export dialog proposed.
  std::vector<DestinoExportacion> propuestasExportar;
  std::vector<std::string> preguntasGuardar;  // each question about unsaved changes
  std::map<TipoProblema, bool> desfasado;     // the stale mark as last set
  std::vector<TipoProblema> paginasTraidas;
  std::string titulo;  // the page in front's file name as last shown, "*" when changed
  std::vector<std::string> recientes, recientesOlvidados;
  std::vector<std::string> confirmaciones;  // each Sí/No question
  // The status line as last shown (the message and its detail), the cells it
  // marks, and the explanation above each report.
  std::map<TipoProblema, std::string> diagnostico, explicacion;
  std::map<TipoProblema, std::vector<Lugar>> lugaresMarcados;
  std::vector<TipoProblema> rejillasCambiadas, informesCambiados;
  std::vector<std::pair<TipoProblema, std::string>> copias;
  int configuraciones = 0;
  // Each random-problem dialog as it was offered (its captions are the
  // table of kinds' own texts).
  std::vector<PeticionAleatorio> peticionesAleatorio;

  // Scripted answers; an empty queue answers "cancel".
  std::deque<std::string> respuestasTexto;
  std::deque<Respuesta> respuestasGuardarCambios;
  std::deque<bool> respuestasConfirmar;  // empty: No
  std::deque<std::optional<std::string>> respuestasAbrir, respuestasGuardar, respuestasSolucion;
  std::deque<std::optional<DestinoExportacion>> respuestasExportar;
  std::deque<std::optional<OpcionesGenerador>> respuestasAleatorio;
  // The next accepted random-problem dialog answers "Practicar ahora".
  bool practicarAleatorio = false;
  bool imprimir = true;
  VistaSolucion delante = VistaSolucion::Texto;  // the view "Imprimir" prints
  Disposicion disposicion = Disposicion::Completa;
  std::vector<std::string> impresos;        // documents printed
  std::vector<TipoProblema> redesImpresas;  // pages whose network was printed
  Idioma idioma = Idioma::Es;               // the window's language
  std::shared_ptr<PaginaImpresoraFalsa> impresora = std::make_shared<PaginaImpresoraFalsa>();

  bool Habilitado(Comando c) const {
    auto it = habilitado.find(c);
    return it != habilitado.end() && it->second;
  }

  void Habilitar(Comando comando, bool h) override { habilitado[comando] = h; }
  void FijarTituloTamano(std::string_view t) override { tituloTamano = t; }
  void FijarPistaAbrir(std::string_view p) override { pistaAbrir = p; }
  void RejillaCambiada(TipoProblema tipo) override { rejillasCambiadas.push_back(tipo); }
  void InformeCambiado(TipoProblema tipo) override { informesCambiados.push_back(tipo); }
  void InformeDesfasado(TipoProblema tipo, bool d) override { desfasado[tipo] = d; }
  void TraerPagina(TipoProblema tipo) override { paginasTraidas.push_back(tipo); }
  void MostrarTitulo(std::string_view fichero, bool modificada) override {
    titulo = std::string(fichero) + (modificada ? "*" : "");
  }
  void MostrarDiagnostico(TipoProblema tipo, const Diagnostico& d) override {
    diagnostico[tipo] = d.Vacio()           ? ""
                        : d.detalle.Vacio() ? d.mensaje.Texto()
                                            : d.mensaje.Texto() + " " + d.detalle.Texto();
    lugaresMarcados[tipo] = d.lugares;
  }
  void MostrarExplicacion(TipoProblema tipo, const Mensaje& m) override {
    explicacion[tipo] = m.Texto();
  }
  void FicheroReciente(std::string_view nombre) override { recientes.emplace_back(nombre); }
  void OlvidarReciente(std::string_view nombre) override {
    recientesOlvidados.emplace_back(nombre);
  }
  std::optional<std::string> PedirTexto(std::string_view titulo, std::string_view pregunta,
                                        std::string_view defecto) override;
  Respuesta PreguntarGuardarCambios(const Mensaje& pregunta) override;
  bool Confirmar(const Mensaje& pregunta) override;
  std::optional<std::string> DialogoAbrir(const std::vector<std::string>& filtros) override;
  std::optional<std::string> DialogoGuardarProblema(std::string_view filtro,
                                                    std::string_view sufijo) override;
  std::optional<std::string> DialogoGuardarSolucion(std::string_view nombre) override;
  std::optional<DestinoExportacion> DialogoExportar(std::string_view nombre,
                                                    Formato formato) override;
  std::optional<RespuestaAleatorio> DialogoAleatorio(const PeticionAleatorio& peticion) override;
  Idioma IdiomaDocumentos() const override { return idioma; }
  // Each as its whole text: the message, then its second line if any.
  void Aviso(const Mensaje& m, const Mensaje& detalle) override {
    avisos.push_back(detalle.Vacio() ? m.Texto() : m.Texto() + "\n" + detalle.Texto());
  }
  void Error(const ErrorKavro& e) override {
    errores.emplace_back(e.what());
    lugaresError.push_back(e.Donde());
  }
  bool DialogoImprimir() override { return imprimir; }
  void DialogoConfigurarImpresora() override { ++configuraciones; }
  std::unique_ptr<PaginaImpresora> AbrirImpresora(TipoProblema tipo) override;
  VistaSolucion VistaDelante(TipoProblema) const override { return delante; }
  Disposicion DisposicionTablas() const override { return disposicion; }
  void ImprimirDocumento(std::string_view html) override { impresos.emplace_back(html); }
  void ImprimirRed(TipoProblema tipo) override { redesImpresas.push_back(tipo); }
  void CopiarInforme(TipoProblema tipo, std::string_view texto) override {
    copias.emplace_back(tipo, std::string(texto));
  }

  // Practice: the options each dialog proposed, and the scripted answers
  // (empty: cancel); each page whose practice changed; each answers' file
  // dialog as "guardar|NAME" or "abrir|NAME".
  std::vector<std::optional<OpcionesPractica>> propuestasPractica;
  std::deque<std::optional<OpcionesPractica>> respuestasPractica;
  std::vector<TipoProblema> practicasCambiadas;
  std::vector<std::string> dialogosRespuestas;
  std::deque<std::optional<std::string>> respuestasFicheroRespuestas;
  std::optional<OpcionesPractica> DialogoPractica(TipoProblema,
                                                  const std::optional<OpcionesPractica>& propuesta,
                                                  int) override {
    propuestasPractica.push_back(propuesta);
    return Siguiente(respuestasPractica);
  }
  void PracticaCambiada(TipoProblema tipo) override { practicasCambiadas.push_back(tipo); }
  std::optional<std::string> DialogoRespuestas(bool guardar, std::string_view nombre) override {
    dialogosRespuestas.push_back((guardar ? "guardar|" : "abrir|") + std::string(nombre));
    return Siguiente(respuestasFicheroRespuestas);
  }

 private:
  template <typename T>
  static std::optional<T> Siguiente(std::deque<std::optional<T>>& cola) {
    if (cola.empty()) return std::nullopt;
    std::optional<T> r = std::move(cola.front());
    cola.pop_front();
    return r;
  }
};

}  // namespace kavro::prueba
