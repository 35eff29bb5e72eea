#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Orvel and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

orvel_install_packages
orvel_build -DORVEL_BUILD_TESTS=OFF

app="$(find "$ORVEL_BUILD_DIR/src/app" -type f -name Orvel -perm -u+x 2>/dev/null | head -n 1)"
if [ -z "$app" ]; then
    echo "This build has no application yet: only the libraries and the tools are built." >&2
    exit 1
fi

exec "$app" "$@"
