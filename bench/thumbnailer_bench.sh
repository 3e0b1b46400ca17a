#!/usr/bin/env bash
# Times one egg's thumbnail by hatchlex-thumbnailer against
# gdk-pixbuf-thumbnailer making the same size from a PNG of the same picture
# (what file managers run for a PNG), taking turns under hyperfine, into a
# thumbnail folder on the same disk. Prints each one's mean and their ratio.
#   bench/thumbnailer_bench.sh [build-release/thumbnailer/hatchlex-thumbnailer] [size]
# Needs hyperfine, gdk-pixbuf-thumbnailer and Pillow (scripts/install-deps.sh maintain).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
thumbnailer=$(realpath "${1:-$top/build-release/thumbnailer/hatchlex-thumbnailer}")
size=${2:-256}
work=$(mktemp -d "${TMPDIR:-/var/tmp}/thumbnail-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The fourth egg picture, as an egg and as the PNG of its finer drawing.
printf 'eggf\x00\x03\x00\x00\x00\x00\x00\x00\x00\x00mom.\x00\x00\x00\x00\x00\x00\x00\x00\x04\x00\x00\x00dna2' >"$work/egg.egg"
/usr/bin/python3 -c 'import sys; from PIL import Image; Image.open(sys.argv[1]).convert("RGBA").save(sys.argv[2])' \
  "$top/resources/eggs/Image4@2x.bmp" "$work/egg.png"
hyperfine -N --warmup 20 --runs 300 --export-json "$work/times.json" \
  "$thumbnailer -s $size $work/egg.egg $work/from-egg.png" \
  "gdk-pixbuf-thumbnailer -s $size $work/egg.png $work/from-png.png" >/dev/null 2>"$work/hyperfine.log" ||
  { cat "$work/hyperfine.log" >&2; exit 1; }
/usr/bin/python3 - "$work/times.json" <<'PY'
import json, sys
ours, theirs = json.load(open(sys.argv[1]))["results"]
print(f"hatchlex-thumbnailer   {ours['mean'] * 1000:6.2f} ms")
print(f"gdk-pixbuf-thumbnailer {theirs['mean'] * 1000:6.2f} ms")
print(f"ratio                  {ours['mean'] / theirs['mean']:6.2f}")
PY
