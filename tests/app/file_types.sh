#!/usr/bin/env bash
# Asks GLib, as file managers do, what the desktop makes of eggs and
# genetics files: their types (by name and, for a misnamed file, by its
# first bytes), their names and icons, which program opens them, and the
# thumbnailer that draws eggs as pictures.
#   file_types.sh BUILD-FOLDER   installs the build into a scratch folder first
#   file_types.sh --installed    asks of what a package installed into /usr
set -euo pipefail
# GIO's own file types and applications, without reaching for a session bus
# and the virtual file systems behind it, which a loaded machine may not answer in time.
export GIO_USE_VFS=local
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "$1" = --installed ]; then
  prefix=/usr
  export XDG_DATA_HOME=$work/home
else
  prefix=$work/prefix
  export XDG_DATA_HOME=$work/home XDG_DATA_DIRS=$prefix/share:/usr/share PATH=$prefix/bin:$PATH
  cmake --install "$1" --prefix "$prefix" >/dev/null
  update-mime-database "$prefix/share/mime"
  update-desktop-database "$prefix/share/applications"
fi

cd "$work"
printf 'eggf\1\2' >an.egg
printf 'eggf\1\2' >misnamed.bin
printf 'dna2body' >mom.gen
printf 'dna2body' >genetics
failed=0
while read -r file type description; do
  seen=$(gio info -a standard::content-type "$file" | sed -n 's/.*standard::content-type: //p')
  named=$(/usr/bin/python3 -c 'import sys; from gi.repository import Gio
print(Gio.content_type_get_description(sys.argv[1]))' "$seen")
  [ "$seen $named" = "$type $description" ] ||
    { echo "FAILED: $file is \"$seen\" ($named), not \"$type\" ($description)" >&2; failed=1; }
done <<'TABLE'
an.egg application/x-vivlings2-egg Vivlings 2 egg
misnamed.bin application/x-vivlings2-egg Vivlings 2 egg
mom.gen application/x-vivlings2-genetics Vivlings 2 genetics file
genetics application/x-vivlings2-genetics Vivlings 2 genetics file
TABLE

for size in 16 24 32 48 64 128 256; do
  for icon in apps/hatchlex mimetypes/application-x-vivlings2-egg mimetypes/application-x-vivlings2-genetics; do
    [ -f "$prefix/share/icons/hicolor/${size}x$size/$icon.png" ] ||
      { echo "FAILED: no $icon icon at $size pixels" >&2; failed=1; }
  done
done

# The thumbnailer as a file manager runs it, on an egg with the fourth picture
# (46 x 64 pixels at its finer drawing): four times as large fills 256.
hatchlex-egg make --mother mom.gen --picture 3 -o picture.egg
command=$(sed -n 's/^Exec=//p' "$prefix/share/thumbnailers/hatchlex.thumbnailer")
command=${command//%s/256}
command=${command//%i/picture.egg}
${command//%o/picture.png}
size=$(/usr/bin/python3 -c 'import struct, sys; print("%d x %d" % struct.unpack(">II", open(sys.argv[1], "rb").read()[16:24]))' \
  picture.png)
[ "$size" = "184 x 256" ] || { echo "FAILED: the egg's thumbnail is $size, not 184 x 256" >&2; failed=1; }
grep -qx 'MimeType=application/x-vivlings2-egg;' "$prefix/share/thumbnailers/hatchlex.thumbnailer" ||
  { echo "FAILED: the thumbnailer is not for eggs" >&2; failed=1; }

for type in genetics egg; do
  answer=$(gio mime application/x-vivlings2-$type 2>&1)
  grep -q "Default application.*io.github.hatchlex.Hatchlex.desktop" <<<"$answer" ||
    { echo "FAILED: Hatchlex does not open $type files; gio says: $answer" >&2; failed=1; }
done
[ $failed -eq 0 ] && echo "The desktop knows both file types, their icons, who opens them and how eggs look"
exit $failed
