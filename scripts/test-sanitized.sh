#!/usr/bin/env bash
# Builds Sunvane with AddressSanitizer and UndefinedBehaviorSanitizer in a
# build folder of its own ($SUNVANE_ASAN_BUILD_DIR, or the usual one with
# "-asan" added) and runs every test there. Any finding fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${SUNVANE_ASAN_BUILD_DIR:-${SUNVANE_BUILD_DIR:-build}-asan}
# A finding stops the program with an error status and a stack trace. The
# build runs programs too (the pictures, the test lists), and the tests'
# children (fork, setpriv) inherit these.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
SUNVANE_BUILD_DIR=$build_dir scripts/build.sh -DSUNVANE_SANITIZE=ON -DSUNVANE_BUILD_BENCH=OFF
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
