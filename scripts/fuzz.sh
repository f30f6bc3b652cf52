#!/usr/bin/env bash
# Fuzzes the three problem readers, and the solve and its views (diagnosis,
# explanation, derivations, network, exports) of every file read, and the
# reader of a practice's answers: builds the
# libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer,
# then runs each one for SECONDS seconds, one after the other, on a corpus
# seeded with the example and test files. Exits non-zero when a fuzzer finds
# a crash; the input that caused it is left in BUILD/hallazgos/<kind>/.
#
#   scripts/fuzz.sh SECONDS
#
# KAVRO_FUZZ_BUILD overrides the build folder (default: build-fuzz at the
# root of the source tree).
set -euo pipefail

if [[ $# -ne 1 || ! $1 =~ ^[0-9]+$ ]]; then
  echo "uso: $0 SEGUNDOS" >&2
  exit 64
fi
segundos=$1
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${KAVRO_FUZZ_BUILD:-$raiz/build-fuzz}

cmake -S "$raiz" -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKAVRO_FUZZ=ON -DKAVRO_SANITIZE=ON -DKAVRO_GUI=OFF -DKAVRO_TESTS=OFF
ninja -C "$build" -j2 fuzz_kvc fuzz_kvd fuzz_kvp fuzz_respuestas

shopt -s nullglob
estado=0
for tipo in kvc kvd kvp; do
  corpus=$build/corpus/$tipo
  hallazgos=$build/hallazgos/$tipo
  mkdir -p "$corpus" "$hallazgos"
  semillas=("$raiz"/examples/*."$tipo" "$raiz"/tests/documents/datos/*."$tipo"
            "$raiz"/tests/solve/datos/*."$tipo")
  if (( ${#semillas[@]} )); then cp "${semillas[@]}" "$corpus"/; fi
  echo "== fuzz_$tipo: $segundos s"
  if ! "$build/fuzz/fuzz_$tipo" -max_total_time="$segundos" -max_len=8192 -timeout=30 \
       -print_final_stats=1 -artifact_prefix="$hallazgos/" "$corpus"; then
    echo "fuzz_$tipo encontró un fallo; la entrada está en $hallazgos" >&2
    estado=1
  fi
done
# The answers' reader: seeded with an answers file of each worked example
# (the first byte chooses the example), a tie's x*, a refused file, and a
# spreadsheet's (";" apart) with the hints' column.
corpus=$build/corpus/respuestas
hallazgos=$build/hallazgos/respuestas
mkdir -p "$corpus" "$hallazgos"
cabecera='etapa,estado,decision,siguiente,f_siguiente,contribucion,f,optima'
printf '\0%s\r\n1,5,1,3,4,3,7,1\r\n1,5,*,,,,7,1\r\n2,3,1,0,0,4,4,1\r\n' "$cabecera" \
  > "$corpus/carga.csv"
printf '\1%s\r\n2,2,*,,,,8,"4, 5"\r\n2,3,5,5,4,2,6,0\r\n1,1,*,,,,-,-\r\n' "$cabecera" \
  > "$corpus/diligencia.csv"
printf '\2f,decision,estado,etapa\n6,2,0,1\n\xe2\x88\x921,*,1,2\n' > "$corpus/produccion.csv"
printf '\6etapa,estado,decision,f\n1,5,siete,7\n' > "$corpus/rechazado.csv"
printf '\0etapa;estado;decision;f;optima;ayuda\r\n1;5;1;7;;f=2\r\n1;5;*;1o;1 2;f*=3 x*=2\r\n' \
  > "$corpus/hoja.csv"
echo "== fuzz_respuestas: $segundos s"
if ! "$build/fuzz/fuzz_respuestas" -max_total_time="$segundos" -max_len=8192 -timeout=30 \
     -print_final_stats=1 -artifact_prefix="$hallazgos/" "$corpus"; then
  echo "fuzz_respuestas encontró un fallo; la entrada está en $hallazgos" >&2
  estado=1
fi
exit $estado
