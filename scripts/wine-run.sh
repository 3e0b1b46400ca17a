#!/usr/bin/env bash
# Runs one Windows program under wine in the build's own prefix.
# Wine's helper processes outlive the program and keep its output open, so the
# output goes to a file and is printed once the program has ended.
#   wine-run.sh [--log FILE] PROGRAM ARGS...: FILE is printed afterwards too,
#   for programs whose output under wine reaches only a file (Qt Test's -o).
set -u
# The locale, and with it wine's display language: HATCHLEX_WINE_LOCALE or C.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=${HATCHLEX_WINE_LOCALE:-C.UTF-8}
export WINEPREFIX=${WINEPREFIX:-${TMPDIR:-/tmp}/hatchlex-wine}
unset DISPLAY
wine=/usr/lib/wine/wine64
server=/usr/lib/wine/wineserver
case "${1:-}" in
  --start)  # one wine session for the whole run, detached from our output
    "$server" -k >/dev/null 2>&1; "$server" -w >/dev/null 2>&1
    # A new prefix is made whole first: wineboot returns while the processes
    # it started still write it, and a program started meanwhile can fail at
    # once. The server ends only once every one of them has, the prefix saved.
    "$wine" wineboot -i >/dev/null 2>&1 </dev/null || exit 1
    "$server" -w >/dev/null 2>&1
    "$server" -p >/dev/null 2>&1 </dev/null
    exec "$wine" wineboot >/dev/null 2>&1 </dev/null ;;
  --stop)
    "$server" -k >/dev/null 2>&1
    exit 0 ;;
esac
log=
if [ "${1:-}" = --log ]; then
  log=$2
  shift 2
  rm -f "$log"
fi
output=$(mktemp)
errors=$(mktemp)
"$wine" "$@" >"$output" 2>"$errors" </dev/null
status=$?
cat "$output"
cat "$errors" >&2
[ -n "$log" ] && [ -f "$log" ] && cat "$log"
rm -f "$output" "$errors"
exit $status
