#!/usr/bin/env bash
# hatchlex's command line, read before any window: bad usage names the
# mistake and exits 2, and help answers, with no display to open.
#   command_line.sh <hatchlex>
set -euo pipefail
program=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT
without_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"; }
fail() { echo "FAILED: $*" >&2; exit 1; }
status=0
without_display --bogus >/dev/null 2>"$err" || status=$?
[ "$status" = 2 ] || fail "hatchlex --bogus exited with $status, not 2: $(cat "$err")"
grep -q "^hatchlex: Unknown option 'bogus'" "$err" || fail "hatchlex --bogus said: $(cat "$err")"
grep -q 'hatchlex --help' "$err" || fail "no word of --help: $(cat "$err")"
# A sanitized build would report what the font library keeps at exit, and
# end before the help is flushed: that is none of the program's.
help=$(ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 without_display --help) ||
  fail "hatchlex --help failed without a display"
grep -q 'FILE' <<<"$help" || fail "hatchlex --help did not answer without a display: $help"
