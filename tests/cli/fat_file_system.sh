#!/usr/bin/env bash
# hatchlex-egg and the thumbnailer on a file system without modes, links,
# unnamed files or exclusive renames: FAT mounted through FUSE (fusefat), as
# phones, cameras and some network shares present theirs. Eggs are made,
# kept without --force and replaced with it, unpacked and unpacked again,
# thumbnails written twice; nothing unfinished is left.
#   fat_file_system.sh <hatchlex-egg> <hatchlex-thumbnailer>
set -euo pipefail
egg_tool=$1 thumbnailer=$2
if [ "$(id -u)" -ne 0 ] || [ ! -e /dev/fuse ]; then
  echo "SKIPPED: mounting FAT through FUSE needs root and /dev/fuse"
  exit 77
fi
work=$(mktemp -d)
fat=$work/fat
cleanup() { cd /; umount "$fat" 2>/dev/null || umount -l "$fat" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
truncate -s 16M "$work/fat.img"
mkfs.vfat "$work/fat.img" >/dev/null
mkdir "$fat"
fusefat -o rw+ "$work/fat.img" "$fat" >/dev/null 2>&1 || { echo "SKIPPED: FUSE file systems cannot be mounted here"; exit 77; }
cd "$fat"
fail() { echo "FAILED: $*" >&2; exit 1; }
run() { "$@" >out.txt 2>err.txt || fail "$* failed: $(cat err.txt)"; }
refused() { ! "$@" >out.txt 2>err.txt || fail "$* was not refused"; }

printf 'dna2mother' >mom.gen
printf 'dna2father' >dad.gen
run "$egg_tool" make --mother mom.gen --father dad.gen -o first.egg
refused "$egg_tool" make --mother dad.gen -o first.egg
grep -q 'already' err.txt || fail "make over an egg: $(cat err.txt)"
run "$egg_tool" make --force --mother dad.gen -o first.egg
run "$egg_tool" info --json first.egg
grep -q '"mother":{"name":"dad.","size":10},"father":null' out.txt || fail "the replaced egg: $(cat out.txt)"

run "$egg_tool" make --mother mom.gen --father dad.gen -o pair.egg
run "$egg_tool" unpack pair.egg -o unpacked
cmp mom.gen unpacked/mother.gen && cmp dad.gen unpacked/father.gen || fail "the unpacked pair"
refused "$egg_tool" unpack first.egg -o unpacked
run "$egg_tool" unpack --force first.egg -o unpacked
cmp dad.gen unpacked/mother.gen && [ ! -e unpacked/father.gen ] || fail "the pair unpacked again"

run "$thumbnailer" -s 64 first.egg thumb.png
run "$thumbnailer" -s 128 first.egg thumb.png
[ "$(head -c 4 thumb.png | od -An -c | tr -d ' ')" = '211PNG' ] || fail "the thumbnail"
! ls -a . unpacked | grep -q 'hatchlex-unfinished' || fail "unfinished files left: $(ls -a . unpacked)"
echo "hatchlex-egg and hatchlex-thumbnailer: every write on FAT as expected"
