#!/usr/bin/env bash
# TALOWEG and TALO of an installed tree, under a home that cannot hold the
# user's directories (a file in its place), say so on the error stream
# before they go on; under a home that can, they make them and say nothing.
#
#   user_directories_missing.sh DIST_DIR
set -uo pipefail
dist=$1
source "$(dirname "$0")/script_frame.sh"

mkdir -p "$root/usr/bin" "$root/usr/share/talobuch" "$root/home"
cp "$dist/TALOWEG" "$dist/TALO" "$root/usr/bin/"
cp "$dist/TALOBUCH.ICN" "$root/usr/share/talobuch/"
touch "$root/blocked"
unset XDG_CONFIG_HOME XDG_DATA_HOME

expected="FEHLER: Benutzerverzeichnis $root/blocked/.config/talobuch/ nicht angelegt..
FEHLER: Benutzerverzeichnis $root/blocked/.local/share/talobuch/ nicht angelegt.."
for program in "TALOWEG 123" "TALO list"; do
  read -r name argument <<<"$program"
  errors=$(HOME=$root/blocked "$root/usr/bin/$name" "$argument" 2>&1 >/dev/null)
  [[ $errors == "$expected"* ]] || fail "$name under a blocked home wrote: $errors"
  errors=$(HOME=$root/home "$root/usr/bin/$name" "$argument" 2>&1 >/dev/null)
  [[ $errors != *Benutzerverzeichnis* ]] || fail "$name under a usable home wrote: $errors"
  [[ -d $root/home/.config/talobuch && -d $root/home/.local/share/talobuch ]] || fail "$name made no user directories"
  rm -rf "$root/home/.config" "$root/home/.local"
done
exit $status
