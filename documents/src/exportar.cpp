#include "documents/exportar.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/errores.h"
#include "engine/politicas.h"
#include "exportar_comun.h"

namespace kavro {

std::string Exportar(Formato formato, const PaginaProblema& pagina) {
  switch (formato) {
    case Formato::Texto:
      return std::string(pagina.informe.Texto());
    case Formato::Html:
      return ExportarHtml(pagina);
    case Formato::Csv:
      return ExportarCsv(pagina.informe);
    case Formato::Latex:
      return ExportarLatex(pagina);
  }
  return {};
}

// ---- Shared by the writers ------------------------------------------------------

namespace exportar_comun {

void Numero(std::string& s, int64_t v) {
  char buffer[24];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  s.append(buffer, r.ptr);
}

std::string Texto(int64_t v) {
  std::string s;
  Numero(s, v);
  return s;
}

std::string_view NombreTipo(TipoProblema tipo) {
  switch (tipo) {
    case TipoProblema::Carga:
      return "Carga";
    case TipoProblema::Diligencia:
      return "Diligencia";
    case TipoProblema::PlanProd:
      return "Plan. Prod.";
  }
  return {};
}

int FilaInicial(const Tablero& t) { return t.Tamano(1).NumEstados; }
int PrimeraFila(const Tablero& t, int n) { return n == 1 ? std::max(FilaInicial(t), 1) : 1; }
bool HayOptimo(const Tablero& t) {
  return t.NumEtapas() >= 1 && FilaInicial(t) >= 1 && t.NumOptimas(1, FilaInicial(t)) >= 1;
}

std::string Optimas(const Tablero& t, int n, int r) {
  std::string s;
  for (uint32_t c : t.ColumnasOptimas(n, r)) {
    if (!s.empty()) s += ',';
    Numero(s, t.DecisionColumna(n, static_cast<int>(c)));
  }
  return s;
}

std::string LineaOmitidas(const PaginaProblema& p) {
  return mensajes::PoliticasOmitidas(ContarPoliticas(p.tablero), kMaximoPoliticas);
}

}  // namespace exportar_comun
}  // namespace kavro
