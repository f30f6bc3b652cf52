// What more than one writer of documents/exportar.h uses: numbers as text,
// the page's name, the rows of a stage table, a row's optimal decisions and
// the count line of a trimmed policy list. Defined in exportar.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/tablero.h"
#include "workspace/pagina.h"

namespace kavro::exportar_comun {

// v in decimal, appended to s or as a text of its own.
void Numero(std::string& s, int64_t v);
std::string Texto(int64_t v);

// The page's name as the window's tab shows it.
std::string_view NombreTipo(TipoProblema tipo);

// The initial state is the last row of stage 1; the report shows stage 1
// with that row alone.
int FilaInicial(const Tablero& t);
int PrimeraFila(const Tablero& t, int n);
bool HayOptimo(const Tablero& t);

// The optimal decisions of a row as the report lists them: "4,5".
std::string Optimas(const Tablero& t, int n, int r);

// Whether column c is among the optimal ones of a row, walking the row's
// optimal columns (in column order) alongside the columns.
class MarcaOptimas {
 public:
  explicit MarcaOptimas(std::span<const uint32_t> optimas) : optimas_(optimas) {}
  bool operator()(int c) {
    while (i_ < optimas_.size() && optimas_[i_] < static_cast<uint32_t>(c)) ++i_;
    return i_ < optimas_.size() && optimas_[i_] == static_cast<uint32_t>(c);
  }

 private:
  std::span<const uint32_t> optimas_;
  size_t i_ = 0;
};

// The count line of a report that lists only the first policies.
std::string LineaOmitidas(const PaginaProblema& p);

}  // namespace kavro::exportar_comun
