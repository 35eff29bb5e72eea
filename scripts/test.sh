#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything (tests and benchmarks) and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

orvel_install_packages
orvel_build -DORVEL_BUILD_TESTS=ON

cd "$ORVEL_BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
