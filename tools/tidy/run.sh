#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy at the root) on every source file of the
# product folders of the layer map, with their headers, from the compile
# commands of a configured build. Fails on any finding.
#   tools/tidy/run.sh [BUILD_DIR] [JOBS]     (defaults: build, all cores)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build_dir=${1:-build}
jobs=${2:-$(nproc)}
if [ ! -f "$build_dir/compile_commands.json" ]; then
  echo "no $build_dir/compile_commands.json: configure the build first (./build.sh)" >&2
  exit 2
fi
mapfile -t folders < <(cmake -DSOURCE_DIR="$root" -P tools/tidy/product_folders.cmake 2>&1)
pattern="^$root/($(IFS='|'; echo "${folders[*]}"))/[^/]*\.(cpp|h)\$"
# The build compiles with g++: clang need not know all of its warning options.
run-clang-tidy -quiet -p "$build_dir" -j "$jobs" -header-filter="$pattern" \
  -extra-arg=-Wno-unknown-warning-option "$pattern"
