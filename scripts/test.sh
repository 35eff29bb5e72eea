#!/usr/bin/env bash
# Sets up a fresh Debian machine, checks that every source is in the project's format, builds
# everything (tests and benchmarks) and runs every test; then builds the tests again with
# AddressSanitizer and UndefinedBehaviorSanitizer, in a build folder of their own, and runs
# them there.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

orvel_install_packages
orvel_check_format
orvel_build -DORVEL_BUILD_TESTS=ON

(cd "$ORVEL_BUILD_DIR" && ctest --output-on-failure --parallel "$(nproc)" --timeout 600)

ORVEL_SANITIZE_BUILD_DIR="$ORVEL_BUILD_DIR-sanitize"
ORVEL_BUILD_DIR="$ORVEL_SANITIZE_BUILD_DIR" orvel_build -DORVEL_BUILD_TESTS=ON -DORVEL_SANITIZE=ON

cd "$ORVEL_SANITIZE_BUILD_DIR"
# A static initialiser that reads a global not yet initialised stops the run. (Not the
# strict check, which also stops one that reads another file's initialised globals: every key
# constant does, as a juce::Identifier pools its text in JUCE's string pool.)
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_stack_use_after_return=1:check_initialization_order=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
ctest --output-on-failure --parallel "$(nproc)" --timeout 900
