#!/usr/bin/env bash
# Measures what the README reports: the step's cost in process (Google
# Benchmark and callgrind), the runner as a whole process (wall time and peak
# memory), an experiment on one and two threads, and the desktop program's
# start-up and step through the window (under Xvfb). Installs what a fresh
# Debian 12 lacks; takes a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
vinkor_install_missing valgrind time libx11-dev

cmake --preset default >/dev/null
cmake --build --preset default --target vinkor_bench vinkor-sim vinkor vinkor_ablak_lepes \
  vinkor_ures_ablak vinkor_indulas vinkor_folyamatos vinkor_latkep vinkor_kiserlet >/dev/null

echo "== One step in process: as the desktop program runs it, and as an experiment runs it"
build/bench/vinkor_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

# Collected instructions of a command, under callgrind.
utasitasok() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

echo "== Instructions per step without views (callgrind, an experiment's steps 1,001 to 101,000)"
keves=$(utasitasok build/cli/vinkor-sim --games 1 --max-steps 1000 --jobs 1)
sok=$(utasitasok build/cli/vinkor-sim --games 1 --max-steps 101000 --jobs 1)
echo "$(((sok - keves) / 100000)) instructions per step"

echo "== Instructions per step printing every line (callgrind, the runner's steps 1,001 to 101,000)"
keves=$(utasitasok build/cli/vinkor-sim --seed 1 --steps 1000)
sok=$(utasitasok build/cli/vinkor-sim --seed 1 --steps 101000)
echo "$(((sok - keves) / 100000)) instructions per step"

echo "== The same with the log keeping every line"
keves=$(utasitasok build/cli/vinkor-sim --seed 1 --steps 1000 --set rbOsszes=1)
sok=$(utasitasok build/cli/vinkor-sim --seed 1 --steps 101000 --set rbOsszes=1)
echo "$(((sok - keves) / 100000)) instructions per step"

echo "== The runner as a process: wall time and peak memory"
for lepes in 1000000 10000000; do
  /usr/bin/time -f "rbOldal $lepes steps: %e s, %M KB" \
    build/cli/vinkor-sim --seed 1 --steps "$lepes" >/dev/null
done
for mod in rbSzaz rbOsszes; do
  for lepes in 100000 1000000; do
    /usr/bin/time -f "$mod $lepes steps: %e s, %M KB" \
      build/cli/vinkor-sim --seed 1 --steps "$lepes" --set "$mod=1" >/dev/null
  done
done

# Seconds an experiment of 80 games of up to 100,000 steps takes on J worker
# threads: kiserlet J.
kiserlet() {
  local kezdet
  kezdet=$(date +%s.%N)
  build/cli/vinkor-sim --games 80 --max-steps 100000 --jobs "$1" >/dev/null 2>&1
  awk -v k="$kezdet" -v v="$(date +%s.%N)" 'BEGIN { printf "%.3f\n", v - k }'
}

# A shared or virtual machine's speed can drift by a third within a minute,
# so each --jobs 2 run is paired with the --jobs 1 run just before it, and the
# median of the pairs' ratios counts.
echo "== An experiment on 1 and 2 worker threads (80 games of 100,000 steps, 9 pairs of runs)"
for _ in 1 2 3 4 5 6 7 8 9; do
  egy=$(kiserlet 1)
  ketto=$(kiserlet 2)
  awk -v e="$egy" -v k="$ketto" 'BEGIN { printf "%.3f %.1f %.1f\n", e / k, 80 / e, 80 / k }'
done | sort -n | awk '
  { arany[NR] = $1; egy = egy " " $2; ketto = ketto " " $3 }
  END {
    printf "games per second, --jobs 1:%s\n                  --jobs 2:%s\n", egy, ketto
    printf "median ratio %.2fx (%.2fx to %.2fx)\n", arany[(NR + 1) / 2], arany[1], arany[NR]
  }'

echo "== The desktop program (Xvfb)"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  vinkor=$(build/bench/vinkor_indulas 31 build/gui/main/vinkor)
  ures=$(build/bench/vinkor_indulas 31 build/bench/vinkor_ures_ablak)
  szoveg=$(build/bench/vinkor_indulas 31 build/bench/vinkor_ures_ablak szoveg)
  echo "start-up to the main window shown (median of 31): vinkor $vinkor ms," \
       "bare window $ures ms, bare window with one line of text $szoveg ms"
  awk -v v="$vinkor" -v u="$ures" -v s="$szoveg" \
    "BEGIN { printf \"ratio to the bare window: %.2f, to the window with text: %.2f\\n\", v / u, v / s }"
  build/bench/vinkor_ablak_lepes' 2>&1 | grep -v XDG_RUNTIME_DIR

echo "== Instructions per step through the window (callgrind, offscreen, 1000 steps each)"
mappa=$(mktemp -d)
QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --instr-atstart=no \
  --callgrind-out-file="$mappa/ablak" build/bench/vinkor_ablak_lepes >/dev/null 2>&1
keves=$(sed -n 's/^totals: //p' "$mappa"/ablak*.1)
sok=$(sed -n 's/^totals: //p' "$mappa"/ablak*.2)
echo "after 200 lines: $((keves / 1000)), after 200,000 lines: $((sok / 1000))"
rm -rf "$mappa"

echo "== Continuous stepping at the fastest speed through the window (offscreen, 5 s each)"
QT_QPA_PLATFORM=offscreen build/bench/vinkor_folyamatos 2>&1 | grep -v "XDG_RUNTIME_DIR\|not support"
QT_QPA_PLATFORM=offscreen build/bench/vinkor_folyamatos --grafikon 2>&1 |
  grep -v "XDG_RUNTIME_DIR\|not support"
QT_QPA_PLATFORM=offscreen build/bench/vinkor_folyamatos --latkep 2>&1 |
  grep -v "XDG_RUNTIME_DIR\|not support"

echo "== Látkép: working out and painting one scene (offscreen, thread CPU time)"
QT_QPA_PLATFORM=offscreen build/bench/vinkor_latkep 2>&1 | grep -v "XDG_RUNTIME_DIR\|not support"

echo "== The desktop program keeping every line of 1,000,000 steps, against the runner"
QT_QPA_PLATFORM=offscreen /usr/bin/time -f "desktop: %M KB, %U s of CPU time" \
  build/bench/vinkor_folyamatos --osszes 1000000 2>&1 | grep -v "XDG_RUNTIME_DIR\|not support"
/usr/bin/time -f "runner: %M KB" build/cli/vinkor-sim --seed 1 --steps 1000000 --set rbOsszes=1 \
  >/dev/null

echo "== The experiment window against the runner on the same plan (3 alternating pairs)"
for _ in 1 2 3; do
  /usr/bin/time -f "runner: 80 games in %e s" build/cli/vinkor-sim --games 80 --max-steps 100000 \
    --jobs 2 --csv /dev/null
  QT_QPA_PLATFORM=offscreen build/bench/vinkor_kiserlet 2>&1 | grep -v "XDG_RUNTIME_DIR\|not support"
done

echo "== The experiment window's memory for 100,000 games"
QT_QPA_PLATFORM=offscreen build/bench/vinkor_kiserlet --memoria 2>&1 |
  grep -v "XDG_RUNTIME_DIR\|not support"
