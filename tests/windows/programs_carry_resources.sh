#!/usr/bin/env bash
# Each Windows program carries the icon at every size Windows asks for, 32 bits
# with alpha, a version block that names it, and a manifest.
#   programs_carry_resources.sh PROGRAM DESCRIPTION [PROGRAM DESCRIPTION...]
set -euo pipefail
icon=$(mktemp)
trap 'rm -f "$icon"' EXIT
wanted='16x16x32 24x24x32 32x32x32 48x48x32 64x64x32 256x256x32'
while [ $# -gt 0 ]; do
  program=$1 description=$2
  shift 2
  name=$(basename "$program")
  wrestool -x --type=group_icon "$program" >"$icon"
  sizes=$(icotool -l "$icon" |
    sed -E 's/.*--width=([0-9]+) --height=([0-9]+) --bit-depth=([0-9]+).*/\1x\2x\3/' | sort -n | tr '\n' ' ')
  [ "${sizes% }" = "$wanted" ] || { echo "FAILED: $name's icon holds ${sizes:-nothing}, not $wanted" >&2; exit 1; }
  # The version block is UTF-16: every other byte of its text is a zero.
  wrestool -x --raw --type=version "$program" | tr -d '\0' | grep -q "FileDescription$description" ||
    { echo "FAILED: $name's version block does not describe it as \"$description\"" >&2; exit 1; }
  wrestool -x --raw --type=24 "$program" | grep -q '<assembly' ||
    { echo "FAILED: $name carries no manifest" >&2; exit 1; }
done
echo "Both programs carry their icon, version and manifest"
