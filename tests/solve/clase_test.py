#!/usr/bin/env python3
"""kavro-solve --batch, --grade and --grade-batch, read back from outside.

The seeds are recomputed with sha256sum as docs/clase.md tells a teacher;
the class folder of a roster of three is pinned by the hashes of its files
and must come back byte-identical; moodle.xml is parsed as XML and its
questions by this file's own reader of Moodle's Cloze syntax (written from
Moodle's rules, not from the program), every field against the key; the
grading is checked on a table of answers built from the key's CSV.

    clase_test.py KAVRO_SOLVE EXAMPLES_DIR
"""

import csv
import hashlib
import io
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

SOLVE = ""
EJEMPLOS = ""
CLAVE = "curso-2026"
HOSTIL = '</name><script>}#~/"\\{1:NUMERICAL:=1}'
LISTA = ("email,id,nombre\r\n"
         "ana@x.es,ana,Ana Ruiz\r\n"
         '"b@x.es",beto,"García, Beto"\r\n'
         'c@x.es,c3,"' + HOSTIL.replace('"', '""') + '"\r\n')
# The class folder of LISTA with --random kvc and no other option: the
# SHA-256 of each file, to catch any change of what is written.
HUELLAS = {
    "ana/clave.html": "e7e7f404bf5acb830c82240a2a9ed412d208c0a6b60f41a5105b0f24a80b1f33",
    "ana/clave.tex": "6bc5e81a83b9719e55436c021262dee1f8da5744bd9eeb5ae87a4fc8b72785c2",
    "ana/enunciado.html": "8201f274e9da0b1d14a22217ae73bcf38ff1443a9067a6582e8fc101c944480d",
    "ana/enunciado.tex": "1b0cba6837e2275f30ddd2bad3091e3f857de246585d627eec4fef8c0ca5fc02",
    "ana/problema.kvc": "4db913e79abd92a5eb993491e6b369c62dca56bc79c5aa899a3a913b546998fe",
    "ana/respuestas.csv": "eb63aa9920a21b859420ab2fdece565d80df5cf1e5dcac2db2c51e1a59a867b0",
    "beto/clave.html": "305ce0ecf0f96d2a9ec23f0e45ff2be5c4348ae6687a858ade571ff5782a1354",
    "beto/clave.tex": "09d82ff12de252ca46e998bf8f16359940126996be78a81c39a04260f0d7d50d",
    "beto/enunciado.html": "44d979b176885fa8099cb7611123fdf7ff0eecf53e7aba7a84cd48e3a4d4cc9b",
    "beto/enunciado.tex": "97b0541317005276426ec4acd2c6a7e18dea140e1d90fe52036cd2183c6d93da",
    "beto/problema.kvc": "c32681da08a10f2c85bcf2ea143f530c9e34285b7a05e912f0c7114297335c5d",
    "beto/respuestas.csv": "5191b571d4568c0f76b971d86164f948849e549fadbf39d3e10548544666c307",
    "c3/clave.html": "56cc63033dfc42642d3485a8dd62ca7e7fee6db7989f829499ce31e3501f5662",
    "c3/clave.tex": "1eca502394904a5d9f6c7a4b3a33d624b386adc76748fca70860034b6ae2bea9",
    "c3/enunciado.html": "56b5432e4ae813beb27944da382d42b037cb732937be61e8741e1711d5175bb0",
    "c3/enunciado.tex": "4a5df48c8c75e83ec6224dc47b858fad4dad247af91a1dfa38a0c6b634bdd077",
    "c3/problema.kvc": "84d5bb67dd16c64099b3e459c1bf956ad5fd362b7807a19cda164d2d6a868f60",
    "c3/respuestas.csv": "86c9a57bb40dcf75f89acfdddf4b7d0b0798ea9c38bf2bb9c6b447cb06d46ee1",
    "moodle.xml": "cf502e865188b9561e1d2105690b44449e19cdb0fec6bc9a3ee15c0616087ec6",
    "variantes.csv": "bfbd390615fdc49c0db2fca7433fbfd81cbcef0434aa9e61c738a33e03bfc30a",
}

# Moodle's Cloze syntax (question/type/multianswer): a field is
# {weight:TYPE:alternatives}, alternatives apart by "~", each an optional
# fraction ("=" or "%n%"), an answer ending at an unescaped ~ # or } (not
# after "&", an entity), and an optional "#feedback" ending at ~ or }.
FRACCION = r"=|%(?:-?[0-9]+(?:[.,][0-9]*)?)%"
RESPUESTA = r".+?(?<!\\)(?<!&)(?<!&amp;)(?=[~#}]|$)"
COMENTARIO = r".*?(?<!\\)(?=[~}]|$)"
ALTERNATIVA = f"({FRACCION})?({RESPUESTA})(#({COMENTARIO}))?"
TIPOS = ("NUMERICAL|NM|SHORTANSWER_C|SHORTANSWER|SAC|SA|MWC|MW|MULTICHOICE_VS|MULTICHOICE_HS|"
         "MULTICHOICE_V|MULTICHOICE_H|MULTICHOICE_S|MULTICHOICE|MCVS|MCHS|MCV|MCH|MCS|MC|"
         "MULTIRESPONSE_HS|MULTIRESPONSE_H|MULTIRESPONSE_S|MULTIRESPONSE|MRHS|MRH|MRS|MR")
CAMPO = re.compile(r"\{([0-9]*):(" + TIPOS + r"):(" + ALTERNATIVA + r"(?:~" + ALTERNATIVA +
                   r")*)\}", re.S)
NUMERO = re.compile(r"^-?(?:[0-9]+[.,]?[0-9]*|[.,][0-9]+)(?:[eE][-+]?[0-9]+)?$")


def desescapar(texto):
    return re.sub(r'\\([}#~/"\\])', r"\1", texto)


def leer_cloze(texto):
    """The fields of a question text as (type, [(fraction, answer, feedback)])."""
    campos = []
    for m in CAMPO.finditer(texto):
        alternativas = []
        resto = m.group(3)
        while resto:
            a = re.match("~?" + ALTERNATIVA, resto, re.S)
            assert a and a.end() > 0, resto
            fraccion = a.group(1) or "%0%"
            valor = 1.0 if fraccion == "=" else float(fraccion.strip("%").replace(",", ".")) / 100
            alternativas.append((valor, desescapar(a.group(2)), desescapar(a.group(4) or "")))
            resto = resto[a.end():]
        campos.append((m.group(2), alternativas))
    return campos


def ejecutar(*args, entrada=None):
    return subprocess.run([SOLVE, *args], capture_output=True, text=True, input=entrada,
                          timeout=120, check=False)


def registros_csv(texto):
    """The key's or answers' CSV as {(etapa, estado, decision): row} in order."""
    return {(r["etapa"], r["estado"], r["decision"]): r
            for r in csv.DictReader(io.StringIO(texto))}


def escribir_csv(ruta, registros, columnas):
    with open(ruta, "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f, lineterminator="\r\n")
        w.writerow(["etapa", "estado", "decision"] + columnas)
        for r in registros.values():
            w.writerow([r["etapa"], r["estado"], r["decision"]] + [r[c] for c in columnas])


def arbol(carpeta):
    """{relative path: SHA-256} of every file under a folder."""
    huellas = {}
    for raiz, _, ficheros in os.walk(carpeta):
        for f in ficheros:
            ruta = os.path.join(raiz, f)
            with open(ruta, "rb") as g:
                huellas[os.path.relpath(ruta, carpeta)] = hashlib.sha256(g.read()).hexdigest()
    return huellas


class Clase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp()
        cls.lista = os.path.join(cls.tmp, "lista.csv")
        with open(cls.lista, "w", encoding="utf-8", newline="") as f:
            f.write(LISTA)
        cls.dir = os.path.join(cls.tmp, "clase")
        r = ejecutar("--batch", cls.lista, "--random", "kvc", "--course-key", CLAVE,
                     "--out", cls.dir)
        assert r.returncode == 0, r.stderr

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def variantes(self):
        with open(os.path.join(self.dir, "variantes.csv"), encoding="utf-8") as f:
            return list(csv.DictReader(f))

    def test_semilla_como_sha256sum(self):
        filas = self.variantes()
        self.assertEqual([f["id"] for f in filas], ["ana", "beto", "c3"])
        for fila in filas:
            with self.subTest(id=fila["id"]):
                r = subprocess.run(f"printf '%s\\n%s' '{CLAVE}' '{fila['id']}' | sha256sum | "
                                   "cut -c1-16", shell=True, capture_output=True, text=True,
                                   check=True)
                self.assertEqual(int(fila["semilla"]), int(r.stdout.strip(), 16))
                # --random with that seed writes the student's problem file.
                r = subprocess.run([SOLVE, "--random", "kvc", "--seed", fila["semilla"]],
                                   capture_output=True, check=True)
                with open(os.path.join(self.dir, fila["id"], "problema.kvc"), "rb") as f:
                    problema = f.read()
                self.assertEqual(r.stdout, problema)
                self.assertEqual(fila["huella"], hashlib.sha256(problema).hexdigest()[:16])

    def test_carpeta_fijada_e_identica_al_repetir(self):
        huellas = arbol(self.dir)
        esperados = {"variantes.csv", "moodle.xml"} | {
            f"{i}/{f}" for i in ("ana", "beto", "c3")
            for f in ("problema.kvc", "enunciado.html", "enunciado.tex", "clave.html",
                      "clave.tex", "respuestas.csv")}
        self.assertEqual(set(huellas), esperados)
        self.assertEqual(huellas, HUELLAS)
        otra = os.path.join(self.tmp, "otra")
        r = ejecutar("--batch", self.lista, "--random", "kvc", "--course-key", CLAVE,
                     "--out", otra)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(arbol(otra), huellas)

    def test_hojas(self):
        for alumno, nombre in (("ana", "Ana Ruiz"), ("beto", "García, Beto")):
            carpeta = os.path.join(self.dir, alumno)
            with open(os.path.join(carpeta, "enunciado.html"), encoding="utf-8") as f:
                enunciado = f.read()
            with open(os.path.join(carpeta, "clave.html"), encoding="utf-8") as f:
                clave = f.read()
            semilla = next(v["semilla"] for v in self.variantes() if v["id"] == alumno)
            for pagina in (enunciado, clave):
                self.assertIn(f"<dd>{nombre}</dd>", pagina)
                self.assertIn(f"<dd>{semilla}</dd>", pagina)
            # The sheet: every value cell empty, no network nor answer.
            self.assertNotIn("<svg", enunciado)
            self.assertNotIn('id="respuesta"', enunciado)
            celdas = re.findall(r"<td[^>]*>(.*?)</td>", enunciado.split('id="datos"')[1]
                                .split("</section>", 1)[1])
            self.assertTrue(celdas)
            self.assertEqual(set(celdas), {""})
            self.assertIn('id="respuesta"', clave)
            # The form to return: the key's records, value fields empty.
            with open(os.path.join(carpeta, "respuestas.csv"), encoding="utf-8") as f:
                forma = registros_csv(f.read())
            llave = registros_csv(ejecutar(os.path.join(carpeta, "problema.kvc"), "--format",
                                           "csv").stdout)
            self.assertEqual(list(forma), list(llave))
            self.assertTrue(all(v == "" for r in forma.values()
                                for k, v in r.items() if k not in ("etapa", "estado", "decision")))
            # The LaTeX sheet's stage rows: the state, then empty cells only.
            with open(os.path.join(carpeta, "enunciado.tex"), encoding="utf-8") as f:
                filas = [l for l in f.read().split("\n") if l.startswith("\\rule")]
            self.assertTrue(filas)
            for fila in filas:
                self.assertRegex(fila, r"^\\rule\[-1\.2ex\]\{0pt\}\{4ex\}\d+"
                                       r"( & \\hspace\*\{2\.3em\})+ \\\\$")
        with open(os.path.join(self.dir, "c3", "enunciado.html"), encoding="utf-8") as f:
            self.assertNotIn("<script", f.read())

    def test_disposicion_compacta_en_ingles(self):
        with tempfile.TemporaryDirectory() as carpeta:
            lista = os.path.join(carpeta, "lista.csv")
            with open(lista, "w", encoding="utf-8") as f:
                f.write("id\nana\n")
            clase = os.path.join(carpeta, "clase")
            r = ejecutar("--batch", lista, "--random", "kvp", "--course-key", CLAVE, "--out",
                         clase, "--layout", "compact", "--lang", "en")
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(os.path.join(clase, "ana", "enunciado.html"), encoding="utf-8") as f:
                self.assertIn('<html lang="en">', f.read())
            llave = registros_csv(ejecutar(os.path.join(clase, "ana", "problema.kvp"),
                                           "--format", "csv").stdout)
            texto = ET.parse(os.path.join(clase, "moodle.xml")).getroot().find(
                "question[@type='cloze']/questiontext/text").text
            # Compact: f per decision, then f* and x* per state.
            esperados = []
            for (_, _, decision), fila in llave.items():
                esperados += [fila["f"], fila["optima"]] if decision == "*" else [fila["f"]]
            campos = leer_cloze(texto)
            self.assertEqual(len(campos), len(esperados))
            for (_, alternativas), valor in zip(campos, esperados):
                correcta = next(a for f, a, _ in alternativas if f == 1.0)
                self.assertIn(correcta, (valor, valor + ":0"))

    def test_latex_compila(self):
        pdflatex = shutil.which("pdflatex")
        if not pdflatex:
            self.fail("pdflatex is needed (scripts/setup-debian.sh installs it)")
        for nombre in ("enunciado.tex", "clave.tex"):
            with self.subTest(nombre), tempfile.TemporaryDirectory() as carpeta:
                shutil.copy(os.path.join(self.dir, "c3", nombre), os.path.join(carpeta, "f.tex"))
                with open(os.path.join(carpeta, "hoja.tex"), "w", encoding="utf-8") as f:
                    f.write("\\documentclass[a4paper]{article}\n"
                            "\\usepackage{booktabs,longtable,amsmath}\n"
                            "\\begin{document}\n\\input{f}\n\\end{document}\n")
                r = subprocess.run([pdflatex, "-interaction=nonstopmode", "-halt-on-error",
                                    "hoja.tex"], cwd=carpeta, capture_output=True, timeout=300,
                                   check=False)
                self.assertEqual(r.returncode, 0, r.stdout[-2000:])
                with open(os.path.join(carpeta, "hoja.log"), encoding="latin-1") as f:
                    self.assertNotIn("Overfull \\hbox", f.read(), "the tables fit the page")

    def test_moodle(self):
        raiz = ET.parse(os.path.join(self.dir, "moodle.xml")).getroot()
        self.assertEqual(raiz.tag, "quiz")
        preguntas = [q for q in raiz.findall("question") if q.get("type") == "cloze"]
        variantes = self.variantes()
        self.assertEqual(len(preguntas), len(variantes))
        for q, v in zip(preguntas, variantes):
            with self.subTest(id=v["id"]):
                self.assertEqual(q.find("name/text").text, f"{v['id']} (semilla {v['semilla']})")
                self.assertEqual(q.find("idnumber").text, v["id"])
                texto = q.find("questiontext/text").text
                campos = leer_cloze(texto)
                llave = registros_csv(ejecutar(os.path.join(self.dir, v["id"], "problema.kvc"),
                                               "--format", "csv").stdout)
                # The fields in the tables' order: per decision its four
                # entries, per state f* and x*, the CSV's record order.
                esperados = []
                for (_, _, decision), r in llave.items():
                    if decision == "*":
                        esperados += [r["f"], r["optima"]]
                    else:
                        esperados += [r["siguiente"], r["f_siguiente"], r["contribucion"], r["f"]]
                self.assertEqual(len(campos), len(esperados))
                for (tipo, alternativas), valor in zip(campos, esperados):
                    correctas = [a for f, a, _ in alternativas if f == 1.0]
                    self.assertTrue(correctas, "a 100 % answer")
                    erroneas = [c for f, a, c in alternativas if a == "*"]
                    self.assertEqual(len(erroneas), 1)
                    if valor == "-":
                        self.assertEqual((tipo, correctas), ("SHORTANSWER", ["-"]))
                    elif " " in valor:
                        self.assertEqual(tipo, "SHORTANSWER")
                        self.assertEqual(correctas[0], valor)
                        self.assertIn(valor.replace(" ", ","), correctas)
                    else:
                        self.assertIn(tipo, ("NUMERICAL", "SHORTANSWER"))
                        if tipo == "NUMERICAL":
                            self.assertTrue(all(NUMERO.match(a.split(":")[0]) or a == "*"
                                                for _, a, _ in alternativas))
                            self.assertEqual(correctas, [valor + ":0"])
                        else:
                            self.assertEqual(correctas, [valor])
                    # A wrong answer's feedback is the entry's derivation.
                    self.assertRegex(erroneas[0], r"^f\*?[₀-₉]+\(")
                solucion = q.find("generalfeedback/text").text
                self.assertIn("<table", solucion)
                self.assertEqual(leer_cloze(solucion), [])
        hostil = preguntas[2].find("questiontext/text").text
        self.assertNotIn("<script", hostil)
        self.assertNotIn("</name>", hostil)
        self.assertIn("&lt;/name&gt;&lt;script&gt;", hostil)

    def test_listas_rechazadas(self):
        casos = [
            ("un id repetido", "id\na\nb\na\n", "Línea 4", "línea 2"),
            ("un id vacío", "id,nombre\na,A\n,B\n", "Línea 3", "vacío"),
            ("una barra", "id\na/b\n", "Línea 2", "a/b"),
            ("subir de carpeta", "id\n..\n", "Línea 2", ".."),
            ("el punto", "nombre,id\nX,.\n", "Línea 2", "'.'"),
            ("un carácter de control", "id\na\x1bb\n", "Línea 2", "\\x1B"),
            ("una opción", "id\n-rf\n", "Línea 2", "-rf"),
            ("sin columna id", "nombre\nA\n", "Línea 1", "id"),
            ("un campo de más", "id\na,b\n", "Línea 2", "2 campos"),
            ("sin alumnos", "id\n", "ningún alumno", ""),
            ("no es UTF-8", "id\n\xe9\n", "Línea 2", "UTF-8"),
        ]
        for nombre, lista, linea, detalle in casos:
            with self.subTest(nombre), tempfile.TemporaryDirectory() as carpeta:
                ruta = os.path.join(carpeta, "lista.csv")
                with open(ruta, "wb") as f:
                    f.write(lista.encode("latin-1") if nombre == "no es UTF-8"
                            else lista.encode("utf-8"))
                salida = os.path.join(carpeta, "dentro", "clase")
                os.makedirs(os.path.dirname(salida))
                r = ejecutar("--batch", ruta, "--random", "kvc", "--course-key", "k",
                             "--out", salida)
                self.assertEqual(r.returncode, 1, r.stderr)
                self.assertIn(linea, r.stderr)
                self.assertIn(detalle, r.stderr)
                self.assertEqual(sorted(os.listdir(carpeta)), ["dentro", "lista.csv"])
                self.assertEqual(os.listdir(os.path.dirname(salida)), [])

    def test_carpeta_de_alumno_enlazada(self):
        # A link in a student's place is refused, not followed.
        with tempfile.TemporaryDirectory() as carpeta:
            fuera = os.path.join(carpeta, "fuera")
            clase = os.path.join(carpeta, "clase")
            os.makedirs(fuera)
            os.makedirs(clase)
            os.symlink(fuera, os.path.join(clase, "beto"))
            r = ejecutar("--batch", self.lista, "--random", "kvc", "--course-key", CLAVE,
                         "--out", clase)
            self.assertEqual(r.returncode, 1)
            self.assertIn("beto", r.stderr)
            self.assertEqual(os.listdir(fuera), [])
            # Nothing of the class is written: no file replaced by halves.
            self.assertEqual(sorted(os.listdir(clase)), ["ana", "beto"])
            self.assertEqual(os.listdir(os.path.join(clase, "ana")), [])

    def test_limite_de_tamano(self):
        # Over the process's file size limit, a class written again fails
        # with the system's reason and leaves the earlier class as it was,
        # with no temporary file left behind.
        with tempfile.TemporaryDirectory() as carpeta:
            clase = os.path.join(carpeta, "clase")
            shutil.copytree(self.dir, clase)
            antes = arbol(clase)
            limite = lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (16384, 16384))
            r = subprocess.run([SOLVE, "--batch", self.lista, "--random", "kvc", "--course-key",
                                "otra", "--out", clase], capture_output=True, text=True,
                               timeout=120, check=False, preexec_fn=limite)
            self.assertEqual(r.returncode, 1, r.stderr)
            self.assertIn("File too large", r.stderr)
            self.assertEqual(arbol(clase), antes)

    def test_uso(self):
        casos = [
            ("--batch sin --course-key", ["--batch", "l.csv", "--random", "kvc", "--out", "d"]),
            ("--batch sin --random", ["--batch", "l.csv", "--course-key", "k", "--out", "d"]),
            ("--batch con --seed", ["--batch", "l.csv", "--random", "kvc", "--course-key", "k",
                                    "--out", "d", "--seed", "1"]),
            ("--out sin --batch", ["--random", "kvc", "--seed", "1", "--out", "d"]),
            ("--grade con un fichero", ["--grade", "p.kvc"]),
            ("--grade-batch sin --output", ["--grade-batch", "d", "r"]),
            ("--follow-through solo", ["p.kvc", "--follow-through"]),
            ("--grade dos veces", ["--grade", "--grade", "p.kvc", "r.csv"]),
        ]
        for nombre, args in casos:
            with self.subTest(nombre):
                self.assertEqual(ejecutar(*args).returncode, 64)


class Calificar(unittest.TestCase):
    """Grading of the loading example against a table of answers."""

    COLUMNAS = ["siguiente", "f_siguiente", "contribucion", "f", "optima"]

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp()
        cls.problema = os.path.join(EJEMPLOS, "mochila.kvc")
        cls.llave = registros_csv(ejecutar(cls.problema, "--format", "csv").stdout)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def calificar(self, registros, columnas=None, *opciones, problema=None):
        ruta = os.path.join(self.tmp, "respuestas.csv")
        escribir_csv(ruta, registros, columnas or self.COLUMNAS)
        veredictos = os.path.join(self.tmp, "veredictos.csv")
        r = ejecutar("--grade", problema or self.problema, ruta, "--output", veredictos,
                     *opciones)
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(veredictos, encoding="utf-8") as f:
            filas = list(csv.DictReader(f))
        nota = re.fullmatch(r"(?s).*Nota: (\d+)/(\d+)\n", r.stdout)
        self.assertTrue(nota, r.stdout)
        return {(f["etapa"], f["estado"], f["decision"], f["campo"]): f for f in filas}, \
            (int(nota.group(1)), int(nota.group(2)))

    def copia(self):
        return {k: dict(r) for k, r in self.llave.items()}

    def test_la_clave_saca_todo(self):
        veredictos, (a, t) = self.calificar(self.llave)
        # Four fields per decision and two per state: the closing record has
        # no siguiente, f_siguiente nor contribucion.
        decisiones = sum(1 for k in self.llave if k[2] != "*")
        self.assertEqual(t, 5 * decisiones + 2 * (len(self.llave) - decisiones))
        self.assertEqual(a, t)
        self.assertEqual({v["veredicto"] for v in veredictos.values()}, {"correcto"})

    def test_cada_error_su_veredicto(self):
        decision = next(k for k, r in self.llave.items() if k[2] != "*" and r["f"] != "-")
        guion = next((k for k, r in self.llave.items() if k[2] != "*" and r["f"] == "-"), None)
        cierre = next(k for k, r in self.llave.items() if k[2] == "*" and " " not in r["optima"])
        casos = [
            ("un número equivocado", decision, "f", str(int(self.llave[decision]["f"]) + 100),
             "incorrecto"),
            ("un guion donde va un número", decision, "contribucion", "-", "incorrecto"),
            ("un campo vacío", decision, "siguiente", "", "falta"),
            ("un x* equivocado", cierre, "optima", "99", "incorrecto"),
        ]
        if guion:
            casos.append(("un número donde va un guion", guion, "f", "5", "incorrecto"))
        for nombre, clave, columna, valor, veredicto in casos:
            with self.subTest(nombre):
                r = self.copia()
                r[clave][columna] = valor
                veredictos, (a, t) = self.calificar(r)
                campo = columna
                self.assertEqual(veredictos[clave + (campo,)]["veredicto"], veredicto)
                self.assertEqual(veredictos[clave + (campo,)]["respuesta"], valor)
                self.assertEqual(a, t - 1)

    def test_x_como_conjunto(self):
        # The stagecoach example's state 2 of stage 2 has two optimal decisions.
        problema = os.path.join(EJEMPLOS, "diligencia.kvd")
        llave = registros_csv(ejecutar(problema, "--format", "csv").stdout)
        conjunto = next((k for k, r in llave.items() if k[2] == "*" and " " in r["optima"]),
                        None)
        self.assertIsNotNone(conjunto, "the example has a tie")
        decisiones = llave[conjunto]["optima"].split()
        for nombre, respuesta, veredicto in (
                ("en otro orden, con comas", ",".join(reversed(decisiones)), "correcto"),
                ("repetida", " ".join(decisiones + decisiones[:1]), "correcto"),
                ("solo una", decisiones[0], "incorrecto")):
            with self.subTest(nombre):
                r = {k: dict(v) for k, v in llave.items()}
                r[conjunto]["optima"] = respuesta
                veredictos, (a, t) = self.calificar(r, problema=problema)
                self.assertEqual(veredictos[conjunto + ("optima",)]["veredicto"], veredicto)
                self.assertEqual(a, t if veredicto == "correcto" else t - 1)

    def test_arrastre(self):
        # A wrong optimum at stage n + 1 carried on by a decision of stage n:
        # that decision's f*(n+1) and f are right given the student's own.
        etapas = sorted({int(k[0]) for k in self.llave})
        for k, reg in self.llave.items():
            n = int(k[0])
            if k[2] == "*" or n == etapas[-1] or reg["f"] == "-":
                continue
            cierre = (str(n + 1), reg["siguiente"], "*")
            if cierre in self.llave and self.llave[cierre]["f"] != "-":
                break
        r = self.copia()
        otro = int(r[cierre]["f"]) + 10
        r[cierre]["f"] = str(otro)
        r[k]["f_siguiente"] = str(otro)
        r[k]["f"] = str(int(reg["contribucion"]) + otro)
        for opciones, esperado in (((), "incorrecto"), (("--follow-through",), "arrastre")):
            with self.subTest(opciones=opciones):
                veredictos, (a, t) = self.calificar(r, None, *opciones)
                self.assertEqual(veredictos[cierre + ("f",)]["veredicto"], "incorrecto")
                self.assertEqual(veredictos[k + ("f_siguiente",)]["veredicto"], esperado)
                self.assertEqual(veredictos[k + ("f",)]["veredicto"], esperado)
                self.assertEqual(veredictos[k + ("f",)]["esperado"], reg["f"])
                self.assertEqual(a, t - (1 if opciones else 3))

    def test_solo_las_columnas_de_la_cabecera(self):
        veredictos, (a, t) = self.calificar(self.llave, ["optima", "f"])
        self.assertEqual({k[3] for k in veredictos}, {"f", "optima"})
        self.assertEqual(a, t)

    def test_respuestas_vacias_y_mal_formadas(self):
        ruta = os.path.join(self.tmp, "r.csv")
        with open(ruta, "w", encoding="utf-8") as f:
            f.write("etapa,estado,decision,f,optima\n")
        r = ejecutar("--grade", self.problema, ruta)
        self.assertEqual(r.returncode, 0, r.stderr)
        decisiones = sum(1 for k in self.llave if k[2] != "*")
        self.assertTrue(r.stdout.endswith(f"Nota: 0/{2 * len(self.llave)}\n"), r.stdout)
        self.assertIn(f"falta: {2 * len(self.llave)}", r.stdout)
        self.assertGreater(decisiones, 0)
        primera = next(iter(self.llave.values()))
        casos = [
            ("un fichero de 0 bytes", "", "Línea 1"),
            ("un texto donde va un número",
             f"etapa,estado,decision,f\n{primera['etapa']},{primera['estado']},"
             f"{primera['decision']},3\n{primera['etapa']},{primera['estado']},"
             f"{primera['decision']},x\n", "Línea 3"),
            ("un registro que no está en la clave",
             "etapa,estado,f,decision\n1,999,4,0\n", "Línea 2, columna 2"),
        ]
        for nombre, texto, mensaje in casos:
            with self.subTest(nombre):
                with open(ruta, "w", encoding="utf-8") as f:
                    f.write(texto)
                r = ejecutar("--grade", self.problema, ruta)
                self.assertEqual(r.returncode, 1)
                self.assertIn(mensaje, r.stderr)
                self.assertNotIn("Nota", r.stdout)

    def test_grade_batch(self):
        lista = os.path.join(self.tmp, "lista.csv")
        with open(lista, "w", encoding="utf-8") as f:
            f.write("id\nuno\ndos\ntres\n")
        clase = os.path.join(self.tmp, "clase")
        r = ejecutar("--batch", lista, "--random", "kvd", "--course-key", "k", "--out", clase)
        self.assertEqual(r.returncode, 0, r.stderr)
        respuestas = os.path.join(self.tmp, "respuestas")
        os.makedirs(respuestas, exist_ok=True)
        llave = registros_csv(ejecutar(os.path.join(clase, "uno", "problema.kvd"), "--format",
                                       "csv").stdout)
        # One field wrong: the grade out of 10, rounded half up to hundredths.
        mal = {k: dict(v) for k, v in llave.items()}
        ultimo = list(mal)[-1]
        mal[ultimo]["f"] = str(int(mal[ultimo]["f"]) + 1)
        escribir_csv(os.path.join(respuestas, "uno.csv"), mal, ["f", "optima"])
        with open(os.path.join(respuestas, "tres.csv"), "w", encoding="utf-8") as f:
            f.write("etapa,estado,decision,f\n1,1,*,x\n")
        notas = os.path.join(self.tmp, "notas.csv")
        r = ejecutar("--grade-batch", clase, respuestas, "--output", notas)
        self.assertEqual(r.returncode, 1)
        self.assertIn("tres: Línea 2", r.stderr)
        with open(notas, encoding="utf-8") as f:
            filas = list(csv.reader(f))
        self.assertEqual(filas[0], ["id", "nota", "aciertos", "total"])
        self.assertEqual([f[0] for f in filas[1:]], ["uno", "dos", "tres"])
        total = 2 * len(llave)
        centesimas = (2000 * (total - 1) + total) // (2 * total)
        self.assertEqual(filas[1], ["uno", f"{centesimas // 100}.{centesimas % 100:02d}",
                                    str(total - 1), str(total)])
        self.assertEqual(filas[2][:2], ["dos", "falta"])
        self.assertTrue(filas[3][1].startswith("error: Línea 2"), filas[3])
        # Without the malformed file the run succeeds.
        os.remove(os.path.join(respuestas, "tres.csv"))
        self.assertEqual(ejecutar("--grade-batch", clase, respuestas, "--output", notas)
                         .returncode, 0)


if __name__ == "__main__":
    SOLVE, EJEMPLOS = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
