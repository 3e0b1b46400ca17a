#!/usr/bin/env bash
# Two releases, made apart, are the same bytes: the downloads packed from the
# test run's own builds, and a release made by scripts/release.sh from the
# source archive in another folder, at another time (a clock a year ahead),
# in another time zone and language and with another umask. Any difference
# fails, shown by diffoscope.
#   release_is_reproducible.sh TOP LINUX-BUILD WINDOWS-BUILD WEB-BUILD WORK
set -euo pipefail
top=$1 linux=$2 windows=$3 web=$4 work=$5
rm -rf "$work"
mkdir -p "$work"
"$top/scripts/release.sh" --dist "$work/first" --packed-from "$linux" "$windows" "$web" >/dev/null
(
  umask 0002
  export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8
  faketime -f +400d "$top/scripts/release.sh" --dist "$work/second" --work "$work/build" >"$work/second.log" 2>&1
) || { tail -n 30 "$work/second.log"; exit 1; }

status=0
for file in "$work/first"/*; do
  name=$(basename "$file")
  if ! cmp -s "$file" "$work/second/$name"; then
    echo "FAILED: $name differs between the two releases" >&2
    timeout 600 diffoscope --text - --max-report-size 20000 "$file" "$work/second/$name" || true
    status=1
  fi
done
[ "$(ls "$work/first")" = "$(ls "$work/second")" ] || { echo "FAILED: the releases hold different files" >&2; status=1; }
[ $status -eq 0 ] && echo "The two releases are the same bytes:" && cat "$work/first/SHA256SUMS"
exit $status
