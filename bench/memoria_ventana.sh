#!/usr/bin/env bash
# Peak memory of the real window solving a problem file: starts kavro in a
# virtual display with FILE, solves it from the "Resolver" menu with the
# keyboard, and prints the process's peak resident set (VmHWM) before and
# after the solve.
#
#   bench/memoria_ventana.sh KAVRO FILE.kvc   (the loading page is in front at start)
set -euo pipefail
if [ "${1:-}" != "--en-pantalla" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" "$0" --en-pantalla "$@"
fi
kavro="$2"
fichero="$3"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
"$kavro" "$fichero" 2> /dev/null &
programa=$!
trap 'kill "$programa" 2>/dev/null || true' EXIT
ventana="$(timeout 60 xdotool search --sync --onlyvisible --name '^KAVRO$' | head -n 1)"
xdotool windowfocus --sync "$ventana"
sleep 1
echo "before the solve: $(grep VmHWM "/proc/$programa/status")"
xdotool key --clearmodifiers alt+r
sleep 0.3
xdotool key --clearmodifiers Return
sleep 3
echo "after the solve:  $(grep VmHWM "/proc/$programa/status")"
