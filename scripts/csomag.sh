#!/usr/bin/env bash
# Builds the Debian package from the default build (cpack -G DEB), unpacks it
# into a scratch root with dpkg -x, validates its desktop entry and AppStream
# metainfo, and runs the installed vinkor-sim and, under a virtual X server,
# the installed vinkor for a few steps. Run after the default build.
set -euo pipefail
cd "$(dirname "$0")/.."
gyoker=build/csomag-gyoker

if [ "${1:-}" = --xvfb ]; then
  # Start, then five steps; the program must still run and show the steps.
  "$gyoker/usr/bin/vinkor" &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  fo=$(timeout 20 xdotool search --sync --onlyvisible --name "Vinkor - szimuláció")
  sleep 1
  # Client coordinates of the controls lie below the menu bar; Léptet is the
  # default button.
  read -r menu < <(xdotool getwindowgeometry --shell "$fo" | sed -n 's/^HEIGHT=//p' | awk '{print $1 - 554}')
  xdotool mousemove --window "$fo" 84 $((282 + menu)) click 1 # Elindít
  sleep 0.5
  xdotool windowfocus --sync "$fo" key --delay 100 Return Return Return Return Return
  sleep 1
  kill -0 $pid
  [ -z "${VINKOR_CSOMAG_KEP:-}" ] || import -window root "$VINKOR_CSOMAG_KEP"
  exit 0
fi

rm -f build/vinkor_*.deb
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/vinkor_*.deb)
echo "$deb: Depends: $(dpkg-deb -f "$deb" Depends)"
rm -rf "$gyoker"
dpkg -x "$deb" "$gyoker"

desktop-file-validate "$gyoker/usr/share/applications/hu.vinkor.Vinkor.desktop"
appstreamcli validate --no-net "$gyoker/usr/share/metainfo/hu.vinkor.Vinkor.metainfo.xml"
for f in usr/share/vinkor/Vinkor.chm usr/share/man/man1/vinkor-sim.1 \
    usr/share/icons/hicolor/{16x16,32x32,48x48,256x256}/apps/hu.vinkor.Vinkor.png; do
  [ -f "$gyoker/$f" ] || { echo "missing from the package: /$f"; exit 1; }
done

"$gyoker/usr/bin/vinkor-sim" --version
[ "$("$gyoker/usr/bin/vinkor-sim" --seed 1 --steps 20 --stop | wc -l)" -gt 20 ]
xvfb-run -a -s "-screen 0 1024x768x24" "$0" --xvfb
echo "The package installs and runs: $deb"
