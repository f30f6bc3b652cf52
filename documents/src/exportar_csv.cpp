#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "documents/exportar.h"
#include "engine/tabla_etapa.h"
#include "exportar_comun.h"

namespace kavro {

using exportar_comun::Numero;

namespace {

// Fixed for scripts: neither the language nor the layout changes it.
constexpr std::string_view kCabecera =
    "etapa,estado,decision,siguiente,f_siguiente,contribucion,f,optima\r\n";
// The decision of the row that closes a state.
constexpr std::string_view kFilaOptimo = "*";

// Every field is a number, "-", "*", empty or numbers joined by spaces: none
// needs quotes.
void CsvEtapa(std::string& s, const TablaEtapa& tabla) {
  const int decisiones = tabla.NumDecisiones();
  // "n,state," starts every record of a state.
  std::string prefijo;
  for (int f = 0; f < tabla.NumFilas(); ++f) {
    prefijo.clear();
    Numero(prefijo, tabla.Etapa());
    prefijo += ',';
    Numero(prefijo, tabla.Estado(f));
    prefijo += ',';

    const TablaEtapa::LectorFila fila = tabla.Leer(f);
    for (int c = 1; c <= decisiones; ++c) {
      const TablaEtapa::GrupoCeldas grupo = fila.Grupo(c);
      s += prefijo;
      Numero(s, tabla.Decision(c));
      for (int k = 0; k < kColumnasGrupo; ++k) {
        s += ',';
        if (grupo.Definida(k)) {
          Numero(s, grupo.Valor(k));
        } else {
          s += kSinValor;
        }
      }
      s += grupo.Optima() ? ",1\r\n" : ",0\r\n";
    }

    s += prefijo;
    s += kFilaOptimo;
    s += ",,,,";
    const std::optional<int64_t> optimo = tabla.Optimo(f);
    if (!optimo) {
      s += kSinValor;
      s += ',';
      s += kSinValor;
    } else {
      Numero(s, *optimo);
      char separador = ',';
      for (uint32_t c : fila.ColumnasOptimas()) {
        s += separador;
        separador = ' ';
        Numero(s, tabla.Decision(static_cast<int>(c)));
      }
    }
    s += "\r\n";
  }
}

}  // namespace

std::string ExportarCsv(const PaginaProblema& pagina) {
  const Tablero& t = pagina.tablero;
  const TablasSolucion tablas(t, nullptr);
  // About 32 bytes a record: a decision's record per cell, one more a state.
  size_t registros = 1;
  for (int n = 1; n <= tablas.NumEtapas(); ++n) {
    const TablaEtapa tabla = tablas.Etapa(n);
    registros +=
        static_cast<size_t>(tabla.NumFilas()) * (static_cast<size_t>(tabla.NumDecisiones()) + 1);
  }
  std::string s;
  s.reserve(registros * 32);
  s += kCabecera;
  for (int n = tablas.NumEtapas(); n >= 1; --n) CsvEtapa(s, tablas.Etapa(n));
  return s;
}

}  // namespace kavro
