#!/usr/bin/env bash
# talorun drives a program other than TALOBUCH with the same script language:
#   talorun_scenario.sh TALORUN DIST_DIR SCRIPT_DIR talozyk|install
# TALOZYK: a card typed in and saved lands in TALOZYK.DAT, the screenshot is
# the 640 x 480 card screen. INSTALL: the product files are copied into
# C:\KONTO\ (under HOME), the screenshot is the 80 x 25 text screen.
set -u
talorun=$1 dist=$2 scripts=$3 which=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Width and height of a PNG file, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }

mkdir "$work/program" "$work/home"
cd "$work" || exit 1
case $which in
  talozyk)
    cp "$dist/TALOBUCH.ICN" program/
    out=$("$talorun" --program TALOZYK program "$scripts/new_card.script") || fail "exit code $?: $out"
    [[ $out == *$'\ntalorun: the program ended' ]] || fail "$out"
    [[ $(stat -c %s program/TALOZYK.DAT) == 293 ]] || fail "TALOZYK.DAT: $(ls -l program)"
    grep -q "MIETE" program/TALOZYK.DAT || fail "the card's text is not in TALOZYK.DAT"
    [[ $(png_size card.png) == 640x480 ]] || fail "card.png is $(png_size card.png)"
    ;;
  install)
    for f in TALOBUCH TALOBUCH.ICN TALOBUCH.DOC TALOZYK TALOWEG TALO; do cp "$dist/$f" program/; done
    # INSTALL ends in the target directory, as on DOS: the screenshot's path is whole.
    sed "s|^shot menu.png|shot $work/menu.png|" "$scripts/install_into_konto.script" >install.script
    out=$(HOME=$work/home "$talorun" --program INSTALL program install.script) ||
      fail "exit code $?: $out"
    [[ $out == $'INSTALLATION TALOBUCH BEENDET..\n\ntalorun: the program ended' ]] || fail "$out"
    for f in TALOBUCH TALOBUCH.ICN TALOBUCH.DOC TALOZYK TALOWEG TALO; do
      cmp -s "program/$f" "home/KONTO/$f" || fail "$f was not copied"
    done
    [[ $(png_size menu.png) == 640x400 ]] || fail "menu.png is $(png_size menu.png)"
    ;;
  *) fail "no scenario $which" ;;
esac
