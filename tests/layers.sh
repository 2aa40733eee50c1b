#!/usr/bin/env bash
# The folders are the layers, and the arrows run one way: windows -> rules,
# windows -> sound -> rules. The link of kolvane_rules against Qt Core alone
# catches most strays; this catches a header-only one too.
set -euo pipefail
cd "$1"
status=0
check() {
    local folder=$1 pattern=$2 why=$3
    if grep -nE "$pattern" "$folder"/*.h "$folder"/*.cpp; then
        echo "$folder: $why"
        status=1
    fi
}
check rules '#include *[<"](Qt(Gui|Widgets|Multimedia)/|Q(Widget|Application|Label|PushButton|LineEdit|MessageBox|Pixmap|Image|Painter|SoundEffect|MediaPlayer|AudioSink)\b)' \
    'the rules include Qt Core alone'
check rules '#include *"(windows|sound)/' 'the rules know no window and no sound layer'
check sound '#include *"windows/' 'the sound layer knows no window'
[ "$status" -eq 0 ] && echo "every layer includes only the layers below it"
exit "$status"
