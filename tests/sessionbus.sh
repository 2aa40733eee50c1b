#!/usr/bin/env bash
# Started on an X display without a session bus, the game must not leave a
# bus daemon behind (dbus-launch used to start one for it on every start);
# started with a bus, it still connects to it, as the screen reader's bridge
# needs; started with a bus that takes the connection and never answers, it
# goes without it, says so, shows its window and ends on SIGTERM with its lock.
set -euo pipefail
game=$(realpath "$1")
data=$2
. "$(dirname "$0")/needs.sh"
need xvfb-run xvfb
need xdotool xdotool
need dbus-run-session dbus-daemon
need python3 python3
# Without dbus-launch no bus can be started for the game, so none can be left.
[ -x /usr/bin/dbus-launch ] || missing /usr/bin/dbus-launch dbus-x11

# On X, where the bus would be started for the game.
unset QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/play"
for f in "$data"/*.rle "$data"/*.wav; do ln -s "$f" "$work/play/"; done

cat > "$work/run.sh" <<'RUN'
set -u
cd "$1"
"$2" 2> "$3/stderr" & pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^コルバネ$' | head -n 1)
# With a bus that answers: the game is one of its connections.
if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ -z "${SILENT_BUS:-}" ]; then
    for name in $(dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListNames |
                  grep -o '":[0-9.]*"' | tr -d '"'); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2> /dev/null |
            grep -qw "uint32 $pid" && echo connected > "$3/bus"
    done
fi
kill "$pid"
# A game deaf to SIGTERM is named rather than waited for.
for _ in $(seq 150); do kill -0 "$pid" 2> /dev/null || break; sleep 0.2; done
if kill -0 "$pid" 2> /dev/null; then
    kill -9 "$pid"
    echo "the game did not end on SIGTERM"
    exit 1
fi
wait "$pid"
[ -n "$window" ] || { echo "no main window showed"; exit 1; }
[ ! -e kolvane.lock ] || { echo "the game left its lock behind"; exit 1; }
# A bus daemon, or the dbus-launch that watches it, made for this display.
for p in $(pgrep -x dbus-daemon) $(pgrep -x dbus-launch); do
    tr '\0' '\n' < "/proc/$p/environ" 2> /dev/null | grep -qx "DISPLAY=$DISPLAY" && ps -o pid,cmd -p "$p" | tail -n 1
done > "$3/left"
exit 0
RUN

env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR XDG_CONFIG_HOME="$work/config" \
    xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/run.sh" "$work/play" "$game" "$work"
if [ -s "$work/left" ]; then
    echo "the game left a bus daemon behind:"
    cat "$work/left"
    exit 1
fi

rm -f "$work/bus"
# The bus's own complaint about its file limit, when not root, is no concern.
XDG_CONFIG_HOME="$work/config" dbus-run-session -- \
    xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/run.sh" "$work/play" "$game" "$work" 2> "$work/bus.log" ||
    { cat "$work/bus.log"; exit 1; }
[ -f "$work/bus" ] || { echo "the game did not connect to the session bus it was given"; cat "$work/stderr"; exit 1; }
# A stuck daemon, or a proxy whose other end is gone: it takes every
# connection and never says a word.
python3 -c '
import socket, sys
bus = socket.socket(socket.AF_UNIX)
bus.bind(sys.argv[1])
bus.listen(16)
held = []
while True:
    held.append(bus.accept())
' "$work/silent" & silent=$!
trap 'kill $silent; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -S "$work/silent" ] && break; sleep 0.1; done
SILENT_BUS=1 DBUS_SESSION_BUS_ADDRESS="unix:path=$work/silent" XDG_CONFIG_HOME="$work/config" \
    xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/run.sh" "$work/play" "$game" "$work" || { cat "$work/stderr"; exit 1; }
said=$(grep '^kolvane: ' "$work/stderr" || true)
if [ "$(printf '%s\n' "$said" | grep -c 'session bus')" != 1 ] || [ "$(printf '%s\n' "$said" | wc -l)" != 1 ]; then
    echo "the game did not say in one line that it goes without the silent bus:"
    cat "$work/stderr"
    exit 1
fi
echo "no bus daemon left behind, the session's own bus is used when there is one, and a silent one is left"
