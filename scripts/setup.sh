#!/usr/bin/env bash
# Installs what Orvel needs from Debian's packages and is not there yet, then configures
# and builds it. Sourced by run.sh and test.sh; run as root or with sudo at hand.
set -euo pipefail

ORVEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ORVEL_BUILD_DIR="${ORVEL_BUILD_DIR:-$ORVEL_ROOT/build}"

ORVEL_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    clang-format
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

# Fails, listing them, while clang-format would change any source of src/, tests/ or bench/.
orvel_check_format() {
    local unformatted
    unformatted="$(cd "$ORVEL_ROOT" && find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 \
        | xargs -0 -P "$(nproc)" -n 1 sh -c 'clang-format --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' sh \
        | sort)"

    if [ -n "$unformatted" ]; then
        echo "Not in the format of .clang-format (clang-format -i formats a file):" >&2
        echo "$unformatted" >&2
        return 1
    fi
}

orvel_build() {
    cmake -S "$ORVEL_ROOT" -B "$ORVEL_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$ORVEL_BUILD_DIR" --parallel "$(nproc)"
}
