#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for the
# given number of seconds (default 20): scripts/fuzz.sh [SECONDS].
# New inputs gather in build-fuzz/korpusz; an input that fails is written to
# build-fuzz/lelet and the script fails. Keep such an input in
# fuzz/corpus/<target>, where the test suite replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
vinkor_install_missing clang libclang-rt-14-dev

ido=${1:-20}
cmake --preset fuzz >/dev/null
celok=(vinkor_naplo_fuzz vinkor_szam_fuzz vinkor_jatek_fuzz vinkor_betoltes_fuzz)
cmake --build --preset fuzz --target "${celok[@]}"
mkdir -p build-fuzz/lelet
for cel in "${celok[@]}"; do
  mkdir -p "build-fuzz/korpusz/$cel"
  echo "Fuzzing $cel for $ido s"
  if ! "build-fuzz/fuzz/$cel" "build-fuzz/korpusz/$cel" "fuzz/corpus/$cel" \
      -max_total_time="$ido" -timeout=10 -artifact_prefix="build-fuzz/lelet/$cel-" \
      >"build-fuzz/$cel.log" 2>&1; then
    tail -n 40 "build-fuzz/$cel.log"
    exit 1
  fi
  tail -n 1 "build-fuzz/$cel.log"
done
