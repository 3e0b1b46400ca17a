#!/usr/bin/env bash
# Times hatchlex.exe under wine from its start to its window on the screen,
# against wine's own Notepad started the same way, taking turns, on a virtual
# display of its own with one wine session kept up for both. Prints each
# program's median and their ratio.
#   bench/windows_startup.sh [build-windows/hatchlex.exe] [rounds]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
exe=$(realpath "${1:-$top/build-windows/hatchlex.exe}")
rounds=${2:-9}
wine=/usr/lib/wine/wine64
server=/usr/lib/wine/wineserver
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
export WINEPREFIX=${WINEPREFIX:-${TMPDIR:-/tmp}/hatchlex-wine}-startup
work=$(mktemp -d)
xvfb=
finish() {
  "$server" -k 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
mkdir -p "$WINEPREFIX"
"$server" -p
"$wine" wineboot -i >/dev/null 2>&1

# Milliseconds from the start of "$@" until a shown window is named like $1.
time_to_window() {
  local name=$1
  shift
  local start
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  local program=$!
  until xdotool search --onlyvisible --name "$name" >/dev/null 2>&1; do sleep 0.005; done
  echo $((($(date +%s%N) - start) / 1000000))
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  # Gone before the next round: neither may find the other's window.
  while xdotool search --onlyvisible --name "$name" >/dev/null 2>&1; do sleep 0.05; done
}

# One round of each first, as wine sets up its caches on the first start.
time_to_window '^Untitled - Notepad$' "$wine" notepad >/dev/null
time_to_window '^Ovarox$' "$wine" "$exe" >/dev/null
notepad=() hatchlex=()
for _ in $(seq "$rounds"); do
  notepad+=("$(time_to_window '^Untitled - Notepad$' "$wine" notepad)")
  hatchlex+=("$(time_to_window '^Ovarox$' "$wine" "$exe")")
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
n=$(median "${notepad[@]}")
h=$(median "${hatchlex[@]}")
echo "wine's Notepad: $n ms (${notepad[*]})"
echo "hatchlex.exe:   $h ms (${hatchlex[*]})"
echo "ratio: $(echo "scale=2; $h / $n" | bc)"
