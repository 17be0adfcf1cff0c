#!/usr/bin/env bash
# The real program with its output going to a file: it says why it cannot
# run in one line on the error stream and ends with code 1; the file stays
# empty.
set -u
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
LC_ALL=C.UTF-8 "$program" >"$dir/out" 2>"$dir/err" </dev/null
rc=$?
expected='FEHLER: INSTALL LÄUFT NUR IN EINEM TERMINAL (EIN- ODER AUSGABE IST KEIN TERMINAL)..'
if [[ $rc -ne 1 || -s "$dir/out" || "$(cat "$dir/err")" != "$expected" ]]; then
  printf 'exit code %s, output:\n%s\nerrors:\n%s\n' "$rc" "$(cat "$dir/out")" "$(cat "$dir/err")"
  exit 1
fi
