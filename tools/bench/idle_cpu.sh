#!/usr/bin/env bash
# Idle CPU benchmark (run by hand, not a test): starts PROGRAM in a real
# window, lets it settle, and prints the CPU time it uses over SECONDS
# (default 10) as a percentage of one core. With no DISPLAY set it starts
# Xvfb on :97 or the next free display. With SHOT.png it also saves a
# screenshot of the whole display. At the end the window gets a close
# request; a program still running a few seconds later is killed.
#
#   tools/bench/idle_cpu.sh PROGRAM [SECONDS] [SHOT.png]
#
# Needs Xvfb, xdotool and, for the screenshot, ImageMagick's import.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 3 || ! -x $1 ]]; then
  echo "usage: $0 PROGRAM [SECONDS] [SHOT.png]" >&2
  exit 2
fi
program=$1
seconds=${2:-10}
shot=${3:-}

xvfb_pid=
program_pid=
cleanup() {
  if [[ -n $program_pid ]] && kill -0 "$program_pid" 2>/dev/null; then
    kill "$program_pid" 2>/dev/null || true
    sleep 1
    kill -9 "$program_pid" 2>/dev/null || true
  fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

if [[ -z ${DISPLAY:-} ]]; then
  display=97
  while [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=:$display
  for _ in $(seq 50); do
    [[ -e /tmp/.X11-unix/X$display ]] && break
    sleep 0.1
  done
fi

"$program" >/dev/null 2>&1 &
program_pid=$!
window=$(timeout 10 xdotool search --sync --pid "$program_pid" 2>/dev/null | head -n 1) || true
if [[ -z $window ]]; then
  echo "$program: no window appeared on $DISPLAY" >&2
  exit 1
fi
sleep 2  # the first frames, then idle

# utime + stime of the process, in clock ticks (fields 14 and 15 of its stat).
cpu_ticks() {
  local stat
  stat=$(<"/proc/$program_pid/stat")
  stat=${stat##*) }
  read -r -a fields <<<"$stat"
  echo $((fields[11] + fields[12]))
}

ticks_per_second=$(getconf CLK_TCK)
ticks_before=$(cpu_ticks)
ns_before=$(date +%s%N)
sleep "$seconds"
ticks_after=$(cpu_ticks)
ns_after=$(date +%s%N)

awk -v t=$((ticks_after - ticks_before)) -v hz="$ticks_per_second" -v ns=$((ns_after - ns_before)) \
    -v name="$(basename "$program")" \
    'BEGIN { printf "%s: %.2f %% of one core while idle (%.1f s measured)\n", name, 100 * t / hz / (ns / 1e9), ns / 1e9 }'

if [[ -n $shot ]]; then import -window root "$shot"; fi

# A polite close request (WM_DELETE_WINDOW), as a window manager sends it.
python3 - "$window" <<'PY' 2>/dev/null || true
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

d = x.XOpenDisplay(None)
e = Event()
e.xclient.type = 33  # ClientMessage
e.xclient.window = int(sys.argv[1])
e.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
e.xclient.format = 32
e.xclient.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(d, e.xclient.window, 0, 0, ctypes.byref(e))
x.XFlush(d)
x.XCloseDisplay(d)
PY
for _ in $(seq 30); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
  echo "$(basename "$program") still runs after the close request: killed"
else
  echo "$(basename "$program") ended on the close request"
  program_pid=
fi
