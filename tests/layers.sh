#!/usr/bin/env bash
# The folders are the layers, and the arrows run one way: windows -> rules,
# windows -> sound -> rules -> base. The link of kolvane_rules against Qt Core alone
# catches most strays; this catches a header-only one too.
set -euo pipefail
cd "$1"
status=0
check() {
    local folder=$1 pattern=$2 why=$3
    if grep -nE "$pattern" $(compgen -G "$folder/*.h"; compgen -G "$folder/*.cpp"); then
        echo "$folder: $why"
        status=1
    fi
}
check rules '#include *[<"](Qt(Gui|Widgets|Multimedia)/|Q(Widget|Application|Label|PushButton|LineEdit|MessageBox|Pixmap|Image|Painter|SoundEffect|MediaPlayer|AudioSink)\b)' \
    'the rules include Qt Core alone'
check rules '#include *"(windows|sound)/' 'the rules know no window and no sound layer'
check sound '#include *"windows/' 'the sound layer knows no window'
check base '#include *"(rules|sound|windows)/' 'the base knows nothing above it'
check tools '#include *"windows/' 'the generator reads what it shares with the windows from the base'

# The windows live in rooms, bottom up: the desktop's plumbing, the zoom, the
# picture and its spots, the windows themselves, and at the top (windows/
# itself) the game put together. A file includes its own room and those below.
if ! grep -oHE '#include *"windows/[a-z0-9_/]+\.h"' windows/*.h windows/*.cpp windows/*/*.h windows/*/*.cpp | awk -F: '
    function room(path) { sub(/^windows\//, "", path); return path ~ /\// ? substr(path, 1, index(path, "/") - 1) : "top" }
    BEGIN { split("desktop zoom picture views top", order, " "); for (i in order) floor[order[i]] = i; status = 0 }
    {
        included = $2; sub(/^#include *"/, "", included); sub(/"$/, "", included)
        from = room($1); to = room(included)
        if (!(from in floor)) { print $1 ": in no room the list names"; status = 1 }
        else if (!(to in floor) || floor[to] > floor[from]) { print $1 " (" from ") includes " included " (" to "), a room above its own"; status = 1 }
    }
    END { exit status }'; then
    status=1
fi

# A file and its header are one unit; two units that include each other are
# one tangle that reads as two.
units() { ls "$@" 2>/dev/null | sed -E 's/\.(h|cpp)$//' | sort -u; }
includes() { grep -hoE '#include *"[a-z]+/([a-z]+/)?[a-z0-9_]+\.h"' "$1".h "$1".cpp 2>/dev/null | sed -E 's/.*"(.*)\.h"/\1/' | grep -vx "$1"; }
declare -A included
for unit in $(units base/*.* rules/*.* sound/*.* windows/*.* windows/*/*.*); do
    included[$unit]=" $(includes "$unit" | tr '\n' ' ' || true)"
done
for unit in "${!included[@]}"; do
    for other in ${included[$unit]}; do
        if [[ ${included[$other]-} == *" $unit "* ]]; then
            echo "$unit and $other include each other"
            status=1
        fi
    done
done

# The windows keep what they show in their own objects: a variable at
# namespace scope that is not const would be state shared by all of them.
# The handlers the kernel and Qt call with no object of ours are the
# exceptions: a signal handler can reach nothing else than a volatile
# sig_atomic_t, and a message handler, called on any thread, nothing else than
# an atomic pointer to its object and the handler it stands in front of.
if grep -nE '^(static |inline )?[A-Za-z_][A-Za-z0-9_:<>,*& ]*[ *&]+[A-Za-z_][A-Za-z0-9_]*( *(=|\{)[^;]*)?;$' windows/*.h windows/*.cpp windows/*/*.h windows/*/*.cpp \
        | grep -vE ':(const|constexpr|using|typedef|class|struct|enum|friend|extern|return|template|namespace|inline constexpr|static const|static constexpr|volatile sig_atomic_t|std::atomic<|QtMessageHandler)\b'; then
    echo "windows: mutable state at namespace scope"
    status=1
fi

[ "$status" -eq 0 ] && echo "every layer and every room of the windows includes only those below it, no two units include each other, and the windows share no mutable state"
exit "$status"
