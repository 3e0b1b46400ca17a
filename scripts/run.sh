#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" run
cmake -S "$top" -B "$top/build-app" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHATCHLEX_BUILD_TESTS=OFF -DHATCHLEX_BUILD_BENCH=OFF >/dev/null
cmake --build "$top/build-app" --target hatchlex
exec "$top/build-app/app/hatchlex"
