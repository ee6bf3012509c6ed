#!/usr/bin/env bash
# Runs a command inside a throw-away desktop session: its own HOME and
# runtime folder, a private D-Bus session and an unlocked keyring, so tests
# never touch the user's own settings or secrets.
set -euo pipefail
if [ -z "${BRINDLOCK_TEST_SESSION:-}" ]; then
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    mkdir -p "$tmp/home" "$tmp/runtime"
    chmod 700 "$tmp/runtime"
    export HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/runtime" XDG_CONFIG_HOME="$tmp/home/.config"
    export XDG_DATA_HOME="$tmp/home/.local/share" BRINDLOCK_TEST_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi
# Inside the session: start the keyring, unlocked with a throw-away password.
eval "$(printf 'throwaway\n' | gnome-keyring-daemon --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL
"$@"
