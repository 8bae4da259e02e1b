#!/usr/bin/env bash
# The page's browser tests: builds the module and the page into build-web/,
# then drives Debian's chromium headless through them (node's test runner,
# playwright-core). vinkor-sim of the normal build is the reference.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
vinkor_install_missing nodejs chromium

scripts/web.sh --build-only
[ -f build/CMakeCache.txt ] || cmake --preset default -DVINKOR_WERROR=ON >/dev/null
cmake --build --preset default --target vinkor-sim
VINKOR_WEB=build-web VINKOR_SIM=build/cli/vinkor-sim node --test --test-concurrency=1 tests/web/lap/
