#!/usr/bin/env bash
# The Windows installer as a player and a script use it, in a fresh wine
# prefix on a virtual display: installed silently, its files, shortcut, file
# types and Explorer server registered; an egg started from the desktop
# opens in the viewer, two genetics files started together fill the main
# window's fields; installed over itself as a newer version, leaving one;
# beside another program that holds .gen, which keeps it; uninstalled,
# leaving nothing of Hatchlex in the prefix's files or registry, nor the
# folders made for it, and every folder that was there before.
#   installer_test.sh <setup.exe> <folder of the installer's files> <hatchlex.nsi> <its languages.nsh> <version>
set -euo pipefail
setup=$(realpath "$1")
files=$(realpath "$2")
script=$(realpath "$3")
languages=$(realpath "$4")
version=$5
source "$(dirname "$0")/wine_display.sh"
user=$(id -un)  # wine names the prefix's user after it
export WINEPREFIX=$work/prefix
wine=/usr/lib/wine/wine64

reg_value() {  # reg_value KEY NAME: the value's data, empty when there is none ("" is the default)
  local name=(/v "$2")
  [ -n "$2" ] || name=(/ve)
  "$wine" reg query "$1" "${name[@]}" 2>/dev/null | tr -d '\r' | awk -F'    ' 'NF >= 4 {print $4}'
}
expect_value() {  # expect_value KEY NAME WANTED
  local found
  found=$(reg_value "$1" "$2")
  [ "$found" = "$3" ] && return
  # Asked once: a second query could answer otherwise, so the first one's whole answer is what is told.
  local name=(/v "$2")
  [ -n "$2" ] || name=(/ve)
  fail "$1 [$2] is \"$found\", not \"$3\"; reg query says: $("$wine" reg query "$1" "${name[@]}" 2>&1 | tr -d '\r'; echo "(exit ${PIPESTATUS[0]})")"
}
ours_in_registry() {
  for root in HKCU HKLM; do "$wine" reg export "$root" "$work/$root.reg" /y >/dev/null 2>&1; done
  iconv -f UTF-16LE -t UTF-8 "$work/HKCU.reg" "$work/HKLM.reg" 2>/dev/null | grep -i -E 'hatchlex|49fe76db|0ef565df' || true
}
install() {  # install SETUP: silently, waiting for it to end
  timeout 120 "$wine" "$1" /S || fail "the setup $1 failed"
}
uninstall() {  # silently, as Apps & features' quiet command does, until the folder is gone
  local quiet
  quiet=$(reg_value 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Hatchlex' QuietUninstallString)
  [ -n "$quiet" ] || fail "no quiet uninstall command"
  local program=${quiet#\"}
  program=${program%%\"*}
  "$wine" "$program" ${quiet##*\" } || fail "the uninstaller failed"
  for _ in $(seq 100); do [ ! -e "$programs" ] && break; sleep 0.2; done
}
ours_running() {  # a hatchlex.exe of this prefix runs, whatever else runs on the machine
  for pid in $(pgrep -f 'hatchlex\.exe'); do
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
  done
  return 1
}
field_text() {  # field_text WINDOW X Y: the text of the field there, copied as a player copies it
  printf '' | xclip -selection clipboard
  xdotool mousemove --window "$1" "$2" "$3" click 1 key ctrl+a ctrl+c
  sleep 0.5
  xclip -o -selection clipboard 2>/dev/null | tr -d '\r'
}

"$wine" wineboot -i >/dev/null 2>&1
install "$setup"
programs=$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs/Hatchlex
for file in hatchlex.exe hatchlex-egg.exe hatchlex_explorer.dll uninstall.exe LICENSE.txt notices/README.txt; do
  [ -f "$programs/$file" ] || fail "$file not installed: $(ls -R "$programs" 2>&1)"
done
shortcut="$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Hatchlex.lnk"
strings -el "$shortcut" | grep -q 'Hatchlex\\hatchlex.exe$' || fail "no Start menu shortcut to hatchlex.exe"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Hatchlex'
expect_value "$uninstall_key" DisplayName Hatchlex
expect_value "$uninstall_key" DisplayVersion "$version"
expect_value "$uninstall_key" Publisher Hatchlex
expect_value "$uninstall_key" DisplayIcon 'C:\users\'"$user"'\AppData\Local\Programs\Hatchlex\hatchlex.exe,0'
[ "$(($(reg_value "$uninstall_key" EstimatedSize)))" -gt 10000 ] || fail "no size in Apps & features"
# Wine reads no user's own classes: there they are every user's.
classes='HKLM\Software\Classes'
server='C:\users\'"$user"'\AppData\Local\Programs\Hatchlex\hatchlex_explorer.dll'
expect_value "$classes\\.egg" "" Hatchlex.Egg
expect_value "$classes\\.gen" "" Hatchlex.Genetics
expect_value "$classes\\Hatchlex.Egg" "" "Vivlings 2 egg"
expect_value "$classes\\Hatchlex.Genetics" "" "Vivlings 2 genetics file"
expect_value "$classes\\Hatchlex.Egg\\DefaultIcon" "" "$server,-101"
expect_value "$classes\\Hatchlex.Egg\\shell\\open" MultiSelectModel Player
expect_value "$classes\\Hatchlex.Genetics\\shell\\open\\DropTarget" CLSID '{0ef565df-1b66-4e32-b09c-de50e785ed71}'
expect_value "$classes\\.egg\\ShellEx\\{e357fccd-a995-4576-b01f-234630154e96}" "" '{49fe76db-bf83-4845-9516-47c4d314e8d4}'
expect_value "$classes\\CLSID\\{49fe76db-bf83-4845-9516-47c4d314e8d4}\\InprocServer32" "" "$server"
expect_value "$classes\\CLSID\\{49fe76db-bf83-4845-9516-47c4d314e8d4}\\InprocServer32" ThreadingModel Apartment

# From the desktop: an egg opens in the viewer alone; two genetics files
# started together are the mother and the father.
eggs="$work/Ärger€ eggs"
mkdir -p "$eggs"
printf 'dna2 mother' >"$eggs/Ärger€.gen"
printf 'dna2 father' >"$eggs/dad.gen"
"$wine" "$programs/hatchlex-egg.exe" make --mother "Z:${eggs//\//\\}\\Ärger€.gen" --picture 3 -o "Z:${eggs//\//\\}\\an.egg" ||
  fail "hatchlex-egg could not make an egg"
"$wine" start /unix "$eggs/an.egg"
viewer=$(new_window '^an.egg - Vivlings 2 egg$') || fail "the egg did not open in the viewer"
xdotool search --onlyvisible --name '^Ovarox$' >/dev/null 2>&1 && fail "the main window came up with the egg"
xdotool key --window "$viewer" Escape
"$wine" start /unix "$eggs/Ärger€.gen" "$eggs/dad.gen"
main=$(new_window '^Ovarox$') || fail "the genetics files did not open the main window"
sleep 1
windows_eggs="Z:${eggs//\//\\}"
[ "$(field_text "$main" 140 194)" = "$windows_eggs\\Ärger€.gen" ] || fail "the mother field holds \"$(field_text "$main" 140 194)\""
[ "$(field_text "$main" 140 226)" = "$windows_eggs\\dad.gen" ] || fail "the father field holds \"$(field_text "$main" 140 226)\""
xdotool mousemove --window "$main" 125 268 click 1  # Abort
for _ in $(seq 50); do ours_running || break; sleep 0.2; done
! ours_running || fail "a Hatchlex still runs after the viewer was closed and Abort pressed"

# Uninstalled: nothing of Hatchlex is left, the player's eggs are.
uninstall
[ ! -e "$programs" ] || fail "left in the program folder: $(ls -R "$programs")"
[ ! -e "$(dirname "$programs")" ] || fail "the Programs folder made for Hatchlex is left"
[ ! -e "$shortcut" ] || fail "the shortcut is left"
[ -z "$(ours_in_registry)" ] || fail "left in the registry: $(ours_in_registry)"
[ -f "$eggs/an.egg" ] || fail "the player's egg went"

# Beside another program that holds .gen: Hatchlex only joins its "Open
# with" list. A newer version installed over it leaves one entry and one copy.
"$wine" reg add "$classes\\.gen" /ve /d Emulator.Rom /f >/dev/null 2>&1
install "$setup"
makensis -V1 -INPUTCHARSET UTF8 -DVERSION=9.9.9 -DFILES="$files" -DSOURCE="$(dirname "$script")/.." -DAPP_ID=test \
  -DLANGUAGES="$languages" -DOUTFILE="$work/newer-setup.exe" "$script" || fail "the newer setup could not be made"
install "$work/newer-setup.exe"
expect_value "$uninstall_key" DisplayVersion 9.9.9
[ "$("$wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' | tr -d '\r' | grep -c -i hatchlex)" = 1 ] ||
  fail "more than one entry in Apps & features"
[ "$(find "$WINEPREFIX/drive_c" -iname hatchlex.exe | wc -l)" = 1 ] || fail "more than one copy: $(find "$WINEPREFIX/drive_c" -iname hatchlex.exe)"
expect_value "$classes\\.gen" "" Emulator.Rom
"$wine" reg query "$classes\\.gen\\OpenWithProgids" /v Hatchlex.Genetics >/dev/null 2>&1 || fail "Hatchlex is not in the .gen Open with list"
uninstall
expect_value "$classes\\.gen" "" Emulator.Rom
[ -z "$(ours_in_registry)" ] || fail "left in the registry after the upgrade: $(ours_in_registry)"
[ -z "$(find "$WINEPREFIX/drive_c" -iname '*hatchlex*')" ] || fail "left: $(find "$WINEPREFIX/drive_c" -iname '*hatchlex*')"
[ ! -e "$(dirname "$programs")" ] || fail "the Programs folder made by the older Hatchlex is left after the newer"

# An uninstaller run from a copy of the folder elsewhere takes away no
# folder above the copy; a Programs folder that was there before stays,
# empty as it was.
install "$setup"
copies=$WINEPREFIX/drive_c/Copies/of/an/installed/Hatchlex/here
mkdir -p "$copies"
cp -r "$programs" "$copies/"
"$wine" 'C:\Copies\of\an\installed\Hatchlex\here\Hatchlex\uninstall.exe' /S || fail "the copy's uninstaller failed"
for _ in $(seq 100); do [ ! -e "$copies/Hatchlex" ] && break; sleep 0.2; done
[ -d "$copies" ] || fail "the copy's uninstaller took away folders above it"
rm -r "$programs"
install "$setup"
uninstall
[ -d "$(dirname "$programs")" ] || fail "the Programs folder that was there before went"
echo "The installer installs, opens, upgrades and uninstalls as it should"
