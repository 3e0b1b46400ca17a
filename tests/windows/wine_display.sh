# Sourced by the tests that run Windows programs under wine on a display of
# their own: a scratch folder in $work, an X server in $DISPLAY, and at exit
# wine, the server and the folder gone. Wine's menu entries for shortcuts
# would land in the real home folder: wine makes none.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" LC_ALL=C.UTF-8
work=$(mktemp -d)
pids=()
finish() {
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap finish EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
new_window() {  # new_window TITLE: waits for a shown window of that title and prints its id
  for _ in $(seq 150); do
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep . && return 0
    sleep 0.2
  done
  return 1
}
