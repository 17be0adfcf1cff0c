#!/usr/bin/env bash
# Import benchmark (run by hand, not a test): TALO import --dry-run of
# statements of 100,000 entries (camt.053 and CSV), and a real import of
# 6,000 entries (close to the 6666 bookings TALOBUCH loads) into an empty
# account, each the best of RUNS (default 3) with the peak resident memory
# (GNU time). Beside them `hledger import` of the same CSV with a rules
# file, where hledger is installed. The dry run of 100,000 entries ends with
# the capacity message (exit 1): the time is that of reading and checking
# them all and mapping those an account can hold.
#
#   tools/bench/import_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=${1:-build}
runs=${2:-3}

if [[ ! -x /usr/bin/time ]]; then
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q >/dev/null
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends time >/dev/null
fi

cmake --build "$build_dir" -j 6 --target TALO >/dev/null
talo=$(cd "$build_dir/dist" && pwd)/TALO

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 tools/bench/make_statements.py "$work/100000" 100000
python3 tools/bench/make_statements.py "$work/6000" 6000

# best-of-runs seconds, the largest peak RSS (KB) and the exit code of a
# command; setup (a shell command) runs before each run.
measure() {
  local setup=$1 best= peak=0 line seconds kb code
  shift
  for _ in $(seq "$runs"); do
    eval "$setup"
    line=$( { /usr/bin/time -f '%e %M %x' "$@" >"$work/out" 2>"$work/err"; } 2>&1 | tail -1) || true
    line=$(tail -1 "$work/err")
    read -r seconds kb code <<<"$line"
    if [[ -z $best ]] || awk "BEGIN{exit !($seconds < $best)}"; then best=$seconds; fi
    (( kb > peak )) && peak=$kb
  done
  printf '%8s s %8s KB  exit %s' "$best" "$peak" "$code"
}

fresh() { rm -rf "$work/run" && cp -r "$1/daten" "$work/run"; }

printf '%-44s %s\n' "what" "best time, peak RSS"
for format in auszug.xml umsatz.csv; do
  printf '%-44s %s\n' "TALO import --dry-run 100000 ($format)" \
    "$(measure "fresh $work/100000" "$talo" --data "$work/run" import 12345 "$work/100000/$format" --dry-run)"
done
for format in auszug.xml umsatz.csv; do
  printf '%-44s %s\n' "TALO import 6000 into an empty account ($format)" \
    "$(measure "fresh $work/6000" "$talo" --data "$work/run" import 12345 "$work/6000/$format")"
done
printf '%-44s %s\n' "TALO import 6000 again (all already there)" \
  "$(measure "" "$talo" --data "$work/run" import 12345 "$work/6000/umsatz.csv")"
if command -v hledger >/dev/null; then
  for count in 100000 6000; do
    printf '%-44s %s\n' "hledger import $count (umsatz.csv)" \
      "$(measure "rm -f $work/$count/.latest.umsatz.csv; : >$work/journal" env LANG=C.UTF-8 hledger -f "$work/journal" \
         import --rules-file "$work/$count/umsatz.csv.rules" "$work/$count/umsatz.csv")"
  done
else
  echo "hledger is not installed: no comparison"
fi
