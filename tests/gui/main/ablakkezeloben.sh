#!/usr/bin/env bash
# Runs a command on a virtual X screen of its own with openbox as the window
# manager, so that focus, activation and window frames are real:
#   ablakkezeloben.sh WIDTHxHEIGHT COMMAND [ARG]...
# Xvfb picks a free display number itself; the command starts only once
# openbox has taken over the screen, and both are stopped afterwards.
set -euo pipefail
meret=$1
shift
munka=$(mktemp -d)
xvfb=""
openbox=""
vege() {
  [ -z "$openbox" ] || kill "$openbox" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$munka"
}
trap vege EXIT

# Xvfb writes the display number it took to the pipe once it accepts clients.
mkfifo "$munka/kijelzo" "$munka/kesz"
Xvfb -displayfd 3 -screen 0 "${meret}x24" -nolisten tcp 3>"$munka/kijelzo" 2>"$munka/xvfb.log" &
xvfb=$!
read -r -t 10 szam <"$munka/kijelzo" || { echo "Xvfb did not start" >&2; cat "$munka/xvfb.log" >&2; exit 1; }
export DISPLAY=":$szam"

# openbox runs its start-up command once it manages the screen.
openbox --sm-disable --startup "sh -c 'echo >$munka/kesz'" \
  >"$munka/openbox.log" 2>&1 &
openbox=$!
read -r -t 10 _ <"$munka/kesz" || { echo "openbox did not start" >&2; cat "$munka/openbox.log" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
"$@"
