#!/usr/bin/env bash
# Takes the README's pictures of the page's experiment panel at 1280x800 and
# 390x844 (scripts/web-kiserletkep.mjs). Writes docs/web-kiserlet-*.png, or into
# the folder given.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh --build-only >/dev/null
VINKOR_WEB=build-web node scripts/web-kiserletkep.mjs "${1:-docs}"
echo "Pictures written to ${1:-docs}/"
