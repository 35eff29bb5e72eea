#!/usr/bin/env bash
# Installs what Orvel needs from Debian's packages and is not there yet, then configures
# and builds it. Sourced by run.sh and test.sh; run as root or with sudo at hand.
set -euo pipefail

ORVEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ORVEL_BUILD_DIR="${ORVEL_BUILD_DIR:-$ORVEL_ROOT/build}"

ORVEL_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    juce-modules-source
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool x11-apps imagemagick
    fonts-dejavu-core
    xdg-utils
)

orvel_install_packages() {
    local missing=()
    local package
    for package in "${ORVEL_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done

    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi

    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi

    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

orvel_build() {
    cmake -S "$ORVEL_ROOT" -B "$ORVEL_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$ORVEL_BUILD_DIR" --parallel "$(nproc)"
}
