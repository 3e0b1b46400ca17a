#!/usr/bin/env bash
# Renews the texts to translate in translations/hatchlex_*.ts from the code,
# keeping every translation made (lupdate, from Debian's Qt 6 tools). Run it
# after changing a text a player reads, then translate what it marks new.
#   update.sh [FOLDER]   renews the .ts files in FOLDER (a copy) instead
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$top/translations}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
names=$(mktemp --suffix=.cpp)
trap 'rm -f "$names"' EXIT
# The egg pictures' names live in the file layer, which knows nothing of Qt;
# the windows translate them in the context EggPictures.
sed -n 's/^    \("[^"]*"\),$/QT_TRANSLATE_NOOP("EggPictures", \1)/p' "$top/formats/egg_pictures.h" >"$names"
[ "$(wc -l <"$names")" = 17 ] || { echo "update.sh: expected 17 picture names in formats/egg_pictures.h" >&2; exit 1; }
# The web page's texts are JavaScript, which lupdate does not read; they are
# written as Qt writes them in C++, so they are handed over as they are.
grep -ohP 'qsTranslate\("[^"]*", "(?:[^"\\]|\\.)*"(?:, "[^"]*")?\)' "$top"/web/site/page/*.js |
  sed 's/^qsTranslate(\(.*", ".*", ".*\))$/QT_TRANSLATE_NOOP3(\1)/; s/^qsTranslate(/QT_TRANSLATE_NOOP(/' >>"$names"
"$lupdate" -silent -locations none -no-obsolete -I "$top" "$top/ui" "$top/app" "$names" \
  -ts "$folder"/hatchlex_{de,fr,es,it,nl}.ts
