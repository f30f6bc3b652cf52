#!/usr/bin/env bash
# Installs what is missing, builds KAVRO and runs every test.
# KAVRO_CMAKE_OPCIONES adds options to the configuration (CI sets
# -DKAVRO_WERROR=ON).
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$raiz/scripts/setup-debian.sh"
cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVRO_GUI=ON -DKAVRO_TESTS=ON \
  ${KAVRO_CMAKE_OPCIONES:-}
cmake --build "$raiz/build"
ctest --test-dir "$raiz/build" --output-on-failure -j2
