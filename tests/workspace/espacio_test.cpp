#include "workspace/espacio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/errores.h"
#include "engine/generador.h"
#include "ficheros_falsos.h"
#include "lineas.h"
#include "vista_falsa.h"
#include "workspace/solucion.h"

namespace kavro {
namespace {

using Filas = std::vector<std::vector<std::string>>;
using T = TipoProblema;

// A small problem of each kind, as typed into the data cells.
// Loading, maximum load 5: items 1 and 2 together (value 7) are the only optimum.
const Filas kCarga = {{"2", "3", "1"}, {"3", "4", "1"}, {"4", "5", "1"}, {"5", "6", "1"}};
// 4 cities: 1->2:1, 1->3:4, 2->4:5, 3->4:1; the best route is 1-3-4 (5).
const Filas kDiligencia = {
    {"", "1", "4", ""}, {"", "", "", "5"}, {"", "", "", "1"}, {"", "", "", ""}};
// 2 periods: produce 2 in period 1 and hold one (cost 6).
const Filas kPlanProd = {{"2", "1", "1", "3", "1", "1"}, {"1", "1", "0", "2", "2", "1"}};

std::vector<std::string> FilaDe(const AlmacenRejilla& r, int fila) {
  std::vector<std::string> textos;
  for (int c = 0; c < r.NumColumnas(); ++c) textos.emplace_back(r.Celda(c, fila));
  return textos;
}

std::vector<std::string> ColumnaDe(const AlmacenRejilla& r, int columna) {
  std::vector<std::string> textos;
  for (int f = 0; f < r.NumFilas(); ++f) textos.emplace_back(r.Celda(columna, f));
  return textos;
}

// "1" .. "n" after a first text.
std::vector<std::string> Numeros(std::string primero, int n) {
  std::vector<std::string> textos{std::move(primero)};
  for (int i = 1; i <= n; ++i) textos.push_back(std::to_string(i));
  return textos;
}

bool DatosVacios(const AlmacenRejilla& r) {
  for (int f = 1; f < r.NumFilas(); ++f) {
    for (int c = 1; c < r.NumColumnas(); ++c) {
      if (!r.Celda(c, f).empty()) return false;
    }
  }
  return true;
}

std::string MensajeDe(const std::function<void()>& orden) {
  try {
    orden();
  } catch (const ErrorKavro& e) {
    return e.what();
  }
  ADD_FAILURE() << "the command did not fail";
  return {};
}

std::string TextoDe(const PaginaProblema& p) { return std::string(p.informe.Texto()); }

class EspacioBase : public ::testing::Test {
 protected:
  prueba::VistaFalsa vista;
  prueba::FicherosFalsos ficheros;
  Espacio espacio{vista, ficheros};

  PaginaProblema& Pagina(T tipo) { return espacio.Pagina(tipo); }
  bool Activo(Comando c) const { return vista.Habilitado(c); }
  // Set to false, as opposed to never set.
  bool Desactivado(Comando c) const {
    return vista.habilitado.count(c) == 1 && !vista.Habilitado(c);
  }

  void Mostrar(T tipo) { espacio.MostrarPagina(tipo); }

  // The size dialog on the active page, answered with n.
  void Tamano(int n) {
    vista.respuestasTexto.push_back(std::to_string(n));
    espacio.CambiarTamano();
  }

  void Rellenar(T tipo, const Filas& filas) {
    for (size_t f = 0; f < filas.size(); ++f) {
      for (size_t c = 0; c < filas[f].size(); ++c) {
        espacio.FijarCelda(tipo, static_cast<int>(c) + 1, static_cast<int>(f) + 1, filas[f][c]);
      }
    }
  }

  // Brings the page to the front and types its example problem.
  void Ejemplo(T tipo) {
    Mostrar(tipo);
    switch (tipo) {
      case T::Carga:
        Rellenar(tipo, kCarga);
        espacio.FijarCargaMaxima(TipoProblema::Carga, "5");
        break;
      case T::Diligencia:
        Rellenar(tipo, kDiligencia);
        break;
      case T::PlanProd:
        Tamano(2);
        Rellenar(tipo, kPlanProd);
        break;
    }
  }

  // Availability as the toolbar shows it now, with nothing else run.
  bool Resoluble() {
    EXPECT_EQ(Activo(Comando::TBResolver), Activo(Comando::ResolverProblema));
    return Activo(Comando::TBResolver);
  }
};

class EspacioTest : public EspacioBase {
 protected:
  void SetUp() override { espacio.Arrancar({}); }
};

using Arranque = EspacioBase;

// ---- Start-up -------------------------------------------------------------

TEST_F(Arranque, SinArgumentosCabecerasPaginasVaciasYComandos) {
  espacio.Arrancar({});

  EXPECT_TRUE(ficheros.leidos.empty());
  EXPECT_EQ(espacio.TipoActivo(), T::Carga);
  const struct {
    T tipo;
    std::vector<std::string> cabecera;
  } paginas[] = {
      {T::Carga, {"Item", "Peso", "Valor", "MaxN"}},
      {T::Diligencia, {"", "1", "2", "3", "4"}},
      {T::PlanProd, {"n", "Pn", "Dn", "Wn", "Mn", "Vn", "An"}},
  };
  for (const auto& p : paginas) {
    SCOPED_TRACE(static_cast<int>(p.tipo));
    const PaginaProblema& pagina = Pagina(p.tipo);
    EXPECT_EQ(FilaDe(pagina.rejilla, 0), p.cabecera);
    EXPECT_EQ(ColumnaDe(pagina.rejilla, 0), Numeros(p.cabecera[0], 4));
    EXPECT_TRUE(DatosVacios(pagina.rejilla));
    EXPECT_FALSE(pagina.Resuelto);
    EXPECT_TRUE(pagina.informe.Vacio());
    EXPECT_EQ(pagina.NombreFichero, "");
  }
  // Availability follows the empty loading page from the start.
  for (Comando c :
       {Comando::TBResolver, Comando::ResolverProblema, Comando::TBImprimir, Comando::TBCopiar}) {
    EXPECT_TRUE(Desactivado(c)) << static_cast<int>(c);
  }
  EXPECT_TRUE(Activo(Comando::TBGuardar));
  EXPECT_TRUE(vista.errores.empty());
}

TEST_F(Arranque, FicheroQueFallaSeMuestraYElArranqueSigue) {
  const std::string mensaje = "Cannot open file \"x.kvc\". No such file or directory";
  ficheros.leer = [&](const std::string&, PaginaProblema& p) {
    DimensionarPagina(p, 2);  // the reader got as far as sizing the grid
    p.rejilla.FijarCelda(1, 1, "7");
    throw ErrorKavro(mensajes::Otro(mensaje));
  };
  EXPECT_NO_THROW(espacio.Arrancar({"x.kvc"}));

  EXPECT_EQ(vista.errores, std::vector<std::string>{mensaje});
  EXPECT_EQ(Pagina(T::Carga).NombreFichero, "");
  // The page is as it was: nothing of what the reader got so far.
  const AlmacenRejilla& carga = Pagina(T::Carga).rejilla;
  EXPECT_EQ(FilaDe(carga, 0), (std::vector<std::string>{"Item", "Peso", "Valor", "MaxN"}));
  EXPECT_EQ(ColumnaDe(carga, 0), Numeros("Item", 4));
  EXPECT_EQ(carga.Celda(1, 1), "");
  EXPECT_EQ(ColumnaDe(Pagina(T::Diligencia).rejilla, 0), Numeros("", 4));
  EXPECT_EQ(FilaDe(Pagina(T::PlanProd).rejilla, 0)[6], "An");
  for (T t : TodosLosTipos()) EXPECT_FALSE(Pagina(t).Resuelto);
  EXPECT_TRUE(Desactivado(Comando::TBImprimir));
  EXPECT_EQ(espacio.TipoActivo(), T::Carga);
}

TEST(ArranqueArgumento, LaTerminacionEligeLaPaginaYLaTraeDelante) {
  const struct {
    const char* caso;
    std::vector<std::string> argumentos;
    std::optional<T> pagina;
  } casos[] = {
      {"kvc", {"x.kvc"}, T::Carga},
      {"kvd en una carpeta con punto", {"curso.2024/x.kvd"}, T::Diligencia},
      {"kvp", {"x.kvp"}, T::PlanProd},
      {"solo cuenta el primero", {"x.kvd", "y.kvc"}, T::Diligencia},
      {"mayusculas", {"x.KVC"}, T::Carga},
      {"txt", {"x.txt"}, std::nullopt},
      {"sin punto", {"xkvc"}, std::nullopt},
      {"primero ajeno, segundo ignorado", {"x.txt", "y.kvc"}, std::nullopt},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    prueba::VistaFalsa vista;
    prueba::FicherosFalsos ficheros;
    std::vector<std::pair<T, std::string>> leidos;
    ficheros.leer = [&](const std::string& nombre, PaginaProblema& p) {
      leidos.emplace_back(p.tipo, nombre);
    };
    Espacio espacio(vista, ficheros);
    espacio.Arrancar(caso.argumentos);

    std::vector<std::pair<T, std::string>> esperado;
    if (caso.pagina) esperado.emplace_back(*caso.pagina, caso.argumentos.front());
    EXPECT_EQ(leidos, esperado);
    EXPECT_EQ(vista.recientes.size(), caso.pagina ? 1u : 0u);
    for (T t : TodosLosTipos()) {
      EXPECT_EQ(espacio.Pagina(t).NombreFichero, caso.pagina == t ? caso.argumentos.front() : "");
    }
    // The file's page comes to the front, as "Abrir" brings it.
    EXPECT_EQ(espacio.TipoActivo(), caso.pagina.value_or(T::Carga));
    EXPECT_EQ(vista.paginasTraidas.empty(), caso.pagina.value_or(T::Carga) == T::Carga);
    EXPECT_EQ(vista.titulo, caso.pagina ? caso.argumentos.front() : "");
    EXPECT_TRUE(vista.errores.empty());
  }
}

// A file read at start-up may leave fewer rows than the new-problem grid;
// the reset numbers all four again.
TEST_F(Arranque, NuevoTrasUnFicheroPequenoNumeraLasCuatroFilas) {
  ficheros.leer = [](const std::string&, PaginaProblema& p) {
    DimensionarPagina(p, 2);
    p.rejilla.FijarCelda(2, 1, "5");
  };
  espacio.Arrancar({"corto.kvd"});
  Mostrar(T::Diligencia);
  espacio.NuevoProblema();

  const AlmacenRejilla& r = Pagina(T::Diligencia).rejilla;
  EXPECT_EQ(FilaDe(r, 0), Numeros("", 4));
  EXPECT_EQ(ColumnaDe(r, 0), Numeros("", 4));
  EXPECT_TRUE(DatosVacios(r));
}

// ---- Availability ----------------------------------------------------------

TEST_F(EspacioTest, CargaDisponibleAlLlenarLaUltimaCelda) {
  espacio.FijarCargaMaxima(TipoProblema::Carga, "5");
  Filas casi = kCarga;
  casi[3][2] = "";
  Rellenar(T::Carga, casi);
  EXPECT_FALSE(Resoluble());

  espacio.FijarCelda(T::Carga, 3, 4, "1");
  EXPECT_TRUE(Resoluble());

  espacio.FijarCargaMaxima(TipoProblema::Carga, "");
  EXPECT_FALSE(Resoluble());
}

// The maximum load typed last makes the page solvable at once, with nothing
// drawn; emptying it takes that back at once.
TEST_F(EspacioTest, CargaMaximaTecleadaLaUltimaHabilitaResolverAlMomento) {
  Rellenar(T::Carga, kCarga);
  EXPECT_FALSE(Resoluble());
  espacio.FijarCargaMaxima(TipoProblema::Carga, "5");
  EXPECT_TRUE(Resoluble());
  espacio.FijarCargaMaxima(TipoProblema::Carga, "");
  EXPECT_FALSE(Resoluble());

  // A change on a page not in front is judged when the page comes forward.
  espacio.FijarCargaMaxima(TipoProblema::Carga, "5");
  Mostrar(T::PlanProd);
  EXPECT_FALSE(Resoluble());
  espacio.FijarCargaMaxima(TipoProblema::Carga, "");
  Mostrar(T::Carga);
  EXPECT_FALSE(Resoluble());
}

// A solve started however the button looks still reads the page afresh.
TEST_F(EspacioTest, CargaMaximaVaciaFallaAlResolverYConservaElInforme) {
  Ejemplo(T::Carga);
  espacio.Resolver();
  const std::string informe = TextoDe(Pagina(T::Carga));
  const int etapas = Pagina(T::Carga).tablero.NumEtapas();
  const size_t politicas = Pagina(T::Carga).politicas.Num();

  espacio.FijarCargaMaxima(TipoProblema::Carga, "");
  EXPECT_EQ(MensajeDe([&] { espacio.Resolver(); }),
            "'' is not a valid integer value\nCarga máxima");

  EXPECT_FALSE(Pagina(T::Carga).Resuelto);
  EXPECT_EQ(TextoDe(Pagina(T::Carga)), informe);
  // The views read the earlier solve, whole.
  EXPECT_EQ(Pagina(T::Carga).tablero.NumEtapas(), etapas);
  EXPECT_EQ(Pagina(T::Carga).politicas.Num(), politicas);
  // Shown under the stale mark, it is still printed and copied.
  EXPECT_TRUE(Activo(Comando::TBImprimir));
  EXPECT_TRUE(Activo(Comando::TBCopiar));
  EXPECT_FALSE(Resoluble());
}

struct CasoTexto {
  const char* nombre;
  T tipo;
  int columna, fila;
  std::string texto;
};

class TextoEnCelda : public EspacioTest, public ::testing::WithParamInterface<CasoTexto> {};

// A word leaves the solve offered and the status line names its cell; the
// solve then quotes the text.
TEST_P(TextoEnCelda, PasaLaPruebaYElResolverLoCita) {
  const CasoTexto& caso = GetParam();
  Ejemplo(caso.tipo);
  espacio.Resolver();
  const std::string informe = TextoDe(Pagina(caso.tipo));

  espacio.FijarCelda(caso.tipo, caso.columna, caso.fila, caso.texto);
  EXPECT_TRUE(Resoluble());
  EXPECT_EQ(vista.diagnostico[caso.tipo],
            "El dato de la fila " + std::to_string(caso.fila) + ", columna " +
                std::string(Pagina(caso.tipo).rejilla.Celda(caso.columna, 0)) +
                " no es un número entero");
  EXPECT_EQ(MensajeDe([&] { espacio.Resolver(); }),
            "'" + caso.texto + "' is not a valid integer value\nFila " + std::to_string(caso.fila) +
                ", columna " + std::string(Pagina(caso.tipo).rejilla.Celda(caso.columna, 0)));
  EXPECT_FALSE(Pagina(caso.tipo).Resuelto);
  EXPECT_EQ(TextoDe(Pagina(caso.tipo)), informe);
}

INSTANTIATE_TEST_SUITE_P(Workspace, TextoEnCelda,
                         ::testing::Values(CasoTexto{"PalabraEnCarga", T::Carga, 2, 3, "abc"},
                                           CasoTexto{"PalabraEnPlanProd", T::PlanProd, 6, 2,
                                                     "dos"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A cell or maximum load of blanks only is missing for the status line and
// for the solve command alike; a solve started anyway still quotes it.
TEST_F(EspacioTest, SoloBlancosEsUnDatoQueFalta) {
  for (T tipo : {T::Carga, T::PlanProd}) {
    SCOPED_TRACE(static_cast<int>(tipo));
    Ejemplo(tipo);
    ASSERT_TRUE(Resoluble());
    const std::string columna(Pagina(tipo).rejilla.Celda(1, 0));
    espacio.FijarCelda(tipo, 1, 2, "   ");
    EXPECT_FALSE(Resoluble());
    EXPECT_EQ(vista.diagnostico[tipo], "Falta el dato de la fila 2, columna " + columna);
    EXPECT_EQ(MensajeDe([&] { espacio.Resolver(); }),
              "'   ' is not a valid integer value\nFila 2, columna " + columna);
    // A word elsewhere does not hide the missing value.
    espacio.FijarCelda(tipo, 2, 1, "abc");
    EXPECT_FALSE(Resoluble());
    EXPECT_EQ(vista.diagnostico[tipo], "Falta el dato de la fila 2, columna " + columna);
  }
  espacio.FijarCelda(T::Carga, 1, 2, "1");
  espacio.FijarCelda(T::Carga, 2, 1, "1");
  Mostrar(T::Carga);
  ASSERT_TRUE(Resoluble());
  espacio.FijarCargaMaxima(T::Carga, "  ");
  EXPECT_FALSE(Resoluble());
  EXPECT_EQ(vista.diagnostico[T::Carga], "Falta la carga máxima");
  espacio.FijarCargaMaxima(T::Carga, "cinco");
  EXPECT_TRUE(Resoluble());
  EXPECT_EQ(vista.diagnostico[T::Carga], "La carga máxima no es un número entero");
}

// Availability and the status line read the page's texts, however they got
// there: a page read from a file is judged afresh, even when its grid has
// seen as many changes as the typed one it replaces.
TEST_F(EspacioTest, LoLeidoSeJuzgaComoLoTecleado) {
  for (T tipo : {T::Carga, T::PlanProd}) {
    SCOPED_TRACE(static_cast<int>(tipo));
    const Filas& filas = tipo == T::Carga ? kCarga : kPlanProd;
    Ejemplo(tipo);
    ASSERT_TRUE(Resoluble());
    ASSERT_EQ(vista.diagnostico[tipo], "");

    // The same texts from a file, but one word.
    ficheros.leer = [&](const std::string&, PaginaProblema& p) {
      DimensionarPagina(p, static_cast<int>(filas.size()));
      for (size_t f = 0; f < filas.size(); ++f) {
        for (size_t c = 0; c < filas[f].size(); ++c) {
          p.rejilla.FijarCelda(static_cast<int>(c) + 1, static_cast<int>(f) + 1,
                               f == 0 && c == 1 ? "uno" : filas[f][c]);
        }
      }
      if (tipo == T::Carga) FijarCargaMaxima(p, "5");
    };
    vista.respuestasGuardarCambios.push_back(Respuesta::No);
    espacio.AbrirDocumento(tipo == T::Carga ? "x.kvc" : "x.kvp");
    ASSERT_EQ(Pagina(tipo).NombreFichero, tipo == T::Carga ? "x.kvc" : "x.kvp");
    const std::string columna(Pagina(tipo).rejilla.Celda(2, 0));
    const std::string palabra =
        "El dato de la fila 1, columna " + columna + " no es un número entero";
    EXPECT_TRUE(Resoluble());
    EXPECT_EQ(vista.diagnostico[tipo], palabra);
    EXPECT_EQ(vista.lugaresMarcados[tipo], std::vector<Lugar>{Lugar::Celda(2, 1)});

    // The number typed, then the word typed back.
    espacio.FijarCelda(tipo, 2, 1, filas[0][1]);
    EXPECT_EQ(vista.diagnostico[tipo], "");
    espacio.FijarCelda(tipo, 2, 1, "uno");
    EXPECT_TRUE(Resoluble());
    EXPECT_EQ(vista.diagnostico[tipo], palabra);
  }
}

struct CasoGrafo {
  const char* nombre;
  Filas celdas;
  bool valido;
};

class VeredictoDiligencia : public EspacioTest, public ::testing::WithParamInterface<CasoGrafo> {};

// The availability verdict agrees with what a solve then does.
TEST_P(VeredictoDiligencia, DisponibilidadYResolucion) {
  const CasoGrafo& caso = GetParam();
  Mostrar(T::Diligencia);
  Rellenar(T::Diligencia, caso.celdas);
  EXPECT_EQ(Resoluble(), caso.valido);
  EXPECT_TRUE(vista.errores.empty());

  try {
    espacio.Resolver();
  } catch (const ErrorKavro&) {
    EXPECT_FALSE(caso.valido);
  }
  EXPECT_EQ(Pagina(T::Diligencia).Resuelto, caso.valido);
}

INSTANTIATE_TEST_SUITE_P(
    Workspace, VeredictoDiligencia,
    ::testing::Values(
        CasoGrafo{"RutaValida", kDiligencia, true},
        CasoGrafo{"CerosYNegativosSonDistancias",
                  {{"", "0", "-5", ""}, {"", "", "", "0"}, {"", "", "", "-3"}, {"", "", "", ""}},
                  true},
        CasoGrafo{"MenosUnoNoEsArco",
                  {{"-1", "-1", "-1", "2"}, {"", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}},
                  true},
        CasoGrafo{"CiudadEnDosEtapas",
                  {{"", "1", "1", ""}, {"", "", "1", ""}, {"", "", "", "1"}, {"", "", "", ""}},
                  false},
        CasoGrafo{"SinCaminoALaUltima",
                  {{"", "1", "", ""}, {"", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}},
                  false},
        CasoGrafo{"UltimaCiudadNoSola",
                  {{"", "1", "", "1"}, {"", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}},
                  false},
        CasoGrafo{"PalabraEnUnaCelda",
                  {{"", "uno", "4", ""}, {"", "", "", "5"}, {"", "", "", "1"}, {"", "", "", ""}},
                  false}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(EspacioTest, VeredictoDiligenciaSeRecalculaTrasCadaCambio) {
  Ejemplo(T::Diligencia);
  EXPECT_TRUE(Resoluble());
  EXPECT_TRUE(Resoluble());

  espacio.FijarCelda(T::Diligencia, 3, 2, "1");  // 2->3: city 3 in two stages
  EXPECT_FALSE(Resoluble());
  espacio.FijarCelda(T::Diligencia, 3, 2, "");
  EXPECT_TRUE(Resoluble());

  Tamano(5);  // city 5 cannot be reached
  EXPECT_FALSE(Resoluble());
  espacio.FijarCelda(T::Diligencia, 5, 4, "2");
  EXPECT_TRUE(Resoluble());
  Tamano(3);  // cities 2 and 3 lead nowhere
  EXPECT_FALSE(Resoluble());
  Tamano(5);
  EXPECT_TRUE(Resoluble());

  // A change made while another page is in front is seen on return.
  Mostrar(T::PlanProd);
  EXPECT_FALSE(Resoluble());
  espacio.FijarCelda(T::Diligencia, 5, 4, "");
  Mostrar(T::Diligencia);
  EXPECT_FALSE(Resoluble());
}

// ---- New, size, solve --------------------------------------------------------

TEST_F(EspacioTest, NuevoEnDiligenciaDeSieteCiudades) {
  Ejemplo(T::Diligencia);
  espacio.Resolver();
  ASSERT_TRUE(Pagina(T::Diligencia).Resuelto);
  Tamano(7);
  auto texto = [](int c, int f) { return std::to_string(10 * f + c); };
  for (int f = 1; f <= 7; ++f) {
    for (int c = 1; c <= 7; ++c) {
      if (f > 4 || c > 4) espacio.FijarCelda(T::Diligencia, c, f, texto(c, f));
    }
  }
  Pagina(T::Diligencia).NombreFichero = "viaje.kvd";
  vista.respuestasGuardarCambios.push_back(Respuesta::No);
  espacio.NuevoProblema();

  const PaginaProblema& pagina = Pagina(T::Diligencia);
  EXPECT_EQ(pagina.rejilla.NumFilas(), 5);
  EXPECT_EQ(pagina.rejilla.NumColumnas(), 5);
  EXPECT_EQ(FilaDe(pagina.rejilla, 0), Numeros("", 4));
  EXPECT_EQ(ColumnaDe(pagina.rejilla, 0), Numeros("", 4));
  EXPECT_TRUE(DatosVacios(pagina.rejilla));
  EXPECT_TRUE(pagina.informe.Vacio());
  // The solve goes with its report: the views find no tableau and no policies.
  EXPECT_EQ(pagina.tablero.NumEtapas(), 0);
  EXPECT_EQ(pagina.politicas.Num(), 0u);
  EXPECT_EQ(pagina.NombreFichero, "");
  EXPECT_FALSE(pagina.Resuelto);
  EXPECT_TRUE(Desactivado(Comando::TBImprimir));
  EXPECT_TRUE(Desactivado(Comando::TBCopiar));

  Tamano(7);
  EXPECT_EQ(FilaDe(pagina.rejilla, 0), Numeros("", 7));
  for (int f = 1; f <= 7; ++f) {
    for (int c = 1; c <= 7; ++c) {
      EXPECT_EQ(pagina.rejilla.Celda(c, f), f > 4 || c > 4 ? texto(c, f) : "") << c << "," << f;
    }
  }
}

struct CasoTamano {
  const char* nombre;
  T tipo;
  const char* pregunta;  // "caption|prompt|", the current size follows
  int columnas;          // 0: square
};

class Tamanos : public EspacioTest, public ::testing::WithParamInterface<CasoTamano> {
 protected:
  void Comprobar(int n) {
    const AlmacenRejilla& r = Pagina(GetParam().tipo).rejilla;
    EXPECT_EQ(r.NumFilas(), n + 1);
    EXPECT_EQ(r.NumColumnas(), GetParam().columnas ? GetParam().columnas : n + 1);
    EXPECT_EQ(r.Celda(0, n), std::to_string(n));
  }
};

TEST_P(Tamanos, PreguntaAceptaDeUnoACienYRechazaElResto) {
  const CasoTamano& caso = GetParam();
  Mostrar(caso.tipo);
  // The box proposes the size the page has, so that Enter changes nothing.
  int antes = 4;
  for (int n : {6, 100, 1}) {
    Tamano(n);
    EXPECT_EQ(vista.preguntas.back(), caso.pregunta + std::to_string(antes));
    Comprobar(n);
    antes = n;
  }
  // Cancel changes nothing: no rows hidden, none shown.
  Tamano(6);
  espacio.CambiarTamano();
  EXPECT_EQ(vista.preguntas.back(), caso.pregunta + std::string("6"));
  Comprobar(6);

  Tamano(6);
  const struct {
    const char* respuesta;
    std::string mensaje;
  } rechazos[] = {
      {"abc", "'abc' is not a valid integer value"}, {"", "'' is not a valid integer value"},
      {"0", "El número debe estar entre 1 y 100"},   {"101", "El número debe estar entre 1 y 100"},
      {"-3", "El número debe estar entre 1 y 100"},
  };
  for (const auto& r : rechazos) {
    SCOPED_TRACE(r.respuesta);
    vista.respuestasTexto.push_back(r.respuesta);
    EXPECT_EQ(MensajeDe([&] { espacio.CambiarTamano(); }), r.mensaje);
    Comprobar(6);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Workspace, Tamanos,
    ::testing::Values(
        CasoTamano{"Carga", T::Carga, "Problema de Carga|Número de Items|", 4},
        CasoTamano{"Diligencia", T::Diligencia, "Problema de Diligencia|Número de Ciudades|", 0},
        CasoTamano{"PlanProd", T::PlanProd, "Problema de Plan. Prod.|Número de Períodos|", 7}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(EspacioTest, CargaDeSeisACuatroYVueltaASeisConservaLosItems) {
  Tamano(6);
  const Filas items = {{"1", "2", "3"},    {"4", "5", "6"},    {"7", "8", "9"},
                       {"10", "11", "12"}, {"13", "14", "15"}, {"16", "17", "18"}};
  Rellenar(T::Carga, items);
  Tamano(4);
  EXPECT_EQ(Pagina(T::Carga).NumDatos(), 4);
  Tamano(6);

  const AlmacenRejilla& r = Pagina(T::Carga).rejilla;
  EXPECT_EQ(ColumnaDe(r, 0), Numeros("Item", 6));
  for (int f = 5; f <= 6; ++f) {
    EXPECT_EQ(FilaDe(r, f), (std::vector<std::string>{std::to_string(f), items[f - 1][0],
                                                      items[f - 1][1], items[f - 1][2]}));
  }
}

struct CasoResolver {
  const char* nombre;
  T tipo;
  const char* primera;   // the first stage of the report
  const char* optimo;    // the "f*1" line
  const char* politica;  // the one optimal policy
};

class Resolucion : public EspacioTest, public ::testing::WithParamInterface<CasoResolver> {};

TEST_P(Resolucion, EscribeElInformeYMarcaResuelto) {
  const CasoResolver& caso = GetParam();
  Ejemplo(caso.tipo);
  ASSERT_TRUE(Resoluble());
  espacio.Resolver();

  const std::vector<std::string> lineas = prueba::Lineas(Pagina(caso.tipo).informe);
  ASSERT_GE(lineas.size(), 3u);
  EXPECT_EQ(lineas.front(), caso.primera);
  EXPECT_EQ(lineas[lineas.size() - 3], "");
  EXPECT_EQ(lineas[lineas.size() - 2], caso.optimo);
  EXPECT_EQ(lineas.back(), caso.politica);
  // The report lists the page's own trace, which the views share.
  const Politicas& politicas = Pagina(caso.tipo).politicas;
  ASSERT_EQ(politicas.Num(), 1u);
  EXPECT_EQ(politicas.NumEtapas(), Pagina(caso.tipo).tablero.NumEtapas());
  std::string politica = "x*1";
  for (size_t n = 0; n < politicas.Columnas(0).size(); ++n) {
    politica += "\t" + std::to_string(Pagina(caso.tipo).tablero.DecisionColumna(
                           static_cast<int>(n) + 1, static_cast<int>(politicas.Columnas(0)[n])));
  }
  EXPECT_EQ(politica, caso.politica);
  EXPECT_TRUE(Pagina(caso.tipo).Resuelto);
  EXPECT_EQ(vista.informesCambiados, std::vector<T>{caso.tipo});
  EXPECT_TRUE(Activo(Comando::TBImprimir));
  EXPECT_TRUE(Activo(Comando::TBCopiar));
  EXPECT_TRUE(vista.avisos.empty());
  for (T t : TodosLosTipos()) {
    if (t == caso.tipo) continue;
    EXPECT_FALSE(Pagina(t).Resuelto);
    EXPECT_TRUE(Pagina(t).informe.Vacio());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Workspace, Resolucion,
    ::testing::Values(CasoResolver{"Carga", T::Carga, "N = 4", "f*1\t7", "x*1\t1\t1\t0\t0"},
                      // Two decision stages for four cities: the report counts route stages.
                      CasoResolver{"Diligencia", T::Diligencia, "N = 2", "f*1\t5", "x*1\t3\t4"},
                      CasoResolver{"PlanProd", T::PlanProd, "N = 2", "f*1\t6", "x*1\t2\t0"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(EspacioTest, GrafoRechazadoAvisaYConservaElInformeAnterior) {
  Mostrar(T::Diligencia);
  Tamano(3);
  Rellenar(T::Diligencia, {{"", "1", ""}, {"", "", "1"}, {"", "", ""}});  // 1->2->3
  espacio.Resolver();
  ASSERT_TRUE(Pagina(T::Diligencia).Resuelto);
  const std::string informe = TextoDe(Pagina(T::Diligencia));

  espacio.FijarCelda(T::Diligencia, 3, 1, "1");  // 1->3 as well
  EXPECT_NO_THROW(espacio.Resolver());

  // The warning, then what breaks the stages, from the route stages themselves.
  EXPECT_EQ(vista.avisos, std::vector<std::string>{"El grafo no está completo desde la ciudad 1 a "
                                                   "la ciudad 3 o alguna ciudad pertenece a más "
                                                   "de una etapa.\nLa ciudad 3 pertenecería a la "
                                                   "etapa 2 y a la etapa 3."});
  EXPECT_EQ(vista.diagnostico[T::Diligencia],
            "El grafo no está completo desde la ciudad 1 a la ciudad 3 o alguna ciudad pertenece "
            "a más de una etapa. La ciudad 3 pertenecería a la etapa 2 y a la etapa 3.");
  EXPECT_EQ(vista.lugaresMarcados[T::Diligencia],
            (std::vector<Lugar>{Lugar::Celda(3, 1), Lugar::Celda(3, 2)}));
  EXPECT_TRUE(vista.errores.empty());
  EXPECT_EQ(TextoDe(Pagina(T::Diligencia)), informe);
  EXPECT_FALSE(Pagina(T::Diligencia).Resuelto);
  EXPECT_TRUE(Activo(Comando::TBImprimir));
  EXPECT_TRUE(Activo(Comando::TBCopiar));
  EXPECT_TRUE(Desactivado(Comando::TBResolver));
}

// Editing, resizing or leaving a solved page keeps its report and its print
// and copy commands; another page's solve does not touch it either.
TEST_F(EspacioTest, PaginaResueltaConservaSuInforme) {
  Ejemplo(T::Carga);
  Pagina(T::Carga).NombreFichero = "mochila.kvc";
  espacio.Resolver();
  const std::string informe = TextoDe(Pagina(T::Carga));

  espacio.FijarCelda(T::Carga, 2, 1, "9");
  espacio.FijarCargaMaxima(TipoProblema::Carga, "3");
  Tamano(5);
  EXPECT_TRUE(Activo(Comando::TBImprimir));
  EXPECT_TRUE(Activo(Comando::TBCopiar));

  Ejemplo(T::PlanProd);
  espacio.Resolver();
  Mostrar(T::Carga);
  EXPECT_TRUE(Activo(Comando::TBImprimir));
  EXPECT_TRUE(Activo(Comando::TBCopiar));

  const PaginaProblema& carga = Pagina(T::Carga);
  EXPECT_TRUE(carga.Resuelto);
  EXPECT_EQ(TextoDe(carga), informe);
  EXPECT_EQ(carga.NombreFichero, "mochila.kvc");
}

TEST_F(EspacioTest, PaginaSinFilasDeDatosSeRechazaAlResolver) {
  espacio.FijarCargaMaxima(TipoProblema::Carga, "5");
  for (T t : TodosLosTipos()) {
    SCOPED_TRACE(static_cast<int>(t));
    Mostrar(t);
    DimensionarPagina(Pagina(t), 0);  // as a file of count 0 leaves it
    espacio.MostrarPagina(t);
    // Nothing to test for emptiness: only the stagecoach verdict refuses.
    EXPECT_EQ(Resoluble(), t != T::Diligencia);
    EXPECT_EQ(MensajeDe([&] { espacio.Resolver(); }), "No hay datos que resolver");
    EXPECT_FALSE(Pagina(t).Resuelto);
    EXPECT_TRUE(Pagina(t).informe.Vacio());
  }
}

// ---- File menu and page change ----------------------------------------------

TEST_F(EspacioTest, MenuArchivoSegunLaPaginaResuelta) {
  const Comando items[] = {Comando::ArchivoGrabarSolucion, Comando::ArchivoGrabarSolucionComo,
                           Comando::ArchivoImprimir,       Comando::ArchivoExportar,
                           Comando::ArchivoGrabarProblema, Comando::ArchivoGrabarProblemaComo};
  // The menu's items follow the active page as the toolbar does, with
  // nothing to do when the menu opens.
  auto menu = [&] {
    std::vector<bool> estado;
    for (Comando c : items) {
      EXPECT_EQ(vista.habilitado.count(c), 1u);
      estado.push_back(Activo(c));
    }
    return estado;
  };
  const std::vector<bool> sinResolver = {false, false, false, false, true, true};
  EXPECT_EQ(menu(), sinResolver);

  Ejemplo(T::Carga);
  espacio.Resolver();
  EXPECT_EQ(menu(), std::vector<bool>(6, true));

  Mostrar(T::PlanProd);
  EXPECT_EQ(menu(), sinResolver);
}

TEST_F(EspacioTest, CambioDePaginaTituloYPista) {
  const struct {
    T tipo;
    const char* titulo;
    const char* pista;
  } paginas[] = {
      {T::Diligencia, "Ciudades", "Abrir un problema de diligencia"},
      {T::PlanProd, "Períodos", "Abrir un problema de planificación de producción"},
      {T::Carga, "Items", "Abrir un problema de carga"},
  };
  for (const auto& p : paginas) {
    espacio.MostrarPagina(p.tipo);
    EXPECT_EQ(espacio.TipoActivo(), p.tipo);
    EXPECT_EQ(vista.tituloTamano, p.titulo);
    EXPECT_EQ(vista.pistaAbrir, p.pista);
  }
}

// The window's title follows the page in front: its file name and whether
// it changed since it was opened, saved or reset.
TEST_F(EspacioTest, ElTituloSigueALaPaginaDelante) {
  EXPECT_EQ(vista.titulo, "");
  espacio.FijarCelda(T::Carga, 1, 1, "2");
  EXPECT_EQ(vista.titulo, "*");
  vista.respuestasGuardar.push_back("mochila.kvc");
  espacio.GuardarProblemaComo();
  EXPECT_EQ(vista.titulo, "mochila.kvc");

  // A change on a page behind does not show; its own mark shows when it
  // comes forward.
  espacio.FijarCelda(T::Diligencia, 2, 1, "4");
  EXPECT_EQ(vista.titulo, "mochila.kvc");
  Mostrar(T::Diligencia);
  EXPECT_EQ(vista.titulo, "*");
  Mostrar(T::Carga);
  espacio.FijarCargaMaxima(T::Carga, "5");
  EXPECT_EQ(vista.titulo, "mochila.kvc*");
  espacio.GuardarProblema();
  EXPECT_EQ(vista.titulo, "mochila.kvc");

  ficheros.leer = [](const std::string&, PaginaProblema&) {};
  vista.respuestasGuardarCambios.push_back(Respuesta::No);
  espacio.AbrirDocumento("viaje.kvd");
  EXPECT_EQ(espacio.TipoActivo(), T::Diligencia);
  EXPECT_EQ(vista.titulo, "viaje.kvd");
  espacio.NuevoProblema();
  EXPECT_EQ(vista.titulo, "");
}

// ---- Files, through the file layer -------------------------------------------

// Start-up and the open dialog take the same road: the page is reset, read
// and shown once; a failed read is shown once too and leaves no file name.
TEST_F(EspacioTest, AbrirReiniciaLeeYMuestraLaPaginaUnaVez) {
  Ejemplo(T::Diligencia);
  espacio.Resolver();
  Tamano(6);
  vista.rejillasCambiadas.clear();
  vista.informesCambiados.clear();

  bool reiniciada = false;
  ficheros.leer = [&](const std::string&, PaginaProblema& p) {
    reiniciada = p.NumDatos() == 4 && DatosVacios(p.rejilla) && p.informe.Vacio() && !p.Resuelto;
    DimensionarPagina(p, 3);
    p.rejilla.FijarCelda(2, 1, "5");
  };
  vista.respuestasAbrir.push_back("viaje.kvd");
  vista.respuestasGuardarCambios.push_back(Respuesta::No);  // the typed graph may go
  espacio.AbrirProblema();

  EXPECT_EQ(vista.filtrosAbrir.back(),
            (std::vector<std::string>{"Problemas de KAVRO (*.kvc *.kvd *.kvp)",
                                      "Problema de Carga (*.kvc)", "Problema de Diligencia (*.kvd)",
                                      "Problema de Plan. Prod. (*.kvp)"}));
  EXPECT_EQ(ficheros.leidos, std::vector<std::string>{"viaje.kvd"});
  EXPECT_TRUE(reiniciada);
  EXPECT_EQ(vista.rejillasCambiadas, std::vector<T>{T::Diligencia});
  EXPECT_EQ(vista.informesCambiados, std::vector<T>{T::Diligencia});
  EXPECT_EQ(Pagina(T::Diligencia).NombreFichero, "viaje.kvd");
  EXPECT_EQ(Pagina(T::Diligencia).NumDatos(), 3);
  EXPECT_TRUE(Desactivado(Comando::TBImprimir));

  // A file that cannot be read changes nothing: the page keeps what it
  // showed, its name and its changes. Only a file that is gone leaves the
  // recent files.
  vista.rejillasCambiadas.clear();
  espacio.FijarCelda(T::Diligencia, 3, 1, "4");
  ficheros.leer = [](const std::string&, PaginaProblema& p) {
    DimensionarPagina(p, 2);
    throw ErrorKavro(mensajes::FilasFueraDeRango("200"));
  };
  vista.respuestasGuardarCambios.push_back(Respuesta::No);
  vista.respuestasAbrir.push_back("malo.kvd");
  ficheros.sellos["malo.kvd"] = {};
  EXPECT_EQ(MensajeDe([&] { espacio.AbrirProblema(); }), "Número de filas fuera de rango: 200");
  vista.respuestasGuardarCambios.push_back(Respuesta::No);
  vista.respuestasAbrir.push_back("borrado.kvd");
  EXPECT_EQ(MensajeDe([&] { espacio.AbrirProblema(); }), "Número de filas fuera de rango: 200");
  EXPECT_TRUE(vista.rejillasCambiadas.empty());
  EXPECT_EQ(Pagina(T::Diligencia).NombreFichero, "viaje.kvd");
  EXPECT_EQ(Pagina(T::Diligencia).NumDatos(), 3);
  EXPECT_EQ(Pagina(T::Diligencia).rejilla.Celda(3, 1), "4");
  EXPECT_TRUE(Pagina(T::Diligencia).Modificada);
  EXPECT_EQ(vista.recientesOlvidados, std::vector<std::string>{"borrado.kvd"});

  // A cancelled dialog reads nothing and changes nothing.
  vista.respuestasGuardarCambios.push_back(Respuesta::No);
  espacio.AbrirProblema();
  EXPECT_EQ(ficheros.leidos.size(), 3u);
  EXPECT_EQ(Pagina(T::Diligencia).NumDatos(), 3);
}

// Two files that set as many cells give pages whose grids have the same
// version: the second page is diagnosed afresh all the same.
TEST_F(EspacioTest, UnFicheroAbiertoSeDiagnosticaDeNuevo) {
  const std::map<std::string, Filas> contenidos = {
      {"malo.kvd", {{"", "1", "1", ""}, {"", "", "1", ""}, {"", "", "", "1"}}},
      {"bueno.kvd", kDiligencia},
  };
  ficheros.leer = [&](const std::string& nombre, PaginaProblema& p) {
    const Filas& filas = contenidos.at(nombre);
    for (size_t f = 0; f < filas.size(); ++f) {
      for (size_t c = 0; c < filas[f].size(); ++c) {
        p.rejilla.FijarCelda(static_cast<int>(c) + 1, static_cast<int>(f) + 1, filas[f][c]);
      }
    }
  };
  espacio.AbrirDocumento("malo.kvd");
  EXPECT_FALSE(Resoluble());
  EXPECT_NE(vista.diagnostico[T::Diligencia], "");

  // Two grids with the same number of edits: the second is diagnosed anew.
  espacio.AbrirDocumento("bueno.kvd");
  EXPECT_TRUE(Resoluble());
  EXPECT_EQ(vista.diagnostico[T::Diligencia], "");
}

TEST_F(EspacioTest, GuardarPreguntaSiElFicheroCambioEnElDisco) {
  Ejemplo(T::Carga);
  vista.respuestasGuardar.push_back("m.kvc");
  espacio.GuardarProblema();
  espacio.GuardarProblema();  // the file is as this page wrote it: no question
  EXPECT_TRUE(vista.confirmaciones.empty());
  EXPECT_EQ(ficheros.escritos.size(), 2u);

  // Another window saves the same file.
  ficheros.sellos["m.kvc"].modificado += 1000;
  espacio.FijarCelda(T::Carga, 1, 1, "9");
  espacio.GuardarProblema();  // No: nothing written, still changed
  EXPECT_EQ(vista.confirmaciones,
            std::vector<std::string>{
                "El fichero m.kvc ha cambiado desde que se abrió o se guardó. ¿Reemplazarlo?"});
  EXPECT_EQ(ficheros.escritos.size(), 2u);
  EXPECT_TRUE(Pagina(T::Carga).Modificada);
  EXPECT_FALSE(espacio.PuedeSalir()) << "leaving still asks";

  vista.respuestasConfirmar.push_back(true);
  espacio.GuardarProblema();
  EXPECT_EQ(ficheros.escritos.size(), 3u);
  EXPECT_FALSE(Pagina(T::Carga).Modificada);

  // A file deleted meanwhile is simply written again.
  ficheros.sellos.erase("m.kvc");
  espacio.GuardarProblema();
  EXPECT_EQ(ficheros.escritos.size(), 4u);
  EXPECT_EQ(vista.confirmaciones.size(), 2u);
}

TEST_F(EspacioTest, LoTecleadoNoTraeControlesNiPasaDeSesentaYCuatroCaracteres) {
  Mostrar(T::Carga);
  espacio.FijarCelda(T::Carga, 1, 1, "1\t2\x1A\x1B[0m");
  EXPECT_EQ(Pagina(T::Carga).rejilla.Celda(1, 1), "1 2  [0m");
  espacio.FijarCelda(T::Carga, 2, 1, std::string(50'000'000, '7'));
  EXPECT_EQ(Pagina(T::Carga).rejilla.Celda(2, 1), std::string(64, '7'));
  espacio.FijarCargaMaxima(TipoProblema::Carga, std::string(70, 'n') + "\r\n");
  EXPECT_EQ(Pagina(T::Carga).cargaMaxima, std::string(64, 'n'));
  // Characters, not bytes: 64 letters of two bytes each stay whole.
  std::string enes;
  for (int i = 0; i < 70; ++i) enes += "ñ";
  espacio.FijarCelda(T::Carga, 3, 1, enes);
  EXPECT_EQ(Pagina(T::Carga).rejilla.Celda(3, 1), enes.substr(0, 128));
}

TEST_F(EspacioTest, GuardarProblemaPideNombreSoloSinElYUnFalloSeMuestra) {
  Ejemplo(T::Carga);
  espacio.GuardarProblema();  // no name: the dialog, cancelled
  EXPECT_EQ(vista.sufijosGuardar, std::vector<std::string>{"kvc"});
  EXPECT_TRUE(ficheros.escritos.empty());

  vista.respuestasGuardar.push_back("/tmp/mochila.kvc");
  espacio.GuardarProblema();
  const std::string problema = prueba::FicherosFalsos::Problema(Pagina(T::Carga));
  using Escritos = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(ficheros.escritos, (Escritos{{"/tmp/mochila.kvc", problema}}));

  espacio.GuardarProblema();  // named now: no dialog
  EXPECT_EQ(vista.sufijosGuardar.size(), 2u);
  EXPECT_EQ(ficheros.escritos.size(), 2u);

  // A failed save leaves the page as it was: its name, and its changes.
  espacio.FijarCelda(T::Carga, 1, 1, "8");
  ficheros.fallarAlEscribir = "Cannot create file \"/solo/x.kvc\". Permission denied";
  vista.respuestasGuardar.push_back("/solo/x.kvc");
  EXPECT_EQ(MensajeDe([&] { espacio.GuardarProblemaComo(); }),
            "Cannot create file \"/solo/x.kvc\". Permission denied");
  EXPECT_EQ(Pagina(T::Carga).NombreFichero, "/tmp/mochila.kvc");
  EXPECT_TRUE(Pagina(T::Carga).Modificada);
}

TEST_F(EspacioTest, SolucionGuardadaImpresaYCopiadaEsElInforme) {
  Ejemplo(T::PlanProd);
  Pagina(T::PlanProd).NombreFichero = "/curso.2024/plan.kvp";
  espacio.Resolver();
  const std::string informe = TextoDe(Pagina(T::PlanProd));

  espacio.GuardarSolucion();
  EXPECT_TRUE(vista.nombresSolucion.empty());
  ASSERT_EQ(ficheros.escritos.size(), 1u);
  EXPECT_EQ(ficheros.escritos[0], std::make_pair(std::string("/curso.2024/plan.sol"), informe));

  // As the dialog proposes; a cancel writes nothing and keeps the name.
  espacio.GuardarSolucionComo();
  EXPECT_EQ(vista.nombresSolucion, std::vector<std::string>{"/curso.2024/plan.sol"});
  EXPECT_EQ(ficheros.escritos.size(), 1u);
  vista.respuestasSolucion.push_back("otra.sol");
  espacio.GuardarSolucionComo();
  EXPECT_EQ(ficheros.escritos.back(), std::make_pair(std::string("otra.sol"), informe));

  vista.imprimir = false;
  espacio.ImprimirSolucion();
  EXPECT_TRUE(ficheros.impresos.empty());
  vista.imprimir = true;
  espacio.ImprimirSolucion();
  EXPECT_EQ(ficheros.impresos, std::vector<std::string>{informe});
  EXPECT_TRUE(vista.impresora->cerrada);

  // The view in front decides what is printed: the stage tables as the
  // print document, in the layout shown and the window's language; the
  // network by the window.
  vista.delante = VistaSolucion::Tablas;
  vista.disposicion = Disposicion::Compacta;
  vista.idioma = Idioma::En;
  espacio.ImprimirSolucion();
  ASSERT_EQ(ficheros.documentos.size(), 1u);
  EXPECT_EQ(ficheros.documentos[0].tipo, T::PlanProd);
  EXPECT_EQ(ficheros.documentos[0].opciones.disposicion, Disposicion::Compacta);
  EXPECT_EQ(ficheros.documentos[0].opciones.idioma, Idioma::En);
  EXPECT_TRUE(ficheros.documentos[0].opciones.impresion);
  EXPECT_EQ(vista.impresos, std::vector<std::string>{"<html>tablas</html>"});
  vista.delante = VistaSolucion::Red;
  espacio.ImprimirSolucion();
  EXPECT_EQ(vista.redesImpresas, std::vector<T>{T::PlanProd});
  EXPECT_EQ(ficheros.impresos.size(), 1u);  // the text printed once only
  vista.delante = VistaSolucion::Texto;

  espacio.CopiarSolucion();
  ASSERT_EQ(vista.copias.size(), 1u);
  EXPECT_EQ(vista.copias[0].first, T::PlanProd);
  std::string conCRLF;
  for (const std::string& linea : prueba::Lineas(Pagina(T::PlanProd).informe)) {
    conCRLF += linea + "\r\n";
  }
  EXPECT_EQ(vista.copias[0].second, conCRLF);
}

// A problem file named "x" proposes "x.sol"; one named "x.sol" would be
// replaced by its own report, so the dialog asks first.
TEST_F(EspacioTest, SolucionSobreElPropioProblemaPreguntaAntes) {
  Ejemplo(T::Carga);
  espacio.Resolver();
  Pagina(T::Carga).NombreFichero = "mochila.sol";
  espacio.GuardarSolucion();
  EXPECT_EQ(vista.nombresSolucion, std::vector<std::string>{"mochila.sol"});
  EXPECT_TRUE(ficheros.escritos.empty());
}

// A page that never had a problem file would write "sol" wherever the
// program runs; the dialog asks instead, proposing "sol".
TEST_F(EspacioTest, SolucionDeUnaPaginaSinNombrePreguntaDonde) {
  Ejemplo(T::Carga);
  espacio.Resolver();
  espacio.GuardarSolucion();
  EXPECT_EQ(vista.nombresSolucion, std::vector<std::string>{"sol"});
  EXPECT_TRUE(ficheros.escritos.empty());

  vista.respuestasSolucion.push_back("/tmp/clase/sol.sol");
  espacio.GuardarSolucion();
  ASSERT_EQ(ficheros.escritos.size(), 1u);
  EXPECT_EQ(ficheros.escritos[0].first, "/tmp/clase/sol.sol");
}

// ---- Export ------------------------------------------------------------------

// "Exportar..." follows the page in front as the solution items do: solved
// pages only, also once their report is stale (as a solution save would).
TEST_F(EspacioTest, ExportarSoloConLaPaginaResuelta) {
  EXPECT_TRUE(Desactivado(Comando::ArchivoExportar));
  Ejemplo(T::Diligencia);
  EXPECT_TRUE(Desactivado(Comando::ArchivoExportar));
  espacio.Resolver();
  EXPECT_TRUE(Activo(Comando::ArchivoExportar));

  Mostrar(T::Carga);
  EXPECT_TRUE(Desactivado(Comando::ArchivoExportar));
  espacio.Exportar();  // a shortcut on an unsolved page asks nothing
  EXPECT_TRUE(vista.propuestasExportar.empty());

  Mostrar(T::Diligencia);
  EXPECT_TRUE(Activo(Comando::ArchivoExportar));
  espacio.FijarCelda(T::Diligencia, 2, 1, "2");
  EXPECT_TRUE(Pagina(T::Diligencia).InformeDesfasado);
  EXPECT_TRUE(Activo(Comando::ArchivoExportar));

  vista.respuestasGuardarCambios.push_back(Respuesta::No);
  espacio.NuevoProblema();
  EXPECT_TRUE(Desactivado(Comando::ArchivoExportar));
}

TEST_F(EspacioTest, ExportarCanceladoNoEscribeNada) {
  Ejemplo(T::Carga);
  Pagina(T::Carga).NombreFichero = "/curso.2024/mochila.kvc";
  espacio.Resolver();
  espacio.Exportar();
  ASSERT_EQ(vista.propuestasExportar.size(), 1u);
  EXPECT_EQ(vista.propuestasExportar[0].nombre, "/curso.2024/mochila.html");
  EXPECT_EQ(vista.propuestasExportar[0].formato, Formato::Html);
  EXPECT_TRUE(ficheros.exportados.empty());
  EXPECT_TRUE(ficheros.escritos.empty());
}

// The format chosen in the dialog reaches the file layer with the page in
// front, and is proposed again next time, ending the proposed name.
TEST_F(EspacioTest, ExportarLlevaElFormatoElegidoALosFicheros) {
  Ejemplo(T::PlanProd);
  Pagina(T::PlanProd).NombreFichero = "/p/plan.kvp";
  espacio.Resolver();
  const std::string informe = TextoDe(Pagina(T::PlanProd));

  const struct {
    const char* elegido;
    Formato formato;
    const char* propuesta;  // proposed before this choice
  } elecciones[] = {
      {"/p/plan.csv", Formato::Csv, "/p/plan.html"},
      {"/q/apuntes.tex", Formato::Latex, "/p/plan.csv"},
      {"/q/plan.txt", Formato::Texto, "/p/plan.tex"},
      {"/q/plan", Formato::Html, "/p/plan.txt"},
  };
  for (const auto& e : elecciones) {
    SCOPED_TRACE(e.elegido);
    vista.respuestasExportar.push_back(DestinoExportacion{e.elegido, e.formato});
    espacio.Exportar();
    EXPECT_EQ(vista.propuestasExportar.back().nombre, e.propuesta);
    ASSERT_FALSE(ficheros.exportados.empty());
    const prueba::FicherosFalsos::Exportacion& hecha = ficheros.exportados.back();
    EXPECT_EQ(hecha.nombre, e.elegido);
    EXPECT_EQ(hecha.formato, e.formato);
    EXPECT_EQ(hecha.tipo, T::PlanProd);
    EXPECT_EQ(hecha.informe, informe);
  }
  EXPECT_EQ(ficheros.exportados.size(), std::size(elecciones));
  EXPECT_EQ(vista.propuestasExportar.back().formato, Formato::Texto);
  // Exporting is no solution save.
  EXPECT_TRUE(ficheros.escritos.empty());
}

TEST_F(EspacioTest, ExportarSinNombreNoProponeNingunoYUnFalloSeMuestra) {
  Ejemplo(T::Carga);
  espacio.Resolver();
  ficheros.fallarAlEscribir = "Cannot create file \"/solo/m.html\". Permission denied";
  vista.respuestasExportar.push_back(DestinoExportacion{"/solo/m.html", Formato::Html});
  EXPECT_EQ(MensajeDe([&] { espacio.Exportar(); }),
            "Cannot create file \"/solo/m.html\". Permission denied");
  EXPECT_EQ(vista.propuestasExportar.back().nombre, "");
  EXPECT_TRUE(ficheros.exportados.empty());
  EXPECT_TRUE(Pagina(T::Carga).Resuelto);
}

// ---- Open by the file's ending ------------------------------------------------

TEST_F(EspacioTest, AbrirLlevaElFicheroASuPaginaYLaTraeAlFrente) {
  const struct {
    T desde;
    const char* fichero;
    T hacia;
  } casos[] = {
      {T::Carga, "/p/plan.kvp", T::PlanProd},
      {T::PlanProd, "/p/viaje.kvd", T::Diligencia},
      {T::Diligencia, "/p/mochila.kvc", T::Carga},
      {T::Carga, "/p/otra.kvc", T::Carga},
  };
  std::vector<std::pair<T, std::string>> leidos;
  ficheros.leer = [&](const std::string& nombre, PaginaProblema& p) {
    leidos.emplace_back(p.tipo, nombre);
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.fichero);
    Mostrar(caso.desde);
    vista.paginasTraidas.clear();
    vista.respuestasAbrir.push_back(caso.fichero);
    espacio.AbrirProblema();
    EXPECT_EQ(leidos.back(), std::make_pair(caso.hacia, std::string(caso.fichero)));
    EXPECT_EQ(espacio.TipoActivo(), caso.hacia);
    EXPECT_EQ(vista.paginasTraidas,
              caso.hacia == caso.desde ? std::vector<T>{} : std::vector<T>{caso.hacia});
    EXPECT_EQ(Pagina(caso.hacia).NombreFichero, caso.fichero);
    EXPECT_EQ(vista.recientes.back(), caso.fichero);
  }
}

TEST_F(EspacioTest, AbrirUnaTerminacionAjenaSeRechazaSinCambiarNada) {
  Ejemplo(T::Carga);
  const std::string antes = prueba::FicherosFalsos::Problema(Pagina(T::Carga));
  for (const char* nombre : {"/p/notas.txt", "/p/mochila.kvcx", "/p/sin-punto"}) {
    vista.respuestasAbrir.push_back(nombre);
    EXPECT_EQ(MensajeDe([&] { espacio.AbrirProblema(); }),
              std::string("Tipo de fichero desconocido: ") + nombre);
  }
  EXPECT_TRUE(ficheros.leidos.empty());
  EXPECT_TRUE(vista.preguntasGuardar.empty());
  EXPECT_EQ(prueba::FicherosFalsos::Problema(Pagina(T::Carga)), antes);
  EXPECT_EQ(espacio.TipoActivo(), T::Carga);
}

// ---- Unsaved changes ------------------------------------------------------------

struct CasoCambios {
  const char* nombre;
  std::vector<Respuesta> respuestas;
  std::optional<std::string> nombreAlGuardar;  // the save dialog's answer
  bool fallaAlGuardar;
  bool sigue;     // whether the command goes on
  bool guardado;  // whether the page was written
};

class CambiosSinGuardar : public EspacioTest, public ::testing::WithParamInterface<CasoCambios> {
 protected:
  // Answers the question and the save dialog as the case says; returns the
  // command's error, if any.
  std::string Contestar(const std::function<void()>& orden) {
    const CasoCambios& caso = GetParam();
    for (Respuesta r : caso.respuestas) vista.respuestasGuardarCambios.push_back(r);
    if (caso.nombreAlGuardar) vista.respuestasGuardar.push_back(*caso.nombreAlGuardar);
    if (caso.fallaAlGuardar) ficheros.fallarAlEscribir = "Cannot create file \"x\". Disco lleno";
    try {
      orden();
    } catch (const ErrorKavro& e) {
      return e.what();
    }
    return {};
  }
  void ComprobarGuardado() {
    EXPECT_EQ(!ficheros.escritos.empty(), GetParam().guardado);
    EXPECT_EQ(vista.preguntasGuardar,
              std::vector<std::string>{"¿Guardar los cambios del problema de Carga?"});
  }
};

TEST_P(CambiosSinGuardar, Nuevo) {
  Ejemplo(T::Carga);
  const std::string error = Contestar([&] { espacio.NuevoProblema(); });
  ComprobarGuardado();
  EXPECT_EQ(DatosVacios(Pagina(T::Carga).rejilla), GetParam().sigue);
  EXPECT_EQ(!error.empty(), GetParam().fallaAlGuardar);
}

TEST_P(CambiosSinGuardar, Abrir) {
  Ejemplo(T::Carga);
  Mostrar(T::PlanProd);  // the question is about the page the file goes to
  vista.respuestasAbrir.push_back("/p/otra.kvc");
  const std::string error = Contestar([&] { espacio.AbrirProblema(); });
  ComprobarGuardado();
  EXPECT_EQ(ficheros.leidos.size(), GetParam().sigue ? 1u : 0u);
  EXPECT_EQ(!error.empty(), GetParam().fallaAlGuardar);
}

TEST_P(CambiosSinGuardar, Salir) {
  Ejemplo(T::Carga);
  bool sale = false;
  const std::string error = Contestar([&] { sale = espacio.PuedeSalir(); });
  ComprobarGuardado();
  EXPECT_EQ(sale, GetParam().sigue);
}

TEST_P(CambiosSinGuardar, NuevoAleatorio) {
  Ejemplo(T::Carga);
  vista.respuestasAleatorio.push_back(OpcionesGenerador{.semilla = 1});
  const std::string error = Contestar([&] { espacio.NuevoProblemaAleatorio(); });
  ComprobarGuardado();
  // kavro-solve --random kvc --seed 1 draws a maximum load of 9.
  EXPECT_EQ(Pagina(T::Carga).cargaMaxima, GetParam().sigue ? "9" : "5");
  EXPECT_EQ(!error.empty(), GetParam().fallaAlGuardar);
}

INSTANTIATE_TEST_SUITE_P(
    Workspace, CambiosSinGuardar,
    ::testing::Values(
        CasoCambios{"SiGuardaYSigue", {Respuesta::Si}, "/p/mochila.kvc", false, true, true},
        CasoCambios{
            "SiConElGuardadoCanceladoAbandona", {Respuesta::Si}, std::nullopt, false, false, false},
        CasoCambios{"SiConElGuardadoFallidoAbandona",
                    {Respuesta::Si},
                    "/p/mochila.kvc",
                    true,
                    false,
                    false},
        CasoCambios{"NoSigueSinGuardar", {Respuesta::No}, std::nullopt, false, true, false},
        CasoCambios{"CancelarAbandona", {Respuesta::Cancelar}, std::nullopt, false, false, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(EspacioTest, SoloPreguntaPorLasPaginasCambiadasYCadaUnaASuTurno) {
  EXPECT_TRUE(espacio.PuedeSalir());
  EXPECT_TRUE(vista.preguntasGuardar.empty());

  Ejemplo(T::Carga);
  Ejemplo(T::PlanProd);
  vista.respuestasGuardarCambios = {Respuesta::No, Respuesta::Cancelar};
  EXPECT_FALSE(espacio.PuedeSalir());
  EXPECT_EQ(vista.preguntasGuardar,
            (std::vector<std::string>{"¿Guardar los cambios del problema de Carga?",
                                      "¿Guardar los cambios del problema de Plan. Prod.?"}));

  // Saving, opening and resetting leave a page unchanged; solving does not
  // change it either way.
  vista.preguntasGuardar.clear();
  vista.respuestasGuardar.push_back("/p/plan.kvp");
  espacio.GuardarProblema();  // Plan. Prod. is in front
  Mostrar(T::Carga);
  espacio.Resolver();
  EXPECT_TRUE(Pagina(T::Carga).Modificada);
  vista.respuestasGuardarCambios = {Respuesta::No};
  espacio.NuevoProblema();
  EXPECT_FALSE(Pagina(T::Carga).Modificada);
  EXPECT_FALSE(Pagina(T::PlanProd).Modificada);
  EXPECT_TRUE(espacio.PuedeSalir());
  EXPECT_EQ(vista.preguntasGuardar,
            std::vector<std::string>{"¿Guardar los cambios del problema de Carga?"});

  // A cell set to the text it already holds changes nothing.
  espacio.FijarCelda(T::Carga, 1, 1, "");
  EXPECT_FALSE(Pagina(T::Carga).Modificada);
  espacio.FijarCargaMaxima(TipoProblema::Carga, "");
  EXPECT_FALSE(Pagina(T::Carga).Modificada);
}

// ---- The stale report ---------------------------------------------------------

TEST_F(EspacioTest, UnInformeQueYaNoCorrespondeSeMarcaHastaResolverDeNuevo) {
  Ejemplo(T::Carga);  // typed before any solve: nothing to mark
  EXPECT_FALSE(vista.desfasado[T::Carga]);

  espacio.Resolver();
  EXPECT_FALSE(vista.desfasado[T::Carga]);
  const struct {
    const char* cambio;
    std::function<void()> hacer;
  } cambios[] = {
      {"una celda", [&] { espacio.FijarCelda(T::Carga, 2, 1, "9"); }},
      {"la carga maxima", [&] { espacio.FijarCargaMaxima(TipoProblema::Carga, "6"); }},
      {"el tamano", [&] { Tamano(5); }},
  };
  for (const auto& c : cambios) {
    SCOPED_TRACE(c.cambio);
    c.hacer();
    EXPECT_TRUE(vista.desfasado[T::Carga]);
    EXPECT_TRUE(Pagina(T::Carga).InformeDesfasado);
    // Printing, copying and saving keep working on the report.
    EXPECT_TRUE(Activo(Comando::TBImprimir));
    EXPECT_TRUE(Activo(Comando::TBCopiar));
    espacio.FijarCelda(T::Carga, 1, 5, "1");  // fill what a larger size adds
    espacio.FijarCelda(T::Carga, 2, 5, "1");
    espacio.FijarCelda(T::Carga, 3, 5, "1");
    espacio.Resolver();
    EXPECT_FALSE(vista.desfasado[T::Carga]);
  }

  // A failed solve keeps the old report, and its mark.
  espacio.FijarCelda(T::Carga, 2, 1, "x");
  EXPECT_THROW(espacio.Resolver(), ErrorKavro);
  EXPECT_TRUE(vista.desfasado[T::Carga]);

  // A reset leaves nothing to mark.
  vista.respuestasGuardarCambios.push_back(Respuesta::No);
  espacio.NuevoProblema();
  EXPECT_FALSE(vista.desfasado[T::Carga]);
}

// A solve that fails (an error, or a stagecoach graph refused) leaves the
// earlier report on show under the stale mark: printing, copying, saving and
// exporting keep working on it, and copy that report.
TEST_F(EspacioTest, UnaResolucionFallidaDejaUsarElInformeAnterior) {
  const struct {
    const char* caso;
    T tipo;
    int columna, fila;
    const char* texto;
  } casos[] = {
      {"una celda que no es un número", T::Carga, 2, 1, "x"},
      {"un grafo sin etapas", T::Diligencia, 3, 2, "1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Ejemplo(c.tipo);
    espacio.Resolver();
    const std::string informe = TextoDe(Pagina(c.tipo));
    espacio.FijarCelda(c.tipo, c.columna, c.fila, c.texto);
    try {
      espacio.Resolver();
    } catch (const ErrorKavro&) {
    }
    EXPECT_FALSE(Pagina(c.tipo).Resuelto);
    EXPECT_TRUE(vista.desfasado[c.tipo]);
    for (Comando cmd : {Comando::TBImprimir, Comando::TBCopiar, Comando::ArchivoImprimir,
                        Comando::ArchivoCopiarSolucion, Comando::ArchivoGrabarSolucion,
                        Comando::ArchivoGrabarSolucionComo, Comando::ArchivoExportar}) {
      EXPECT_TRUE(Activo(cmd)) << static_cast<int>(cmd);
    }
    vista.copias.clear();
    espacio.CopiarSolucion();
    ASSERT_EQ(vista.copias.size(), 1u);
    EXPECT_EQ(vista.copias[0].second, TextoConCRLF(Pagina(c.tipo).informe));
    EXPECT_EQ(TextoDe(Pagina(c.tipo)), informe);
    vista.propuestasExportar.clear();
    espacio.Exportar();
    EXPECT_EQ(vista.propuestasExportar.size(), 1u);
    vista.respuestasGuardarCambios.push_back(Respuesta::No);
    espacio.NuevoProblema();
    EXPECT_TRUE(Desactivado(Comando::TBCopiar));
  }
}

// ---- Why a page cannot be solved, and why a plan has no feasible start -------

TEST_F(EspacioTest, LaLineaDeEstadoDiceAlMomentoPorQueNoSePuedeResolver) {
  const struct {
    const char* caso;
    T tipo;
    std::function<void()> hacer;
    std::string texto;
    std::vector<Lugar> lugares;
  } casos[] = {
      {"una pagina de carga vacia",
       T::Carga,
       [] {},
       "Falta la carga máxima",
       {Lugar::CargaMaxima()}},
      {"una celda vacia",
       T::Carga,
       [&] {
         espacio.FijarCargaMaxima(TipoProblema::Carga, "5");
         Rellenar(T::Carga, {{"2", "3", "1"}, {"3", ""}});
       },
       "Falta el dato de la fila 2, columna Valor",
       {Lugar::Celda(2, 2)}},
      {"una palabra",
       T::Carga,
       [&] {
         Rellenar(T::Carga, kCarga);
         espacio.FijarCelda(T::Carga, 2, 2, "cuatro");
       },
       "El dato de la fila 2, columna Valor no es un número entero",
       {Lugar::Celda(2, 2)}},
      {"una ciudad en dos etapas",
       T::Diligencia,
       [&] {
         Rellenar(T::Diligencia, kDiligencia);
         espacio.FijarCelda(T::Diligencia, 3, 2, "1");  // 2->3 as well as 1->3
       },
       "El grafo no está completo desde la ciudad 1 a la ciudad 4 o alguna ciudad pertenece a "
       "más de una etapa. La ciudad 3 pertenecería a la etapa 2 y a la etapa 3.",
       {Lugar::Celda(3, 1), Lugar::Celda(3, 2)}},
      {"la ultima ciudad inalcanzable",
       T::Diligencia,
       [&] {
         espacio.FijarCelda(T::Diligencia, 3, 2, "");
         espacio.FijarCelda(T::Diligencia, 4, 2, "");  // 2 and 3 lead nowhere
         espacio.FijarCelda(T::Diligencia, 4, 3, "");
       },
       "El grafo no está completo desde la ciudad 1 a la ciudad 4 o alguna ciudad pertenece a "
       "más de una etapa. Tras la etapa 2 (ciudades 2, 3) no se puede llegar a la ciudad 4.",
       {Lugar::Celda(1, 2), Lugar::Celda(2, 2), Lugar::Celda(3, 2), Lugar::Celda(4, 2),
        Lugar::Celda(1, 3), Lugar::Celda(2, 3), Lugar::Celda(3, 3), Lugar::Celda(4, 3)}},
      {"un grafo que se puede resolver",
       T::Diligencia,
       [&] { Rellenar(T::Diligencia, kDiligencia); },
       "",
       {}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Mostrar(caso.tipo);
    caso.hacer();
    EXPECT_EQ(vista.diagnostico[caso.tipo], caso.texto);
    EXPECT_EQ(vista.lugaresMarcados[caso.tipo], caso.lugares);
  }
}

// A plan whose start has no feasible decision: the report is the usual one,
// and the page says why, until the page is reset.
TEST_F(EspacioTest, UnPlanSinInicioFactibleSeExplica) {
  Mostrar(T::PlanProd);
  Tamano(2);
  // Period 2 asks for 5; periods 1 and 2 can make 2 + 1.
  Rellenar(T::PlanProd, {{"2", "1", "4", "3", "1", "1"}, {"1", "4", "0", "2", "2", "1"}});
  espacio.Resolver();
  EXPECT_TRUE(prueba::Lineas(Pagina(T::PlanProd).informe).back() == "f*1\t-");
  EXPECT_EQ(vista.explicacion[T::PlanProd],
            "En el período 2 no se puede cubrir la demanda: los períodos 1 a 2 piden 5 y solo se "
            "pueden producir 3.");
  EXPECT_EQ(Pagina(T::PlanProd).Explicacion.Texto(), vista.explicacion[T::PlanProd]);

  espacio.FijarCelda(T::PlanProd, 1, 2, "3");  // now 2 + 3 covers 5
  espacio.Resolver();
  EXPECT_EQ(vista.explicacion[T::PlanProd], "");

  espacio.FijarCelda(T::PlanProd, 1, 2, "1");
  espacio.Resolver();
  vista.respuestasGuardarCambios.push_back(Respuesta::No);
  espacio.NuevoProblema();
  EXPECT_EQ(vista.explicacion[T::PlanProd], "");
}

// ---- Random problems -------------------------------------------------------------

// Every data cell of a page, row by row, as Generar lists an exercise's.
std::vector<std::string> CeldasDatos(const PaginaProblema& p) {
  std::vector<std::string> celdas;
  for (int f = 1; f < p.rejilla.NumFilas(); ++f) {
    for (int c = 1; c < p.rejilla.NumColumnas(); ++c) celdas.emplace_back(p.rejilla.Celda(c, f));
  }
  return celdas;
}

struct CasoAleatorio {
  const char* nombre;
  T tipo;
  OpcionesGenerador opciones;
  std::string_view filas, sinSalida;  // the dialog's captions
  int filasMinimas;
  const char* esquina;  // the grid's corner header
};

class Aleatorio : public EspacioTest, public ::testing::WithParamInterface<CasoAleatorio> {};

// The exercise Generar draws for the options, in a page as a new problem
// leaves it but changed: untitled, unsolved, its old report gone.
TEST_P(Aleatorio, LaPaginaEsElEjercicioDeGenerar) {
  const CasoAleatorio& caso = GetParam();
  Ejemplo(caso.tipo);
  EXPECT_TRUE(Activo(Comando::ArchivoNuevoAleatorio));
  espacio.Resolver();
  ASSERT_TRUE(Pagina(caso.tipo).Resuelto);
  Pagina(caso.tipo).NombreFichero = "antes.kvx";
  vista.respuestasGuardarCambios.push_back(Respuesta::No);
  vista.respuestasAleatorio.push_back(caso.opciones);
  vista.informesCambiados.clear();
  espacio.NuevoProblemaAleatorio();

  Tablero tablero;
  const std::optional<Ejercicio> esperado =
      Generar(*Descripcion(caso.tipo).problema, caso.opciones, tablero);
  ASSERT_TRUE(esperado);
  const PaginaProblema& p = Pagina(caso.tipo);
  EXPECT_EQ(p.NumDatos(), esperado->filas);
  if (caso.opciones.filas != 0) {
    EXPECT_EQ(p.NumDatos(), caso.opciones.filas);
  }
  EXPECT_EQ(p.rejilla.NumColumnas(), esperado->columnas + 1);
  EXPECT_EQ(CeldasDatos(p), esperado->celdas);
  EXPECT_EQ(p.cargaMaxima, esperado->cargaMaxima);
  EXPECT_EQ(ColumnaDe(p.rejilla, 0), Numeros(caso.esquina, p.NumDatos()));
  EXPECT_EQ(p.NombreFichero, "");
  EXPECT_TRUE(p.Modificada);
  EXPECT_FALSE(p.Resuelto);
  EXPECT_TRUE(p.informe.Vacio());
  EXPECT_EQ(vista.informesCambiados, std::vector<T>{caso.tipo});
  EXPECT_TRUE(Resoluble());
  EXPECT_EQ(vista.diagnostico[caso.tipo], "");

  // The dialog named the kind's rows and dead ends; the next one starts
  // from the choices accepted.
  ASSERT_EQ(vista.peticionesAleatorio.size(), 1u);
  const PeticionAleatorio& peticion = vista.peticionesAleatorio[0];
  EXPECT_EQ(peticion.filas, caso.filas);
  EXPECT_EQ(peticion.sinSalida, caso.sinSalida);
  EXPECT_EQ(peticion.filasMinimas, caso.filasMinimas);
  EXPECT_EQ(peticion.propuesta.filas, 0);
  espacio.NuevoProblemaAleatorio();  // cancelled
  const OpcionesGenerador& propuesta = vista.peticionesAleatorio.at(1).propuesta;
  EXPECT_EQ(propuesta.filas, caso.opciones.filas);
  EXPECT_EQ(propuesta.empates, caso.opciones.empates);
  EXPECT_EQ(propuesta.infactibles, caso.opciones.infactibles);
  EXPECT_EQ(propuesta.sinSalida, caso.opciones.sinSalida);
}

INSTANTIATE_TEST_SUITE_P(
    Workspace, Aleatorio,
    ::testing::Values(CasoAleatorio{"CargaDeTamanoAMano",
                                    T::Carga,
                                    {.semilla = 1},
                                    "Items",
                                    "Estados sin salida",
                                    1,
                                    "Item"},
                      CasoAleatorio{"DiligenciaConCiudadesSinSalida",
                                    T::Diligencia,
                                    {.semilla = 7, .filas = 9, .sinSalida = 1},
                                    "Ciudades",
                                    "Ciudades sin salida",
                                    2,
                                    ""},
                      CasoAleatorio{
                          "PlanConEmpatesYLaMayorSemilla",
                          T::PlanProd,
                          {.semilla = UINT64_MAX, .filas = 5, .empates = 1, .infactibles = 3},
                          "Períodos",
                          "Estados sin salida",
                          1,
                          "n"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The seed and options of kavro-solve --random kvc --seed 1 give the
// exercise its documentation shows.
TEST_F(EspacioTest, AleatorioComoKavroSolve) {
  vista.respuestasAleatorio.push_back(OpcionesGenerador{.semilla = 1});
  espacio.NuevoProblemaAleatorio();
  const PaginaProblema& p = Pagina(T::Carga);
  EXPECT_EQ(p.cargaMaxima, "9");
  EXPECT_EQ(CeldasDatos(p),
            (std::vector<std::string>{"5", "4", "2", "4", "8", "2", "2", "8", "2", "4", "5", "2"}));
  EXPECT_TRUE(vista.preguntasGuardar.empty());  // nothing typed, nothing asked
}

// Cancelled, or without an exercise among the tries: the page stays as it
// was, and nobody is asked about its changes.
TEST_F(EspacioTest, AleatorioCanceladoOSinEjercicioNoCambiaLaPagina) {
  Ejemplo(T::Carga);
  espacio.Resolver();
  const std::string informe = TextoDe(Pagina(T::Carga));
  const uint64_t version = Pagina(T::Carga).rejilla.Version();
  vista.rejillasCambiadas.clear();

  espacio.NuevoProblemaAleatorio();
  // A loading exercise never has a state without a feasible decision.
  vista.respuestasAleatorio.push_back(OpcionesGenerador{.semilla = 3, .sinSalida = 1});
  EXPECT_EQ(MensajeDe([&] { espacio.NuevoProblemaAleatorio(); }),
            "No se encontró un problema con esas condiciones en 10000 intentos");

  EXPECT_EQ(vista.peticionesAleatorio.size(), 2u);
  EXPECT_TRUE(vista.preguntasGuardar.empty());
  EXPECT_TRUE(vista.rejillasCambiadas.empty());
  const PaginaProblema& p = Pagina(T::Carga);
  EXPECT_EQ(p.rejilla.Version(), version);
  EXPECT_EQ(FilaDe(p.rejilla, 1), (std::vector<std::string>{"1", "2", "3", "1"}));
  EXPECT_EQ(p.cargaMaxima, "5");
  EXPECT_TRUE(p.Modificada);
  EXPECT_TRUE(p.Resuelto);
  EXPECT_EQ(TextoDe(p), informe);
}

}  // namespace
}  // namespace kavro
