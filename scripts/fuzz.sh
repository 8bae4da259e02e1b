#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for the
# given number of seconds (default 20), two at a time: scripts/fuzz.sh [SECONDS].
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

# Runs one target; its log is shown only when it fails.
fuzz_egy() {
  local cel=$1 ido=$2
  mkdir -p "build-fuzz/korpusz/$cel"
  if ! "build-fuzz/fuzz/$cel" "build-fuzz/korpusz/$cel" "fuzz/corpus/$cel" \
      -max_total_time="$ido" -timeout=10 -artifact_prefix="build-fuzz/lelet/$cel-" \
      >"build-fuzz/$cel.log" 2>&1; then
    tail -n 40 "build-fuzz/$cel.log"
    return 1
  fi
  echo "$cel, $ido s: $(tail -n 1 "build-fuzz/$cel.log")"
}
export -f fuzz_egy

# Two at a time, one per core; the first failure stops the rest.
parallel --will-cite -j 2 --halt now,fail=1 fuzz_egy {} "$ido" \
  ::: "${celok[@]}"
