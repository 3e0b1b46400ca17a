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
echo "hatchlex-egg: every command as expected"
