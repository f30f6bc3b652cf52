#include "engine/informe.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <charconv>
#include <cstring>

#include "engine/errores.h"

namespace kavro {

std::string_view Informe::Linea(size_t i) const {
  const size_t inicio = i == 0 ? 0 : finales_[i - 1] + 1;
  return {texto_.data() + inicio, finales_[i] - inicio};
}

std::vector<std::string> Informe::Lineas() const {
  std::vector<std::string> lineas;
  lineas.reserve(NumLineas());
  for (size_t i = 0; i < NumLineas(); ++i) lineas.emplace_back(Linea(i));
  return lineas;
}

void Informe::Vaciar() {
  usado_ = 0;
  finales_.clear();
}

void Informe::Asignar(const std::vector<std::string>& lineas) {
  Vaciar();
  size_t total = 0;
  for (const auto& l : lineas) total += l.size() + 1;
  if (texto_.size() < total) texto_.resize(total);
  for (const auto& l : lineas) {
    std::memcpy(texto_.data() + usado_, l.data(), l.size());
    usado_ += l.size();
    finales_.push_back(usado_);
    texto_[usado_++] = '\n';
  }
}

// Writes the report into an Informe's buffer without allocating per cell:
// room for a whole line is made once, then the line is written through a
// pointer.
class Redactor {
public:
  Redactor(const Tablero& t, Informe& informe) : t_(t), inf_(informe) { inf_.Vaciar(); }

  void Generar(int etapas);

private:
  static constexpr size_t kMaxNumero = 20;  // digits and sign of an int64

  char* Reservar(size_t bytes) {
    if (inf_.usado_ + bytes > inf_.texto_.size()) {
      inf_.texto_.resize(std::max(inf_.texto_.size() * 2, inf_.usado_ + bytes));
    }
    return inf_.texto_.data() + inf_.usado_;
  }
  void Terminar(char* fin) {
    inf_.usado_ = static_cast<size_t>(fin - inf_.texto_.data());
    inf_.finales_.push_back(inf_.usado_);
    inf_.texto_[inf_.usado_++] = '\n';
  }
  void LineaTexto(std::string_view texto) {
    char* p = Reservar(texto.size() + 1);
    std::memcpy(p, texto.data(), texto.size());
    Terminar(p + texto.size());
  }

  static char* Numero(char* p, int64_t v) {
    if (static_cast<uint64_t>(v) < 10) {
      *p = static_cast<char>('0' + v);
      return p + 1;
    }
    return std::to_chars(p, p + kMaxNumero, v).ptr;
  }
  static char* Texto(char* p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
  }
  static char* Entrada(char* p, int64_t valor, bool indefinida) {
    *p++ = '\t';
    if (indefinida) {
      *p++ = '-';
      return p;
    }
    return Numero(p, valor);
  }

  void Etapa(int n);
  void FilaEstado(int n, int r);
  void Politicas(int etapas);
  std::string ContarPoliticas(int etapas) const;

  const Tablero& t_;
  Informe& inf_;
};

void Redactor::Generar(int etapas) {
  if (etapas < 1) return;
  for (int n = etapas; n >= 1; --n) Etapa(n);
  LineaTexto("");
  const int inicial = t_.Tamano(1).NumEstados;
  char* p = Reservar(4 + kMaxNumero + 1);
  p = Texto(p, "f*1\t");
  if (inicial < 1 || t_.NumOptimas(1, inicial) < 1) {
    *p++ = '-';
    Terminar(p);
    return;
  }
  p = Numero(p, t_.FOptima(1, inicial));
  Terminar(p);
  Politicas(etapas);
}

void Redactor::Etapa(int n) {
  const TamanoEtapa tam = t_.Tamano(n);
  const size_t decisiones = static_cast<size_t>(tam.NumDecisiones);
  char* p = Reservar(4 + kMaxNumero + 1);
  p = Numero(Texto(p, "N = "), n);
  Terminar(p);

  p = Reservar(1 + kMaxNumero + decisiones * (4 + kMaxNumero) + 1);
  *p++ = 'x';
  p = Numero(p, n);
  for (size_t c = 1; c <= decisiones; ++c) {
    *p++ = '\t';
    p = Numero(p, t_.DecisionColumna(n, static_cast<int>(c)));
    p = Texto(p, "\t\t\t");
  }
  Terminar(p);

  // The labels of one decision are the same for every column: build them once.
  char grupo[4 * (3 + kMaxNumero)];
  char* g = grupo;
  g = Numero(Texto(g, "\te"), n + 1);
  g = Numero(Texto(g, "\tf"), n + 1);
  g = Numero(Texto(g, "\tc"), n);
  g = Numero(Texto(g, "\tf"), n);
  const std::string_view etiquetas(grupo, static_cast<size_t>(g - grupo));
  p = Reservar(1 + kMaxNumero + decisiones * etiquetas.size() + 2 * (3 + kMaxNumero) + 1);
  *p++ = 'e';
  p = Numero(p, n);
  for (size_t c = 1; c <= decisiones; ++c) p = Texto(p, etiquetas);
  p = Numero(Texto(p, "\tf*"), n);
  p = Numero(Texto(p, "\tx*"), n);
  Terminar(p);

  // Stage 1 shows only the initial state, its last row.
  const int primera = n == 1 ? tam.NumEstados : 1;
  for (int r = std::max(primera, 1); r <= tam.NumEstados; ++r) FilaEstado(n, r);
}

void Redactor::FilaEstado(int n, int r) {
  const TamanoEtapa tam = t_.Tamano(n);
  const auto optimas = t_.ColumnasOptimas(n, r);
  const size_t decisiones = static_cast<size_t>(tam.NumDecisiones);
  char* p = Reservar(kMaxNumero + decisiones * 4 * (1 + kMaxNumero) + 2 * (1 + kMaxNumero) +
                     optimas.size() * (1 + kMaxNumero) + 1);
  p = Numero(p, t_.EstadoFila(n, r));
  const CeldaTabla* fila = t_.Fila(n, r);
  for (size_t c = 0; c < decisiones; ++c) {
    const CeldaTabla& celda = fila[c];
    const uint8_t ind = celda.indefinidas;
    p = Entrada(p, celda.estado, ind & CeldaTabla::kEstado);
    p = Entrada(p, celda.fsiguiente, ind & CeldaTabla::kFSiguiente);
    p = Entrada(p, celda.contribucion, ind & CeldaTabla::kContribucion);
    p = Entrada(p, celda.total, ind & CeldaTabla::kTotal);
  }
  if (t_.NumOptimas(n, r) < 1) {
    p = Texto(p, "\t-\t-");
  } else {
    p = Entrada(p, t_.FOptima(n, r), false);
    *p++ = '\t';
    for (size_t k = 0; k < optimas.size(); ++k) {
      if (k > 0) *p++ = ',';
      p = Numero(p, t_.DecisionColumna(n, static_cast<int>(optimas[k])));
    }
  }
  Terminar(p);
}

void Redactor::Politicas(int etapas) {
  const size_t n = static_cast<size_t>(etapas);
  auto& campos = inf_.campos_;
  auto& longitud = inf_.longitud_;
  auto& fila = inf_.fila_;
  longitud.clear();
  fila.clear();
  bool truncado = false;

  // A new policy: the first `prefijo` columns of policy `origen`, then `columna`.
  auto nueva = [&](int origen, size_t prefijo, uint32_t columna, int filaEstado) {
    if (longitud.size() == static_cast<size_t>(kMaximoPoliticas)) {
      truncado = true;
      return false;
    }
    const size_t q = longitud.size();
    if (campos.size() < (q + 1) * n) campos.resize(std::max(campos.size() * 2, (q + 1) * n));
    if (origen >= 0) {
      std::memcpy(&campos[q * n], &campos[static_cast<size_t>(origen) * n], prefijo * sizeof(uint32_t));
    }
    campos[q * n + prefijo] = columna;
    longitud.push_back(static_cast<int>(prefijo) + 1);
    fila.push_back(filaEstado);
    return true;
  };

  const int inicial = t_.Tamano(1).NumEstados;
  for (uint32_t c : t_.ColumnasOptimas(1, inicial)) {
    if (!nueva(-1, 0, c, inicial)) break;
  }
  for (size_t i = 0; i < longitud.size(); ++i) {
    while (longitud[i] > 0 && static_cast<size_t>(longitud[i]) < n) {
      const int r = longitud[i];
      const uint32_t columna = campos[i * n + static_cast<size_t>(r) - 1];
      const int32_t estado = t_.Celda(r, fila[i], static_cast<int>(columna)).estado;
      const int s = t_.FilaEstado(r + 1, estado);
      const auto siguientes = s == 0 ? std::span<const uint32_t>{} : t_.ColumnasOptimas(r + 1, s);
      if (siguientes.empty()) {
        longitud[i] = 0;  // cannot be completed; the solvers never leave one
        break;
      }
      for (size_t j = 1; j < siguientes.size(); ++j) {
        if (!nueva(static_cast<int>(i), static_cast<size_t>(r), siguientes[j], s)) break;
      }
      campos[i * n + static_cast<size_t>(r)] = siguientes[0];
      longitud[i] = r + 1;
      fila[i] = s;
    }
  }

  for (size_t i = 0; i < longitud.size(); ++i) {
    if (static_cast<size_t>(longitud[i]) != n) continue;
    char* p = Reservar(3 + n * (1 + kMaxNumero) + 1);
    p = Texto(p, "x*1");
    for (size_t k = 0; k < n; ++k) {
      *p++ = '\t';
      p = Numero(p, t_.DecisionColumna(static_cast<int>(k) + 1, static_cast<int>(campos[i * n + k])));
    }
    Terminar(p);
  }
  if (truncado) {
    const std::string total = ContarPoliticas(etapas);
    LineaTexto(mensajes::PoliticasOmitidas(total, kMaximoPoliticas));
  }
}

namespace {

// Number of optimal policies from every state, stage by stage backwards:
// a state of the last stage has one per optimal decision; any other the sum
// over its optimal decisions of the count of the state reached. Returns false
// when a count does not fit T (only for fixed-width T).
template <typename T>
bool Contar(const Tablero& t, int etapas, T& resultado) {
  std::vector<T> siguiente, actual;
  for (int n = etapas; n >= 1; --n) {
    const int estados = t.Tamano(n).NumEstados;
    const int desde = n == 1 ? estados : 1;
    actual.assign(static_cast<size_t>(estados), T(0));
    for (int r = std::max(desde, 1); r <= estados; ++r) {
      T suma(0);
      for (uint32_t c : t.ColumnasOptimas(n, r)) {
        T parte(1);
        if (n < etapas) {
          const int s = t.FilaEstado(n + 1, t.Celda(n, r, static_cast<int>(c)).estado);
          parte = s == 0 ? T(0) : siguiente[static_cast<size_t>(s - 1)];
        }
        if constexpr (std::is_same_v<T, uint64_t>) {
          if (__builtin_add_overflow(suma, parte, &suma)) return false;
        } else {
          suma += parte;
        }
      }
      actual[static_cast<size_t>(r - 1)] = suma;
    }
    std::swap(siguiente, actual);
  }
  const int inicial = t.Tamano(1).NumEstados;
  resultado = inicial >= 1 ? siguiente[static_cast<size_t>(inicial - 1)] : T(0);
  return true;
}

// Decimal text of a count, in groups of 18 digits (cpp_int's own str() trips
// a false warning of GCC 12 at high optimisation).
std::string Decimal(boost::multiprecision::cpp_int valor) {
  constexpr uint64_t kGrupo = 1000000000000000000ULL;
  std::vector<uint64_t> grupos;
  do {
    grupos.push_back(static_cast<uint64_t>(valor % kGrupo));
    valor /= kGrupo;
  } while (valor != 0);
  std::string texto = std::to_string(grupos.back());
  for (size_t i = grupos.size() - 1; i-- > 0;) {
    const std::string grupo = std::to_string(grupos[i]);
    texto.append(18 - grupo.size(), '0').append(grupo);
  }
  return texto;
}

}  // namespace

std::string Redactor::ContarPoliticas(int etapas) const {
  uint64_t pequeno = 0;
  if (Contar(t_, etapas, pequeno)) return std::to_string(pequeno);
  boost::multiprecision::cpp_int grande;
  Contar(t_, etapas, grande);
  return Decimal(std::move(grande));
}

void GenerarInforme(const Tablero& tablero, int etapas, Informe& informe) {
  Redactor(tablero, informe).Generar(etapas);
}

}  // namespace kavro
