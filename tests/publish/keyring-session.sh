#!/bin/sh
# Runs a command inside a private D-Bus session with an unlocked GNOME keyring, so that a test reaches a
# real Secret Service without ever touching the user's own. Every step is bounded: a daemon that does not
# come up fails the test instead of hanging it.
set -e
if [ "${1:-}" != "--inside" ]; then
    exec timeout 240 dbus-run-session -- sh "$0" --inside "$@"
fi
shift
# The daemon's control socket goes to XDG_RUNTIME_DIR: the test's own, never the user's.
[ -n "${XDG_RUNTIME_DIR:-}" ] && mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# The daemon reads the unlock password on stdin, creates the login keyring under XDG_DATA_HOME when
# there is none, and stays in the background until the session bus goes away.
eval "$(printf 'tesra-test-keyring' | timeout 20 gnome-keyring-daemon --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL
export TESRA_TEST_KEYRING=1
exec "$@"
