#!/usr/bin/env bash
# Sets up a Debian machine for the project and then
#   ./build.sh run    builds the programs alone and starts TALOBUCH from the
#                     distribution folder
#   ./build.sh test   builds everything and runs the tests
#   ./build.sh web    builds the programs alone, then TALOBUCH and TALOZYK for
#                     the browser into build-web/site/ (WEB_BUILD_DIR), a
#                     folder of static files
#   ./build.sh webtest  the same, then runs the test in headless chromium
#   ./build.sh        builds everything
# Environment: BUILD_DIR (default build), TALO_WERROR=ON makes warnings fatal,
# TALO_SANITIZE=ON builds with AddressSanitizer and UndefinedBehaviorSanitizer
# (use its own BUILD_DIR, e.g. build-asan), TALO_EXTRA_PACKAGES names more
# Debian packages to install (CI's formatting check).
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake make pkg-config libsdl2-dev libpng-dev zlib1g-dev libexpat1-dev
          libncurses-dev libgtest-dev libgmock-dev console-data desktop-file-utils man-db appstream tmux
          python3 dpkg-dev patch libx11-dev libxext-dev libxrender-dev xvfb)
case "${1:-}" in
  web|webtest) packages+=(emscripten nodejs chromium) ;;
esac
read -r -a extra_packages <<< "${TALO_EXTRA_PACKAGES:-}"
packages+=("${extra_packages[@]}")

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

case "${1:-}" in
  run | test | web | webtest | "") ;;
  *) echo "usage: $0 [run|test|web|webtest]" >&2; exit 2 ;;
esac

build_dir=${BUILD_DIR:-build}

# The Debian source of package $2, unpacked with Debian's patches into
# $1/$2; apt reads its own source list in $1/apt, the machine's lists stay
# as they are (apt checks the files against the signed index).
debian_source() {
  local apt_dir=$1/apt
  [ -d "$1/$2" ] && return
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/download"
  echo 'deb-src http://deb.debian.org/debian bookworm main' > "$apt_dir/sources.list"
  local options=(-o "Dir::Etc::SourceList=$(cd "$apt_dir" && pwd)/sources.list" -o Dir::Etc::SourceParts=/nonexistent
                 -o "Dir::State::Lists=$(cd "$apt_dir" && pwd)/lists")
  apt-get "${options[@]}" update -q >/dev/null
  (cd "$apt_dir/download" && apt-get "${options[@]}" source --download-only -q "$2" >/dev/null 2>&1)
  rm -rf "$1/$2.part"
  dpkg-source -x "$apt_dir"/download/"$2"_*.dsc "$1/$2.part" >/dev/null
  mv "$1/$2.part" "$1/$2"
}

# Our patches in folder $2 on the source tree $1, each applied once: a tree
# unpacked before a patch came gets it at the next build.
apply_patches() {
  local p
  for p in "$2"/*.patch; do
    patch -d "$1" -p1 -R -s -f --dry-run < "$p" >/dev/null 2>&1 || patch -d "$1" -p1 -s -f < "$p"
  done
}

# SDL, built from its source into the programs with only what the window
# needs linked: the other drivers are loaded when they are tried. The
# patches in cmake/sdl-patches/ say what they change and why.
mkdir -p "$build_dir"
debian_source "$build_dir" libsdl2
apply_patches "$build_dir/libsdl2" cmake/sdl-patches
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DTALO_WERROR="${TALO_WERROR:-OFF}" \
      -DTALO_SANITIZE="${TALO_SANITIZE:-OFF}" -DTALO_SDL_SOURCE="$(cd "$build_dir" && pwd)/libsdl2" >/dev/null

# The web build: emscripten's optimiser needs acorn, and the browser test
# puppeteer-core, both from npm into the build's own folder; Debian's
# emscripten brings its system libraries built.
web_build() {
  local web_dir=${WEB_BUILD_DIR:-build-web}
  local native_dir
  native_dir=$(cd "$build_dir" && pwd)
  cmake --build "$build_dir" -j "$(nproc)" --target dist
  mkdir -p "$web_dir"
  debian_source "$web_dir" expat
  command -v npm >/dev/null || "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends npm
  [ -d "$web_dir/node_modules/acorn" ] && [ -d "$web_dir/node_modules/puppeteer-core" ] ||
    npm install --prefix "$web_dir" --no-save --no-audit --no-fund acorn@8 puppeteer-core@22 >/dev/null
  export NODE_PATH
  NODE_PATH=$(cd "$web_dir" && pwd)/node_modules
  emcmake cmake -S . -B "$web_dir" -DCMAKE_BUILD_TYPE=Release -DTALO_WEB=ON -DTALO_NATIVE_BUILD="$native_dir" \
    -DTALO_EXPAT_SOURCE="$(cd "$web_dir" && pwd)/expat/expat" -DTALO_WERROR="${TALO_WERROR:-OFF}" >/dev/null
  cmake --build "$web_dir" -j "$(nproc)"
}

case "${1:-}" in
  # Only what it starts: the programs and their files, not the tests.
  run)  cmake --build "$build_dir" -j "$(nproc)" --target dist
        exec "$build_dir/dist/TALOBUCH" ;;
  test) cmake --build "$build_dir" -j "$(nproc)"
        ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" ;;
  web)  web_build ;;
  webtest) web_build && node tests/web/browser_test.js "${WEB_BUILD_DIR:-build-web}" ;;
  "")   cmake --build "$build_dir" -j "$(nproc)" ;;
esac
