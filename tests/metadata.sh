#!/usr/bin/env bash
# What a packager checks first, on the installed tree: the menu entry, the
# AppStream metadata against that entry and the icons, and the manual page.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
# Where this build puts the command: bin, or games in the Debian package.
bindir=$(sed -n 's/^CMAKE_INSTALL_BINDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
cmake --install "$build" --prefix "$root/usr" > /dev/null
id=invalid.kolvane.kolvane
desktop=$root/usr/share/applications/$id.desktop

desktop-file-validate "$desktop"

# Anything above info level fails; the one info line left says that the
# validator does not know the top-level name "invalid".
out=$(appstreamcli validate-tree --pedantic --no-net "$root" 2>&1) || { echo "$out"; exit 1; }
echo "$out"
if grep -Eq '^ *[EW]:' <<< "$out"; then exit 1; fi

# The menu starts the launcher of this install by its full path, as not
# every desktop has its folder on the PATH; and a search for the game's Latin
# name finds it in English and in Japanese menus alike.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec_line" = "$root/usr/$bindir/kolvane" ] && [ -x "$exec_line" ] ||
    { echo "Exec=$exec_line is not the installed command's full path"; exit 1; }
for key in Keywords 'Keywords\[ja\]'; do
    grep -Eq "^$key=(.*;)?kolvane;" "$desktop" || { echo "$key lacks kolvane"; exit 1; }
done

# A prefix with a space takes quotes, and stays valid.
spaced="$root/my games"
cmake --install "$build" --prefix "$spaced" > /dev/null
desktop-file-validate "$spaced/share/applications/$id.desktop"
grep -qxF "Exec=\"$spaced/$bindir/kolvane\"" "$spaced/share/applications/$id.desktop" ||
    { grep Exec "$spaced/share/applications/$id.desktop"; echo "the path with a space is not quoted"; exit 1; }

man_page=$root/usr/share/man/man6/kolvane.6
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$man_page" 2>&1 > /dev/null)
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }
# The page names the paths of this install, not the ones it was written with.
grep -q "^\.I $root/usr/libexec/kolvane/kolvane$" "$man_page"
if grep -n '@' "$man_page"; then echo "unfilled placeholder in the manual page"; exit 1; fi
echo "menu entry, metadata and manual page are valid"
