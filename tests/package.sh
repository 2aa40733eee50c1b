#!/usr/bin/env bash
# The Debian package from end to end, as a distribution would take it: built
# from a copy of this checkout with dpkg-buildpackage, checked by lintian,
# installed into an empty root, started from its menu entry's command until
# its main window shows on an X server, then purged, leaving nothing behind.
# A package that passes is kept in build-package/ of the checkout, to be
# installed from there. Needs root (dpkg --root, and a network namespace of
# the build's own), xvfb-run and xdotool.
#
# The build runs the tests, as a distribution's build machines do, and like
# one it has no display, sound server, session bus or network: it gets an
# environment of its own, with nothing of this one but DEB_BUILD_OPTIONS
# (DEB_BUILD_OPTIONS=nocheck skips the tests), KOLVANE_DESKTOP_REQUIRED
# (=1: a test whose tool is not installed fails rather than skipping) and
# KOLVANE_WERROR (=1: a warning fails the build).
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
step() { echo "package: $*"; }

# The build writes its results beside the source folder and its own files
# into it, so it gets a copy of what git tracks, with the changes not yet
# committed.
mkdir "$work/kolvane"
if git -C "$src" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    git -C "$src" ls-files -z --cached --others --exclude-standard |
        tar -C "$src" --null -T - --ignore-failed-read -cf - 2> /dev/null |
        tar -C "$work/kolvane" -xf -
else
    tar -C "$src" --exclude='./build*' -cf - . | tar -C "$work/kolvane" -xf -
fi

step "building with dpkg-buildpackage -us -uc -b"
mkdir "$work/home"
started=$SECONDS
if ! (cd "$work/kolvane" &&
      unshare --net env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin HOME="$work/home" LANG=C.UTF-8 \
          DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-} parallel=$(($(nproc) + 1))" \
          ${KOLVANE_DESKTOP_REQUIRED:+KOLVANE_DESKTOP_REQUIRED="$KOLVANE_DESKTOP_REQUIRED"} \
          ${KOLVANE_WERROR:+KOLVANE_WERROR="$KOLVANE_WERROR"} \
          dpkg-buildpackage -us -uc -b) > "$work/build.log" 2>&1; then
    tail -n 60 "$work/build.log"
    exit 1
fi
step "built in $((SECONDS - started)) s; $(grep -Eo '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$work/build.log" || echo 'no tests run')"
# What a test skipped for: each names the tool it went without.
grep -E '(^|: )(skipped: |SKIP +: )' "$work/build.log" | sed 's/^[0-9]*: */package: /' | sort -u || true
deb=$(echo "$work"/kolvane_*_*.deb)

step "lintian"
started=$SECONDS
status=0
# Info and pedantic tags are shown too, to be looked at; only errors and
# warnings fail.
lintian --fail-on error,warning --info --display-info --pedantic "$work"/kolvane_*.changes > "$work/lintian.log" 2>&1 || status=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || { echo "lintian found errors or warnings"; exit 1; }
step "linted in $((SECONDS - started)) s"

step "file list"
expected=$( {
    cat <<'LIST'
./usr/games/kolvane
./usr/libexec/kolvane/kolvane
./usr/libexec/kolvane/kolvane-sound.so
./usr/share/applications/invalid.kolvane.kolvane.desktop
./usr/share/doc/kolvane/changelog.gz
./usr/share/doc/kolvane/copyright
./usr/share/man/man6/kolvane.6.gz
./usr/share/metainfo/invalid.kolvane.kolvane.metainfo.xml
LIST
    for f in "$src"/data/*.rle "$src"/data/*.wav; do echo "./usr/share/kolvane/${f##*/}"; done
    for size in 16 24 32 48 64 128 256; do echo "./usr/share/icons/hicolor/${size}x${size}/apps/kolvane.png"; done
} | sort)
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
diff <(echo "$expected") <(echo "$actual") || { echo "unexpected file list"; exit 1; }

# An empty root whose package database holds only the packages the game
# depends on, as this machine has them: dpkg checks the dependencies against
# what the game will really run with.
root=$work/root
db=$root/var/lib/dpkg
mkdir -p "$db/info" "$db/updates" "$db/triggers"
: > "$db/available"
for dep in $(dpkg-deb -f "$deb" Depends | sed 's/([^)]*)//g; s/[,|]/ /g'); do
    dpkg-query -s "$dep" >> "$db/status" || { echo "dependency $dep is not installed here"; exit 1; }
    echo >> "$db/status"
    touch "$db/info/$dep.list" "$db/info/$dep:$(dpkg --print-architecture).list"
done
outside_db() { (cd "$root" && find . -path ./var/lib/dpkg -prune -o -print | sort); }
before=$(outside_db)

step "installing into an empty root"
dpkg --root="$root" --log=/dev/null -i "$deb" > /dev/null
[ "$(dpkg-query --root="$root" -W -f='${Status}' kolvane)" = "install ok installed" ]

step "starting the game from its menu entry's command"
command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/invalid.kolvane.kolvane.desktop")
# By its full path: a root shell and some desktops have no /usr/games on
# their PATH, and the game is started here with none.
[ "$command" = /usr/games/kolvane ] || { echo "Exec=$command is not the installed command's full path"; exit 1; }
launcher=$root$command
play="$work/a player/data"
cat > "$work/run-game.sh" <<'RUN'
set -u
cd /
"$1" & pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^コルバネ$' | head -n 1)
exe=$(readlink "/proc/$pid/exe")
kill "$pid"
wait "$pid"
[ -n "$window" ] || { echo "no main window showed"; exit 1; }
# The launcher hands over to the installed game, not to some other build.
[ "$exe" = "$2" ] || { echo "the window belongs to $exe"; exit 1; }
echo "main window $window of $exe"
RUN
mkdir -m 700 "$work/runtime"
PATH=/usr/bin:/bin HOME="$work/home" XDG_DATA_HOME="$play" XDG_RUNTIME_DIR="$work/runtime" xvfb-run -a -s "-screen 0 1024x768x24" \
    bash "$work/run-game.sh" "$launcher" "$root/usr/libexec/kolvane/kolvane"
[ -L "$play/kolvane/pic1.rle" ] || { echo "no play folder"; exit 1; }
printf 'memo\r\n' > "$play/kolvane/kolvamemo.txt"

step "purging"
dpkg --root="$root" --log=/dev/null --purge kolvane > /dev/null
if dpkg-query --root="$root" -W kolvane > /dev/null 2>&1; then echo "still known to dpkg"; exit 1; fi
diff <(echo "$before") <(outside_db) || { echo "the purge left these behind"; exit 1; }
# The player's own folder is never the package's to remove.
[ "$(cat "$play/kolvane/kolvamemo.txt")" = $'memo\r' ]

# Only a package that passed all of this replaces the one kept before.
kept=$src/build-package
mkdir -p "$kept"
rm -f "$kept"/kolvane_*
cp "$deb" "$work"/kolvane_*.changes "$work"/kolvane_*.buildinfo "$kept/"
step "built, lintian clean, installed, started and purged without a trace; kept as ${kept#"$src"/}/${deb##*/}"
