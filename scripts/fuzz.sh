#!/usr/bin/env bash
# Fuzzes the three problem readers, and the solve and its views (diagnosis,
# explanation, derivations, network, exports) of every file read: builds the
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
ninja -C "$build" -j2 fuzz_kvc fuzz_kvd fuzz_kvp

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
exit $estado
