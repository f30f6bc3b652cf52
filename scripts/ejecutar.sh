#!/usr/bin/env bash
# Installs what is missing, builds KAVRO and starts it. An optional argument
# names a problem file (.kvc, .kvd or .kvp) to open at start-up.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$raiz/scripts/setup-debian.sh"
cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVRO_GUI=ON -DKAVRO_TESTS=ON
cmake --build "$raiz/build" --target kavro kavro-solve

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'MSG'
KAVRO is built, but there is no display to show its window on.
  - On a desktop, run this command from a terminal of the desktop session.
  - Over SSH, connect with "ssh -X" (X11 forwarding) and run it again.
  - Without any display, run it inside a virtual one:
        xvfb-run -a scripts/ejecutar.sh [problem file]
  - To solve a problem file without a window:
        build/solve/kavro-solve examples/produccion.kvp
MSG
  exit 1
fi
exec "$raiz/build/app/kavro" "$@"
