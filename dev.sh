#!/usr/bin/env bash
# One entry point for a fresh Debian or Ubuntu machine:
#   ./dev.sh play   installs what is missing, builds, and starts the game
#   ./dev.sh test   installs what is missing, builds, and runs every test headless,
#                   then builds the Debian package with its tests and checks it
#                   (skip that part locally with KOLVANE_SKIP_PACKAGE=1; CI always
#                   runs it)
set -euo pipefail
cd "$(dirname "$0")"

# What playing needs: the build tools and Qt, the font, Qt's Wayland platform
# and Qt's own translations (the Japanese buttons of the boxes).
play_packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-multimedia-dev libqt6multimedia6 libpulse-dev
    qt6-l10n-tools qt6-tools-dev
    fonts-ipafont-gothic qt6-wayland qt6-translations-l10n
    # The game reads X's key releases, and the bench watches X, through libxcb.
    libxcb1-dev
    # Game pads are read through SDL 2's game controllers, loaded at run time.
    libsdl2-dev
    # A compiler cache and Ninja: a build after a change compiles only what
    # the change touched, in whichever clone, and starts at once.
    ccache ninja-build
)
# What only the tests need beside that.
test_packages=(
    appstream desktop-file-utils man-db
    weston xvfb xauth xdotool dbus imagemagick
    build-essential debhelper dpkg-dev lintian
    python3 pulseaudio pulseaudio-utils
    openbox x11-utils procps
    orca speech-dispatcher speech-dispatcher-audio-plugins at-spi2-core
    # dbus-launch, without which the test for leftover bus daemons cannot fail
    dbus-x11
    # What the accessible-tree dump and picture generator of HACKING.md need,
    # which the readme test runs.
    python3-gi gir1.2-atspi-2.0 espeak-ng
)

# Another program installing packages holds these; apt-get would stop at once
# with "Could not get lock". The locks are looked up in /proc/locks, which
# needs no root.
package_locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock)
lock_held() { # path
    local inode
    inode=$(stat -c %i "$1" 2> /dev/null) || return 1
    awk -v inode="$inode" '{
        for (i = 1; i <= NF; i++) {
            if ($i ~ /^[0-9a-f]+:[0-9a-f]+:[0-9]+$/) { split($i, id, ":"); if (id[3] == inode) held = 1 }
        }
    } END { exit !held }' /proc/locks
}
wait_for_package_locks() {
    local told=
    while :; do
        local busy=
        for lock in "${package_locks[@]}"; do
            lock_held "$lock" && busy=1
        done
        [ -n "$busy" ] || return 0
        [ -n "$told" ] || echo "Waiting for another program to finish installing packages…"
        told=1
        sleep 1
    done
}

install_missing() { # package...
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    # The lock can still be taken between the look and apt-get; then apt-get
    # waits for it too, rather than failing.
    local wait_lock=(-o DPkg::Lock::Timeout=600)
    wait_for_package_locks
    "${sudo[@]}" apt-get "${wait_lock[@]}" update
    wait_for_package_locks
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${wait_lock[@]}" install -y --no-install-recommends "${missing[@]}"
}

# build DIR TARGET [CMAKE OPTION...]; the target "all" is every target.
build() {
    local dir=$1 target=$2; shift 2
    # A folder made before keeps the generator it was made with.
    local generator=()
    [ -f "$dir/CMakeCache.txt" ] || generator=(-G Ninja)
    cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@"
    cmake --build "$dir" -j"$(nproc)" --target "$target"
}
# The cache keys on paths below the checkout as relative ones, so a fresh
# clone elsewhere finds what an earlier one compiled.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1

# PulseAudio servers of the test run's own, user-mode, each with a null sink
# whose monitor the sound tests record: they never reach the speakers, and
# they are there on a build machine without any sound. Two, as the suites run
# side by side: the sound suite records one that nothing else plays into,
# and every other suite plays into the other. Clients find them by
# PULSE_SERVER; the tests take their absence as a failure rather than a
# reason to skip.
sound_dir=
start_sound_server() { # name; prints the server's address
    local dir=$sound_dir/$1
    mkdir "$dir"
    printf '%s\n' 'load-module module-null-sink sink_name=kolvane_null' \
        'load-module module-native-protocol-unix' 'set-default-sink kolvane_null' > "$dir/default.pa"
    local as_root=()
    [ "$(id -u)" -ne 0 ] || as_root=(--system=no --disallow-exit)
    HOME="$dir" XDG_RUNTIME_DIR="$dir" PULSE_RUNTIME_PATH="$dir" \
        pulseaudio --daemonize=no --exit-idle-time=-1 -n -F "$dir/default.pa" "${as_root[@]}" \
        --use-pid-file=no --log-target=file:"$dir/log" > /dev/null &
    echo $! >> "$sound_dir/pids"
    for _ in $(seq 50); do
        if PULSE_SERVER="unix:$dir/native" pactl info > /dev/null 2>&1; then
            echo "unix:$dir/native"
            return
        fi
        sleep 0.1
    done
    echo "the test sound server did not start:" >&2
    cat "$dir/log" >&2
    return 1
}
start_sound_servers() {
    sound_dir=$(mktemp -d)
    PULSE_SERVER=$(start_sound_server shared)
    KOLVANE_RECORDED_SOUND_SERVER=$(start_sound_server recorded)
    export PULSE_SERVER KOLVANE_RECORDED_SOUND_SERVER KOLVANE_SOUND_SERVER_REQUIRED=1
}
stop_sound_servers() {
    [ -n "$sound_dir" ] || return 0
    kill $(cat "$sound_dir/pids") 2> /dev/null || true
    wait 2> /dev/null || true
    rm -rf "$sound_dir"
}

case "${1:-}" in
play)
    install_missing "${play_packages[@]}"
    # The tools, the benchmark and the tests wait for "./dev.sh test".
    build build kolvane
    # The game reads its pictures and sounds by bare name, and keeps the memo
    # file beside them.
    cd data && exec ../build/kolvane
    ;;
test)
    # Each phase says how long it took, for the table of the check's time.
    phase_started=$SECONDS
    phase() { echo "dev.sh: $1 in $((SECONDS - phase_started)) s"; phase_started=$SECONDS; }
    install_missing "${play_packages[@]}" "${test_packages[@]}"
    phase "packages looked at"
    trap stop_sound_servers EXIT
    start_sound_servers
    # Every tool the desktop tests use is installed above: none may be
    # missing, not even in the package build below.
    export KOLVANE_DESKTOP_REQUIRED=1
    package=1
    if [ "${CI:-}" != true ] && [ "${KOLVANE_SKIP_PACKAGE:-}" = 1 ]; then
        package=
    fi
    # The suite under AddressSanitizer and UndefinedBehaviorSanitizer, with
    # the sound servers, which a build machine lacks; warnings are errors.
    # Most suites wait on a desktop, a screen reader or a sound, so they run
    # side by side, more of them than there are cores.
    build build-asan all -DCMAKE_BUILD_TYPE=Debug -DKOLVANE_WERROR=ON -DKOLVANE_SANITIZE=ON
    phase "built with the sanitizers"
    suites=(ctest --test-dir build-asan --output-on-failure --timeout 300 -j$(($(nproc) + 1)))
    if [ -n "$package" ]; then
        # The README's commands build and run a plain copy of their own,
        # which the sanitizers would not reach: the package build runs them.
        QT_QPA_PLATFORM=offscreen "${suites[@]}" -E '^readme$'
        phase "the suite run with the sanitizers"
        # The whole suite again on an optimised build of these sources, as a
        # distribution's build machine runs it, and with warnings as errors:
        # some warnings come only with the optimiser.
        KOLVANE_WERROR=1 tests/package.sh
        phase "the package built, tested, linted, installed and purged"
    else
        QT_QPA_PLATFORM=offscreen "${suites[@]}"
        phase "the suite run with the sanitizers"
        echo "Skipping the Debian package (KOLVANE_SKIP_PACKAGE=1)"
    fi
    ;;
*)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
