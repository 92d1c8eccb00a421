#!/usr/bin/env bash
# The lens shows a known pattern enlarged around the pointer, as a user sees it on the screen.
# $2 is the Windows version the exe runs as: win10 (composition on, the magnifier control) or
# win7 (composition off, the GDI renderer).
source "$(dirname "$0")/lib.sh"
version=${2:?win10 or win7}
set_version "$version"
reg_delete
shot="$TW_BUILD/e2e-$version.ppm"

# A pattern well away from the lens in the top-right corner.
start_pattern 600 300 400 300
xdotool mousemove 800 450
start_lens
lens=$LAST_PID
wait_for_lens
settle_pointer 800 450
capture "$shot"
# Outside mode, zoom 2: the source starts at (800 - 120, 450 - 67), pattern pixel (80, 83); the
# picture starts inside the 1-pixel border at (1439, 1). The magnified cursor is left out.
python3 "$(dirname "$0")/lenscheck.py" "$shot" 1439 1 480 270 2 80 83 400 300 --skip 200 100 320 210 ||
    fail "the lens does not show the pattern enlarged twice around the pointer ($version)"
stop_lens "$lens"

# The cursor mode: the lens follows the pointer with the magnified hot spot on the real one.
reg_set VM REG_DWORD 0
start_lens
lens=$LAST_PID
wait_for_lens
settle_pointer 800 450
check_eq "$(twctl rect $LENS_CLASS)" "$((800 - 241)) $((450 - 135)) 482 272" "lens around the pointer ($version)"
settle_pointer 900 500
check_eq "$(twctl rect $LENS_CLASS)" "$((900 - 241)) $((500 - 135)) 482 272" "lens after the pointer moved ($version)"
stop_lens "$lens"
stop_pattern
echo "lens picture ($version): ok"
