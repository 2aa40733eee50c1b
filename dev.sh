#!/usr/bin/env bash
# One entry point for a fresh Debian or Ubuntu machine:
#   ./dev.sh play   installs what is missing, builds, and starts the game
#   ./dev.sh test   installs what is missing, builds, and runs every test headless,
#                   then builds the Debian package and checks it (skip that part
#                   locally with KOLVANE_SKIP_PACKAGE=1; CI always runs it)
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-multimedia-dev libqt6multimedia6 libxcb1-dev
    fonts-ipafont-gothic qt6-wayland
    appstream desktop-file-utils man-db
    weston xvfb xauth xdotool dbus
    build-essential debhelper dpkg-dev lintian
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n python3
    pulseaudio pulseaudio-utils
    openbox x11-utils procps
    orca speech-dispatcher speech-dispatcher-audio-plugins at-spi2-core
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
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
    install_missing
    # The tools, the benchmark and the tests wait for "./dev.sh test".
    build build kolvane
    # The game reads its pictures and sounds by bare name, and keeps the memo
    # file beside them.
    cd data && exec ../build/kolvane
    ;;
test)
    install_missing
    build build-test all -DKOLVANE_WERROR=ON
    trap stop_sound_server EXIT
    start_sound_server
    # Every tool the desktop tests use is installed above: none may be missing.
    export KOLVANE_DESKTOP_REQUIRED=1
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-test --output-on-failure --timeout 120
    # The same suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKOLVANE_WERROR=ON -DKOLVANE_SANITIZE=ON
    cmake --build build-asan -j"$(nproc)"
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure --timeout 300
    # The suite has just run twice on these sources, so the package build
    # skips it and only builds, lints, installs, starts and purges.
    if [ "${CI:-}" != true ] && [ "${KOLVANE_SKIP_PACKAGE:-}" = 1 ]; then
        echo "Skipping the Debian package (KOLVANE_SKIP_PACKAGE=1)"
    else
        DEB_BUILD_OPTIONS=nocheck tests/package.sh
    fi
    ;;
*)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
