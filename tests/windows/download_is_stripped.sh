#!/usr/bin/env bash
# The Windows download carries its programs without debugging sections (the
# build folder keeps them whole), and the stripped programs still run.
#   download_is_stripped.sh ZIP OBJDUMP WINE-RUN
set -euo pipefail
zip=$1 objdump=$2 wine_run=$3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
(cd "$folder" && cmake -E tar xf "$zip")
found=0
while IFS= read -r -d '' program; do
  found=$((found + 1))
  if "$objdump" -h "$program" | grep -q '\.debug_'; then
    echo "FAILED: $(basename "$program") carries debugging sections" >&2
    exit 1
  fi
done < <(find "$folder" -name '*.exe' -print0)
[ "$found" -eq 2 ] || { echo "FAILED: $found programs in $zip, not 2" >&2; exit 1; }
"$wine_run" "$(find "$folder" -name hatchlex-egg.exe)" --version | grep -q '^hatchlex-egg (Hatchlex) ' ||
  { echo "FAILED: the stripped hatchlex-egg.exe does not run" >&2; exit 1; }
echo "The download's programs are stripped and run"
