#!/usr/bin/env bash
# One entry point for a fresh Debian or Ubuntu machine:
#   ./dev.sh play   installs what is missing, builds, and starts the game
#   ./dev.sh test   installs what is missing, builds, and runs every test headless
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-multimedia-dev libqt6multimedia6
    fonts-ipafont-gothic
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n python3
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

build() {
    local dir=$1; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" -j"$(nproc)"
}

case "${1:-}" in
play)
    install_missing
    build build
    # The game reads its pictures and sounds by bare name, and keeps the memo
    # file beside them.
    cd data && exec ../build/kolvane
    ;;
test)
    install_missing
    build build-test -DKOLVANE_WERROR=ON
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-test --output-on-failure --timeout 120
    # The same suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKOLVANE_WERROR=ON -DKOLVANE_SANITIZE=ON
    cmake --build build-asan -j"$(nproc)"
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure --timeout 300
    ;;
*)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
