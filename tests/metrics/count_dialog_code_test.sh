#!/usr/bin/env bash
# count_dialog_code on a hand-written dialog, as written and laid out anew
# in another style: the same counts.
#   count_dialog_code_test.sh TOOL SAMPLE
set -euo pipefail
tool=$1
sample=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$sample" "$work/sample.cpp"
clang-format --style='{BasedOnStyle: GNU, ColumnLimit: 50}' "$work/sample.cpp" > "$work/relaid.cpp"
for file in "$work/sample.cpp" "$work/relaid.cpp"; do
  total=$("$tool" "$file" | tail -1)
  if [ "$total" != "    4     9  total in 1 files" ]; then
    echo "$file: $total, expected 4 loops and 9 hit tests" >&2
    exit 1
  fi
done
