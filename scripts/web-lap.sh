#!/usr/bin/env bash
# Installs the page's npm packages as web/package-lock.json pins them and
# copies the page (HTML, CSS, scripts, uPlot, the help) beside the game
# module in the build folder (default build-web/).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
vinkor_install_missing nodejs
# Debian's nodejs comes without npm; some builds of nodejs bring their own.
command -v npm >/dev/null || vinkor_install_missing npm

cel=${1:-build-web}
(cd web && npm ci --no-audit --no-fund --loglevel=error)
mkdir -p "$cel/js"
cp web/index.html web/vinkor.css help/Vinkor.html "$cel/"
cp web/js/*.mjs "$cel/js/"
cp web/node_modules/uplot/dist/uPlot.esm.js web/node_modules/uplot/dist/uPlot.min.css "$cel/"
