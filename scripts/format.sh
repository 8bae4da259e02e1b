#!/usr/bin/env bash
# Formats every C++ file of the repository with clang-format (.clang-format).
# scripts/format.sh --check changes nothing: it lists the files that differ
# and fails when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t fajlok < <(git ls-files --cached --others --exclude-standard '*.h' '*.cpp')
if [ "${1:-}" = --check ]; then
  # One clang-format for every file; each difference is reported as an error
  # line that starts with the file's name.
  if ! jelentes=$(clang-format --style=file --dry-run --Werror "${fajlok[@]}" 2>&1); then
    elteresek=$(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' <<<"$jelentes" | sort -u)
    sed 's/^/not formatted: /' <<<"$elteresek"
    echo "$(wc -l <<<"$elteresek") file(s) differ from .clang-format: run scripts/format.sh"
    exit 1
  fi
  echo "Every file is formatted"
else
  clang-format --style=file -i "${fajlok[@]}"
fi
