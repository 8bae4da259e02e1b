#!/usr/bin/env bash
# The desktop program's command line without any display: a line it cannot
# use is told in Hungarian with exit code 2 before Qt looks for a display.
# Usage: parancssor.sh PATH/TO/vinkor
set -uo pipefail
vinkor=$1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

hibak=0
eset() { # expected code, expected part of standard error, arguments...
  local vart=$1 resz=$2
  shift 2
  local hiba kod
  hiba=$("$vinkor" "$@" 2>&1 >/dev/null)
  kod=$?
  if [ "$kod" != "$vart" ] || [[ $hiba != *"$resz"* ]]; then
    echo "vinkor $*: exit $kod, stderr: $hiba (expected $vart and '$resz')"
    hibak=$((hibak + 1))
  fi
}

eset 2 "vinkor: Ismeretlen kapcsoló: 'bogus'." --bogus
eset 2 "vinkor: A --seed nemnegatív egész számot vár" --seed abc
eset 2 "vinkor: A(z) --seed kapcsoló többször szerepel." --seed 7 --seed 8
eset 2 "vinkor: Váratlan argumentum: 'extra'." extra
eset 2 "vinkor: Hiányzik az érték a(z) '--seed' után." --seed
# Qt's own options are left to Qt, and do not hide an error after them.
eset 2 "vinkor: Ismeretlen kapcsoló: 'bogus'." -platform offscreen -reverse --bogus
eset 0 "" --version
exit $((hibak > 0))
