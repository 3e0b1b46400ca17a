#!/usr/bin/env bash
# Every download names the version NEWS.md gives, and nothing else: the file
# names, the source's NEWS.md, the Debian package's control file, metainfo,
# changelog and manual pages, the programs' --version, the Windows programs'
# and the installer's version blocks, and the release notes.
#   release_carries_one_version.sh TOP DIST
set -euo pipefail
top=$1 dist=$2
version=$("$top/scripts/version.sh")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
expect() {  # expect WHAT FOUND
  [ "$2" = "$version" ] || { echo "FAILED: $1 says \"$2\", not \"$version\"" >&2; failed=1; }
}
version_block() {  # version_block FILE: the ProductVersion of a Windows file's version block
  wrestool -x --raw --type=16 "$1" | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr '\0' '\n' |
    sed -n '/ProductVersion$/{n;p;q}'
}

for name in "hatchlex-$version.tar.gz" "hatchlex_${version}_amd64.deb" "Hatchlex-$version-win64-setup.exe" \
            "Hatchlex-$version-win64.zip" "hatchlex-$version-web.zip" "hatchlex-$version-release-notes.md" SHA256SUMS; do
  [ -f "$dist/$name" ] || { echo "FAILED: no $name among the downloads" >&2; failed=1; }
done
(cd "$dist" && sha256sum --quiet -c SHA256SUMS) || { echo "FAILED: SHA256SUMS does not match" >&2; failed=1; }

expect "the web page's folder" "$(unzip -Z1 "$dist/hatchlex-$version-web.zip" | sed -n '1s|^hatchlex-\(.*\)-web/.*|\1|p')"
tar -xzf "$dist/hatchlex-$version.tar.gz" -C "$work"
expect "the source's NEWS.md" "$("$top/scripts/version.sh" "$work/hatchlex-$version/NEWS.md")"
expect "the release notes" "$(sed -n '1s/^# Hatchlex \([0-9.]*\) .*/\1/p' "$dist/hatchlex-$version-release-notes.md")"

deb=$dist/hatchlex_${version}_amd64.deb
dpkg-deb -x "$deb" "$work/deb"
expect "the Debian package" "$(dpkg-deb -f "$deb" Version)"
expect "the metainfo" "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$work"/deb/usr/share/metainfo/*.xml)"
expect "the Debian changelog" "$(zcat "$work/deb/usr/share/doc/hatchlex/changelog.gz" | sed -n '1s/^hatchlex (\(.*\)).*/\1/p')"
for page in hatchlex hatchlex-egg; do
  expect "man $page" "$(zcat "$work/deb/usr/share/man/man1/$page.1.gz" | sed -n '1s/.*"Hatchlex \([^"]*\)".*/\1/p')"
done
expect "hatchlex --version" "$(QT_QPA_PLATFORM=offscreen "$work/deb/usr/bin/hatchlex" --version | sed -n 's/^Vivlings2 Hatchlex //p')"
expect "hatchlex-egg --version" "$("$work/deb/usr/bin/hatchlex-egg" --version | sed -n 's/^hatchlex-egg (Hatchlex) //p')"
expect "hatchlex-thumbnailer --version" \
  "$("$work/deb/usr/libexec/hatchlex/hatchlex-thumbnailer" --version | sed -n 's/^hatchlex-thumbnailer //p')"

mkdir "$work/zip"
(cd "$work/zip" && unzip -q "$dist/Hatchlex-$version-win64.zip")
for program in hatchlex.exe hatchlex-egg.exe; do
  file=$(find "$work/zip" -name "$program")
  expect "$program's version block" "$(version_block "$file")"
  expect "$program's manifest" "$(wrestool -x --raw --type=24 "$file" | sed -n 's/.*assemblyIdentity.*name="Hatchlex[^"]*" version="\([0-9.]*\)\.0".*/\1/p')"
done
expect "the installer's version block" "$(version_block "$dist/Hatchlex-$version-win64-setup.exe")"
[ $failed -eq 0 ] && echo "Every download says $version"
exit $failed
