#!/usr/bin/env bash
# Opening a project of COUNT mixed instruments in the whole program under Xvfb, both
# ways: `gaugix FILE`, and "Öffnen" with the name typed into the dialog (xdotool).
# Prints the CPU time gaugix spends until it is idle again, after start-up (the
# command line) or after the dialog is up (the dialog), in seconds. CPU time, not
# wall time, so a shared machine does not skew it. Run by hand, not by the tests.
# Usage: bench/open_whole_program.sh [BUILD_DIR] [COUNT]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
count=${2:-10000}
gaugix="$build/src/app/gaugix"
[ -x "$gaugix" ] || { echo "missing $gaugix" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "xdotool is missing" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Numeric displays and remote labels taking turns, each at its own place.
project="$work/mixed.gaux"
for ((i = 0; i < count; i++)); do
    if ((i % 2 == 0)); then kind=GXNUMERICDISP; else kind=GXREMOTELABEL; fi
    printf '%s\r\ndenom "Anzeige %d"\r\nsource "#%d"\r\nposition x=%d y=%d\r\nsize x=200 y=50\r\n' \
        "$kind" "$i" $((i % 999 + 1)) $((i % 40 * 210)) $((i / 40 % 150 * 60))
done >"$project"

Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(tr -d '\n' <"$work/display")"

# CPU ticks (1/100 s) of gaugix once it has used none for two seconds.
ticksWhenIdle() {
    local last=-1 same=0 now
    while [ "$same" -lt 4 ]; do
        sleep 0.5
        now=$(awk '{print $14 + $15}' "/proc/$app_pid/stat")
        if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; fi
        last=$now
    done
    echo "$now"
}
seconds() { awk -v t="$1" 'BEGIN { printf "%.2f", t / 100 }'; }

"$gaugix" >/dev/null 2>&1 &
app_pid=$!
started=$(ticksWhenIdle)
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

"$gaugix" "$project" >/dev/null 2>&1 &
app_pid=$!
opened=$(ticksWhenIdle)
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
echo "gaugix FILE, $count instruments: $(seconds $((opened - started))) s CPU"

"$gaugix" >/dev/null 2>&1 &
app_pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Gaugix$' | head -n 1)
ticksWhenIdle >/dev/null
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y of the window
xdotool mousemove $((X + 44)) $((Y + 15)) click 1 # the open icon, second from the left
sleep 1
before=$(ticksWhenIdle)
xdotool type --delay 20 "$project"
xdotool key Return
after=$(ticksWhenIdle)
echo "Öffnen, $count instruments: $(seconds $((after - before))) s CPU (typing included)"
