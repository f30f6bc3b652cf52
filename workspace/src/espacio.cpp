#include "workspace/espacio.h"

#include <exception>

#include "engine/entero.h"
#include "engine/errores.h"
#include "engine/generador.h"
#include "workspace/solucion.h"

namespace kavro {

Espacio::Espacio(Vista& vista, Ficheros& ficheros)
    : vista_(vista),
      ficheros_(ficheros),
      aleatorios_(TodosLosTipos().size()),
      diagnosticos_(TodosLosTipos().size()),
      practicas_(TodosLosTipos().size()) {
  for (TipoProblema tipo : TodosLosTipos()) {
    paginas_.emplace_back(tipo);
    sorteables_.push_back(SorteaEjercicios(*Descripcion(tipo).problema));
  }
}

void Espacio::Arrancar(const std::vector<std::string>& argumentos) {
  if (!argumentos.empty()) {
    try {
      AbrirArgumento(argumentos.front());
    } catch (const ErrorKavro& e) {
      // Start-up goes on with the page as it was.
      vista_.Error(e);
    }
  }
  ActualizarComandos();
}

void Espacio::AbrirArgumento(const std::string& fichero) {
  const std::optional<TipoProblema> tipo = TipoDeFichero(fichero);
  if (!tipo) return;
  if (*tipo != activa_) {
    MostrarPagina(*tipo);
    vista_.TraerPagina(*tipo);
  }
  AbrirFichero(*tipo, fichero);
  vista_.FicheroReciente(fichero);
}

void Espacio::AbrirFichero(TipoProblema tipo, const std::string& nombre) {
  // Read into a page of its own, so that a file that cannot be read leaves
  // the page on screen as it was.
  PaginaProblema leida(tipo);
  Vaciar(leida);
  try {
    leida.Sello = ficheros_.LeerProblema(nombre, leida);
  } catch (...) {
    if (!ficheros_.Sello(nombre)) vista_.OlvidarReciente(nombre);
    throw;
  }
  leida.NombreFichero = nombre;
  Pagina(tipo) = std::move(leida);
  PaginaCambiada(tipo);
}

void Espacio::PaginaCambiada(TipoProblema tipo) {
  // A page put in place of another has a grid of its own, whose version may
  // well equal the one the old grid's diagnosis was kept for.
  diagnosticos_[Indice(tipo)].valido = false;
  vista_.InformeCambiado(tipo);
  vista_.MostrarExplicacion(tipo, Pagina(tipo).Explicacion);
  vista_.InformeDesfasado(tipo, Pagina(tipo).InformeDesfasado);
  vista_.RejillaCambiada(tipo);
  ActualizarComandos();
}

void Espacio::DatosCambiados(TipoProblema tipo) {
  PaginaProblema& pagina = Pagina(tipo);
  pagina.Modificada = true;
  if (!pagina.informe.Vacio()) MarcarDesfasado(tipo, true);
  if (tipo == activa_) ActualizarComandos();
}

void Espacio::MarcarDesfasado(TipoProblema tipo, bool desfasado) {
  PaginaProblema& pagina = Pagina(tipo);
  if (pagina.InformeDesfasado == desfasado) return;
  pagina.InformeDesfasado = desfasado;
  vista_.InformeDesfasado(tipo, desfasado);
}

bool Espacio::PuedeDejar(TipoProblema tipo) {
  if (!Pagina(tipo).Modificada) return true;
  switch (vista_.PreguntarGuardarCambios(Pagina(tipo).problema().PreguntaGuardar())) {
    case Respuesta::Si:
      return GuardarPagina(tipo);
    case Respuesta::No:
      return true;
    case Respuesta::Cancelar:
      return false;
  }
  return false;
}

bool Espacio::PuedeSalir() {
  for (TipoProblema t : TodosLosTipos()) {
    if (!PuedeDejar(t) || !PuedeDejarRespuestas(t)) return false;
  }
  return true;
}

void Espacio::NuevoProblema() {
  if (!PuedeDejar(activa_)) return;
  Vaciar(Activa());
  PaginaCambiada(activa_);
}

void Espacio::NuevoProblemaAleatorio() {
  const TipoProblema tipo = activa_;
  if (!sorteables_[Indice(tipo)]) return;
  const DescripcionTipo& d = Descripcion(tipo);
  const std::optional<RespuestaAleatorio> respuesta =
      vista_.DialogoAleatorio({d.botonTamano, d.sinSalida, d.problema->FilasMinimasSorteo(),
                               aleatorios_[Indice(tipo)], d.problema});
  if (!respuesta) return;
  const OpcionesGenerador* opciones = &respuesta->opciones;
  if (!FilasGenerables(*d.problema, opciones->filas)) {
    throw ErrorKavro(mensajes::TamanoFueraDeRango());
  }
  aleatorios_[Indice(tipo)] = *opciones;
  // Drawn into a page of its own, so that a request no exercise meets
  // leaves the page on screen as it was, and asks nothing.
  PaginaProblema nueva(tipo);
  const std::optional<Ejercicio> ejercicio =
      Generar(nueva.problema(), *opciones, nueva.tableroSiguiente);
  if (!ejercicio) throw ErrorKavro(mensajes::SinEjercicio(kIntentosGenerador));
  if (!PuedeDejar(tipo)) return;
  // A practice of the page going on would go on checking the old exercise.
  if (respuesta->practicar && PracticaDe(tipo) && !TerminarPractica()) return;
  PonerEjercicio(nueva, *ejercicio);
  nueva.Modificada = true;
  Pagina(tipo) = std::move(nueva);
  PaginaCambiada(tipo);
  // "Practicar ahora": the exercise is solved out of sight.
  if (respuesta->practicar) Practicar();
}

void Espacio::AbrirProblema() {
  const std::optional<std::string> nombre = vista_.DialogoAbrir(FiltrosAbrir());
  if (nombre) AbrirDocumento(*nombre);
}

void Espacio::AbrirDocumento(const std::string& nombre) {
  const std::optional<TipoProblema> tipo = TipoDeFichero(nombre);
  if (!tipo) throw ErrorKavro(mensajes::TipoDesconocido(nombre));
  if (!PuedeDejar(*tipo)) return;
  if (*tipo != activa_) {
    MostrarPagina(*tipo);
    vista_.TraerPagina(*tipo);
  }
  AbrirFichero(*tipo, nombre);
  vista_.FicheroReciente(nombre);
}

void Espacio::GuardarProblema() { GuardarPagina(activa_); }

void Espacio::GuardarProblemaComo() { GuardarPaginaComo(activa_); }

bool Espacio::GuardarPagina(TipoProblema tipo) {
  PaginaProblema& pagina = Pagina(tipo);
  if (pagina.NombreFichero.empty()) return GuardarPaginaComo(tipo);
  // Another program, or another window of this one, may have written the
  // file since this page read or wrote it.
  const std::optional<SelloFichero> ahora = ficheros_.Sello(pagina.NombreFichero);
  if (ahora && pagina.Sello && *ahora != *pagina.Sello &&
      !vista_.Confirmar(mensajes::FicheroCambiadoEnDisco(pagina.NombreFichero))) {
    return false;
  }
  EscribirPagina(tipo, pagina.NombreFichero);
  return true;
}

bool Espacio::GuardarPaginaComo(TipoProblema tipo) {
  const DescripcionTipo& d = Descripcion(tipo);
  const std::optional<std::string> nombre = vista_.DialogoGuardarProblema(d.filtro, d.sufijo);
  if (!nombre) return false;
  EscribirPagina(tipo, *nombre);
  return true;
}

void Espacio::EscribirPagina(TipoProblema tipo, const std::string& nombre) {
  PaginaProblema& pagina = Pagina(tipo);
  // A failed write throws before anything changes: the page keeps its name
  // and stays marked as changed.
  pagina.Sello = ficheros_.EscribirProblema(nombre, pagina);
  pagina.NombreFichero = nombre;
  pagina.Modificada = false;
  vista_.FicheroReciente(nombre);
  if (tipo == activa_) ActualizarTitulo();
}

void Espacio::GuardarSolucion() {
  if (PracticaDe(activa_)) return;
  const std::string& problema = Activa().NombreFichero;
  const std::string propuesta = NombreSolucionPropuesto(problema);
  // Writing without asking would put a file called "sol" wherever the
  // program runs (a page without a file), or replace the problem file with
  // its own report.
  if (problema.empty() || propuesta == problema) {
    GuardarSolucionComo();
    return;
  }
  EscribirSolucion(propuesta);
}

void Espacio::GuardarSolucionComo() {
  if (PracticaDe(activa_)) return;
  const std::optional<std::string> nombre =
      vista_.DialogoGuardarSolucion(NombreSolucionPropuesto(Activa().NombreFichero));
  if (nombre) EscribirSolucion(*nombre);
}

void Espacio::EscribirSolucion(const std::string& nombre) {
  ficheros_.EscribirSolucion(nombre, Activa().informe);
}

void Espacio::ImprimirSolucion() {
  if (PracticaDe(activa_)) return;
  if (!vista_.DialogoImprimir()) return;
  const PaginaProblema& pagina = Activa();
  switch (vista_.VistaDelante(activa_)) {
    case VistaSolucion::Texto:
      if (const std::unique_ptr<PaginaImpresora> impresora = vista_.AbrirImpresora(activa_)) {
        ficheros_.ImprimirInforme(pagina.informe, *impresora);
      }
      break;
    case VistaSolucion::Tablas:
      vista_.ImprimirDocumento(ficheros_.DocumentoTablas(
          pagina, {vista_.DisposicionTablas(), vista_.IdiomaDocumentos(), true}));
      break;
    case VistaSolucion::Red:
      vista_.ImprimirRed(activa_);
      break;
  }
}

void Espacio::ConfigurarImpresora() { vista_.DialogoConfigurarImpresora(); }

void Espacio::CopiarSolucion() {
  if (PracticaDe(activa_)) return;
  vista_.CopiarInforme(activa_, TextoConCRLF(Activa().informe));
}

void Espacio::GuardarDibujo(const std::string& nombre, std::string_view bytes) {
  ficheros_.EscribirDibujo(nombre, bytes);
}

void Espacio::Exportar() {
  const PaginaProblema& pagina = Activa();
  // The command is offered only for a page that shows a solve (its tables,
  // and the data they were computed from, are the tableau's); one without
  // has no tables to export.
  if (pagina.informe.Vacio() || PracticaDe(activa_)) return;
  const std::optional<DestinoExportacion> destino = vista_.DialogoExportar(
      NombreExportacionPropuesto(pagina.NombreFichero, formatoExportacion_), formatoExportacion_);
  if (!destino) return;
  formatoExportacion_ = destino->formato;
  ficheros_.Exportar(destino->nombre, destino->formato, pagina,
                     {destino->disposicion, vista_.IdiomaDocumentos()});
}

void Espacio::CambiarTamano() {
  const DescripcionTipo& d = Descripcion(activa_);
  // The current size is proposed, so that accepting the box changes nothing.
  const std::optional<std::string> respuesta =
      vista_.PedirTexto(d.tituloTamano, d.preguntaTamano, std::to_string(Activa().NumDatos()));
  if (!respuesta) return;
  const int32_t n = StrToInt(*respuesta);
  if (n < 1 || n > 100) throw ErrorKavro(mensajes::TamanoFueraDeRango());
  const uint64_t antes = Activa().rejilla.Version();
  DimensionarPagina(Activa(), n);
  vista_.RejillaCambiada(activa_);
  if (Activa().rejilla.Version() != antes) {
    DatosCambiados(activa_);
  } else {
    ActualizarComandos();
  }
}

void Espacio::Resolver() {
  PaginaProblema& pagina = Activa();
  bool resuelto = false;
  try {
    resuelto = ResolverPagina(pagina);
  } catch (...) {
    // The page is unsolved; its views keep the earlier solve.
    ActualizarComandos();
    throw;
  }
  if (resuelto) {
    vista_.InformeCambiado(activa_);
    vista_.MostrarExplicacion(activa_, pagina.Explicacion);
    MarcarDesfasado(activa_, false);
  } else {
    vista_.Aviso(pagina.Rechazado.Aviso, pagina.Rechazado.Detalle);
  }
  ActualizarComandos();
}

const Diagnostico& Espacio::DiagnosticoActivo() {
  const PaginaProblema& pagina = Activa();
  DiagnosticoGuardado& d = diagnosticos_[Indice(activa_)];
  if (!d.valido || d.version != pagina.rejilla.Version() || d.cargaMaxima != pagina.cargaMaxima) {
    d.diagnostico = pagina.problema().Diagnosticar(pagina.rejilla, pagina.cargaMaxima, d.borrador);
    d.version = pagina.rejilla.Version();
    d.cargaMaxima = pagina.cargaMaxima;
    d.valido = true;
  }
  return d.diagnostico;
}

void Espacio::ActualizarComandos() {
  const Diagnostico& diagnostico = DiagnosticoActivo();
  vista_.MostrarDiagnostico(activa_, diagnostico);
  const PaginaProblema& pagina = Activa();
  const bool resoluble =
      pagina.problema().Resoluble(pagina.rejilla, pagina.cargaMaxima, diagnostico);
  vista_.Habilitar(Comando::TBResolver, resoluble);
  vista_.Habilitar(Comando::ResolverProblema, resoluble);
  vista_.Habilitar(Comando::TBGuardar, true);
  vista_.Habilitar(Comando::ArchivoGrabarProblema, true);
  vista_.Habilitar(Comando::ArchivoGrabarProblemaComo, true);
  // The report shown, also an earlier one under the stale mark after a
  // solve that failed, is printed, copied, saved and exported; a practice
  // hides the solution from every way out of the window too.
  const bool resuelto = !pagina.informe.Vacio() && !PracticaDe(activa_);
  vista_.Habilitar(Comando::TBImprimir, resuelto);
  vista_.Habilitar(Comando::TBCopiar, resuelto);
  // The menu's items follow too, so that their shortcuts do.
  vista_.Habilitar(Comando::ArchivoGrabarSolucion, resuelto);
  vista_.Habilitar(Comando::ArchivoGrabarSolucionComo, resuelto);
  vista_.Habilitar(Comando::ArchivoImprimir, resuelto);
  vista_.Habilitar(Comando::ArchivoCopiarSolucion, resuelto);
  vista_.Habilitar(Comando::ArchivoExportar, resuelto);
  const bool practicable = PracticaDe(activa_) || PuedePracticar();
  vista_.Habilitar(Comando::ArchivoCorregirRespuestas, practicable);
  vista_.Habilitar(Comando::Practicar, practicable);
  vista_.Habilitar(Comando::ArchivoNuevoAleatorio, sorteables_[Indice(activa_)]);
  ActualizarTitulo();
}

void Espacio::ActualizarTitulo() {
  vista_.MostrarTitulo(Activa().NombreFichero, Activa().Modificada);
}

void Espacio::MostrarPagina(TipoProblema nueva) {
  activa_ = nueva;
  vista_.FijarTituloTamano(Descripcion(nueva).botonTamano);
  vista_.FijarPistaAbrir(Descripcion(nueva).pistaAbrir);
  ActualizarComandos();
}

void Espacio::FijarCelda(TipoProblema tipo, int columna, int fila, std::string_view texto) {
  AlmacenRejilla& rejilla = Pagina(tipo).rejilla;
  const uint64_t antes = rejilla.Version();
  rejilla.FijarCelda(columna, fila, HastaCaracteres(texto, kMaximoCaracteres));
  if (rejilla.Version() != antes) DatosCambiados(tipo);
}

void Espacio::FijarCargaMaxima(TipoProblema tipo, std::string_view texto) {
  PaginaProblema& pagina = Pagina(tipo);
  const std::string antes = pagina.cargaMaxima;
  kavro::FijarCargaMaxima(pagina, HastaCaracteres(texto, kMaximoCaracteres));
  if (pagina.cargaMaxima != antes) DatosCambiados(tipo);
}

}  // namespace kavro
