#!/usr/bin/env python3
"""kavro-solve --random against the exercise recomputed as docs/generador.md
describes it, written here again from that text alone.

With no minimum asked, the first candidate of every kind is written (for
production planning, the first with two feasible plans or more, unless it has
a single period), so the file must be exactly that candidate's data, for
every seed tried, the sizes drawn and the sizes given.

    generador_test.py KAVRO_SOLVE
"""

import subprocess
import sys
import unittest

SOLVE = ""
MASCARA = (1 << 64) - 1


class Azar:
    def __init__(self, semilla):
        self.estado = semilla

    def siguiente(self):
        self.estado = (self.estado + 0x9E3779B97F4A7C15) & MASCARA
        z = self.estado
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASCARA
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASCARA
        return z ^ (z >> 31)

    def menor(self, n):
        m = self.siguiente() * n
        if m & MASCARA < n:
            umbral = ((1 << 64) - n) % n
            while m & MASCARA < umbral:
                m = self.siguiente() * n
        return m >> 64

    def entre(self, a, b):
        return a + self.menor(b - a + 1)


def carga(azar, filas):
    n = filas or azar.entre(3, 4)
    w = azar.entre(5, 10)
    items = [[azar.entre(1, 5), azar.entre(1, 9), azar.entre(1, 3)] for _ in range(n)]
    return [str(w), str(n)] + ["\t".join(map(str, i)) for i in items]


def diligencia(azar, filas):
    tamanos = []
    if filas:
        resto = filas - 2
        while resto > 0:
            k = min(resto, azar.entre(2, 3))
            tamanos.append(k)
            resto -= k
    else:
        tamanos = [0] * azar.entre(2, 3)
        tamanos = [azar.entre(2, 3) for _ in tamanos]
    n = 2 + sum(tamanos)
    d = [[None] * (n + 1) for _ in range(n + 1)]
    desde, siguiente = [1], 2
    for k in tamanos + [1]:
        hasta = list(range(siguiente, siguiente + k))
        siguiente += k
        for i in desde:
            for j in hasta:
                if azar.menor(4) != 0:
                    d[i][j] = azar.entre(1, 9)
        for j in hasta:
            if all(d[i][j] is None for i in desde):
                d[desde[azar.menor(len(desde))]][j] = azar.entre(1, 9)
        for i in desde:
            if all(d[i][j] is None for j in hasta):
                d[i][hasta[azar.menor(len(hasta))]] = azar.entre(1, 9)
        desde = hasta
    filas_texto = ["\t".join("" if v is None else str(v) for v in d[i][1:]) for i in range(1, n + 1)]
    return [str(n)] + filas_texto


def planprod(azar, filas):
    n = filas or azar.entre(3, 4)
    lineas = [str(n)]
    for _ in range(n):
        p = azar.entre(1, 4)
        datos = [p, azar.entre(1, min(3, p)), azar.entre(0, 3), azar.entre(0, 5),
                 azar.entre(1, 3), azar.entre(0, 2)]
        lineas.append("\t".join(map(str, datos)))
    return lineas


def planes_planprod(lineas):
    """The feasible plans of a production candidate: productions x of each
    period with I' = I + x - D within 0..W (0 after the last period)."""
    periodos = [list(map(int, l.split("\t"))) for l in lineas[1:]]
    cuenta = {0: 1}
    for k, (p, d, w, *_) in enumerate(periodos):
        nueva = {}
        for i, veces in cuenta.items():
            for x in range(p + 1):
                j = i + x - d
                if (j == 0) if k == len(periodos) - 1 else (0 <= j <= w):
                    nueva[j] = nueva.get(j, 0) + veces
        cuenta = nueva
    return cuenta.get(0, 0)


def planprod_con_decision(azar, filas):
    """Production candidates drawn one after another until one leaves
    something to decide."""
    while True:
        lineas = planprod(azar, filas)
        if int(lineas[0]) == 1 or planes_planprod(lineas) >= 2:
            return lineas


TIPOS = {"kvc": carga, "kvd": diligencia, "kvp": planprod_con_decision}


class Recalculado(unittest.TestCase):
    def comprobar(self, tipo, semilla, filas=0):
        argumentos = [SOLVE, "--random", tipo, "--seed", str(semilla)]
        if filas:
            argumentos += ["--size", str(filas)]
        r = subprocess.run(argumentos, capture_output=True, check=True)
        esperado = "".join(l + "\r\n" for l in TIPOS[tipo](Azar(semilla), filas))
        self.assertEqual(r.stdout, esperado.encode("cp1252"), (tipo, semilla, filas))

    def test_tamano_de_hacer_a_mano(self):
        for tipo in TIPOS:
            for semilla in list(range(60)) + [MASCARA, 1 << 63, 1234567]:
                self.comprobar(tipo, semilla)

    def test_tamano_dado(self):
        for tipo in TIPOS:
            for filas in (2, 3, 7, 100):
                self.comprobar(tipo, 1000 + filas, filas)


if __name__ == "__main__":
    SOLVE = sys.argv.pop(1)
    unittest.main()
