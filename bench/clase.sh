#!/usr/bin/env bash
# A class of 500 as a teacher runs it, each command as a whole process:
# `kavro-solve --batch` (500 problems, their sheets and keys in HTML and
# LaTeX, the answers' forms, variantes.csv and the Moodle quiz) for each kind,
# and `kavro-solve --grade-batch` of 500 answer files (each student's key, so
# every field is graded). Prints the median of repeated runs (hyperfine) and
# the size of the class folder and of its quiz. Then a class of 5,000 (the
# largest roster) written once, its peak resident memory as /usr/bin/time -v
# reports it: the quiz is written as it is made, so memory holds one student.
#
#   bench/clase.sh [KAVRO-SOLVE]   (default: build-bench/solve/kavro-solve)
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
solve="$(realpath "${1:-$raiz/build-bench/solve/kavro-solve}")"
carpeta="$(mktemp -d)"
trap 'rm -rf "$carpeta"' EXIT

{
  echo "id,nombre,email"
  for i in $(seq 1 500); do echo "al$i,Alumno $i,al$i@example.org"; done
} > "$carpeta/lista.csv"

# The median of repeated runs of a command, in milliseconds; the third
# argument, when given, runs before each (not timed).
mediana() {
  hyperfine -N -w 2 -r "$2" ${3:+--prepare "$3"} --output=pipe \
    --export-csv "$carpeta/tiempos.csv" "$1" > /dev/null 2>&1
  # The CSV's columns: command, mean, stddev, median, ... in seconds.
  awk -F, 'NR == 2 { printf "%.0f", $4 * 1000 }' "$carpeta/tiempos.csv"
}

# Into a new folder, as a class set is first written (every file flushed to
# the device before the command ends, so the figures depend on the disk);
# then written again over the folder of the same class.
for tipo in kvc kvd kvp; do
  clase="$carpeta/clase-$tipo"
  orden="$solve --batch $carpeta/lista.csv --random $tipo --course-key curso --out $clase"
  printf '%-36s median %6s ms   folder %s   moodle.xml %s\n' "--batch of 500, $tipo, new folder" \
    "$(mediana "$orden" 10 "rm -rf $clase")" "$(du -sh "$clase" | cut -f1)" \
    "$(du -h "$clase/moodle.xml" | cut -f1)"
done
orden="$solve --batch $carpeta/lista.csv --random kvc --course-key curso --out $carpeta/clase-kvc"
printf '%-36s median %6s ms\n' "--batch of 500, kvc, written again" "$(mediana "$orden" 10)"

respuestas="$carpeta/respuestas"
mkdir "$respuestas"
for i in $(seq 1 500); do
  "$solve" "$carpeta/clase-kvc/al$i/problema.kvc" --format csv --output "$respuestas/al$i.csv"
done
printf '%-36s median %6s ms\n' "--grade-batch of 500, kvc" \
  "$(mediana "$solve --grade-batch $carpeta/clase-kvc $respuestas --output $carpeta/notas.csv" 30)"

{
  echo "id,nombre"
  for i in $(seq 1 5000); do echo "al$i,Alumno $i"; done
} > "$carpeta/lista5000.csv"
/usr/bin/time -v "$solve" --batch "$carpeta/lista5000.csv" --random kvc --course-key curso \
  --out "$carpeta/clase-5000" > /dev/null 2> "$carpeta/memoria.txt"
printf '%-36s %s s   peak resident %s MB   folder %s\n' "--batch of 5000, kvc, new folder" \
  "$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$carpeta/memoria.txt")" \
  "$(awk '/Maximum resident set size/ { printf "%.1f", $NF / 1024 }' "$carpeta/memoria.txt")" \
  "$(du -sh "$carpeta/clase-5000" | cut -f1)"
