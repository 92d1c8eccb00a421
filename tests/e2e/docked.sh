#!/usr/bin/env bash
# The docked bar, the real exe: stored as the bar at the top, 270 thick on the 1920 x 1080
# screen, it is a 1920 x 270 bar showing the area round the pointer enlarged, and a second
# program's desktop toolbar is given room only below it; at the bottom where stored so; the
# menu's item and the hotkey's round reach it; a right drag of its inner edge is stored;
# leaving the mode and exiting give the room back.
# $2: win10 (the magnifier control) or win7 (the GDI renderer).
source "$(dirname "$0")/lib.sh"
version=${2:?win10 or win7}
trap cleanup EXIT
shot="$TW_BUILD/e2e-docked-$version.ppm"
DOCKED='HKCU\Software\Brackenmoorsys\Tarnwick\Docked'
# The top of the room the shell leaves a second program's bar at the top of the screen.
room_top() { twctl appbar-room | awk '{ print $2 }'; }

fresh_start "$version"
stop_lens "$lens"
check_eq "$(room_top)" 0 "the top is free before the bar ($version)"

# 1. Stored at the top, 270 thick: the bar, its room, its picture.
reg_set VM REG_DWORD 6
reg_add "$DOCKED" /v Edge /t REG_DWORD /d 0
reg_add "$DOCKED" /v Size /t REG_DWORD /d 270
start_pattern 300 500 1200 400
settle_pointer 900 700
start_lens
lens=$LAST_PID
wait_for_lens
check_eq "$(await_rect "0 0 1920 270" 10)" "0 0 1920 270" "the bar at the top ($version)"
check_eq "$(room_top)" 270 "another bar is given room below the docked one ($version)"
settle_pointer 900 700
capture "$shot"
python3 "$(dirname "$0")/lensmatch.py" "$shot" 1 1 1918 268 2 900 700 >/dev/null ||
    fail "the bar does not show the area round the pointer enlarged twice ($version)"
stop_pattern

# 2. Its inner edge dragged 30 pixels down with the right button: 300 thick, stored at exit.
drag 3 960 268 0 30 6
check_eq "$(await_rect "0 0 1920 300" 5)" "0 0 1920 300" "the bar after the drag of its edge ($version)"
stop_lens "$lens"
check_eq "$(reg_value "$DOCKED" Size)" 0x12c "the thickness stored ($version)"
check_eq "$(reg_get VM)" 0x6 "the mode stored ($version)"
check_eq "$(room_top)" 0 "the room given back at exit ($version)"

# 3. At the bottom where stored so.
reg_add "$DOCKED" /v Edge /t REG_DWORD /d 1
start_lens
lens=$LAST_PID
wait_for_lens
check_eq "$(await_rect "0 780 1920 300" 10)" "0 780 1920 300" "the bar at the bottom ($version)"
stop_lens "$lens"

# 4. The menu's item (the view modes' last) docks the lens in the outside mode; the hotkey's
# round leaves it for the cursor mode (the room given back) and comes round to it again.
reg_set VM REG_DWORD 2
reg_add "$DOCKED" /v Edge /t REG_DWORD /d 0
start_lens
lens=$LAST_PID
wait_for_lens
check_eq "$(twctl rect $LENS_CLASS)" "1438 0 482 272" "the lens in the outside mode ($version)"
menu 1600 150 Down Down Down Down Down Down Down Down Right Up Return
check_eq "$(await_rect "0 0 1920 300" 10)" "0 0 1920 300" "the bar from the menu ($version)"
open_notepad
xdotool key alt+shift+v
wait_until '[ "$(room_top)" = 0 ]' 10 || fail "the room is not given back in the cursor mode ($version)"
# Inside, outside, full screen, the system full screen (the GDI renderer: the absolute outside
# mode), docked.
for i in 1 2 3 4 5; do xdotool key alt+shift+v; sleep 0.4; done
check_eq "$(await_rect "0 0 1920 300" 10)" "0 0 1920 300" "the hotkey's round docks the lens ($version)"
check_eq "$(room_top)" 300 "the room asked for again ($version)"
stop_lens "$lens"
check_eq "$(room_top)" 0 "the room given back at exit ($version)"
echo "docked ($version): ok"
