#!/usr/bin/env bash
# Fuzzes every target of tests/fuzz with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer.
#   tools/fuzz/run.sh [SECONDS] [JOBS]
# SECONDS per target (default 300), at most JOBS targets at once (default 8).
# Installs clang and the libFuzzer library of its version when missing,
# builds in build-fuzz/ and keeps a working corpus per target there
# (seeded from tests/fuzz/corpus/<name>/); findings go to
# build-fuzz/findings/<name>/, logs to build-fuzz/logs/<name>.log. Prints
# the runs and the time of each target at the end. A target is added by one
# talo_add_fuzz_target line in tests/fuzz/CMakeLists.txt and a seed corpus.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-300}
jobs=${2:-8}
build_dir=${FUZZ_BUILD_DIR:-build-fuzz}

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
if ! command -v clang++ >/dev/null; then
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends clang
fi
clang_major=$(clang++ -dumpversion | cut -d. -f1)
if ! dpkg-query -W -f='${Status}' "libfuzzer-${clang_major}-dev" 2>/dev/null | grep -q 'install ok installed'; then
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "libfuzzer-${clang_major}-dev"
fi

CC=clang CXX=clang++ cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALO_FUZZ=ON >/dev/null
targets=$(sed -n 's/^talo_add_fuzz_target(\([a-z_0-9]*\) .*/\1/p' tests/fuzz/CMakeLists.txt)
cmake --build "$build_dir" -j "$jobs" --target $(for t in $targets; do printf 'fuzz_%s ' "$t"; done)

mkdir -p "$build_dir/logs"
run_one() {
  local name=$1
  local corpus="$build_dir/corpus/$name" findings="$build_dir/findings/$name/"
  mkdir -p "$corpus" "$findings"
  cp -n tests/fuzz/corpus/"$name"/* "$corpus"/ 2>/dev/null || true
  "$build_dir/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -artifact_prefix="$findings" \
    -print_final_stats=1 "$corpus" >"$build_dir/logs/$name.log" 2>&1
}

failed=0
pids=()
names=()
for name in $targets; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  run_one "$name" &
  pids+=($!)
  names+=("$name")
done
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "FINDING: ${names[$i]} (see $build_dir/logs/${names[$i]}.log and $build_dir/findings/${names[$i]}/)"
    failed=1
  fi
done

printf '%-14s %12s %8s %8s\n' target runs seconds corpus
for name in $targets; do
  log="$build_dir/logs/$name.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  time=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
  printf '%-14s %12s %8s %8s\n' "$name" "${runs:-?}" "${time:-?}" "$(ls "$build_dir/corpus/$name" | wc -l)"
done
exit $failed
