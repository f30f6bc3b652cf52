#!/usr/bin/python3
"""kavro-solve --format xlsx on the example problems, read back with openpyxl.

Each workbook is read twice, as formulas and as the values cached with them.
The text report is the reference for every stage sheet's numbers, the
optimum and the policies; every total and optimum formula is recomputed by a
small evaluator over the cached values and must give its own cached value,
and its references must name the cells the recurrence reads.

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


class Evaluador:
    """Recomputes the formulas the workbook writes from the values cached in
    it: sums of cells and integers, MAX or MIN of cells, and MAX or MIN over
    every fourth column of a row range."""

    def __init__(self, valores):
        self.valores = valores

    def valor(self, hoja, referencia):
        h, f, c = celda(referencia, hoja)
        v = self.valores[h].cell(f, c).value
        if not isinstance(v, (int, float)):
            raise AssertionError(f"{h}!{referencia} is not a number: {v!r}")
        return v

    def evaluar(self, hoja, formula, matriz=False):
        m = FUNCION.match(formula)
        if matriz:
            m = MATRIZ.match(formula)
            if not m:
                raise AssertionError(f"unexpected array formula {formula!r}")
            _, f, desde = celda(m.group(2), hoja)
            _, _, hasta = celda(m.group(3), hoja)
            valores = [self.valores[hoja].cell(f, c).value for c in range(desde, hasta + 1)
                       if c % 4 == 1]
            numeros = [v for v in valores if isinstance(v, (int, float))]
            return (max if m.group(1) == "MAX" else min)(numeros)
        if m:
            argumentos = [self.valor(hoja, r) for r in m.group(2).split(",")]
            return (max if m.group(1) == "MAX" else min)(argumentos)
        if not formula.startswith("="):
            raise AssertionError(f"not a formula: {formula!r}")
        total = 0
        for termino in formula[1:].split("+"):
            total += int(termino) if termino.isdigit() else self.valor(hoja, termino)
        return total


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
        """Stage n's sheet against the report's table `etapa`."""
        hf, hv = formulas[nombre(n)], valores[nombre(n)]
        evaluador = Evaluador(valores)
        grupos = len(etapa["decisiones"])
        columna_optimo = 2 + 4 * grupos  # from 1
        self.assertEqual([texto(hv.cell(2, 2 + 4 * k).value) for k in range(grupos)],
                         etapa["decisiones"])
        filas = [[texto(hv.cell(f, c).value) for c in range(1, columna_optimo + 2)]
                 for f in range(FILAS_CABECERA + 1, hv.max_row + 1)]
        self.assertEqual(filas, etapa["filas"], nombre(n))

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
                v = hv.cell(f, c_total).value
                if v == "-":
                    self.assertFalse(hv.cell(f, c_total).font.b)
                    continue
                totales.add(hv.cell(f, c_total).coordinate)
                # f(n) = c(n) + f*(n+1), the second term read from the next
                # stage's sheet at the state the decision leads to.
                formula = formulas[nombre(n)].cell(f, c_total).value
                self.assertEqual(evaluador.evaluar(nombre(n), formula), v, formula)
                contribucion, siguiente = formula[1:].split("+")
                self.assertEqual(celda(contribucion, nombre(n)), (nombre(n), f, c_contr))
                if n == num_etapas:
                    self.assertEqual(siguiente, "0")
                    continue
                hoja, fs, cs = celda(siguiente, None)
                self.assertEqual(hoja, nombre(n + 1))
                siguiente_v = valores[hoja]
                self.assertEqual(siguiente_v.cell(3, cs).value, f"f*({n + 1})")
                self.assertEqual(siguiente_v.cell(fs, 1).value, hv.cell(f, c_estado).value)
                self.assertEqual(evaluador.evaluar(nombre(n), hf.cell(f, c_fsig).value),
                                 hv.cell(f, c_fsig).value)

            # f*(n): MAX or MIN of exactly the row's feasible totals.
            formula = hf.cell(f, columna_optimo).value
            optimo = hv.cell(f, columna_optimo).value
            if not totales or optimo == "-":
                self.assertEqual(optimo, "-")
                continue
            self.assertEqual(evaluador.evaluar(nombre(n), formula), optimo, formula)
            self.assertEqual(FUNCION.match(formula).group(1), sentido)
            nombradas = {hv.cell(*celda(r, nombre(n))[1:]).coordinate
                         for r in FUNCION.match(formula).group(2).split(",")}
            self.assertEqual(nombradas, totales, formula)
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
        # arguments than MAX takes, so the optimum reads the row's range.
        problema = os.path.join(self.carpeta.name, "ancha.kvc")
        with open(problema, "wb") as f:
            f.write(b"300\r\n1\r\n1\t2\t300\r\n")
        informe = Informe(ejecutar(problema).stdout.decode("utf-8"))
        formulas, valores = self.libro(problema)
        hf, hv = formulas["Etapa 1"], valores["Etapa 1"]
        columna = 2 + 4 * len(informe.etapas[1]["decisiones"])
        coordenada = hf.cell(FILAS_CABECERA + 1, columna).coordinate
        self.assertEqual(hf.formula_attributes[coordenada]["t"], "array")
        formula = hf[coordenada].value
        self.assertEqual(Evaluador(valores).evaluar("Etapa 1", formula, matriz=True), 600)
        self.assertEqual(hv[coordenada].value, 600)
        self.assertEqual(texto(hv[coordenada].value), informe.etapas[1]["filas"][0][-2])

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
