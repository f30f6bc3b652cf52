// Practice on a page: the solution kept from every way out while it lasts,
// its own copy of the solve, the answers saved, read back and resumed, and
// no unsaved answer lost unasked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/errores.h"
#include "ficheros_falsos.h"
#include "vista_falsa.h"
#include "workspace/espacio.h"

namespace kavro {
namespace {

using T = TipoProblema;

// Production, 2 periods: produce 2 in period 1 and hold one (cost 6). Stage 1
// shows inventory 0; its decision x = 2 (column 3) totals 6.
const std::vector<std::vector<std::string>> kPlanProd = {{"2", "1", "1", "3", "1", "1"},
                                                         {"1", "1", "0", "2", "2", "1"}};
const Casilla kTotal{1, 0, 3, TipoColumna::Total};
const Casilla kOptimo{1, 0, 0, TipoColumna::Optimo};

class PracticaEspacio : public ::testing::Test {
 protected:
  prueba::VistaFalsa vista;
  prueba::FicherosFalsos ficheros;
  Espacio espacio{vista, ficheros};

  void SetUp() override {
    espacio.Arrancar({});
    espacio.MostrarPagina(T::PlanProd);
    vista.respuestasTexto.push_back("2");
    espacio.CambiarTamano();
    for (size_t f = 0; f < kPlanProd.size(); ++f) {
      for (size_t c = 0; c < kPlanProd[f].size(); ++c) {
        espacio.FijarCelda(T::PlanProd, static_cast<int>(c) + 1, static_cast<int>(f) + 1,
                           kPlanProd[f][c]);
      }
    }
    espacio.Resolver();
  }

  Practica& Empezar(const OpcionesPractica& opciones = {}) {
    vista.respuestasPractica.push_back(opciones);
    espacio.Practicar();
    Practica* p = espacio.PracticaDe(T::PlanProd);
    EXPECT_NE(p, nullptr);
    return *p;
  }

  // Every way the solution leaves the window, tried: what came out.
  size_t Salidas() {
    espacio.CopiarSolucion();
    espacio.ImprimirSolucion();
    vista.respuestasSolucion.push_back("sol.txt");
    espacio.GuardarSolucionComo();
    vista.respuestasExportar.push_back(DestinoExportacion{"x.html", Formato::Html, {}});
    espacio.Exportar();
    return vista.copias.size() + ficheros.impresos.size() + vista.impresos.size() +
           ficheros.escritos.size() + ficheros.exportados.size();
  }
};

TEST_F(PracticaEspacio, MientrasSePracticaLaSolucionNoSale) {
  const std::vector<Comando> salidas = {Comando::TBImprimir,
                                        Comando::TBCopiar,
                                        Comando::ArchivoGrabarSolucion,
                                        Comando::ArchivoGrabarSolucionComo,
                                        Comando::ArchivoImprimir,
                                        Comando::ArchivoCopiarSolucion,
                                        Comando::ArchivoExportar};
  Empezar();
  EXPECT_EQ(vista.practicasCambiadas, std::vector<T>{T::PlanProd});
  for (Comando c : salidas) EXPECT_FALSE(vista.Habilitado(c)) << static_cast<int>(c);
  vista.delante = VistaSolucion::Tablas;
  EXPECT_EQ(Salidas(), 0u);

  ASSERT_TRUE(espacio.TerminarPractica());  // nothing answered: nothing asked
  EXPECT_TRUE(vista.preguntasGuardar.empty());
  EXPECT_EQ(espacio.PracticaDe(T::PlanProd), nullptr);
  for (Comando c : salidas) EXPECT_TRUE(vista.Habilitado(c)) << static_cast<int>(c);
  EXPECT_EQ(Salidas(), 4u);
}

// Solving again, or emptying the page, leaves the practice checking what it
// started with.
TEST_F(PracticaEspacio, LaPracticaGuardaSuPropiaSolucion) {
  Practica& p = Empezar();
  espacio.FijarCelda(T::PlanProd, 4, 1, "9");  // a setup cost of 9 in period 1
  espacio.Resolver();
  vista.respuestasGuardarCambios.push_back(Respuesta::No);
  espacio.NuevoProblema();
  EXPECT_FALSE(espacio.Pagina(T::PlanProd).Resuelto);
  EXPECT_EQ(p.Confirmar(kTotal, "6"), Veredicto::Correcto);
  EXPECT_EQ(&p, espacio.PracticaDe(T::PlanProd));
}

TEST_F(PracticaEspacio, LasRespuestasSeGuardanSeReanudanYNoSePierden) {
  OpcionesPractica una;
  una.etapa = 1;
  Practica& p = Empezar(una);
  espacio.RespuestasCambiadas(T::PlanProd);
  p.Confirmar(kTotal, "6");
  p.Confirmar(kOptimo, "5");

  // A hint shown is kept with the answers.
  EXPECT_EQ(p.Pista(kOptimo), 2);
  EXPECT_EQ(p.Total().medios, 2);

  // Ending asks; Cancelar keeps the practice, Sí saves through the dialog,
  // which proposes a name beside the problem's (none here).
  vista.respuestasGuardarCambios.push_back(Respuesta::Cancelar);
  EXPECT_FALSE(espacio.TerminarPractica());
  EXPECT_NE(espacio.PracticaDe(T::PlanProd), nullptr);
  vista.respuestasGuardarCambios.push_back(Respuesta::Si);
  vista.respuestasFicheroRespuestas.push_back("ana.csv");
  EXPECT_TRUE(espacio.TerminarPractica());
  EXPECT_EQ(vista.preguntasGuardar,
            std::vector<std::string>(2, "¿Guardar las respuestas de la práctica?"));
  EXPECT_EQ(vista.dialogosRespuestas.back(), "guardar|respuestas.csv");
  const std::string csv = ficheros.respuestas.at("ana.csv");
  EXPECT_NE(csv.find("1,0,2,6,,\r\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find("1,0,*,5,,f*=2\r\n"), std::string::npos) << csv;
  EXPECT_EQ(csv.find("\n2,"), std::string::npos);  // only the stage practised

  // Opened on a page not practising: the file proposes its stage and fields,
  // and the practice starts from its answers.
  vista.respuestasFicheroRespuestas.push_back("ana.csv");
  vista.respuestasPractica.push_back(std::nullopt);  // cancelled: nothing starts
  espacio.AbrirRespuestas();
  EXPECT_EQ(espacio.PracticaDe(T::PlanProd), nullptr);
  ASSERT_EQ(vista.propuestasPractica.size(), 2u);
  ASSERT_TRUE(vista.propuestasPractica.back());
  const OpcionesPractica propuesta = *vista.propuestasPractica.back();
  EXPECT_EQ(propuesta.etapa, 1);
  EXPECT_EQ(propuesta.pedido.Nombres(), "f f*");
  EXPECT_EQ(propuesta.pedido.DisposicionTablas(), Disposicion::Compacta);

  vista.respuestasFicheroRespuestas.push_back("ana.csv");
  vista.respuestasPractica.push_back(propuesta);
  espacio.AbrirRespuestas();
  Practica* reanudada = espacio.PracticaDe(T::PlanProd);
  ASSERT_NE(reanudada, nullptr);
  EXPECT_EQ(reanudada->VeredictoDe(kTotal), Veredicto::Correcto);
  EXPECT_EQ(reanudada->VeredictoDe(kOptimo), Veredicto::Incorrecto);
  EXPECT_EQ(reanudada->Peldano(kOptimo), 2);  // the hint shown came back with it
  EXPECT_EQ(reanudada->Total().medios, 2);

  // A file that cannot be read changes nothing of the practice going on.
  ficheros.respuestas["malo.csv"] = "etapa,estado,decision,f\n1,0,9,6\n";
  vista.respuestasFicheroRespuestas.push_back("malo.csv");
  try {
    espacio.AbrirRespuestas();
    ADD_FAILURE() << "read";
  } catch (const ErrorKavro& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Línea 2, columna 3:", 0), 0u) << e.what();
  }
  EXPECT_EQ(espacio.PracticaDe(T::PlanProd)->VeredictoDe(kTotal), Veredicto::Correcto);

  // Leaving the program asks about answers not saved.
  espacio.PracticaDe(T::PlanProd)->Confirmar(kOptimo, "6");
  espacio.RespuestasCambiadas(T::PlanProd);
  vista.respuestasGuardarCambios.push_back(Respuesta::Cancelar);
  EXPECT_FALSE(espacio.PuedeSalir());
}

// A page that can be solved but is not: "Practicar" and "Corregir
// respuestas" are offered, the practice solves out of sight, and the page
// stays unsolved, its views never told of a solve.
TEST(PracticaSinResolver, LaSolucionNuncaSeMuestra) {
  prueba::VistaFalsa vista;
  prueba::FicherosFalsos ficheros;
  Espacio espacio{vista, ficheros};
  espacio.Arrancar({});
  espacio.MostrarPagina(T::PlanProd);
  EXPECT_FALSE(vista.Habilitado(Comando::Practicar));  // an empty grid
  vista.respuestasTexto.push_back("2");
  espacio.CambiarTamano();
  for (size_t f = 0; f < kPlanProd.size(); ++f) {
    for (size_t c = 0; c < kPlanProd[f].size(); ++c) {
      espacio.FijarCelda(T::PlanProd, static_cast<int>(c) + 1, static_cast<int>(f) + 1,
                         kPlanProd[f][c]);
    }
  }
  EXPECT_TRUE(vista.Habilitado(Comando::Practicar));
  EXPECT_TRUE(vista.Habilitado(Comando::ArchivoCorregirRespuestas));
  const size_t informes = vista.informesCambiados.size();
  vista.respuestasPractica.push_back(OpcionesPractica{});
  espacio.Practicar();
  Practica* p = espacio.PracticaDe(T::PlanProd);
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(vista.propuestasPractica.back());  // the choices last made
  EXPECT_FALSE(espacio.Pagina(T::PlanProd).Resuelto);
  EXPECT_EQ(vista.informesCambiados.size(), informes);
  EXPECT_EQ(p->Confirmar(kTotal, "6"), Veredicto::Correcto);
  ASSERT_TRUE(espacio.TerminarPractica() || espacio.PracticaDe(T::PlanProd) == nullptr);

  // Corregir respuestas on it: the same, from the file's answers.
  ficheros.respuestas["r.csv"] = "etapa,estado,decision,f\n1,0,2,6\n";
  vista.respuestasFicheroRespuestas.push_back("r.csv");
  vista.respuestasPractica.push_back(OpcionesPractica{});
  espacio.AbrirRespuestas();
  ASSERT_NE(espacio.PracticaDe(T::PlanProd), nullptr);
  EXPECT_EQ(espacio.PracticaDe(T::PlanProd)->VeredictoDe(kTotal), Veredicto::Correcto);
  EXPECT_FALSE(espacio.Pagina(T::PlanProd).Resuelto);
}

// "Nuevo problema aleatorio..." with "Practicar ahora": the exercise is drawn
// and practised at once, never shown solved.
TEST(PracticaSinResolver, PracticarAhoraUnProblemaAleatorio) {
  prueba::VistaFalsa vista;
  prueba::FicherosFalsos ficheros;
  Espacio espacio{vista, ficheros};
  espacio.Arrancar({});
  espacio.MostrarPagina(T::Diligencia);
  vista.respuestasAleatorio.push_back(OpcionesGenerador{.semilla = 5});
  vista.practicarAleatorio = true;
  vista.respuestasPractica.push_back(OpcionesPractica{});
  espacio.NuevoProblemaAleatorio();
  ASSERT_NE(espacio.PracticaDe(T::Diligencia), nullptr);
  EXPECT_FALSE(espacio.Pagina(T::Diligencia).Resuelto);
  EXPECT_GT(espacio.PracticaDe(T::Diligencia)->Total().entradas, 0);
}

TEST(PracticaSinResolver, ElNombreQueSeProponeParaLasRespuestas) {
  EXPECT_EQ(NombreRespuestasPropuesto(""), "respuestas.csv");
  EXPECT_EQ(NombreRespuestasPropuesto("/home/ana/curso.2024/mochila.kvc"),
            "/home/ana/curso.2024/mochila-respuestas.csv");
  EXPECT_EQ(NombreRespuestasPropuesto("plan"), "plan-respuestas.csv");
}

}  // namespace
}  // namespace kavro
