#include "engine/correccion.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "engine/errores.h"
#include "engine/problema.h"
#include "engine/tabla_etapa.h"

namespace kavro {
namespace {

constexpr std::array<std::string_view, kNumCampos> kColumnas = {
    "siguiente", "f_siguiente", "contribucion", "f", "optima", "f", "optima"};
constexpr std::string_view kCabecera =
    "etapa,estado,decision,siguiente,f_siguiente,contribucion,f,optima\r\n";
// The columns a decision's record fills, in the CSV's order.
constexpr std::array<Campo, 5> kCamposDecision = {
    Campo::Siguiente, Campo::FSiguiente, Campo::Contribucion, Campo::Total, Campo::MarcaOptima};
constexpr std::string_view kMenos = "\u2212";
constexpr std::string_view kCierre = "*";

bool Blanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Recortar(std::string_view s) {
  while (!s.empty() && Blanco(s.front())) s.remove_prefix(1);
  while (!s.empty() && Blanco(s.back())) s.remove_suffix(1);
  return s;
}

// A whole number with an optional sign ("+", "-" or "−").
std::optional<int64_t> LeerEntero(std::string_view s) {
  bool negativo = false;
  if (s.starts_with(kMenos)) {
    negativo = true;
    s.remove_prefix(kMenos.size());
  } else if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negativo = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || s.front() < '0' || s.front() > '9') return std::nullopt;
  uint64_t v = 0;
  const auto [fin, error] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (error != std::errc() || fin != s.data() + s.size()) return std::nullopt;
  constexpr uint64_t kMaximo = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  if (v > kMaximo + (negativo ? 1 : 0)) return std::nullopt;
  return negativo ? static_cast<int64_t>(0 - v) : static_cast<int64_t>(v);
}

std::optional<int64_t> Numero(const std::string* respuesta) {
  if (!respuesta) return std::nullopt;
  const std::optional<ValorLeido> v = LeerValor(*respuesta, false);
  if (!v || v->guion) return std::nullopt;
  return v->numeros.front();
}

// A set of decisions, sorted and without repeats.
std::vector<int64_t> Conjunto(std::vector<int64_t> v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

// Whether the answered x* matches the set: the whole set, or with `una` a
// single member of it.
bool CoincideConjunto(const std::vector<int64_t>& respuesta, const std::vector<int64_t>& clave,
                      bool una) {
  const std::vector<int64_t> r = Conjunto(respuesta);
  if (r == clave) return true;
  return una && r.size() == 1 && std::binary_search(clave.begin(), clave.end(), r.front());
}

// The entries of the key as values: "-" or numbers.
ValorLeido Clave(const Correccion& k, const Casilla& c) {
  const Tablero& t = k.Solucion();
  const TablaEtapa tabla(t, c.etapa);
  ValorLeido v;
  if (DeDecision(c.campo)) {
    const TablaEtapa::GrupoCeldas g = tabla.Leer(c.fila).Grupo(c.decision);
    if (c.campo == Campo::MarcaOptima) {
      v.numeros.push_back(g.Optima() ? 1 : 0);
      return v;
    }
    const int k4 = static_cast<int>(c.campo);  // the four entries in order
    if (g.Definida(k4)) {
      v.numeros.push_back(g.Valor(k4));
    } else {
      v.guion = true;
    }
    return v;
  }
  const std::optional<int64_t> optimo = tabla.Optimo(c.fila);
  if (!optimo) {
    v.guion = true;
  } else if (c.campo == Campo::Optimo) {
    v.numeros.push_back(*optimo);
  } else {
    for (uint32_t col : tabla.ColumnasOptimas(c.fila)) {
      v.numeros.push_back(tabla.Decision(static_cast<int>(col)));
    }
    v.numeros = Conjunto(std::move(v.numeros));
  }
  return v;
}

// An RFC 4180 field: quoted when it holds a comma, a quote or a line break.
void EscribirCampo(std::string& s, std::string_view texto) {
  if (texto.find_first_of(",\"\r\n") == std::string_view::npos) {
    s += texto;
    return;
  }
  s += '"';
  for (char ch : texto) {
    if (ch == '"') s += '"';
    s += ch;
  }
  s += '"';
}

}  // namespace

std::string_view ColumnaCsv(Campo campo) { return kColumnas[static_cast<size_t>(campo)]; }

std::optional<std::vector<std::string>> CamposCsv(std::string_view linea) {
  std::vector<std::string> campos(1);
  bool citado = false;
  for (size_t i = 0; i < linea.size(); ++i) {
    const char ch = linea[i];
    if (citado) {
      if (ch == '"' && i + 1 < linea.size() && linea[i + 1] == '"') {
        campos.back() += '"';
        ++i;
      } else if (ch == '"') {
        citado = false;
      } else {
        campos.back() += ch;
      }
    } else if (ch == '"') {
      citado = true;
    } else if (ch == ',') {
      campos.emplace_back();
    } else {
      campos.back() += ch;
    }
  }
  if (citado) return std::nullopt;
  return campos;
}

std::optional<ValorLeido> LeerValor(std::string_view texto, bool conjunto) {
  texto = Recortar(texto);
  ValorLeido v;
  if (texto == "-" || texto == kMenos) {
    v.guion = true;
    return v;
  }
  if (!conjunto) {
    const std::optional<int64_t> n = LeerEntero(texto);
    if (!n) return std::nullopt;
    v.numeros.push_back(*n);
    return v;
  }
  size_t i = 0;
  while (i < texto.size()) {
    if (Blanco(texto[i]) || texto[i] == ',') {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < texto.size() && !Blanco(texto[j]) && texto[j] != ',') ++j;
    const std::optional<int64_t> n = LeerEntero(texto.substr(i, j - i));
    if (!n) return std::nullopt;
    v.numeros.push_back(*n);
    i = j;
  }
  if (v.numeros.empty()) return std::nullopt;
  return v;
}

Correccion::Correccion(const Tablero& tablero, bool unaOptima)
    : t_(tablero), unaOptima_(unaOptima) {}

bool Correccion::Existe(const Casilla& c) const {
  if (c.etapa < 1 || c.etapa > t_.NumEtapas()) return false;
  const TablaEtapa tabla(t_, c.etapa);
  if (c.fila < 0 || c.fila >= tabla.NumFilas()) return false;
  if (DeDecision(c.campo)) return c.decision >= 1 && c.decision <= tabla.NumDecisiones();
  return c.decision == 0;
}

int Correccion::FilaDeEstado(int etapa, int64_t estado) const {
  if (etapa < 1 || etapa > t_.NumEtapas()) return -1;
  const int fila = t_.FilaEstado(etapa, estado);
  if (fila < 1) return -1;
  const TablaEtapa tabla(t_, etapa);
  const int r = fila - TablaEtapa::PrimeraFila(t_, etapa);
  return r >= 0 && r < tabla.NumFilas() ? r : -1;
}

int Correccion::ColumnaDeDecision(int etapa, int64_t x) const {
  if (etapa < 1 || etapa > t_.NumEtapas()) return 0;
  const int decisiones = t_.Tamano(etapa).NumDecisiones;
  for (int d = 1; d <= decisiones; ++d) {
    if (t_.DecisionColumna(etapa, d) == x) return d;
  }
  return 0;
}

std::string Correccion::Esperado(const Casilla& c) const {
  const ValorLeido v = Clave(*this, c);
  if (v.guion) return std::string(kSinValor);
  std::string s;
  for (int64_t n : v.numeros) {
    if (!s.empty()) s += ' ';
    s += std::to_string(n);
  }
  return s;
}

void Correccion::Responder(const Casilla& c, std::string_view texto) {
  texto = Recortar(texto);
  if (texto.empty()) {
    respuestas_.erase(c);
  } else {
    respuestas_[c] = std::string(texto);
  }
}

const std::string* Correccion::Respuesta(const Casilla& c) const {
  const auto i = respuestas_.find(c);
  return i == respuestas_.end() ? nullptr : &i->second;
}

std::optional<int64_t> Correccion::FSiguientePropio(const Casilla& decision,
                                                    bool delRegistro) const {
  const int n = decision.etapa;
  if (n >= t_.NumEtapas()) return std::nullopt;
  const CeldaTabla celda =
      t_.Celda(n, TablaEtapa::PrimeraFila(t_, n) + decision.fila, decision.decision);
  if (!celda.Factible()) return std::nullopt;
  if (delRegistro) {
    if (const std::optional<int64_t> v =
            Numero(Respuesta({n, decision.fila, decision.decision, Campo::FSiguiente}))) {
      return v;
    }
  }
  const int fila = FilaDeEstado(n + 1, celda.estado);
  if (fila < 0) return std::nullopt;
  return Numero(Respuesta({n + 1, fila, 0, Campo::Optimo}));
}

int64_t Correccion::TotalPropio(int etapa, int fila, int decision) const {
  if (const std::optional<int64_t> v = Numero(Respuesta({etapa, fila, decision, Campo::Total}))) {
    return *v;
  }
  const CeldaTabla celda = t_.Celda(etapa, TablaEtapa::PrimeraFila(t_, etapa) + fila, decision);
  const std::optional<int64_t> siguiente = FSiguientePropio({etapa, fila, decision}, true);
  return celda.contribucion + siguiente.value_or(celda.fsiguiente);
}

std::optional<Correccion::OptimoPropio> Correccion::OptimoDeLaFila(int etapa, int fila) const {
  const bool maximizar =
      t_.ModeloResuelto() != nullptr && t_.ModeloResuelto()->Objetivo() == Sentido::Maximizar;
  const int filaTablero = TablaEtapa::PrimeraFila(t_, etapa) + fila;
  const Tablero::LectorFila lector = t_.LeerFila(etapa, filaTablero);
  std::optional<OptimoPropio> mejor;
  for (int d = 1; d <= t_.Tamano(etapa).NumDecisiones; ++d) {
    if (!lector[d].Factible()) continue;
    const int64_t total = TotalPropio(etapa, fila, d);
    if (!mejor || (maximizar ? total > mejor->valor : total < mejor->valor)) {
      mejor = OptimoPropio{total, {d}};
    } else if (total == mejor->valor) {
      mejor->columnas.push_back(d);
    }
  }
  return mejor;
}

Veredicto Correccion::Corregir(const Casilla& c) const {
  const std::string* respuesta = Respuesta(c);
  if (!respuesta) return Veredicto::Falta;
  const bool conjunto = c.campo == Campo::Decisiones;
  const std::optional<ValorLeido> r = LeerValor(*respuesta, conjunto);
  if (!r) return Veredicto::Incorrecto;
  const ValorLeido clave = Clave(*this, c);
  if (clave.guion) return r->guion ? Veredicto::Correcto : Veredicto::Guion;
  if (r->guion) return Veredicto::Guion;

  if (conjunto) {
    if (CoincideConjunto(r->numeros, clave.numeros, unaOptima_)) return Veredicto::Correcto;
    const std::optional<OptimoPropio> propio = OptimoDeLaFila(c.etapa, c.fila);
    if (propio) {
      std::vector<int64_t> decisiones;
      for (int d : propio->columnas) decisiones.push_back(t_.DecisionColumna(c.etapa, d));
      if (CoincideConjunto(r->numeros, Conjunto(std::move(decisiones)), unaOptima_)) {
        return Veredicto::Arrastre;
      }
    }
    return Veredicto::Incorrecto;
  }

  const int64_t valor = r->numeros.front();
  if (valor == clave.numeros.front()) return Veredicto::Correcto;
  std::optional<int64_t> propio;
  switch (c.campo) {
    case Campo::FSiguiente:
      propio = FSiguientePropio(c, false);
      break;
    case Campo::Total:
      if (const std::optional<int64_t> siguiente = FSiguientePropio(c, true)) {
        propio = *siguiente +
                 t_.Celda(c.etapa, TablaEtapa::PrimeraFila(t_, c.etapa) + c.fila, c.decision)
                     .contribucion;
      }
      break;
    case Campo::MarcaOptima:
      if (const std::optional<OptimoPropio> o = OptimoDeLaFila(c.etapa, c.fila)) {
        propio = std::find(o->columnas.begin(), o->columnas.end(), c.decision) != o->columnas.end()
                     ? 1
                     : 0;
      }
      break;
    case Campo::Optimo:
      if (const std::optional<OptimoPropio> o = OptimoDeLaFila(c.etapa, c.fila)) {
        propio = o->valor;
      }
      break;
    case Campo::Siguiente:
    case Campo::Contribucion:
    case Campo::Decisiones:
      break;
  }
  return propio && *propio == valor ? Veredicto::Arrastre : Veredicto::Incorrecto;
}

std::string RespuestasCsv(const Correccion& correccion, const std::vector<int>& etapas,
                          const std::vector<Campo>& campos) {
  const auto pedido = [&](Campo c) {
    return std::find(campos.begin(), campos.end(), c) != campos.end();
  };
  const Tablero& t = correccion.Solucion();
  std::string s(kCabecera);
  std::string prefijo;
  for (int n : etapas) {
    if (n < 1 || n > t.NumEtapas()) continue;
    const TablaEtapa tabla(t, n);
    for (int f = 0; f < tabla.NumFilas(); ++f) {
      prefijo = std::to_string(n) + ',' + std::to_string(tabla.Estado(f)) + ',';
      // The x* answered, for the marks of the decisions' records.
      std::optional<std::vector<int64_t>> optimas;
      if (pedido(Campo::Decisiones)) {
        if (const std::string* r = correccion.Respuesta({n, f, 0, Campo::Decisiones})) {
          if (const std::optional<ValorLeido> v = LeerValor(*r, true)) {
            optimas = v->guion ? std::vector<int64_t>{} : Conjunto(v->numeros);
          }
        }
      }
      for (int d = 1; d <= tabla.NumDecisiones(); ++d) {
        s += prefijo;
        s += std::to_string(tabla.Decision(d));
        for (Campo campo : kCamposDecision) {
          s += ',';
          if (campo == Campo::MarcaOptima && optimas) {
            s +=
                std::binary_search(optimas->begin(), optimas->end(), tabla.Decision(d)) ? '1' : '0';
          } else if (pedido(campo)) {
            if (const std::string* r = correccion.Respuesta({n, f, d, campo})) EscribirCampo(s, *r);
          }
        }
        s += "\r\n";
      }
      s += prefijo;
      s += kCierre;
      s += ",,,,";
      if (pedido(Campo::Optimo)) {
        if (const std::string* r = correccion.Respuesta({n, f, 0, Campo::Optimo}))
          EscribirCampo(s, *r);
      }
      s += ',';
      if (pedido(Campo::Decisiones)) {
        if (const std::string* r = correccion.Respuesta({n, f, 0, Campo::Decisiones})) {
          const std::optional<ValorLeido> v = LeerValor(*r, true);
          if (v && !v->guion) {
            std::string conjunto;
            for (int64_t x : Conjunto(v->numeros)) {
              if (!conjunto.empty()) conjunto += ' ';
              conjunto += std::to_string(x);
            }
            s += conjunto;
          } else {
            EscribirCampo(s, *r);
          }
        }
      }
      s += "\r\n";
    }
  }
  return s;
}

std::vector<std::pair<int64_t, std::string_view>> LineasCsv(std::string_view texto) {
  if (texto.starts_with("\xEF\xBB\xBF")) texto.remove_prefix(3);
  std::vector<std::pair<int64_t, std::string_view>> lineas;
  int64_t numero = 0;
  while (!texto.empty()) {
    const size_t fin = texto.find('\n');
    std::string_view linea = texto.substr(0, fin);
    texto.remove_prefix(fin == std::string_view::npos ? texto.size() : fin + 1);
    ++numero;
    if (linea.ends_with('\r')) linea.remove_suffix(1);
    if (!Recortar(linea).empty()) lineas.emplace_back(numero, linea);
  }
  return lineas;
}

RespuestasLeidas LeerRespuestasCsv(std::string_view texto, Correccion& correccion) {
  const std::vector<std::pair<int64_t, std::string_view>> lineas = LineasCsv(texto);
  if (lineas.empty() || lineas.front().first != 1)
    throw ErrorKavro(mensajes::RespuestasSinCabecera());

  const std::optional<std::vector<std::string>> leida = CamposCsv(lineas.front().second);
  if (!leida) throw ErrorKavro(mensajes::RespuestasComillaAbierta(1));
  const std::vector<std::string>& cabecera = *leida;
  int colEtapa = -1, colEstado = -1, colDecision = -1;
  std::vector<int> valor(cabecera.size(), -1);  // kColumnas' index of the first of a name
  RespuestasLeidas leidas;
  for (size_t i = 0; i < cabecera.size(); ++i) {
    const std::string nombre(Recortar(cabecera[i]));
    const int col = static_cast<int>(i) + 1;
    int* clave = nombre == "etapa"      ? &colEtapa
                 : nombre == "estado"   ? &colEstado
                 : nombre == "decision" ? &colDecision
                                        : nullptr;
    const bool repetida =
        std::count_if(cabecera.begin(), cabecera.begin() + static_cast<std::ptrdiff_t>(i),
                      [&](const std::string& c) { return Recortar(c) == nombre; }) > 0;
    if (repetida) throw ErrorKavro(mensajes::RespuestasColumnaRepetida(col, nombre));
    if (clave) {
      *clave = static_cast<int>(i);
      continue;
    }
    const auto k = std::find(kColumnas.begin(), kColumnas.end(), nombre);
    if (k == kColumnas.end()) throw ErrorKavro(mensajes::RespuestasColumnaDesconocida(col, nombre));
    valor[i] = static_cast<int>(k - kColumnas.begin());
    leidas.columnas.push_back(nombre);
  }
  if (colEtapa < 0 || colEstado < 0 || colDecision < 0) {
    throw ErrorKavro(mensajes::RespuestasSinColumnasClave());
  }

  correccion.Olvidar();
  const Tablero& t = correccion.Solucion();
  // The line that gave each record, to name a repeated one.
  std::unordered_map<uint64_t, int64_t> vistas;
  for (size_t l = 1; l < lineas.size(); ++l) {
    const int64_t linea = lineas[l].first;
    const std::string_view textoLinea = lineas[l].second;
    const std::optional<std::vector<std::string>> partidos = CamposCsv(textoLinea);
    if (!partidos) throw ErrorKavro(mensajes::RespuestasComillaAbierta(linea));
    const std::vector<std::string>& campos = *partidos;
    if (campos.size() != cabecera.size()) {
      throw ErrorKavro(mensajes::RespuestasCampos(linea, static_cast<int64_t>(campos.size()),
                                                  static_cast<int64_t>(cabecera.size())));
    }
    const std::string_view etapaTexto = Recortar(campos[static_cast<size_t>(colEtapa)]);
    const std::string_view estadoTexto = Recortar(campos[static_cast<size_t>(colEstado)]);
    const std::string_view decisionTexto = Recortar(campos[static_cast<size_t>(colDecision)]);
    const auto sinEntrada = [&](int col) {
      return ErrorKavro(
          mensajes::RespuestasSinEntrada(linea, col + 1, etapaTexto, estadoTexto, decisionTexto));
    };
    const std::optional<int64_t> etapa = LeerEntero(etapaTexto);
    if (!etapa || *etapa < 1 || *etapa > t.NumEtapas()) throw sinEntrada(colEtapa);
    const int n = static_cast<int>(*etapa);
    const std::optional<int64_t> estado = LeerEntero(estadoTexto);
    const int fila = estado ? correccion.FilaDeEstado(n, *estado) : -1;
    if (fila < 0) throw sinEntrada(colEstado);
    int decision = 0;
    if (decisionTexto != kCierre) {
      const std::optional<int64_t> x = LeerEntero(decisionTexto);
      decision = x ? correccion.ColumnaDeDecision(n, *x) : 0;
      if (decision == 0) throw sinEntrada(colDecision);
    }
    const uint64_t clave = (static_cast<uint64_t>(n) << 42) ^ (static_cast<uint64_t>(fila) << 21) ^
                           static_cast<uint64_t>(decision);
    if (const auto [i, nueva] = vistas.emplace(clave, linea); !nueva) {
      throw ErrorKavro(mensajes::RespuestasRepetida(linea, i->second));
    }
    if (std::find(leidas.etapas.begin(), leidas.etapas.end(), n) == leidas.etapas.end()) {
      leidas.etapas.push_back(n);
    }

    for (size_t i = 0; i < campos.size(); ++i) {
      if (valor[i] < 0) continue;
      const std::string_view respuesta = Recortar(campos[i]);
      if (respuesta.empty()) continue;
      // "f" and "optima" are f(n) and the mark in a decision's record, f*(n)
      // and x*(n) in the closing one.
      Campo campo = static_cast<Campo>(valor[i]);
      if (decision == 0) {
        if (campo == Campo::Total) {
          campo = Campo::Optimo;
        } else if (campo == Campo::MarcaOptima) {
          campo = Campo::Decisiones;
        } else {
          continue;  // the closing record has no such field: left as the export leaves it
        }
      }
      if (!LeerValor(respuesta, campo == Campo::Decisiones)) {
        throw ErrorKavro(mensajes::RespuestasNoEsNumero(linea, static_cast<int>(i) + 1, respuesta));
      }
      correccion.Responder({n, fila, decision, campo}, respuesta);
      if (std::find(leidas.camposRellenados.begin(), leidas.camposRellenados.end(), campo) ==
          leidas.camposRellenados.end()) {
        leidas.camposRellenados.push_back(campo);
      }
      const std::string nombre(ColumnaCsv(campo));
      if (std::find(leidas.rellenadas.begin(), leidas.rellenadas.end(), nombre) ==
          leidas.rellenadas.end()) {
        leidas.rellenadas.push_back(nombre);
      }
    }
  }
  return leidas;
}

}  // namespace kavro
