#!/usr/bin/env bash
# The desktop program's command line without any display: a line it cannot
# use is told in Hungarian with exit code 2 before Qt looks for a display,
# and a usable one says in Hungarian that no display is there, with exit
# code 1 and nothing of Qt's.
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
# The short names the help gives beside --help and --version.
for par in "-h --help" "-v --version"; do
  read -r rovid hosszu <<<"$par"
  kimenet=$("$vinkor" "$rovid" 2>&1)
  if [ $? != 0 ] || [ -z "$kimenet" ] || [ "$kimenet" != "$("$vinkor" "$hosszu" 2>&1)" ]; then
    echo "vinkor $rovid: does not answer as $hosszu: $kimenet"
    hibak=$((hibak + 1))
  fi
done

# No display: DISPLAY and WAYLAND_DISPLAY unset, or naming one nobody serves.
kijelzo_nelkul() { # expected standard error, environment settings...
  local vart=$1
  shift
  local hiba kod
  hiba=$(env "$@" "$vinkor" --seed 1 2>&1 >/dev/null)
  kod=$?
  if [ "$kod" != 1 ] || [ "$hiba" != "$vart" ]; then
    echo "vinkor --seed 1 with $*: exit $kod, stderr: $hiba (expected 1 and '$vart')"
    hibak=$((hibak + 1))
  fi
}
szabad=900
while [ -e "/tmp/.X11-unix/X$szabad" ]; do szabad=$((szabad + 1)); done
kijelzo_nelkul "vinkor: Nincs kijelző: sem a DISPLAY, sem a WAYLAND_DISPLAY környezeti változó \
nincs beállítva. Kijelző nélkül a vinkor-sim programmal játszható."
kijelzo_nelkul "vinkor: Nincs kijelző: sem a DISPLAY, sem a WAYLAND_DISPLAY környezeti változó \
nincs beállítva. Kijelző nélkül a vinkor-sim programmal játszható." QT_QPA_PLATFORM=xcb
kijelzo_nelkul "vinkor: A kijelző nem érhető el (DISPLAY=:$szabad)." DISPLAY=":$szabad"
exit $((hibak > 0))
