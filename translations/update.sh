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
# The egg pictures' names, which the file layer keeps without Qt, and the web
# page's texts, which are JavaScript, are handed over as C++ that lupdate reads.
# The file layer's words are marked HATCHLEX_WORDS, as Qt's QT_TRANSLATE_NOOP.
/usr/bin/python3 "$top/web/page_texts.py" "$top" >"$names"
"$lupdate" -silent -locations none -no-obsolete -I "$top" \
  -tr-function-alias QT_TRANSLATE_NOOP+=HATCHLEX_WORDS,QT_TRANSLATE_NOOP3+=HATCHLEX_WORDS3 \
  "$top/formats" "$top/ui" "$top/app" "$names" -ts "$folder"/hatchlex_*.ts
