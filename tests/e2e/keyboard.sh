#!/usr/bin/env bash
# Hands on the keyboard: hotkeys (a binding from the registry, one held by another program),
# the lens following the text caret and the keyboard focus while the pointer rests elsewhere,
# and the options and the start with Windows kept over a restart. Wine hands hotkeys on only
# while one of its windows has the keyboard: Notepad has it here. $2: win10 or win7.
source "$(dirname "$0")/lib.sh"
version=${2:?win10 or win7}
set_version "$version"
reg_delete
# A settings key of this version (else it is deleted whole) with one binding of the user's.
reg_set Version REG_SZ 4
wine reg add "$KEY\\Hotkeys" /v ZoomOut /t REG_SZ /d "Shift+F9" /f >/dev/null 2>&1
# Another program holds the negative's keys.
"$TW_SCRIPTS/wine-run" "$TW_WIN/tests/e2e/twctl.exe" hold-hotkey alt+shift+n 120000 > "$TW_BUILD/e2e-hotkey-held-$version.txt" &
PIDS+=($!)
for i in $(seq 1 50); do
    grep -q held "$TW_BUILD/e2e-hotkey-held-$version.txt" 2>/dev/null && break
    sleep 0.1
done
grep -q held "$TW_BUILD/e2e-hotkey-held-$version.txt" || fail "no other program holds alt+shift+n"
start_lens
lens=$LAST_PID
wait_for_lens

# Notepad beside the lens, with the keyboard.
open_notepad
view="1439 1 480 270"

# Zoom 2 -> 4 by the default hotkey, the main key and the keypad's; back to 3 by the binding
# from the registry; the default of that action is no longer bound.
tips=$(twctl count TwZoomTip)
xdotool key alt+shift+plus
wait_until '[ "$(twctl count TwZoomTip)" = $((tips + 1)) ]' 5 || fail "the zoom tip does not show ($version)"
xdotool key alt+shift+KP_Add shift+F9 alt+shift+minus
expect_within 10 'twctl count TwZoomTip' "$tips" "the zoom tip went ($version)"
# Finding the pointer: its rings show at once and go by themselves within two seconds.
xdotool key alt+shift+f
wait_until '[ "$(twctl count TarnwickPointerFinder)" = 1 ]' 5 || fail "the pointer's rings do not show ($version)"
expect_within 10 'twctl count TarnwickPointerFinder' 0 "the pointer's rings went ($version)"
# The crosshair by its hotkey: red lines 4 pixels wide across the lens's picture, gone again by
# the same keys.
xdotool key alt+shift+c
sleep 0.8
capture "$TW_BUILD/e2e-keyboard-$version.ppm"
python3 "$(dirname "$0")/crosshair.py" "$TW_BUILD/e2e-keyboard-$version.ppm" $view 255 0 0 4 ||
    fail "no crosshair 4 pixels wide in the lens ($version)"
xdotool key alt+shift+c
sleep 0.8
capture "$TW_BUILD/e2e-keyboard-$version.ppm"
python3 "$(dirname "$0")/crosshair.py" "$TW_BUILD/e2e-keyboard-$version.ppm" $view 255 0 0 4 --absent >/dev/null ||
    fail "the crosshair stayed after its hotkey again ($version)"
xdotool type --delay 40 "The quick brown fox jumps over the lazy dog 0123456789"
sleep 0.3
xdotool mousemove 450 320  # over the text: the lens shows it at zoom 3
sleep 0.8
capture "$TW_BUILD/e2e-keyboard-$version.ppm"
python3 "$(dirname "$0")/lensmatch.py" "$TW_BUILD/e2e-keyboard-$version.ppm" $view 3 450 320 >/dev/null ||
    fail "the lens does not show the text at zoom 3 round the pointer ($version)"
# The negative's keys are another program's: nothing changes.
xdotool key alt+shift+n

# Following on by its hotkey; the pointer parked on the desktop, the caret moves with typing.
xdotool key alt+shift+k
xdotool mousemove 1500 900
sleep 0.5
xdotool key Return
xdotool type --delay 40 "Following the caret as it types"
sleep 0.8
caret=$(twctl caret) || fail "Notepad has no caret ($version)"
capture "$TW_BUILD/e2e-keyboard-$version.ppm"
python3 "$(dirname "$0")/lensmatch.py" "$TW_BUILD/e2e-keyboard-$version.ppm" $view 3 $caret >/dev/null ||
    fail "the lens does not show the text round the caret at $caret ($version)"
python3 "$(dirname "$0")/lensmatch.py" "$TW_BUILD/e2e-keyboard-$version.ppm" $view 3 1500 900 0 >/dev/null &&
    fail "the lens still shows the parked pointer ($version)"

# Tab in a dialog: the lens shows the control that has the focus.
xdotool key ctrl+f
sleep 1
xdotool key Tab
sleep 0.8
read -r fx fy fw fh <<<"$(twctl focus)" || fail "no focused control ($version)"
# A control wider (taller) than the source (160 x 90 at zoom 3) is shown from its start.
cx=$((fw > 160 ? fx + 80 : fx + fw / 2))
cy=$((fh > 90 ? fy + 45 : fy + fh / 2))
capture "$TW_BUILD/e2e-keyboard-$version.ppm"
python3 "$(dirname "$0")/lensmatch.py" "$TW_BUILD/e2e-keyboard-$version.ppm" $view 3 $cx $cy >/dev/null ||
    fail "the lens does not show the focused control at $cx $cy ($version)"
xdotool key Escape
sleep 0.3
# Notepad goes (unsaved: stopped), so that the menu has the keyboard.
end_process "$NOTEPAD_PID"
sleep 1

# Starting with Windows, from the menu (its seventh item from the bottom), once it is open.
start_with_windows_item() {
    menu 1600 150
    local i
    for i in $(seq 1 20); do
        [ "$(twctl count '#32768')" = 1 ] && break
        sleep 0.2
    done
    xdotool key --delay 200 Up Up Up Up Up Up Up
    sleep 0.4
    xdotool key Return
    sleep 0.8
}
start_with_windows_item
stop_lens "$lens"
check_eq "$LAST_EXIT" 0 "exit code ($version)"
check_eq "$(reg_get ZL)" 0x3 "the zoom the hotkeys left ($version)"
check_eq "$(reg_get CN)" 0x0 "no negative: its keys were another program's ($version)"
hotkeys() { reg_value "$KEY\\$1" "$2"; }
check_eq "$(hotkeys Hotkeys ZoomOut)" "Shift+F9" "the binding kept ($version)"
check_eq "$(hotkeys Hotkeys ZoomIn)" "Alt+Shift+Plus" "the default written ($version)"
check_eq "$(hotkeys Hotkeys Crosshair)" "Alt+Shift+C" "the crosshair's default written ($version)"
check_eq "$(hotkeys Pointer Crosshair)" 0x0 "the crosshair off again, stored ($version)"
check_eq "$(hotkeys Follow Focus)" 0x1 "following the focus saved ($version)"
check_eq "$(hotkeys Follow Caret)" 0x1 "following the caret saved ($version)"
run_value() {
    wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v Tarnwick 2>/dev/null | tr -d '\r' |
        sed -n 's/^ *Tarnwick *REG_SZ *//p'
}
exe_path=$(winepath -w "$EXE" 2>/dev/null | tr -d '\r')
check_eq "$(run_value)" "\"$exe_path\"" "the Run value holds the exe in quotes ($version)"

# A restart keeps both; from the menu the start with Windows goes again.
start_lens
lens=$LAST_PID
wait_for_lens
start_with_windows_item
stop_lens "$lens"
check_eq "$(hotkeys Follow Focus)" 0x1 "following the focus after a restart ($version)"
check_eq "$(hotkeys Follow Caret)" 0x1 "following the caret after a restart ($version)"
check_eq "$(run_value)" "" "the Run value removed ($version)"
echo "keyboard ($version): ok"
