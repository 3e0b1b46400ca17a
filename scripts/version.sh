#!/usr/bin/env bash
# Prints the version NEWS.md names first (or the NEWS.md given), and with
# --date its date after it: the one place both are written, and the one
# reader of them (CMake asks it too).
# Usage: version.sh [--date] [NEWS.md]
set -euo pipefail
with_date=false
if [ "${1:-}" = --date ]; then
  with_date=true
  shift
fi
news=${1:-$(cd "$(dirname "$0")/.." && pwd)/NEWS.md}
newest=$(sed -n 's/^## \([0-9][0-9]*\.[0-9][0-9]*\.[0-9][0-9]*\) (\([0-9-]*\))$/\1 \2/p' "$news" | head -n 1)
[ -n "$newest" ] || { echo "version.sh: no heading \"## X.Y.Z (YYYY-MM-DD)\" in $news" >&2; exit 1; }
if $with_date; then echo "$newest"; else echo "${newest% *}"; fi
