// What the workspace needs of the window. The desktop window answers with Qt
// widgets and dialogs; tests answer with a fake that records what was asked
// and replies from a script. Plain std types only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/diagnostico.h"
#include "engine/errores.h"
#include "engine/generador.h"
#include "engine/practica.h"
#include "workspace/exportacion.h"
#include "workspace/impresora.h"
#include "workspace/pagina.h"

namespace kavro {

// Toolbar buttons and menu items whose availability the workspace sets.
enum class Comando {
  TBResolver,
  TBGuardar,
  TBImprimir,
  TBCopiar,
  ResolverProblema,
  ArchivoGrabarProblema,
  ArchivoGrabarProblemaComo,
  ArchivoGrabarSolucion,
  ArchivoGrabarSolucionComo,
  ArchivoImprimir,
  ArchivoCopiarSolucion,
  ArchivoExportar,
  ArchivoCorregirRespuestas,
  ArchivoNuevoAleatorio,
  Practicar,  // the practice's button of the page in front
};

// Where an export goes: the file chosen, the format it is written in and
// the layout of its stage tables.
struct DestinoExportacion {
  std::string nombre;
  Formato formato = Formato::Html;
  Disposicion disposicion = Disposicion::Completa;
};

// What the random-problem dialog offers for the page in front: the kind's
// captions (untranslated, as the table of kinds holds them), the fewest rows
// a size may ask for (the most: kFilasMaximasGenerador) and the choices it
// starts from.
struct PeticionAleatorio {
  std::string_view filas;      // the rows' caption: "Items", "Ciudades"...
  std::string_view sinSalida;  // the dead ends' caption
  int filasMinimas = 1;
  OpcionesGenerador propuesta;
  // The kind, whose exercises the dialog's length presets are measured on.
  const Problema* problema = nullptr;
};

// The random-problem dialog's answer: the options, and whether a practice
// of the new exercise begins at once ("Practicar ahora").
struct RespuestaAleatorio {
  OpcionesGenerador opciones;
  bool practicar = false;
};

// The views of a solve in a page's report area.
enum class VistaSolucion { Tablas, Texto, Red };

// The answer to a question about unsaved changes.
enum class Respuesta { Si, No, Cancelar };

class Vista {
 public:
  virtual ~Vista() = default;

  virtual void Habilitar(Comando comando, bool habilitado) = 0;
  virtual void FijarTituloTamano(std::string_view titulo) = 0;  // caption of TBItems
  virtual void FijarPistaAbrir(std::string_view pista) = 0;     // hint of TBAbrir

  // A page's data changed (cells, sizes or the maximum load): show it again.
  virtual void RejillaCambiada(TipoProblema tipo) = 0;
  // A page's report changed.
  virtual void InformeCambiado(TipoProblema tipo) = 0;
  // Whether a page's report no longer matches its data (a cell, the maximum
  // load or the size changed since the solve that wrote it).
  virtual void InformeDesfasado(TipoProblema tipo, bool desfasado) = 0;
  // Why a page cannot be solved (an empty diagnosis when nothing stops it):
  // the status line under its grid, the cells marked, the solve button's
  // hint.
  virtual void MostrarDiagnostico(TipoProblema tipo, const Diagnostico& diagnostico) = 0;
  // Why a solved problem has no feasible plan (empty: it has one), above
  // its report.
  virtual void MostrarExplicacion(TipoProblema tipo, const Mensaje& explicacion) = 0;
  // The page in front: its file name (empty when it has none) and whether
  // its data changed since it was last opened, saved or reset; the window's
  // title shows them.
  virtual void MostrarTitulo(std::string_view fichero, bool modificada) = 0;
  // Brings a page to the front, as the user's click on its tab does.
  virtual void TraerPagina(TipoProblema tipo) = 0;
  // A problem file was opened or saved: it goes to the top of the recent files.
  virtual void FicheroReciente(std::string_view nombre) = 0;
  // A recent file that no longer exists leaves the list.
  virtual void OlvidarReciente(std::string_view nombre) = 0;

  // The input box: the text typed, or nothing when cancelled.
  virtual std::optional<std::string> PedirTexto(std::string_view titulo, std::string_view pregunta,
                                                std::string_view defecto) = 0;

  // The question before changes would be lost: Sí, No or Cancelar.
  virtual Respuesta PreguntarGuardarCambios(const Mensaje& pregunta) = 0;
  // A question answered Sí (true) or No (false).
  virtual bool Confirmar(const Mensaje& pregunta) = 0;

  // File dialogs: the chosen name, or nothing when cancelled. Each dialog
  // proposes the name last chosen in it unless `nombre` is given. The open
  // dialog offers its filters in order, the first one chosen.
  virtual std::optional<std::string> DialogoAbrir(const std::vector<std::string>& filtros) = 0;
  virtual std::optional<std::string> DialogoGuardarProblema(std::string_view filtro,
                                                            std::string_view sufijo) = 0;
  virtual std::optional<std::string> DialogoGuardarSolucion(std::string_view nombre) = 0;
  // The export dialog: offers every format, `formato` chosen, and proposes
  // `nombre` (ended as `formato` ends its files) unless it is empty. The
  // format is the one whose filter was chosen, or the one the typed name's
  // ending names.
  virtual std::optional<DestinoExportacion> DialogoExportar(std::string_view nombre,
                                                            Formato formato) = 0;

  // The random-problem dialog: the rows (0, the kind's hand size, or
  // filasMinimas to kFilasMaximasGenerador), the minimums and the seed,
  // starting from `propuesta` but with a seed drawn afresh; the options
  // accepted, or nothing when cancelled.
  virtual std::optional<RespuestaAleatorio> DialogoAleatorio(const PeticionAleatorio& peticion) = 0;

  // The language the window speaks, which exports and printed documents
  // follow.
  virtual Idioma IdiomaDocumentos() const = 0;

  // The warning box (a message and, when not empty, a second line), and the
  // error box, which names the error's place on its second line.
  virtual void Aviso(const Mensaje& mensaje, const Mensaje& detalle) = 0;
  virtual void Error(const ErrorKavro& error) = 0;

  // Printing: the print dialog (false when cancelled), the printer set-up
  // dialog, and a page on the chosen printer with the report's font.
  virtual bool DialogoImprimir() = 0;
  virtual void DialogoConfigurarImpresora() = 0;
  virtual std::unique_ptr<PaginaImpresora> AbrirImpresora(TipoProblema tipo) = 0;
  // The view of the solve in front on a page, which "Imprimir" prints, and
  // the layout the stage tables are shown in.
  virtual VistaSolucion VistaDelante(TipoProblema tipo) const = 0;
  virtual Disposicion DisposicionTablas() const = 0;
  // Print on the printer DialogoImprimir set up, the pages asked for only:
  // a document (HTML), laid out on as many sheets as it needs; a page's
  // network as its view draws it, fitted to one sheet, with its legend.
  virtual void ImprimirDocumento(std::string_view html) = 0;
  virtual void ImprimirRed(TipoProblema tipo) = 0;

  // Gives the report of a page the focus and selects all of it, then puts
  // `texto` (the report, each line ended by CR LF) on the clipboard as plain
  // text.
  virtual void CopiarInforme(TipoProblema tipo, std::string_view texto) = 0;

  // Practice: the dialog of what to practise (the proposal filled in, or
  // with none the choices last made, and the number of stages to choose
  // from; nothing when cancelled); a page's practice began, was read anew or
  // ended; the answers' file dialog (save or open), proposing `nombre`
  // unless it is empty.
  virtual std::optional<OpcionesPractica> DialogoPractica(
      TipoProblema tipo, const std::optional<OpcionesPractica>& propuesta, int etapas) = 0;
  virtual void PracticaCambiada(TipoProblema tipo) = 0;
  virtual std::optional<std::string> DialogoRespuestas(bool guardar, std::string_view nombre) = 0;
};

}  // namespace kavro
