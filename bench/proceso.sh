#!/usr/bin/env bash
# The whole process as a script runs it, from process start to the last
# byte written: kavro-solve's start-up beside a yardstick, a spreadsheet
# against the web page of the same problem, and the solution files.
#
# Start-up: `kavro-solve --version`, the tiny example (examples/mochila.kvc)
# to standard output, the 200,000-cell loading problem and the 20-period
# production problem to standard output, each beside the same run of the
# yardstick (bench/vara.cpp: a program built alike that writes its version
# or copies the problem file to standard output, and nothing more), and the
# ratio of the two medians. Then the 200,000-cell loading problem exported
# in each format, the workbook's median as a ratio to the web page's
# measured in the same run; then `kavro-solve FILE --output OUT` with its
# peak resident memory (GNU time's maximum resident set). Medians of
# repeated runs (hyperfine).
#
#   bench/proceso.sh [KAVRO-SOLVE [YARDSTICK]]
#     (default: build-bench/solve/kavro-solve, build-bench/bench/kavro_vara)
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
solve="$(realpath "${1:-$raiz/build-bench/solve/kavro-solve}")"
vara="$(realpath "${2:-$(dirname "$solve")/../bench/kavro_vara}")"
carpeta="$(mktemp -d)"
trap 'rm -rf "$carpeta"' EXIT

# Problem files are Windows-1252 with CR LF; these hold only ASCII.
escribir() { local f="$1"; shift; printf '%s\r\n' "$@" > "$carpeta/$f"; }
filas=()
for i in $(seq 1 20); do filas+=("$(printf '1\t%d\t99' "$i")"); done
escribir carga200k.kvc 99 20 "${filas[@]}"            # 20 x 100 x 100 cells
filas=()
for i in $(seq 1 20); do
  filas+=("$(printf '99\t%d\t99\t15\t%d\t1' $((40 + i % 7)) $((2 + i % 3)))")
done
escribir planprod20.kvp 20 "${filas[@]}"              # 20 periods, Pn = Wn = 99
filas=()
for i in $(seq 0 9); do filas+=("$(printf '%d\t%d\t9' $((1000 + i)) $((i + 1)))"); done
escribir limite.kvc 9999 10 "${filas[@]}"             # 10 x 10000 x 10 = 1,000,000 cells

# The median of repeated runs of a command, in milliseconds.
mediana() {
  hyperfine -N -w 5 -r 60 --output=pipe --export-csv "$carpeta/tiempos.csv" "$1" > /dev/null 2>&1
  # The CSV's columns: command, mean, stddev, median, ... in seconds.
  awk -F, 'NR == 2 { printf "%.2f", $4 * 1000 }' "$carpeta/tiempos.csv"
}
cp "$raiz/examples/mochila.kvc" "$carpeta/mochila.kvc"
# A run beside the yardstick's: both medians and their ratio.
frente() {
  local titulo="$1" orden="$2" referencia="$3"
  local a b
  a=$(mediana "$orden")
  b=$(mediana "$referencia")
  printf '%-34s median %6s ms   yardstick %6s ms   ratio %5.2f\n' "$titulo" "$a" "$b" \
    "$(awk -v a="$a" -v b="$b" 'BEGIN { print a / b }')"
}
frente "--version" "$solve --version" "$vara --version"
for f in mochila.kvc carga200k.kvc planprod20.kvp; do
  frente "$f to standard output" "$solve $carpeta/$f" "$vara $carpeta/$f"
done
# The 200,000-cell loading problem exported in each format, written through
# the save routine: the web page and the LaTeX in both layouts, the CSV
# table, and the spreadsheet with every stage sheet's formulas, zipped.
# The workbook against the web page, in one hyperfine run: the ratio of the
# medians.
hyperfine -N -w 2 -r 15 --export-csv "$carpeta/tiempos.csv" \
  "$solve $carpeta/carga200k.kvc --format html --output $carpeta/r.html" \
  "$solve $carpeta/carga200k.kvc --format xlsx --output $carpeta/r.xlsx" > /dev/null 2>&1
awk -F, 'NR == 2 { h = $4 } NR == 3 { x = $4 }
  END { printf "%-34s html %6.1f ms   xlsx %6.1f ms   ratio %5.2f\n",
        "carga200k.kvc workbook / web page", h * 1000, x * 1000, x / h }' "$carpeta/tiempos.csv"

for exportacion in "html html" "html html --layout compact" "latex tex" \
                   "latex tex --layout compact" "csv csv" "xlsx xlsx"; do
  set -- $exportacion
  formato=$1 terminacion=$2
  shift 2
  printf '%-34s median %6s ms\n' "carga200k.kvc --format $formato $*" \
    "$(mediana "$solve $carpeta/carga200k.kvc --format $formato $* --output $carpeta/salida.$terminacion")"
done

for f in carga200k.kvc planprod20.kvp limite.kvc; do
  hyperfine -N -w 3 -r 40 --export-csv "$carpeta/tiempos.csv" \
    "$solve $carpeta/$f --output $carpeta/salida.sol" > /dev/null 2>&1
  # The CSV's columns: command, mean, stddev, median, ... in seconds.
  mediana=$(awk -F, 'NR == 2 { printf "%.1f", $4 * 1000 }' "$carpeta/tiempos.csv")
  pico=$( { /usr/bin/time -f '%M' "$solve" "$carpeta/$f" --output "$carpeta/salida.sol"; } 2>&1 |
          tail -n 1)
  printf '%-16s median %6s ms   peak %6.1f MB   solution %5.1f MB\n' "$f" "$mediana" \
    "$(awk -v k="$pico" 'BEGIN { print k / 1024 }')" \
    "$(awk -v b="$(stat -c %s "$carpeta/salida.sol")" 'BEGIN { print b / 1e6 }')"
done
