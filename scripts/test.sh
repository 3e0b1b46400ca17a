#!/usr/bin/env bash
# Builds everything and runs every test twice: once under AddressSanitizer and
# UndefinedBehaviorSanitizer, where any report fails the run, then as shipped.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

configure_and_test() {
  local build=$1
  shift
  cmake -S "$top" -B "$build" -G Ninja "$@" >/dev/null
  cmake --build "$build"
  ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
}

configure_and_test "$top/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DHATCHLEX_SANITIZE=ON -DHATCHLEX_BUILD_BENCH=OFF
configure_and_test "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
