#!/usr/bin/env bash
# The real application started where there is no X display: it must say so on standard
# error and end with a failure status of its own, not be killed by a signal. Run twice:
# with DISPLAY unset (JUCE then tries ":0", so this case runs only when no server answers
# there), and with DISPLAY naming a display that does not exist.
#
#   no_display.sh ORVEL_BINARY
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 ORVEL_BINARY" >&2
    exit 2
fi

app_binary="$1"
work="$(mktemp -d "${TMPDIR:-/tmp}/orvel-no-display.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# start_without_display DESCRIPTION [DISPLAY_VALUE]: fails the test unless Orvel refuses cleanly.
start_without_display() {
    local description="$1"
    local display_setting=(-u DISPLAY)
    if [ $# -ge 2 ]; then
        display_setting=("DISPLAY=$2")
    fi

    rm -rf "$work/home"
    mkdir -p "$work/home/.config"
    local status=0
    env -u WAYLAND_DISPLAY "${display_setting[@]}" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        timeout 30 "$app_binary" >"$work/out.log" 2>"$work/err.log" || status=$?

    fail() {
        echo "FAIL ($description): $*" >&2
        echo "--- standard error:" >&2
        cat "$work/err.log" >&2
        exit 1
    }

    # 124 is timeout's; 128 and above a signal (139 a segmentation fault).
    [ "$status" -ne 0 ] || fail "Orvel ended with status 0"
    [ "$status" -lt 124 ] || fail "Orvel ended with status $status (a signal or a hang)"
    grep -q "no display was found" "$work/err.log" || fail "standard error does not say that there is no display"
    [ -z "$(ls -A "$work/home/.config")" ] || fail "Orvel wrote settings although it could not start"

    echo "passed ($description): status $status, \"$(head -n 1 "$work/err.log")\""
}

if DISPLAY=:0 xdotool getdisplaygeometry >/dev/null 2>&1; then
    echo "skipped (DISPLAY unset): an X server answers on :0"
else
    start_without_display "DISPLAY unset"
fi

start_without_display "DISPLAY names no server" ":4242"
