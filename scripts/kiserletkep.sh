#!/usr/bin/env bash
# Takes the README's pictures of the experiment window at 1280x1024, under a
# virtual X server with openbox: F9, a plan file loaded through "Terv
# betöltése...", "Indítás", and the window once the run is done. Writes
# docs/kiserlet-dobozok.png (one varied setting) and docs/kiserlet-racs.png
# (two varied settings).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --xvfb ]; then
  source scripts/setup.sh
  vinkor_install_missing imagemagick xdotool openbox
  cmake --preset default
  cmake --build --preset default --target vinkor
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --xvfb
fi

munka=$(mktemp -d)
openbox &
wm=$!
sleep 1
build/gui/main/vinkor &
pid=$!
trap 'kill $pid $wm 2>/dev/null || true; rm -rf "$munka"' EXIT

terv() { # FILE VARIED-JSON STEP-LIMIT
  cat >"$1" <<TERV
{"formatum": "vinkor-kiserlet", "verzio": 1, "beallitasok": {"ebVPenz": "99999"},
 "valtozok": $2, "jatekok": 40, "elso_mag": 1, "max_lepes": $3, "kimenet": "vinkor_penz"}
TERV
}
terv "$munka/dobozok.json" '[{"nev": "ebVSzam", "ertekek": ["3", "4", "5", "6"]}]' 100000
terv "$munka/racs.json" '[{"nev": "ebVSzam", "ertekek": ["2", "4", "6"]},
  {"nev": "ebIkiszolg", "ertekek": ["1", "2", "3"]}]' 30000

fo=$(xdotool search --sync --onlyvisible --name "Vinkor - szimuláció")
sleep 1
xdotool windowactivate --sync "$fo" key F9
ablak=$(xdotool search --sync --onlyvisible --name "Vinkor - kísérlet")
for nev in dobozok racs; do
  xdotool windowactivate --sync "$ablak" key alt+t
  sleep 1
  xdotool type --delay 20 "$munka/$nev.json"
  xdotool key Return
  sleep 1
  xdotool windowactivate --sync "$ablak" key alt+i
  sleep "${VINKOR_KEP_MP:-60}"
  xdotool mousemove 1275 1020
  sleep 1
  import -frame -window "$ablak" "docs/kiserlet-$nev.png"
done
