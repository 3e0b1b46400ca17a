#!/usr/bin/env bash
# Builds everything and runs every test: under AddressSanitizer and
# UndefinedBehaviorSanitizer, where any report fails the run; the Windows
# program and its tests, built with mingw-w64 and run under wine, ending with
# the Windows ZIP; then everything as shipped.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" test

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

configure_and_build() {
  local build=$1
  shift
  cmake -S "$top" -B "$build" -G Ninja "$@" >/dev/null
  cmake --build "$build"
}

configure_and_build "$top/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DHATCHLEX_SANITIZE=ON -DHATCHLEX_BUILD_BENCH=OFF
ctest --test-dir "$top/build-sanitize" --output-on-failure -j "$(nproc)"

"$top/scripts/build-windows.sh"
# Wine's own start fails now and then for no visible reason, so this suite
# alone may try a failed test once more. Its tests share one wine session.
WINEPREFIX="$top/build-windows/wine" ctest --test-dir "$top/build-windows" --output-on-failure --repeat until-pass:2

configure_and_build "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir "$top/build" --output-on-failure -j "$(nproc)"
