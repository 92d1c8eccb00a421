#!/usr/bin/env bash
# Two monitors: a 1280 x 1024 one left of the 1920 x 1080 primary (Wine places it at
# (-1280, 0)). The lens shows what is under the pointer on the left monitor, can be dragged
# there and comes back there after a restart, covers the left monitor in full screen and follows
# the pointer back, ticks at the rate of the monitor that shows it, keeps the point under the
# pointer in the system's full screen, and ends on the primary when the left monitor is
# unplugged under it.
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
# Starts the lens again in the outside mode at its place on the left monitor ($rect, step 2).
restart_on_left() {
    local left_l left_t
    read -r left_l left_t _ _ <<<"$rect"
    reg_set Fx REG_DWORD "$(printf '0x%08x' $((left_l & 0xFFFFFFFF)))"
    reg_set Fy REG_DWORD "$(printf '0x%08x' $((left_t & 0xFFFFFFFF)))"
    reg_set VM REG_DWORD 2
    start_lens
    lens=$LAST_PID
    wait_for_lens
    on_left "$(twctl rect $LENS_CLASS)" || fail "the lens came back onto the left monitor $1"
}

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

# 3b. The clock keeps pace with the monitor that shows the lens, also after a drag onto
# another one. Wine reports each monitor's own rate (the dummy driver's 1280 x 1024 mode runs
# at 85 Hz, the primary's 1920 x 1080 at 60); the magnifier control's sources are counted.
if [ "$version" = win10 ]; then
    rates=$(twctl monitors)
    left_hz=$(awk '$1 == -1280 { print $6 }' <<<"$rates")
    primary_hz=$(awk '$1 == 0 && $2 == 0 { print $6 }' <<<"$rates")
    [ -n "$left_hz" ] && [ -n "$primary_hz" ] || fail "no monitor rates: $rates"
    if [ "$left_hz" = "$primary_hz" ]; then
        echo "both monitors report $left_hz Hz: no pace change to count"
    else
        # Never above the monitor's rate; below it by what a loaded machine loses, but above
        # the other monitor's rate.
        count_on() {
            local hz=$1 other=$2 where=$3 tick gap
            read -r tick gap <<<"$(twctl ticks "$LENS_CLASS" Magnifier 3000)"
            echo "lens on the $where monitor ($hz Hz): $tick ticks/s, largest gap $gap ms"
            awk -v r="$tick" -v hz="$hz" -v other="$other" \
                'BEGIN { low = hz > other ? (hz * 0.78 > other * 1.02 ? hz * 0.78 : other * 1.02) : hz * 0.78; exit !(r >= low && r <= hz * 1.01) }' ||
                fail "the lens on the $where monitor ticked $tick times a second at $hz Hz"
        }
        settle_at 900 700
        read -r l t w h <<<"$(twctl rect $LENS_CLASS)"
        on_left "$l $t $w $h" || fail "the lens is not on the left monitor before the count: $l $t $w $h"
        count_on "$left_hz" "$primary_hz" left
        drag 1 $((l + 50 + X0)) $((t + 50)) 1600 0 16
        moved=$(twctl rect $LENS_CLASS)
        on_primary "$moved" || fail "the lens was dragged onto the primary: $moved"
        settle_at 100 900
        count_on "$primary_hz" "$left_hz" primary
        # Back onto the left monitor, where the last step unplugs it.
        read -r l t w h <<<"$moved"
        drag 1 $((l + 50 + X0)) $((t + 50)) -1600 0 16
        on_left "$(twctl rect $LENS_CLASS)" || fail "the lens was dragged back onto the left monitor"
    fi
fi

# 3c. The system's full screen (the magnifier renderer only): its offsets count from the
# primary's corner, so the point under the pointer on the left monitor stays in place and the
# area around it is the pattern there, enlarged twice.
if [ "$version" = win10 ]; then
    stop_lens "$lens"
    start_pattern -1000 300 400 300
    # The lens itself, fully transparent here, stays on the primary: an X server without a
    # compositor shows a transparent window black, and it must not cover the source.
    reg_set Fx REG_DWORD 1438
    reg_set Fy REG_DWORD 0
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
    # Back on the left monitor for the next steps.
    restart_on_left "after the system's full screen"
fi

# 3d. The zoom per monitor: 4 on the left, 2 on the primary; the lens dragged across takes each
# monitor's zoom, also after a restart (the zoom stored at each exit is the one it had there).
stop_lens "$lens"
reg_add "$KEY\\Zoom" /v PerMonitor /t REG_DWORD /d 1
reg_add "$KEY\\Zoom" /v Percent /t REG_DWORD /d 200
reg_set ZL REG_DWORD 2
start_lens
lens=$LAST_PID
wait_for_lens
on_left "$(twctl rect $LENS_CLASS)" || fail "the lens is not on the left monitor for the zoom per monitor ($version)"
wheel_over_lens() {  # clicks of the wheel (5 in, 4 out) over the lens's middle
    local l t w h
    read -r l t w h <<<"$(twctl rect $LENS_CLASS)"
    xdotool mousemove $((l + w / 2 + X0)) $((t + h / 2))
    sleep 0.3
    for _ in $(seq 1 "$2"); do xdotool click "$1"; sleep 0.3; done
}
drag_across() {  # by dx, from the lens's top-left corner
    local l t w h
    read -r l t w h <<<"$(twctl rect $LENS_CLASS)"
    drag 1 $((l + 50 + X0)) $((t + 50)) "$1" 0 16
}
stored_zoom() { reg_value "$KEY\\Zoom" Percent; }
wheel_over_lens 5 2                # 2 -> 4 on the left
drag_across 1600                   # onto the primary, never seen: it keeps 4
on_primary "$(twctl rect $LENS_CLASS)" || fail "the lens was not dragged onto the primary ($version)"
wheel_over_lens 4 2                # 4 -> 2 there
drag_across -1600                  # back: the left monitor's 4
on_left "$(twctl rect $LENS_CLASS)" || fail "the lens was not dragged back onto the left monitor ($version)"
stop_lens "$lens"
check_eq "$(stored_zoom)" 0x190 "the left monitor's zoom taken back ($version)"
check_eq "$(wine reg query "$KEY\\Zoom\\Monitors" 2>/dev/null | tr -d '\r' | awk '$2 == "REG_DWORD" { print $3 }' | sort | tr '\n' ' ')" \
    "0x190 0xc8 " "each monitor's zoom stored ($version)"
start_lens
lens=$LAST_PID
wait_for_lens
drag_across 1600                   # after a restart: the primary's 2
stop_lens "$lens"
check_eq "$(stored_zoom)" 0xc8 "the primary's zoom after a restart ($version)"
reg_add "$KEY\\Zoom" /v PerMonitor /t REG_DWORD /d 0
restart_on_left "after the zooms ($version)"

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
