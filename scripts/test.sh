#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build, then the same tests
# built with the address and undefined-behaviour sanitizers.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" "$here/build"
"$here/scripts/with-test-session.sh" ctest --test-dir "$here/build" --output-on-failure -j"$(nproc)"

"$here/scripts/setup.sh" "$here/build-asan" -DBRINDLOCK_SANITIZE=ON -DBRINDLOCK_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    "$here/scripts/with-test-session.sh" ctest --test-dir "$here/build-asan" --output-on-failure -j"$(nproc)"
