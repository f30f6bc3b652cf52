#!/usr/bin/env bash
# Start-up: from launch to the first painted frame, KAVRO with a problem
# file named (`kavro FILE`, its page in front) beside a bare Qt Widgets
# window measured the same way (bench/arranque/primer_fotograma.h: each
# process ends once its first frame is on the display server). Both run in
# one virtual display (Xvfb, 1280x800, as scripts/captura.sh), as on a first
# start (nothing remembered). Prints the medians of repeated runs
# (hyperfine) and their ratio.
#
#   bench/arranque.sh [BENCH BUILD] [FILE]   (default: build-bench, examples/produccion.kvp)
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "${1:-}" != "--en-pantalla" ]; then
  construccion="$(realpath "${1:-$raiz/build-bench}")"
  fichero="$(realpath "${2:-$raiz/examples/produccion.kvp}")"
  exec xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" "$0" --en-pantalla "$construccion" "$fichero"
fi
construccion="$2"
fichero="$3"
carpeta="$(mktemp -d)"
trap 'rm -rf "$carpeta"' EXIT
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 XDG_CONFIG_HOME="$carpeta/ajustes"
kavro="$construccion/bench/arranque/kavro_arranque"
vacia="$construccion/bench/arranque/ventana_vacia"

hyperfine -N -w 5 -r "${RONDAS:-40}" --output=pipe --export-csv "$carpeta/tiempos.csv" \
  -n kavro "$kavro $fichero" -n vacia "$vacia" > /dev/null 2>&1
# The CSV's columns: command, mean, stddev, median, ... in seconds.
awk -F, -v fichero="$(basename "$fichero")" '
  NR == 2 { k = $4 } NR == 3 { v = $4 }
  END {
    printf "KAVRO with %-18s median %7.1f ms\n", fichero, k * 1000
    printf "bare Qt Widgets window    median %7.1f ms\n", v * 1000
    printf "ratio                            %7.2f\n", k / v
  }' "$carpeta/tiempos.csv"
