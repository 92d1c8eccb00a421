#!/usr/bin/env bash
# The view-mode hotkey's round comes home: from the outside mode round through the full screens
# into the cursor mode (which carries the lens over the document under the pointer) and on to
# the inside mode, the lens stands where it stood before, at its size. Wine hands hotkeys on only
# while one of its windows has the keyboard: Notepad has it here. $2: win10 or win7.
source "$(dirname "$0")/lib.sh"
version=${2:?win10 or win7}
set_version "$version"
reg_delete
start_lens
lens=$LAST_PID
wait_for_lens
home=$(twctl rect $LENS_CLASS)
check_eq "$home" "1438 0 482 272" "the lens at creation ($version)"

wine notepad >/dev/null 2>&1 &
PIDS+=($!)
notepad=
for i in $(seq 1 50); do
    notepad=$(xdotool search --onlyvisible --name 'Notepad' 2>/dev/null | head -n 1) && [ -n "$notepad" ] && break
    sleep 0.2
done
[ -n "$notepad" ] || fail "Notepad did not open"
xdotool windowmove "$notepad" 100 300 windowsize "$notepad" 900 400
sleep 0.5
xdotool mousemove 400 500 click 1  # into the text, which takes the keyboard
sleep 0.5

# Outside -> the absolute outside mode (GDI renderer) or the system full screen (magnifier
# renderer) and the full screen, in the menu's order -> the cursor mode: three steps either way.
for step in 1 2 3; do
    xdotool key alt+shift+v
    sleep 1
done
# The rectangle of the lens once it is $1, or what it was after $2 seconds.
await_rect() {
    local rect i
    for i in $(seq 1 $(($2 * 5))); do
        rect=$(twctl rect $LENS_CLASS)
        [ "$rect" = "$1" ] && break
        sleep 0.2
    done
    echo "$rect"
}
xdotool mousemove 420 520
carried=$home
for i in $(seq 1 25); do
    carried=$(twctl rect $LENS_CLASS)
    [ "${carried%% *}" != 1438 ] && break
    sleep 0.2
done
read -r cx cy cw ch <<<"$carried"
[ "$cx" != 1438 ] || fail "the cursor mode did not carry the lens to the pointer: $carried ($version)"
check_eq "$cw $ch" "482 272" "the cursor mode keeps the size ($version)"
xdotool key alt+shift+v
check_eq "$(await_rect "$home" 5)" "$home" "the round came home in the inside mode ($version)"
stop_lens "$lens"
check_eq "$LAST_EXIT" 0 "exit code ($version)"
check_eq "$(reg_get VM)" 0x1 "the inside mode stored ($version)"
echo "view mode round ($version): ok"
