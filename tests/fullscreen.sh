#!/usr/bin/env bash
# Fullscreen under a real window manager: the game on a 1920 x 1080 X server
# with openbox, moved by the player, looking around, then four times into
# fullscreen with F11 and back. Each time back the window must stand where it
# stood, within 2 pixels, with its frame around it, and each time the screen
# must show the scene's picture whole, every pixel a 2 x 2 block.
set -euo pipefail
game=$1
data=$2
pictureshown=$3

. "$(dirname "$0")/xsession.sh"
need xwininfo x11-utils
need xprop x11-utils
need import imagemagick

start_desktop 1920x1080
start_game "$game" "$data"

# Where the window's inside is on the screen, and its size: x y width height.
place() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                                  /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}
# The frame the window manager put around it: left right top bottom.
frame() {
    xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
}
# Waits until the window stands still at a place that passes a test.
settles() { # test on "x y width height"
    local last= now
    for _ in $(seq 100); do
        now=$(place)
        if [ "$now" = "$last" ] && "$1" $now; then
            return 0
        fi
        last=$now
        sleep 0.2
    done
    echo "the window never settled; it stands at $now"
    return 1
}
filling() { [ "$1 $2 $3 $4" = "0 0 1920 1080" ]; }
windowed() { [ "$3" -lt 1920 ]; }

# Somewhere of the player's choosing, not where the game opens.
xdotool windowmove --sync "$window" 300 200
settles windowed
read -r x0 y0 w0 h0 < <(place)
frame0=$(frame)
echo "windowed at $x0,$y0, $w0 x $h0, frame $frame0"

# The scene's picture at 2x, retried until the screen settles on it.
picture() { # when
    local found=
    for _ in $(seq 40); do
        import -window root "$work/shot.png"
        if found=$("$pictureshown" "$work/shot.png" "$data/pic1.rle") && [ "${found%% at*}" = "zoom 2" ]; then
            echo "$1: $found"
            return 0
        fi
        sleep 0.25
    done
    echo "$1: the screen does not show the picture whole at 2x; the best place: $found"
    exit 1
}
# 見回す, clicked at its place at 2x, and the pointer taken off the picture.
xdotool mousemove --sync $((x0 + 416 * 2)) $((y0 + 36 * 2)) click 1 mousemove --sync 1919 1079
picture "looking around"
status=0
for round in 1 2 3 4; do
    xdotool key F11
    settles filling
    picture "round $round, fullscreen"
    xdotool key F11
    settles windowed
    picture "round $round, back"
    read -r x y w h < <(place)
    echo "round $round: back at $x,$y, $w x $h, frame $(frame)"
    if [ $((x - x0)) -gt 2 ] || [ $((x0 - x)) -gt 2 ] || [ $((y - y0)) -gt 2 ] || [ $((y0 - y)) -gt 2 ] ||
        [ "$w x $h" != "$w0 x $h0" ] || [ "$(frame)" != "$frame0" ]; then
        echo "round $round left the window elsewhere"
        status=1
    fi
done
exit "$status"
