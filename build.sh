#!/usr/bin/env bash
# Sets up a Debian machine for the project and then
#   ./build.sh run    builds the programs alone and starts TALOBUCH from the
#                     distribution folder
#   ./build.sh test   builds everything and runs the tests
#   ./build.sh        builds everything
# Environment: BUILD_DIR (default build), TALO_WERROR=ON makes warnings fatal,
# TALO_SANITIZE=ON builds with AddressSanitizer and UndefinedBehaviorSanitizer
# (use its own BUILD_DIR, e.g. build-asan), TALO_EXTRA_PACKAGES names more
# Debian packages to install (CI's formatting check).
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake make pkg-config libsdl2-dev libpng-dev zlib1g-dev libexpat1-dev
          libncurses-dev libgtest-dev libgmock-dev console-data desktop-file-utils man-db appstream tmux
          python3)
read -r -a extra_packages <<< "${TALO_EXTRA_PACKAGES:-}"
packages+=("${extra_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

case "${1:-}" in
  run | test | "") ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DTALO_WERROR="${TALO_WERROR:-OFF}" \
      -DTALO_SANITIZE="${TALO_SANITIZE:-OFF}" >/dev/null

case "${1:-}" in
  # Only what it starts: the programs and their files, not the tests.
  run)  cmake --build "$build_dir" -j "$(nproc)" --target dist
        exec "$build_dir/dist/TALOBUCH" ;;
  test) cmake --build "$build_dir" -j "$(nproc)"
        ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" ;;
  "")   cmake --build "$build_dir" -j "$(nproc)" ;;
esac
