#!/usr/bin/env python3
"""kavro-solve --batch, --grade and --grade-batch, read back from outside.

The seeds are recomputed with sha256sum as docs/clase.md tells a teacher;
the class folder of a roster of three is pinned by the hashes of its files
and must come back byte-identical; moodle.xml is parsed as XML and its
questions by this file's own reader of Moodle's Cloze syntax (written from
Moodle's rules, not from the program), every field against the key and
every order of a tie; a class written again over its folder keeps what
KAVRO did not write; the grading is checked on tables of answers built from
the key's CSV, and the grading of a class on hostile answers folders.

    clase_test.py KAVRO_SOLVE EXAMPLES_DIR
"""

import csv
import itertools
import hashlib
import io
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import unicodedata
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
    "ana/clave.html": "4ac3b6d97b5f7d530d842ad6532a8226093899c883e6ec4431bb5b69eb630d56",
    "ana/clave.tex": "f30c0df2362610d3532fdd33922180197373fa62063bd3c99e40383fdca00a8c",
    "ana/enunciado.html": "9f71a2ff9c5d7c5d2da807914cede9257c890f60c45466b4936a7c9bf473cac4",
    "ana/enunciado.tex": "4fdc0c5bc1f1665b19d7c0935164216ca3ebd36ff1ff0c4a1d5608bc2ea909b1",
    "ana/problema.kvc": "a18f15677c84bf5fae3c4e7ee16757fd7b5e48b9833466ab38be131d8b58dd08",
    "ana/respuestas.csv": "f34146e05f6ca4e2ff39b9dc791931b0812e93189a56db9fa3fe0c5daec56622",
    "beto/clave.html": "b5e1715f7ad204891259cffee1fadfa5c4371be0b924721970f76c0abebb4adf",
    "beto/clave.tex": "522ae72353d91c9d1ce0eb409821bfaeb75d35a323fee21e442440bafe2aaf28",
    "beto/enunciado.html": "b5bd73580cdcf7f602c9eda64bdc39f8d24513d859e29a9de7f6b708c6f1b215",
    "beto/enunciado.tex": "cd9578f0b845b03548426bcae9e5bc665060f10ea8fe935aea3a8e7568db45fb",
    "beto/problema.kvc": "b3ba681d0adb3b286d8eff3385ff1368548f8d00eeb7296ab4d2365438a9d5d5",
    "beto/respuestas.csv": "75499e83f3ec4f90a393eeaae477bc4182be9ec5162794a453c527f60c6ee256",
    "c3/clave.html": "56cc63033dfc42642d3485a8dd62ca7e7fee6db7989f829499ce31e3501f5662",
    "c3/clave.tex": "9e84242f4f7ed0001013debcf3f0c28aeb929607d230b29d978107c5425e4c61",
    "c3/enunciado.html": "9f72c5227109de4fde77294cc03fcd235fe5646dc6625cf0189e242c3665e51b",
    "c3/enunciado.tex": "6b17eb249bffbf561d71eb5675ee9505a60f8724b76a7c5e93aad11f577adce5",
    "c3/problema.kvc": "84d5bb67dd16c64099b3e459c1bf956ad5fd362b7807a19cda164d2d6a868f60",
    "c3/respuestas.csv": "86c9a57bb40dcf75f89acfdddf4b7d0b0798ea9c38bf2bb9c6b447cb06d46ee1",
    "clase.csv": "eabd99185c2798d866c40fafd950bd47e6756e85b2e76efef58d763415a87faa",
    "ficheros.sha256": "3d7b4e091741587946ef6cd31a958b3b17c8c0a650bbb093404b06e773d80d8a",
    "moodle.xml": "cd973e7a9e6b147949c55db75b85e0dcdab6436c77dfc1f49ca41e7603a2902e",
    "variantes.csv": "6ca0f29a9c346a92b34a3404d56b64f1634bb1e80704628359632a912851f20b",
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


def acepta(alternativas, respuesta):
    """Whether a field gives full marks to an answer, as Moodle matches a
    short answer (the whole text, blanks around it trimmed)."""
    return any(f == 1.0 and a.strip() == respuesta.strip() for f, a, _ in alternativas)


def preguntas(carpeta):
    raiz = ET.parse(os.path.join(carpeta, "moodle.xml")).getroot()
    return raiz, [q for q in raiz.findall("question") if q.get("type") == "cloze"]


def lista(carpeta, texto):
    ruta = os.path.join(carpeta, "lista.csv")
    with open(ruta, "w", encoding="utf-8", newline="") as f:
        f.write(texto)
    return ruta


class Clase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp()
        cls.lista = lista(cls.tmp, LISTA)
        cls.dir = os.path.join(cls.tmp, "clase")
        r = ejecutar("--batch", cls.lista, "--random", "kvc", "--course-key", CLAVE,
                     "--out", cls.dir)
        assert r.returncode == 0, r.stderr

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def variantes(self, carpeta=None):
        with open(os.path.join(carpeta or self.dir, "variantes.csv"), encoding="utf-8") as f:
            return list(csv.DictReader(f))

    def test_semilla_como_sha256sum(self):
        filas = self.variantes()
        self.assertEqual([f["id"] for f in filas], ["ana", "beto", "c3"])
        self.assertEqual([f["nombre"] for f in filas][:2], ["Ana Ruiz", "García, Beto"])
        for fila in filas:
            with self.subTest(id=fila["id"]):
                r = subprocess.run(f"printf '%s\\n%s' '{CLAVE}' '{fila['id']}' | sha256sum | "
                                   "cut -c1-16", shell=True, capture_output=True, text=True,
                                   check=True)
                self.assertEqual(int(fila["semilla"]), int(r.stdout.strip(), 16))
                # --random with that seed and the class's bounds on entries
                # writes the student's problem file.
                with open(os.path.join(self.dir, fila["id"], "problema.kvc"), "rb") as f:
                    problema = f.read()
                self.assertEqual(fila["huella"], hashlib.sha256(problema).hexdigest()[:16])
                n = int(fila["entradas"])
                r = subprocess.run([SOLVE, "--random", "kvc", "--seed", fila["semilla"],
                                    "--entries", f"{n}-{n}"], capture_output=True, check=True)
                self.assertEqual(r.stdout, problema)

    def test_carpeta_fijada_e_identica_al_repetir(self):
        huellas = arbol(self.dir)
        esperados = {"variantes.csv", "moodle.xml", "clase.csv", "ficheros.sha256"} | {
            f"{i}/{f}" for i in ("ana", "beto", "c3")
            for f in ("problema.kvc", "enunciado.html", "enunciado.tex", "clave.html",
                      "clave.tex", "respuestas.csv")}
        self.assertEqual(set(huellas), esperados)
        self.assertEqual(huellas, HUELLAS)
        # ficheros.sha256 lists every other file as sha256sum does.
        r = subprocess.run(["sha256sum", "--check", "--quiet", "ficheros.sha256"], cwd=self.dir,
                           capture_output=True, text=True, check=False)
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        with open(os.path.join(self.dir, "clase.csv"), encoding="utf-8") as f:
            registro = next(csv.DictReader(f))
        self.assertEqual((registro["tipo"], registro["disposicion"], registro["campos"]),
                         ("kvc", "full", "e fn+1 c f f* x*"))
        otra = os.path.join(self.tmp, "otra")
        r = ejecutar("--batch", self.lista, "--random", "kvc", "--course-key", CLAVE,
                     "--out", otra)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(arbol(otra), huellas)
        # Written again over itself: the same bytes.
        r = ejecutar("--batch", self.lista, "--random", "kvc", "--course-key", CLAVE,
                     "--out", otra)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(arbol(otra), huellas)

    def test_variantes_igual_de_largas(self):
        # The default spread of a class: every variant within a quarter of
        # the class's median of decision entries.
        with tempfile.TemporaryDirectory() as carpeta:
            ids = "id\n" + "".join(f"a{i}\n" for i in range(40))
            ruta = lista(carpeta, ids)
            for tipo in ("kvc", "kvd", "kvp"):
                with self.subTest(tipo):
                    clase = os.path.join(carpeta, tipo)
                    r = ejecutar("--batch", ruta, "--random", tipo, "--course-key", "k",
                                 "--out", clase, "--layout", "compact")
                    self.assertEqual(r.returncode, 0, r.stderr)
                    entradas = sorted(int(v["entradas"]) for v in self.variantes(clase))
                    mediana = entradas[len(entradas) // 2]
                    self.assertGreaterEqual(entradas[0], 0.75 * mediana, entradas)
                    self.assertLessEqual(entradas[-1], 1.25 * mediana, entradas)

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
            ruta = lista(carpeta, "id\nana\n")
            clase = os.path.join(carpeta, "clase")
            r = ejecutar("--batch", ruta, "--random", "kvp", "--course-key", CLAVE, "--out",
                         clase, "--layout", "compact", "--lang", "en")
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(os.path.join(clase, "ana", "enunciado.html"), encoding="utf-8") as f:
                self.assertIn('<html lang="en">', f.read())
            llave = registros_csv(ejecutar(os.path.join(clase, "ana", "problema.kvp"),
                                           "--format", "csv").stdout)
            _, [q] = preguntas(clase)
            self.assertTrue(q.find("name/text").text.startswith("ana · Production (seed "))
            # Compact: f per decision, then f* and x* per state; the form
            # has only those columns.
            esperados = []
            for (_, _, decision), fila in llave.items():
                esperados += [fila["f"], fila["optima"]] if decision == "*" else [fila["f"]]
            campos = leer_cloze(q.find("questiontext/text").text)
            self.assertEqual(len(campos), len(esperados))
            for (_, alternativas), valor in zip(campos, esperados):
                self.assertTrue(acepta(alternativas, valor) or acepta(alternativas, valor + ":0"),
                                (valor, alternativas))
            with open(os.path.join(clase, "ana", "respuestas.csv"), encoding="utf-8") as f:
                self.assertEqual(f.readline().strip(), "etapa,estado,decision,f,optima")

    def test_las_hojas_compilan_tal_cual_y_guardan_cada_letra_del_nombre(self):
        """A sheet and a key are whole documents that compile as they are,
        one command each with the engine their first line names, their
        tables within the page; the PDF's text holds the student's name
        letter for letter, in any script; a character no engine sets (an
        emoji) is shown as its code, never dropped."""
        nombres = {"alex": "Àlex Güell", "zoe": "Zoë", "lukasz": "Łukasz", "olga": "Ольга",
                   "giorgos": "Γιώργος", "xiaoming": "王小明", "risa": "Ana 😀",
                   "c3": HOSTIL}
        with tempfile.TemporaryDirectory() as carpeta:
            lista = os.path.join(carpeta, "lista.csv")
            with open(lista, "w", encoding="utf-8") as f:
                f.write("id,nombre\n" + "".join(
                    f'{i},"{n.replace(chr(34), chr(34) * 2)}"\n' for i, n in nombres.items()))
            clase = os.path.join(carpeta, "clase")
            r = ejecutar("--batch", lista, "--random", "kvc", "--course-key", CLAVE, "--out",
                         clase)
            self.assertEqual(r.returncode, 0, r.stderr)
            for alumno, nombre in nombres.items():
                hojas = ("enunciado.tex", "clave.tex") if alumno in ("c3", "xiaoming") else (
                    "enunciado.tex",)
                for hoja in hojas:
                    with self.subTest(alumno=alumno, hoja=hoja):
                        suya = os.path.join(clase, alumno)
                        with open(os.path.join(suya, hoja), encoding="utf-8") as f:
                            primera = f.readline()
                        motor = "lualatex" if alumno == "xiaoming" else "pdflatex"
                        self.assertTrue(primera.startswith("% KAVRO: Problema de carga. Compílese con "
                                                           + motor), primera)
                        if not shutil.which(motor) or not shutil.which("pdftotext"):
                            self.fail(f"{motor} and pdftotext are needed "
                                      "(scripts/setup-debian.sh installs them)")
                        r = subprocess.run([motor, "-interaction=nonstopmode", "-halt-on-error",
                                            hoja], cwd=suya, capture_output=True, timeout=300,
                                           check=False)
                        self.assertEqual(r.returncode, 0, r.stdout[-2000:])
                        base = hoja[:-len(".tex")]
                        with open(os.path.join(suya, base + ".log"), encoding="latin-1") as f:
                            registro = f.read()
                        self.assertNotIn("Overfull \\hbox", registro, "the tables fit the page")
                        self.assertNotIn("Missing character", registro)
                        texto = subprocess.run(["pdftotext", base + ".pdf", "-"], cwd=suya,
                                               capture_output=True, check=True,
                                               timeout=60).stdout.decode("utf-8")
                        texto = unicodedata.normalize("NFC", " ".join(texto.split()))
                        # TeX's own typography: a raised tilde, a closing quote.
                        esperado = nombre.replace("😀", "[U+1F600]").replace(
                            "~", "˜").replace('"', "”")
                        self.assertIn(esperado, texto)

    def test_moodle(self):
        raiz, qs = preguntas(self.dir)
        self.assertEqual(raiz.tag, "quiz")
        categoria = raiz.find("question[@type='category']/category/text").text
        self.assertRegex(categoria, r"^\$course\$/top/KAVRO/Carga [0-9a-f]{8}$")
        variantes = self.variantes()
        self.assertEqual(len(qs), len(variantes))
        for q, v in zip(qs, variantes):
            with self.subTest(id=v["id"]):
                self.assertEqual(q.find("name/text").text,
                                 f"{v['id']} · Carga (semilla {v['semilla']})")
                self.assertEqual(q.find("idnumber").text, v["id"])
                # A retry after feedback costs.
                self.assertGreater(float(q.find("penalty").text), 0)
                texto = q.find("questiontext/text").text
                # The quiz has no network, nor values in bold: its legend
                # says nothing of them.
                self.assertNotIn("En la red", texto)
                self.assertNotIn("<dt>negrita</dt>", texto)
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
                    elif tipo == "NUMERICAL":
                        self.assertTrue(all(NUMERO.match(a.split(":")[0]) or a == "*"
                                            for _, a, _ in alternativas))
                        self.assertEqual(correctas, [valor + ":0"])
                    else:
                        self.assertTrue(acepta(alternativas, valor), (valor, correctas))
                    # A wrong answer's feedback is the entry's derivation.
                    self.assertRegex(erroneas[0], r"^f\*?[₀-₉]+\(")
                solucion = q.find("generalfeedback/text").text
                self.assertIn("<table", solucion)
                self.assertEqual(leer_cloze(solucion), [])
        hostil = qs[2].find("questiontext/text").text
        self.assertNotIn("<script", hostil)
        self.assertNotIn("</name>", hostil)
        self.assertIn("&lt;/name&gt;&lt;script&gt;", hostil)

    def test_empates_en_cualquier_orden_y_categorias_propias(self):
        # A stagecoach class with ties: every x* field of a tie takes every
        # order of its set, with spaces, commas or both. A quiz of another
        # kind from the same roster has its own category and names.
        with tempfile.TemporaryDirectory() as carpeta:
            ruta = lista(carpeta, "id\nana\nbeto\nc3\n")
            clases = {}
            for tipo in ("kvd", "kvc"):
                clases[tipo] = os.path.join(carpeta, tipo)
                r = ejecutar("--batch", ruta, "--random", tipo, "--course-key", CLAVE, "--out",
                             clases[tipo], "--ties", "2", "--layout", "compact")
                self.assertEqual(r.returncode, 0, r.stderr)
            empates = 0
            for tipo, clase in clases.items():
                _, qs = preguntas(clase)
                for q, v in zip(qs, self.variantes(clase)):
                    extension = "problema." + tipo
                    llave = registros_csv(ejecutar(os.path.join(clase, v["id"], extension),
                                                   "--format", "csv").stdout)
                    # Compact: a field per decision, then f* and x* per state.
                    campos = iter(leer_cloze(q.find("questiontext/text").text))
                    xs = []
                    for (_, _, d), r in llave.items():
                        if d == "*":
                            next(campos)
                            xs.append((r["optima"], next(campos)))
                        else:
                            next(campos)
                    for conjunto, (_, alternativas) in xs:
                        decisiones = conjunto.split()
                        if len(decisiones) < 2:
                            continue
                        empates += 1
                        for orden in itertools.permutations(decisiones):
                            for separador in (" ", ",", ", "):
                                respuesta = separador.join(orden)
                                self.assertTrue(acepta(alternativas, respuesta),
                                                (respuesta, alternativas))
                        self.assertFalse(acepta(alternativas, decisiones[0]))
            self.assertGreaterEqual(empates, 6)
            categorias = {tipo: preguntas(c)[0].find("question/category/text").text
                          for tipo, c in clases.items()}
            self.assertNotEqual(categorias["kvd"], categorias["kvc"])
            nombres = {tipo: {q.find("name/text").text for q in preguntas(c)[1]}
                       for tipo, c in clases.items()}
            self.assertFalse(nombres["kvd"] & nombres["kvc"])

    def test_retroalimentacion_sin_el_valor(self):
        with tempfile.TemporaryDirectory() as carpeta:
            ruta = lista(carpeta, "id\nana\n")
            clase = os.path.join(carpeta, "clase")
            r = ejecutar("--batch", ruta, "--random", "kvd", "--course-key", CLAVE, "--out",
                         clase, "--feedback", "verdict", "--layout", "compact")
            self.assertEqual(r.returncode, 0, r.stderr)
            _, [q] = preguntas(clase)
            comentarios = {c for _, alternativas in leer_cloze(q.find("questiontext/text").text)
                           for f, a, c in alternativas if a == "*"}
            self.assertEqual(comentarios, {"Incorrecto."})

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
            ("un fichero de la clase", "id\na\nmoodle.xml\n", "Línea 3", "moodle.xml"),
            ("otro en mayúsculas", "id\nVariantes.CSV\n", "Línea 2", "Variantes.CSV"),
            ("más de 5000", "id\n" + "".join(f"a{i}\n" for i in range(5001)), "5000", ""),
        ]
        for nombre, texto, linea, detalle in casos:
            with self.subTest(nombre), tempfile.TemporaryDirectory() as carpeta:
                ruta = os.path.join(carpeta, "lista.csv")
                with open(ruta, "wb") as f:
                    f.write(texto.encode("latin-1") if nombre == "no es UTF-8"
                            else texto.encode("utf-8"))
                salida = os.path.join(carpeta, "dentro", "clase")
                os.makedirs(os.path.dirname(salida))
                r = ejecutar("--batch", ruta, "--random", "kvc", "--course-key", "k",
                             "--out", salida)
                self.assertEqual(r.returncode, 1, r.stderr)
                self.assertIn(linea, r.stderr)
                self.assertIn(detalle, r.stderr)
                self.assertEqual(sorted(os.listdir(carpeta)), ["dentro", "lista.csv"])
                self.assertEqual(os.listdir(os.path.dirname(salida)), [])

    def test_carpetas_que_no_son_una_clase(self):
        with tempfile.TemporaryDirectory() as carpeta:
            fuera = os.path.join(carpeta, "fuera")
            os.makedirs(fuera)
            # A folder with other things in it is not a class: refused.
            ajena = os.path.join(carpeta, "ajena")
            os.makedirs(ajena)
            with open(os.path.join(ajena, "notas.txt"), "w") as f:
                f.write("mías")
            r = ejecutar("--batch", self.lista, "--random", "kvc", "--course-key", CLAVE,
                         "--out", ajena)
            self.assertEqual(r.returncode, 1)
            self.assertIn("ni es una clase de KAVRO", r.stderr)
            self.assertEqual(os.listdir(ajena), ["notas.txt"])
            # A class whose student's folder became a link: refused, not
            # followed, and nothing of the new class is left.
            clase = os.path.join(carpeta, "clase")
            shutil.copytree(self.dir, clase)
            antes = arbol(clase)
            shutil.rmtree(os.path.join(clase, "beto"))
            os.symlink(fuera, os.path.join(clase, "beto"))
            r = ejecutar("--batch", self.lista, "--random", "kvc", "--course-key", CLAVE,
                         "--out", clase)
            self.assertEqual(r.returncode, 1)
            self.assertIn("'beto'", r.stderr)
            self.assertEqual(os.listdir(fuera), [])
            self.assertEqual(sorted(os.listdir(clase)),
                             sorted(["ana", "beto", "c3", "variantes.csv", "moodle.xml",
                                     "clase.csv", "ficheros.sha256"]))
            self.assertEqual({k: v for k, v in arbol(clase).items() if not k.startswith("beto")},
                             {k: v for k, v in antes.items() if not k.startswith("beto/")})

    def test_una_clase_escrita_de_nuevo_conserva_lo_devuelto(self):
        with tempfile.TemporaryDirectory() as carpeta:
            clase = os.path.join(carpeta, "clase")
            shutil.copytree(self.dir, clase)
            # A returned sheet kept beside the student's files, and beto's
            # form filled in where KAVRO wrote it blank.
            devuelta = os.path.join(clase, "ana", "devuelta.csv")
            with open(devuelta, "w") as f:
                f.write("mis respuestas")
            forma = os.path.join(clase, "beto", "respuestas.csv")
            with open(forma, "a") as f:
                f.write("1,5,*,,,,7,1\r\n")
            antes = arbol(clase)
            r = ejecutar("--batch", self.lista, "--random", "kvd", "--course-key", CLAVE,
                         "--out", clase)
            self.assertEqual(r.returncode, 1)
            self.assertIn("beto/respuestas.csv ha cambiado", r.stderr)
            self.assertEqual(arbol(clase), antes)
            # With the filled form moved away, the class is written again as
            # another kind: the sheet returned stays, the old problem goes,
            # and so does a student no longer on the roster (all of whose
            # files were KAVRO's), but not one holding something else.
            os.rename(forma, os.path.join(carpeta, "beto.csv"))
            with open(os.path.join(clase, "c3", "nota.txt"), "w") as f:
                f.write("revisar")
            corta = lista(carpeta, "id\nana\n")
            r = ejecutar("--batch", corta, "--random", "kvd", "--course-key", CLAVE,
                         "--out", clase)
            self.assertEqual(r.returncode, 0, r.stderr)
            ahora = arbol(clase)
            self.assertEqual(ahora["ana/devuelta.csv"], antes["ana/devuelta.csv"])
            self.assertIn("ana/problema.kvd", ahora)
            self.assertNotIn("ana/problema.kvc", ahora)
            self.assertFalse(os.path.exists(os.path.join(clase, "beto")))
            self.assertEqual(sorted(os.listdir(os.path.join(clase, "c3"))), ["nota.txt"])
            self.assertEqual([v["id"] for v in self.variantes(clase)], ["ana"])
            self.assertFalse([n for n in os.listdir(clase) if n.startswith(".")])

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
            self.assertFalse([n for n in os.listdir(clase) if n.startswith(".")])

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
            ("--one-optimal solo", ["p.kvc", "--one-optimal"]),
            ("--grade dos veces", ["--grade", "--grade", "p.kvc", "r.csv"]),
            ("--fields desconocido", ["--grade", "p.kvc", "r.csv", "--fields", "f g"]),
            ("--fields de la completa en la compacta", ["--grade", "p.kvc", "r.csv", "--fields",
                                                        "c"]),
            ("--fields con --grade-batch", ["--grade-batch", "d", "r", "--output", "n.csv",
                                            "--fields", "f"]),
            ("--feedback sin --batch", ["p.kvc", "--feedback", "verdict"]),
            ("--feedback desconocido", ["--batch", "l.csv", "--random", "kvc", "--course-key",
                                        "k", "--out", "d", "--feedback", "todo"]),
            ("--entries al revés", ["--random", "kvc", "--seed", "1", "--entries", "9-3"]),
            ("--entries sin guion", ["--random", "kvc", "--seed", "1", "--entries", "9"]),
            ("--plans sin --random", ["p.kvc", "--plans", "2"]),
        ]
        for nombre, args in casos:
            with self.subTest(nombre):
                self.assertEqual(ejecutar(*args).returncode, 64)


class Calificar(unittest.TestCase):
    """Grading of the loading example against tables of answers."""

    COLUMNAS = ["siguiente", "f_siguiente", "contribucion", "f", "optima"]

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp()
        cls.problema = os.path.join(EJEMPLOS, "mochila.kvc")
        cls.llave = registros_csv(ejecutar(cls.problema, "--format", "csv").stdout)
        cls.decisiones = sum(1 for k in cls.llave if k[2] != "*")
        cls.estados = len(cls.llave) - cls.decisiones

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
        nota = re.fullmatch(r"(?s).*Nota: ([0-9.]+)/(\d+)\n", r.stdout)
        self.assertTrue(nota, r.stdout)
        return {(f["etapa"], f["estado"], f["decision"], f["campo"]): f for f in filas}, \
            (float(nota.group(1)), int(nota.group(2)))

    def copia(self):
        return {k: dict(r) for k, r in self.llave.items()}

    def test_la_clave_saca_todo_en_cada_disposicion(self):
        # Compact by default: f per decision, f* and x* per state; the full
        # layout adds e, fn+1 and c. The 0/1 "optima" of a decision's record
        # is no entry.
        for opciones, total in (((), self.decisiones + 2 * self.estados),
                                (("--layout", "full"), 4 * self.decisiones + 2 * self.estados),
                                (("--layout", "full", "--fields", "c,x*"),
                                 self.decisiones + self.estados)):
            with self.subTest(opciones=opciones):
                veredictos, (a, t) = self.calificar(self.llave, None, *opciones)
                self.assertEqual((a, t), (total, total))
                self.assertEqual({v["veredicto"] for v in veredictos.values()}, {"correcto"})

    def test_cada_error_su_veredicto(self):
        decision = next(k for k, r in self.llave.items() if k[2] != "*" and r["f"] != "-")
        guion = next((k for k, r in self.llave.items() if k[2] != "*" and r["f"] == "-"), None)
        cierre = next(k for k, r in self.llave.items() if k[2] == "*" and " " not in r["optima"])
        casos = [
            ("un número equivocado", decision, "f", "f", str(int(self.llave[decision]["f"]) + 100),
             "incorrecto", ""),
            ("un guion donde va un número", decision, "contribucion", "c", "-", "incorrecto",
             "\"-\" mal puesto"),
            ("un campo vacío", decision, "siguiente", "e", "", "falta", ""),
            ("un x* equivocado", cierre, "optima", "x*", "99", "incorrecto", ""),
            ("algo que no es un número", decision, "f", "f", "1o", "incorrecto",
             "no es un número"),
        ]
        if guion:
            casos.append(("un número donde va un guion", guion, "f", "f", "5", "incorrecto",
                          "\"-\" mal puesto"))
        for nombre, clave, columna, campo, valor, veredicto, detalle in casos:
            with self.subTest(nombre):
                r = self.copia()
                r[clave][columna] = valor
                veredictos, (a, t) = self.calificar(r, None, "--layout", "full")
                self.assertEqual(veredictos[clave + (campo,)]["veredicto"], veredicto)
                self.assertEqual(veredictos[clave + (campo,)]["respuesta"], valor)
                self.assertEqual(veredictos[clave + (campo,)]["detalle"], detalle)
                self.assertEqual(a, t - 1)

    def test_x_como_conjunto(self):
        # The stagecoach example's state 2 of stage 2 has two optimal decisions.
        problema = os.path.join(EJEMPLOS, "diligencia.kvd")
        llave = registros_csv(ejecutar(problema, "--format", "csv").stdout)
        conjunto = next((k for k, r in llave.items() if k[2] == "*" and " " in r["optima"]),
                        None)
        self.assertIsNotNone(conjunto, "the example has a tie")
        decisiones = llave[conjunto]["optima"].split()
        for nombre, respuesta, opciones, veredicto in (
                ("en otro orden, con comas", ",".join(reversed(decisiones)), (), "correcto"),
                ("repetida", " ".join(decisiones + decisiones[:1]), (), "correcto"),
                ("solo una", decisiones[0], (), "incorrecto"),
                ("solo una, si basta", decisiones[0], ("--one-optimal",), "correcto")):
            with self.subTest(nombre):
                r = {k: dict(v) for k, v in llave.items()}
                r[conjunto]["optima"] = respuesta
                veredictos, (a, t) = self.calificar(r, None, *opciones, problema=problema)
                self.assertEqual(veredictos[conjunto + ("x*",)]["veredicto"], veredicto)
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
                veredictos, (a, t) = self.calificar(r, None, "--layout", "full", *opciones)
                self.assertEqual(veredictos[cierre + ("f*",)]["veredicto"], "incorrecto")
                self.assertEqual(veredictos[k + ("fn+1",)]["veredicto"], esperado)
                self.assertEqual(veredictos[k + ("f",)]["veredicto"], esperado)
                self.assertEqual(veredictos[k + ("f",)]["esperado"], reg["f"])
                self.assertEqual(a, t - (1 if opciones else 3))

    def test_la_cabecera_no_cambia_el_total(self):
        # Columns left out are missing entries; a column added is ignored.
        completa, (a, t) = self.calificar(self.llave, None, "--layout", "full")
        self.assertEqual(a, t)
        for columnas in (["optima", "f"], ["f", "optima", "comentario"], ["siguiente"]):
            with self.subTest(columnas=columnas):
                r = {k: dict(v, comentario="bien") for k, v in self.llave.items()}
                veredictos, (a2, t2) = self.calificar(r, columnas, "--layout", "full")
                self.assertEqual(t2, t)
                self.assertEqual(len(veredictos), t)
                faltan = sum(1 for v in veredictos.values() if v["veredicto"] == "falta")
                self.assertEqual(a2, t - faltan)
                self.assertLess(a2, t)

    def test_lo_que_guarda_una_hoja_de_calculo(self):
        # ";" apart, a byte-order mark, CR LF: read as the same answers.
        ruta = os.path.join(self.tmp, "hoja.csv")
        with open(ruta, "w", encoding="utf-8-sig", newline="") as f:
            w = csv.writer(f, delimiter=";", lineterminator="\r\n")
            w.writerow(["etapa", "estado", "decision", "f", "optima"])
            for (e, s, d), r in self.llave.items():
                w.writerow([e, s, d, r["f"], r["optima"] if d == "*" else ""])
        r = ejecutar("--grade", self.problema, ruta)
        self.assertEqual(r.returncode, 0, r.stderr)
        total = self.decisiones + 2 * self.estados
        self.assertTrue(r.stdout.endswith(f"Nota: {total}/{total}\n"), r.stdout)

    def test_respuestas_vacias_y_mal_formadas(self):
        ruta = os.path.join(self.tmp, "r.csv")
        with open(ruta, "w", encoding="utf-8") as f:
            f.write("etapa,estado,decision,f,optima\n")
        r = ejecutar("--grade", self.problema, ruta)
        self.assertEqual(r.returncode, 0, r.stderr)
        total = self.decisiones + 2 * self.estados
        self.assertTrue(r.stdout.endswith(f"Nota: 0/{total}\n"), r.stdout)
        self.assertIn(f"falta: {total}", r.stdout)
        casos = [
            ("un fichero de 0 bytes", "", "Línea 1"),
            ("ninguna columna de respuestas", "etapa,estado,decision,g\n1,5,0,3\n",
             "Línea 1: la cabecera no nombra"),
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

    def test_lo_revelado_no_puntua(self):
        # The window's practice keeps its hints in an "ayuda" column: a value
        # revealed earns nothing, one right after its derivation half.
        ruta = os.path.join(self.tmp, "practica.csv")
        with open(ruta, "w", encoding="utf-8", newline="") as f:
            w = csv.writer(f, lineterminator="\r\n")
            w.writerow(["etapa", "estado", "decision", "f", "optima", "ayuda"])
            for (e, s, d), r in self.llave.items():
                ayuda = "f*=3" if (e, d) == ("1", "*") else "f=2" if (e, d) == ("1", "1") else ""
                w.writerow([e, s, d, r["f"], r["optima"] if d == "*" else "", ayuda])
        r = ejecutar("--grade", self.problema, ruta)
        total = self.decisiones + 2 * self.estados
        self.assertTrue(r.stdout.endswith(f"Nota: {total - 1.5:g}/{total}\n"), r.stdout)

    def clase(self, carpeta):
        ruta = lista(carpeta, "id,nombre\nuno,=SUMA(A1)\ndos,Dos\ntres,Tres\ncuatro,C\n")
        clase = os.path.join(carpeta, "clase")
        r = ejecutar("--batch", ruta, "--random", "kvd", "--course-key", "k", "--out", clase,
                     "--layout", "compact")
        self.assertEqual(r.returncode, 0, r.stderr)
        return clase

    def test_grade_batch(self):
        with tempfile.TemporaryDirectory() as carpeta:
            clase = self.clase(carpeta)
            respuestas = os.path.join(carpeta, "respuestas")
            os.makedirs(respuestas)
            llave = registros_csv(ejecutar(os.path.join(clase, "uno", "problema.kvd"),
                                           "--format", "csv").stdout)
            # One field wrong: the grade out of 10, rounded half up.
            mal = {k: dict(v) for k, v in llave.items()}
            ultimo = list(mal)[-1]
            mal[ultimo]["f"] = str(int(mal[ultimo]["f"]) + 1)
            escribir_csv(os.path.join(respuestas, "uno.csv"), mal, ["f", "optima"])
            # A header with terminal escapes, and a record not in the key.
            with open(os.path.join(respuestas, "tres.csv"), "w", encoding="utf-8") as f:
                f.write("etapa,estado,decision,f,\x1b]0;x\x07\n1,99,*,x,\n")
            # A link out of the folder, to a file it must never read.
            secreto = os.path.join(carpeta, "secreto.txt")
            with open(secreto, "w") as f:
                f.write("root:x:0:0:secreto\n")
            os.symlink(secreto, os.path.join(respuestas, "cuatro.csv"))
            notas = os.path.join(carpeta, "notas.csv")
            r = ejecutar("--grade-batch", clase, respuestas, "--output", notas)
            self.assertEqual(r.returncode, 1)
            self.assertIn("tres: Línea 2", r.stderr)
            with open(notas, encoding="utf-8") as f:
                texto = f.read()
            self.assertNotIn("\x1b", texto)
            self.assertNotIn("secreto", texto)
            filas = list(csv.reader(io.StringIO(texto)))
            self.assertEqual(filas[0], ["id", "nombre", "nota", "aciertos", "total", "estado"])
            self.assertEqual([f[0] for f in filas[1:]], ["uno", "dos", "tres", "cuatro"])
            total = sum(2 if d == "*" else 1 for (_, _, d) in llave)
            centesimas = (2000 * (total - 1) + total) // (2 * total)
            self.assertEqual(filas[1], ["uno", "'=SUMA(A1)",
                                        f"{centesimas // 100}.{centesimas % 100:02d}",
                                        str(total - 1), str(total), "entregado"])
            self.assertEqual(filas[2][1:], ["Dos", "", "", filas[2][4], "falta"])
            self.assertTrue(filas[3][5].startswith("error: Línea 2"), filas[3])
            self.assertEqual(filas[3][2:4], ["", ""])
            self.assertTrue(filas[4][5].startswith("error: No es un fichero normal"), filas[4])
            # Without the bad files the run succeeds.
            for f in ("tres.csv", "cuatro.csv"):
                os.remove(os.path.join(respuestas, f))
            self.assertEqual(ejecutar("--grade-batch", clase, respuestas, "--output", notas)
                             .returncode, 0)

    def test_grade_batch_rechaza(self):
        with tempfile.TemporaryDirectory() as carpeta:
            clase = self.clase(carpeta)
            respuestas = os.path.join(carpeta, "respuestas")
            os.makedirs(respuestas)
            antes = arbol(clase)
            # A folder of answers mistyped, or an output that would replace
            # one of the inputs: exit 1 and nothing written.
            for nombre, args in (
                    ("sin carpeta de respuestas", [clase, os.path.join(carpeta, "respuesta")]),
                    ("salida en la clase", [clase, respuestas, "--output",
                                            os.path.join(clase, "variantes.csv")]),
                    ("salida en las respuestas", [clase, respuestas, "--output",
                                                  os.path.join(respuestas, "uno.csv")]),
                    ("salida nueva en la clase", [clase, respuestas, "--output",
                                                  os.path.join(clase, "dos", "notas.csv")])):
                with self.subTest(nombre):
                    if "--output" not in args:
                        args += ["--output", os.path.join(carpeta, "notas.csv")]
                    r = ejecutar("--grade-batch", *args)
                    self.assertEqual(r.returncode, 1, r.stderr)
                    self.assertEqual(arbol(clase), antes)
                    self.assertEqual(os.listdir(respuestas), [])
                    self.assertFalse(os.path.exists(os.path.join(carpeta, "notas.csv")))
            # A problem changed since the class was written: its student is
            # an error, never graded against the wrong data.
            with open(os.path.join(clase, "dos", "problema.kvd"), "ab") as f:
                f.write(b"\r\n")
            notas = os.path.join(carpeta, "notas.csv")
            r = ejecutar("--grade-batch", clase, respuestas, "--output", notas)
            self.assertEqual(r.returncode, 1)
            self.assertIn("dos: La huella", r.stderr)
            # A FIFO in the answers folder is an error, read without blocking.
            os.mkfifo(os.path.join(respuestas, "tres.csv"))
            r = ejecutar("--grade-batch", clase, respuestas, "--output", notas)
            with open(notas, encoding="utf-8") as f:
                filas = list(csv.reader(f))
            self.assertTrue(filas[3][5].startswith("error: No es un fichero normal"), filas[3])


if __name__ == "__main__":
    SOLVE, EJEMPLOS = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
