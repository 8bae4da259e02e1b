#!/usr/bin/env bash
# Builds Vinkor and plays a headless game of 200 steps with the default
# settings, showing its event log; installs what a fresh Debian 12 lacks.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
vinkor_install_missing

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j2 --target vinkor-sim
build/cli/vinkor-sim --steps 200 "$@"
