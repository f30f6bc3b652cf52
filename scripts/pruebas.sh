#!/usr/bin/env bash
# Installs what is missing, builds KAVRO and runs every test.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$raiz/scripts/setup-debian.sh"
cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVRO_GUI=ON -DKAVRO_TESTS=ON
cmake --build "$raiz/build"
ctest --test-dir "$raiz/build" --output-on-failure -j2
