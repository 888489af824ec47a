#!/usr/bin/env bash
# The README's table of the controls says what `dorrel --help` says, row for row and word for word.
# usage: controls_help_test.sh DORREL README
set -euo pipefail

# Each prints the rows as WHAT|KEYBOARD|GAMEPAD, without the header.
help_rows() {
  "$1" --help | sed -n '/^Controls:$/,$p' | tail -n +3 | grep -v '^$' | sed -E 's/^ +//; s/ {2,}/|/g'
}
readme_rows() {
  sed -n '/^## Play$/,/^## /p' "$1" | grep '^|' | tail -n +3 |
    sed -E 's/\*\*//g; s/^\| *//; s/ *\| *$//; s/ *\| */|/g; s/\|+$//'
}

help=$(help_rows "$1")
readme=$(readme_rows "$2")
rows=$(wc -l <<<"$help")
if ((rows < 10)); then
  echo "--help lists only $rows controls:" >&2
  echo "$help" >&2
  exit 1
fi
diff --label "dorrel --help" --label README.md <(echo "$help") <(echo "$readme")
