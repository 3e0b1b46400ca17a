#!/usr/bin/env bash
# Builds the web page into build-web/site/ (or the folder given), a folder
# any static host can serve as it is, and prints that folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-web}
"$top/scripts/install-deps.sh" web >&2
# Debian's emscripten finds its JavaScript helpers where Debian's Node.js
# keeps them, whichever Node.js comes first on the path.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DHATCHLEX_BUILD_UI=OFF -DHATCHLEX_BUILD_TESTS=OFF -DHATCHLEX_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" >&2
echo "$build/site"
