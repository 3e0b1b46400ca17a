#!/usr/bin/env bash
# hatchlex-egg.exe in a console (wine's, on a pseudo-terminal): names beyond
# ASCII on standard output and error show as themselves, not as their UTF-8
# bytes read in another code page; Ctrl+C pressed there while it makes an egg
# leaves nothing behind and ends it with STATUS_CONTROL_C_EXIT, as Windows
# ends a console program at Ctrl+C, not with a Unix status.
#   egg_tool_in_a_console.sh <hatchlex-egg.exe> <console_ctrl_c.exe>
set -euo pipefail
exe=$1 helper=$2
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
export WINEPREFIX=${WINEPREFIX:-${TMPDIR:-/tmp}/hatchlex-wine}
unset DISPLAY
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAILED: $*" >&2; exit 1; }
# script gives the program a terminal, which wine makes its console; the
# terminal's own control sequences are taken out before looking (wine's
# console moves the cursor over a space).
in_a_console() {  # in_a_console COMMAND: what the console showed, in shown.txt
  script -qec "$1" /dev/null </dev/null >typed.txt || true
  sed -e 's/\x1b\[[0-9]*C/ /g' -e 's/\x1b\[[?0-9;]*[A-Za-z]//g' typed.txt >shown.txt
  rm typed.txt
}

printf 'dna2' >'mère.gen'
/usr/lib/wine/wine64 "$exe" make --mother 'mère.gen' -o 'œuf€.egg' </dev/null >/dev/null 2>&1
in_a_console "/usr/lib/wine/wine64 '$exe' check 'œuf€.egg' 'absent中.egg'"
grep -q 'œuf€.egg: ok' shown.txt || fail "standard output: $(cat shown.txt)"
grep -q 'absent中.egg: ' shown.txt || fail "standard error: $(cat shown.txt)"

# Sparse, and as large as an egg takes: the make is still copying when Ctrl+C
# comes, which the helper presses once the egg's unfinished file is there.
mkdir interrupted && cd interrupted
truncate -s 4095M immense.gen && printf 'dna2' | dd of=immense.gen conv=notrunc status=none
in_a_console "/usr/lib/wine/wine64 '$helper' 'immense.egg.hatchlex-unfinished-*' 'Z:${exe//\//\\}' \
  make --mother immense.gen -o immense.egg"
grep -q 'exit status 0xC000013A' shown.txt || fail "not ended as Ctrl+C ends a program: $(cat shown.txt)"
grep -q 'Interrupted; no egg was made' shown.txt || fail "no word of the interruption: $(cat shown.txt)"
rm shown.txt
[ "$(ls -A)" = immense.gen ] || fail "left behind after Ctrl+C: $(ls -A)"
echo "hatchlex-egg.exe shows names as they are in a console, and ends there after Ctrl+C as Windows expects"
