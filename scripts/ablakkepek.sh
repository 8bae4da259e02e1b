#!/usr/bin/env bash
# Saves pictures of the info windows, the help window and the About box into
# docs/, as a virtual X server under openbox shows them (title bars included);
# installs what a fresh Debian 12 lacks.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
vinkor_install_missing

cmake --preset default
cmake --build --preset default --target vinkor_ablakkepek
mkdir -p docs
tests/gui/main/ablakkezeloben.sh 1280x1024 build/tools/vinkor_ablakkepek docs
