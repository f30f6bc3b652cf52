#!/usr/bin/env bash
# Makes the README's screenshots with the real program in a virtual X display:
#   docs/captura.png         examples/produccion.kvp solved on its page, in Spanish;
#   docs/captura-estado.png  a stagecoach graph with a city in two stages: the status
#                            line says why it cannot be solved and marks the arcs;
#   docs/captura-ingles.png  the same production plan for a user whose language is
#                            English;
#   docs/captura-tablas.png  examples/mochila.kvc solved, an entry of the stage tables
#                            selected: its derivation, the next stage's row and the
#                            grid cells it used;
#   docs/captura-red.png     the stage network of examples/diligencia.kvd;
#   docs/captura-red-carga.png  the stage network of examples/mochila.kvc;
#   docs/captura-aleatorio.png  the "Nuevo problema aleatorio" dialog open over the
#                            stagecoach page (its seed is drawn afresh each run);
#   docs/captura-red-20.png  the stage network of a 20-city stagecoach in layers, its
#                            labels readable at this size, the key under it;
#   docs/captura-modelo.png  the "Modelo" view (F1) of the solved examples/mochila.kvc,
#                            with its own numbers;
#   docs/captura-pasos.png   examples/diligencia.kvd step by step at its second step,
#                            the sentences that say how its totals were formed;
#   docs/captura-pasos-final.png  the same at its last step: the optimum and the route;
#   docs/captura-practica.png  examples/mochila.kvc practised: stage 2 typed in, its
#                            verdicts marked, and the hint of a wrong total of stage 1;
#   docs/captura-compacta.png  examples/produccion.kvp in the compact tables, a total
#                            selected;
#   docs/captura-impresion-tablas.png  examples/diligencia.kvd printed (to PDF): its first
#                            page;
#   docs/captura-red-sin-salida.png  the stage network of a stagecoach with dead ends
#                            (kavro-solve --random kvd --seed 12602420112383113660
#                            --ties 1 --dead-ends 1), drawn with the arcs into them;
#   docs/captura-presentacion.png  the 4-period production example solved, in the
#                            compact layout, in "Ver › Modo presentación" (F11);
#   docs/captura-enunciado.png, docs/captura-clave.png  a student's sheet and its key
#                            from kavro-solve --batch, as a browser shows them;
#   docs/captura-html.png    examples/diligencia.kvd exported as a web page, as a
#                            browser shows it (headless Chromium).
# Usage: scripts/captura.sh [build folder]   (default: build)
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [ "${1:-}" != "--en-pantalla" ]; then
  construccion="$(realpath -m "${1:-$raiz/build}")"
  bash "$raiz/scripts/setup-debian.sh" --capturas
  cmake -S "$raiz" -B "$construccion" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$construccion" --target kavro kavro-solve
  mkdir -p "$raiz/docs"
  # A screen of a common laptop size; 96 dots per inch, as the design's sizes assume.
  exec xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" \
    "$raiz/scripts/captura.sh" --en-pantalla "$construccion/app/kavro"
fi

# From here on, inside the virtual display.
kavro="$2"
carpeta="$(mktemp -d)"
programa=""
trap 'kill "$programa" 2>/dev/null || true; rm -rf "$carpeta"' EXIT
# Nothing remembered from an earlier run: the window opens as on a first start.
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0 \
  XDG_CONFIG_HOME="$carpeta/ajustes"

# Starts kavro with a file in the given language, presses the keys, takes the
# screenshot. The display has no window manager: the window is placed and
# given the keyboard directly, filling the screen as the maximised window would.
# The "pantalla" step takes the whole screen instead, with the windows the
# keys opened over the main one.
captura() {
  local idioma="$1" fichero="$2" salida="$3"
  shift 3
  LANG="$idioma" LC_ALL="$idioma" "$kavro" "$fichero" &
  programa=$!
  local ventana
  ventana="$(timeout 60 xdotool search --sync --onlyvisible --name 'KAVRO$' | head -n 1)"
  xdotool windowmove --sync "$ventana" 0 0
  xdotool windowsize --sync "$ventana" 1280 800
  xdotool windowfocus --sync "$ventana"
  local origen="$ventana"
  sleep 1
  # A key, or a click at a point of the 1280x800 window ("clic:X:Y").
  for tecla in "$@"; do
    case "$tecla" in
      clic:*)
        IFS=: read -r _ x y <<<"$tecla"
        xdotool mousemove --sync "$x" "$y" click 1
        ;;
      pantalla) origen=root ;;
      *) xdotool key --clearmodifiers "$tecla" ;;
    esac
    sleep 0.5
  done
  sleep 1
  # The whole screen (CAPTURA=root) shows a dialog open over the window.
  import -window "${CAPTURA:-$origen}" "$salida"
  kill "$programa"
  wait "$programa" 2>/dev/null || true
  echo "Screenshot written to $salida"
}

# The file's page comes to the front ("Plan. Prod." here); F5 solves.
captura C.UTF-8 "$raiz/examples/produccion.kvp" "$raiz/docs/captura.png" F5
captura en_US.UTF-8 "$raiz/examples/produccion.kvp" "$raiz/docs/captura-ingles.png" F5

# The example graph with an arc from city 2 to city 3 as well: city 3 would
# be in the second and the third stage.
sed '3s/^\t\t\t7/\t\t1\t7/' "$raiz/examples/diligencia.kvd" > "$carpeta/clase.kvd"
captura C.UTF-8 "$carpeta/clase.kvd" "$raiz/docs/captura-estado.png"

# The stage tables with the total f1 of x1 = 1 selected; the view buttons
# "Tablas", "Texto" and "Red" sit at the top left of the report area.
captura C.UTF-8 "$raiz/examples/mochila.kvc" "$raiz/docs/captura-tablas.png" F5 clic:708:475
captura C.UTF-8 "$raiz/examples/diligencia.kvd" "$raiz/docs/captura-red.png" F5 clic:479:105
captura C.UTF-8 "$raiz/examples/mochila.kvc" "$raiz/docs/captura-red-carga.png" F5 clic:479:138
# Ctrl+Shift+N opens the dialog; Tab and Up ask for one state with a tie.
CAPTURA=root captura C.UTF-8 "$raiz/examples/diligencia.kvd" "$raiz/docs/captura-aleatorio.png" \
  ctrl+shift+n Tab Up

# 20 cities in layers 1 | 2..7 | 8..13 | 14..19 | 20, every road between
# neighbouring layers.
awk 'function capa(n) { return n == 1 ? 0 : n <= 7 ? 1 : n <= 13 ? 2 : n <= 19 ? 3 : 4 }
  BEGIN {
    printf "20\r\n"
    for (i = 1; i <= 20; i++) {
      for (j = 1; j <= 20; j++) {
        if (j > 1) printf "\t"
        if (capa(j) == capa(i) + 1) printf "%d", (i * 7 + j * 3) % 10 + 1
      }
      printf "\r\n"
    }
  }' > "$carpeta/veinte.kvd"
captura C.UTF-8 "$carpeta/veinte.kvd" "$raiz/docs/captura-red-20.png" F5 clic:479:105
captura C.UTF-8 "$raiz/examples/mochila.kvc" "$raiz/docs/captura-modelo.png" F5 F1
# "Paso a paso", then "Siguiente", at the right of the report area's buttons.
captura C.UTF-8 "$raiz/examples/diligencia.kvd" "$raiz/docs/captura-pasos.png" F5 \
  clic:1011:105 clic:1239:105
captura C.UTF-8 "$raiz/examples/diligencia.kvd" "$raiz/docs/captura-pasos-final.png" F5 \
  clic:1011:105 clic:1239:105 clic:1239:105 clic:1239:105

# "Practicar" (no solve first) and its dialog accepted as it comes (the
# compact tables: f, f*, x*); stage 2 typed in with two mistakes, each
# commit going on to the next empty entry; at stage 1 the total of x1 = 1
# typed wrong, selected again, and "Pista".
captura C.UTF-8 "$raiz/examples/mochila.kvc" "$raiz/docs/captura-practica.png" clic:664:138 \
  Return 0 Return minus Return 0 Return 0 Return 0 Return minus Return 0 Return 0 Return \
  0 Return minus Return 1 Return 0 Return 0 Return 4 Return 4 Return 1 Return \
  0 Return 4 Return 4 Return 1 Return 0 Return 4 Return 4 Return 2 Return \
  4 Return 6 Return clic:542:514 clic:910:162

# Cities 6 and 8 lead nowhere: the network draws them and the arcs into them.
"$(dirname "$kavro")/../solve/kavro-solve" --random kvd --seed 12602420112383113660 --ties 1 \
  --dead-ends 1 --output "$carpeta/sin-salida.kvd"
captura C.UTF-8 "$carpeta/sin-salida.kvd" "$raiz/docs/captura-red-sin-salida.png" F5 \
  clic:479:105

# "Compacta", and the total of x1 = 2 at stage 1 selected: its derivation.
captura C.UTF-8 "$raiz/examples/produccion.kvp" "$raiz/docs/captura-compacta.png" F5 \
  clic:591:105 clic:633:347

# "Compacta", then F11. Last of the window's: the layout chosen is remembered.
captura C.UTF-8 "$raiz/tests/solve/datos/produccion-cuatro-periodos.kvp" \
  "$raiz/docs/captura-presentacion.png" F5 clic:591:105 F11

# Ctrl+P and the print dialog accepted: with no printer, Qt prints to
# print.pdf in the home folder; its first page at 80 dots per inch.
(export HOME="$carpeta" && captura C.UTF-8 "$raiz/examples/diligencia.kvd" "$carpeta/impresion.png" F5 \
  ctrl+p Return)
pdftoppm -r 80 -f 1 -l 1 -singlefile -png "$carpeta/print.pdf" "$raiz/docs/captura-impresion-tablas"

# A class of one: the student's sheet and its key.
printf 'id,nombre\r\nana,Ana Pérez\r\n' > "$carpeta/lista.csv"
"$(dirname "$kavro")/../solve/kavro-solve" --batch "$carpeta/lista.csv" --random kvc \
  --course-key curso-2026 --out "$carpeta/clase" --ties 1 --layout compact
# The page's head (the student, the seed) over its data and first tables: a
# copy without the model and the legend between them.
for hoja in enunciado clave; do
  perl -0pe 's{<section id="modelo">.*?</section>\n}{}s' "$carpeta/clase/ana/$hoja.html" \
    > "$carpeta/clase/ana/$hoja-sin-modelo.html"
  chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=900,1100 \
    --screenshot="$raiz/docs/captura-$hoja.png" "file://$carpeta/clase/ana/$hoja-sin-modelo.html" \
    2>/dev/null
  echo "Screenshot written to $raiz/docs/captura-$hoja.png"
done

"$(dirname "$kavro")/../solve/kavro-solve" "$raiz/examples/diligencia.kvd" --format html \
  --output "$carpeta/diligencia.html"
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=900,1250 \
  --screenshot="$raiz/docs/captura-html.png" "file://$carpeta/diligencia.html" 2>/dev/null
echo "Screenshot written to $raiz/docs/captura-html.png"
