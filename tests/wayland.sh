#!/usr/bin/env bash
# The game on a Wayland desktop, through Qt's own Wayland platform: a headless
# weston in a private runtime folder, and the game's protocol log must show
# its main window's surface entering weston's output, which weston only sends
# for a window it has put on screen.
set -euo pipefail
game=$1
data=$2
. "$(dirname "$0")/needs.sh"
need weston weston
[ -n "$(find /usr/lib/*/qt6/plugins/platforms -name 'libqwayland*.so' 2> /dev/null)" ] ||
    missing "Qt's Wayland platform" qt6-wayland

work=$(mktemp -d)
weston_pid=
game_pid=
cleanup() {
    [ -z "$game_pid" ] || kill "$game_pid" 2> /dev/null || true
    [ -z "$weston_pid" ] || kill "$weston_pid" 2> /dev/null || true
    wait 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR" "$work/play"
for f in "$data"/*.rle "$data"/*.wav; do ln -s "$f" "$work/play/"; done

weston --no-config --backend=headless-backend.so --socket=kolvane-test --idle-time=0 \
    > "$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/kolvane-test" ] && break
    kill -0 "$weston_pid" 2> /dev/null || { cat "$work/weston.log"; exit 1; }
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/kolvane-test" ] || { echo "weston made no socket"; cat "$work/weston.log"; exit 1; }

log=$work/client.log
(cd "$work/play" && WAYLAND_DISPLAY=kolvane-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    exec "$game") > "$log" 2>&1 &
game_pid=$!

shown() {
    local toplevel xdg surface
    toplevel=$(grep -o 'xdg_toplevel@[0-9]*\.set_title("コルバネ")' "$log" | head -n 1 |
               grep -o '@[0-9]*' | tr -d @) || return 1
    [ -n "$toplevel" ] || return 1
    xdg=$(grep -o "xdg_surface@[0-9]*\.get_toplevel(new id xdg_toplevel@$toplevel)" "$log" |
          head -n 1 | grep -o '^xdg_surface@[0-9]*' | tr -dc 0-9) || return 1
    surface=$(grep -o "get_xdg_surface(new id xdg_surface@$xdg, wl_surface@[0-9]*)" "$log" |
              head -n 1 | grep -o 'wl_surface@[0-9]*' | tr -dc 0-9) || return 1
    grep -q "wl_surface@$surface\.enter(wl_output@" "$log"
}
for _ in $(seq 300); do
    shown && break
    kill -0 "$game_pid" 2> /dev/null || { echo "the game ended"; tail -n 30 "$log"; exit 1; }
    sleep 0.1
done
shown || { echo "the main window never showed"; tail -n 30 "$log"; exit 1; }
echo "the main window is on weston's output, through Qt's Wayland platform"
