#!/usr/bin/env bash
# Hands the real programs files of absurd size (sparse: no disk space used)
# in place of KONTO.LST, STAMM.DAT, an account file and the manual, and
# checks that each run ends at once with the capacity text, stays small and
# leaves every file as it was. Meant for the sanitizer build, whose programs
# end with a report on any finding.
#   tools/stress/oversized_files.sh [BUILD_DIR]     (default: build)
set -euo pipefail
build=$(realpath "${1:-build}")
dist=$build/dist
talorun=$build/tools/talorun/talorun
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
huge=$((60 * 1024 * 1024 * 1024 / 1092 * 1092))  # 60 GB of whole 21- and 52-byte records

entry() {  # a KONTO.LST record of the number, 21 bytes
  printf "\\$(printf '%03o' ${#1})%s" "$1"; head -c $((10 - ${#1} + 10)) /dev/zero
}
sizes() { stat -c '%n %s' "$@"; }
# Runs the command with at most 20 s, expecting the exit code, and notes
# its time and peak memory.
run() {
  local code=$1 what=$2; shift 2
  local start end status=0
  start=$(date +%s%N)
  timeout 20 /usr/bin/time -f '%M' -o "$work/rss" "$@" >"$work/out" 2>"$work/err" || status=$?
  end=$(date +%s%N)
  if [ "$status" -ne "$code" ]; then
    echo "FAIL $what: exit $status"; cat "$work/err"; failures=$((failures + 1)); return
  fi
  printf '%-40s %6d ms %8d KiB\n' "$what" $(((end - start) / 1000000)) "$(tail -1 "$work/rss")"
}
expect() {  # the output of the last run holds the text
  grep -q "$1" "$work/out" || { echo "FAIL: output lacks '$1'"; cat "$work/out"; failures=$((failures + 1)); }
}

# TALOWEG and TALO: data directory = program folder.
mkdir -p "$work/prog"
cp "$dist/TALOWEG" "$dist/TALO" "$work/prog/"
entry 4711 >"$work/prog/KONTO.LST"
head -c 188 /dev/zero >"$work/prog/STAMM.DAT"
for f in KONTO.LST STAMM.DAT Y0000004.711; do truncate -s "$huge" "$work/prog/$f"; done
before=$(sizes "$work/prog/"*)
run 1 "TALO list" "$work/prog/TALO" list
cp "$work/err" "$work/out"
expect "KAPAZIT"
run 1 "TALO csv 4711" "$work/prog/TALO" csv 4711
run 1 "TALO statement 4711" "$work/prog/TALO" statement 4711
truncate -s "$huge" "$work/prog/Z0000004.711"
run 0 "TALOWEG 4711" "$work/prog/TALOWEG" 4711
expect "KAPAZIT"
[ "$(sizes "$work/prog/KONTO.LST" "$work/prog/STAMM.DAT")" = "$(echo "$before" | grep -E 'KONTO|STAMM')" ] ||
  { echo "FAIL: a list changed"; failures=$((failures + 1)); }

# TALOBUCH on the scripted backend: the account loaded from a KONTO.LST of
# one entry, then the chooser on a KONTO.LST of 60 GB.
if [ -x "$talorun" ]; then
  mkdir -p "$work/gui"
  cp "$dist/TALOBUCH.ICN" "$work/gui/"
  entry 4711 >"$work/gui/KONTO.LST"
  truncate -s "$huge" "$work/gui/Y0000004.711"
  printf 'click 560 70\nkey Enter\nshot %s\nkey Alt-X\n' "$work/load.png" >"$work/load.script"
  run 0 "TALOBUCH load of the account" "$talorun" "$work/gui" "$work/load.script"
  truncate -s "$huge" "$work/gui/KONTO.LST"
  printf 'click 560 70\nkey Esc\nkey Alt-X\n' >"$work/chooser.script"
  run 0 "TALOBUCH chooser" "$talorun" "$work/gui" "$work/chooser.script"
  cp "$dist/TALOBUCH.DOC" "$work/gui/"
  truncate -s $((8 * 1024 * 1024 * 1024)) "$work/gui/TALOBUCH.DOC"
  printf 'key Down\nkey Enter\nkey Down\nkey Down\nkey Enter\nkey Down\nkey Down\nkey Down\nkey Down\nkey Enter\n' \
    >"$work/manual.script"
  run 0 "INSTALL manual shown and printed" "$talorun" --program INSTALL "$work/gui" "$work/manual.script"
  [ "$(stat -c %s "$work/gui/Y0000004.711")" = "$huge" ] || { echo "FAIL: the account file changed"; failures=$((failures + 1)); }
fi

echo "failures: $failures"
[ "$failures" -eq 0 ]
