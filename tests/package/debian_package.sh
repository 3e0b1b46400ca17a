#!/usr/bin/env bash
# The Linux download as a user gets it: lintian finds no error or warning in
# the package, apt installs it, the installed programs run, their manual
# pages are there, the desktop knows the file types and thumbnails eggs
# (tests/app/file_types.sh --installed), and hatchlex started with files
# shows them, read back as a screen reader reads them. The package is removed again.
#   debian_package.sh BUILD-FOLDER VERSION   (packed there as hatchlex_VERSION_amd64.deb)
set -euo pipefail
version=$2
here=$(cd "$(dirname "$0")" && pwd)
[ "$(id -u)" -eq 0 ] || { echo "SKIPPED: installing a package needs root" >&2; exit 77; }
(cd "$1" && cpack -G DEB >/dev/null)
deb=$(realpath "$1/hatchlex_${version}_amd64.deb")
dpkg-query -W -f='${Status}' hatchlex 2>/dev/null | grep -q 'install ok installed' &&
  { echo "FAILED: hatchlex is installed already; this test installs and removes its own" >&2; exit 1; }

# Tags lintian only mentions (informational) are accepted; anything worse fails.
lintian --fail-on error,warning "$deb"

trap 'DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq hatchlex >/dev/null 2>&1 || true' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null

failed=0
hatchlex --version | grep -qxF "Vivlings2 Hatchlex $version" || { echo "FAILED: hatchlex --version" >&2; failed=1; }
hatchlex-egg --version | grep -q '^hatchlex-egg (Hatchlex) ' || { echo "FAILED: hatchlex-egg --version" >&2; failed=1; }
for page in hatchlex hatchlex-egg; do
  [ -f "/usr/share/man/man1/$page.1.gz" ] || { echo "FAILED: no manual page for $page" >&2; failed=1; }
done
[ -f /usr/share/doc/hatchlex/copyright ] || { echo "FAILED: no copyright file" >&2; failed=1; }
"$here/../app/file_types.sh" --installed || failed=1
# Started as "Open with" starts it: two genetics files and an egg, read back from its windows.
files=$(mktemp -d)
printf 'dna2mom' >"$files/mom.gen"
printf 'dna2dad' >"$files/dad.gen"
hatchlex-egg make --mother "$files/mom.gen" --gender female --picture 3 --description "Rosa's egg" -o "$files/first.egg"
"$here/../app/screen_reader.sh" /usr/bin/hatchlex "$here/../app/opened_files.py" \
  "$files/mom.gen" "$files/dad.gen" "$files/first.egg" || failed=1
rm -rf "$files"
[ $failed -eq 0 ] && echo "The package installs, runs and is known to the desktop"
exit $failed
