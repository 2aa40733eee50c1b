# Sourced by the tests that run the game on a desktop of their own: an X
# server with the openbox window manager and whatever else the test starts,
# each part in a process group of its own, all stopped again however the
# test ends.

. "$(dirname "${BASH_SOURCE[0]}")/needs.sh"
need Xvfb xvfb
need openbox openbox
need xdotool xdotool

work=$(mktemp -d)
chmod 700 "$work"
groups=()
names=()

# Stopping a part stops whatever it started too (buses, speech modules).
start() { # name, command...
    local name=$1
    shift
    setsid "$@" > "$work/$name.log" 2>&1 &
    groups+=($!)
    names+=("$name")
}
stop() { # process group, name
    kill -TERM -- "-$1" 2> /dev/null || return 0
    for _ in $(seq 100); do
        kill -0 -- "-$1" 2> /dev/null || return 0
        sleep 0.1
    done
    echo "$2 did not end; killing it"
    kill -KILL -- "-$1" 2> /dev/null || true
}
# Whatever still runs with this test's folder in its environment is ours.
leftovers() {
    local pid found=()
    for pid in /proc/[0-9]*; do
        pid=${pid#/proc/}
        [ "$pid" != $$ ] || continue
        grep -qsF "$work" "/proc/$pid/environ" 2> /dev/null && found+=("$pid")
    done
    echo "${found[@]}"
}
cleanup() {
    local status=$? i left
    for ((i = ${#groups[@]} - 1; i >= 0; i--)); do
        stop "${groups[i]}" "${names[i]}"
    done
    wait 2> /dev/null || true
    left=$(leftovers)
    if [ -n "$left" ]; then
        echo "still running after the test: $left"
        ps -o pid,args -p "${left// /,}" || true
        kill -KILL $left 2> /dev/null || true
        status=1
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

waitfor() { # what, tries of a tenth of a second, test...
    local what=$1 tries=$2
    shift 2
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    echo "timed out waiting for $what"
    return 1
}

# A home of the test's own: the game's settings and its play folder, and
# whatever else the desktop's programs keep, live in it.
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$HOME" "$work/play"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
# Whatever the test starts carries the test's shell, so that a part left
# behind by a run that was killed outright (a timeout gives it no time to
# stop its parts) can be told from anyone else's, and ended: an Orca left so
# would keep every later Orca out.
for pid in /proc/[0-9]*; do
    pid=${pid#/proc/}
    shell=$(tr '\0' '\n' 2> /dev/null < "/proc/$pid/environ" | sed -n 's/^KOLVANE_DESKTOP_TEST=//p') || continue
    if [ -n "$shell" ] && ! kill -0 "$shell" 2> /dev/null; then
        echo "ending $(cat "/proc/$pid/comm" 2> /dev/null) ($pid), left behind by a test that is gone"
        kill -KILL "$pid" 2> /dev/null || true
        while kill -0 "$pid" 2> /dev/null; do sleep 0.1; done
    fi
done
export KOLVANE_DESKTOP_TEST=$$

start_desktop() { # screen size
    start xvfb Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3> "$work/display"
    waitfor "the X server" 100 test -s "$work/display"
    export DISPLAY=:$(cat "$work/display")
    start openbox openbox --sm-disable
}

shown() { xdotool search --onlyvisible --name "$1" > /dev/null 2>&1; }
gone() { ! shown "$1"; }

start_game() { # game, data folder
    local f
    for f in "$2"/*.rle "$2"/*.wav; do ln -sf "$f" "$work/play/"; done
    (cd "$work/play" && exec setsid "$1") > "$work/game.log" 2>&1 &
    groups+=($!)
    names+=(game)
    game_pid=$!
    waitfor "the main window" 600 shown '^コルバネ$' || { cat "$work/game.log"; exit 1; }
    window=$(xdotool search --onlyvisible --name '^コルバネ$' | head -n 1)
    xdotool windowactivate --sync "$window"
}
