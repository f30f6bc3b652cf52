#include "engine/informe.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/anchos.h"
#include "engine/tabla_etapa.h"

namespace kavro {

// The widest text of each kind of number of one stage's table, and the
// optimal decisions it lists.
struct Informe::Anchos {
  size_t estado = 1;        // state headers of the rows written
  size_t decision = 1;      // decision headers
  size_t siguiente = 1;     // Estado of the cells
  size_t fsiguiente = 1;    // FSiguiente
  size_t contribucion = 1;  // Contribucion
  size_t total = 1;         // Total
  size_t optima = 1;        // FOptima of the rows written
  size_t optimas = 0;       // optimal decisions listed
};

Informe::Informe() = default;
Informe::~Informe() = default;
Informe::Informe(Informe&&) noexcept = default;
Informe& Informe::operator=(Informe&&) noexcept = default;

void Informe::Vaciar() {
  usado_ = 0;
  numLineas_ = 0;
}

size_t Informe::BytesReservados() const {
  return texto_.Bytes() + anchos_.capacity() * sizeof(Anchos);
}

namespace {

constexpr size_t kMaxNumero = 20;  // digits and sign of an int64

// Characters of v in decimal.
size_t Ancho(int64_t v) { return static_cast<size_t>(AnchoDecimal(v)); }
size_t Ancho(const Intervalo& i) { return static_cast<size_t>(i.Ancho()); }

}  // namespace

class Redactor {
 public:
  Redactor(const Tablero& t, const Politicas& politicas, Informe& informe)
      : t_(t), pol_(politicas), inf_(informe) {
    inf_.Vaciar();
    char* g = guiones_;
    for (int k = 0; k < kColumnasGrupo; ++k) g = Copiar(Copiar(g, "\t"), kSinValor);
  }

  void Generar();

 private:
  using Anchos = Informe::Anchos;

  // Room for one line of at most `bytes` characters and its '\n'. The lines'
  // bounds add up to the reservation, so running out of room is a fault of
  // the measuring, never of the input.
  char* Reservar(size_t bytes) {
    if (bytes + 1 > capacidad_ - inf_.usado_) throw std::logic_error("Informe: medida excedida");
    char* p = Texto() + inf_.usado_;
    finLinea_ = p + bytes;
    return p;
  }
  void Terminar(char* fin) {
    assert(fin <= finLinea_);
    *fin++ = '\n';
    inf_.usado_ = static_cast<size_t>(fin - Texto());
    ++inf_.numLineas_;
  }
  char* Texto() { return reinterpret_cast<char*>(inf_.texto_.Datos()); }

  static char* Numero(char* p, int64_t v) {
    if (static_cast<uint64_t>(v) < 10) {
      *p = static_cast<char>('0' + v);
      return p + 1;
    }
    return std::to_chars(p, p + kMaxNumero, v).ptr;
  }
  static char* Copiar(char* p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
  }

  // Rows of stage n written in its table (engine/tabla_etapa.h).
  int PrimeraFila(int n) const { return TablaEtapa::PrimeraFila(t_, n); }

  size_t Medir(int n, Anchos& a) const;
  size_t CotaFila(const Anchos& a, size_t decisiones) const {
    return a.estado + decisiones * (4 + a.siguiente + a.fsiguiente + a.contribucion + a.total) + 2 +
           std::max<size_t>(a.optima, 2);
  }
  size_t CotaPolitica() const;

  void Etapa(int n);
  void FilaEstado(const TablaEtapa& tabla, int fila, const Anchos& a);
  void EscribirPoliticas();

  const Tablero& t_;
  const Politicas& pol_;
  Informe& inf_;
  int etapas_ = 0;
  size_t capacidad_ = 0;
  char* finLinea_ = nullptr;
  // The sub-columns of an infeasible decision, "\t-" each.
  char guiones_[kColumnasGrupo * (1 + kSinValor.size())];
};

// The upper bound of stage n's table, from the widest number of each kind.
size_t Redactor::Medir(int n, Anchos& a) const {
  const TamanoEtapa tam = t_.Tamano(n);
  const size_t decisiones = static_cast<size_t>(tam.NumDecisiones);
  a = Anchos{};
  Intervalo estados, siguientes, optimos;
  const int primera = PrimeraFila(n);
  for (int r = primera; r <= tam.NumEstados; ++r) {
    estados.Anadir(t_.EstadoFila(n, r));
    optimos.Anadir(t_.FOptima(n, r));
    a.optimas += static_cast<size_t>(std::max(t_.NumOptimas(n, r), 0));
  }
  const RangoCeldas rango = MedirCeldas(t_, n, primera);
  for (int r = 1; r <= t_.Tamano(n + 1).NumEstados; ++r) siguientes.Anadir(t_.FOptima(n + 1, r));
  Intervalo columnas;
  for (int c = 1; c <= tam.NumDecisiones; ++c) columnas.Anadir(t_.DecisionColumna(n, c));

  a.estado = Ancho(estados);
  a.decision = Ancho(columnas);
  a.siguiente = Ancho(rango.estados);
  a.fsiguiente = Ancho(siguientes);
  a.contribucion = Ancho(rango.contribuciones);
  // |f + c| <= 2 max(|f|, |c|): one digit more than the wider of the two,
  // and a sign only when one of them has one.
  a.total = std::max(a.fsiguiente, a.contribucion) + 1;
  a.optima = Ancho(optimos);

  const size_t wn = Ancho(n), wSiguiente = Ancho(n + 1);
  const size_t filas = static_cast<size_t>(std::max(tam.NumEstados - PrimeraFila(n) + 1, 0));
  size_t cota = 4 + wn + 1;                                                        // N = n
  cota += 1 + wn + decisiones * (4 + a.decision) + 1;                              // x<n>
  cota += 1 + wn + decisiones * (8 + 2 * wSiguiente + 2 * wn) + 2 * (3 + wn) + 1;  // labels
  cota += filas * (CotaFila(a, decisiones) + 1) + a.optimas * (a.decision + 1);
  return cota;
}

size_t Redactor::CotaPolitica() const {
  size_t cota = 3;
  for (const Anchos& a : inf_.anchos_) cota += 1 + a.decision;
  return cota;
}

void Redactor::Generar() {
  etapas_ = t_.NumEtapas();
  if (etapas_ < 1) return;
  auto& anchos = inf_.anchos_;
  anchos.resize(static_cast<size_t>(etapas_));
  size_t cota = 0;
  for (int n = 1; n <= etapas_; ++n) cota += Medir(n, anchos[static_cast<size_t>(n - 1)]);

  const TablasSolucion tablas(t_, &pol_);
  const std::optional<int64_t> optimo = tablas.Optimo();
  const size_t anchoOptimo = optimo ? Ancho(*optimo) : kSinValor.size();
  cota += 1 + 4 + anchoOptimo + 1;  // the empty line, f*1
  std::string omitidas;
  if (optimo) {
    // A column outside its stage would read a header out of bounds and
    // overrun the line's room.
    if (!pol_.Corresponde(t_)) {
      throw std::invalid_argument("Informe: las políticas no son las de este tablero");
    }
    cota += pol_.Num() * (CotaPolitica() + 1);
    omitidas = tablas.LineaOmitidas();
    if (!omitidas.empty()) cota += omitidas.size() + 1;
  }

  if (inf_.texto_.Bytes() < cota) inf_.texto_ = BloqueGrande(cota);
  capacidad_ = inf_.texto_.Bytes();

  for (int n = etapas_; n >= 1; --n) Etapa(n);
  Terminar(Reservar(0));
  char* p = Copiar(Reservar(4 + anchoOptimo), "f*1\t");
  if (!optimo) {
    Terminar(Copiar(p, kSinValor));
    return;
  }
  Terminar(Numero(p, *optimo));
  EscribirPoliticas();
  if (!omitidas.empty()) Terminar(Copiar(Reservar(omitidas.size()), omitidas));
}

void Redactor::Etapa(int n) {
  const Anchos& a = inf_.anchos_[static_cast<size_t>(n - 1)];
  const TablaEtapa tabla(t_, n);
  const size_t decisiones = static_cast<size_t>(tabla.NumDecisiones());
  const size_t wn = Ancho(n);
  char* p = Reservar(4 + wn);
  Terminar(Numero(Copiar(p, "N = "), n));

  // The decisions' header: each value over the first column of its group.
  p = Reservar(1 + wn + decisiones * (4 + a.decision));
  const Rotulo x = tabla.RotuloDecision();
  p = Numero(Copiar(p, x.letra), x.etapa);
  for (size_t c = 1; c <= decisiones; ++c) {
    *p++ = '\t';
    p = Numero(p, tabla.Decision(static_cast<int>(c)));
    for (int k = 1; k < kColumnasGrupo; ++k) *p++ = '\t';
  }
  Terminar(p);

  // The labels of one decision are the same for every group: build them
  // once. The text writes the next stage's optimum as a plain f.
  char grupo[kColumnasGrupo * (3 + kMaxNumero)];
  char* g = grupo;
  for (int k = 0; k < kColumnasGrupo; ++k) {
    const int columna = tabla.Grupo(1).primera + k;
    const Rotulo r = tabla.RotuloColumna(columna);
    *g++ = '\t';
    g = Numero(Copiar(g, tabla.Columna(columna).tipo == TipoColumna::FSiguiente ? "f" : r.letra),
               r.etapa);
  }
  const std::string_view etiquetas(grupo, static_cast<size_t>(g - grupo));
  p = Reservar(1 + wn + decisiones * etiquetas.size() + 2 * (3 + wn));
  const Rotulo e = tabla.RotuloColumna(0);
  p = Numero(Copiar(p, e.letra), e.etapa);
  for (size_t c = 1; c <= decisiones; ++c) p = Copiar(p, etiquetas);
  for (int columna = tabla.ColumnaOptimo(); columna < tabla.NumColumnas(); ++columna) {
    const Rotulo r = tabla.RotuloColumna(columna);
    *p++ = '\t';
    p = Numero(Copiar(p, r.letra), r.etapa);
  }
  Terminar(p);

  for (int f = 0; f < tabla.NumFilas(); ++f) FilaEstado(tabla, f, a);
}

void Redactor::FilaEstado(const TablaEtapa& tabla, int f, const Anchos& a) {
  const int decisiones = tabla.NumDecisiones();
  const TablaEtapa::LectorFila fila = tabla.Leer(f);
  const auto optimas = fila.ColumnasOptimas();
  char* p =
      Reservar(CotaFila(a, static_cast<size_t>(decisiones)) + optimas.size() * (a.decision + 1));
  p = Numero(p, tabla.Estado(f));
  const std::string_view guiones(guiones_, sizeof guiones_);
  constexpr size_t kGuion = 1 + kSinValor.size();
  for (int c = 1; c <= decisiones; ++c) {
    const TablaEtapa::GrupoCeldas grupo = fila.Grupo(c);
    // The report of a million cells spends most of its time here: each
    // kind of cell is written without a test per entry.
    switch (grupo.Tipo()) {
      case CeldaTabla::Tipo::Infactible:
        p = Copiar(p, guiones);
        break;
      case CeldaTabla::Tipo::SinPlan:
        // A dead end: its state and contribution, "-" for f* and f.
        *p++ = '\t';
        p = Copiar(Numero(p, grupo.Valor(0)), guiones.substr(0, kGuion));
        *p++ = '\t';
        p = Copiar(Numero(p, grupo.Valor(2)), guiones.substr(0, kGuion));
        break;
      case CeldaTabla::Tipo::Completa:
#pragma GCC unroll 4
        for (int k = 0; k < kColumnasGrupo; ++k) {
          *p++ = '\t';
          p = Numero(p, grupo.Valor(k));
        }
        break;
    }
  }
  const std::optional<int64_t> optimo = tabla.Optimo(f);
  if (!optimo) {
    for (int k = 0; k < 2; ++k) p = Copiar(Copiar(p, "\t"), kSinValor);
  } else {
    *p++ = '\t';
    p = Numero(p, *optimo);
    *p++ = '\t';
    for (size_t k = 0; k < optimas.size(); ++k) {
      if (k > 0) *p++ = kSeparadorDecisiones;
      p = Numero(p, tabla.Decision(static_cast<int>(optimas[k])));
    }
  }
  Terminar(p);
}

void Redactor::EscribirPoliticas() {
  const size_t cota = CotaPolitica();
  for (size_t i = 0; i < pol_.Num(); ++i) {
    char* p = Copiar(Reservar(cota), "x*1");
    int etapa = 1;
    for (uint32_t columna : pol_.Columnas(i)) {
      *p++ = '\t';
      p = Numero(p, t_.DecisionColumna(etapa++, static_cast<int>(columna)));
    }
    Terminar(p);
  }
}

void GenerarInforme(const Tablero& tablero, const Politicas& politicas, Informe& informe) {
  Redactor(tablero, politicas, informe).Generar();
}

}  // namespace kavro
