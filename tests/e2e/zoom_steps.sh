#!/usr/bin/env bash
# The wheel and the zoom hotkeys step the zoom as the user set them: with more zoom levels from
# 12 up to 32 and back, without them stopping at 12 (and from 32, chosen in the menu, down to
# 12); the hotkeys through the fine steps above 1. Read back from the registry at each exit.
# $2: win10 or win7.
source "$(dirname "$0")/lib.sh"
version=${2:?win10 or win7}
ZOOM_KEY="$KEY\\Zoom"

# A first exit writes every value; then the zoom is set as a user's earlier run left it.
fresh_start "$version"
stop_lens "$lens"
run_at() {  # whole level, hundredths, fine steps
    reg_set ZL REG_DWORD "$1"
    reg_add "$ZOOM_KEY" /v Percent /t REG_DWORD /d "$2"
    reg_add "$ZOOM_KEY" /v FineSteps /t REG_DWORD /d "$3"
    start_lens
    lens=$LAST_PID
    wait_for_lens
    xdotool mousemove 1600 150  # over the lens
    sleep 0.5
}
# Notches of the wheel: 5 towards the user (in), 4 away (out).
wheel() {
    local i
    for i in $(seq 1 "$2"); do
        xdotool click "$1"
        sleep 0.3
    done
    sleep 0.3
}
stored() {  # the expected hundredths and whole level, and what is checked
    stop_lens "$lens"
    check_eq "$LAST_EXIT" 0 "exit code ($3, $version)"
    check_eq "$(reg_value "$ZOOM_KEY" Percent)" "$(printf '0x%x' "$1")" "the zoom's hundredths ($3, $version)"
    check_eq "$(reg_get ZL)" "$(printf '0x%x' "$2")" "its whole level ($3, $version)"
}

run_at 12 1200 1
wheel 5 7  # 14, 16, 20, 24, 28, 32, and no further
stored 3200 12 "more zoom levels, in from 12"
run_at 12 3200 1
wheel 4 7  # 28, 24, 20, 16, 14, 12, 11
stored 1100 11 "more zoom levels, out from 32"

run_at 12 1200 0
wheel 5 2
stored 1200 12 "whole levels stop at 12"
run_at 12 3200 0
wheel 5 1  # no step above 32's
wheel 4 1  # down to 12
wheel 5 1  # and no further up
stored 1200 12 "whole levels from 32"

# The hotkeys near 1: 1.25, 1.5, 1.75, then back to 1.5.
run_at 1 100 1
xdotool key alt+shift+plus
sleep 0.3
xdotool key alt+shift+plus
sleep 0.3
xdotool key alt+shift+plus
sleep 0.3
xdotool key alt+shift+minus
sleep 0.5
stored 150 1 "the hotkeys at the fine steps"
echo "zoom steps ($version): ok"
