#!/usr/bin/env bash
# What a new user meets in the first minutes, at a hand's speed: a lens pushed against a screen
# edge and slid along it stays there; a resize from the corner lasts while the button is held
# and opens no menu; the colour dialog opens with the border's colour, and Exit from the tray
# while it is open ends the program with its settings. $2: win10 or win7.
source "$(dirname "$0")/lib.sh"
version=${2:?win10 or win7}
fresh_start "$version"
check_eq "$(twctl rect $LENS_CLASS)" "1438 0 482 272" "lens at start ($version)"
rect() { twctl rect $LENS_CLASS; }
menus() { twctl count '#32768'; }

# Grabbed at its centre and flung to the left edge in steps of 60 pixels, then on against it
# (the pointer stays on the screen's edge) and down along it.
xdotool mousemove 1679 136
sleep 0.4
xdotool mousedown 1
for x in $(seq 1619 -60 0) -20 -40; do
    xdotool mousemove -- "$x" 136
    sleep 0.015
done
expect_within 10 "rect | cut -d' ' -f1" 0 "pushed against the left edge ($version)"
for y in $(seq 176 40 696); do
    xdotool mousemove 0 "$y"
    sleep 0.015
done
expect_within 10 rect "0 560 482 272" "slid down the left edge ($version)"
xdotool mouseup 1
sleep 0.5
check_eq "$(rect)" "0 560 482 272" "still against the edge after the release ($version)"
# Into the bottom-right corner and along the bottom edge to the left.
xdotool mousemove 241 696
sleep 0.3
xdotool mousedown 1
for step in $(seq 1 20); do
    xdotool mousemove $((241 + step * 90)) $((696 + step * 20))
    sleep 0.015
done
for x in $(seq 1819 -50 1500); do
    xdotool mousemove "$x" 1079
    sleep 0.015
done
xdotool mouseup 1
expect_within 10 "rect | cut -d' ' -f2-" "808 482 272" "against the bottom edge ($version)"
# The pointer met the right edge at the lens's last column (481) and keeps it as it slides.
check_eq "$(rect | cut -d' ' -f1)" "$((1519 - 481))" "slid left along the bottom edge ($version)"

# Resized from 3 pixels inside the corner at a hand's speed, outward and back, three times:
# each time the full size, and no menu at the release.
drag 1 1279 944 -938 -708 4
check_eq "$(rect)" "100 100 482 272" "moved for the resize ($version)"
for round in 1 2 3; do
    xdotool mousemove 579 369
    sleep 0.3
    xdotool mousedown 3
    for step in $(seq 1 10); do
        xdotool mousemove $((579 + step * 40)) $((369 + step * 25))
        sleep 0.01
    done
    xdotool mouseup 3
    expect_within 10 rect "100 100 882 522" "grown, round $round ($version)"
    sleep 0.5  # a menu would have opened by now
    check_eq "$(menus)" 0 "no menu after growing, round $round ($version)"
    xdotool mousemove 979 619
    sleep 0.3
    xdotool mousedown 3
    for step in $(seq 1 10); do
        xdotool mousemove $((979 - step * 40)) $((619 - step * 25))
        sleep 0.01
    done
    xdotool mouseup 3
    expect_within 10 rect "100 100 482 272" "shrunk, round $round ($version)"
    sleep 0.5  # a menu would have opened by now
    check_eq "$(menus)" 0 "no menu after shrinking, round $round ($version)"
done

# The colour dialog opens with the border's colour (red at first), and then with the one chosen.
open_colour_dialog() {
    menu 300 200 Down Down Down Down Down Down Down Down Down Down Right Up Return  # border style (10th), [ colour ]
    local i
    for i in $(seq 1 30); do
        twctl colour-dialog >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    fail "no colour dialog ($version)"
}
open_colour_dialog
check_eq "$(twctl colour-dialog)" "255 0 0" "the dialog opens with the border's red ($version)"
twctl colour-dialog 0 128 255
sleep 0.6
open_colour_dialog
check_eq "$(twctl colour-dialog)" "0 128 255" "the dialog opens with the chosen colour ($version)"
# Exit from the tray's menu while the dialog is open: the dialog ends, then the program. The
# item is clicked: Wine gives no keyboard focus to the lens while the dialog disables it.
# Under Wine the menu of a lens that the dialog disables now and then closes as it opens: a
# second click, as a user would give, opens it.
menu_rect=
for try in 1 2 3; do
    xdotool mousemove 13 32 click 3
    for i in $(seq 1 10); do
        sleep 0.2
        [ "$(twctl count '#32768')" = 1 ] || continue
        menu_rect=$(twctl rect '#32768') && break
    done
    [ -z "$menu_rect" ] || break
done
[ -n "$menu_rect" ] || fail "no tray menu with the dialog open ($version)"
read -r mx my mw mh <<<"$menu_rect"
sleep 0.3
xdotool mousemove $((mx + 30)) $((my + mh - 10))
sleep 0.3
xdotool click 1  # the last item: Exit
for i in $(seq 1 100); do
    kill -0 "$lens" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$lens" 2>/dev/null && fail "Exit from the tray left the program running with the dialog open ($version)"
await_exit "$lens" 30
check_eq "$LAST_EXIT" 0 "exit code ($version)"
check_eq "$(reg_get BC)" 0xff8000 "the border colour saved ($version)"
check_eq "$(reg_get BP)" 0x1 "the solid border saved ($version)"
check_eq "$(reg_get Fx)" 0x64 "the lens's place saved ($version)"

# After a restart the dialog opens with the saved colour; Escape cancels it.
start_lens
lens=$LAST_PID
wait_for_lens
open_colour_dialog
check_eq "$(twctl colour-dialog)" "0 128 255" "after a restart ($version)"
xdotool key Escape
wait_until '! twctl colour-dialog >/dev/null 2>&1' 10 || fail "Escape left the colour dialog open ($version)"
stop_lens "$lens"
check_eq "$LAST_EXIT" 0 "exit code after the restart ($version)"
echo "first minutes ($version): ok"
