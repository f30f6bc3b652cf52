// Fuzz target of the answers' reader, the one a practice resumes from and
// grading reads a student's file with. Each input is taken as a whole answers
// CSV against the three worked examples' solves (the example is chosen by
// the input's first byte):
//
//   - a refusal is an ErrorKavro, and leaves nothing read;
//   - a file that was read gets a verdict for every entry of the key, and
//     the answers written back as CSV read again to the same verdicts;
//   - a practice of every stage and field loads it and gives every entry a
//     hint line and a score within its entries.
//
// Crashes, sanitizer reports and failed checks (a message, then abort) are
// findings.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "documents/ficheros.h"
#include "engine/correccion.h"
#include "engine/entradas.h"
#include "engine/errores.h"
#include "engine/practica.h"
#include "engine/tabla_etapa.h"
#include "workspace/pagina.h"

namespace {

using kavro::Casilla;

void Comprobar(bool condicion, const char* que) {
  if (condicion) return;
  std::fprintf(stderr, "comprobación fallida: %s\n", que);
  std::abort();
}

// The worked examples, read and solved once.
struct Ejemplo {
  kavro::TipoProblema tipo;
  const char* texto;
};
const Ejemplo kEjemplos[] = {
    {kavro::TipoProblema::Carga, "5\r\n2\r\n2\t3\t2\r\n3\t4\t1\r\n"},
    {kavro::TipoProblema::Diligencia,
     "6\r\n\t2\t4\t\t\t\r\n\t\t\t7\t4\t\r\n\t\t\t3\t2\t\r\n\t\t\t\t\t1\r\n\t\t\t\t\t4\r\n"
     "\t\t\t\t\t\r\n"},
    {kavro::TipoProblema::PlanProd, "2\r\n2\t1\t1\t3\t1\t1\r\n1\t1\t0\t2\t2\t1\r\n"},
};

const kavro::Tablero& Solucion(size_t i) {
  static std::vector<kavro::PaginaProblema> paginas = [] {
    std::vector<kavro::PaginaProblema> p;
    for (const Ejemplo& e : kEjemplos) {
      p.emplace_back(e.tipo);
      kavro::Vaciar(p.back());
      kavro::LeerProblemaDeBytes(p.back(), e.texto);
      Comprobar(kavro::ResolverPagina(p.back()), "ejemplo sin resolver");
    }
    return p;
  }();
  return paginas[i].tablero;
}

// Every entry of the key: every field of the full layout.
std::vector<Casilla> Clave(const kavro::Tablero& t) {
  return kavro::EntradasPedidas(t, kavro::Pedido(kavro::Disposicion::Completa));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  if (tamano == 0) return 0;
  const kavro::Tablero& t = Solucion(datos[0] % 3);
  const std::string_view texto(reinterpret_cast<const char*>(datos) + 1, tamano - 1);
  kavro::Correccion leida(t, (datos[0] & 4) != 0);
  try {
    kavro::LeerRespuestasCsv(texto, leida);
  } catch (const kavro::ErrorKavro&) {
    return 0;
  }
  const std::vector<Casilla> clave = Clave(t);
  std::vector<int> etapas;
  for (int n = t.NumEtapas(); n >= 1; --n) etapas.push_back(n);
  const std::string escrita =
      kavro::RespuestasCsv(leida, etapas, kavro::Pedido(kavro::Disposicion::Completa));
  kavro::Correccion releida(t, leida.UnaOptima());
  try {
    kavro::LeerRespuestasCsv(escrita, releida);
  } catch (const kavro::ErrorKavro& e) {
    std::fprintf(stderr, "%s\n", e.what());
    Comprobar(false, "las respuestas escritas no se leen");
  }
  for (const Casilla& c : clave) {
    Comprobar(leida.Existe(c), "entrada de la clave que no existe");
    Comprobar(releida.Corregir(c) == leida.Corregir(c), "otro veredicto tras escribir y leer");
    Comprobar(releida.Ayuda(c) == leida.Ayuda(c), "otra ayuda tras escribir y leer");
  }

  kavro::OpcionesPractica opciones;
  opciones.pedido = kavro::Pedido(kavro::Disposicion::Completa);
  kavro::Practica practica(t, opciones);
  practica.LeerCsv(texto);
  for (const Casilla& c : clave) {
    if (!practica.Preguntada(c)) continue;
    Comprobar(!practica.LineaPista(c).Texto().empty(), "pista vacía");
  }
  const kavro::Practica::Puntos total = practica.Total();
  Comprobar(total.medios >= 0 && total.medios <= 2 * total.entradas, "puntuación fuera de rango");
  return 0;
}
