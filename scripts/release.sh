#!/usr/bin/env bash
# Makes every download of this version from the committed source alone, the
# same bytes each time: the source archive, the Debian package, the Windows
# installer and ZIP, the release notes and SHA256SUMS, into dist/.
#   scripts/release.sh [--dist FOLDER] [--work FOLDER]
# builds in build-release/ (or the work folder) from the source archive;
#   scripts/release.sh --dist FOLDER --packed-from LINUX-BUILD WINDOWS-BUILD
# packs builds configured by scripts/test.sh, which checks that both ways
# give the same bytes.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dist=$top/dist work=$top/build-release linux='' windows='' web=''
while [ $# -gt 0 ]; do
  case $1 in
    --dist) dist=$2; shift 2 ;;
    --work) work=$2; shift 2 ;;
    --packed-from) linux=$2 windows=$3 web=$4; shift 4 ;;
    *) echo "release.sh: unknown option \"$1\"; see the top of $0" >&2; exit 2 ;;
  esac
done
"$top/scripts/install-deps.sh" release
# Nothing of the builder's own settings reaches a file: the modes the files
# get, and the local times ZIP keeps beside the universal ones.
umask 022
export TZ=UTC

if ! git -C "$top" diff --quiet HEAD --; then
  echo "release.sh: the checkout has changes that are not committed; a release is made of commits alone" >&2
  exit 1
fi
SOURCE_DATE_EPOCH=$("$top/scripts/source-date-epoch.sh")
export SOURCE_DATE_EPOCH
version=$("$top/scripts/version.sh")
dist=$(realpath -m "$dist")
rm -rf "$dist"
mkdir -p "$dist"

# The source as committed, every file dated by the commit.
git -C "$top" -c tar.umask=0022 archive --format=tar --prefix="hatchlex-$version/" HEAD |
  gzip -9n >"$dist/hatchlex-$version.tar.gz"

if [ -z "$linux" ]; then
  work=$(realpath -m "$work")
  rm -rf "$work"
  mkdir -p "$work"
  tar -xzf "$dist/hatchlex-$version.tar.gz" -C "$work" --no-same-permissions
  source=$work/hatchlex-$version
  # Inside the source, as the test run builds: the generated code names the
  # sources by their path from the build folder.
  linux=$source/build windows=$source/build-windows web=$source/build-web
  cmake -S "$source" --preset linux-release >/dev/null
  cmake --build "$linux"
  "$source/scripts/build-windows.sh" -DHATCHLEX_BUILD_TESTS=OFF >/dev/null
  "$source/scripts/build-web.sh" >/dev/null
fi

(cd "$linux" && cpack -G DEB >/dev/null)
(cd "$windows" && cpack -G ZIP >/dev/null)
cp "$linux/hatchlex_${version}_amd64.deb" "$windows/Hatchlex-$version-win64-setup.exe" \
  "$windows/Hatchlex-$version-win64.zip" "$dist/"

# The release notes: this version's entry in NEWS.md.
# The web page as a folder to put on any static host, each file dated as the source.
site=$(mktemp -d)
cp -r "$web/site" "$site/hatchlex-$version-web"
find "$site" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
(cd "$site" && find "hatchlex-$version-web" | LC_ALL=C sort | zip -X -q -9 -@ "$dist/hatchlex-$version-web.zip")
rm -rf "$site"

awk -v heading="## $version " 'index($0, heading) == 1 { on = 1; print "# Hatchlex " substr($0, 4); next }
  on && /^## / { exit } on' "$top/NEWS.md" >"$dist/hatchlex-$version-release-notes.md"

(cd "$dist" && sha256sum -- hatchlex* Hatchlex* >SHA256SUMS)
echo "The downloads of Hatchlex $version are in $dist:"
ls -l "$dist"
