// The workspace: one problem page per kind (workspace/tipos.h) and every command that acts on
// them. Each command works on the page in front (the active page) unless it
// says otherwise. The workspace reaches the window only through Vista and
// files only through Ficheros, so every command runs, and is tested, without
// either.
//
// Command availability follows the data: it is recomputed whenever a cell,
// the maximum load, a grid's size or the active page changes, and after
// every command that changes a page.
//
// Nothing typed is lost unasked: a command that would drop a page's unsaved
// changes (new, open, leaving) first asks whether to save them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/practica.h"
#include "engine/problema.h"
#include "workspace/ficheros.h"
#include "workspace/pagina.h"
#include "workspace/vista.h"

namespace kavro {

class Espacio {
 public:
  Espacio(Vista& vista, Ficheros& ficheros);
  Espacio(const Espacio&) = delete;
  Espacio& operator=(const Espacio&) = delete;

  PaginaProblema& Pagina(TipoProblema tipo) { return paginas_.at(Indice(tipo)); }
  const PaginaProblema& Pagina(TipoProblema tipo) const { return paginas_.at(Indice(tipo)); }
  PaginaProblema& Activa() { return Pagina(activa_); }
  const PaginaProblema& Activa() const { return Pagina(activa_); }
  TipoProblema TipoActivo() const { return activa_; }

  // Start-up: the file named by the first argument (a file that cannot be
  // read is reported and start-up goes on), then the commands' availability.
  void Arrancar(const std::vector<std::string>& argumentos);
  // Reads a problem file into the page of its kind (by its ending) and
  // brings that page to the front, as "Abrir" does; any other name reads
  // nothing.
  void AbrirArgumento(const std::string& fichero);

  // Commands of the toolbar and the menus.
  void NuevoProblema();
  // "Nuevo problema aleatorio...": the random-problem dialog (proposing the
  // page's kind's choices last accepted, the seed drawn afresh), then an
  // exercise drawn as kavro-solve --random draws it. Only once one was
  // found is the user asked about the page's unsaved changes; the exercise
  // then replaces the page as "Nuevo" does, untitled and changed (it was
  // never saved). When none is found in kIntentosGenerador tries, that error
  // is thrown and the page stays as it was.
  void NuevoProblemaAleatorio();
  // The open dialog, then AbrirDocumento.
  void AbrirProblema();
  // Opens a problem file into the page of its kind (by its ending, refusing
  // any other) and brings that page to the front: the open dialog, a recent
  // file and a file dropped on the window all come here.
  void AbrirDocumento(const std::string& nombre);
  void GuardarProblema();
  void GuardarProblemaComo();
  void GuardarSolucion();
  void GuardarSolucionComo();
  // "Imprimir": the view of the solve in front, as it is shown: the report's
  // text, the stage tables (with the data and the answer, in the layout
  // shown) or the network.
  void ImprimirSolucion();
  void ConfigurarImpresora();
  void CopiarSolucion();
  // "Exportar...": the solved page in front, in the format and to the file
  // the export dialog names. The dialog proposes the format last chosen.
  void Exportar();
  void CambiarTamano();
  void Resolver();

  // Before the program ends: asks about each changed page in turn; false
  // when the user cancelled or a save was cancelled (the program goes on).
  bool PuedeSalir();
  // The user brought another page to the front.
  void MostrarPagina(TipoProblema nueva);

  // The network view's drawing (SVG or PNG bytes), saved as every other
  // file is.
  void GuardarDibujo(const std::string& nombre, std::string_view bytes);

  // Edits from the window: one cell (column and row from 0, headers at 0)
  // or the maximum-load text of a page whose kind has one. Control characters become blanks, and a
  // text is cut after kMaximoCaracteres characters.
  void FijarCelda(TipoProblema tipo, int columna, int fila, std::string_view texto);
  void FijarCargaMaxima(TipoProblema tipo, std::string_view texto);

  // Practice on the active page (engine/practica.h): "Practicar" asks what
  // to practise and turns the page's tables into tables to fill in. It is
  // offered on a page that is solved or can be: a page whose solve is not
  // of the data on screen is solved out of sight, so that the answers never
  // show before the student starts. The practice keeps its own copy of the
  // solve, so a page solved again, emptied or opened anew checks the same
  // tables until it ends. While a page practises, no view, copy, save,
  // print or export gives its solution away.
  void Practicar();
  // Ends the active page's practice, asking first about answers not saved;
  // false when the user cancelled.
  bool TerminarPractica();
  // The answers as CSV, to the file the dialog names.
  void GuardarRespuestas();
  // Reads an answers CSV: into the practice going on (resuming it), or, on
  // a page not practising, checks it against the page's solve as a practice
  // of the stages and fields it holds ("Corregir respuestas...").
  void AbrirRespuestas();
  // The practice of a page, or nullptr.
  Practica* PracticaDe(TipoProblema tipo);
  const Practica* PracticaDe(TipoProblema tipo) const;
  // The window committed an answer or climbed a hint on a page's practice.
  void RespuestasCambiadas(TipoProblema tipo);

 private:
  // The one open path of start-up and of the open dialog: reads the file
  // into a new page of its kind and, once it was read whole, puts that page
  // in place of the old one and shows it. A failed read changes nothing (a
  // file that no longer exists leaves the recent files) and throws.
  void AbrirFichero(TipoProblema tipo, const std::string& nombre);
  // A page was reset or read: its grid and report are shown again.
  void PaginaCambiada(TipoProblema tipo);
  // A cell, the maximum load or the size of a page changed.
  void DatosCambiados(TipoProblema tipo);
  void MarcarDesfasado(TipoProblema tipo, bool desfasado);
  // Whether a page's unsaved changes may go: unchanged, saved on Sí (false
  // when that save is cancelled; a failed save throws), dropped on No; false
  // on Cancelar.
  bool PuedeDejar(TipoProblema tipo);
  // "Guardar" and "Guardar como" for any page: false when cancelled
  // ("Guardar" asks first when the file changed on disk since the page read
  // or wrote it, and a No cancels).
  bool GuardarPagina(TipoProblema tipo);
  bool GuardarPaginaComo(TipoProblema tipo);
  // Writes a page's problem file; on success the page takes the name and is
  // unchanged.
  void EscribirPagina(TipoProblema tipo, const std::string& nombre);
  void EscribirSolucion(const std::string& nombre);

  // Why the active page cannot be solved, kept while its grid keeps its
  // version and its maximum load its text.
  const Diagnostico& DiagnosticoActivo();
  // The commands' availability and the window's title, for the page in front.
  void ActualizarComandos();
  void ActualizarTitulo();

  Vista& vista_;
  Ficheros& ficheros_;
  std::vector<PaginaProblema> paginas_;
  TipoProblema activa_{};  // the first page
  Formato formatoExportacion_ = Formato::Html;
  // Per kind: whether it draws exercises, and the random-problem dialog's
  // choices last accepted.
  std::vector<bool> sorteables_;
  std::vector<OpcionesGenerador> aleatorios_;

  // Each page's latest diagnosis, valid while its grid keeps its version
  // and its maximum load its text, and the buffers it is computed in.
  struct DiagnosticoGuardado {
    BorradorDiagnostico borrador;
    Diagnostico diagnostico;
    uint64_t version = 0;
    std::string cargaMaxima;
    bool valido = false;
  };
  std::vector<DiagnosticoGuardado> diagnosticos_;

  // A page's practice: its own copy of the solve it checks, the answers'
  // file and whether they changed since read or saved.
  struct PracticaPagina {
    Tablero clave;
    std::unique_ptr<Practica> practica;
    std::string fichero;
    bool cambiada = false;
  };
  std::vector<std::unique_ptr<PracticaPagina>> practicas_;
  // Whether a page's unsaved answers may go (as PuedeDejar).
  bool PuedeDejarRespuestas(TipoProblema tipo);
  // Whether the active page can be practised: solved, or solvable.
  bool PuedePracticar();
  // A new practice's own solve of the active page (the page's, or one made
  // out of sight); nothing when the page's structure is refused (the
  // warning is shown).
  std::unique_ptr<PracticaPagina> SolucionParaPracticar();
  void EmpezarPractica(std::unique_ptr<PracticaPagina> nueva, const OpcionesPractica& opciones);
};

// The name "Guardar respuestas..." proposes: the problem file's, up to its
// first dot, and "-respuestas.csv" ("mochila.kvc": "mochila-respuestas.csv"),
// or "respuestas.csv" for a page without a file.
std::string NombreRespuestasPropuesto(const std::string& problema);

}  // namespace kavro
