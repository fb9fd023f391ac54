#!/usr/bin/env bash
# Idle CPU of the whole program: Gaugix under Xvfb with the sample dashboard and a
# time chart sampling every 0,1 s, connected to a UDP port on 127.0.0.1 where no
# device sends, on the run page. Measures the process's user and system CPU time
# (utime + stime in /proc/PID/stat) over SECONDS and prints it as a share of one
# core, with the process's thread count. Run by hand; not part of the test command.
# Usage: bench/idle_cpu.sh [BUILD_DIR] [DISPLAY] [SECONDS] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
display=${2:-:95}
seconds=${3:-30}
runs=${4:-1}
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

# Two free loopback UDP ports: Gaugix binds the first, the silent "device" is the second.
read -r gaugix_port device_port < <(python3 - <<'EOF'
import socket
a = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); a.bind(("127.0.0.1", 0))
b = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); b.bind(("127.0.0.1", 0))
print(a.getsockname()[1], b.getsockname()[1])
EOF
)

# The six instruments of the sample dashboard, a time chart at 0,1 s and the port.
project="$work/idle.gaux"
printf '%s\r\n' \
    GXUDPPORT 'ip "127.0.0.1"' "port \"$gaugix_port\"" \
    'clientIp "127.0.0.1"' "clientPort \"$device_port\"" \
    GXBUTTON 'source "#13"' 'position x=50 y=110' 'size x=100 y=80' \
    GXANALOGDISP 'source "#5"' 'position x=50 y=50' 'size x=100 y=40' \
    GXNUMERICDISP 'source "#5"' 'position x=50 y=0' \
    GXREMOTELABEL 'source "#7"' 'position x=200 y=50' 'size x=200 y=40' \
    GXSTRINGSEND 'source "#9"' 'position x=270 y=5' 'size x=130 y=40' \
    GXSWITCH 'position x=50 y=250' 'size x=200 y=40' \
    GXTIMECHART 'source "#5"' 'position x=420 y=50' 'size x=400 y=250' 'dutycycle 0,1' \
    >"$project"

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

results=()
for run in $(seq "$runs"); do
    "$gaugix" "$project" >"$work/gaugix.log" 2>&1 &
    app_pid=$!
    window=$(xdotool search --sync --onlyvisible --name '^Gaugix$' | head -n 1)
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    sleep 1
    # The run page ("Ausführen", the first tab), then F5 connects.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove "$((X + 170))" "$((Y + 16))" click 1
    sleep 0.5
    xdotool key --window "$window" F5
    for _ in $(seq 50); do
        ss -uan | grep -q "127.0.0.1:$gaugix_port " && break
        sleep 0.1
    done
    ss -uan | grep -q "127.0.0.1:$gaugix_port " || { echo "Gaugix did not connect" >&2; exit 1; }
    sleep 3 # start-up work settles
    # SHOT=FILE.png keeps a screenshot of what is measured.
    [ -n "${SHOT:-}" ] && import -window root "$SHOT"
    before=$(cpu_ticks "$app_pid")
    sleep "$seconds"
    after=$(cpu_ticks "$app_pid")
    threads=$(awk '/^Threads:/ { print $2 }' "/proc/$app_pid/status")
    share=$(awk -v d=$((after - before)) -v t="$ticks" -v s="$seconds" \
        'BEGIN { printf "%.3f", 100 * d / t / s }')
    echo "run $run: $share % of a core over $seconds s ($((after - before)) ticks), $threads threads"
    results+=("$share")
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
done
printf '%s\n' "${results[@]}" | sort -g |
    awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
           printf "median of %d: %.3f %% of a core\n", NR, m }'
