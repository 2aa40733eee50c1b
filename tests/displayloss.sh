#!/usr/bin/env bash
# The display goes away under the game: the X server it plays on, or the
# Wayland compositor (weston nested in an X server). Qt ends the game then,
# but first the game saves what was typed in the memo pad and takes its lock
# along, as when the desktop ends it by a signal. In each case the game finds
# the pad, takes some typing in it, and loses its display.
set -euo pipefail
game=$1
data=$2
pictureshown=$3
# The room drawn behind the main window's buttons.
background=$(dirname "$0")/../resources/background.bmp

. "$(dirname "$0")/xsession.sh"
need compare imagemagick
need import imagemagick
need weston weston
[ -n "$(find /usr/lib/*/qt6/plugins/platforms -name 'libqwayland*.so' 2> /dev/null)" ] ||
    missing "Qt's Wayland platform" qt6-wayland

# Small letters, spaces and a comma: one key each, pressed and released.
typed="noted by hand, never saved with the button"
shot=$work/shot.png

# Where the main window's inside is on the screen: x y zoom. The buttons
# and the picture cover half of the room.
inside() {
    local found alike all
    for _ in $(seq 100); do
        import -window root "$shot"
        found=$("$pictureshown" "$shot" "$background") || true
        read -r alike all < <(echo "$found" | sed -n 's/.*, \([0-9]*\) of \([0-9]*\) pixels alike/\1 \2/p') || true
        if [ -n "$alike" ] && [ $((alike * 3)) -gt "$all" ]; then
            echo "$found" | sed 's/zoom \([0-9]*\) at \([0-9]*\),\([0-9]*\),.*/\2 \3 \1/'
            return 0
        fi
        sleep 0.2
    done
    echo "the main window is not on the screen: $found" >&2
    [ -z "${KOLVANE_SHOTS:-}" ] || cp "$shot" "$KOLVANE_SHOTS/displayloss.png"
    return 1
}
# Clicks a place of the main window given in pixels at 1x. The game takes
# the clicks in turn, each scene set before the next click comes in.
click() { # x, y
    xdotool mousemove --sync $((x0 + $1 * zoom)) $((y0 + $2 * zoom)) click 1
}
# Pixels that differ between two screenshots.
differ() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}
before=$work/before.png
# Still but for the caret's blink.
settled() {
    import -window root "$before"
    sleep 0.2
    import -window root "$shot"
    [ "$(differ "$before" "$shot")" -lt 100 ]
}

status=0
play() { # platform, tests that the game's window and the pad are up and the typing is in, how the display goes
    local platform=$1 up=$2 padshown=$3 typedin=$4 display=$5 play=$work/play-$1 ended=0 memo
    log=$work/game-$platform.log
    mkdir "$play"
    for f in "$data"/*.rle "$data"/*.wav; do ln -s "$f" "$play/"; done
    (cd "$play" && exec setsid "$game") > "$log" 2>&1 &
    local pid=$!
    groups+=("$pid")
    names+=("game on $platform")

    # A busy machine may take long to start a game.
    starting() {
        kill -0 "$pid" 2> /dev/null || { echo "$platform: the game ended as it started"; cat "$log"; exit 1; }
        "$up"
    }
    waitfor "the main window" 900 starting || { cat "$log"; exit 1; }
    read -r x0 y0 zoom < <(inside) || { cat "$log"; exit 1; }
    click 416 36  # 見回す
    click 226 132 # the corner with the memo pad
    click 280 112 # the memo pad
    click 416 116 # メモ帳
    waitfor "the memo pad" 300 "$padshown" || { cat "$log"; exit 1; }
    waitfor "the screen to settle" 100 settled || exit 1
    xdotool type --delay 30 "$typed"
    waitfor "the typing in the pad" 300 "$typedin" || exit 1

    "$display"
    wait "$pid" || ended=$?
    memo=$(cat "$play/kolvamemo.txt" 2> /dev/null || echo "(no memo)")
    echo "$platform: the game ended with status $ended; its last words:"
    grep -v "^\[" "$log" | tail -n 3
    if [ "$ended" != 1 ]; then
        echo "$platform: the status is not 1"
        status=1
    fi
    if [[ "$memo" != *"$typed"* ]]; then
        echo "$platform: the memo does not hold the typed text: $memo"
        status=1
    fi
    if [ -e "$play/kolvane.lock" ]; then
        echo "$platform: the lock was left behind"
        status=1
    fi
}

# An X server of its own, the display for what follows.
xserver() { # name
    start "$1" Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/$1.display"
    waitfor "the X server" 100 test -s "$work/$1.display"
    export DISPLAY=:$(cat "$work/$1.display")
}

# On X, bare: the game gives the keys to its windows itself. The typing is
# on the screen.
xserver xvfb
export QT_QPA_PLATFORM=xcb
xvfb=${groups[-1]}
xup() { shown '^コルバネ$'; }
xpad() { shown '^メモ帳$'; }
xtyped() { import -window root "$shot" && [ "$(differ "$before" "$shot")" -gt 1000 ]; }
xgone() { kill -TERM -- "-$xvfb"; }
play x11 xup xpad xtyped xgone

# On weston, in an X server of its own. weston shows its keyboard on the
# screen once the pad takes keys, so the typing is seen in the game's
# protocol log instead: every key pressed and released there.
xserver xvfb-weston
start weston weston --no-config --backend=x11-backend.so --use-pixman --width=1024 --height=768 \
    --socket=kolvane-test --idle-time=0
weston=${groups[-1]}
waitfor "weston" 100 test -S "$XDG_RUNTIME_DIR/kolvane-test" || { cat "$work/weston.log"; exit 1; }
# weston's pointer follows the X pointer's moves, not its place: the two
# corners bring them together.
xdotool mousemove --sync 0 0 mousemove --sync 1023 767
export WAYLAND_DISPLAY=kolvane-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client
wup() { grep -q 'set_title("コルバネ")' "$log"; }
wpad() { grep -q 'set_title("メモ帳")' "$log"; }
wtyped() { [ "$(grep -c 'wl_keyboard@[0-9]*\.key(' "$log")" -ge $((2 * ${#typed})) ]; }
wgone() { kill -TERM -- "-$weston"; }
play wayland wup wpad wtyped wgone

exit "$status"
