#!/usr/bin/env bash
# The game on a real Wayland desktop, as a player has it: weston nested in an
# X server, the game through Qt's Wayland platform. Looking around, four
# times into fullscreen with F11 and back, a new zoom and a box; after each,
# the picture on the screen must be the scene's picture, every pixel a whole
# block at the zoom, and the window back at its size when it leaves
# fullscreen.
set -euo pipefail
game=$1
data=$2
pictureshown=$3
resources=$(dirname "$0")/../resources

. "$(dirname "$0")/xsession.sh"
need weston weston
need import imagemagick
[ -n "$(find /usr/lib/*/qt6/plugins/platforms -name 'libqwayland*.so' 2> /dev/null)" ] ||
    missing "Qt's Wayland platform" qt6-wayland

# weston's screen, in the X server's; the game starts at 2x on it and fills
# it at 3x.
width=1600
height=1200
start xvfb Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3> "$work/display"
waitfor "the X server" 600 test -s "$work/display"
export DISPLAY=:$(cat "$work/display")
start weston weston --no-config --backend=x11-backend.so --use-pixman --width="$width" --height="$height" \
    --socket=kolvane-test --idle-time=0
waitfor "weston" 600 test -S "$XDG_RUNTIME_DIR/kolvane-test" || { cat "$work/weston.log"; exit 1; }
export WAYLAND_DISPLAY=kolvane-test QT_QPA_PLATFORM=wayland

for f in "$data"/*.rle "$data"/*.wav; do ln -s "$f" "$work/play/"; done
log=$work/client.log
(cd "$work/play" && WAYLAND_DEBUG=client exec setsid "$game") > "$log" 2>&1 &
groups+=($!)
names+=(game)

# The main window's toplevel and surface, from the protocol log.
toplevel() {
    grep -o 'xdg_toplevel@[0-9]*\.set_title("コルバネ")' "$log" | head -n 1 | grep -o '@[0-9]*' | tr -d @
}
xdg() {
    grep -o "xdg_surface@[0-9]*\.get_toplevel(new id xdg_toplevel@$(toplevel))" "$log" | head -n 1 |
        grep -o '^xdg_surface@[0-9]*' | tr -dc 0-9
}
onscreen() {
    local t x s
    t=$(toplevel) && [ -n "$t" ] || return 1
    x=$(xdg) && [ -n "$x" ] || return 1
    s=$(grep -o "get_xdg_surface(new id xdg_surface@$x, wl_surface@[0-9]*)" "$log" | head -n 1 |
        grep -o 'wl_surface@[0-9]*' | tr -dc 0-9) || return 1
    grep -q "wl_surface@$s\.enter(wl_output@" "$log"
}
# The window's size as the game last gave it to weston, frame included.
size() {
    grep -o "xdg_surface@$(xdg)\.set_window_geometry([^)]*)" "$log" | tail -n 1 | sed 's/.*(//; s/)//'
}
waitfor "the main window" 1200 onscreen || { tail -n 30 "$log"; exit 1; }

# Finds a picture on the screen, retried until the screen settles on it or
# two minutes have gone, however long each look takes: prints its zoom and
# place, or why it is not there.
shot=$work/shot.png
found=
find() { # picture file, zoom, "whole" if every pixel must be there
    local deadline=$((SECONDS + 120))
    while :; do
        import -window root "$shot"
        if found=$("$pictureshown" "$shot" "$1") || [ "${3:-}" != whole ]; then
            [ "${found%% at*}" = "zoom $2" ] && return 0
        fi
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.25
    done
}
# The scene's picture at a zoom, every pixel of it a whole block.
picture() { # when, scene picture, zoom
    if find "$data/$2" "$3" whole; then
        echo "$1: $found"
    else
        echo "$1: the screen does not show $2 at ${3}x; the best place: $found"
        [ -z "${KOLVANE_SHOTS:-}" ] || cp "$shot" "$KOLVANE_SHOTS/failed.png"
        exit 1
    fi
}
# Where the main window's inside is, from the room drawn behind its
# buttons: x y zoom.
inside() { # zoom
    find "$resources/background.bmp" "$1" || { echo "the main window is not on the screen at ${1}x: $found"; exit 1; }
    echo "$found" | sed 's/zoom \([0-9]*\) at \([0-9]*\),\([0-9]*\),.*/\2 \3 \1/'
}
# The game's presses and releases so far, from the protocol log.
buttons() {
    grep -c '] wl_pointer@[0-9]*\.button(' "$log" || true
}
pressed() { # buttons
    [ "$(buttons)" -ge "$1" ]
}
# Clicks a place of the main window given in pixels at 1x, and takes the
# pointer out of the pictures. weston moves its pointer by the X pointer's
# moves, not to where it is, and it can start out of step (its pointer at
# the panel's corner while X's is mid-screen, the first move lost): each
# click would then land that far off, the first on the panel's terminal
# launcher. Taken to two opposite corners first, where weston's pointer stops
# at its screen's edges as X's does, the two are in step. A click counts once
# the game has its press and release.
click() { # zoom, x, y
    local place x y n before
    place=$(inside "$1") || { echo "$place"; exit 1; }
    read -r x y n <<< "$place"
    before=$(buttons)
    xdotool mousemove --sync 0 0 mousemove --sync "$((width - 1))" "$((height - 1))" \
        mousemove --sync $((x + $2 * n)) $((y + $3 * n)) click 1 mousemove --sync "$((width - 1))" "$((height - 1))"
    waitfor "the click at $2,$3 to reach the game" 600 pressed $((before + 2)) || exit 1
}
key() {
    xdotool key --delay 100 "$@"
}

click 2 416 36 # 見回す
picture "looking around" pic1.rle 2
size0=$(size)
echo "the window is $size0"
status=0
for round in 1 2 3 4; do
    key F11
    picture "round $round, fullscreen" pic1.rle 3
    key F11
    picture "round $round, back" pic1.rle 2
    if [ "$(size)" != "$size0" ]; then
        echo "round $round left the window at $(size)"
        status=1
    fi
done
key ctrl+1
picture "at 1x" pic1.rle 1
key ctrl+2
picture "at 2x again" pic1.rle 2
click 2 416 164 # 終了, which asks first
waitfor "the box" 600 grep -q 'set_title("kolvane")' "$log"
key Escape
picture "after the box" pic1.rle 2
exit "$status"
