#!/usr/bin/env bash
# Drag the lens with the left button, resize it with the right, turn the wheel: the window
# on the screen and the values written at exit follow. $2: win10 or win7.
source "$(dirname "$0")/lib.sh"
version=${2:?win10 or win7}
fresh_start "$version"
check_eq "$(twctl rect $LENS_CLASS)" "1438 0 482 272" "lens at start"

# Left drag: 200 to the left and 100 down, in steps.
drag 1 1600 100 -200 100 4
check_eq "$(twctl rect $LENS_CLASS)" "1238 100 482 272" "after the left drag ($version)"

# Right drag from inside the bottom-right corner: 60 wider, 40 taller.
drag 3 1690 340 60 40 3
check_eq "$(twctl rect $LENS_CLASS)" "1238 100 542 312" "after the right drag ($version)"

# Two notches towards the user: zoom 2 -> 4.
xdotool click 5
sleep 0.3
xdotool click 5
sleep 0.5
stop_lens "$lens"
check_eq "$LAST_EXIT" 0 "exit code"
for pair in Fx=0x4d6 Fy=0x64 Fw=0x21e Fh=0x138 ZL=0x4; do
    check_eq "$(reg_get "${pair%%=*}")" "${pair#*=}" "${pair%%=*} ($version)"
done
echo "mouse ($version): ok"
