#!/usr/bin/env bash
# Installs into throw-away prefixes and starts the installed launcher as the
# menu would: first the real game, then a stand-in game in every situation a
# player's machine can be in.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
# Where this build puts the command: bin, or games in the Debian package.
bindir=$(sed -n 's/^CMAKE_INSTALL_BINDIR:[A-Z]*=//p' "$build/CMakeCache.txt")

cmake --install "$build" --prefix "$root/usr" > /dev/null
for f in "$bindir/kolvane" libexec/kolvane/kolvane libexec/kolvane/kolvane-sound.so share/kolvane/pic1.rle share/kolvane/koe.wav \
         share/applications/invalid.kolvane.kolvane.desktop share/metainfo/invalid.kolvane.kolvane.metainfo.xml \
         share/icons/hicolor/32x32/apps/kolvane.png share/icons/hicolor/128x128/apps/kolvane.png; do
    [ -e "$root/usr/$f" ] || { echo "not installed: $f"; exit 1; }
done
grep -qx "Exec=$root/usr/$bindir/kolvane" "$root/usr/share/applications/invalid.kolvane.kolvane.desktop"
grep -q '^Categories=Game;' "$root/usr/share/applications/invalid.kolvane.kolvane.desktop"
data_files=$(cd "$root/usr/share/kolvane" && ls)

# The real game, started from nowhere in particular, keeps running until stopped.
status=0
(cd / && HOME="$root/home" XDG_DATA_HOME="$root/xdg" QT_QPA_PLATFORM=offscreen \
    timeout 5 "$root/usr/$bindir/kolvane") || status=$?
[ "$status" -eq 124 ] || { echo "the game ended by itself with status $status"; exit 1; }
[ -L "$root/xdg/kolvane/pic1.rle" ] || { echo "no play folder"; exit 1; }
[ "$(readlink "$root/xdg/kolvane/pic1.rle")" = "$root/usr/share/kolvane/pic1.rle" ]

# From here on the game is a stand-in that writes down the folder it was started
# in, so that each situation takes no longer than the launcher itself.
install_stand_in() { # prefix
    cmake --install "$build" --prefix "$1" > /dev/null
    printf '#!/bin/sh\npwd -P > "%s/started-in"\n' "$root" > "$1/libexec/kolvane/kolvane"
}
install_stand_in "$root/stub"

# Tools the launcher may call: a box that writes down what it was asked to
# show, and the user database.
mkdir "$root/tools"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" > "%s/box"\n' "$root" > "$root/tools/zenity"
printf '#!/bin/sh\n[ -n "${PASSWD_HOME:-}" ] && echo "player:x:1000:1000::$PASSWD_HOME:/bin/sh"\n' \
    > "$root/tools/getent"
chmod +x "$root/tools/"*

failures=0
fail() { echo "FAIL $situation: $*"; failures=$((failures + 1)); }

# Starts the launcher from the case folder $case/cwd with HOME=$case/home and
# the given changes to the environment; its status goes to $status.
launch() { # [launcher] [VAR=value | -u VAR]...
    local launcher=$root/stub/$bindir/kolvane
    case ${1:-} in /*) launcher=$1; shift ;; esac
    rm -f "$root/started-in" "$root/box"
    status=0
    (
        cd "$case/cwd"
        export HOME=$case/home DISPLAY=:99 PATH=$root/tools:$PATH
        unset XDG_DATA_HOME
        while [ $# -gt 0 ]; do
            if [ "$1" = -u ]; then unset "$2"; shift; else export "${1?}"; fi
            shift
        done
        exec "$launcher" > "$case/out" 2> "$case/err"
    ) || status=$?
}

# The game came up in $1, where every installed file can be read by bare name.
started_in() {
    [ "$status" -eq 0 ] || { fail "launcher status $status: $(cat "$case/err")"; return; }
    [ -f "$root/started-in" ] || { fail "the game was not started"; return; }
    [ "$(cat "$root/started-in")" = "$(cd "$1" 2> /dev/null && pwd -P)" ] ||
        fail "the game was started in $(cat "$root/started-in"), not $1"
    local f
    for f in $data_files; do
        [ -e "$1/$f" ] || fail "$f cannot be read in the play folder"
    done
    [ ! -e "$1/*" ] && [ ! -L "$1/*" ] || fail "a file named * was left"
}

# The game was not started; the launcher said why in one line, in a box too.
refused() {
    [ "$status" -eq 1 ] || fail "launcher status $status, not 1"
    [ ! -f "$root/started-in" ] || fail "the game was started"
    [ "$(wc -l < "$case/err")" -eq 1 ] && grep -q '^kolvane: ' "$case/err" ||
        fail "not one line on stderr: $(cat "$case/err")"
    grep -qF "$(sed 's/^kolvane: //' "$case/err")" "$root/box" 2>/dev/null ||
        fail "no box saying it"
}

xdg_data_home_names_the_data_folder() {
    launch XDG_DATA_HOME="$case/xdg"
    started_in "$case/xdg/kolvane"
    [ "$(readlink "$case/xdg/kolvane/koe.wav")" = "$root/stub/share/kolvane/koe.wav" ] ||
        fail "koe.wav is not a link to the installed file"
}

without_xdg_data_home() {
    launch
    started_in "$case/home/.local/share/kolvane"
}

a_relative_xdg_data_home_is_ignored() {
    launch XDG_DATA_HOME=share
    started_in "$case/home/.local/share/kolvane"
    [ ! -e "$case/cwd/share" ] || fail "a play folder was made under the starting folder"
}

home_unset_with_xdg_data_home() {
    launch -u HOME XDG_DATA_HOME="$case/xdg"
    started_in "$case/xdg/kolvane"
}

home_unset_the_home_folder_comes_from_the_user_database() {
    launch -u HOME PASSWD_HOME="$case/passwd-home"
    started_in "$case/passwd-home/.local/share/kolvane"
}

no_home_folder_at_all() {
    launch -u HOME
    refused
}

started_through_a_symlink_elsewhere() {
    mkdir "$case/bin"
    ln -s "$root/stub/$bindir/kolvane" "$case/bin/kolvane"
    launch "$case/bin/kolvane"
    started_in "$case/home/.local/share/kolvane"
}

a_read_only_play_folder_with_every_link_in_place() {
    launch
    local play=$case/home/.local/share/kolvane before
    before=$(ls -li "$play")
    chmod a-w "$play"
    launch
    started_in "$play"
    [ "$(ls -li "$play")" = "$before" ] || fail "links in place were made again"
    chmod u+w "$play"
}

the_players_own_files_keep_their_names() {
    local play=$case/home/.local/share/kolvane
    mkdir -p "$play/koe.wav"
    echo mine > "$play/pic1.rle"
    echo mine > "$case/mine.wav"
    ln -s "$case/mine.wav" "$play/snd011.wav"
    launch
    started_in "$play"
    [ ! -L "$play/pic1.rle" ] && grep -qx mine "$play/pic1.rle" || fail "pic1.rle was replaced"
    [ -z "$(ls -A "$play/koe.wav")" ] || fail "something was put into the folder koe.wav"
    [ "$(readlink "$play/snd011.wav")" = "$case/mine.wav" ] || fail "the player's link was replaced"
}

links_from_an_earlier_install_are_renewed() {
    local play=$case/home/.local/share/kolvane
    mkdir -p "$play"
    ln -s /opt/gone/share/kolvane/pic1.rle "$play/pic1.rle"
    launch
    started_in "$play"
    [ "$(readlink "$play/pic1.rle")" = "$root/stub/share/kolvane/pic1.rle" ] ||
        fail "pic1.rle still points at $(readlink "$play/pic1.rle")"
}

a_space_in_xdg_data_home() {
    launch XDG_DATA_HOME="$case/my data"
    started_in "$case/my data/kolvane"
}

dead_links_of_ours_go_and_the_memo_stays() {
    local play=$case/home/.local/share/kolvane
    mkdir -p "$play"
    printf 'メモ\r\n\x82\xa0\r\n' > "$play/kolvamemo.txt"
    cp "$play/kolvamemo.txt" "$case/memo-before"
    ln -s /opt/gone/share/kolvane/pic7.rle "$play/pic7.rle"
    ln -s /nowhere/mine.rle "$play/mine.rle"
    launch
    started_in "$play"
    [ ! -L "$play/pic7.rle" ] || fail "a dead link of an earlier install was left"
    [ -L "$play/mine.rle" ] || fail "the player's own dead link was removed"
    cmp -s "$play/kolvamemo.txt" "$case/memo-before" || fail "the memo changed"
}

installed_into_local_the_data_folder_is_the_play_folder() {
    install_stand_in "$case/home/.local"
    launch "$case/home/.local/$bindir/kolvane"
    started_in "$case/home/.local/share/kolvane"
    [ -z "$(find "$case/home/.local/share/kolvane" -type l)" ] || fail "links were made"
}

the_installed_files_are_missing() {
    cp -a "$root/stub" "$case/broken"
    rm -r "$case/broken/share/kolvane"
    launch "$case/broken/$bindir/kolvane"
    refused
    [ ! -L "$case/home/.local/share/kolvane/*" ] || fail "a file named * was left"
}

the_play_folder_cannot_be_made() {
    echo "not a folder" > "$case/file"
    launch XDG_DATA_HOME="$case/file/share"
    refused
}

# Each situation sets up the case folder, starts the launcher and checks what it did.
situations=(
    xdg_data_home_names_the_data_folder
    without_xdg_data_home
    a_relative_xdg_data_home_is_ignored
    home_unset_with_xdg_data_home
    home_unset_the_home_folder_comes_from_the_user_database
    no_home_folder_at_all
    started_through_a_symlink_elsewhere
    a_read_only_play_folder_with_every_link_in_place
    the_players_own_files_keep_their_names
    links_from_an_earlier_install_are_renewed
    a_space_in_xdg_data_home
    dead_links_of_ours_go_and_the_memo_stays
    installed_into_local_the_data_folder_is_the_play_folder
    the_installed_files_are_missing
    the_play_folder_cannot_be_made
)
n=0
for situation in "${situations[@]}"; do
    n=$((n + 1))
    case=$root/case$n
    mkdir -p "$case/cwd"
    "$situation"
done
[ "$failures" -eq 0 ] || exit 1
echo "installed launcher starts the game in the player's folder in ${#situations[@]} situations"
