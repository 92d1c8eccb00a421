#!/usr/bin/env bash
# The lens keeps pace with the display: on a 60 Hz and a 144 Hz display mode the real exe gives
# the magnifier control a new source once per refresh, counted from outside over 3 s. A window
# timer cannot pass 100 a second, and at 60 Hz its 16 ms would give 62.5.
source "$(dirname "$0")/lib.sh"

# A 1920 x 1080 mode of the given refresh rate on the test display; Wine reports that rate.
use_rate() {
    local hz=$1 name="tw$1"
    local clock
    clock=$(awk -v hz="$hz" 'BEGIN { printf "%.2f", 2672 * 1177 * hz / 1e6 }')
    xrandr --newmode "$name" "$clock" 1920 2088 2296 2672 1080 1083 1088 1177 -hsync +vsync 2>/dev/null || true
    xrandr --addmode screen "$name" 2>/dev/null || true
    xrandr --output screen --mode "$name"
    xrandr -q >/dev/null
}
restore_mode() { xrandr --output screen --mode 1920x1080 >/dev/null 2>&1 || true; }
trap 'restore_mode; cleanup' EXIT

for hz in 60 144; do
    use_rate "$hz"
    fresh_start win10
    # The pointer rests away from the lens.
    settle_pointer 400 500
    read -r rate gap <<<"$(twctl ticks "$LENS_CLASS" Magnifier 3000)"
    [ -n "$rate" ] || fail "no magnifier control to count ($hz Hz)"
    echo "$hz Hz: $rate ticks/s, largest gap $gap ms"
    stop_lens "$lens"
    # Never above the display's rate; below it by what a loaded machine loses, but beyond a
    # window timer's 100 a second at 144 Hz. (How close it comes is the benchmark's figure.)
    low=$(( hz == 144 ? 105 : 48 ))
    awk -v r="$rate" -v hz="$hz" -v low="$low" 'BEGIN { exit !(r >= low && r <= hz * 1.01) }' ||
        fail "$hz Hz: the lens ticked $rate times a second"
done
restore_mode
echo "refresh clock: ok"
