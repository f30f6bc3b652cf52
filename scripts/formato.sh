#!/usr/bin/env bash
# Formats every C++ file of the tree with .clang-format (clang-format 14, as
# Debian 12 ships it). With --comprobar it changes nothing and fails when a
# file drifts from the format, naming it.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$raiz"
formato=$(command -v clang-format-14 || command -v clang-format)
mapfile -t ficheros < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--comprobar" ]; then
  "$formato" --dry-run --Werror "${ficheros[@]}"
else
  "$formato" -i "${ficheros[@]}"
fi
