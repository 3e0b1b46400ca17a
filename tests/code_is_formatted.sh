#!/usr/bin/env bash
# Fails, naming the files, where clang-format (Debian's, with .clang-format)
# would change the project's C++.
# Usage: code_is_formatted.sh TOP
set -euo pipefail
cd "$1"
mapfile -t files < <(find app cli explorer formats fuzz pictures thumbnailer tools ui web bench tests \
  \( -name '*.cpp' -o -name '*.h' \) -print | LC_ALL=C sort)
clang-format --dry-run -Werror "${files[@]}"
echo "${#files[@]} files as clang-format writes them"
