#!/usr/bin/env bash
# Prints the time the source was last changed, as seconds since 1970: the
# time every download carries in place of the time it was built. In a
# checkout, the last commit's; in an unpacked source archive, whose files
# carry that commit's time, NEWS.md's.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if git -C "$top" rev-parse --git-dir >/dev/null 2>&1; then
  git -C "$top" log -1 --format=%ct
else
  stat -c %Y "$top/NEWS.md"
fi
