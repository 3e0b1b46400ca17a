#!/usr/bin/env bash
# Builds the Windows program (one self-contained hatchlex.exe), its tests, the
# installer and the ZIP a player downloads, with mingw-w64 and a static Qt
# built once from Debian's source (scripts/build-qt-windows.sh), and the
# installer with NSIS. Everything lands in build-windows/. Options given
# are CMake's (scripts/release.sh builds without the tests).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" windows
qt=$("$top/scripts/build-qt-windows.sh")
build="$top/build-windows"
cmake -S "$top" --preset windows -DHATCHLEX_QT_PREFIX="$qt" "$@" >/dev/null
cmake --build "$build"
(cd "$build" && cpack -G ZIP >/dev/null)
echo "Windows program: $build/hatchlex.exe; installer: $(ls "$build"/Hatchlex-*-win64-setup.exe);" \
  "ZIP: $(ls "$build"/Hatchlex-*-win64.zip)"
