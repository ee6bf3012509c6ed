#!/bin/sh
# Runs a test that needs a keyring inside the throw-away desktop session,
# unless it already runs in one: a plain ctest then gets a keyring of its own
# as well, and never the user's.
here=$(cd "$(dirname "$0")/../.." && pwd)
if [ -n "${BRINDLOCK_TEST_SESSION:-}" ]; then
    exec "$@"
fi
exec "$here/scripts/with-test-session.sh" "$@"
