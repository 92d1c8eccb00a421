#!/usr/bin/env bash
# The view-mode hotkey's round comes home: from the outside mode round through the full screens
# into the cursor mode (which carries the lens over the document under the pointer) and on to
# the inside mode, the lens stands where it stood before, at its size; Alt+Shift+Enter goes into
# the full screen and back. Notepad has the keyboard
# (Wine hands hotkeys on only then). $2: win10 or win7.
source "$(dirname "$0")/lib.sh"
version=${2:?win10 or win7}
set_version "$version"
reg_delete
start_lens
lens=$LAST_PID
wait_for_lens
home=$(twctl rect $LENS_CLASS)
check_eq "$home" "1438 0 482 272" "the lens at creation ($version)"

open_notepad
full="0 0 1920 1080"

# Outside -> the absolute outside mode (GDI renderer) or the system full screen (magnifier
# renderer) -> the full screen, in the menu's order -> the docked bar -> the cursor mode: four
# steps either way, each awaited from outside before the next.
xdotool key alt+shift+v
sleep 0.5
xdotool key alt+shift+v
check_eq "$(await_rect "$full" 10)" "$full" "the round's second step is the full screen ($version)"
xdotool key alt+shift+v
check_eq "$(await_rect "0 0 1920 270" 10)" "0 0 1920 270" "the round's third step is the docked bar ($version)"
xdotool mousemove 420 520
xdotool key alt+shift+v
carried=$full
for i in $(seq 1 50); do
    carried=$(twctl rect $LENS_CLASS)
    [ "$carried" != "$full" ] && [ "$carried" != "0 0 1920 270" ] && [ "${carried%% *}" != 1438 ] && break
    sleep 0.2
done
read -r cx cy cw ch <<<"$carried"
[ "$cx" != 1438 ] || fail "the cursor mode did not carry the lens to the pointer: $carried ($version)"
check_eq "$cw $ch" "482 272" "the cursor mode keeps the size ($version)"
xdotool key alt+shift+v
check_eq "$(await_rect "$home" 5)" "$home" "the round came home in the inside mode ($version)"
# Alt+Shift+Enter: into the full screen and out again into the inside mode, home.
xdotool key alt+shift+Return
check_eq "$(await_rect "$full" 10)" "$full" "Alt+Shift+Enter enters the full screen ($version)"
xdotool key alt+shift+Return
check_eq "$(await_rect "$home" 10)" "$home" "Alt+Shift+Enter goes back to the inside mode ($version)"
stop_lens "$lens"
check_eq "$LAST_EXIT" 0 "exit code ($version)"
check_eq "$(reg_get VM)" 0x1 "the inside mode stored ($version)"
echo "view mode round ($version): ok"
