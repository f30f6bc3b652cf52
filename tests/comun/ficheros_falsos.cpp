/*
 * Keeps in memory what the program reads, saves, exports and prints, so a test can inspect it
 * afterwards. Loading or saving a problem stamps its name in sellos, which Sello looks up without
 * adding to it. The saving and exporting methods check fallarAlEscribir before they record
 * anything.
 */
#include "ficheros_falsos.h"

#include <utility>

#include "engine/errores.h"

namespace kavro::prueba {

SelloFichero FicherosFalsos::NuevaVersion(const std::string& nombre) {
  SelloFichero sello;
  // One counter serves all names, so stamps don't repeat between files: with it at 4, saving two
  // problems stamps them 5 and 6.
  sello.modificado = static_cast<int64_t>(++versiones_);
  return sellos[nombre] = sello;
}

SelloFichero FicherosFalsos::LeerProblema(const std::string& nombre, PaginaProblema& pagina) {
  leidos.push_back(nombre);
  if (leer) leer(nombre, pagina);
  const auto it = sellos.find(nombre);
  // The lookup comes after leer, so a stamp set by that callback counts; rereading a stamped name
  // keeps its stamp.
  return it != sellos.end() ? it->second : NuevaVersion(nombre);
}

std::optional<SelloFichero> FicherosFalsos::Sello(const std::string& nombre) {
  const auto it = sellos.find(nombre);
  if (it == sellos.end()) return std::nullopt;
  return it->second;
}

std::string FicherosFalsos::Problema(const PaginaProblema& pagina) {
  std::string texto = std::to_string(static_cast<int>(pagina.tipo)) + "|" + pagina.cargaMaxima;
  // Row 0 and column 0 are left out: a 3 by 3 grid gives two lines of two cells, such as "a,b".
  for (int f = 1; f < pagina.rejilla.NumFilas(); ++f) {
    texto += "\n";
    for (int c = 1; c < pagina.rejilla.NumColumnas(); ++c) {
      if (c > 1) texto += ",";
      texto += pagina.rejilla.Celda(c, f);
    }
  }
  return texto;
}

SelloFichero FicherosFalsos::EscribirProblema(const std::string& nombre,
                                              const PaginaProblema& pagina) {
  // The exchange empties the optional while taking its message, so one setting fails one save and
  // the next goes through.
  if (fallarAlEscribir)
    throw ErrorKavro(mensajes::Otro(*std::exchange(fallarAlEscribir, std::nullopt)));
  escritos.emplace_back(nombre, Problema(pagina));
  return NuevaVersion(nombre);
}

void FicherosFalsos::EscribirSolucion(const std::string& nombre, const Informe& informe) {
  if (fallarAlEscribir)
    throw ErrorKavro(mensajes::Otro(*std::exchange(fallarAlEscribir, std::nullopt)));
  escritos.emplace_back(nombre, std::string(informe.Texto()));
}

void FicherosFalsos::Exportar(const std::string& nombre, Formato formato,
                              const PaginaProblema& pagina, const OpcionesExportacion& opciones) {
  if (fallarAlEscribir)
    throw ErrorKavro(mensajes::Otro(*std::exchange(fallarAlEscribir, std::nullopt)));
  exportados.push_back(
      {nombre, formato, pagina.tipo, std::string(pagina.informe.Texto()), opciones});
}

void FicherosFalsos::EscribirDibujo(const std::string& nombre, std::string_view bytes) {
  if (fallarAlEscribir)
    throw ErrorKavro(mensajes::Otro(*std::exchange(fallarAlEscribir, std::nullopt)));
  dibujos.emplace_back(nombre, std::string(bytes));
}

void FicherosFalsos::EscribirRespuestas(const std::string& nombre, std::string_view csv) {
  if (fallarAlEscribir)
    throw ErrorKavro(mensajes::Otro(*std::exchange(fallarAlEscribir, std::nullopt)));
  // Saving again under the same name replaces the text, whereas escritos keeps both entries.
  respuestas[nombre] = std::string(csv);
}

std::string FicherosFalsos::LeerRespuestas(const std::string& nombre) {
  // Noted before the lookup, so a failed read is listed too.
  leidos.push_back(nombre);
  const auto i = respuestas.find(nombre);
  if (i == respuestas.end()) throw ErrorKavro(mensajes::Otro("No existe " + nombre));
  return i->second;
}

void FicherosFalsos::ImprimirInforme(const Informe& informe, PaginaImpresora& pagina) {
  impresos.emplace_back(informe.Texto());
  pagina.Cerrar();
}

}  // namespace kavro::prueba
