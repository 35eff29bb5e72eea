#!/usr/bin/env bash
# Runs a command on an X display of its own: a new Xvfb that picks a free display number
# itself, so runs in parallel and a desktop's own display never meet.
#   run_on_own_display.sh COMMAND [ARGUMENTS...]
set -euo pipefail

if ! command -v Xvfb >/dev/null; then
    echo "run_on_own_display.sh: Xvfb is missing (Debian package xvfb, see scripts/setup.sh)" >&2
    exit 1
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/orvel-display.XXXXXX")"
xvfb_pid=""

cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/displayfd" 2>"$work/xvfb.log" &
xvfb_pid=$!

if ! read -r -t 20 display <"$work/displayfd" || [ -z "$display" ]; then
    echo "run_on_own_display.sh: Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi

export DISPLAY=":$display"
"$@"
