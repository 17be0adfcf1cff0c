#!/usr/bin/env bash
# cmake --install into a fresh temporary prefix (with a blank in its name):
# every file in its place, desktop entries, manual pages and the AppStream
# metainfo that validate, and the programs run from the read-only tree,
# keeping their settings and data in the user's XDG directories. A
# read-only copy of the distribution folder does the same for a user who
# cannot write it.
#
#   install_test.sh BUILD_DIR     (exit 77: a validator is missing: man,
#                                  appstreamcli or desktop-file-validate)
set -euo pipefail
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
prefix="$work/pre fix"
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/TALOBUCH bin/TALOZYK bin/TALOWEG bin/TALO \
         share/talobuch/TALOBUCH.ICN share/talobuch/TALOBUCH.DOC \
         share/applications/talobuch.desktop share/applications/talozyk.desktop \
         share/icons/hicolor/{32x32,64x64,128x128}/apps/{talobuch,talozyk}.png \
         share/man/man1/{TALOBUCH,TALOZYK,TALOWEG,TALO}.1 share/metainfo/de.talobuch.TALOBUCH.metainfo.xml \
         share/doc/talobuch/README.md share/doc/talobuch/TALOBUCH.DOC.txt; do
  [[ -f $prefix/$f ]] || fail "$f is not installed"
done
[[ ! -e $prefix/share/man/man1/INSTALL.1 ]] || fail "a manual page for INSTALL is installed"

# The manual pages read without a complaint and hold the sections a user
# looks for; the metainfo and the desktop entries validate, in German and
# English.
missing=()
if command -v man >/dev/null; then
  for page in "$prefix"/share/man/man1/*.1; do
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>"$work/man.err") || fail "man -l $page"
    [[ ! -s $work/man.err ]] || fail "man -l $page: $(cat "$work/man.err")"
    for section in NAME ÜBERSICHT DATEIEN "DRUCKDIENST (LPT1.CFG)" RÜCKGABEWERT; do
      grep -q "^$section" <<<"$text" || fail "$page has no section $section"
    done
  done
  grep -q "befehl = " <<<"$(LC_ALL=C.UTF-8 man -l "$prefix/share/man/man1/TALOBUCH.1")" ||
    fail "TALOBUCH.1 names no LPT1.CFG key befehl"
else
  missing+=(man)
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/de.talobuch.TALOBUCH.metainfo.xml" >"$work/as.out" ||
    fail "appstreamcli: $(cat "$work/as.out")"
else
  missing+=(appstreamcli)
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix"/share/applications/*.desktop
else
  missing+=(desktop-file-validate)
fi
for entry in "$prefix"/share/applications/*.desktop; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key=" "$entry" && grep -q "^$key\[de\]=" "$entry" || fail "$entry: $key not in English and German"
  done
done
[[ ! -e $prefix/bin/INSTALL ]] || fail "INSTALL is installed"
for program in TALOBUCH TALOZYK; do
  entry=$prefix/share/applications/${program,,}.desktop
  grep -qxF "Exec=\"$prefix/bin/$program\"" "$entry" || fail "$entry: $(grep Exec "$entry")"
  # the window's class is the program's name: the desktop shows the entry's icon for it
  grep -qxF "StartupWMClass=$program" "$entry" || fail "$entry names no window class $program"
done

# The installed tree, read-only, and a user with nothing yet.
chmod -R a-w "$prefix"
touch "$work/installed"
export HOME=$work/home
unset XDG_CONFIG_HOME XDG_DATA_HOME
mkdir -p "$HOME"
config=$HOME/.config/talobuch
data=$HOME/.local/share/talobuch

# The graphical programs start (no display: SDL's dummy video) and end on
# a termination request; they make the user's directories.
for program in TALOBUCH TALOZYK; do
  rm -rf "$HOME/.config" "$HOME/.local"
  SDL_VIDEODRIVER=dummy timeout -k 5 -s TERM 2 "$prefix/bin/$program" >"$work/out" 2>&1 || true
  ! grep -q "FEHLER" "$work/out" || fail "$program: $(cat "$work/out")"
  [[ -d $config && -d $data ]] || fail "$program made no user directories"
  [[ $(stat -c %a "$config") == 700 ]] || fail "$config is not the user's alone"
done

# An account in the user's data directory: TALO and TALOWEG of the tree
# find it there without any setting.
"$build/tools/bench/make_bookings" "$data" 3 12345
"$prefix/bin/TALO" list | grep -q "^12345 *3 " || fail "TALO list: $("$prefix/bin/TALO" list 2>&1)"
[[ $("$prefix/bin/TALO" csv 12345 | wc -l) == 4 ]] || fail "TALO csv"
"$prefix/bin/TALOWEG" 12345 | grep -q "OK: 12345 gel" || fail "TALOWEG"
[[ ! -e $data/Y0000012.345 ]] || fail "TALOWEG left the account file"

# TALOBUCH.CFG in the user's settings directory names the data directory
# (written with python3 where it is there).
if command -v python3 >/dev/null; then
  mkdir -p "$work/elsewhere"
  "$build/tools/bench/make_bookings" "$work/elsewhere" 2 777
  python3 -c 'import sys; p = sys.argv[2].encode(); open(sys.argv[1], "wb").write(bytes(51) + bytes([len(p), len(p)]) + p)' \
    "$config/TALOBUCH.CFG" "$work/elsewhere/"
  "$prefix/bin/TALO" list | grep -q "^777 " || fail "TALO ignores $config/TALOBUCH.CFG"
fi

# Nothing was written into the tree.
[[ -z $(find "$prefix" -newer "$work/installed") ]] || fail "files written into the tree"

# A read-only copy of the distribution folder, for a user who cannot write
# it (root can write anything, so root tries as nobody).
portable=$work/portable
cp -r "$build/dist" "$portable"
chmod -R a-w "$portable"
run_as_user=()
if [[ $(id -u) == 0 ]]; then
  command -v setpriv >/dev/null || { echo "setpriv missing: read-only folder not tried"; exit $(( ${#missing[@]} ? 77 : 0 )); }
  run_as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  mkdir -p "$work/nobody"
  chown 65534:65534 "$work/nobody"
fi
HOME=$work/nobody SDL_VIDEODRIVER=dummy timeout -k 5 -s TERM 2 "${run_as_user[@]}" "$portable/TALOBUCH" >"$work/out" 2>&1 || true
! grep -q "FEHLER" "$work/out" || fail "read-only folder: $(cat "$work/out")"
[[ -d $work/nobody/.config/talobuch && -d $work/nobody/.local/share/talobuch ]] ||
  fail "a read-only program folder uses no user directories"

if [[ ${#missing[@]} -gt 0 ]]; then
  echo "missing, so not validated with them: ${missing[*]}"
  exit 77
fi
echo "installed and run from $prefix"
