#!/usr/bin/env bash
# Starts the window on a display of its own with the accessibility bus on, and
# reads it from outside as a screen reader does: screen_reader.py, or another
# reader given with the files the program is to open.
# Usage: screen_reader.sh HATCHLEX [READER.py FILE...]
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
reader=${2:-$here/screen_reader.py}
shift $(($# < 2 ? $# : 2))
# On a display of its own, with a window manager.
[ -n "${HATCHLEX_ON_DISPLAY:-}" ] || exec "$here/../on_display.sh" "$0" "$program" "$reader" "$@"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 HOME=$work XDG_RUNTIME_DIR=$work
unset QT_SCALE_FACTOR
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  bus=$!
  program=$1 reader=$2
  shift 2
  "$program" "$@" &
  window=$!
  status=0
  /usr/bin/python3 "$reader" "$@" || status=$?
  # The window ends through its Abort button; should it still be there, it failed.
  for _ in $(seq 50); do kill -0 "$window" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$window" 2>/dev/null; then
    echo "Abort did not end the window" >&2
    kill "$window"
    status=1
  else
    wait "$window" || { echo "The window ended with status $?" >&2; status=1; }
  fi
  kill "$bus"
  exit $status
' bash "$program" "$reader" "$@"
