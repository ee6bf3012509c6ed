#!/usr/bin/env bash
# Runs a command inside a throw-away desktop session: its own HOME and
# runtime folder, a private D-Bus session and an unlocked keyring, so tests
# never touch the user's own settings or secrets. The session's folder is
# removed when the command ends; the command's exit status is kept.
set -euo pipefail
fail() {
    echo "with-test-session.sh: $*" >&2
    exit 1
}
if [ $# -eq 0 ]; then
    echo "usage: $0 <command> [arguments...]" >&2
    exit 2
fi
if [ -z "${BRINDLOCK_TEST_SESSION:-}" ]; then
    for tool in dbus-run-session dbus-send gnome-keyring-daemon; do
        command -v "$tool" >/dev/null || fail "$tool is missing (see scripts/debian-packages.txt)"
    done
    tmp=$(mktemp -d "${TMPDIR:-/tmp}/brindlock-session.XXXXXX")
    trap 'rm -rf "$tmp"' EXIT
    mkdir -p "$tmp/home" "$tmp/runtime"
    chmod 700 "$tmp/runtime"
    export HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/runtime" XDG_CONFIG_HOME="$tmp/home/.config"
    export XDG_DATA_HOME="$tmp/home/.local/share" XDG_CACHE_HOME="$tmp/home/.cache" BRINDLOCK_TEST_SESSION=1
    # Not exec: the folder is removed after the session.
    status=0
    dbus-run-session -- bash "$0" "$@" || status=$?
    exit "$status"
fi
# Inside the session: start the keyring, unlocked with a throw-away password.
keyring=$(printf 'throwaway\n' | gnome-keyring-daemon --unlock --components=secrets) ||
    fail "gnome-keyring-daemon did not start"
eval "$keyring"
export GNOME_KEYRING_CONTROL
# The tests need the Secret Service on the bus: wait for it (the bound only
# ends a hang), and say so plainly when it never comes.
secrets_on_bus() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 600); do
    secrets_on_bus && break
    sleep 0.1
done
secrets_on_bus || fail "the keyring's Secret Service did not appear on the session bus"
# The keyring does not always notice that its bus has gone: it is ended with
# the session.
keyring_pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.secrets | awk '/uint32/ { print $2 }')
[ -n "$keyring_pid" ] || fail "the keyring's process is unknown"
trap 'kill "$keyring_pid" 2>/dev/null || true' EXIT
"$@"
