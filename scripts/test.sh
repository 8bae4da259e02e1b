#!/usr/bin/env bash
# Builds Vinkor and runs every test; installs what a fresh Debian 12 lacks.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
vinkor_install_missing

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j2
ctest --test-dir build --output-on-failure -j2

# The core alone, where CMake may not find Qt: it must build and pass without it.
cmake -S . -B build-core -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVINKOR_GUI=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DVINKOR_BENCH=OFF
cmake --build build-core -j2
ctest --test-dir build-core --output-on-failure -j2

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer: any
# report, a leak included, fails it (the build runs the tests to list them).
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVINKOR_SANITIZE=ON
cmake --build build-asan -j2
ctest --test-dir build-asan --output-on-failure -j2

scripts/fuzz.sh 20
