#!/usr/bin/env bash
# Takes the README's screenshots of the desktop program on a virtual X screen
# under openbox, so with title bars and the program's own arrangement: the
# main window idle, the settings dialog and the main window after a few
# steps (at 1024x768), and the whole screen with all four info windows open
# at 800x600 and at 1280x1024. Writes docs/*.png.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --kepernyon ]; then
  source scripts/setup.sh
  vinkor_install_missing imagemagick
  cmake --preset default
  cmake --build --preset default --target vinkor
  for meret in 1024x768 800x600 1280x1024; do
    tests/gui/main/ablakkezeloben.sh "$meret" "$0" --kepernyon "$meret"
  done
  echo "Screenshots written to docs/"
  exit
fi
meret=$2

# A seed whose inspector inspects at step 25, with tasks queued and guests in.
build/gui/main/vinkor --seed 17 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

fo=$(xdotool search --sync --onlyvisible --name "Vinkor - szimuláció")
sleep 1
# Client coordinates of the window's controls lie below its menu bar.
read -r menu < <(xdotool getwindowgeometry --shell "$fo" | sed -n 's/^HEIGHT=//p' | awk '{print $1 - 554}')
kattint() { # client x, client y
  xdotool mousemove --window "$fo" "$1" "$(($2 + menu))" click 1
  sleep 0.5
}
felette() { # moves the mouse off every window, so that no hint shows
  xdotool mousemove "$(( ${meret%x*} - 5 ))" "$(( ${meret#*x} - 5 ))"
  sleep 0.7
}

if [ "$meret" = 1024x768 ]; then
  felette
  import -frame -window "$fo" docs/main-idle.png
  kattint 244 282 # Beállítások
  setup=$(xdotool search --sync --onlyvisible --name "^Beállítások$")
  felette
  import -frame -window "$setup" docs/settings.png
  xdotool windowactivate --sync "$setup" key Return # Rendben
  sleep 0.5
fi

kattint 84 282 # Elindít
xdotool windowactivate --sync "$fo"
lepesek=40
[ "$meret" = 1024x768 ] || lepesek=25
for _ in $(seq "$lepesek"); do xdotool key Return; sleep 0.05; done # Léptet is the default button
felette
if [ "$meret" = 1024x768 ]; then
  import -frame -window "$fo" docs/main-running.png
  exit
fi
kattint 230 446 # the first wine
kattint 40 438  # the first task, over the wine where the two share a place
kattint 360 342 # the first guest
felette
import -window root "docs/screen-$meret.png"
