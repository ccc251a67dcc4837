#!/usr/bin/env bash
# Installs the Debian packages that building and testing Sunvane needs, and
# nothing when they are all there already (no network, no apt-get update).
set -euo pipefail

packages=(
    cmake make g++ pkg-config
    libgtest-dev libbenchmark-dev
    qt6-base-dev libgl-dev
    fontconfig fonts-dejavu-core fonts-urw-base35
    xvfb xdotool x11-utils libx11-dev
    clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Run this script as root (or install them with apt-get) first." >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
