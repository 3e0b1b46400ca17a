#!/usr/bin/env bash
# The manual pages render without a complaint from groff and fit 80 columns.
#   manual_pages.sh PAGE...
set -euo pipefail
failed=0
for page in "$@"; do
  complaints=$(groff -man -Tutf8 -rLL=78n -rLT=78n -ww -z "$page" 2>&1)
  [ -z "$complaints" ] || { echo "FAILED: $page: $complaints" >&2; failed=1; }
  wide=$(groff -man -Tutf8 -rLL=78n -rLT=78n "$page" 2>/dev/null | sed 's/.\x08//g' | awk 'length($0) > 80')
  [ -z "$wide" ] || { echo "FAILED: $page is wider than 80 columns: $wide" >&2; failed=1; }
done
exit $failed
