#!/usr/bin/env bash
# Builds the Windows bench of Explorer's thumbnail handler beside the server
# and runs it under wine in a prefix of its own.
#   bench/explorer_thumbnail.sh [build-windows] [size]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$top/build-windows}")
cmake -S "$top" -B "$build" -DHATCHLEX_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target explorer_thumbnail_bench hatchlex_explorer >/dev/null
cp "$build/explorer/hatchlex_explorer.dll" "$build/bench/"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX=${WINEPREFIX:-${TMPDIR:-/tmp}/hatchlex-wine}-bench
cd "$build/bench" && /usr/lib/wine/wine64 explorer_thumbnail_bench.exe "${2:-256}"
