#!/usr/bin/env bash
# The real INSTALL in a terminal (a tmux pane of 80 x 25), typed at as a user
# would: install into C:\KONTO\, the manual, the contact address, the end;
# Ctrl-C in the target field; the terminal closed under it. The terminal
# settings are the same afterwards. Skipped (77) without tmux.
set -u
program=$1
command -v tmux >/dev/null || exit 77

dir=$(mktemp -d)
tmux_() { tmux -S "$dir/socket" "$@"; }
trap 'tmux_ kill-server 2>/dev/null; rm -rf "$dir"' EXIT
mkdir "$dir/dist" "$dir/home"
cp "$program" "$dir/dist/INSTALL"
printf 'TALOBUCH\r\n' >"$dir/dist/TALOBUCH.DOC"
for name in TALOBUCH TALOBUCH.ICN TALOZYK TALOWEG TALO; do printf '%s' "$name" >"$dir/dist/$name"; done
failures=0

fail() {
  echo "FAILED ($1): $2"
  tmux_ capture-pane -p -t "$1" 2>/dev/null
  failures=$((failures + 1))
}

# Waits until the pane shows the text (up to 10 s).
wait_for() {
  local pane=$1 text=$2
  for _ in $(seq 1 100); do
    tmux_ capture-pane -p -t "$pane" 2>/dev/null | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  fail "$pane" "no \"$text\""
  return 1
}

# A pane running INSTALL with TERM set to $2; the terminal settings are noted
# before and after it in $dir/$1.before and $dir/$1.after.
launch() {
  local name=$1 term=$2
  local run="cd '$dir'; stty -g >'$dir/$name.before'; HOME='$dir/home' TERM=$term ./dist/INSTALL;"
  run+=" echo \"rc=\$?\"; stty -g >'$dir/$name.after'; sleep 30"
  if tmux_ has-session 2>/dev/null; then
    tmux_ new-window -d -n "$name" "bash --norc --noprofile -c \"$run\""
  else
    tmux_ -f /dev/null new-session -d -s talo -n "$name" -x 80 -y 25 "bash --norc --noprofile -c \"$run\""
  fi
}

start() { launch "$@" && wait_for "$1" "PROGRAMM  INSTALLIEREN"; }

restored() {
  local name=$1
  wait_for "$name" "rc=0" || return
  for _ in $(seq 1 50); do [[ -s "$dir/$name.after" ]] && break; sleep 0.1; done
  cmp -s "$dir/$name.before" "$dir/$name.after" || fail "$name" "terminal settings changed"
}

# Install, viewer, contact address (white on light grey: bold with 8 colours), end.
for term in tmux-256color screen; do
  name=colours-$(tput -T "$term" colors)
  rm -rf "$dir/home/KONTO"
  start "$name" "$term" || continue
  tmux_ send-keys -t "$name" Enter
  wait_for "$name" "PFAD EINGEBEN oder [ESC]"
  tmux_ send-keys -t "$name" Enter
  wait_for "$name" "VERZEICHNIS NEU ANLEGEN"
  tmux_ send-keys -t "$name" j
  wait_for "$name" "PROGRAMM  INSTALLIEREN"
  tmux_ send-keys -t "$name" Down Enter
  wait_for "$name" "[ESC] = MENUE"
  tmux_ send-keys -t "$name" Escape Down Down Down Enter
  wait_for "$name" "AUTORENADRESSE"
  line=$(tmux_ capture-pane -p -e -t "$name" | sed -n 10p)
  if [[ $term == screen && $line != *$'\e[1m'*"TALOBUCH IST EIN OFFENES PROJEKT"* ]]; then
    fail "$name" "contact address not bold: $(printf '%q' "$line")"
  fi
  tmux_ send-keys -t "$name" x Down Down Down Down Enter
  wait_for "$name" "INSTALLATION TALOBUCH BEENDET.."
  restored "$name"
  [[ "$(ls "$dir/home/KONTO" 2>/dev/null | tr '\n' ' ')" == "TALO TALOBUCH TALOBUCH.DOC TALOBUCH.ICN TALOWEG TALOZYK " ]] ||
    fail "$name" "installed: $(ls "$dir/home/KONTO" 2>/dev/null | tr '\n' ' ')"
done

# A terminal that cannot place the cursor is refused with a message.
launch dumb dumb
wait_for dumb "FEHLER: DAS TERMINAL KANN NICHT BENUTZT WERDEN.."
restored dumb

# A path pasted into the target field, longer than the key buffer; then
# Ctrl-C.
start ctrlc tmux-256color && {
  tmux_ send-keys -t ctrlc Enter
  wait_for ctrlc "PFAD EINGEBEN oder [ESC]"
  tmux_ send-keys -t ctrlc C-l
  tmux_ send-keys -t ctrlc -l 'c:\programme\konten\neu'
  wait_for ctrlc 'C:\PROGRAMME\KONTEN\NEU '
  tmux_ send-keys -t ctrlc C-c
  wait_for ctrlc "INSTALL ABGEBROCHEN.."
  restored ctrlc
}

# The terminal closed while the yes/no hint blinks: INSTALL ends too.
rm -rf "$dir/home/KONTO"
start closed tmux-256color && {
  tmux_ send-keys -t closed Enter Enter
  wait_for closed "VERZEICHNIS NEU ANLEGEN"
  pid=$(pgrep -f "^./dist/INSTALL" -s "$(tmux_ display -p -t closed '#{pane_pid}')" 2>/dev/null | head -1)
  tmux_ kill-window -t closed
  if [[ -n $pid ]]; then
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    ! kill -0 "$pid" 2>/dev/null || fail closed "INSTALL still runs"
  else
    fail closed "no INSTALL process found"
  fi
}

exit $((failures > 0))
