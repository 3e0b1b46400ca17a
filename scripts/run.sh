#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" run
cmake -S "$top" --preset app >/dev/null
(cd "$top" && cmake --build --preset app --target hatchlex)
exec "$top/build-app/app/hatchlex"
