#!/usr/bin/env bash
# Takes the README's screenshots of the desktop program under a virtual X
# server (no window manager, so no window frames): the main window idle, the
# settings dialog, and the main window after a few steps. Writes docs/*.png.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --xvfb ]; then
  source scripts/setup.sh
  vinkor_install_missing imagemagick xdotool
  cmake --preset default
  cmake --build --preset default --target vinkor
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --xvfb
fi

build/app/qt/vinkor &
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
felette() { # moves the mouse off every window, so the status bar shows no hint
  xdotool mousemove 5 760
  sleep 0.5
}

felette
import -window "$fo" docs/main-idle.png

kattint 244 282 # Beállítások
setup=$(xdotool search --sync --onlyvisible --name "^Beállítások$")
felette
import -window "$setup" docs/settings.png
xdotool windowfocus --sync "$setup" key Return # Rendben
sleep 0.5

kattint 84 282 # Elindít
xdotool windowfocus --sync "$fo"
for _ in $(seq 40); do xdotool key Return; done # Léptet is the default button
felette
import -window "$fo" docs/main-running.png
echo "Screenshots written to docs/"
