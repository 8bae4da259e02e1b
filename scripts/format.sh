#!/usr/bin/env bash
# Formats every C++ file of the repository with clang-format (.clang-format).
# scripts/format.sh --check changes nothing: it lists the files that differ
# and fails when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t fajlok < <(git ls-files --cached --others --exclude-standard '*.h' '*.cpp')
if [ "${1:-}" = --check ]; then
  elteresek=0
  for f in "${fajlok[@]}"; do
    if ! clang-format --style=file "$f" | cmp -s - "$f"; then
      echo "not formatted: $f"
      elteresek=$((elteresek + 1))
    fi
  done
  if ((elteresek)); then
    echo "$elteresek file(s) differ from .clang-format: run scripts/format.sh"
    exit 1
  fi
  echo "Every file is formatted"
else
  clang-format --style=file -i "${fajlok[@]}"
fi
