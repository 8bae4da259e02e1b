#!/usr/bin/env bash
# Takes the README's picture of the chart after a long game, under a virtual
# X server with a window manager (openbox, so the windows have their frames):
# Start, the fastest continuous stepping for a while, then "Grafikon..." (F6).
# Writes docs/grafikon.png.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --xvfb ]; then
  source scripts/setup.sh
  vinkor_install_missing imagemagick xdotool openbox
  cmake --preset default
  cmake --build --preset default --target vinkor
  # Wide enough that the chart opens at its full size beside the other windows.
  exec xvfb-run -a -s "-screen 0 2560x1440x24" "$0" --xvfb
fi

openbox &
wm=$!
sleep 1
build/gui/main/vinkor &
pid=$!
trap 'kill $pid $wm 2>/dev/null || true' EXIT

fo=$(xdotool search --sync --onlyvisible --name "Vinkor - szimuláció")
sleep 1
xdotool windowactivate --sync "$fo"
read -r menu < <(xdotool getwindowgeometry --shell "$fo" | sed -n 's/^HEIGHT=//p' | awk '{print $1 - 554}')
xdotool mousemove --window "$fo" 84 $((282 + menu)) click 1 # Elindít
sleep 0.5
# Szimuláció, then Sebesség -> Leggyorsabb by the keyboard (greyed items are skipped).
xdotool mousemove --window "$fo" 30 $((menu / 2)) click 1
sleep 0.5
xdotool key Down Down Down Right Down Down Down Return
sleep 0.3
xdotool key F5
sleep "${VINKOR_KEP_MP:-40}"
xdotool key F6
grafikon=$(xdotool search --sync --onlyvisible --name "Vinkor - grafikon")
sleep 2
xdotool key --window "$fo" F5 # pause
sleep 1
xdotool windowactivate --sync "$grafikon"
xdotool mousemove 2550 1430
sleep 1
import -frame -window "$grafikon" docs/grafikon.png
