#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build, then the same tests
# built with the address and undefined-behaviour sanitizers.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" "$here/build"

# Every C++ source follows the checked-in .clang-format.
find "$here"/{src,tests,bench,share} \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror || {
    echo 'test.sh: the files above differ from .clang-format (run clang-format -i on them)' >&2
    exit 1
}

# The tests of the real game server fail without the engine and its data;
# this names what is missing before anything runs.
missing=()
[ -x /usr/lib/ioquake3/ioq3ded ] || missing+=("/usr/lib/ioquake3/ioq3ded (openarena-server)")
[ -e /usr/lib/openarena-server/baseoa/qagamex86_64.so ] ||
    missing+=("/usr/lib/openarena-server/baseoa/qagamex86_64.so (openarena-server)")
compgen -G "/usr/share/games/openarena/baseoa/*.pk3" >/dev/null ||
    missing+=("/usr/share/games/openarena/baseoa/*.pk3 (openarena-data)")
if [ ${#missing[@]} -gt 0 ]; then
    printf 'test.sh: missing, the game server tests cannot run: %s\n' "${missing[@]}" >&2
    exit 1
fi

"$here/scripts/with-test-session.sh" ctest --test-dir "$here/build" --output-on-failure --no-tests=error -j"$(nproc)"

"$here/scripts/setup.sh" "$here/build-asan" -DBRINDLOCK_SANITIZE=ON -DBRINDLOCK_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    "$here/scripts/with-test-session.sh" ctest --test-dir "$here/build-asan" --output-on-failure --no-tests=error \
    -j"$(nproc)"
