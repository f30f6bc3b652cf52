#include "workspace/espacio.h"

#include <exception>

#include "engine/entero.h"
#include "engine/errores.h"

namespace kavro {

Espacio::Espacio(Vista& vista, Lector leer) : vista_(vista), leer_(std::move(leer)) {
  for (TipoProblema t : kTipos) paginas_.emplace_back(t);
}

void Espacio::FormCreate(const std::vector<std::string>& argumentos) {
  if (!argumentos.empty()) {
    try {
      AbrirArgumento(argumentos.front());
    } catch (const std::exception& e) {
      // Start-up goes on with the pages as far as the reader got.
      vista_.Error(e.what());
    }
  }
  for (TipoProblema t : kTipos) {
    Cabeceras(Pagina(t));
    Pagina(t).Resuelto = false;
    vista_.RejillaCambiada(t);
  }
  vista_.Habilitar(Comando::TBImprimir, false);
}

void Espacio::AbrirArgumento(const std::string& fichero) {
  const std::string_view nombre = fichero;
  for (TipoProblema t : kTipos) {
    const std::string_view ext = Descripcion(t).extension;
    if (nombre.size() >= ext.size() && nombre.substr(nombre.size() - ext.size()) == ext) {
      PaginaProblema& pagina = Pagina(t);
      pagina.NombreFichero = fichero;
      try {
        leer_(pagina);
      } catch (...) {
        vista_.RejillaCambiada(t);
        throw;
      }
      vista_.RejillaCambiada(t);
      return;
    }
  }
}

void Espacio::NuevoProblema() { Nuevo(activa_); }

void Espacio::Nuevo(TipoProblema tipo) {
  Vaciar(Pagina(tipo));
  vista_.InformeCambiado(tipo);
  vista_.RejillaCambiada(tipo);
  vista_.Habilitar(Comando::TBCopiar, false);
  vista_.Habilitar(Comando::TBImprimir, false);
}

void Espacio::CambiarTamano() {
  const DescripcionTipo& d = Descripcion(activa_);
  const std::string respuesta = vista_.PedirTexto(d.tituloTamano, d.preguntaTamano, "4");
  const int32_t n = StrToInt(respuesta);
  if (n < 1 || n > 100) throw ErrorKavro(mensajes::TamanoFueraDeRango());
  PaginaProblema& pagina = Activa();
  pagina.rejilla.FijarNumFilas(n + 1);
  if (activa_ == TipoProblema::Diligencia) pagina.rejilla.FijarNumColumnas(n + 1);
  Cabeceras(pagina);
  vista_.RejillaCambiada(activa_);
}

void Espacio::Resolver() {
  PaginaProblema& pagina = Activa();
  bool resuelto = false;
  try {
    resuelto = ResolverPagina(pagina, tablero_);
  } catch (...) {
    // The page stays unsolved; its report keeps its lines.
    vista_.Habilitar(Comando::TBImprimir, false);
    vista_.Habilitar(Comando::TBCopiar, false);
    throw;
  }
  if (resuelto) {
    vista_.InformeCambiado(activa_);
  } else {
    vista_.Aviso(mensajes::AvisoGrafo(pagina.NumDatos()));
  }
  ActualizarComandos();
}

bool Espacio::CargaCompleta() const { return kavro::CargaCompleta(Pagina(TipoProblema::Carga)); }

bool Espacio::PlanProdCompleta() const {
  return kavro::PlanProdCompleta(Pagina(TipoProblema::PlanProd));
}

bool Espacio::DiligenciaValida() {
  const AlmacenRejilla& rejilla = Pagina(TipoProblema::Diligencia).rejilla;
  if (hayValidez_ && versionValidez_ == rejilla.Version()) return valido_;
  valido_ = IntentarLeerDatosDiligencia(datosValidez_, rejilla);
  if (valido_) {
    CalcularEtapas(datosValidez_, rutaValidez_);
    valido_ = rutaValidez_.Valido;
  }
  versionValidez_ = rejilla.Version();
  hayValidez_ = true;
  return valido_;
}

void Espacio::ActualizarComandos() {
  bool resoluble = false;
  switch (activa_) {
    case TipoProblema::Carga: resoluble = CargaCompleta(); break;
    case TipoProblema::Diligencia: resoluble = DiligenciaValida(); break;
    case TipoProblema::PlanProd: resoluble = PlanProdCompleta(); break;
  }
  vista_.Habilitar(Comando::TBResolver, resoluble);
  vista_.Habilitar(Comando::ResolverProblema, resoluble);
  vista_.Habilitar(Comando::TBGuardar, true);
  const bool resuelto = Activa().Resuelto;
  vista_.Habilitar(Comando::TBImprimir, resuelto);
  vista_.Habilitar(Comando::TBCopiar, resuelto);
}

void Espacio::ArchivoMenuClick() {
  const bool resuelto = Activa().Resuelto;
  vista_.Habilitar(Comando::ArchivoGrabarSolucion, resuelto);
  vista_.Habilitar(Comando::ArchivoGrabarSolucionComo, resuelto);
  vista_.Habilitar(Comando::ArchivoImprimir, resuelto);
  vista_.Habilitar(Comando::ArchivoGrabarProblema, true);
  vista_.Habilitar(Comando::ArchivoGrabarProblemaComo, true);
}

void Espacio::PageControl1Change(TipoProblema nueva) {
  activa_ = nueva;
  vista_.FijarTituloTamano(Descripcion(nueva).botonTamano);
  vista_.FijarPistaAbrir(Descripcion(nueva).pistaAbrir);
}

void Espacio::FijarCelda(TipoProblema tipo, int columna, int fila, std::string_view texto) {
  Pagina(tipo).rejilla.FijarCelda(columna, fila, texto);
}

void Espacio::FijarCargaMaxima(std::string_view texto) {
  kavro::FijarCargaMaxima(Pagina(TipoProblema::Carga), texto);
}

}  // namespace kavro
