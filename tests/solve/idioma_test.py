#!/usr/bin/python3
"""One language per output: every text of an HTML page, a LaTeX fragment, a
workbook, the network's SVG and a class set (sheets, keys and the Moodle
quiz) is in --lang's language.

Each kind is rendered on the cases whose texts are the rarest: a start
without a feasible decision (its explanation), infeasible entries, ties and
dead ends (their derivations, the quiz's feedback). The English outputs must
hold no Spanish word and no Spanish letter, the Spanish ones no English word.
The words are markers that any sentence of the other language uses and that
the language itself never writes; the numbers, formulas and the Cloze syntax
are nobody's.

    idioma_test.py KAVRO_SOLVE
"""

import html
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile

SOLVE = ""
DATOS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "datos")

ESPANOL = {"de", "del", "la", "las", "el", "los", "que", "por", "para", "con", "una", "es",
           "en", "se", "y", "sin", "su", "sus", "al", "hay", "puede", "tiene", "ninguna",
           "ningún", "etapa", "etapas", "estado", "estados", "decisión", "decisiones",
           "período", "periodo", "artículo", "ciudad", "política", "políticas", "óptimo",
           "demanda", "factible", "infactible", "sigue", "carga", "valor", "peso", "alumno",
           "semilla", "rellene", "datos", "modelo", "leyenda", "respuesta", "ruta", "coste"}
ENGLISH = {"the", "of", "and", "to", "is", "from", "with", "for", "each", "every", "stage",
           "stages", "state", "states", "decision", "decisions", "period", "city", "policy",
           "policies", "which", "when", "there", "not", "cannot", "optimal", "optimum", "load",
           "value", "weight", "route", "feasible", "infeasible", "cost", "data", "its", "by",
           "at", "answer", "fill", "student", "seed", "legend", "model", "objective",
           "recurrence", "transition", "boundary", "left", "goes", "further", "has", "no"}
# "no" is a word of both; a Spanish text writes it, an English one too.
ESPANOL_SIN_AMBIGUAS = ESPANOL
ENGLISH_SIN_AMBIGUAS = ENGLISH - {"no"}
LETRAS_ESPANOLAS = re.compile("[áéíóúÁÉÍÓÚñÑ¿¡]")
PALABRA = re.compile(r"[^\W\d_]+")


def ejecutar(*argumentos):
    r = subprocess.run([SOLVE, *argumentos], capture_output=True, timeout=120, check=False)
    if r.returncode != 0:
        raise AssertionError(f"kavro-solve {' '.join(argumentos)}: {r.returncode} {r.stderr!r}")
    return r.stdout


def texto_html(crudo):
    """What a reader of the page sees: no style sheet, tags or attributes."""
    s = re.sub(r"<style>.*?</style>", " ", crudo, flags=re.S)
    s = re.sub(r"<[^>]*>", " ", s)
    return html.unescape(s)


def texto_latex(crudo):
    """The words TeX sets, and the comments that name what it needs."""
    s = re.sub(r"\\[A-Za-z]+\*?", " ", crudo)
    s = re.sub(r"\\.", " ", s)
    s = re.sub(r"\b(booktabs|longtable|array|xcolor|colortbl|amsmath|graphicx|table)\b", " ", s)
    return s


def texto_xlsx(crudo):
    """Every shared string and sheet name of a workbook (its formulas are
    nobody's language)."""
    with tempfile.NamedTemporaryFile(suffix=".xlsx") as f:
        f.write(crudo)
        f.flush()
        with zipfile.ZipFile(f.name) as libro:
            partes = [libro.read(n).decode("utf-8") for n in libro.namelist()
                      if n == "xl/sharedStrings.xml" or n == "xl/workbook.xml"]
    cadenas = []
    for parte in partes:
        cadenas += re.findall(r"<t[^>]*>([^<]*)</t>", parte)
        cadenas += re.findall(r'<sheet name="([^"]*)"', parte)
    return html.unescape(" ".join(cadenas))


def texto_moodle(crudo):
    """The quiz's texts: the questions, their feedback and each field's
    feedback, without the XML, the HTML and the Cloze syntax."""
    s = html.unescape(re.sub(r"<[^>]*>", " ", crudo))
    s = html.unescape(re.sub(r"<[^>]*>", " ", s))
    return re.sub(r"\{1:[A-Z]+:", " ", s)


def palabras(texto):
    return {p.lower() for p in PALABRA.findall(texto)}


class IdiomaTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.carpeta = tempfile.mkdtemp(prefix="kavro-idioma-")
        # Under names of no language: a file's name is the title's.
        cls.casos = {}
        for caso, fichero in (("produccion sin plan factible",
                               "produccion-demanda-sin-capacidad.kvp"),
                              ("diligencia en el limite", "diligencia-en-el-limite.kvd")):
            copia = os.path.join(cls.carpeta, f"p{len(cls.casos)}{os.path.splitext(fichero)[1]}")
            shutil.copyfile(os.path.join(DATOS, fichero), copia)
            cls.casos[caso] = copia
        # Each kind with ties, infeasible entries and dead ends at once.
        for tipo, semilla, extra in (("kvc", "11", []), ("kvd", "12602420112383113660",
                                                           ["--dead-ends", "1"]),
                                     ("kvp", "7", ["--dead-ends", "1"])):
            fichero = os.path.join(cls.carpeta, f"caso.{tipo}")
            ejecutar("--random", tipo, "--seed", semilla, "--ties", "1", "--infeasible", "1",
                     *extra, "--output", fichero)
            cls.casos[f"{tipo} con empates, infactibles y callejones"] = fichero

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.carpeta, ignore_errors=True)

    def comprobar(self, idioma, nombre, texto):
        encontradas = palabras(texto)
        if idioma == "en":
            ajenas = encontradas & ESPANOL_SIN_AMBIGUAS
            letras = set(LETRAS_ESPANOLAS.findall(texto))
            self.assertFalse(ajenas | letras, f"{nombre}: Spanish in English: "
                             f"{sorted(ajenas | letras)}")
        else:
            ajenas = encontradas & ENGLISH_SIN_AMBIGUAS
            self.assertFalse(ajenas, f"{nombre}: English in Spanish: {sorted(ajenas)}")
        # The marker lists see the language itself, so a test that reads
        # nothing cannot pass.
        propias = ENGLISH if idioma == "en" else ESPANOL
        self.assertTrue(encontradas & propias, f"{nombre}: no word of its own language")

    def test_exportaciones(self):
        for caso, fichero in self.casos.items():
            for idioma in ("en", "es"):
                for formato, leer in (("html", texto_html), ("latex", texto_latex),
                                      ("xlsx", texto_xlsx)):
                    with self.subTest(caso=caso, idioma=idioma, formato=formato):
                        crudo = ejecutar(fichero, "--format", formato, "--lang", idioma)
                        texto = leer(crudo if formato == "xlsx" else crudo.decode("utf-8"))
                        self.comprobar(idioma, f"{caso} {formato}", texto)

    def test_clase(self):
        lista = os.path.join(self.carpeta, "lista.csv")
        with open(lista, "w", encoding="utf-8") as f:
            f.write("id,nombre\nana,Ana\nbea,Bea\n")
        for tipo, extra in (("kvc", []), ("kvd", ["--dead-ends", "1"]),
                            ("kvp", ["--dead-ends", "1"])):
            for idioma in ("en", "es"):
                clase = os.path.join(self.carpeta, f"clase-{tipo}-{idioma}")
                ejecutar("--batch", lista, "--random", tipo, "--course-key", "k", "--out", clase,
                         "--ties", "1", "--infeasible", "1", *extra, "--lang", idioma)
                for fichero, leer in (("moodle.xml", texto_moodle),
                                      ("ana/enunciado.html", texto_html),
                                      ("ana/clave.html", texto_html),
                                      ("ana/enunciado.tex", texto_latex),
                                      ("ana/clave.tex", texto_latex)):
                    with self.subTest(tipo=tipo, idioma=idioma, fichero=fichero):
                        with open(os.path.join(clase, fichero), encoding="utf-8") as f:
                            self.comprobar(idioma, f"{tipo} {fichero}", leer(f.read()))


if __name__ == "__main__":
    SOLVE = sys.argv[1]
    unittest.main(argv=sys.argv[:1], verbosity=2)
