#!/usr/bin/env bash
# Builds Vinkor and runs every check; installs what a fresh Debian 12 lacks.
# Each tree is configured from its preset in CMakePresets.json, with warnings
# as errors, and built once.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
vinkor_install_missing clang libclang-rt-14-dev emscripten

# The house rules take seconds, so they go first.
scripts/iranyok.sh
scripts/format.sh --check

# Configures, builds and tests one preset's tree.
fa() {
  cmake --preset "$1" -DVINKOR_WERROR=ON >/dev/null
  cmake --build --preset "$1"
  ctest --preset "$1"
}

# The normal build, then its Debian package installed into a scratch root.
fa default
scripts/csomag.sh

# The web page's module: the core compiled with em++, whose libc++ lacks parts
# of C++20, then played under node against the runner just built.
cmake --preset web -DVINKOR_WERROR=ON >/dev/null
scripts/web.sh --build-only
NODE_PATH=/usr/share/nodejs VINKOR_WEB=build-web \
  node --no-experimental-fetch --test tests/web/modul.test.mjs
# The page itself, driven in Debian's chromium against the same runner. It
# mostly waits on the browser, so the core tree builds meanwhile.
bongeszo_naplo=$(mktemp)
scripts/web-test.sh >"$bongeszo_naplo" 2>&1 &
bongeszo=$!

# The core alone, where CMake cannot find Qt: it must build and pass without it.
fa core

bongeszo_kod=0
wait "$bongeszo" || bongeszo_kod=$?
cat "$bongeszo_naplo"
rm -f "$bongeszo_naplo"
((bongeszo_kod == 0)) || exit "$bongeszo_kod"

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer: any
# report, a leak included, fails it (the build runs the tests to list them).
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fa asan

scripts/fuzz.sh 20
