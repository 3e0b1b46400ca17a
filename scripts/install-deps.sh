#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that are missing for building the
# program (install-deps.sh run) or for building and testing everything
# (install-deps.sh test, the default).
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev libgl-dev)
if [ "${1:-test}" = test ]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    googletest g++-mingw-w64-x86-64-posix wine64  # the file logic built for Windows, run under wine
  )
fi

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
