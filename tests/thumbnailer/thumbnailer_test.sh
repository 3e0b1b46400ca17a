#!/usr/bin/env bash
# hatchlex-thumbnailer as file managers run it: each size asked for, never
# larger; refused sizes, a full disk, what is no regular file and a link
# planted at the PNG's name.
#   thumbnailer_test.sh <hatchlex-thumbnailer>
set -euo pipefail
thumbnailer=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAILED: $*" >&2; exit 1; }

# An egg with the fourth picture (23 x 32 pixels, 46 x 64 drawn finer).
printf 'eggf\x00\x03\x00\x00\x00\x00\x00\x00\x00\x00mom.\x00\x00\x00\x00\x00\x00\x00\x00\x04\x00\x00\x00dna2' >egg.egg
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }

# Size asked for, and the picture drawn: scaled down below the picture's own
# 32 pixels, enlarged by whole factors above it.
while read -r size expected; do
  "$thumbnailer" -s "$size" egg.egg "out-$size.png" || fail "-s $size failed"
  [ "$(head -c 8 "out-$size.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "-s $size wrote no PNG"
  [ "$(png_size "out-$size.png")" = "$expected" ] || fail "-s $size drew $(png_size "out-$size.png"), not $expected"
done <<'SIZES'
1 1x1
16 12x16
128 92x128
256 184x256
1024 736x1024
SIZES

"$thumbnailer" -s 1025 egg.egg big.png 2>err.txt && fail "-s 1025 was taken"
grep -q 'larger than 1024' err.txt && [ ! -e big.png ] || fail "-s 1025: $(cat err.txt)"

printf 'PK\x03\x04 a Python egg' >python.egg
"$thumbnailer" -s 128 python.egg python.png 2>err.txt && fail "a ZIP drawn as an egg"
grep -q 'does not start with "eggf"' err.txt && [ ! -e python.png ] || fail "a ZIP: $(cat err.txt)"

# Past 4 GiB, in sparse files: a whole egg whose mother takes 0xFFFFFFFF
# bytes is drawn; an egg with 4 GiB of stray bytes after it is not.
printf 'eggf\x00\x03\x00\x00\x00\x00\x00\x00\x00\x00mom.\x00\x00\x00\x00\x00\x00\x00\x00\xff\xff\xff\xffdna2' >whole.egg
truncate -s $((30 + 0xFFFFFFFF)) whole.egg
"$thumbnailer" -s 128 whole.egg whole.png && [ "$(png_size whole.png)" = 92x128 ] || fail "the whole egg past 4 GiB"
cp egg.egg stray.egg
truncate -s +4G stray.egg
"$thumbnailer" -s 128 stray.egg stray.png 2>err.txt && fail "an egg with 4 GiB of stray bytes drawn"
grep -q '4.0 GiB (4294967296 bytes) after the mother.s genetics belong to no field' err.txt && [ ! -e stray.png ] ||
  fail "4 GiB of stray bytes: $(cat err.txt)"
rm whole.egg stray.egg

for answer in --help --version; do
  "$thumbnailer" "$answer" >/dev/full 2>err.txt && fail "$answer to a full device"
  grep -qx 'hatchlex-thumbnailer: Unable to write the output: No space left on device' err.txt || fail "$answer: $(cat err.txt)"
done

# A name reaches standard error escaped, whatever bytes it holds.
printf 'eggf' >$'\e[2J\xff.egg'
"$thumbnailer" -s 128 $'\e[2J\xff.egg' cut.png 2>err.txt && fail "a cut egg drawn"
! grep -q $'\e' err.txt && grep -qF '\x1B[2J\xFF.egg: ' err.txt || fail "a name with an escape: $(cat -v err.txt)"

# A disk that fills as the PNG is written: a failure, and the old thumbnail kept.
printf 'old thumbnail' >full.png
(ulimit -f 1; exec "$thumbnailer" -s 256 egg.egg full.png) 2>err.txt && fail "a full disk went unnoticed"
grep -q 'Unable to write the thumbnail ".*full.png": File too large' err.txt || fail "full disk: $(cat err.txt)"
[ "$(cat full.png)" = 'old thumbnail' ] || fail "the old thumbnail was touched"
! ls -a | grep -q 'hatchlex-unfinished' || fail "an unfinished file left behind"

# What is no regular file at the PNG's name stays as it was: a pipe, a
# device (where this system lets the test make one), a folder.
mkfifo pipe.png
mkdir folder.png
mknod device.png c 1 3 2>/dev/null || true
for output in pipe.png device.png folder.png; do
  [ -e "$output" ] || continue
  before=$(stat -c %F "$output")
  "$thumbnailer" -s 64 egg.egg "$output" 2>err.txt && fail "$output ($before) was replaced"
  grep -q "Unable to write the thumbnail \".*$output\": " err.txt || fail "$output: $(cat err.txt)"
  [ "$(stat -c %F "$output")" = "$before" ] || fail "$output is no longer a $before"
done

# A link planted at the PNG's name is replaced, never followed.
printf 'precious' >precious.txt
ln -s precious.txt planted.png
"$thumbnailer" -s 128 egg.egg planted.png || fail "the planted link"
[ ! -L planted.png ] && [ "$(png_size planted.png)" = 92x128 ] || fail "the link was not replaced"
[ "$(cat precious.txt)" = precious ] || fail "the link was followed"
echo "hatchlex-thumbnailer: every case as expected"
