#!/usr/bin/env bash
# Runs "./dev.sh play" from a copy of the script with cmake, dpkg-query and the
# game stubbed out: playing must build the game alone, then start it in data/.
set -euo pipefail
source=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

mkdir -p "$root/bin" "$root/clone/data" "$root/clone/build"
cp "$source/dev.sh" "$root/clone/"
export LOG=$root/log
cat > "$root/bin/cmake" <<'STUB'
#!/bin/sh
echo "cmake $*" >> "$LOG"
STUB
cat > "$root/bin/dpkg-query" <<'STUB'
#!/bin/sh
echo "install ok installed"
STUB
cat > "$root/clone/build/kolvane" <<'STUB'
#!/bin/sh
echo "game in $(basename "$(pwd)")" >> "$LOG"
STUB
chmod +x "$root/bin/cmake" "$root/bin/dpkg-query" "$root/clone/build/kolvane"

PATH="$root/bin:$PATH" bash "$root/clone/dev.sh" play > /dev/null

builds=$(grep -c -- '^cmake --build' "$LOG" || true)
[ "$builds" -eq 1 ] || { echo "expected one build, got:"; cat "$LOG"; exit 1; }
grep -Eq -- '^cmake --build build( -j[0-9]+)? --target kolvane$' "$LOG" \
    || { echo "playing builds more than the game:"; cat "$LOG"; exit 1; }
[ "$(tail -n 1 "$LOG")" = "game in data" ] || { echo "the game did not start in data/:"; cat "$LOG"; exit 1; }
echo "dev.sh play builds the game alone and starts it in data/"
