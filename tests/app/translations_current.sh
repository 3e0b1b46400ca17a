#!/usr/bin/env bash
# Every text the code gives a player has its translation in each language,
# and no translation is kept for a text the code no longer has: renewing
# the .ts files from the code changes nothing and leaves nothing unfinished.
#   translations_current.sh TOP
set -euo pipefail
top=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$top"/translations/*.ts "$copy/"
"$top/translations/update.sh" "$copy"
status=0
for ts in "$top"/translations/*.ts; do
  name=$(basename "$ts")
  if ! diff -u "$ts" "$copy/$name"; then
    echo "FAILED: $name is not as translations/update.sh renews it from the code" >&2
    status=1
  fi
  if grep -q 'type="unfinished"' "$copy/$name"; then
    echo "FAILED: $name leaves texts untranslated:" >&2
    grep -B2 'type="unfinished"' "$copy/$name" | grep '<source>' >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "Every text is translated in every language"
exit $status
