#!/usr/bin/env bash
# Prints the version NEWS.md names first (or the NEWS.md given): the one
# place it is written.
set -euo pipefail
news=${1:-$(cd "$(dirname "$0")/.." && pwd)/NEWS.md}
sed -n 's/^## \([0-9][0-9.]*\) (.*/\1/p' "$news" | head -n 1
