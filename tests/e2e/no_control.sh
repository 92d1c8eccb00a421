#!/usr/bin/env bash
# Composition on, but the system makes no magnifier control (the stand-in is told so): the GDI
# renderer takes over and the lens still shows the pattern enlarged around the pointer, also
# after a later composition change.
source "$(dirname "$0")/lib.sh"
set_version win10
reg_delete
export TW_STANDIN_NO_CONTROL=1
shot="$TW_BUILD/e2e-no-control.ppm"

start_pattern 600 300 400 300
xdotool mousemove 800 450
start_lens
lens=$LAST_PID
wait_for_lens
for round in start "composition change"; do
    settle_pointer 800 450
    capture "$shot"
    # Zoom 2 around the pointer: pattern pixel (80, 83) at the picture's top-left (1439, 1).
    python3 "$(dirname "$0")/lenscheck.py" "$shot" 1439 1 480 270 2 80 83 400 300 --skip 200 100 320 210 ||
        fail "no control ($round): the lens does not show the pattern enlarged twice around the pointer"
    twctl post "$LENS_CLASS" 0x031E || fail "no lens window to tell of a composition change"
    sleep 1
done
check_eq "$(twctl child "$LENS_CLASS" Magnifier)" 0 "no magnifier control"
stop_lens "$lens"
check_eq "$LAST_EXIT" 0 "exit code"
stop_pattern
echo "no control: ok"
