#!/usr/bin/env bash
# The uninstall target takes away exactly what the install put in place: its
# files and the folders it made, but neither folders that were there before,
# even empty ones, nor anything someone else put beside the game's files.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix="$root/a prefix/usr"
snapshot() { (cd "$root" && find . | sort); }

mkdir -p "$prefix/bin" "$prefix/share/man/man6" "$prefix/share/applications"
echo other > "$prefix/share/applications/other.desktop"
before=$(snapshot)

cmake --install "$build" --prefix "$prefix" > /dev/null
[ -f "$prefix/share/kolvane/pic1.rle" ]
cmake --build "$build" --target uninstall > /dev/null
diff <(echo "$before") <(snapshot) || { echo "uninstall did not restore the tree"; exit 1; }

# A file of someone else's in the game's own folder keeps that folder.
cmake --install "$build" --prefix "$prefix" > /dev/null
echo mine > "$prefix/share/kolvane/notes.txt"
cmake --build "$build" --target uninstall > /dev/null
[ "$(cat "$prefix/share/kolvane/notes.txt")" = mine ]
[ "$(ls -A "$prefix/share/kolvane")" = notes.txt ]
[ ! -e "$prefix/libexec" ]
echo "uninstall removes exactly what was installed"
