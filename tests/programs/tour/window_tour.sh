#!/usr/bin/env bash
# A short tour in the real window: ./run opens the menu on a fresh folder under a virtual X server, xdotool charts a
# ticker and opens the communications settings, and the window's own pictures of both are checked to show something.
# Skips itself where Xvfb or xdotool is not installed.
set -euo pipefail
here=$(cd "$(dirname "$0")/../../.." && pwd)
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "window tour skipped: Xvfb or xdotool is not installed"
  exit 0
fi

work=$(mktemp -d)
xvfb="" run=""
finish() {
  [ -n "$run" ] && kill "$run" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "window tour failed: $*" >&2
  [ -e "$work/run.log" ] && sed 's/^/  run: /' "$work/run.log" >&2
  exit 1
}

# Polls the command until it succeeds, for at most the given tenths of a second.
within() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
within 100 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$work/display")"
unset WAYLAND_DISPLAY KRN_KEYS
export KRN_CLOCK=2026-06-16T18:00:00 KRN_DISPLAY_SNAPSHOT="$work/shot.png"

"$here/run" "$work/data" >"$work/run.log" 2>&1 &
run=$!
# ./run may first have a build to bring up to date.
find_window() { window=$(xdotool search --onlyvisible --name '^ZEQ Varentis$' 2>/dev/null | head -1) && [ -n "$window" ]; }
within 1200 find_window || fail "the window did not open"
display_pid=$(xdotool getwindowpid "$window")

# The window's picture once it has stopped changing and, when a second file is named, differs from that one.
snapshot() {
  local out=$1 unlike=${2:-} previous="$work/previous.png"
  rm -f "$previous"
  for _ in $(seq 60); do
    rm -f "$KRN_DISPLAY_SNAPSHOT"
    kill -USR1 "$display_pid"
    within 50 test -s "$KRN_DISPLAY_SNAPSHOT" || fail "the window wrote no picture"
    sleep 0.2
    if [ -e "$previous" ] && cmp -s "$KRN_DISPLAY_SNAPSHOT" "$previous" &&
      { [ -z "$unlike" ] || ! cmp -s "$previous" "$unlike"; }; then
      mv "$previous" "$out"
      return 0
    fi
    mv "$KRN_DISPLAY_SNAPSHOT" "$previous"
  done
  fail "the window did not come to $(basename "$out" .png)"
}

# A picture shows something when no one colour covers nearly all of it and it has more than two.
not_blank() {
  command -v python3 >/dev/null || return 0
  python3 - "$1" <<'EOF'
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
pos, idat, width, height, kind = 8, b'', 0, 0, 2
while pos < len(data):
    length, tag = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if tag == b'IHDR':
        width, height, _, kind = struct.unpack('>IIBB', body[:10])
    elif tag == b'IDAT':
        idat += body
    pos += 12 + length
bpp = 4 if kind == 6 else 3
raw, stride, rows, prior = zlib.decompress(idat), width * bpp, [], bytearray(width * bpp)
for y in range(height):
    f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b, c = prior[i], prior[i - bpp] if i >= bpp else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(bytes(line))
    prior = line
counts = {}
for line in rows[::4]:
    for x in range(0, stride, bpp * 4):
        key = line[x:x + 3]
        counts[key] = counts.get(key, 0) + 1
total = sum(counts.values())
sys.exit(0 if len(counts) > 2 and max(counts.values()) < 0.97 * total else 1)
EOF
}

keys() {
  timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null || true
  timeout 10 xdotool "$@" || fail "xdotool $* did not go through"
}

snapshot "$work/menu.png"
not_blank "$work/menu.png" || fail "the menu is blank"

# The ticker chart screen: the first entry, a ticker, its chart.
keys key Return
snapshot "$work/prompt.png" "$work/menu.png"
keys type ARVB
keys key Return
snapshot "$work/chart.png" "$work/prompt.png"
not_blank "$work/chart.png" || fail "the chart is blank"

# Back to the menu, then the communications settings, the last entry.
keys key Escape
snapshot "$work/prompt-again.png" "$work/chart.png"
keys key Escape
snapshot "$work/menu-again.png" "$work/prompt-again.png"
keys key End Return
snapshot "$work/settings.png" "$work/menu-again.png"
not_blank "$work/settings.png" || fail "the settings form is blank"

# Leave the form (the missing entry is let go), then the menu; the chain and its window end.
keys key Escape
snapshot "$work/missing.png" "$work/settings.png"
keys key Return
sleep 0.3
keys key Escape
snapshot "$work/menu-last.png" "$work/missing.png"
keys key Escape
ended() { ! kill -0 "$run" 2>/dev/null; }
within 100 ended || fail "the menu did not end"
wait "$run" || fail "./run ended with status $?"
run=""
test -s "$work/data/KRNCOMM.IDX" || fail "the settings were not kept"
echo "window tour passed"
