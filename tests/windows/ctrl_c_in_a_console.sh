#!/usr/bin/env bash
# Ctrl+C in a console (wine's, on a pseudo-terminal) while hatchlex-egg.exe
# makes an egg: it cleans up after itself and ends with STATUS_CONTROL_C_EXIT,
# as Windows ends a console program at Ctrl+C, not with a Unix status.
#   ctrl_c_in_a_console.sh <hatchlex-egg.exe> <console_ctrl_c.exe>
set -euo pipefail
exe=$1 helper=$2
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
export WINEPREFIX=${WINEPREFIX:-${TMPDIR:-/tmp}/hatchlex-wine}
unset DISPLAY
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAILED: $*" >&2; exit 1; }
windows_path() { echo "Z:${1//\//\\}"; }

# Sparse, and as large as an egg takes: the make is still copying when Ctrl+C comes.
truncate -s 4095M immense.gen && printf 'dna2' | dd of=immense.gen conv=notrunc status=none
# The helper presses Ctrl+C once the egg's unfinished file is there.
script -qec "/usr/lib/wine/wine64 '$helper' 'immense.egg.hatchlex-unfinished-*' '$(windows_path "$exe")' \
  make --mother immense.gen -o immense.egg" /dev/null </dev/null >typed.txt || true
# Wine's console moves the cursor over a space; its other control sequences go.
sed -e 's/\x1b\[[0-9]*C/ /g' -e 's/\x1b\[[?0-9;]*[A-Za-z]//g' typed.txt >shown.txt
grep -q 'exit status 0xC000013A' shown.txt || fail "not ended as Ctrl+C ends a program: $(cat shown.txt)"
grep -q 'Interrupted; no egg was made' shown.txt || fail "no word of the interruption: $(cat shown.txt)"
rm typed.txt shown.txt
[ "$(ls -A)" = immense.gen ] || fail "left behind: $(ls -A)"
echo "hatchlex-egg.exe ends with STATUS_CONTROL_C_EXIT after Ctrl+C in a console, leaving nothing"
