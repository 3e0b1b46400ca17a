#!/usr/bin/env bash
# Builds the web page and serves it on this machine alone; open the address
# it prints in any browser. Ctrl+C stops it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
site=$("$top/scripts/build-web.sh")
port=${PORT:-8640}
echo "Hatchlex is at http://localhost:$port/"
exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
