#!/usr/bin/env bash
# Saves pictures of the info windows, the help window and the About box into
# docs/, as a virtual X server shows them; installs what a fresh Debian 12 lacks.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
vinkor_install_missing

cmake --preset default
cmake --build --preset default --target vinkor-ablakkepek
mkdir -p docs
xvfb-run -a -s "-screen 0 1280x1024x24" build/tools/vinkor-ablakkepek docs
