#!/usr/bin/env bash
# Builds the web page into build-web/ (the game's module, the page's files
# from web/, the help document, the npm files the page uses) and serves it on
# 127.0.0.1. Installs emscripten and the page's npm packages when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

hasznalat="usage: scripts/web.sh [--port N] [--build-only]
  Builds the page into build-web/ and serves it on http://127.0.0.1:N/ (N 8080
  unless given) until interrupted. --build-only builds and stops.
  build-web/ holds static files only: copy build-web/ without its cmake/
  folder to any static web host (see the README).
"
port=8080
csak_epit=0
while (($#)); do
  case $1 in
  --port)
    [[ ${2:-} =~ ^[0-9]+$ ]] && ((10#$2 >= 1 && 10#$2 <= 65535)) ||
      { echo "scripts/web.sh: --port needs a number 1-65535" >&2; exit 2; }
    port=$((10#$2))
    shift 2
    ;;
  --build-only) csak_epit=1; shift ;;
  --help | -h) printf '%s' "$hasznalat"; exit 0 ;;
  *) echo "scripts/web.sh: unknown option '$1'" >&2; printf '%s' "$hasznalat" >&2; exit 2 ;;
  esac
done

source scripts/setup.sh
vinkor_install_missing emscripten nodejs
# npm comes with the nodejs package of some sources and conflicts with it.
command -v npm >/dev/null || vinkor_install_missing npm

# Emscripten's tools find their node modules (acorn) only here on Debian.
export NODE_PATH=/usr/share/nodejs
inditok=()
command -v ccache >/dev/null && inditok=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Once configured, the build itself reconfigures when a CMakeLists.txt changes.
[ -f build-web/cmake/CMakeCache.txt ] || cmake --preset web "${inditok[@]}" >/dev/null
cmake --build --preset web

cel=build-web
# The modules go out as .js, a type every static host serves as JavaScript.
for modul in vinkor vinkor-kiserlet; do
  cp "build-web/cmake/web/$modul.mjs" "$cel/$modul.js"
  cp "build-web/cmake/web/$modul.wasm" "$cel/"
done
cp dist/Vinkor.html "$cel/"
shopt -s nullglob
for fajl in web/*.html web/*.css web/*.js web/*.mjs web/*.svg web/*.png web/*.ico; do
  cp "$fajl" "$cel/"
done

# The page's npm packages, pinned by package-lock.json; the files it
# loads are listed in web/npm-fajlok.txt, one path under node_modules a line.
if [ -f package-lock.json ]; then
  if [ ! -d node_modules ] || [ package-lock.json -nt node_modules ]; then
    npm ci --no-audit --no-fund
    touch node_modules
  fi
  if [ -f web/npm-fajlok.txt ]; then
    while IFS= read -r ut || [ -n "$ut" ]; do
      [ -z "$ut" ] && continue
      mkdir -p "$cel/npm/$(dirname "$ut")"
      cp "node_modules/$ut" "$cel/npm/$ut"
    done <web/npm-fajlok.txt
  fi
fi

if ((csak_epit)); then
  echo "Built into $cel/"
  exit 0
fi

# Python's server, told the types a module page needs; the address is
# printed once the port is taken.
exec python3 - "$cel" "$port" <<'PY'
import functools, http.server, sys
kezelo = http.server.SimpleHTTPRequestHandler
kezelo.extensions_map.update({'.js': 'text/javascript', '.mjs': 'text/javascript',
                              '.wasm': 'application/wasm', '.css': 'text/css',
                              '.html': 'text/html; charset=utf-8'})
szerver = http.server.ThreadingHTTPServer(
    ('127.0.0.1', int(sys.argv[2])), functools.partial(kezelo, directory=sys.argv[1]))
print(f'Vinkor: http://127.0.0.1:{sys.argv[2]}/', flush=True)
try:
    szerver.serve_forever()
except KeyboardInterrupt:
    pass
PY
