#!/usr/bin/env bash
# Builds Vinkor and starts the desktop program. Without a display it plays a
# headless game of 200 steps with vinkor-sim instead (arguments go to
# vinkor-sim) and shows its event log. Installs what a fresh Debian 12 lacks.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
vinkor_install_missing

cmake --preset default
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): playing a headless game with vinkor-sim instead."
  cmake --build --preset default --target vinkor-sim
  # 200 steps unless the arguments say how many: an option given twice is refused.
  lepesek=(--steps 200)
  for a in "$@"; do [[ $a == --steps || $a == --steps=* ]] && lepesek=(); done
  exec build/cli/vinkor-sim "${lepesek[@]}" "$@"
fi
cmake --build --preset default --target vinkor
exec build/gui/main/vinkor
