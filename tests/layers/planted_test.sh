#!/usr/bin/env bash
# The layer check on small trees that carry the real layer map: each planted
# include, folder or link edge is refused with its own line, and the same
# tree without the plant passes.
#   planted_test.sh SOURCE_DIR
set -u
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A tree of the map and one sound file of each kind the plants touch.
fresh_tree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/cmake" "$work/tree/toolkit" "$work/tree/account/ui" "$work/tree/tests/account"
  cp "$source_dir"/cmake/*.cmake "$work/tree/cmake/"
  printf '#include "platform/machine.h"\n#include "toolkit/ui.h"\n' > "$work/tree/toolkit/draw.cpp"
  printf '#include "account/account.h"\n#include "text/date.h"\n' > "$work/tree/account/account.cpp"
  printf '#include "account/account.h"\n#include "toolkit/popup.h"\n' > "$work/tree/account/ui/load_save.cpp"
  printf 'add_library(account_ui STATIC load_save.cpp)\ntalo_link_layer(account_ui)\n' \
    > "$work/tree/account/ui/CMakeLists.txt"
  printf '#include "platform/scripted/scripted_backend.h"\n#include "shell/talobuch.h"\n' \
    > "$work/tree/tests/account/run_test.cpp"
}

check() { cmake -DSOURCE_DIR="$work/tree" -P "$source_dir/tests/layers/check_layers.cmake" 2>&1; }

fresh_tree
out=$(check) || fail "the sound tree is refused: $out"

# plant | the file it writes | what it writes there | the line the check must give
cases=(
  "new folder|newpart/extra.cpp|#include \"shell/talobuch.h\"|newpart/extra.cpp: the folder newpart/ has no row"
  "toolkit uses the window|toolkit/draw.cpp|#include \"platform/sdl/sdl_backend.h\"|toolkit/draw.cpp: toolkit includes platform/sdl/sdl_backend.h of"
  "account uses the scripted host|account/account.cpp|#include \"platform/scripted/scripted_backend.h\"|account/account.cpp: account includes platform/scripted/scripted_backend.h of"
  "data includes its screens|account/account.cpp|#include \"account/ui/load_save.h\"|account/account.cpp: account includes account/ui/load_save.h of"
  "screens include a program|account/ui/load_save.cpp|#include \"shell/talobuch.h\"|account/ui/load_save.cpp: account/ui includes shell/talobuch.h of"
  "upward link edge|account/ui/CMakeLists.txt|target_link_libraries(account_ui PUBLIC settings_data)|account_ui links settings_data, which its row"
  "unknown target links|account/ui/CMakeLists.txt|target_link_libraries(account_extra PUBLIC files)|account_extra links libraries but has no row"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name file line expected <<< "$c"
  fresh_tree
  mkdir -p "$(dirname "$work/tree/$file")"
  printf '%s\n' "$line" >> "$work/tree/$file"
  if out=$(check); then fail "$name: passed"; fi
  out=$(printf '%s' "$out" | tr -s ' \n' '  ')
  [[ $out == *"$expected"* ]] || fail "$name: the check said: $out"
done
echo "every plant refused"
