#!/usr/bin/env bash
# Builds everything and runs every test: under AddressSanitizer and
# UndefinedBehaviorSanitizer, where any report fails the run; the egg reader
# under libFuzzer for a minute, from the eggs in fuzz/corpus; everything as
# shipped, with the Debian package linted, installed, used and removed again,
# and the web page in headless Chromium and Firefox; the Windows program and
# its tests, built with mingw-w64 and run under wine, ending with the Windows
# ZIP; then the downloads packed as a release and made again by
# scripts/release.sh, the same bytes; and every file all this used checked to
# come from the install step's packages.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# On a new machine the static Qt for Windows is most of the run's work: it
# builds from the start, on what the rest of the run leaves idle, and the
# Windows build waits for it. A cached Qt is found at once.
"$top/scripts/install-deps.sh" qt-windows
qt_log="$top/build-qt-windows.log"
setsid chrt --idle 0 "$top/scripts/build-qt-windows.sh" >"$qt_log" 2>&1 &
qt_build=$!
trap 'kill -- "-$qt_build" 2>/dev/null || true' EXIT
"$top/scripts/install-deps.sh" test
umask 022  # the files built get the modes a release gives them
# Built as a release is: the downloads carry the source's time, not the build's.
SOURCE_DATE_EPOCH=$("$top/scripts/source-date-epoch.sh")
export SOURCE_DATE_EPOCH

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

configure_and_build() {  # configure_and_build PRESET [cmake --build options]
  cmake -S "$top" --preset "$1" >/dev/null
  (cd "$top" && cmake --build --preset "$@")
}

configure_and_build sanitize
ctest --test-dir "$top/build-sanitize" --output-on-failure -j "$(nproc)"

configure_and_build fuzz --target egg_reader_fuzz
findings=$(mktemp -d)
# New inputs go to a scratch folder: the committed corpus stays as it is.
(cd "$findings" && TMPDIR=/dev/shm "$top/build-fuzz/fuzz/egg_reader_fuzz" -max_total_time=60 -timeout=10 \
  -print_final_stats=1 "$findings" "$top/fuzz/corpus" 2>&1 | tail -n 12)
rm -rf "$findings"

"$top/scripts/build-web.sh" >/dev/null

configure_and_build linux
# Tests labelled whole_run read the Windows build too: they run last.
ctest --test-dir "$top/build" --output-on-failure -j "$(nproc)" -LE whole_run

wait "$qt_build" || { tail -n 30 "$qt_log" >&2; echo "The static Qt for Windows did not build: $qt_log" >&2; exit 1; }
trap - EXIT
"$top/scripts/build-windows.sh"
# Its tests share one wine session and wait on windows with timeouts: they
# run with nothing beside them.
WINEPREFIX="$top/build-windows/wine" ctest --test-dir "$top/build-windows" --output-on-failure

# The Linux build registers the tests of other builds only once these are
# there: configured again, it finds the Windows build.
cmake -S "$top" --preset linux >/dev/null
ctest --test-dir "$top/build" --output-on-failure -j "$(nproc)" -L whole_run
