#!/usr/bin/env bash
# Export benchmark (run by hand, not a test): writes accounts of 1,000,
# 10,000 and 100,000 bookings with make_bookings and times TALO's CSV, its
# spreadsheet form and the plain-text statement of each, best of RUNS
# (default 5), with the peak resident memory of the process. The same
# bookings as a journal then go through a peer tool's register
# (`ledger -f FILE reg ^Konto`), which this script installs from Debian
# when it is missing, as it does GNU time for the memory figure.
#
#   tools/bench/export_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=${1:-build}
runs=${2:-5}

need=()
[[ -x /usr/bin/time ]] || need+=(time)
command -v ledger >/dev/null || need+=(ledger)
if [[ ${#need[@]} -gt 0 ]]; then
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q >/dev/null
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${need[@]}" >/dev/null
fi

cmake --build "$build_dir" -j 6 --target TALO make_bookings >/dev/null
talo=$build_dir/dist/TALO
make_bookings=$build_dir/tools/bench/make_bookings

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# best-of-runs seconds and the largest peak RSS (KB) of a command whose
# output goes to $work/out
measure() {
  local best= peak=0 line seconds kb
  for _ in $(seq "$runs"); do
    line=$(/usr/bin/time -f '%e %M' "$@" 2>&1 >"$work/out" | tail -1)
    read -r seconds kb <<<"$line"
    if [[ -z $best ]] || awk "BEGIN{exit !($seconds < $best)}"; then best=$seconds; fi
    (( kb > peak )) && peak=$kb
  done
  printf '%8s s %8s KB %12s bytes' "$best" "$peak" "$(stat -c %s "$work/out")"
}

printf '%-9s %-22s %s\n' bookings form "best time, peak RSS, output"
for count in 1000 10000 100000; do
  dir=$work/$count
  mkdir -p "$dir"
  "$make_bookings" "$dir" "$count"
  printf '%-9s %-22s %s\n' "$count" "TALO csv" "$(measure "$talo" --data "$dir" csv 12345)"
  printf '%-9s %-22s %s\n' "$count" "TALO csv --excel" "$(measure "$talo" --data "$dir" csv --excel 12345)"
  printf '%-9s %-22s %s\n' "$count" "TALO statement" "$(measure "$talo" --data "$dir" statement 12345)"
  printf '%-9s %-22s %s\n' "$count" "ledger reg ^Konto" "$(measure ledger -f "$dir/journal.ledger" reg '^Konto')"
done
