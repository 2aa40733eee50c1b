#!/usr/bin/env bash
# Runs "./dev.sh play" and "./dev.sh test" from a copy of the script with the
# package tools, cmake and the game stubbed out: playing installs only what
# playing needs, waits for another program's package lock instead of failing,
# builds the game alone and starts it in data/; testing installs the test
# tools besides.
set -euo pipefail
source=$1
root=$(mktemp -d)
holder=
cleanup() {
    [ -z "$holder" ] || kill "$holder" 2> /dev/null || true
    wait 2> /dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT

mkdir -p "$root/bin" "$root/clone/data" "$root/clone/build"
# The package lock of this run's own, in place of the machine's.
export LOCK=$root/dpkg-lock
: > "$LOCK"
lock_line='^package_locks=(.*)$'
grep -q "$lock_line" "$source/dev.sh" || { echo "dev.sh names no package locks"; exit 1; }
sed "s|$lock_line|package_locks=(\"$LOCK\")|" "$source/dev.sh" > "$root/clone/dev.sh"

export LOG=$root/log
cat > "$root/bin/cmake" <<'STUB'
#!/bin/sh
echo "cmake $*" >> "$LOG"
STUB
# Every package is installed, unless the run says none is.
cat > "$root/bin/dpkg-query" <<'STUB'
#!/bin/sh
[ -n "${NOTHING_INSTALLED:-}" ] || echo "install ok installed"
STUB
# apt-get writes down what it was asked, and whether the lock was free then;
# it fails when asked to, so that "dev.sh test" stops after installing.
cat > "$root/bin/apt-get" <<'STUB'
#!/bin/sh
flock -n "$LOCK" true || echo "apt-get ran while another program held the lock" >> "$LOG"
echo "apt-get $*" >> "$LOG"
case $* in *" install "*) [ -z "${APT_FAILS:-}" ] ;; esac
STUB
cat > "$root/bin/sudo" <<'STUB'
#!/bin/sh
exec "$@"
STUB
cat > "$root/clone/build/kolvane" <<'STUB'
#!/bin/sh
echo "game in $(basename "$(pwd)")" >> "$LOG"
STUB
chmod +x "$root/bin/"* "$root/clone/build/kolvane"

fail() { echo "$1:"; cat "$LOG"; exit 1; }
# The packages apt-get was asked to install, one a line.
installed() { sed -n 's/^apt-get .* install -y --no-install-recommends //p' "$LOG" | tr ' ' '\n'; }

# Everything there: one build, of the game alone, started in data/.
PATH="$root/bin:$PATH" bash "$root/clone/dev.sh" play > /dev/null
builds=$(grep -c -- '^cmake --build' "$LOG" || true)
[ "$builds" -eq 1 ] || fail "expected one build"
grep -Eq -- '^cmake --build build( -j[0-9]+)? --target kolvane$' "$LOG" || fail "playing builds more than the game"
[ "$(tail -n 1 "$LOG")" = "game in data" ] || fail "the game did not start in data/"
! grep -q '^apt-get' "$LOG" || fail "apt-get ran though nothing was missing"

# Nothing there, and another program installing: playing says that it waits,
# then installs what playing needs and nothing of the tests.
: > "$LOG"
flock "$LOCK" sleep 2 &
holder=$!
for _ in $(seq 50); do
    flock -n "$LOCK" true || break
    sleep 0.1
done
out=$(NOTHING_INSTALLED=1 PATH="$root/bin:$PATH" bash "$root/clone/dev.sh" play)
grep -qx 'Waiting for another program to finish installing packages…' <<< "$out" ||
    fail "no word of the wait in: $out"
! grep -q 'while another program held the lock' "$LOG" || fail "apt-get did not wait for the lock"
grep -q '^apt-get .*-o DPkg::Lock::Timeout=[0-9]* .*install' "$LOG" || fail "apt-get install would not wait for a lock"
list=$(installed)
for p in qt6-base-dev qt6-multimedia-dev fonts-ipafont-gothic qt6-wayland qt6-translations-l10n cmake g++; do
    grep -qx -- "$p" <<< "$list" || fail "playing does not install $p"
done
for p in weston xvfb xdotool lintian debhelper appstream pulseaudio desktop-file-utils; do
    ! grep -qx -- "$p" <<< "$list" || fail "playing installs $p, which only the tests need"
done
[ "$(tail -n 1 "$LOG")" = "game in data" ] || fail "the game did not start after installing"

# Testing installs the test tools too.
: > "$LOG"
NOTHING_INSTALLED=1 APT_FAILS=1 PATH="$root/bin:$PATH" bash "$root/clone/dev.sh" test > /dev/null 2>&1 || true
list=$(installed)
for p in qt6-wayland fonts-ipafont-gothic weston xvfb xdotool lintian debhelper pulseaudio; do
    grep -qx -- "$p" <<< "$list" || fail "testing does not install $p"
done
echo "dev.sh play installs what playing needs, waits for the package lock, builds the game alone and starts it in data/"
