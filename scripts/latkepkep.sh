#!/usr/bin/env bash
# Takes the README's pictures of "Látkép" on a virtual X screen under
# openbox, so with title bars and the program's own arrangement: a seeded
# game of six guests after a few steps, F7, then the whole screen at
# 1280x1024 and at 800x600. Writes docs/latkep-*.png; VINKOR_KEP_MAPPA,
# VINKOR_KEP_MAG, VINKOR_KEP_VENDEG and VINKOR_KEP_LEPES change the folder,
# the seed, the guests and the steps before F7.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --kepernyon ]; then
  source scripts/setup.sh
  vinkor_install_missing imagemagick xdotool openbox
  cmake --preset default
  cmake --build --preset default --target vinkor
  for meret in 1280x1024 800x600; do
    tests/gui/main/ablakkezeloben.sh "$meret" "$0" --kepernyon "$meret"
  done
  echo "Pictures written to docs/"
  exit
fi
meret=$2
cel=${VINKOR_KEP_MAPPA:-docs}

# Guests in the bar and the inspector on his way in at step 25.
build/gui/main/vinkor --seed "${VINKOR_KEP_MAG:-17}" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

fo=$(xdotool search --sync --onlyvisible --name "Vinkor - szimuláció")
sleep 1
read -r menu < <(xdotool getwindowgeometry --shell "$fo" | sed -n 's/^HEIGHT=//p' | awk '{print $1 - 554}')
# "Beállítások": the guests' number, then "Rendben".
xdotool mousemove --window "$fo" 244 $((282 + menu)) click 1
beallitas=$(xdotool search --sync --onlyvisible --name "^Beállítások$")
sleep 0.5
xdotool mousemove --window "$beallitas" 276 53 click --repeat 3 1
xdotool key ctrl+a type "${VINKOR_KEP_VENDEG:-6}"
xdotool mousemove --window "$beallitas" 480 264 click 1
sleep 0.5
xdotool mousemove --window "$fo" 84 $((282 + menu)) click 1 # Elindít
sleep 0.5
xdotool windowactivate --sync "$fo"
for _ in $(seq "${VINKOR_KEP_LEPES:-24}"); do xdotool key Return; sleep 0.05; done
xdotool key F7
xdotool search --sync --onlyvisible --name "Vinkor - Látkép" >/dev/null
sleep 1
xdotool key Return # steps with the picture active, as in the main window
sleep 0.4
# Off every window, within the moment the inspection's outcome shows.
xdotool mousemove "$(( ${meret%x*} - 5 ))" "$(( ${meret#*x} - 5 ))"
sleep 0.4
import -window root "$cel/latkep-$meret.png"
