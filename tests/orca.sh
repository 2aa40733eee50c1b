#!/usr/bin/env bash
# The game with the Orca screen reader, as a blind player runs it: an X
# server and a window manager, a session bus of the test's own with the
# accessibility bus and its registry, speech-dispatcher (its dummy voice into
# libao's null output, so nothing needs a sound card) and Orca with its debug
# log. The game is played to both its endings by keys alone, each key
# pressed once Orca has said what the last one did; then every text the game
# put on the message line, every box it showed, the dials it read back, each
# place the player came to and what 調べる found must have been spoken once
# for each time the game showed it.
set -euo pipefail
game=$1
data=$2

. "$(dirname "$0")/xsession.sh"
need dbus-daemon dbus
need dbus-send dbus
need orca orca
need speech-dispatcher speech-dispatcher
need pgrep procps
need script bsdutils
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || missing "$launcher" at-spi2-core
# Speech goes out through libao, whose null driver needs no sound card.
[ -n "$(find /usr/lib -name spd_libao.so 2> /dev/null)" ] ||
    missing "speech-dispatcher's libao output" speech-dispatcher-audio-plugins
# Orca refuses to start beside another Orca of the same user.
if pgrep -u "$(id -u)" -x orca > /dev/null; then
    echo "another Orca is running for this user; this test needs the only one"
    exit 1
fi

# Orca's settings and the desktop's accessibility switch (dconf) are kept in
# the test's home; the game finds the screen reader as a desktop's programs do.
unset AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
mkdir "$work/speechd"
# The window manager gives the focus back to the game when a box closes.
start_desktop 1024x768

start bus dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" --print-address=3 3> "$work/bus"
waitfor "the session bus" 100 test -s "$work/bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

start atspi "$launcher" --launch-immediately
registry_up() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress > /dev/null 2>&1
}
waitfor "the accessibility bus" 100 registry_up

printf 'AudioOutputMethod "libao"\n' > "$work/speechd/speechd.conf"
printf 'default_driver=null\n' > "$HOME/.libao"
export SPEECHD_ADDRESS=unix_socket:$XDG_RUNTIME_DIR/speechd.sock
# Without a synthesiser its dummy voice plays a recorded notice through the
# sound server, seconds for each utterance, and Orca waits on it; a test run's
# own sound server would be found, so it gets none.
start speechd env PULSE_SERVER=unix:/nonexistent/kolvane-no-speech-sound speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
    --socket-path "$XDG_RUNTIME_DIR/speechd.sock" --config-dir "$work/speechd" --log-dir "$work"
waitfor "speech-dispatcher" 100 test -S "$XDG_RUNTIME_DIR/speechd.sock"

# Orca writes its debug log line by line only to a terminal, so it gets one
# (script's), and the test reads what Orca decides as it decides it.
log=$work/orca-debug.log
start orca script --quiet --flush --return --command \
    "exec orca --user-prefs '$work/orca-prefs' --debug-file /dev/stdout" "$log"
orca_listens() {
    grep -q 'ORCA: Startup complete notification made' "$log" 2> /dev/null
}
waitfor "Orca to start" 300 orca_listens || { tail -n 30 "$log"; exit 1; }
# Orca runs in a session of its own under script.
orca=$(pgrep -P "${groups[-1]}" | head -n 1)
[ -n "$orca" ] || { echo "no Orca under script"; exit 1; }
groups+=("$orca")
names+=(orca)

# What each scene's picture shows, in scene order, and what shows behind.
mapfile -t described < <(sed -n 's/.*QT_TRANSLATE_NOOP("Scenes", "\(.*\)")}.*/\1/p' \
    "$(dirname "$0")/../rules/scenes.cpp")
[ "${#described[@]}" -eq 14 ] || { echo "found ${#described[@]} scene descriptions, not 14"; exit 1; }

start_game "$game" "$data"

# What Orca has spoken since line $1 of its log, one utterance a line.
spoken_since() {
    tail -n +"$(($1 + 1))" "$log" | sed -n "s/.*SPEECH OUTPUT: '\\(.*\\)' *{.*/\\1/p"
}
# Presses a key, as a player does once Orca has said where the last one led,
# and waits until Orca says what comes of it: a pattern for one utterance.
presses=0
step() {
    local key=$1 expected=$2
    from=$(wc -l < "$log")
    xdotool key --clearmodifiers "$key"
    presses=$((presses + 1))
    for _ in $(seq 300); do
        spoken_since "$from" | grep -qxE -- "$expected" && return 0
        sleep 0.1
    done
    echo "after the key $key, Orca never said /$expected/; it said:"
    spoken_since "$from"
    exit 1
}
focus() { step "$1" "$2 (push button|panel)\\."; }
# A scene's description, as a pattern: Orca may end it with a full stop.
scene() { printf '%s\\.?' "${described[$1]}"; }
# Until Orca has said all it had to say: nothing new in its log for half a
# second.
settle() {
    local lines=-1 still=0
    while [ "$still" -lt 5 ]; do
        sleep 0.1
        if [ "$(wc -l < "$log")" = "$lines" ]; then still=$((still + 1)); else still=0; lines=$(wc -l < "$log"); fi
    done
}
# Walks the picture's stops with an arrow key, Right unless another is
# given, until Orca names the one sought.
walkto() {
    local _
    for _ in 1 2 3 4 5 6 7; do
        settle
        step "${2:-Right}" "[^ ]+ (push button|panel)\\."
        settle
        spoken_since "$from" | grep -qxE -- "$1 (push button|panel)\\." && return 0
    done
    echo "the arrows never reached $1"
    exit 1
}

from=0
heard() { spoken_since "$from" | grep -qxE -- "$1"; }
waitfor "Orca to hear the game" 200 heard '絵 panel\.' || exit 1
waitfor "Orca to read the opening line" 100 heard '「見回す」を押して初めて下さい。' || exit 1
closebox() { # the key that answers it
    step "$1" "$(echo "$1" | tr 'A-Z' 'a-z') "
    waitfor "the box to close" 100 gone '^kolvane$'
    waitfor "Orca to come back to the game" 300 heard 'コルバネ\.'
}

# The help is read line by line, as the caret walks it: its title, then the
# first line of what the game is.
step F1 'ヘルプ.*'
waitfor "the help's first line" 100 heard 'コルバネ [0-9.]+\.?' || exit 1
step Down '一つの部屋を.*'
step Escape 'コルバネ\.'

# The settings menu opened by its key says that it opened, by its name, and
# which entry it stands on, as a desktop's menu does.
step F10 '字幕を表示：オフ\.'
spoken_since "$from" | grep -qxE '設定メニュー\.?' || { echo "F10 opened the menu without a word of it"; exit 1; }
step Escape '絵 panel\.'

# A hint, asked again and again, says more each time, on the line and so to
# the screen reader: at the start, and in a corner.
hints() { step question 'ヒント１：.+'; step question 'ヒント２：.+'; step question 'ヒント３：.+'; }
hints

# The picture area walks its spots with Tab and the arrows, top left to
# bottom right and the bare picture last, before Tab leaves it for 見回す.
for _ in 1 2 3 4; do focus Tab '？'; done
focus Tab 絵
focus Tab 見回す
# Each new place is told once, wherever the focus is.
presses=0
step space "$(scene 1)"
focus shift+Tab 絵
focus Right オーディオ
focus Right ヒント
step Return '暗号は綺麗にそろえるとわかりやすいよ（ヒント太郎より）'
# The corner with the memo pad; the focus stays on the second spot.
focus Right メモ帳
step Return "$(scene 4)"
waitfor "the spot in focus" 100 heard 'シングルＣＤ push button\.' || exit 1
hints
step Return 'シングルＣＤがある。さあ、なんでしょう？'
focus Right ビデオテープ
step Return 'ビデオテープがある\.?'
focus Right 絵
focus Right カギ
step Return 'どうやらカギを発見した\.?'
closebox Return
focus Right メモ帳
step Return 'メモ帳を発見した。（右のコマンド中にある「メモ帳」が使えるようになりました）'
focus Right カセットテープ
step Return 'カセットテープを手に入れた\.?'
closebox Return
focus Right シングルＣＤ
focus Right ビデオテープ
# Said on the line, and noted in the pad with a box.
step Return 'ここにあるビデオを書き込みました\.?'
closebox Return
# Twice around to the view with the safe by its key, and into the safe by a
# double click.
step F2 "$(scene 2)"
step F2 "$(scene 3)"
walkto 宝が入っている物
step shift+Return "$(scene 9)"
# The key in hand: the belongings tell the two keys apart, and read what 調べる
# finds.
step F3 'カセットテープ (label|panel)?.*'
step Left '頭の丸いかぎ.*'
step Return 'かぎ\.?'
step Tab '調べる push button\.'
step Return '何かとても重要そうなカギだ。'
step Tab '使う push button\.'
step Return 'コルバネ\.'
walkto カギ穴
step Return 'カギを使った\.?'
walkto ダイヤル＜左＞ Left
# The left dial asks; the number box takes the focus, named, its number
# selected, so the digits replace it.
step Return 'ダイヤル番号を入力できます。＜左＞（１から９９のあいだ。入力したらＯ．ｋ．を押してください）'
waitfor "the number box" 100 heard '左のダイヤル text\.'
step 6 '6 '
step 8 '8 '
step Return '左のダイヤル：68\.?'
# Past Ｏ．Ｋ． back into the picture, and the right dial.
step Tab 'Ｏ．Ｋ． push button\.'
step Tab '.+ (push button|panel)\.'
walkto ダイヤル＜右＞ Left
step Return 'ダイヤル番号を入力できます。＜右＞.*'
waitfor "the number box" 100 heard '右のダイヤル text\.'
step 2 '2 '
step 9 '9 '
step Return '右のダイヤル：29\.?'
step Tab 'Ｏ．Ｋ． push button\.'
step Tab '.+ (push button|panel)\.'
walkto 取っ手
step Return "$(scene 13)"
# Only the bare picture is left; looked at closely, it holds the treasure.
step shift+Return 'あっ！！あった！.*'
safe_route=$presses
echo "the safe route took $safe_route key presses"
# 終了 by its key, No, and again, Yes.
step ctrl+q '本当に終了しますか？'
step Tab 'いいえ\(N\) push button\.'
closebox space
step ctrl+q '本当に終了しますか？'
step space 'space '
waitfor "the game to end" 100 eval '! kill -0 "$game_pid" 2> /dev/null' || exit 1

# The other ending: the matches set the room on fire.
fire_from=$(wc -l < "$log")
from=$fire_from
start_game "$game" "$data"
waitfor "Orca to hear the game again" 200 heard '絵 panel\.' || exit 1
step F2 "$(scene 1)"
step F2 "$(scene 2)"
walkto 紙
step Return "$(scene 8)"
walkto マッチ
step Return 'マッチを手に入れた\.?'
closebox Return
step F3 'マッチ箱 (label|panel)?.*'
step Return 'マッチ箱\.?'
step Tab '調べる push button\.'
step Return 'マッチ・・・・なかにちゃんとマッチ棒も入っている。使えそうだ。（家に火をつけないでね。）'
step Tab '使う push button\.'
step Return 'コルバネ\.'
walkto 絵
step Return 'ちりちり・・・・'
for said in 火が引火したようだ 火が大きくなっていく 大変だ！！！！ 火事だ！！！！ お宝が・・・・・ 終了します; do
    step Return "$said\\.?"
done
xdotool key --clearmodifiers Return
waitfor "the fire to end the game" 100 eval '! kill -0 "$game_pid" 2> /dev/null' || exit 1

# Orca ends a text that ends in a letter with a full stop: a pause.
spoken() { spoken_since 0 | grep -cxF -e "$1" -e "$1." || true; }
# Read out as news; the picture's description is also read whenever the
# picture itself takes the focus, and that is not counted here.
announced() {
    spoken_since 0 | awk -v t="$1" 'prev == "notification." && ($0 == t || $0 == t ".") { n++ } { prev = $0 } END { print n + 0 }'
}
status=0
expect() { # times, text[, how it is heard]
    local heard
    heard=$("${3:-spoken}" "$2")
    if [ "$heard" != "$1" ]; then
        echo "Orca spoke \"$2\" $heard times, not $1"
        status=1
    fi
}
# The message line, in the order the game said it.
expect 1 '暗号は綺麗にそろえるとわかりやすいよ（ヒント太郎より）'
expect 1 'シングルＣＤがある。さあ、なんでしょう？'
expect 2 'ビデオテープがある'
expect 1 'メモ帳を発見した。（右のコマンド中にある「メモ帳」が使えるようになりました）'
expect 1 'ダイヤル番号を入力できます。＜左＞（１から９９のあいだ。入力したらＯ．ｋ．を押してください）'
# The boxes.
expect 1 'どうやらカギを発見した'
expect 1 'カセットテープを手に入れた'
expect 1 'ここにあるビデオを書き込みました'
expect 2 '本当に終了しますか？'
# The dial read back after Ｏ．Ｋ．
expect 1 '左のダイヤル：68'
expect 1 '右のダイヤル：29'
# Each game's opening line, and each place once for each time the player came
# to it: views 1 and 2 in both games.
expect 2 '「見回す」を押して初めて下さい。'
for n in 1 2; do expect 2 "${described[$n]}" announced; done
for n in 3 4 8 9 13; do expect 1 "${described[$n]}" announced; done
# What 調べる found.
expect 1 '何かとても重要そうなカギだ。'
expect 1 'マッチ・・・・なかにちゃんとマッチ棒も入っている。使えそうだ。（家に火をつけないでね。）'
if [ "$status" -ne 0 ]; then
    echo "what Orca spoke:"
    spoken_since 0
    exit 1
fi
echo "Orca spoke every message, box, dial reading, place and finding once; the safe route took $safe_route key presses"
