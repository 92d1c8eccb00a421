#!/usr/bin/env bash
# The whole program as a user meets it: the frame on the screen, a stored configuration that
# comes back after a restart, every view mode entered from the real popup menu, the fixed-size
# command. $2: win10 (the magnifier control) or win7 (the GDI renderer).
source "$(dirname "$0")/lib.sh"
version=${2:?win10 or win7}
set_version "$version"
pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}' | head -n 1; }
shot="$TW_BUILD/e2e-acceptance-$version.ppm"

# First start: a dashed 1-pixel frame, white dashes of 2 over black, from the corner.
reg_delete
xdotool mousemove 100 900
start_lens
lens=$LAST_PID
wait_for_lens
sleep 0.5
capture "$shot"
check_eq "$(pixel "$shot" 1438 0)$(pixel "$shot" 1439 0)$(pixel "$shot" 1440 0)$(pixel "$shot" 1442 0)" \
    "#FFFFFF#FFFFFF#000000#FFFFFF" "dashed frame at the top-left corner ($version)"
check_eq "$(pixel "$shot" 1438 4)$(pixel "$shot" 1438 6)" "#FFFFFF#000000" "dashed left edge ($version)"
stop_lens "$lens"

# A stored configuration: zoom 5, a solid green frame of 4, the inside mode, negative, mirror.
reg_delete
for pair in Version=4 OT=1 Fx=300 Fy=400 Fw=608 Fh=308 Fb=4 BP=1 BC=65280 VM=1 ZL=5 RR=1 CN=1 CE=0 CF=0 CC=0 MH=0 MV=1; do
    if [ "${pair%%=*}" = Version ]; then reg_set Version REG_SZ 4; else reg_set "${pair%%=*}" REG_DWORD "${pair#*=}"; fi
done
for round in 1 2; do
    start_lens
    lens=$LAST_PID
    wait_for_lens
    expect_within 10 'twctl rect $LENS_CLASS' "300 400 608 308" "stored lens, start $round ($version)"
    capture "$shot"
    for at in "300 400" "303 403" "907 707" "600 400" "300 550"; do
        check_eq "$(pixel "$shot" $at)" "#00FF00" "solid green frame at $at, start $round ($version)"
    done
    stop_lens "$lens"
    for pair in ZL=0x5 Fb=0x4 BP=0x1 BC=0xff00 VM=0x1 CN=0x1 MV=0x1 Fx=0x12c Fw=0x260; do
        check_eq "$(reg_get "${pair%%=*}")" "${pair#*=}" "${pair%%=*} after start $round ($version)"
    done
done

# Every view mode from the real menu (item 7, then the mode's own item). The modes that let
# clicks through end with a restart, which opens the lens where the cursor mode left it.
reg_delete
start_pattern 600 300 400 300
fresh_lens() {
    start_lens
    lens=$LAST_PID
    wait_for_lens
}
modes="Down Down Down Down Down Down Down Down Right"
fresh_lens
menu 1600 150 $modes Down Return                  # inside (item 1)
check_eq "$(twctl rect $LENS_CLASS)" "1438 0 482 272" "inside mode keeps the lens ($version)"
menu 1600 150 $modes Down Down Return             # outside (item 2)
check_eq "$(twctl rect $LENS_CLASS)" "1438 0 482 272" "outside mode keeps the lens ($version)"
if [ "$version" = win7 ]; then
    menu 1600 150 $modes Down Down Down Return    # absolute outside (item 3, the GDI renderer's)
    check_eq "$(twctl rect $LENS_CLASS)" "1438 0 482 272" "absolute outside mode ($version)"
fi
menu 1600 150 $modes Return                       # cursor (item 0)
settle_pointer 800 450
check_eq "$(twctl rect $LENS_CLASS)" "559 315 482 272" "cursor mode follows the pointer ($version)"
stop_lens "$lens"

reg_set VM REG_DWORD 2
fresh_lens
if [ "$version" = win10 ]; then
    menu 700 400 $modes Up Up Up Return          # the lens over the screen (before full screen X and docked)
else
    menu 700 400 $modes Up Up Return             # the lens over the screen (no full screen X; docked last)
fi
check_eq "$(twctl rect $LENS_CLASS)" "0 0 1920 1080" "full screen ($version)"
stop_lens "$lens"

if [ "$version" = win10 ]; then
    reg_set VM REG_DWORD 2
    fresh_lens
    menu 700 400 $modes Up Up Return             # the system's full-screen magnifier (before docked)
    settle_pointer 800 450
    check_eq "$(twctl visible TwStandinFullscreen)" 1 "the system's full-screen magnifier runs ($version)"
    # The factor and offsets the program hands over are checked by the Wine tests; the stand-in's
    # overlay that shows them does not read other processes' windows reliably under Wine.
    check_eq "$(twctl rect TwStandinFullscreen)" "0 0 1920 1080" "the magnifier covers the screen ($version)"
    stop_lens "$lens"
fi

# The fixed size (item 11) at zoom 7: the picture becomes 476 x 266.
reg_set VM REG_DWORD 2
fresh_lens
xdotool mousemove 700 400
sleep 0.3
for i in 1 2 3 4 5; do xdotool click 5; sleep 0.2; done
menu 700 400 Down Down Down Down Down Down Down Down Down Down Down Return  # the 11th item
check_eq "$(twctl rect $LENS_CLASS)" "559 315 478 268" "fixed size at zoom 7 ($version)"
stop_lens "$lens"
stop_pattern
check_eq "$(reg_get ZL)" 0x7 "zoom after the wheel ($version)"
echo "acceptance ($version): ok"
