#!/usr/bin/env bash
# hatchlex's command line, read before any window: bad usage names the
# mistake and exits 2; help and the version answer with no display, whatever
# platform is asked for, and an answer that cannot be written fails.
#   command_line.sh <hatchlex> [<a library whose close of standard output fails>]
set -euo pipefail
program=$1
failing_close=${2:-}
err=$(mktemp)
trap 'rm -f "$err"' EXIT
# A sanitized build would report what the font library keeps at exit, and
# end before the help is flushed: that is none of the program's.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
without_display() { env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@"; }
fail() { echo "FAILED: $*" >&2; exit 1; }
status=0
without_display --bogus >/dev/null 2>"$err" || status=$?
[ "$status" = 2 ] || fail "hatchlex --bogus exited with $status, not 2: $(cat "$err")"
grep -q "^hatchlex: Unknown option 'bogus'" "$err" || fail "hatchlex --bogus said: $(cat "$err")"
grep -q 'hatchlex --help' "$err" || fail "no word of --help: $(cat "$err")"

# The platform asked for (- for none) | the arguments | what the answer holds
while IFS='|' read -r platform arguments answer; do
  read -r platform <<<"$platform"
  read -ra words <<<"$arguments"
  read -r answer <<<"$answer"
  platform_set=()
  [ "$platform" = - ] || platform_set=("QT_QPA_PLATFORM=$platform")
  got=$(env -u DISPLAY -u WAYLAND_DISPLAY "${platform_set[@]}" "$program" "${words[@]}" 2>"$err") ||
    fail "hatchlex ${words[*]} with ${platform_set[*]:-no platform} and no display: $(cat "$err")"
  grep -q -- "$answer" <<<"$got" || fail "hatchlex ${words[*]} answered: $got"
  # Only the first line read: the rest of the answer meets a closed pipe.
  env -u DISPLAY "${platform_set[@]}" "$program" "${words[@]}" 2>"$err" | head -n 1 | grep -q . ||
    fail "hatchlex ${words[*]} | head: $(cat "$err")"
  status=0
  env -u DISPLAY "${platform_set[@]}" "$program" "${words[@]}" >/dev/full 2>"$err" || status=$?
  [ "$status" = 1 ] || fail "hatchlex ${words[*]} >/dev/full exited with $status, not 1"
  grep -q '^hatchlex: Unable to write the output: No space left on device' "$err" ||
    fail "hatchlex ${words[*]} >/dev/full said: $(cat "$err")"
done <<'TABLE'
-   | --help           | FILE
xcb | --help           | FILE
xcb | --help-all       | platformpluginpath
xcb | --version        | ^Vivlings2 Hatchlex
-   | -platform xcb -v | ^Vivlings2 Hatchlex
TABLE
if [ -n "$failing_close" ]; then
  LD_PRELOAD=$failing_close ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0 QT_QPA_PLATFORM=offscreen \
    "$program" --version >/dev/null 2>"$err" && fail "a failed close of standard output went unnoticed"
  grep -q '^hatchlex: Unable to write the output: Input/output error' "$err" || fail "close: $(cat "$err")"
fi
echo "hatchlex: bad usage refused, help and the version answered with no display, and a lost answer a failure"
