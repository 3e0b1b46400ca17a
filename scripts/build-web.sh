#!/usr/bin/env bash
# Builds the web page into build-web/site/, a folder any static host can
# serve as it is, and prints that folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build-web
"$top/scripts/install-deps.sh" web >&2
# Debian's emscripten finds its JavaScript helpers where Debian's Node.js
# keeps them, whichever Node.js comes first on the path.
export NODE_PATH=/usr/share/nodejs
cmake -S "$top" --preset web >/dev/null
(cd "$top" && cmake --build --preset web >&2)
echo "$build/site"
