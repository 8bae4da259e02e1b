#!/usr/bin/env bash
# Checks that every #include "folder/File.h" runs along the layers: a file may
# include its own folder and the folders its row below lists, nothing else.
# A new folder gets a row here (and the same libraries in its CMakeLists.txt).
set -euo pipefail
cd "$(dirname "$0")/.."

# The layers, lowest first: each row is a folder and the folders it may use.
# The README's diagram is this table as `scripts/iranyok.sh --abra` prints it,
# and the check below fails when the two differ.
core="core/file core/model core/text core/labels core/settings core/control core/invariants core/series
core/save core/scene core/session core/reader core/experiment"
core=${core//$'\n'/ }
# The control with everything it stands on.
vezerles="core/model core/text core/labels core/settings core/control"
sorok=(
  "core/file|"
  "core/model|"
  "core/text|"
  "core/labels|"
  "core/settings|core/text"
  "core/control|core/model core/text core/labels core/settings"
  "core/invariants|$vezerles"
  "core/series|core/file $vezerles"
  "core/save|core/file $vezerles core/invariants"
  "core/scene|$vezerles"
  "core/session|core/file $vezerles core/series core/save core/scene"
  "core/reader|$vezerles core/series core/scene core/session"
  "core/experiment|core/file $vezerles core/session core/reader"
  "cli|$core"
  "web|$core"
  "gui/look|"
  "gui/dialogs|$vezerles gui/look"
  "gui/help|core/labels gui/look"
  "gui/chart|core/file $vezerles core/series gui/look"
  "gui/latkep|core/file $vezerles core/scene gui/look"
  "gui/experiment|core/file $vezerles core/session core/experiment gui/look"
  "gui/main|$core gui/look gui/dialogs gui/help gui/chart gui/latkep gui/experiment"
)
declare -A szabad=(
  # Tests, benchmarks, fuzz targets and tools may use anything; nothing uses them.
  [tests]="*"
  [bench]="*"
  [fuzz]="*"
  [tools]="*"
)
for sor in "${sorok[@]}"; do szabad[${sor%%|*}]=${sor#*|}; done

# The table as the README shows it: the core's folders named once, as "core".
abra() {
  local sor mappa hasznal
  for sor in "${sorok[@]}"; do
    mappa=${sor%%|*}
    hasznal=${sor#*|}
    hasznal=${hasznal/"$core"/core}
    printf '    %-16s  %s\n' "$mappa" "${hasznal:--}"
  done
}
if [ "${1:-}" = --abra ]; then
  abra
  exit
fi

# Sets `reteg` to the deepest folder of the table that holds folder `$1`.
retege() {
  local mappa=$1
  while :; do
    [ -n "${szabad[$mappa]+x}" ] && { reteg=$mappa; return; }
    [[ $mappa == */* ]] || { reteg=""; return; }
    mappa=${mappa%/*}
  done
}

hibak=0
while IFS= read -r fajl; do
  retege "${fajl%/*}"
  sajat=$reteg
  if [ -z "$sajat" ]; then
    echo "$fajl: its folder has no row in scripts/iranyok.sh"
    hibak=$((hibak + 1))
    continue
  fi
  [ "${szabad[$sajat]}" = "*" ] && continue
  while IFS= read -r sor; do
    beirt=${sor#*\"}
    beirt=${beirt%%\"*}
    [[ $beirt == */* ]] || continue
    retege "${beirt%/*}"
    cel=$reteg
    if [ "$cel" != "$sajat" ] && [[ " ${szabad[$sajat]} " != *" $cel "* ]]; then
      echo "$fajl: includes \"$beirt\" against the layers ($sajat may use: ${szabad[$sajat]:-nothing})"
      hibak=$((hibak + 1))
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$fajl" || true)
done < <(git ls-files --cached --others --exclude-standard '*.h' '*.cpp')

# The README's diagram: the indented lines after its marker line.
readme=$(sed -n '/^<!-- scripts\/iranyok.sh --abra -->$/,/^$/{/^    /p}' README.md)
if [ "$readme" != "$(abra)" ]; then
  echo "README.md: the layer diagram differs from this table; paste scripts/iranyok.sh --abra"
  hibak=$((hibak + 1))
fi

if ((hibak)); then
  echo "$hibak include(s) against the layers"
  exit 1
fi
echo "Includes follow the layers"
