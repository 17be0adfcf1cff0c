#!/usr/bin/env bash
# Starts two TALOWEG runs for different accounts at the same moment, many
# times, and compares what each reports removed with what KONTO.LST holds
# afterwards.   tools/stress/taloweg_twice.sh [ROUNDS] [TALOWEG]
set -euo pipefail
rounds=${1:-500}
taloweg=$(realpath "${2:-build/dist/TALOWEG}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/prog" "$work/data"
cp "$taloweg" "$work/prog/TALOWEG"
data="$work/data/"
# TALOBUCH.CFG: six options, 45 palette bytes, the length twice, the path.
{ head -c 51 /dev/zero; printf "\\$(printf '%03o' ${#data})\\$(printf '%03o' ${#data})%s" "$data"; } >"$work/prog/TALOBUCH.CFG"
entry() {  # a KONTO.LST record of the number, 21 bytes
  printf "\\$(printf '%03o' ${#1})%s" "$1"; head -c $((10 - ${#1} + 10)) /dev/zero
}
make_list() { for n in 1 A 2 B A 3 B B 4; do entry "$n"; done; }
make_list >"$work/expected.all"
{ for n in 1 2 3 4; do entry "$n"; done; } >"$work/expected.after"
lost=0 wrong_reports=0
for ((r = 0; r < rounds; r++)); do
  cp "$work/expected.all" "$data/KONTO.LST"
  : >"$data/STAMM.DAT"
  "$work/prog/TALOWEG" A >"$work/a.out" & pa=$!
  "$work/prog/TALOWEG" B >"$work/b.out" & pb=$!
  wait $pa $pb
  a=$(grep -c "aus KONTO.LST entfernt" "$work/a.out" || true)
  b=$(grep -c "aus KONTO.LST entfernt" "$work/b.out" || true)
  [ "$a" -eq 2 ] && [ "$b" -eq 3 ] || wrong_reports=$((wrong_reports + 1))
  cmp -s "$data/KONTO.LST" "$work/expected.after" || lost=$((lost + 1))
done
leftover=$(find "$data" -name '*.TMP' | wc -l)
echo "rounds: $rounds, reports other than 2 and 3 removals: $wrong_reports, KONTO.LST not as reported: $lost, temporary files left: $leftover"
[ "$lost" -eq 0 ] && [ "$wrong_reports" -eq 0 ] && [ "$leftover" -eq 0 ]
