#!/usr/bin/env bash
# The Windows ZIP holds what it says and nothing else: its two programs
# without debugging sections (the build folder keeps them whole), running
# when stripped; the license, the notices of what the programs carry, and
# the players' read-me, with Windows' line ends and every language's part.
#   zip_download.sh ZIP OBJDUMP WINE-RUN TOP
set -euo pipefail
zip=$1 objdump=$2 wine_run=$3 top=$4
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
(cd "$folder" && cmake -E tar xf "$zip")
version=$(basename "$zip" | sed -n 's/^Hatchlex-\(.*\)-win64\.zip$/\1/p')
unpacked=$folder/Hatchlex-$version-win64

expected=$( (printf '%s\n' hatchlex.exe hatchlex-egg.exe LICENSE.txt README.txt
  cd "$top/notices" && find . -type f | sed 's|^\./|notices/|') | LC_ALL=C sort)
held=$(cd "$unpacked" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$held" = "$expected" ] || fail "the ZIP holds: $(echo $held); it should hold: $(echo $expected)"

for program in hatchlex.exe hatchlex-egg.exe; do
  ! "$objdump" -h "$unpacked/$program" | grep -q '\.debug_' || fail "$program carries debugging sections"
done
"$wine_run" "$unpacked/hatchlex-egg.exe" --version | grep -q '^hatchlex-egg (Hatchlex) ' ||
  fail "the stripped hatchlex-egg.exe does not run"

readme=$unpacked/README.txt
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "README.txt is not marked as UTF-8"
[ "$(tr -d '\r' <"$readme" | wc -l)" = "$(grep -c $'\r$' "$readme")" ] || fail "README.txt has lines without Windows' line end"
text=$(tail -c +4 "$readme" | tr -d '\r')
for part in "$top"/resources/windows/readme/*.txt; do
  heading=$(head -n 1 "$part" | sed "s/@PROJECT_VERSION@/$version/")
  grep -qxF "$heading" <<<"$text" || fail "README.txt lacks the part \"$heading\""
done
echo "The ZIP holds its programs stripped and running, its license, notices and read-me"
