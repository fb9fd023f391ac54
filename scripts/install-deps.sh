#!/usr/bin/env bash
# Installs the Debian packages Gaugix needs to build, run and test, if missing.
set -euo pipefail

packages=(
    cmake g++ make ninja-build pkg-config
    qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-serialport-dev libgl-dev
    qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-dev
    libmosquitto-dev mosquitto libfftw3-dev
    qt6-httpserver-dev qt6-websockets-dev libqrencode-dev libpng-dev chromium chromium-driver
    socat xvfb xauth fonts-dejavu-core fonts-liberation xdotool imagemagick
    desktop-file-utils libxml2-utils shared-mime-info dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "Need root or sudo to install: ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
