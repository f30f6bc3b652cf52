// The workspace: the three problem pages and the commands that act on the
// page in front. It holds the program's one stage tableau and the solution
// file name shared by the pages. It knows the window only through Vista.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/etapas.h"
#include "engine/tablero.h"
#include "workspace/pagina.h"
#include "workspace/vista.h"

namespace kavro {

class Espacio {
public:
  // `leer` reads the file named by a page's NombreFichero into that page.
  using Lector = std::function<void(PaginaProblema&)>;

  Espacio(Vista& vista, Lector leer);

  PaginaProblema& Pagina(TipoProblema tipo) { return paginas_[static_cast<int>(tipo)]; }
  const PaginaProblema& Pagina(TipoProblema tipo) const { return paginas_[static_cast<int>(tipo)]; }
  PaginaProblema& Activa() { return Pagina(activa_); }
  TipoProblema TipoActivo() const { return activa_; }
  Vista& vista() { return vista_; }
  Tablero& tablero() { return tablero_; }

  std::string NombreSolucion;

  // Start-up: the file named by the first argument, the headers, the flags.
  // A file that cannot be read is reported and start-up goes on.
  void FormCreate(const std::vector<std::string>& argumentos);
  void AbrirArgumento(const std::string& fichero);

  void NuevoProblema();
  void NuevoCarga() { Nuevo(TipoProblema::Carga); }
  void NuevoDiligencia() { Nuevo(TipoProblema::Diligencia); }
  void NuevoPlanProd() { Nuevo(TipoProblema::PlanProd); }
  void Nuevo(TipoProblema tipo);

  void CabecerasCarga() { Cabeceras(Pagina(TipoProblema::Carga)); }
  void CabecerasDiligencia() { Cabeceras(Pagina(TipoProblema::Diligencia)); }
  void CabecerasPlanProd() { Cabeceras(Pagina(TipoProblema::PlanProd)); }

  void CambiarTamano();
  void Resolver();

  void ActualizarComandos();
  bool CargaCompleta() const;
  bool DiligenciaValida();
  bool PlanProdCompleta() const;

  void ArchivoMenuClick();
  void MatrizCargaDrawCell() { ActualizarComandos(); }
  void PageControl1Change(TipoProblema nueva);

  // Edits from the window.
  void FijarCelda(TipoProblema tipo, int columna, int fila, std::string_view texto);
  void FijarCargaMaxima(std::string_view texto);

private:
  Vista& vista_;
  Lector leer_;
  std::vector<PaginaProblema> paginas_;
  TipoProblema activa_ = TipoProblema::Carga;
  Tablero tablero_;

  // The stagecoach verdict, valid while the grid keeps its version.
  MatrizDatos datosValidez_;
  RutaEtapas rutaValidez_;
  uint64_t versionValidez_ = 0;
  bool hayValidez_ = false;
  bool valido_ = false;
};

}  // namespace kavro
