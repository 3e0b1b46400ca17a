#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that are missing for building the
# program (install-deps.sh run), for building Qt for Windows
# (install-deps.sh qt-windows) or for building and testing everything
# (install-deps.sh test, the default).
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libcli11-dev gzip)
windows=(g++-mingw-w64-x86-64-posix qt6-base-dev-tools dpkg-dev nsis)
case "${1:-test}" in
  qt-windows) packages+=("${windows[@]}") ;;
  test)
    packages+=(
      "${windows[@]}" libgtest-dev libgmock-dev libbenchmark-dev googletest
      wine64 xvfb xdotool xclip icoutils  # the Windows program and its tests, run under wine
      at-spi2-core python3-pyatspi dbus-daemon  # the window read as a screen reader reads it
      clang libfuzzer-14-dev  # the egg reader's fuzz target
      desktop-file-utils appstream  # validators of the desktop entry and metainfo
      shared-mime-info libglib2.0-bin  # the file types, as file managers see them
      lintian groff-base  # the Debian package and its manual pages, checked as Debian checks them
    ) ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null; then
  echo "Please install: ${missing[*]}" >&2
  exit 1
fi
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing ${missing[*]}" >&2
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
