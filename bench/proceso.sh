#!/usr/bin/env bash
# The whole process as a script runs it: `kavro-solve --version` (start-up
# alone), `kavro-solve FILE` to standard output, `kavro-solve FILE --format
# xlsx --output OUT.xlsx`, and `kavro-solve FILE --output OUT` on the engine
# benchmark's problems, from process start to the report written. Prints the median of repeated runs (hyperfine) and, for the
# solution files, the peak resident memory of one run (GNU time's maximum
# resident set).
#
#   bench/proceso.sh [KAVRO-SOLVE]   (default: build-bench/solve/kavro-solve)
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
solve="$(realpath "${1:-$raiz/build-bench/solve/kavro-solve}")"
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
printf '%-34s median %6s ms\n' "--version" "$(mediana "$solve --version")"
for f in carga200k.kvc planprod20.kvp; do
  printf '%-34s median %6s ms\n' "$f to standard output" "$(mediana "$solve $carpeta/$f")"
done
# The 200,000-cell loading problem exported in each format, written through
# the save routine: the web page and the LaTeX in both layouts, the CSV
# table, and the spreadsheet with every stage sheet's formulas, zipped.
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
