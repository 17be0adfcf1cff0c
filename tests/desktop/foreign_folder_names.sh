#!/usr/bin/env bash
# TALOWEG and TALO started from a program folder whose name is not code
# page 437 (or not even UTF-8) work in that folder alone: the account of the
# same number in the parent folder, and in a sibling named as the folder
# would be without those characters, keeps every byte. No program starts in
# a folder whose name holds a "\".
#
#   foreign_folder_names.sh DIST_DIR
set -uo pipefail
dist=$1
source "$(dirname "$0")/script_frame.sh"

# Account 123 in a folder: its KONTO.LST entry with COUNT bookings, its
# account file and its backup.
account() {  # DIR COUNT
  mkdir -p "$1"
  printf "\\x03123\\0\\0\\0\\0\\0\\0\\0\\x$(printf '%02x' "$2")\\0\\0\\0\\0\\0\\0\\0\\x01+" >"$1/KONTO.LST"
  printf 'Y%s' "$2" >"$1/Y0000000.123"
  printf 'Z%s' "$2" >"$1/Z0000000.123"
}

# The names and bytes of the files of a folder (not of its subfolders).
snapshot() {
  (cd "$1" && find . -maxdepth 1 -type f -print0 | sort -z | xargs -0 -r sha256sum)
}

account "$root" 9
account "$root/Konten-ód" 8
account "$root/Knten" 7
folders=("Konten-łódź" "łęść" $'K\xf6nten')  # the last in Latin-1
count=1
for folder in "${folders[@]}"; do
  account "$root/$folder" "$count"
  cp "$dist/TALOWEG" "$dist/TALO" "$root/$folder/"
  count=$((count + 1))
done
before=$(snapshot "$root"; snapshot "$root/Konten-ód"; snapshot "$root/Knten")

count=1
for folder in "${folders[@]}"; do
  dir=$root/$folder
  listed=$("$dir/TALO" list)
  grep -Eq "^123 +$count " <<<"$listed" || fail "TALO in $folder listed: $listed"
  deleted=$("$dir/TALOWEG" 123)
  expected=$'OK: Eintrag 123 aus KONTO.LST entfernt..\nFEHLER: DATEI NICHT GEFUNDEN\nOK: 123 gelöscht..\nOK: Backup 123 gelöscht..'
  [[ $deleted == "$expected" ]] || fail "TALOWEG in $folder wrote: $deleted"
  [[ -f $dir/KONTO.LST && ! -s $dir/KONTO.LST ]] || fail "KONTO.LST in $folder still holds the entry"
  [[ ! -e $dir/Y0000000.123 && ! -e $dir/Z0000000.123 ]] || fail "the account files in $folder are still there"
  count=$((count + 1))
done

after=$(snapshot "$root"; snapshot "$root/Konten-ód"; snapshot "$root/Knten")
[[ $before == "$after" ]] || fail $'the parent or a sibling changed:\n'"$before"$'\n---\n'"$after"

# A folder named with a "\" would be read as two: every program refuses to
# start there, and the folder that reading names keeps its files.
account "$root/Konten/neu" 5
own="$root/Konten\neu"
account "$own" 6
cp "$dist/TALOBUCH" "$dist/TALOZYK" "$dist/INSTALL" "$dist/TALOWEG" "$dist/TALO" "$own/"
before=$(snapshot "$root/Konten/neu"; snapshot "$own")
refusal="FEHLER: VERZEICHNIS NICHT NUTZBAR (\\ IM NAMEN ODER ÜBER 255 ZEICHEN): $own/"
for program in "TALOBUCH" "TALOZYK" "INSTALL" "TALOWEG 123" "TALO list"; do
  read -r name argument <<<"$program"
  errors=$("$own/$name" ${argument:+"$argument"} 2>&1 >/dev/null </dev/null)
  code=$?
  [[ $code -eq 1 && $errors == "$refusal" ]] || fail "$name in $own: exit code $code, $errors"
done
after=$(snapshot "$root/Konten/neu"; snapshot "$own")
[[ $before == "$after" ]] || fail "a program started in $own changed files"
exit $status
