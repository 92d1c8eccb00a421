#!/usr/bin/env bash
# Two monitors: a 1280 x 1024 one left of the 1920 x 1080 primary (Wine places it at
# (-1280, 0)). The lens shows what is under the pointer on the left monitor, can be dragged
# there and comes back there after a restart, covers the left monitor in full screen and follows
# the pointer back, and ends on the primary when the left monitor is unplugged under it.
# $2: win10 (the magnifier control) or win7 (the GDI renderer). X coordinates are Wine's plus
# 1280 (the left monitor starts at the X root's left edge).
source "$(dirname "$0")/lib.sh"
source "$TW_SCRIPTS/monitors.sh"
version=${2:?win10 or win7}
trap 'cleanup; tw_stop_two_monitors' EXIT
tw_start_two_monitors
"$TW_SCRIPTS/wine-run" "$TW_WIN/tests/e2e/twctl.exe" warmup </dev/null >/dev/null 2>&1 || true
shot="$TW_BUILD/e2e-monitors-$version.ppm"
X0=1280  # Wine's x = 0 on the X root
point() { xdotool mousemove $(($1 + X0)) "$2"; }
settle_at() {
    point $(($1 + 1)) "$2"
    sleep 0.3
    point "$1" "$2"
    sleep 0.8
}
# The lens's rectangle lies wholly on the left monitor / the primary.
on_left() { read -r l t w h <<<"$1"; [ "$l" -ge -1280 ] && [ $((l + w)) -le 0 ] && [ "$t" -ge 0 ] && [ $((t + h)) -le 1024 ]; }
on_primary() { read -r l t w h <<<"$1"; [ "$l" -ge 0 ] && [ $((l + w)) -le 1920 ] && [ "$t" -ge 0 ] && [ $((t + h)) -le 1080 ]; }

# 1. The picture with the pointer on the left monitor: the pattern there, enlarged twice.
start_pattern -1000 300 400 300
point -800 450
fresh_start "$version"
check_eq "$(twctl rect $LENS_CLASS)" "1438 0 482 272" "lens at start ($version)"
settle_at -800 450
capture "$shot"
# Outside mode, zoom 2: the source starts at (-800 - 120, 450 - 67), pattern pixel (80, 83).
python3 "$(dirname "$0")/lenscheck.py" "$shot" $((1439 + X0)) 1 480 270 2 80 83 400 300 --skip 200 100 320 210 ||
    fail "the lens does not show the left monitor's pattern around the pointer ($version)"
stop_pattern

# 2. A drag onto the left monitor; the same place after a restart.
# Steps of 100 pixels: on a loaded machine the lens lags behind the pointer, and with steps of
# 400 it once lost the drag where the pointer had left it behind (under Wine).
drag 1 $((1600 + X0)) 100 -2000 300 20
rect=$(twctl rect $LENS_CLASS)
on_left "$rect" || fail "the lens was dragged onto the left monitor ($version): $rect"
stop_lens "$lens"
start_lens
lens=$LAST_PID
wait_for_lens
check_eq "$(twctl rect $LENS_CLASS)" "$rect" "the lens after a restart ($version)"

# 3. Full screen covers the monitor under the pointer and follows it to the other one.
stop_lens "$lens"
reg_set VM REG_DWORD 4
point -640 500
start_lens
lens=$LAST_PID
wait_for_lens
settle_at -640 500
check_eq "$(twctl rect $LENS_CLASS)" "-1280 0 1280 1024" "full screen on the left monitor ($version)"
settle_at 900 500
check_eq "$(twctl rect $LENS_CLASS)" "0 0 1920 1080" "full screen after the pointer went to the primary ($version)"
stop_lens "$lens"
reg_set VM REG_DWORD 2
start_lens
lens=$LAST_PID
wait_for_lens
check_eq "$(twctl rect $LENS_CLASS)" "$rect" "the lens back from full screen ($version)"

# 3b. The system's full screen (the magnifier renderer only): its offsets count from the
# primary's corner, so the point under the pointer on the left monitor stays in place and the
# area around it is the pattern there, enlarged twice.
if [ "$version" = win10 ]; then
    stop_lens "$lens"
    start_pattern -1000 300 400 300
    reg_set VM REG_DWORD 5
    point -800 450
    start_lens
    lens=$LAST_PID
    wait_for_lens
    settle_at -800 450
    capture "$shot"
    # The screen point (-1000, 350) shows the desktop point (-900, 400): pattern pixel (100, 100).
    python3 "$(dirname "$0")/lenscheck.py" "$shot" $((-1000 + X0)) 350 400 200 2 100 100 400 300 --skip 180 80 240 140 ||
        fail "the system's full screen does not keep the left monitor's point under the pointer"
    stop_pattern
    stop_lens "$lens"
    reg_set VM REG_DWORD 2
    start_lens
    lens=$LAST_PID
    wait_for_lens
fi

# 4. The left monitor unplugged under the lens: it ends on the primary, shown.
tw_unplug_left_monitor
# Windows tells every top-level window with WM_DISPLAYCHANGE; Wine does not announce a monitor
# taken away by xrandr to programs already running, so the test says it as Windows would.
sleep 1
twctl post "$LENS_CLASS" 126 >/dev/null  # WM_DISPLAYCHANGE
moved=""
for i in $(seq 1 30); do
    sleep 0.3
    moved=$(twctl rect $LENS_CLASS)
    on_primary "$moved" && break
done
on_primary "$moved" || fail "the lens on the unplugged monitor came onto the primary ($version): $moved"
check_eq "$(twctl visible $LENS_CLASS)" 1 "the lens is shown after the unplugging ($version)"
stop_lens "$lens"
echo "two monitors ($version): ok"
