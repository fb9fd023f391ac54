#!/usr/bin/env bash
# The delay from a datagram to the browser: the whole program (gaugix --headless
# --web) with INSTRUMENTS displays (analog and numeric in turn) on channel 5 of a UDP
# port on 127.0.0.1, watched by Debian's headless Chromium. A sender sends a new
# value at a random moment about once a second; the page notes the clock time at
# which it drew each picture, and the delay of a value is from just before its
# datagram left to the drawing of the last of the INSTRUMENTS pictures it changed.
# Prints the median, the 90th percentile and the largest of SAMPLES delays. Run by
# hand; not part of the test command.
# Usage: bench/web_delay.sh [BUILD_DIR] [SAMPLES] [INSTRUMENTS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
samples=${2:-40}
instruments=${3:-100}
gaugix="$build/src/app/gaugix"
[ -x "$gaugix" ] || { echo "missing $gaugix" >&2; exit 2; }
[ -x /usr/bin/chromedriver ] || { echo "chromedriver is missing (scripts/install-deps.sh)" >&2; exit 2; }

work=$(mktemp -d)
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

read -r gaugix_port device_port web_port < <(/usr/bin/python3 - <<'PY'
import socket
a = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); a.bind(("127.0.0.1", 0))
b = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); b.bind(("127.0.0.1", 0))
c = socket.socket(); c.bind(("127.0.0.1", 0))
print(a.getsockname()[1], b.getsockname()[1], c.getsockname()[1])
PY
)

project="$work/verzoegerung.gaux"
{
    printf '%s\r\n' GXUDPPORT 'ip "127.0.0.1"' "port \"$gaugix_port\"" \
        'clientIp "127.0.0.1"' "clientPort \"$device_port\""
    for i in $(seq 0 $((instruments - 1))); do
        x=$(((i % 10) * 210))
        y=$((i / 10 * 85))
        if [ $((i % 2)) -eq 0 ]; then
            printf '%s\r\n' GXANALOGDISP 'source "#5"' "position x=$x y=$y" 'size x=200 y=80'
        else
            printf '%s\r\n' GXNUMERICDISP 'source "#5"' "position x=$x y=$y"
        fi
    done
} >"$project"

# No display: the headless program on the offscreen platform, settings of its own.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" \
    "$gaugix" --headless --web "127.0.0.1:$web_port" "$project" >"$work/gaugix.log" 2>&1 &
app_pid=$!
for _ in $(seq 100); do
    grep -q "verbunden" "$work/gaugix.log" && break
    sleep 0.1
done
grep -q "verbunden" "$work/gaugix.log" || { cat "$work/gaugix.log" >&2; exit 1; }

/usr/bin/python3 - "$web_port" "$gaugix_port" "$device_port" "$samples" "$instruments" <<'PY'
import random, socket, statistics, sys, time
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

web_port, gaugix_port, device_port, samples, instruments = (int(a) for a in sys.argv[1:6])
options = webdriver.ChromeOptions()
options.binary_location = "/usr/bin/chromium"
for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1000,800"):
    options.add_argument(argument)
browser = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
# The port takes datagrams from its device's address only.
sender = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
sender.bind(("127.0.0.1", device_port))
try:
    browser.get(f"http://127.0.0.1:{web_port}/")
    # The page counts the pictures it drew in window.gaugixFrames: each count is
    # noted with the clock time (the same clock as time.time() here).
    browser.execute_script("""
        window.drawnAt = [];
        let frames = window.gaugixFrames;
        Object.defineProperty(window, "gaugixFrames", {
            get() { return frames; },
            set(value) { frames = value; window.drawnAt.push(Date.now()); },
        });""")
    deadline = time.time() + 10
    while browser.execute_script("return window.drawnAt.length;") == 0:
        if time.time() > deadline:
            sys.exit("the page drew no canvas")
        time.sleep(0.05)
    time.sleep(1)
    delays = []
    value = 0
    for _ in range(samples):
        # A random moment against the program's 400 ms ticks.
        time.sleep(random.uniform(0.8, 1.6))
        drawn = browser.execute_script("return window.drawnAt.length;")
        value = (value + 7) % 100
        sent = time.time() * 1000
        sender.sendto(f"#5F{value};".encode(), ("127.0.0.1", gaugix_port))
        deadline = time.time() + 3
        while True:
            times = browser.execute_script("return window.drawnAt;")
            if len(times) >= drawn + instruments:
                delays.append(times[drawn + instruments - 1] - sent)
                break
            if time.time() > deadline:
                delays.append(float("inf"))
                break
            time.sleep(0.02)
    delays.sort()
    print(f"{instruments} instruments, {samples} values: delay median "
          f"{statistics.median(delays):.0f} ms, 90th percentile "
          f"{delays[int(len(delays) * 0.9) - 1]:.0f} ms, largest {delays[-1]:.0f} ms")
finally:
    browser.quit()
PY
