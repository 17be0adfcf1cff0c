#!/usr/bin/env bash
# The real program in a directory without its icon file: the fatal message on
# the terminal, and the exit code 0 of every end.
set -u
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$program" "$dir/"
out=$("$dir/$(basename "$program")" 2>&1)
rc=$?
expected=$'05-95 Bitte Warten ..\nFEHLER: ICONS NICHT GEFUNDEN\n05-95'
if [[ $rc -ne 0 || "$out" != "$expected" ]]; then
  printf 'exit code %s, output:\n%s\n' "$rc" "$out"
  exit 1
fi
