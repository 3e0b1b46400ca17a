#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing for building and running
# the program (install-deps.sh run), for building Qt for Windows
# (install-deps.sh qt-windows, which also adds deb-src entries for the
# Debian sources in use when there are none), for building the Windows downloads
# (install-deps.sh windows), for building the web page (install-deps.sh
# web), for making a release (install-deps.sh release: every download), for
# building and testing everything (install-deps.sh test, the default) or for
# that and a maintainer's own tools, the benchmarks and the script that draws
# the pictures (install-deps.sh maintain).
# Where the web page is built, its npm packages come too, as package-lock.json
# pins them. With --list first, prints the Debian packages instead; a test
# checks that they bring everything used.
set -euo pipefail
list=false
if [ "${1:-}" = --list ]; then
  list=true
  shift
fi

packages=(
  cmake ninja-build g++ gzip
  qt6-base-dev libgl-dev libcli11-dev libpng-dev
  qt6-l10n-tools qt6-translations-l10n  # lrelease, and Qt's own translations built in
)
qt_windows=(g++-mingw-w64-x86-64-posix qt6-base-dev-tools dpkg-dev)
windows=("${qt_windows[@]}" nsis googletest)
web=(emscripten nodejs zip python3-brotli)  # brotli: the compressed copies beside the site's files
release=("${windows[@]}" "${web[@]}" git)
# The thumbnailer's benchmark against gdk-pixbuf's, and Pillow for it and
# for resources/draw_pictures.py.
maintain=(hyperfine libgdk-pixbuf2.0-bin python3-pil)
group=${1:-test}
if [ "$group" = maintain ]; then
  packages+=("${maintain[@]}")
  group=test
fi
case "$group" in
  run) ;;
  qt-windows) packages+=("${qt_windows[@]}") ;;
  windows) packages+=("${windows[@]}") ;;
  web) packages+=("${web[@]}") ;;
  release) packages+=("${release[@]}") ;;
  test)
    packages+=(
      "${release[@]}" libgtest-dev libgmock-dev libbenchmark-dev
      diffoscope-minimal faketime unzip  # two releases compared
      wine64 xvfb xdotool xclip icoutils  # the Windows program and its tests, run under wine
      at-spi2-core python3-pyatspi dbus-daemon  # the window read as a screen reader reads it
      openbox x11-utils  # the windows tested as players see them, on a display with a window manager
      clang libfuzzer-14-dev libclang-rt-14-dev llvm-14 lld-14  # the egg reader's fuzz target, sanitized
      clang-format  # the C++ checked to be as .clang-format writes it
      desktop-file-utils appstream  # validators of the desktop entry and metainfo
      shared-mime-info libglib2.0-bin  # the file types, as file managers see them
      lintian groff-base  # the Debian package and its manual pages, checked as Debian checks them
      fusefat dosfstools  # writes on FAT, as phones and cameras have it
      procps  # pgrep: the program a shell loop runs, found to interrupt it
      chromium firefox-esr webkit2gtk-driver fonts-dejavu-core  # the web page, tested in real browsers
    ) ;;
  *) echo "install-deps.sh: unknown group \"$1\"; use run, qt-windows, windows, web, release, test or maintain" >&2; exit 2 ;;
esac
# The web page's npm packages. npm comes with Debian's nodejs from another
# source, and clashes with it there.
web_page=false
[[ " ${packages[*]} " = *" emscripten "* ]] && web_page=true
$web_page && ! command -v npm >/dev/null && packages+=(npm)
# Where Qt for Windows is built, it is built from Debian's qt6-base source.
qt_source=false
[[ " ${packages[*]} " = *" qt6-base-dev-tools "* ]] && qt_source=true
if $list; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
# The test run builds Qt while it installs the rest: one apt at a time.
take_apt_lock() {
  local lock=${XDG_CACHE_HOME:-$HOME/.cache}/hatchlex/install-deps.lock
  mkdir -p "${lock%/*}"
  exec 9>>"$lock"
  flock 9
}
if [ ${#missing[@]} -gt 0 ]; then
  if ! command -v apt-get >/dev/null; then
    echo "Please install: ${missing[*]}" >&2
    exit 1
  fi
  take_apt_lock
  echo "Installing ${missing[*]}" >&2
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
# apt-get source needs source entries beside the binary ones.
if $qt_source && ! apt-get source --print-uris -qq qt6-base >/dev/null 2>&1; then
  take_apt_lock
  for list in /etc/apt/sources.list.d/*.sources; do
    grep -q '^Types:.*deb' "$list" || continue
    sed 's/^Types:.*/Types: deb-src/' "$list" |
      "${sudo[@]}" tee "/etc/apt/sources.list.d/hatchlex-src-$(basename "$list")" >/dev/null
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
      "${sudo[@]}" tee /etc/apt/sources.list.d/hatchlex-src.list >/dev/null
  fi
  "${sudo[@]}" apt-get update -qq
fi
if $web_page; then
  top=$(cd "$(dirname "$0")/.." && pwd)
  # npm ci starts afresh each time; the stamp says these pins are in place.
  if ! cmp -s "$top/package-lock.json" "$top/node_modules/.installed-lock.json"; then
    (cd "$top" && npm ci --no-audit --no-fund --loglevel=error >&2)
    cp "$top/package-lock.json" "$top/node_modules/.installed-lock.json"
  fi
fi
