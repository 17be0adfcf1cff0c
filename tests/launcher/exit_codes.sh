#!/usr/bin/env bash
# The real programs' command lines and exit codes:
#   exit_codes.sh DIST_DIR VERSION_HEADER
# --help and --version answer on standard output with code 0; a wrong option
# gets the usage on the error stream and code 2; a graphical program without
# a display keeps its own message on the terminal, says why in one line on
# the error stream and ends with code 1; TALOWEG --help deletes nothing.
set -u
dist=$1 header=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export LC_ALL=C.UTF-8
version=$(sed -n 's/.*kVersion = "\(.*\)";/\1/p' "$header")
revision=$(sed -n 's/.*kRevision = "\(.*\)";/\1/p' "$header")

# The programs in a folder of their own, with the icon file.
mkdir "$work/program"
for f in TALOBUCH TALOZYK INSTALL TALOWEG TALO TALOBUCH.ICN; do cp "$dist/$f" "$work/program/"; done

# run PROGRAM ARGS...: sets rc, out and err.
run() {
  "$work/program/$1" "${@:2}" >"$work/out" 2>"$work/err" </dev/null
  rc=$?
  out=$(cat "$work/out") err=$(cat "$work/err")
}

for program in TALOBUCH TALOZYK INSTALL TALOWEG TALO; do
  run $program --version
  [[ $rc == 0 && $out == "$program $version ($revision)" && -z $err ]] || fail "$program --version: $rc [$out] [$err]"
  for help in --help -h; do
    run $program $help
    [[ $rc == 0 && $out == "$program - "* && $out == *"Aufruf:"* && -z $err ]] || fail "$program $help: $rc [$out] [$err]"
  done
  run $program --gibt-es-nicht
  [[ $rc == 2 && -z $out && $err == "FEHLER: Ungültiger Aufruf.."$'\n'"Aufruf:"*"$program"* ]] ||
    fail "$program --gibt-es-nicht: $rc [$out] [$err]"
done
run TALOBUCH -x
[[ $rc == 2 ]] || fail "TALOBUCH -x: $rc"

# TALOWEG: --help and other options are no account numbers; after "--" an
# account number may start with "-".
printf 'x' >"$work/program/KONTO.LST"
for args in "--help" "--HELP"; do
  run TALOWEG $args
  [[ $out != *"NICHT GEFUNDEN"* && $err != *"NICHT GEFUNDEN"* ]] || fail "TALOWEG $args: [$out] [$err]"
done
[[ $(cat "$work/program/KONTO.LST") == x ]] || fail "TALOWEG changed KONTO.LST"
run TALOWEG -- --HELP
[[ $rc == 0 && -z $err && $out == *"DATEI NICHT GEFUNDEN"* ]] || fail "TALOWEG -- --HELP: $rc [$out] [$err]"
run TALOWEG
[[ $rc == 0 && $out == *"Syntax: TALOWEG [Kontonummer]"* ]] || fail "TALOWEG alone: $rc [$out]"

# No display: the DOS message on the terminal, one line on the error stream.
for program in TALOBUCH TALOZYK; do
  SDL_VIDEODRIVER=none run $program
  [[ $rc == 1 ]] || fail "$program without a display: exit code $rc"
  [[ $out == *"FEHLER: GRAFIK KANN NICHT INSTALLIERT WERDEN"* ]] || fail "$program: [$out]"
  [[ $(wc -l <"$work/err") == 1 && $err == "FEHLER: DAS FENSTER KANN NICHT GEÖFFNET WERDEN ("*").." ]] ||
    fail "$program: [$err]"
done
# Without its icon file the DOS program's fatal end stands: code 0.
rm "$work/program/TALOBUCH.ICN"
SDL_VIDEODRIVER=none run TALOBUCH
[[ $rc == 0 && $out == *"FEHLER: ICONS NICHT GEFUNDEN"* && -z $err ]] || fail "TALOBUCH without icons: $rc [$out] [$err]"
exit 0
