#!/usr/bin/env bash
# Makes the README's screenshot, docs/captura.png: the real program in a
# virtual X display, started with examples/produccion.kvp, its "Plan. Prod."
# page brought to the front and solved as a user would, with the keyboard.
# Usage: scripts/captura.sh [build folder]   (default: build)
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [ "${1:-}" != "--en-pantalla" ]; then
  construccion="$(realpath -m "${1:-$raiz/build}")"
  bash "$raiz/scripts/setup-debian.sh"
  cmake -S "$raiz" -B "$construccion" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$construccion" --target kavro
  mkdir -p "$raiz/docs"
  # A screen of a common laptop size; 96 dots per inch, as the design's sizes assume.
  exec xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" \
    "$raiz/scripts/captura.sh" --en-pantalla "$construccion/app/kavro"
fi

# From here on, inside the virtual display.
kavro="$2"
salida="$raiz/docs/captura.png"
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0 LC_ALL=C.UTF-8

"$kavro" "$raiz/examples/produccion.kvp" &
programa=$!
trap 'kill "$programa" 2>/dev/null || true' EXIT

# The display has no window manager: the window is placed and given the
# keyboard directly, filling the screen as the maximised window would.
ventana="$(timeout 60 xdotool search --sync --onlyvisible --name '^KAVRO$' | head -n 1)"
xdotool windowmove --sync "$ventana" 0 0
xdotool windowsize --sync "$ventana" 1280 800
xdotool windowfocus --sync "$ventana"
sleep 1

# Ctrl+Tab twice: "Carga", then "Diligencia", then "Plan. Prod.". Then the
# "Resolver" menu (Alt+R) and its only item, "Resolver problema".
xdotool key --clearmodifiers ctrl+Tab
sleep 0.5
xdotool key --clearmodifiers ctrl+Tab
sleep 0.5
xdotool key --clearmodifiers alt+r
sleep 0.5
xdotool key --clearmodifiers Return
sleep 1

import -window "$ventana" "$salida"
echo "Screenshot written to $salida"
