#!/usr/bin/env python3
"""kavro-solve --format on the example problems, each export read back.

The text report (--format text) is the reference: the HTML page is parsed
with html.parser, the CSV table with the csv module, and the LaTeX fragment
is compiled with pdflatex and read back with pdftotext; every stage and
optimum of the report must come back from each of them, and every policy from
the HTML page and the LaTeX fragment, in both layouts of the stage tables
(--layout full, compact) and in both languages (--lang). The LaTeX of wide
stages must fit an A4 page: its log has no overfull box.

    exportar_test.py KAVRO_SOLVE EXAMPLES_DIR
"""

import csv
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata
import unittest
from html.parser import HTMLParser

SOLVE = ""
EJEMPLOS = ""
FICHEROS = ("mochila.kvc", "diligencia.kvd", "produccion.kvp")
DATOS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "datos")
# Four periods: every stage of 6 or 7 decisions, wider than a page in full.
CUATRO_PERIODOS = os.path.join(DATOS, "produccion-cuatro-periodos.kvp")
# The kind's title in each language, which heads the page and its model.
TITULOS = {"mochila.kvc": ("Problema de carga", "Loading problem"),
           "diligencia.kvd": ("Problema de la diligencia", "Stagecoach problem"),
           "produccion.kvp": ("Problema de planificación de la producción",
                              "Production planning problem")}
PAQUETES_PERMITIDOS = {"booktabs", "longtable", "array", "xcolor", "colortbl", "amsmath",
                       "graphicx", "fontenc", "fontspec"}


def ejecutar(*argumentos):
    return subprocess.run([SOLVE, *argumentos], capture_output=True, timeout=120, check=False)


def exportar(fichero, formato, *opciones):
    r = ejecutar(os.path.join(EJEMPLOS, fichero), "--format", formato, *opciones)
    if r.returncode != 0:
        raise AssertionError(f"{fichero} --format {formato}: {r.returncode} {r.stderr!r}")
    return r.stdout


def legible(fila):
    """A report row as every other output writes it: its optimal decisions
    separated by spaces ("4 5"), never by the report's comma."""
    return [*fila[:-1], fila[-1].replace(",", " ")]


def compacta(fila):
    """A report row in the compact layout: the state, each decision's total,
    the optimum and the decisions."""
    return [fila[0], *fila[1:-2][3::4], *fila[-2:]]


def leer_html(crudo):
    lector = LectorHtml()
    lector.feed(crudo.decode("utf-8"))
    lector.close()
    return lector


def tablas_de_etapa(lector, clase="etapa"):
    """n -> the stage's tables of the class, in order."""
    etapas = {}
    for t in lector.tablas:
        if t["atributos"].get("class") == clase:
            etapas.setdefault(int(t["atributos"]["data-etapa"]), []).append(t)
    return etapas


class Informe:
    """The text report, split into its stages, optimum and policies."""

    def __init__(self, texto):
        self.lineas = texto.split("\n")
        assert self.lineas[-1] == "", "every line ends with LF"
        self.lineas.pop()
        self.etapas = {}  # n -> {"decisiones": [...], "filas": [[fields]]}
        self.optimo = None
        self.politicas = []
        self.cuenta = None
        actual = None
        i = 0
        while i < len(self.lineas):
            linea = self.lineas[i]
            if linea.startswith("N = "):
                n = int(linea[4:])
                decisiones = self.lineas[i + 1].split("\t")[1::4]
                actual = {"decisiones": decisiones, "filas": []}
                self.etapas[n] = actual
                i += 3  # the decision and label lines
                continue
            if linea == "":
                actual = None
            elif actual is not None:
                actual["filas"].append(linea.split("\t"))
            elif linea.startswith("f*1\t"):
                self.optimo = linea.split("\t")[1]
            elif linea.startswith("x*1\t"):
                self.politicas.append(linea.split("\t")[1:])
            else:
                self.cuenta = linea
            i += 1
        self.num_etapas = max(self.etapas)

    def optimas(self, n, fila):
        """Indices (in the row's fields) of the totals that reach the optimum."""
        if fila[-2] == "-":
            return set()
        decisiones = self.etapas[n]["decisiones"]
        return {1 + 4 * decisiones.index(x) + 3 for x in fila[-1].split(",")}

    def red(self):
        """Nodes and arcs of the network: the states reachable from the start
        along complete decisions, one column per stage and the last states."""
        alcanzados = {1: {self.etapas[1]["filas"][0][0]}}
        arcos = 0
        for n in range(1, self.num_etapas + 1):
            siguientes = set()
            for fila in self.etapas[n]["filas"]:
                if fila[0] not in alcanzados[n]:
                    continue
                for k in range(len(self.etapas[n]["decisiones"])):
                    celda = fila[1 + 4 * k: 5 + 4 * k]
                    if "-" not in celda:
                        arcos += 1
                        siguientes.add(celda[0])
            alcanzados[n + 1] = siguientes
        return sum(len(s) for s in alcanzados.values()), arcos


class LectorHtml(HTMLParser):
    """Tables as rows of (text, marked as optimal) cells, and what the page
    holds that it must not."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.etiquetas = []
        self.atributos = []
        self.tablas = []  # {"atributos": {...}, "cabecera": [...], "cuerpo": [...]}
        self.lineas_svg = []
        self.estados_svg = 0
        self.parrafos = []
        self.orden = []  # the sections' ids and "etapa" for a stage table, as they come
        self._tabla = None
        self._seccion = None
        self._fila = None
        self._celda = None
        self._parrafo = None

    def handle_starttag(self, etiqueta, atributos):
        self.etiquetas.append(etiqueta)
        self.atributos.extend(atributos)
        a = dict(atributos)
        if etiqueta == "section":
            self.orden.append(a.get("id"))
        if etiqueta == "table":
            self._tabla = {"atributos": a, "cabecera": [], "cuerpo": []}
            self.tablas.append(self._tabla)
            if "data-etapa" in a:
                self.orden.append("etapa")
        elif etiqueta in ("thead", "tbody"):
            self._seccion = "cabecera" if etiqueta == "thead" else "cuerpo"
        elif etiqueta == "tr" and self._tabla is not None:
            self._fila = []
            self._tabla[self._seccion].append(self._fila)
        elif etiqueta in ("td", "th") and self._fila is not None:
            self._celda = {"texto": "", "clase": a.get("class", ""), "fuerte": False}
            self._fila.append(self._celda)
        elif etiqueta == "strong" and self._celda is not None:
            self._celda["fuerte"] = True
        elif etiqueta == "line":
            self.lineas_svg.append(a)
        elif etiqueta in ("circle", "rect") and "estado" in a.get("class", "").split():
            # A state is a circle, or a rounded bar when its texts need more room.
            self.estados_svg += 1
        elif etiqueta == "p":
            self._parrafo = ""

    def handle_startendtag(self, etiqueta, atributos):
        self.handle_starttag(etiqueta, atributos)

    def handle_endtag(self, etiqueta):
        if etiqueta == "table":
            self._tabla = None
        elif etiqueta in ("td", "th"):
            self._celda = None
        elif etiqueta == "tr":
            self._fila = None
        elif etiqueta == "p" and self._parrafo is not None:
            self.parrafos.append(self._parrafo)
            self._parrafo = None

    def handle_data(self, datos):
        if self._celda is not None:
            self._celda["texto"] += datos
        if self._parrafo is not None:
            self._parrafo += datos


class Exportar(unittest.TestCase):
    def informe(self, fichero):
        return Informe(exportar(fichero, "text").decode("utf-8"))

    def test_html(self):
        for fichero in FICHEROS:
            for disposicion in ("full", "compact"):
                with self.subTest(fichero=fichero, disposicion=disposicion):
                    self.comprobar_html(fichero, disposicion)

    def comprobar_html(self, fichero, disposicion):
        informe = self.informe(fichero)
        crudo = exportar(fichero, "html", "--layout", disposicion)
        lector = leer_html(crudo)

        # Self-contained: nothing runs, nothing is fetched.
        for prohibida in ("script", "link", "img", "iframe", "object", "embed"):
            self.assertNotIn(prohibida, lector.etiquetas)
        for nombre, _ in lector.atributos:
            self.assertNotIn(nombre, ("src", "href", "xlink:href"))
            self.assertFalse(nombre.startswith("on"), nombre)
        self.assertNotIn(b"url(", crudo)
        self.assertNotIn(b"@import", crudo)

        etapas = tablas_de_etapa(lector)
        self.assertEqual(sorted(etapas), list(range(1, informe.num_etapas + 1)))
        for n, tablas in etapas.items():
            self.assertEqual(len(tablas), 1, f"stage {n}: one table on screen")
            tabla = tablas[0]
            esperada = informe.etapas[n]
            cabecera = [c["texto"] for c in tabla["cabecera"][0]]
            self.assertEqual(cabecera[1:-2], esperada["decisiones"], f"stage {n}")
            filas = [[c["texto"] for c in fila] for fila in tabla["cuerpo"]]
            reporte = [legible(fila) for fila in esperada["filas"]]
            if disposicion == "compact":
                reporte = [compacta(fila) for fila in reporte]
            self.assertEqual(filas, reporte, f"stage {n}")
            for fila, original in zip(tabla["cuerpo"], esperada["filas"]):
                marcadas = {i for i, c in enumerate(fila)
                            if "optimo" in c["clase"].split() and c["fuerte"]}
                optimas = informe.optimas(n, original)
                if disposicion == "compact":
                    optimas = {1 + (i - 1) // 4 for i in optimas}
                self.assertEqual(marcadas, optimas, f"stage {n}, state {original[0]}")
                for i, c in enumerate(fila):
                    if i not in marcadas:
                        self.assertFalse(c["fuerte"] or "optimo" in c["clase"])

        self.assertEqual(lector.etiquetas.count("svg"), 1)
        nodos, arcos = informe.red()
        lineas = [a for a in lector.lineas_svg if "arco" in a.get("class", "").split()]
        self.assertEqual(len(lineas), arcos)
        self.assertEqual(lector.estados_svg, nodos)

        # The model and the data, the stages, then the answer with the policies.
        self.assertEqual(list(dict.fromkeys(lector.orden)),
                         ["modelo", "datos", "etapa", "respuesta"])
        self.assertEqual(lector.orden[-1], "respuesta")
        self.assertIn("Óptimo: f*1 = " + informe.optimo, lector.parrafos)
        politicas = [t for t in lector.tablas
                     if t["atributos"].get("class") == "politicas"]
        self.assertEqual(len(politicas), 1)
        filas = [[c["texto"] for c in fila] for fila in politicas[0]["cuerpo"]]
        self.assertEqual(filas, [[f"Política {i}", *p]
                                 for i, p in enumerate(informe.politicas, 1)])

    def test_html_en_ingles(self):
        for fichero in FICHEROS:
            with self.subTest(fichero=fichero):
                informe = self.informe(fichero)
                crudo = exportar(fichero, "html", "--lang", "en")
                self.assertIn(b'<html lang="en">', crudo)
                lector = leer_html(crudo)
                leyendas = re.findall(r"<caption>([^<]*)</caption>", crudo.decode("utf-8"))
                # A stage's printed parts repeat its caption, then continue it.
                self.assertEqual(list(dict.fromkeys(l for l in leyendas
                                                    if not l.endswith(" (continued)"))),
                                 [f"Stage {n}" for n in range(informe.num_etapas, 0, -1)]
                                 + ["Optimal policies"])
                titulo = f"{TITULOS[fichero][1]}: {fichero}"
                self.assertIn(f"<title>KAVRO: {titulo}</title>".encode(), crudo)
                self.assertIn(f"<h1>{titulo}</h1>".encode(), crudo)
                secciones = re.findall(r"<h2>([^<]*)</h2>", crudo.decode("utf-8"))
                self.assertEqual(secciones, ["Model", "Data", "Stages", "Network", "Answer"])
                self.assertIn("Optimum: f*1 = " + informe.optimo, lector.parrafos)
                for ingles in ("Objective", "Recurrence", "Legend", "Policy 1"):
                    self.assertIn(ingles.encode(), crudo)
                for espanol in ("Objetivo", "Respuesta", "Política", "Etapa"):
                    self.assertNotIn(espanol.encode(), crudo)
                # The stage tables are the same whatever the language.
                def etapas(tablas):
                    return [t["cuerpo"] for t in tablas if "data-etapa" in t["atributos"]]
                self.assertEqual(etapas(lector.tablas),
                                 etapas(leer_html(exportar(fichero, "html")).tablas))

    def test_html_impreso_por_partes(self):
        """A stage wider than the printed page is shown whole on screen and
        printed in parts, which together hold the whole table."""
        for disposicion in ("full", "compact"):
            with self.subTest(disposicion=disposicion):
                r = ejecutar(CUATRO_PERIODOS, "--format", "html", "--layout", disposicion)
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertIn(b"@media print{", r.stdout)
                lector = leer_html(r.stdout)
                enteras = tablas_de_etapa(lector)
                partes = tablas_de_etapa(lector, "etapa parte")
                self.assertEqual(sorted(enteras), [1, 2, 3, 4])
                if disposicion == "full":
                    self.assertEqual(sorted(partes), [1, 2, 3, 4], "every stage is split")
                for n, trozos in partes.items():
                    self.assertGreater(len(trozos), 1)
                    self.assertEqual([t["atributos"]["data-parte"] for t in trozos],
                                     [str(i) for i in range(1, len(trozos) + 1)])
                    entera = [[c["texto"] for c in fila] for fila in enteras[n][0]["cuerpo"]]
                    unidas = [[fila[0]] for fila in entera]
                    for trozo in trozos:
                        for unida, fila in zip(unidas, trozo["cuerpo"]):
                            self.assertEqual(fila[0]["texto"], unida[0], "the state repeated")
                            unida.extend(c["texto"] for c in fila[1:])
                    self.assertEqual(unidas, entera, f"stage {n}")

    def test_csv(self):
        cabecera = ["etapa", "estado", "decision", "siguiente", "f_siguiente", "contribucion",
                    "f", "optima"]
        for fichero in FICHEROS:
            with self.subTest(fichero=fichero):
                informe = self.informe(fichero)
                crudo = exportar(fichero, "csv")
                self.assertTrue(crudo.endswith(b"\r\n"))
                self.assertEqual(crudo.count(b"\n"), crudo.count(b"\r\n"))
                registros = list(csv.reader(io.StringIO(crudo.decode("utf-8"), newline="")))
                self.assertEqual(registros[0], cabecera)
                for registro in registros:
                    self.assertEqual(len(registro), 8, registro)

                # Every entry of the report's stage tables, in the report's
                # order; each state closed by its optimum and its decisions.
                esperados = [cabecera]
                for n in sorted(informe.etapas, reverse=True):
                    etapa = informe.etapas[n]
                    for fila in etapa["filas"]:
                        optimas = [] if fila[-1] == "-" else fila[-1].split(",")
                        for k, x in enumerate(etapa["decisiones"]):
                            esperados.append([str(n), fila[0], x, *fila[1 + 4 * k: 5 + 4 * k],
                                              "1" if x in optimas else "0"])
                        esperados.append([str(n), fila[0], "*", "", "", "", fila[-2],
                                          " ".join(optimas) or "-"])
                self.assertEqual(registros, esperados)

                # The optimum is stage 1's closing record, its decisions the
                # first decisions of the policies.
                optimo = registros[-1]
                self.assertEqual(optimo[:3], ["1", informe.etapas[1]["filas"][0][0], "*"])
                self.assertEqual(optimo[6], informe.optimo)
                self.assertEqual(optimo[7].split(" "),
                                 sorted({p[0] for p in informe.politicas}, key=int))

                # Scripts read the same table whatever the layout or the language.
                for opciones in (["--layout", "compact"], ["--lang", "en"]):
                    r = ejecutar(os.path.join(EJEMPLOS, fichero), "--format", "csv", *opciones)
                    self.assertEqual(r.returncode, 0, r.stderr)
                    self.assertEqual(r.stdout, crudo, opciones)

    def compilar(self, fragmento, registro=None):
        """Compiles the fragment in an A4 article that loads only the packages
        its top comment names; the PDF's text, its blanks collapsed. The
        compiler's log is appended to `registro` when given."""
        cabecera = []
        for linea in fragmento.split("\n"):
            if not linea.startswith("%"):
                break
            cabecera.append(linea)
        # The first line names LuaLaTeX when the fragment needs it; each
        # "% Necesita" line is one line of the preamble.
        motor = "lualatex" if "lualatex" in cabecera[0] else "pdflatex"
        pdflatex, pdftotext = shutil.which(motor), shutil.which("pdftotext")
        if not pdflatex or not pdftotext:
            self.fail(f"{motor} and pdftotext are needed "
                      "(scripts/setup-debian.sh installs them)")
        preambulo = [re.sub(r"^% (Necesita|Needs) ", "", linea) for linea in cabecera
                     if re.match(r"^% (Necesita|Needs) \\", linea)]
        paquetes = []
        for lista in re.findall(r"\\usepackage(?:\[[^]]*\])?\{([^}]*)\}", "\n".join(preambulo)):
            paquetes += [p.strip() for p in lista.split(",")]
        self.assertTrue(paquetes, "the top comment names the packages")
        self.assertLessEqual(set(paquetes), PAQUETES_PERMITIDOS)

        with tempfile.TemporaryDirectory() as carpeta:
            with open(os.path.join(carpeta, "fragmento.tex"), "w", encoding="utf-8") as f:
                f.write(fragmento)
            with open(os.path.join(carpeta, "hoja.tex"), "w", encoding="utf-8") as f:
                f.write("\\documentclass[a4paper]{article}\n" + "\n".join(preambulo) +
                        "\n\\begin{document}\n\\input{fragmento}\n\\end{document}\n")
            r = subprocess.run([pdflatex, "-interaction=nonstopmode", "-halt-on-error", "hoja.tex"],
                               cwd=carpeta, capture_output=True, timeout=300, check=False)
            self.assertEqual(r.returncode, 0, r.stdout.decode("utf-8", "replace")[-3000:])
            if registro is not None:
                with open(os.path.join(carpeta, "hoja.log"), encoding="latin-1") as f:
                    registro.append(f.read())
            subprocess.run([pdftotext, "-layout", "hoja.pdf", "hoja.txt"], cwd=carpeta,
                           check=True, timeout=60)
            with open(os.path.join(carpeta, "hoja.txt"), encoding="utf-8") as f:
                # pdftotext reads an accented i as a dotless one and its accent.
                texto = " ".join(f.read().split()).replace("\u0131\u0301", "i\u0301")
                return unicodedata.normalize("NFC", texto)

    def test_latex(self):
        """Every stage, the optimum and the policies come back from the PDF,
        after the model and the data, and the page holds it all: no overfull
        box wider than 1pt."""
        for fichero in FICHEROS:
            for disposicion, idioma in (("full", "es"), ("compact", "es"), ("full", "en")):
                with self.subTest(fichero=fichero, disposicion=disposicion, idioma=idioma):
                    informe = self.informe(fichero)
                    registro = []
                    texto = self.compilar(exportar(fichero, "latex", "--layout", disposicion,
                                                   "--lang", idioma).decode("utf-8"), registro)
                    anchos = [float(x) for x in re.findall(
                        r"Overfull \\hbox \(([0-9.]+)pt too wide\)", registro[0])]
                    self.assertTrue(all(a <= 1 for a in anchos), anchos)
                    es = idioma == "es"
                    titulo = TITULOS[fichero][0 if es else 1]
                    partes = [f"{titulo}: {fichero}", "Objetivo:" if es else "Objective:",
                              "Datos" if es else "Data",
                              f"{'Etapa' if es else 'Stage'} {informe.num_etapas}",
                              "Respuesta" if es else "Answer",
                              "Política 1" if es else "Policy 1"]
                    posiciones = [texto.find(parte) for parte in partes]
                    self.assertNotIn(-1, posiciones, partes)
                    self.assertEqual(posiciones, sorted(posiciones), partes)
                    for n, etapa in informe.etapas.items():
                        self.assertIn(f"{'Etapa' if es else 'Stage'} {n}", texto)
                        for fila in etapa["filas"]:
                            fila = legible(fila)
                            if disposicion == "compact":
                                fila = compacta(fila)
                            self.assertIn(" ".join(fila), texto, f"stage {n}")
                    self.assertRegex(texto, r"=\s*" + re.escape(informe.optimo) + r"(\s|$)")
                    for politica in informe.politicas:
                        self.assertIn(" ".join(politica), texto)

    def test_latex_nombres_en_cualquier_escritura(self):
        """A file named in any script is titled letter for letter: the
        fragment's first lines name what its letters need (the encodings for
        pdflatex, or LuaLaTeX), and it compiles with just that."""
        for nombre, motor in (("càrrega-ç.kvc", "pdflatex"), ("Ольга.kvc", "pdflatex"),
                              ("Γιώργος.kvc", "pdflatex"), ("王小明.kvc", "lualatex")):
            with self.subTest(nombre=nombre), tempfile.TemporaryDirectory() as carpeta:
                problema = os.path.join(carpeta, nombre)
                shutil.copy(os.path.join(EJEMPLOS, "mochila.kvc"), problema)
                r = ejecutar(problema, "--format", "latex")
                self.assertEqual(r.returncode, 0, r.stderr)
                fragmento = r.stdout.decode("utf-8")
                self.assertEqual(motor == "lualatex", "lualatex" in fragmento.split("\n")[0])
                texto = self.compilar(fragmento)
                self.assertIn(f"Problema de carga: {nombre}", texto)

    def test_latex_cabe_en_la_pagina(self):
        """Stages wider than the text, in both layouts and languages, are split
        into tables that fit it: no overfull box wider than 1pt."""
        with tempfile.TemporaryDirectory() as carpeta:
            # 41 decisions a stage, totals of three digits.
            ancha = os.path.join(carpeta, "ancha.kvc")
            with open(ancha, "wb") as f:
                f.write(b"40\r\n2\r\n1\t7\t40\r\n1\t9\t40\r\n")
            for problema, etapas in ((CUATRO_PERIODOS, 4), (ancha, 2)):
                for disposicion, idioma in (("full", "es"), ("compact", "en")):
                    with self.subTest(problema=os.path.basename(problema),
                                      disposicion=disposicion):
                        r = ejecutar(problema, "--format", "latex", "--layout", disposicion,
                                     "--lang", idioma)
                        self.assertEqual(r.returncode, 0, r.stderr)
                        registro = []
                        texto = self.compilar(r.stdout.decode("utf-8"), registro)
                        anchos = [float(x) for x in re.findall(
                            r"Overfull \\hbox \(([0-9.]+)pt too wide\)", registro[0])]
                        self.assertTrue(all(a <= 1 for a in anchos), anchos)
                        etapa, sigue = (("Etapa", "(continuación)") if idioma == "es"
                                        else ("Stage", "(continued)"))
                        for n in range(1, etapas + 1):
                            self.assertIn(f"{etapa} {n}", texto)
                        if disposicion == "full" or problema == ancha:
                            self.assertIn(f"{etapa} 1 {sigue}", texto)

    def test_latex_de_una_etapa_enorme_compila(self):
        # 101 decisions a stage and 101 states at stage 2: more columns than
        # TeX aligns in one longtable, more rows than a page holds.
        with tempfile.TemporaryDirectory() as carpeta:
            problema = os.path.join(carpeta, "grande.kvc")
            with open(problema, "wb") as f:
                f.write(b"100\r\n2\r\n1\t1\t100\r\n1\t2\t100\r\n")
            r = ejecutar(problema, "--format", "latex")
            self.assertEqual(r.returncode, 0, r.stderr)
        texto = self.compilar(r.stdout.decode("utf-8"))
        self.assertIn("Etapa 2", texto)
        self.assertIn("Etapa 1", texto)

    def test_formato_desconocido(self):
        ejemplo = os.path.join(EJEMPLOS, FICHEROS[0])
        for argumentos in (["--format", "pdf"], ["--format=HTML"], ["--format", ""],
                           ["--format"]):
            with self.subTest(argumentos=argumentos):
                r = ejecutar(ejemplo, *argumentos)
                self.assertEqual(r.returncode, 64)
                self.assertEqual(r.stdout, b"")
                self.assertTrue(r.stderr.startswith(b"kavro-solve: "), r.stderr)
        r = ejecutar(ejemplo, "--format", "pdf")
        self.assertTrue(r.stderr.startswith(
            "kavro-solve: Formato desconocido: pdf (text, html, csv, latex o xlsx)\n".encode("utf-8")),
            r.stderr)

    def test_salida_a_fichero(self):
        ejemplo = os.path.join(EJEMPLOS, FICHEROS[1])
        with tempfile.TemporaryDirectory() as carpeta:
            for formato in ("html", "csv", "latex"):
                with self.subTest(formato=formato):
                    salida = os.path.join(carpeta, "s." + formato)
                    r = ejecutar(ejemplo, f"--format={formato}", "--output", salida)
                    self.assertEqual(r.returncode, 0, r.stderr)
                    self.assertEqual(r.stdout, b"")
                    with open(salida, "rb") as f:
                        self.assertEqual(f.read(), exportar(FICHEROS[1], formato))
        # The text format is the report as it always was.
        self.assertEqual(exportar(FICHEROS[1], "text"),
                         ejecutar(ejemplo).stdout)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    SOLVE, EJEMPLOS = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0], "-v"])
