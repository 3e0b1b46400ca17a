#!/usr/bin/env bash
# hatchlex-egg.exe in a console (wine's, on a pseudo-terminal): names beyond
# ASCII on standard output and error show as themselves, not as their UTF-8
# bytes read in another code page.
#   console_text.sh <hatchlex-egg.exe>
set -euo pipefail
exe=$1
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
export WINEPREFIX=${WINEPREFIX:-${TMPDIR:-/tmp}/hatchlex-wine}
unset DISPLAY
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf 'dna2' >'mère.gen'
/usr/lib/wine/wine64 "$exe" make --mother 'mère.gen' -o 'œuf€.egg' </dev/null >/dev/null 2>&1
# script gives the program a terminal, which wine makes its console; the
# terminal's own control sequences are taken out before looking.
script -qec "/usr/lib/wine/wine64 '$exe' check 'œuf€.egg' 'absent中.egg'" /dev/null </dev/null |
  sed 's/\x1b\[[?0-9;]*[A-Za-z]//g' >shown.txt || true
grep -q 'œuf€.egg: ok' shown.txt || { echo "FAILED: standard output: $(cat shown.txt)" >&2; exit 1; }
grep -q 'absent中.egg: ' shown.txt || { echo "FAILED: standard error: $(cat shown.txt)" >&2; exit 1; }
echo "hatchlex-egg.exe shows names as they are in a console"
