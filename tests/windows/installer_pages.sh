#!/usr/bin/env bash
# The installer's pages as a player meets them, read from the running
# installer in a fresh wine prefix on a virtual display, their texts as the
# script gives them: in German, for all users, a welcome that says so and a
# license passed with "Next" as the welcome is; in English, for the player
# alone, the welcome naming Hatchlex and what it installs with Hatchlex's
# picture, the license as information, the folder, and the finish page with
# the same picture, which starts Hatchlex.
#   installer_pages.sh <setup.exe> <hatchlex.nsi> <the pages' picture> <window_texts.exe>
set -euo pipefail
setup=$(realpath "$1")
script=$(realpath "$2")
picture=$(realpath "$3")
window_texts=$(realpath "$4")
source "$(dirname "$0")/wine_display.sh"
export WINEPREFIX=$work/prefix
wine=/usr/lib/wine/wine64

said() {  # said NAME LANGUAGE: the script's text, as its page shows it, before NSIS's own "click Next" line
  sed -n "s/^LangString $1 \${LANG_$2} \"\(.*\)\"\$/\1/p" "$script" | sed 's/ *\$_CLICK$//; s/\$\\r\$\\n/ /g'
}
shown() { xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' ';' || true; }
page() {  # page TEXT: each shown control of the installer, "id<tab>text", once one shows TEXT
  local texts=
  for _ in $(seq 150); do
    texts=$("$wine" "$window_texts" Hatchlex 2>/dev/null | tr -s ' ') || true
    grep -qF -- "$1" <<<"$texts" && { printf '%s\n' "$texts"; return 0; }
    sleep 0.2
  done
  fail "no page of the installer shows \"$1\"; it shows: $(cut -c1-160 <<<"$texts"); the display shows: $(shown)"
}
shows() {  # shows TEXTS WANTED...
  local texts=$1
  shift
  for wanted in "$@"; do
    grep -qF -- "$wanted" <<<"$texts" || fail "the page does not show \"$wanted\": $(cut -c1-160 <<<"$texts")"
  done
}
next_button() { awk -F'\t' '$1 == 1 {print $2; exit}' <<<"$1"; }
press() { "$wine" "$window_texts" Hatchlex press "$1" >/dev/null 2>&1 || fail "no installer to press $1 in"; }
our_picture() {  # what the running installer's pages load is Hatchlex's picture
  local loaded
  loaded=$(find "$WINEPREFIX/drive_c" -name modern-wizard.bmp)
  [ -n "$loaded" ] || fail "the installer loaded no picture for its $1 page"
  for file in $loaded; do cmp -s "$picture" "$file" || fail "the $1 page shows another picture than Hatchlex's"; done
}
gone() {  # waits for the installer to end
  for _ in $(seq 100); do "$wine" "$window_texts" Hatchlex >/dev/null 2>&1 || return 0; sleep 0.2; done
  fail "the installer did not end"
}

"$wine" wineboot -i >/dev/null 2>&1

LC_ALL=de_DE.UTF-8 "$wine" "$setup" /ALLUSERS >/dev/null 2>&1 &
welcome=$(page "$(said WelcomeTitle GERMAN)")
shows "$welcome" "$(said WelcomeText GERMAN)" "$(said ForEveryone GERMAN)"
press 1
license=$(page "$(said LicenseSubtitle GERMAN)")
shows "$license" "$(said LicenseTitle GERMAN)" "$(said LicenseTop GERMAN)" "$(said LicenseFreedoms GERMAN)"
[ "$(next_button "$license")" = "$(next_button "$welcome")" ] ||
  fail "the license is passed with \"$(next_button "$license")\", the welcome with \"$(next_button "$welcome")\""
press 2
gone

LC_ALL=C.UTF-8 "$wine" "$setup" >/dev/null 2>&1 &
welcome=$(page "$(said WelcomeTitle ENGLISH)")
shows "$welcome" "$(said WelcomeText ENGLISH)" "$(said ForYou ENGLISH)"
our_picture welcome
press 1
license=$(page "$(said LicenseSubtitle ENGLISH)")
shows "$license" "$(said LicenseTitle ENGLISH)" "$(said LicenseTop ENGLISH)" "$(said LicenseFreedoms ENGLISH)" \
  "GNU GENERAL PUBLIC LICENSE"
[ "$(next_button "$license")" = "$(next_button "$welcome")" ] ||
  fail "the license is passed with \"$(next_button "$license")\", the welcome with \"$(next_button "$welcome")\""
press 1
page '\AppData\Local\Programs\Hatchlex' >/dev/null
press 1
# The finish page's check box, which starts Hatchlex, is the first control after its texts.
page "$(printf '1203\t')" >/dev/null
our_picture finish
press 1
gone
main=$(new_window '^Ovarox$') || fail "the finish page did not start Hatchlex; the display shows: $(shown)"
xdotool mousemove --window "$main" 125 268 click 1  # Abort
echo "The installer's pages welcome, inform and finish as they should"
