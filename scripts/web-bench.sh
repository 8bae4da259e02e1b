#!/usr/bin/env bash
# Measures what the README reports of the web page: a step of the quiet game
# (no views, quiet log) in WebAssembly under node against the same step
# native, side by side in one run, and the page's transfer size (the module,
# its .wasm, the page's HTML, scripts and styles, the help, gzipped).
# Usage: scripts/web-bench.sh [STEPS]
set -euo pipefail
cd "$(dirname "$0")/.."
lepesek=${1:-2000000}
[[ $lepesek =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/web-bench.sh [STEPS]" >&2; exit 2; }

scripts/web.sh --build-only >/dev/null
cmake --preset default >/dev/null
cmake --build --preset default --target vinkor_web_lepes vinkor-sim >/dev/null

export NODE_PATH=/usr/share/nodejs
median() { sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

# Rounds alternate, so that a drift of the machine's speed meets both sides.
echo "== One step of the quiet game, ns of CPU time (seed 1's games, $lepesek steps a run, 5 rounds)"
nativ=() wasm=()
for _ in 1 2 3 4 5; do
  nativ+=("$(build/bench/vinkor_web_lepes "$lepesek")")
  # Node 20's fetch would take the .wasm's file path for a URL.
  wasm+=("$(node --no-experimental-fetch bench/web/lepes.mjs build-web/cmake/web "$lepesek")")
  echo "native ${nativ[-1]}  wasm ${wasm[-1]}"
done
n=$(printf '%s\n' "${nativ[@]}" | median)
w=$(printf '%s\n' "${wasm[@]}" | median)
awk -v n="$n" -v w="$w" 'BEGIN { printf "median: native %.1f ns, WebAssembly %.1f ns: %.2fx\n", n, w, w / n }'

echo "== The page's transfer, gzipped (-9)"
osszes=0
while IFS= read -r fajl; do
  meret=$(gzip -9c "$fajl" | wc -c)
  osszes=$((osszes + meret))
  printf '%8d  %s\n' "$meret" "${fajl#build-web/}"
done < <(find build-web -path build-web/cmake -prune -o -type f \
  \( -name '*.wasm' -o -name '*.js' -o -name '*.mjs' -o -name '*.css' -o -name '*.html' \) -print | sort)
printf '%8d  in all (%d KB)\n' "$osszes" $((osszes / 1024))

# The page itself in headless chromium: ready to step after navigation,
# continuous stepping at the fastest speed (the chart closed and open),
# Leállít's answer, a game keeping every line in the store, a large file's
# load (vinkor-sim writes it).
echo "== The page in headless chromium (bench/web/lap.mjs)"
source scripts/setup.sh
vinkor_install_missing chromium
VINKOR_WEB=build-web VINKOR_SIM=build/cli/vinkor-sim node bench/web/lap.mjs

# The experiment panel: games a second on one and two workers against
# vinkor-sim --jobs 2, and the memory of 100,000 games.
echo "== The experiment panel in headless chromium (bench/web/kiserlet.mjs)"
VINKOR_WEB=build-web VINKOR_SIM=build/cli/vinkor-sim node bench/web/kiserlet.mjs
