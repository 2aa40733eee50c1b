#!/usr/bin/env bash
# Installs into a throw-away prefix, starts the installed launcher as the menu
# would, and checks that the game came up in the player's own play folder.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

cmake --install "$build" --prefix "$root/usr" > /dev/null
for f in bin/kolvane libexec/kolvane/kolvane share/kolvane/pic1.rle share/kolvane/koe.wav \
         share/applications/invalid.kolvane.kolvane.desktop share/metainfo/invalid.kolvane.kolvane.metainfo.xml \
         share/icons/hicolor/32x32/apps/kolvane.png share/icons/hicolor/128x128/apps/kolvane.png; do
    [ -e "$root/usr/$f" ] || { echo "not installed: $f"; exit 1; }
done
grep -q '^Exec=kolvane$' "$root/usr/share/applications/invalid.kolvane.kolvane.desktop"
grep -q '^Categories=Game;' "$root/usr/share/applications/invalid.kolvane.kolvane.desktop"

# Started from nowhere in particular; the game keeps running until stopped.
status=0
(cd / && HOME="$root/home" XDG_DATA_HOME="$root/xdg" QT_QPA_PLATFORM=offscreen \
    timeout 5 "$root/usr/bin/kolvane") || status=$?
[ "$status" -eq 124 ] || { echo "the game ended by itself with status $status"; exit 1; }
[ -L "$root/xdg/kolvane/pic1.rle" ] || { echo "no play folder"; exit 1; }
[ "$(readlink "$root/xdg/kolvane/pic1.rle")" = "$root/usr/share/kolvane/pic1.rle" ]

# Without XDG_DATA_HOME the folder goes under ~/.local/share.
status=0
(cd / && env -u XDG_DATA_HOME HOME="$root/home" QT_QPA_PLATFORM=offscreen \
    timeout 3 "$root/usr/bin/kolvane") || status=$?
[ "$status" -eq 124 ] && [ -L "$root/home/.local/share/kolvane/snd011.wav" ]
echo "installed launcher starts the game in the player's folder"
