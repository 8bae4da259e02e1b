#!/usr/bin/env bash
# Takes the README's pictures of the web page (docs/web-*.png) in headless
# chromium: builds the page, then runs tools/lapkepek.mjs.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -d node_modules ] || npm ci
scripts/web.sh --build-only
node tools/lapkepek.mjs
