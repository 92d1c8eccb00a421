#!/usr/bin/env bash
# The magnification API is required whenever composition can be asked about: without the
# library, or without its entry points, the program says so and ends. A magnification.dll
# beside the exe or in the current folder is never taken for the system's.
source "$(dirname "$0")/lib.sh"
system32="$WINEPREFIX/drive_c/windows/system32"
real="$system32/magnification.dll"
partial="$TW_WIN/standins/partial/magnification.dll"
# The exe runs from a folder of this test's own, and in a current folder of its own: the DLLs
# planted there are seen by no other test (the other lane runs the build's exe).
own="$TW_BUILD/api-missing"
rm -rf "$own" && mkdir -p "$own/exe" "$own/current"
cp -f "$EXE" "$own/exe/"
EXE="$own/exe/tarnwick.exe"
export TW_RUN_DIR="$own/current"
saved="$own/magnification.dll.saved"
cp -f "$real" "$saved"
restore() {
    cp -f "$saved" "$real"
    cleanup
    rm -rf "$own"
}
trap restore EXIT
reg_delete

expect_refusal() {  # version, message
    set_version "$1"
    start_lens
    local pid=$LAST_PID
    check_eq "$(twctl msgbox Tarnwick 8000)" "$2" "message ($1)"
    await_exit "$pid" 30
    check_eq "$LAST_EXIT" 0 "exit code after the message ($1)"
}

for version in win10 win7; do
    rm -f "$real"
    expect_refusal "$version" 'Windows 放大 API 不可用！'
    cp -f "$partial" "$real"
    expect_refusal "$version" '无法访问 Magnification API 的功能！'
    cp -f "$saved" "$real"
done

# Planted copies that lack the entry points: were either loaded, the second message would come.
cp -f "$partial" "$own/exe/magnification.dll"
cp -f "$partial" "$own/current/magnification.dll"
for version in win10 win7; do
    set_version "$version"
    start_lens
    pid=$LAST_PID
    wait_for_lens
    if twctl msgbox Tarnwick 1500 >/dev/null; then fail "a planted magnification.dll was loaded ($version)"; fi
    stop_lens "$pid"
    check_eq "$LAST_EXIT" 0 "exit code with planted copies ($version)"
done
rm -f "$own/exe/magnification.dll" "$own/current/magnification.dll"

# A dwmapi.dll without DwmIsCompositionEnabled beside the exe and in the current folder: were
# it loaded, the composition query would fail and the GDI renderer would draw under win10.
cp -f "$partial" "$own/exe/dwmapi.dll"
cp -f "$partial" "$own/current/dwmapi.dll"
set_version win10
start_lens
pid=$LAST_PID
wait_for_lens
check_eq "$(twctl child $LENS_CLASS Magnifier)" 1 "the magnifier control draws: the system's dwmapi was asked"
stop_lens "$pid"
rm -f "$own/exe/dwmapi.dll" "$own/current/dwmapi.dll"

# An older system's library, without the (undocumented) smoothing calls: the smooth switch is
# greyed, and choosing it changes nothing; with them, it switches.
smooth_after_choosing() {
    reg_delete
    start_lens
    pid=$LAST_PID
    wait_for_lens
    # 画面 / Picture is the fifth item from the bottom; 平滑 / Smooth its first.
    menu 1600 150 Up Up Up Up Up Right Return
    sleep 0.5
    xdotool key Escape Escape  # a greyed item leaves the menu open
    sleep 0.3
    stop_lens "$pid"
    smooth=$(reg_value "$KEY\\Picture" Smooth)
}
set_version win10
cp -f "$TW_WIN/standins/without-smoothing/magnification.dll" "$real"
smooth_after_choosing
check_eq "$smooth" 0x0 "no smoothing without the library's calls"
cp -f "$saved" "$real"
smooth_after_choosing
check_eq "$smooth" 0x1 "smoothing with the library's calls"
echo "magnification API required, planted copies ignored, smoothing where the library has it: ok"
