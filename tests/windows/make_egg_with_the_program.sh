#!/usr/bin/env bash
# Makes three eggs with the real hatchlex.exe under wine on a virtual display,
# as a player would: type a mother's Windows path, press Make Egg and take
# the name the save dialog offers, answer No; press Make Egg again, type the
# egg's path over that name, answer No; once more, type only a name, answer
# Yes. Typed as a player types, straight into the name field. Then the first
# egg must be beside its mother under her name and byte-exact, the others
# under the names typed, and the program gone.
#   make_egg_with_the_program.sh <hatchlex.exe>
set -euo pipefail
exe=$1
# A prefix of its own: wine draws on the display its first process found, and
# the other tests' session has none.
export WINEPREFIX=${WINEPREFIX:-${TMPDIR:-/tmp}/hatchlex-wine}-display
source "$(dirname "$0")/wine_display.sh"

windows_path() { echo "Z:${1//\//\\}"; }
shown_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | sort; }
# Waits for a shown window named like $1 that is not in $before, and prints its id.
before=
new_window() {
  for _ in $(seq 600); do
    comm -13 <(echo "$before") <(xdotool search --onlyvisible --name "$1" 2>/dev/null | sort) | head -n 1 | grep . && return 0
    sleep 0.2
  done
  return 1
}

printf 'dna2 mother genes \x00\xff' >"$work/mom.gen"
before=$(shown_windows)
/usr/lib/wine/wine64 "$exe" >"$work/wine.log" 2>&1 &
program=$!
pids+=($program)

# A new wine prefix takes a while to set up on the first start.
main=$(new_window '^Ovarox$') || fail "the main window did not come up"
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$WIDTH" = 243 ] && [ "$HEIGHT" = 281 ] || fail "the main window is ${WIDTH}x${HEIGHT}, not 243x281"

# The mother field lies at (80, 184) in the window, Make Egg at (168, 256).
xdotool mousemove --window "$main" 140 194 click 1
xdotool key ctrl+a
xdotool type --delay 20 "$(windows_path "$work/mom.gen")"
sleep 1
# The quit question is titled as the main window: any other window of that title.
questions() { xdotool search --onlyvisible --name '^Ovarox$' 2>/dev/null | grep -vx "$main"; }
# What was on the display and what wine said, for a failure that shows only on some machines.
seen() { for window in $(shown_windows); do echo "  $window \"$(xdotool getwindowname "$window" 2>/dev/null)\""; done; tail -n 20 "$work/wine.log"; }
# Wine's own save dialog, under the program's title; its name field has the focus.
save_egg() {  # save_egg NAME ANSWER: Make Egg, NAME typed (none: the name offered), then ANSWER to the question
  before=$(shown_windows)
  xdotool mousemove --window "$main" 205 268 click 1
  new_window '^Save Egg As$' >/dev/null || fail "Make Egg did not bring up the save dialog; shown: $(seen)"
  sleep 1
  [ -z "$1" ] || xdotool type --delay 20 "$1"
  xdotool key Return
  for _ in $(seq 600); do questions | grep -q . && break; sleep 0.2; done
  questions | grep -q . || fail "no quit question after the egg $1 was written; shown: $(seen); written: $(ls "$work/out")"
  sleep 0.5
  xdotool key "$2"
  # Gone before the next Make Egg, so that it is not taken for the next question.
  for _ in $(seq 100); do questions | grep -q . || return 0; sleep 0.1; done
  fail "the quit question stayed after $2"
}
mkdir "$work/out"
save_egg '' Escape  # No
save_egg "$(windows_path "$work/out/first")" Escape
save_egg egg2 Return
timeout 30 tail --pid="$program" -f /dev/null || fail "Yes did not end the program"

mother_size=$(stat -c %s "$work/mom.gen")
{
  printf 'eggf\x00\x00'; head -c 8 /dev/zero; printf 'mom.'; head -c 4 /dev/zero
  head -c 4 /dev/zero
  printf "\\x$(printf %02x $((mother_size & 255)))\\x00\\x00\\x00"
  cat "$work/mom.gen"
} >"$work/expected.egg"
[ -f "$work/mom.egg" ] || fail "the first egg is not beside its mother under her name: $(ls -R "$work")"
cmp "$work/expected.egg" "$work/mom.egg" || fail "the egg's bytes differ"
# A path typed replaces the name offered (the .egg suffix added); the next
# dialog opened where the last egg went, so a name alone lands beside it.
for name in first egg2; do
  cmp "$work/expected.egg" "$work/out/$name.egg" || fail "no $name.egg where it was typed: $(ls -R "$work")"
done
[ "$(ls "$work/out" | wc -l)" = 2 ] || fail "eggs under names not typed: $(ls "$work/out")"
