#!/usr/bin/env bash
# The whole program under Xvfb, driven by a real X mouse and keyboard (xdotool):
# `gaugix FILE` opens a project, an instrument is dragged by 37,23 pixels, the Right
# arrow moves it on to the next multiple of 10, "Projekt speichern" saves, and the
# saved position must be 140,123. Then its bottom-right handle resizes it, Ctrl+Z
# takes the size back and Ctrl+Y brings it again, each saved with Ctrl+S.
# Usage: scripts/xvfb-edit-check.sh [BUILD_DIR] [DISPLAY] [SCREENSHOT.png]
# Without DISPLAY (or with "auto") Xvfb picks a free display number itself.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
display=${2:-auto}
shot=${3:-}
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

project="$work/check.gaux"
printf '%s\r\n' \
    GXNUMERICDISP 'denom "Druck"' 'source "#5"' 'position x=100 y=100' 'size x=200 y=50' \
    GXREMOTELABEL 'denom "Status"' 'source "#7"' 'position x=350 y=200' 'size x=200 y=40' \
    >"$project"

if [ "$display" = auto ]; then
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    display=":$(tr -d '\n' <"$work/display")"
else
    Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
fi
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# The window at its first-start size and place, whatever the user's last run left.
XDG_CONFIG_HOME="$work/config" "$gaugix" "$project" >"$work/gaugix.log" 2>&1 &
app_pid=$!
# The title names the project: "check.gaux – Gaugix".
window=$(timeout 30 xdotool search --sync --onlyvisible --name 'Gaugix$' | head -n 1)
[ -n "$window" ] || { echo "FAILED: no Gaugix window within 30 s" >&2; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y of the window

# The canvas starts 120 pixels below the window's top; press inside the numeric
# display and drag it by 37,23 in small steps, as a hand would.
x=$((X + 150)) y=$((Y + 120 + 125))
xdotool mousemove "$x" "$y" mousedown 1
for step in $(seq 1 37); do
    xdotool mousemove "$((x + step))" "$((y + step * 23 / 37))"
done
xdotool mouseup 1
sleep 0.3
xdotool key Right
sleep 0.3
[ -n "$shot" ] && import -window root "$shot"
# "Projekt speichern": the project has a file name, so it is written at once.
xdotool mousemove "$((X + 104))" "$((Y + 14))" click 1
sleep 1

saved=$(tr -d '\r' <"$project")
expected_numeric=$'GXNUMERICDISP\ndenom "Druck"\nsource "#5"'
if ! grep -q 'position x=140 y=123' <<<"$saved"; then
    echo "FAILED: the numeric display was not saved at 140,123:" >&2
    echo "$saved" >&2
    exit 1
fi
if ! grep -q 'position x=350 y=200' <<<"$saved"; then
    echo "FAILED: the remote label moved:" >&2
    echo "$saved" >&2
    exit 1
fi
[ "${saved:0:${#expected_numeric}}" = "$expected_numeric" ] || {
    echo "FAILED: unexpected project:" >&2
    echo "$saved" >&2
    exit 1
}

# Ctrl+Z takes the arrow key's step back, Ctrl+S saves without asking.
xdotool key ctrl+z
sleep 0.3
xdotool key ctrl+s
sleep 1
if ! tr -d '\r' <"$project" | grep -q 'position x=137 y=123'; then
    echo "FAILED: Ctrl+Z and Ctrl+S did not save the dragged position 137,123:" >&2
    tr -d '\r' <"$project" >&2
    exit 1
fi

# The numeric display (137,123, 200 x 50) is marked alone; its bottom-right handle
# sits on the ring, 1 pixel beyond its right and bottom edges. Dragged by 62,36 it
# snaps to the grid: right edge 400, bottom edge 210, so 263 x 87.
xdotool mousemove "$((X + 137 + 100))" "$((Y + 120 + 123 + 25))" click 1
sleep 0.3
x=$((X + 137 + 201)) y=$((Y + 120 + 123 + 51))
# One xdotool run for the whole drag: starting a process per step costs seconds.
steps=()
for step in $(seq 2 2 62); do
    steps+=(mousemove "$((x + step))" "$((y + step * 36 / 62))")
done
xdotool mousemove "$x" "$y" mousedown 1 "${steps[@]}" mouseup 1
sleep 0.3
[ -n "$shot" ] && import -window root "${shot%.png}-resized.png"
saved_size() {
    xdotool key ctrl+s
    sleep 0.4
    tr -d '\r' <"$project" | sed -n '/^GXNUMERICDISP/,/^GXREMOTELABEL/p' | grep '^size '
}
# No save before Ctrl+Z: the size that Ctrl+Y brings back shows the drag's.
xdotool key ctrl+z
sleep 0.3
undone=$(saved_size)
xdotool key ctrl+y
sleep 0.3
redone=$(saved_size)
if [ "$undone" != "size x=200 y=50" ] || [ "$redone" != "size x=263 y=87" ]; then
    echo "FAILED: resized by the handle, undone and redone, the numeric display was saved" \
        "as '$undone', '$redone' instead of 200x50, 263x87" >&2
    tr -d '\r' <"$project" >&2
    exit 1
fi
if ! tr -d '\r' <"$project" | grep -q 'position x=137 y=123'; then
    echo "FAILED: resizing by the bottom-right handle moved the numeric display:" >&2
    tr -d '\r' <"$project" >&2
    exit 1
fi
echo "xvfb edit check: dragged, moved by the arrow key and saved at 140,123;" \
    "undone with Ctrl+Z and saved with Ctrl+S at 137,123;" \
    "resized by its corner handle to 263x87, undone to 200x50 and redone"
