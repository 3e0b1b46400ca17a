#!/usr/bin/env bash
# Runs the real hatchlex-egg (after the emulator that runs it, if any) through
# every command, on files whose names are not ASCII, and checks what it writes,
# prints and exits with.
set -euo pipefail
program=("$@")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

fail() { echo "FAILED: $*" >&2; exit 1; }
expect_status() {  # expect_status STATUS ARGS...
  local want=$1 got=0
  shift
  "${program[@]}" "$@" >out.txt 2>err.txt || got=$?
  [ "$got" -eq "$want" ] || fail "$* exited with $got, not $want: $(cat out.txt err.txt)"
}

printf 'dna2mother' >'mère.gen'
printf 'dna2father' >'père.gen'
expect_status 0 make --mother 'mère.gen' --father 'père.gen' --gender male --picture 5 --description 'Œuf' -o 'œuf.egg'
[ "$(head -c 6 'œuf.egg' | od -An -tx1 | tr -d ' ')" = 656767660105 ] || fail "the egg's head"

expect_status 0 info --json 'œuf.egg'
grep -q '"file":"œuf.egg","ok":true,"gender":1,"genderName":"male","picture":5' out.txt || fail "info: $(cat out.txt)"
grep -q '"description":"Œuf","descriptionBytes":3,"mother":{"name":"[^"]*","size":10}' out.txt || fail "info: $(cat out.txt)"

expect_status 0 unpack 'œuf.egg' -o 'dépliés'
cmp 'mère.gen' 'dépliés/mother.gen' && cmp 'père.gen' 'dépliés/father.gen' || fail "unpacked genetics"
expect_status 1 unpack 'œuf.egg' -o 'dépliés'
grep -q 'already holds' err.txt || fail "unpack again: $(cat err.txt)"

printf 'eggf' >'cassé.egg'
expect_status 1 check 'œuf.egg' 'cassé.egg'
grep -q '^œuf.egg: ok' out.txt || fail "check: $(cat out.txt)"
grep -q 'cassé.egg.* is damaged: its head is cut short' err.txt || fail "check: $(cat err.txt)"

expect_status 2 make --mother 'mère.gen' --picture 17 -o 'autre.egg'
[ ! -e 'autre.egg' ] || fail "an egg made from bad usage"
expect_status 0 --version
grep -q '^hatchlex-egg (Hatchlex) ' out.txt || fail "version: $(cat out.txt)"

# What only a POSIX system does to a program: signals, limits, a full device.
if [ ${#program[@]} -eq 1 ]; then
  no_unfinished() { ! ls -a . */ | grep -q 'hatchlex-unfinished' || fail "unfinished files left: $*"; }

  # What a command prints, lost on a full device, fails it as GNU tools count it;
  # what it made stays. A command that prints nothing does not fail.
  while read -r want arguments; do
    read -ra words <<<"$arguments"
    got=0
    "${program[@]}" "${words[@]}" >/dev/full 2>err.txt || got=$?
    [ "$got" -eq "$want" ] || fail "$arguments >/dev/full exited with $got, not $want: $(cat err.txt)"
    [ "$want" -eq 0 ] || grep -qx 'hatchlex-egg: Unable to write the output: No space left on device' err.txt ||
      fail "$arguments >/dev/full: $(cat err.txt)"
  done <<'TABLE'
1 --help
1 --version
1 make --help
1 info --json œuf.egg
1 check œuf.egg
1 unpack œuf.egg -o plein
0 make --mother mère.gen -o plein.egg
TABLE
  cmp 'mère.gen' plein/mother.gen && cmp 'père.gen' plein/father.gen && [ -e plein.egg ] ||
    fail "what a command made with its output lost: $(ls -A plein)"
  # Standard output closed: what prints fails, what prints nothing does not.
  "${program[@]}" --version >&- 2>err.txt && fail "--version to a closed standard output"
  grep -qx 'hatchlex-egg: Unable to write the output: Bad file descriptor' err.txt || fail "closed: $(cat err.txt)"
  "${program[@]}" make --mother 'mère.gen' --force -o plein.egg >&- || fail "make with standard output closed"
  # A close that tells of a failed write is a failure too.
  LD_PRELOAD=$HATCHLEX_FAILING_OUTPUT_CLOSE ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 \
    "${program[@]}" check œuf.egg >/dev/null 2>err.txt && fail "a failed close of standard output went unnoticed"
  grep -qx 'hatchlex-egg: Unable to write the output: Input/output error' err.txt || fail "close: $(cat err.txt)"

  head -c 100000 /dev/zero | sed 's/^/dna2/' >grand.gen
  (ulimit -f 50; exec "${program[@]}" make --mother grand.gen -o limité.egg >out.txt 2>err.txt) && fail "past ulimit -f"
  grep -q 'File too large' err.txt || fail "ulimit -f: $(cat err.txt)"
  [ ! -e limité.egg ] && no_unfinished "ulimit -f"
  # An unpack that fails takes back every folder it made for it.
  expect_status 0 make --mother grand.gen -o grand.egg
  (ulimit -f 50; exec "${program[@]}" unpack grand.egg -o 'a/b/c' >out.txt 2>err.txt) && fail "unpack past ulimit -f"
  grep -q 'File too large' err.txt || fail "unpack past ulimit -f: $(cat err.txt)"
  [ ! -e a ] || fail "an unpack that failed left the folders it made: $(find a)"

  # A sync the file system cannot confirm: the files are in place all the same.
  preload() {  # preload LIBRARY COMMAND...
    LD_PRELOAD=$1 ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 "${@:2}"
  }
  preload "$HATCHLEX_FAILING_FOLDER_SYNC" expect_status 0 make --mother 'père.gen' --force -o 'œuf.egg'
  grep -q 'warning: The file ".*œuf.egg" is in place, but the system did not confirm' err.txt || fail "sync: $(cat err.txt)"
  expect_status 0 info --json 'œuf.egg'
  grep -q '"mother":{"name":"père","size":10},"father":null' out.txt || fail "the new egg: $(cat out.txt)"
  preload "$HATCHLEX_FAILING_FOLDER_SYNC" expect_status 0 unpack 'œuf.egg' --force -o 'dépliés'
  cmp 'père.gen' 'dépliés/mother.gen' && [ ! -e 'dépliés/father.gen' ] || fail "unpack with a failing sync"
  # A file's own sync that fails: the egg is not made, the old one stays.
  cp 'œuf.egg' before.egg
  HATCHLEX_FILE_SYNC_FAILS=1 preload "$HATCHLEX_FAILING_FOLDER_SYNC" expect_status 1 make --mother 'mère.gen' --force -o 'œuf.egg'
  grep -q 'Unable to finish the egg file ".*œuf.egg": Input/output error' err.txt || fail "file sync: $(cat err.txt)"
  cmp before.egg 'œuf.egg' && no_unfinished "a failing file sync"

  # SIGTERM and SIGHUP in the middle of a write: nothing unfinished, nothing new.
  truncate -s 512M immense.gen && printf 'dna2' | dd of=immense.gen conv=notrunc status=none
  writing() {  # writing PID: it holds a new file here, unnamed or named as ours
    ls -l "/proc/$1/fd" 2>/dev/null | grep -q "$folder/.*(deleted)" || ls -a . */ 2>/dev/null | grep -q 'hatchlex-unfinished'
  }
  wait_for_writing() {  # wait_for_writing PID WHAT
    until writing "$1"; do
      kill -0 "$1" 2>/dev/null || fail "$2 ended before it could be interrupted"
      sleep 0.01
    done
  }
  interrupt() {  # interrupt SIGNAL STATUS ARGS...
    local signal=$1 want=$2 got=0
    shift 2
    "${program[@]}" "$@" 2>err.txt & local pid=$!
    wait_for_writing "$pid" "$*"
    kill "-$signal" "$pid"
    wait "$pid" || got=$?
    [ "$got" -eq "$want" ] || fail "$* after SIG$signal exited with $got, not $want: $(cat err.txt)"
    grep -q 'Interrupted' err.txt || fail "$signal: $(cat err.txt)"
    no_unfinished "$signal"
  }
  interrupt TERM 143 make --mother immense.gen -o immense.egg
  [ ! -e immense.egg ] || fail "an egg after SIGTERM"
  expect_status 0 make --mother immense.gen -o immense.egg
  interrupt HUP 129 unpack immense.egg -o 'dépliés' --force
  cmp 'père.gen' 'dépliés/mother.gen' || fail "unpack interrupted changed the folder"

  # Ctrl+C in a shell's loop: the program ends by the signal, as a shell
  # expects of what it waits for, so the loop stops; nothing unfinished.
  env --default-signal=INT setsid bash -c 'for n in 1 2; do "$@" make --mother immense.gen -o "loop$n.egg" 2>/dev/null
    echo "$n" >>looped.txt; done' loop "${program[@]}" & loop=$!
  until maker=$(pgrep -P "$loop"); do sleep 0.01; done
  wait_for_writing "$maker" "a make in a loop"
  kill -INT -- "-$loop"
  wait "$loop" || true
  [ ! -e looped.txt ] && [ ! -e loop1.egg ] && [ ! -e loop2.egg ] || fail "the loop went on after Ctrl+C: $(ls)"
  no_unfinished "INT in a loop"

  # A crash between the placing of mother.gen and of father.gen: the next
  # unpack says the pair may not belong together; --force makes it whole.
  expect_status 0 make --mother 'mère.gen' --father 'père.gen' -o parents.egg
  expect_status 0 make --mother 'père.gen' --father 'mère.gen' -o swapped.egg
  expect_status 0 unpack parents.egg -o pair
  preload "$HATCHLEX_CRASH_BEFORE_FATHER" "${program[@]}" unpack swapped.egg --force -o pair 2>/dev/null &&
    fail "the unpack was not cut short"
  cmp 'père.gen' pair/mother.gen && cmp 'père.gen' pair/father.gen || fail "the crash came elsewhere"
  expect_status 1 unpack parents.egg -o pair
  grep -q 'holds the genetics of an unpack that was cut short' err.txt || fail "after the crash: $(cat err.txt)"
  expect_status 0 unpack swapped.egg --force -o pair
  cmp 'père.gen' pair/mother.gen && cmp 'mère.gen' pair/father.gen && [ ! -e pair/.hatchlex-unpacking ] ||
    fail "the pair made whole: $(ls -A pair)"
  rm -r pair  # with the unfinished file the crash left, which a write ten seconds on would remove

  # Two unpacks of different eggs into one folder at once, round after round:
  # the folder holds one egg's genetics whole, and each exit status says what
  # that unpack did.
  expect_status 0 make --mother 'père.gen' -o seul.egg
  for round in $(seq 100); do
    "${program[@]}" unpack parents.egg --force -o race >/dev/null 2>race1.txt & one=$!
    "${program[@]}" unpack seul.egg --force -o race >/dev/null 2>race2.txt & two=$!
    first=0 second=0
    wait "$one" || first=$?
    wait "$two" || second=$?
    if cmp -s 'mère.gen' race/mother.gen && cmp -s 'père.gen' race/father.gen && [ "$(ls -A race | wc -l)" = 2 ]; then
      held=1
    elif cmp -s 'père.gen' race/mother.gen && [ "$(ls -A race)" = mother.gen ]; then
      held=2
    else
      fail "round $round mixed the eggs: $(ls -A race)"
    fi
    for which in 1 2; do
      status=$([ "$which" = 1 ] && echo "$first" || echo "$second")
      [ "$status" = 0 ] && continue
      [ "$status" = 1 ] && [ "$held" != "$which" ] && grep -q 'Another unpack into the folder "race" is under way' "race$which.txt" ||
        fail "round $round: unpack $which exited with $status, the folder holding egg $held: $(cat "race$which.txt")"
    done
  done

  # The moments between opening a marker and locking it, too short for any
  # round above to meet: a shim pauses one unpack there while the test puts
  # another unpack (or a lock of its own) into that moment.
  paused() {  # paused WHEN GO COMMAND...: its first marker lock waits, WHEN taken, until the file GO is there
    HATCHLEX_PAUSE_LOCK=$1 HATCHLEX_PAUSED=$2.paused HATCHLEX_GO=$2 preload "$HATCHLEX_PAUSED_MARKER_LOCK" "${@:3}"
  }
  await() { for _ in $(seq 1000); do eval "$1" && return; sleep 0.01; done; fail "waited for: $1"; }
  hold_marker() {  # hold_marker GO: an unpack under way, as a lock, until GO; it then removes its marker
    flock race/.hatchlex-unpacking sh -c "until [ -e $1 ]; do sleep 0.01; done; rm race/.hatchlex-unpacking" &
    await '! flock -n race/.hatchlex-unpacking true'
  }
  rm -rf race && mkdir race
  # A marker that went between another unpack's opening it and locking it:
  # that unpack looks again, and finds the next one held.
  hold_marker go1; first=$!
  paused before go2 "${program[@]}" unpack seul.egg --force -o race >/dev/null 2>paused.txt & late=$!
  await '[ -e go2.paused ]'
  touch go1 && wait "$first"
  hold_marker go3; second=$!
  status=0
  touch go2 && wait "$late" || status=$?
  touch go3 && wait "$second"
  [ "$status" = 1 ] && grep -q 'is under way' paused.txt && [ -z "$(ls -A race)" ] ||
    fail "an unpack took a marker that went meanwhile: $status, $(cat paused.txt), $(ls -A race)"
  # A marker locked by another between its making and its locking: the
  # unpack that made it waits its turn, and leaves no marker behind.
  paused before go4 "${program[@]}" unpack seul.egg -o race >/dev/null 2>maker.txt & maker=$!
  await '[ -e go4.paused ]'
  paused after go5 "${program[@]}" unpack parents.egg -o race >/dev/null 2>finder.txt & finder=$!
  await '[ -e go5.paused ]'
  marker=$(stat -c %i race/.hatchlex-unpacking)
  touch go4
  # Until the maker has either given up or waits for the lock (a waiter: "->").
  await "! kill -0 $maker 2>/dev/null || grep -q -- '-> FLOCK .*:$marker ' /proc/locks"
  status=0
  touch go5 && wait "$maker" || status=$?
  wait "$finder" || true
  [ "$status" = 0 ] && cmp -s 'père.gen' race/mother.gen && [ "$(ls -A race)" = mother.gen ] ||
    fail "the unpack that made the marker: $status, $(cat maker.txt), $(ls -A race)"
  rm go*

  # A folder the user may not search, and a loop of links: the names in them
  # cannot be looked up, which make and unpack say, writing nothing.
  mkdir unsearchable
  preload "$HATCHLEX_UNSEARCHABLE_FOLDER" expect_status 1 make --mother 'mère.gen' -o unsearchable/x.egg
  grep -q 'Unable to look up the egg file "unsearchable/x.egg": Permission denied' err.txt || fail "make: $(cat err.txt)"
  preload "$HATCHLEX_UNSEARCHABLE_FOLDER" expect_status 1 unpack parents.egg --force -o unsearchable
  grep -q 'Unable to look up the file "unsearchable/mother.gen": Permission denied' err.txt || fail "unpack: $(cat err.txt)"
  ln -s boucle boucle
  expect_status 1 make --mother 'mère.gen' -o boucle/x.egg
  grep -q 'Unable to look up the egg file "boucle/x.egg": Too many levels of symbolic links' err.txt || fail "loop: $(cat err.txt)"
  [ -z "$(ls -A unsearchable)" ] && no_unfinished "names that cannot be looked up" || fail "written: $(ls -A unsearchable)"

  # Killed halfway, as a crash or a power cut ends it: with unnamed files, nothing is left.
  "${program[@]}" make --mother immense.gen -o killed.egg 2>/dev/null & pid=$!
  wait_for_writing "$pid" "make"
  kill -KILL "$pid"; wait "$pid" || true
  no_unfinished "SIGKILL"
  # Without them a named file is left, which a later write in the folder
  # removes once no one holds it; one still held stays.
  LD_PRELOAD=$HATCHLEX_NO_UNNAMED_FILES ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 \
    "${program[@]}" make --mother immense.gen -o killed.egg 2>/dev/null & pid=$!
  wait_for_writing "$pid" "make without unnamed files"
  kill -KILL "$pid"; wait "$pid" || true
  stale=$(ls -a | grep 'killed.egg.hatchlex-unfinished-') || fail "no named unfinished file without unnamed files"
  printf 'eggf half' >held.egg.hatchlex-unfinished-abcd1234
  touch -d '1 hour ago' "$stale" held.egg.hatchlex-unfinished-abcd1234
  exec 9<held.egg.hatchlex-unfinished-abcd1234 && flock 9  # held as a running write holds it
  expect_status 0 make --mother 'mère.gen' -o 'later.egg'
  exec 9<&-
  [ ! -e "$stale" ] || fail "the file a killed write left stayed after a later write"
  [ -e held.egg.hatchlex-unfinished-abcd1234 ] || fail "a later write removed a file still held"
  rm held.egg.hatchlex-unfinished-abcd1234
fi
echo "hatchlex-egg: every command as expected"
