#!/usr/bin/env bash
# Sets up a Debian machine for the project, builds it and then
#   ./build.sh run    starts TALOBUCH from the distribution folder
#   ./build.sh test   runs the tests
#   ./build.sh        only builds
# Environment: BUILD_DIR (default build), TALO_WERROR=ON makes warnings fatal,
# TALO_SANITIZE=ON builds with AddressSanitizer and UndefinedBehaviorSanitizer
# (use its own BUILD_DIR, e.g. build-asan), TALO_EXTRA_PACKAGES names more
# Debian packages to install (CI's formatting check).
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake make pkg-config libsdl2-dev libpng-dev zlib1g-dev libexpat1-dev
          libncurses-dev libgtest-dev libgmock-dev console-data desktop-file-utils tmux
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

build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DTALO_WERROR="${TALO_WERROR:-OFF}" \
      -DTALO_SANITIZE="${TALO_SANITIZE:-OFF}" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"

case "${1:-}" in
  run)  exec "$build_dir/dist/TALOBUCH" ;;
  test) ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" ;;
  "")   ;;
  *)    echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
