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
    # What the README's accessible-tree dump and picture generator need, which
    # the README test runs.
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
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" -j"$(nproc)" --target "$target"
}

# A PulseAudio server of the test run's own, user-mode, with a null sink whose
# monitor the sound tests record: it never reaches the speakers, and it is
# there on a build machine without any sound. Clients find it by PULSE_SERVER;
# the tests take its absence as a failure rather than a reason to skip.
sound_dir=
start_sound_server() {
    sound_dir=$(mktemp -d)
    printf '%s\n' 'load-module module-null-sink sink_name=kolvane_null' \
        'load-module module-native-protocol-unix' 'set-default-sink kolvane_null' > "$sound_dir/default.pa"
    local as_root=()
    [ "$(id -u)" -ne 0 ] || as_root=(--system=no --disallow-exit)
    HOME="$sound_dir" XDG_RUNTIME_DIR="$sound_dir" PULSE_RUNTIME_PATH="$sound_dir" \
        pulseaudio --daemonize=no --exit-idle-time=-1 -n -F "$sound_dir/default.pa" "${as_root[@]}" \
        --use-pid-file=no --log-target=file:"$sound_dir/log" &
    echo $! > "$sound_dir/server.pid"
    export PULSE_SERVER="unix:$sound_dir/native" KOLVANE_SOUND_SERVER_REQUIRED=1
    for _ in $(seq 50); do
        pactl info > /dev/null 2>&1 && return
        sleep 0.1
    done
    echo "the test sound server did not start:" >&2
    cat "$sound_dir/log" >&2
    return 1
}
stop_sound_server() {
    [ -n "$sound_dir" ] || return 0
    kill "$(cat "$sound_dir/server.pid")" 2> /dev/null || true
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
    install_missing "${play_packages[@]}" "${test_packages[@]}"
    build build-test all -DKOLVANE_WERROR=ON
    trap stop_sound_server EXIT
    start_sound_server
    # Every tool the desktop tests use is installed above: none may be
    # missing, not even in the package build below.
    export KOLVANE_DESKTOP_REQUIRED=1
    package=1
    if [ "${CI:-}" != true ] && [ "${KOLVANE_SKIP_PACKAGE:-}" = 1 ]; then
        package=
    fi
    # The package build runs the whole suite on an optimised build of these
    # sources, as a distribution's build machine does; this build's own run
    # would repeat it, so it is left to that one. The build above still
    # shows that the sources compile without a warning.
    if [ -z "$package" ]; then
        QT_QPA_PLATFORM=offscreen ctest --test-dir build-test --output-on-failure --timeout 120
    fi
    # The same suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
    # with the sound server, which a build machine lacks. The README's
    # commands build and run a plain copy of their own, which the sanitizers
    # would not reach.
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKOLVANE_WERROR=ON -DKOLVANE_SANITIZE=ON
    cmake --build build-asan -j"$(nproc)"
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure --timeout 300 -E '^readme$'
    if [ -n "$package" ]; then
        tests/package.sh
    else
        echo "Skipping the Debian package (KOLVANE_SKIP_PACKAGE=1)"
    fi
    ;;
*)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
