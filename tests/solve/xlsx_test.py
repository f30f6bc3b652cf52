#!/usr/bin/python3
"""kavro-solve --format xlsx on the example problems, read back with openpyxl.

Each workbook is read twice, as formulas and as the values cached with them.
The text report is the reference for every stage sheet's numbers, the
optimum and the policies. Every entry of a stage sheet is a formula (the
state a decision leads to, f*(n+1), c, f, f* and x*), and so are f*(1) and
the answer's totals; numbers are numbers. LibreOffice, headless, recomputes
each workbook as written and after a data cell is edited: the values must
be those of kavro-solve's own solve of the edited problem.

    xlsx_test.py KAVRO_SOLVE EXAMPLES_DIR
"""

import os
import pty
import re
import subprocess
import sys
import tempfile
import unittest

import openpyxl
from openpyxl.utils import column_index_from_string

from exportar_test import FICHEROS, Informe, LectorHtml

SOLVE = ""
EJEMPLOS = ""
FILAS_CABECERA = 3  # title, decisions, labels
HOJAS = {"es": ("Modelo", "Datos", "Etapa ", "Políticas", "Política "),
         "en": ("Model", "Data", "Stage ", "Policies", "Policy ")}

REFERENCIA = re.compile(r"(?:'([^']+)'!)?\$?([A-Z]+)\$?([0-9]+)$")
FUNCION = re.compile(r"=(MAX|MIN)\((.*)\)$")
MATRIZ = re.compile(r"=(MAX|MIN)\(IF\(MOD\(COLUMN\(([A-Z]+[0-9]+):([A-Z]+[0-9]+)\),4\)=1,"
                    r"\2:\3\)\)$")

# A profile of LibreOffice's own for the test, which recomputes every formula
# of a workbook it opens rather than trusting the values cached in it.
PERFIL_LIBREOFFICE = """<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry"
           xmlns:xs="http://www.w3.org/2001/XMLSchema"
           xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load">
<prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>0</value></prop></item>
</oor:items>
"""

# For each example, a data cell of the Datos sheet, its new value, and the
# same edit of the problem file's lines (line, field): the stages keep their
# states and feasible decisions, the totals, optima and optimal decisions
# change.
EDICIONES = {
    "mochila.kvc": ("C4", 5, (2, 1)),     # item 1's value, 3
    "diligencia.kvd": ("D2", 1, (1, 2)),  # d(1, 3), 4
    "produccion.kvp": ("F2", 3, (1, 4)),  # V1, 1
}


def editado(problema, linea, campo, valor):
    """The problem file's bytes with one field replaced."""
    with open(problema, "rb") as f:
        lineas = f.read().split(b"\r\n")
    campos = lineas[linea].split(b"\t")
    campos[campo] = str(valor).encode()
    lineas[linea] = b"\t".join(campos)
    return b"\r\n".join(lineas)


def ejecutar(*argumentos, **opciones):
    return subprocess.run([SOLVE, *argumentos], capture_output=True, timeout=120, check=False,
                          **opciones)


def celda(referencia, hoja):
    """(sheet, row, column) of "E5" or "'Etapa 2'!E5", the sheet `hoja`
    when it names none."""
    m = REFERENCIA.match(referencia)
    if not m:
        raise AssertionError(f"not a cell reference: {referencia!r}")
    return m.group(1) or hoja, int(m.group(3)), column_index_from_string(m.group(2))


def recalcular(libros, carpeta):
    """The workbooks recomputed by LibreOffice, headless: {path: values}."""
    perfil = os.path.join(carpeta, "perfil")
    os.makedirs(os.path.join(perfil, "user"), exist_ok=True)
    with open(os.path.join(perfil, "user", "registrymodifications.xcu"), "w",
              encoding="utf-8") as f:
        f.write(PERFIL_LIBREOFFICE)
    salida = os.path.join(carpeta, "recalculados")
    r = subprocess.run(["soffice", f"-env:UserInstallation=file://{perfil}", "--headless",
                        "--norestore", "--convert-to", "xlsx", "--outdir", salida, *libros],
                       capture_output=True, timeout=600, check=False)
    if r.returncode != 0:
        raise AssertionError(f"soffice: {r.returncode} {r.stderr!r}")
    return {libro: openpyxl.load_workbook(os.path.join(salida, os.path.basename(libro)),
                                          data_only=True)
            for libro in libros}


def filas_etapa(hoja, columna_optimo):
    """A stage sheet's rows as the report writes them: the state, each
    decision's four entries, the optimum and the optimal decisions."""
    return [[texto(hoja.cell(f, c).value) for c in range(1, columna_optimo + 2)]
            for f in range(FILAS_CABECERA + 1, hoja.max_row + 1)]


def texto(v):
    """A cached cell as the report writes it."""
    if v is None:
        return ""
    if isinstance(v, float) and v.is_integer():
        v = int(v)
    if isinstance(v, str):
        return v.replace(" ", ",")  # the optimal decisions
    return str(v)


class Xlsx(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.carpeta = tempfile.TemporaryDirectory()

    @classmethod
    def tearDownClass(cls):
        cls.carpeta.cleanup()

    def libro(self, problema, *argumentos):
        salida = os.path.join(self.carpeta.name, os.path.basename(problema) + ".xlsx")
        r = ejecutar(problema, "--format", "xlsx", "--output", salida, *argumentos)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stdout, b"")
        return (openpyxl.load_workbook(salida),
                openpyxl.load_workbook(salida, data_only=True))

    def comprobar_etapa(self, formulas, valores, n, etapa, sentido, num_etapas, nombre):
        """Stage n's sheet against the report's table `etapa`: its values,
        and a formula in every entry."""
        hf, hv = formulas[nombre(n)], valores[nombre(n)]
        grupos = len(etapa["decisiones"])
        columna_optimo = 2 + 4 * grupos  # from 1
        self.assertEqual([texto(hv.cell(2, 2 + 4 * k).value) for k in range(grupos)],
                         etapa["decisiones"])
        self.assertEqual(filas_etapa(hv, columna_optimo), etapa["filas"], nombre(n))

        for f in range(FILAS_CABECERA + 1, hv.max_row + 1):
            totales = set()
            for k in range(grupos):
                c_estado, c_fsig, c_contr, c_total = (2 + 4 * k + i for i in range(4))
                for c in (c_estado, c_fsig, c_contr, c_total):
                    v = hv.cell(f, c).value
                    # Numbers are numbers; an undefined entry is the grey "-".
                    self.assertTrue(isinstance(v, (int, float)) or v == "-", (n, f, c, v))
                    if v == "-":
                        self.assertEqual(hv.cell(f, c).font.color.rgb[-6:], "808080")
                        continue
                    formula = hf.cell(f, c).value
                    if c == c_fsig and n == num_etapas:
                        self.assertEqual(formula, 0)  # f*(N+1) = 0
                    else:
                        self.assertTrue(str(formula).startswith("="), (n, f, c, formula))
                    if c == c_fsig and n < num_etapas:
                        self.assertTrue(formula.startswith(f"=INDEX('{nombre(n + 1)}'!"),
                                        formula)
                v = hv.cell(f, c_total).value
                if v == "-":
                    self.assertFalse(hv.cell(f, c_total).font.b)
                    continue
                totales.add(hv.cell(f, c_total).coordinate)
                # f(n) = c(n) + f*(n+1), both of the same group.
                self.assertEqual(hf.cell(f, c_total).value,
                                 f"={hf.cell(f, c_contr).coordinate}+"
                                 f"{hf.cell(f, c_fsig).coordinate}")

            # f*(n): MAX or MIN of exactly the row's feasible totals; x*(n):
            # the decisions whose total reaches it.
            formula = hf.cell(f, columna_optimo).value
            optimo = hv.cell(f, columna_optimo).value
            if not totales or optimo == "-":
                self.assertEqual(optimo, "-")
                continue
            self.assertEqual(FUNCION.match(formula).group(1), sentido)
            nombradas = {hv.cell(*celda(r, nombre(n))[1:]).coordinate
                         for r in FUNCION.match(formula).group(2).split(",")}
            self.assertEqual(nombradas, totales, formula)
            self.assertTrue(hf.cell(f, columna_optimo + 1).value.startswith("=_xlfn.TEXTJOIN("))
            # The totals that reach the optimum, and only those, are bold and tinted.
            for coordenada in totales:
                c = hv[coordenada]
                self.assertEqual(bool(c.font.b), c.value == optimo, coordenada)
                if c.value == optimo:
                    self.assertEqual(c.fill.fgColor.rgb[-6:], "CDEBCD")

    def test_ejemplos(self):
        for fichero in FICHEROS:
            with self.subTest(fichero=fichero):
                problema = os.path.join(EJEMPLOS, fichero)
                informe = Informe(ejecutar(problema).stdout.decode("utf-8"))
                formulas, valores = self.libro(problema)
                modelo, datos, etapa, politicas, politica = HOJAS["es"]
                nombre = lambda n: etapa + str(n)  # noqa: E731
                N = informe.num_etapas
                self.assertEqual(valores.sheetnames,
                                 [modelo, datos, *(nombre(n) for n in range(N, 0, -1)),
                                  politicas])

                hoja = valores[modelo]
                self.assertEqual(hoja["B2"].value, fichero)
                maximiza = fichero.endswith(".kvc")
                self.assertEqual(hoja["B3"].value, "maximizar" if maximiza else "minimizar")

                # The data as the HTML export's data table shows them (a
                # missing stagecoach arc blank in both), but for the corner:
                # the grid's in the workbook, what a row is on the page.
                html = LectorHtml()
                html.feed(ejecutar(problema, "--format", "html").stdout.decode("utf-8"))
                tabla = next(t for t in html.tablas if t["atributos"].get("class") == "datos")
                filas_html = [[c["texto"] for c in fila]
                              for fila in tabla["cabecera"] + tabla["cuerpo"]]
                hoja = valores[datos]
                primera = 3 if maximiza else 1
                if maximiza:
                    self.assertEqual(hoja["A1"].value, "Carga máxima")
                    self.assertIsInstance(hoja["B1"].value, int)
                filas = [[texto(v) for v in fila] for fila in
                         hoja.iter_rows(min_row=primera, max_col=len(filas_html[0]),
                                        values_only=True)]
                self.assertEqual([filas[0][1:], *filas[1:]],
                                 [filas_html[0][1:], *filas_html[1:]])

                for n in range(1, N + 1):
                    self.comprobar_etapa(formulas, valores, n, informe.etapas[n],
                                         "MAX" if maximiza else "MIN", N, nombre)

                hoja = valores[politicas]
                self.assertEqual(texto(hoja["B2"].value), informe.optimo)
                self.assertTrue(formulas[politicas]["B2"].value.startswith(
                    f"='{nombre(1)}'!"))
                # The policies' rows, up to the blank row before the answer.
                filas = []
                for fila in hoja.iter_rows(min_row=5, values_only=True):
                    if fila[0] is None:
                        break
                    filas.append(fila)
                listadas = [[texto(v) for v in fila[1:N + 1]] for fila in filas]
                self.assertEqual(listadas, informe.politicas)
                self.assertEqual([f[0] for f in filas],
                                 [politica + str(i + 1) for i in range(len(listadas))])
                # Then the answer in the problem's terms, one block per policy.
                columna_a = [f[0] for f in hoja.iter_rows(values_only=True)]
                self.assertIn("Respuesta", columna_a)
                titulos = columna_a[columna_a.index("Respuesta") + 1:]
                self.assertEqual([t for t in titulos if t],
                                 [politica + str(i + 1) for i in range(len(listadas))])
                # The answer's numbers are numbers, its totals sums of them.
                inicio = columna_a.index("Respuesta") + 1
                for fila_f, fila_v in zip(list(formulas[politicas].iter_rows())[inicio:],
                                          list(hoja.iter_rows())[inicio:]):
                    for cf, cv in zip(fila_f[1:], fila_v[1:]):
                        if isinstance(cv.value, str):
                            self.assertFalse(cv.value.lstrip("-").isdigit(), cv.coordinate)
                    if fila_v[0].value == "Total":
                        sumas = [c.value for c in fila_f if str(c.value).startswith("=SUM(")]
                        self.assertTrue(sumas, fila_v[0].coordinate)
                # The model in words: its recurrence among them.
                rotulos = [f[0] for f in valores[modelo].iter_rows(values_only=True)]
                for rotulo in ("Etapas", "Estados", "Decisiones", "Recurrencia", "Leyenda"):
                    self.assertIn(rotulo, rotulos)

    def test_ingles(self):
        problema = os.path.join(EJEMPLOS, FICHEROS[1])
        informe = Informe(ejecutar(problema).stdout.decode("utf-8"))
        _, valores = self.libro(problema, "--lang", "en")
        modelo, datos, etapa, politicas, _ = HOJAS["en"]
        self.assertEqual(valores.sheetnames,
                         [modelo, datos,
                          *(etapa + str(n) for n in range(informe.num_etapas, 0, -1)),
                          politicas])
        self.assertEqual(valores[modelo]["B3"].value, "minimise")

    def test_fila_con_mas_totales_de_los_que_toma_una_funcion(self):
        # 301 feasible decisions in the one state of the one stage: more
        # arguments than MAX takes, so the optimum reads the row's range,
        # and more than one formula joins, so x* joins parts beside it.
        problema = os.path.join(self.carpeta.name, "ancha.kvc")
        with open(problema, "wb") as f:
            f.write(b"300\r\n1\r\n1\t2\t300\r\n")
        informe = Informe(ejecutar(problema).stdout.decode("utf-8"))
        formulas, valores = self.libro(problema)
        hf, hv = formulas["Etapa 1"], valores["Etapa 1"]
        columna = 2 + 4 * len(informe.etapas[1]["decisiones"])
        coordenada = hf.cell(FILAS_CABECERA + 1, columna).coordinate
        self.assertEqual(hf.formula_attributes[coordenada]["t"], "array")
        self.assertTrue(MATRIZ.match(hf[coordenada].value), hf[coordenada].value)
        self.assertEqual(hv[coordenada].value, 600)
        self.assertEqual(filas_etapa(hv, columna), informe.etapas[1]["filas"])
        x = hf.cell(FILAS_CABECERA + 1, columna + 1)
        self.assertRegex(x.value, r'^=_xlfn\.TEXTJOIN\(" ",TRUE,[A-Z]+4:[A-Z]+4\)$')
        recalculado = recalcular([os.path.join(self.carpeta.name, "ancha.kvc.xlsx")],
                                 self.carpeta.name)
        hoja = next(iter(recalculado.values()))["Etapa 1"]
        self.assertEqual(filas_etapa(hoja, columna), informe.etapas[1]["filas"])

    def test_libreoffice_recalcula_el_libro_y_sus_datos_editados(self):
        """Each example's workbook recomputed as written, and after one data
        cell is edited, equals kavro-solve's solve of the same data."""
        libros, esperados = [], {}
        carpeta = os.path.join(self.carpeta.name, "edicion")
        os.makedirs(carpeta)
        for fichero in FICHEROS:
            original = os.path.join(EJEMPLOS, fichero)
            referencia, valor, (linea, campo) = EDICIONES[fichero]
            cambiado = os.path.join(carpeta, "editado-" + fichero)
            with open(cambiado, "wb") as f:
                f.write(editado(original, linea, campo, valor))
            for problema, nombre in ((original, "tal-cual-"), (cambiado, "editado-")):
                informe = Informe(ejecutar(problema).stdout.decode("utf-8"))
                libro = os.path.join(carpeta, nombre + fichero + ".xlsx")
                r = ejecutar(original, "--format", "xlsx", "--output", libro)
                self.assertEqual(r.returncode, 0, r.stderr)
                if problema == cambiado:
                    # The edit made in the workbook, its formulas kept.
                    editable = openpyxl.load_workbook(libro)
                    antes = editable["Datos"][referencia].value
                    self.assertIsInstance(antes, int)
                    self.assertNotEqual(antes, valor)
                    editable["Datos"][referencia] = valor
                    editable.save(libro)
                    self.assertNotEqual(informe.optimo, Informe(
                        ejecutar(original).stdout.decode("utf-8")).optimo, fichero)
                libros.append(libro)
                esperados[libro] = informe
        for libro, valores in recalcular(libros, carpeta).items():
            with self.subTest(libro=os.path.basename(libro)):
                informe = esperados[libro]
                for n in range(1, informe.num_etapas + 1):
                    hoja = valores[f"Etapa {n}"]
                    columna = 2 + 4 * len(informe.etapas[n]["decisiones"])
                    self.assertEqual(filas_etapa(hoja, columna), informe.etapas[n]["filas"],
                                     f"Etapa {n}")
                self.assertEqual(texto(valores["Políticas"]["B2"].value), informe.optimo)

    def test_nunca_a_un_terminal(self):
        principal, secundario = pty.openpty()
        try:
            r = subprocess.run([SOLVE, os.path.join(EJEMPLOS, FICHEROS[0]), "--format", "xlsx"],
                               stdout=secundario, stderr=subprocess.PIPE, timeout=120,
                               check=False)
            os.set_blocking(principal, False)
            try:
                escrito = os.read(principal, 4096)
            except BlockingIOError:
                escrito = b""
        finally:
            os.close(principal)
            os.close(secundario)
        self.assertEqual(r.returncode, 64)
        self.assertEqual(escrito, b"")
        self.assertTrue(r.stderr.startswith(b"kavro-solve: "), r.stderr)
        # To a pipe the workbook's bytes are written, the same as to a file.
        r = ejecutar(os.path.join(EJEMPLOS, FICHEROS[0]), "--format", "xlsx")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertTrue(r.stdout.startswith(b"PK\x03\x04"))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    SOLVE, EJEMPLOS = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0], "-v"])
